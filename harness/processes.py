"""The processes a desktop or a run starts, each in a session of its own, all
ended together."""

import os
import signal
import subprocess


class Processes:
    def __init__(self):
        self._started = []

    def spawn(self, args, env, **kwargs):
        process = subprocess.Popen(args, env=env, start_new_session=True, **kwargs)
        self._started.append(process)
        return process

    def forget(self, process):
        self._started.remove(process)

    def end_all(self):
        for process in reversed(self._started):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        self._started.clear()
