"""A program that the benchmarks start and watch: a thread reads what it writes as it comes, and
keeps each line with the moment that it arrived, on the clock of time.monotonic()."""

import queue
import re
import signal
import subprocess
import threading
import time

FRAMES_RUN = "Frames run: "


class WatchedProgram:
    """Its standard output and error, as one stream of lines. Use it in a with statement, which
    stops it at the end."""

    def __init__(self, command, environment):
        self.name = str(command[0]).rsplit("/", 1)[-1]
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True)
        # All that it wrote, and what the waits have yet to look at.
        self.lines = []
        self._lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            arrived = (time.monotonic(), line.rstrip("\n"))
            self.lines.append(arrived)
            self._lines.put(arrived)
        self._lines.put((time.monotonic(), None))

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.process.terminate()
        self.process.wait()

    def wait_for(self, text, timeout=60):
        """The moment of the next line, of those that no wait has looked at, that holds `text` (or
        matches it, a compiled pattern), and the line."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                moment, line = self._lines.get(timeout=max(0, deadline - time.monotonic()))
            except queue.Empty:
                raise TimeoutError(f"{self.name} wrote no {text!r} in {timeout} s") from None
            if line is None:
                raise RuntimeError(f"{self.name} ended before it wrote {text!r}")
            if text.search(line) if isinstance(text, re.Pattern) else text in line:
                return moment, line

    def moment_of(self, text):
        """When it first wrote a line that holds `text`, of all that it has written; None when it
        has not."""
        return next((moment for moment, line in self.lines if text in line), None)

    def frames_run(self):
        """The frames that the player has run, as it writes them on SIGUSR1, and the moment that
        it answered."""
        self.process.send_signal(signal.SIGUSR1)
        moment, line = self.wait_for(FRAMES_RUN, timeout=10)
        return int(line.split(FRAMES_RUN, 1)[1]), moment

    def settle(self, quiet=0.5, every=0.005, timeout=60):
        """Once the player has run no frame for `quiet` seconds, the moment at which it was first
        seen to have run its last one: no more than `every` seconds, and an answer, after it."""
        deadline = time.monotonic() + timeout
        last, since = self.frames_run()
        while time.monotonic() - since < quiet:
            if time.monotonic() > deadline:
                raise TimeoutError(f"{self.name} still ran frames after {timeout} s")
            time.sleep(every)
            frames, moment = self.frames_run()
            if frames != last:
                last, since = frames, moment
        return since
