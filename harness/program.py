"""The wizard's folder, as the people who ship it prepare it, and one run of
the program from it on a desktop."""

import os
import shutil
import subprocess
import tempfile

from harness.processes import Processes
from harness.waiting import DEFAULT_TIMEOUT, Timeout

DATA_FILES = ("settings.dat", "text.dat", "install.dat")


class ProgramFolder:
    """A folder holding the program and the data files; files maps names to
    bytes (None removes the file). shipped: program is the Setup of a shipped
    folder, which is copied whole. cwd_files, when given, make a current
    directory of its own, holding those files."""

    def __init__(self, program, data_dir, program_name="Setup", files=None, cwd_files=None, shipped=False,
                 folder_name="program"):
        self.tmp = tempfile.mkdtemp(prefix="setup-program-")
        self.path = os.path.join(self.tmp, folder_name)
        self.program_name = program_name
        if shipped:
            shutil.copytree(os.path.dirname(os.path.abspath(program)), self.path, symlinks=True)
            if program_name != os.path.basename(program):
                os.rename(os.path.join(self.path, os.path.basename(program)), os.path.join(self.path, program_name))
        else:
            os.makedirs(self.path)
            shutil.copy2(program, os.path.join(self.path, program_name))
            # What it takes from beside itself as installed: Qt's Wayland
            # client and its title bar (../lib/setup).
            beside = os.path.join(os.path.dirname(os.path.abspath(program)), os.pardir, "lib", "setup")
            if os.path.isdir(beside):
                shutil.copytree(beside, os.path.join(os.path.dirname(self.path), "lib", "setup"))
        for name in DATA_FILES:
            shutil.copy2(os.path.join(data_dir, name), self.path)
        self.write(self.path, files or {})
        self.cwd = self.path
        if cwd_files is not None:
            self.cwd = os.path.join(self.tmp, "elsewhere")
            os.mkdir(self.cwd)
            self.write(self.cwd, cwd_files)

    @staticmethod
    def write(folder, files):
        for name, content in files.items():
            path = os.path.join(folder, name)
            if content is None:
                os.remove(path)
            else:
                with open(path, "wb") as out:
                    out.write(content)

    def move(self, folder_name):
        """Moves the folder to folder_name (a path under the same temporary
        folder), as another medium or share would hold it; a current
        directory that was the folder moves with it."""
        path = os.path.join(self.tmp, folder_name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        os.rename(self.path, path)
        if self.cwd == self.path:
            self.cwd = path
        self.path = path

    @property
    def program(self):
        return os.path.join(self.path, self.program_name)

    def remove(self):
        shutil.rmtree(self.tmp, ignore_errors=True)


class ProgramRun:
    """The program started on a desktop from its folder; launcher: a command
    that starts it, given as its last argument ({folder} and {cwd} in it
    stand for those folders); command: one that starts it by itself, in
    place of the program (a script that replaces itself with it)."""

    def __init__(self, desktop, folder, launcher=None, env=None, command=None, cwd=None):
        self.folder = folder
        self.processes = Processes()
        self.log_path = os.path.join(folder.tmp, f"program-{len(os.listdir(folder.tmp))}.log")
        launch = [part.format(folder=folder.path, cwd=folder.cwd) for part in launcher or []]
        self.process = self.processes.spawn(command or [*launch, folder.program], {**desktop.env, **(env or {})},
                                            cwd=cwd or folder.cwd, stdout=open(self.log_path, "wb"),
                                            stderr=subprocess.STDOUT)
        self.pid = self.process.pid

    def end(self):
        self.processes.end_all()

    def running(self):
        return self.process.poll() is None

    def exit_code(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Timeout("the program did not end")

    def mapped_files(self):
        """Every file the running program has mapped: its libraries, plugins
        and fonts."""
        with open(f"/proc/{self.pid}/maps") as maps:
            fields = [line.split(None, 5) for line in maps]
        return sorted({f[5].strip() for f in fields if len(f) == 6 and f[5].startswith("/")})

    def output(self):
        with open(self.log_path, "rb") as log:
            return log.read().decode(errors="replace")
