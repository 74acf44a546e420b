"""The player's start and its home page, against an empty Qt Quick window: each started as a learner
would start it, several times, on the display that the benchmarks are given."""

import os
import re
import shutil
import statistics
import tempfile
import time

from watched_program import WatchedProgram

STARTS = 5
# Qt's scene graph writes a line as its render loop finishes each frame, in both programs alike. At
# the window's first exposure the GUI thread waits until that frame has been drawn and swapped to
# the window, and then writes "Frame prepared" (the threaded render loop) or "Frame rendered" (the
# basic one): the moment at which the first frame is on the screen, read as it comes.
FRAME_LOG = {"QT_LOGGING_RULES": "qt.scenegraph.time.renderloop=true"}
FIRST_FRAME = re.compile(r"\[gui thread\] Frame (prepared|rendered)")


def resident(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) * 1024
    return 0


def processor_time(pid):
    with open(f"/proc/{pid}/stat", encoding="ascii") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def measure_start(command, environment, ready, rest):
    """Seconds from the start to the first frame on the screen, the resident bytes once `ready` has
    been written, and the share of a core over `rest` seconds after that."""
    with WatchedProgram(command, dict(environment, **FRAME_LOG)) as program:
        shown = program.wait_for(FIRST_FRAME)[0] - program.started
        if ready:
            program.wait_for(ready)
        # The pictures of the page, and whatever follows its opening.
        time.sleep(2)
        pid = program.process.pid
        memory = resident(pid)
        before = processor_time(pid)
        time.sleep(rest)
        busy = (processor_time(pid) - before) / rest
        return shown, memory, busy


def run_starts(build, smoke, environment):
    """The player on the sample's home page, and the empty window, each started several times."""
    environment = dict(environment, QT_QPA_PLATFORM="xcb")
    data = tempfile.mkdtemp(prefix="tavio-bench-")
    environment["XDG_RUNTIME_DIR"] = data
    os.chmod(data, 0o700)
    samples = {"player": [], "window": []}
    try:
        with WatchedProgram([build / "bin" / "tavio-devserver", "--content",
                             build / "sample" / "content"], environment) as server:
            _, host = server.wait_for("http://")
            for start in range(1 if smoke else STARTS):
                folder = os.path.join(data, f"player-{start}")
                samples["player"].append(measure_start(
                    [build / "bin" / "tavio-player", "--host", host, "--app", "demo",
                     "--packed-dir", build / "sample" / "packed", "--data-dir", folder,
                     "--skip-welcome", "--language", "en_US"], environment, "LoadPage:",
                    1 if smoke else 5))
                samples["window"].append(measure_start([build / "bin" / "empty_window"],
                                                       environment, None, 1))
    finally:
        shutil.rmtree(data, ignore_errors=True)
    results = {}
    for name, runs in samples.items():
        shown, memory, busy = (statistics.median(values) for values in zip(*runs))
        results[f"start/{name}"] = {"real_time": shown, "time_unit": "s", "resident": memory,
                                    "core_fraction": busy}
    return results
