"""What a program holds in memory, as the benchmarks count it."""

import os
import re


def memory_held(pid):
    """What the wizard holds, in bytes, as (in all, resident, memory files):
    resident, and memory files whole (what the launcher unpacked), a
    resident page of a memory file counted once."""
    resident = memory_file_resident = 0
    memory_files = {}
    in_memory_file = False
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            fields = line.split()
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                in_memory_file = len(fields) >= 6 and fields[5].startswith("/memfd:")
                if in_memory_file:
                    try:
                        memory_files[fields[4]] = os.stat(f"/proc/{pid}/map_files/{fields[0]}").st_size
                    except FileNotFoundError:  # unmapped as it was read
                        in_memory_file = False
            elif fields[0] == "Rss:":
                resident += int(fields[1]) * 1024
                if in_memory_file:
                    memory_file_resident += int(fields[1]) * 1024
    return resident - memory_file_resident + sum(memory_files.values()), resident, sum(memory_files.values())
