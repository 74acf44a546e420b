"""A learner's road from Return on the key to the root page: the release player against the
development server, on an X server of its own, with xdotool for the keyboard. What remains of it
once the waits and fades of the player's own screens are taken off is the player's work; those
are named in docs/performance.md."""

import json
import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time

from watched_program import WatchedProgram

HERE = os.path.dirname(os.path.abspath(__file__))
ROADS = 5
# A learner of the sample, sample/server/accounts.yaml.
KEY = "ana"
# Welcome handles the server's answer no sooner than a random 0.5 to 1 s after the request, and
# writes the pace that it drew.
PACE = re.compile(r"Handling the sign-in's answer no sooner than ([\d.]+) s after its request\.")


def overlay_fade():
    """The loading overlay's fade, each way, as its scene sets it."""
    with open(os.path.join(HERE, "..", "scenes", "parts", "loading_overlay.yaml"),
              encoding="utf-8") as scene:
        return float(re.search(r"fadeDuration:\s*([\d.]+)", scene.read()).group(1))


def fixed_waits():
    """The waits of the road whose length is set, in seconds, in the order that they come."""
    return {
        "Welcome waits before it sends the key": 1,
        "Welcome keeps the signed-in screen, then fades it out": 2 + 1,
        "the data loader's screen stays at least its fade-in, then fades out": 1 + 1,
        "the loading overlay fades in, which its hiding waits for, and out": 2 * overlay_fade(),
    }


class OwnDisplay:
    """An X server of the road's own, so that nothing else there takes the pointer or the keys."""

    def __enter__(self):
        readable, writable = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writable), "-nolisten", "tcp", "-screen", "0",
             "1400x1000x24"], pass_fds=[writable], stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(writable)
        with os.fdopen(readable) as number:
            self.display = ":" + number.readline().strip()
        if self.display == ":":
            self.server.wait()
            raise RuntimeError("Xvfb did not start")
        return self

    def __exit__(self, *exception):
        self.server.terminate()
        self.server.wait()


def root_page_id(build):
    with open(build / "sample" / "content" / "en_US" / "pages.json", encoding="utf-8") as file:
        pages = json.load(file)
    root = pages["rootPageNodeId"]
    return next(page["id"] for page in pages["collection"] if page["pageNode"]["id"] == root)


def player_window(xdo, pid, tries=20):
    """The player's window. xdotool gives up when a window goes while it walks the tree, as one of
    Qt's may while the player starts, so it looks again."""
    for _ in range(tries):
        try:
            return xdo("search", "--sync", "--onlyvisible", "--pid", str(pid))
        except subprocess.CalledProcessError:
            time.sleep(0.1)
    raise RuntimeError(f"xdotool found no window of the player in {tries} tries")


def walk(build, environment, folder, waits):
    """One road: its length, and what of it the player's waits and fades held."""
    def xdo(*arguments):
        return subprocess.run(["xdotool", *arguments], env=environment, check=True,
                              stdout=subprocess.PIPE, text=True, timeout=60).stdout.strip()

    with WatchedProgram([build / "bin" / "tavio-devserver", "--content",
                         build / "sample" / "content"], environment) as server:
        _, host = server.wait_for("http://")
        with WatchedProgram([build / "bin" / "tavio-player", "--host", host, "--app", "demo",
                             "--packed-dir", build / "sample" / "packed", "--data-dir", folder,
                             "--language", "en_US"], environment) as player:
            window = player_window(xdo, player.process.pid)
            # The splash stays a second and fades over another before Welcome fades in; once
            # Welcome has run no frame for a while, its key field has the focus.
            time.sleep(2)
            player.settle()
            # The pointer over the window gives it the keys.
            xdo("mousemove", "--window", window, "200", "100")
            xdo("type", KEY)
            player.settle()
            # The key has reached the X server when xdotool returns.
            xdo("key", "Return")
            pressed = time.monotonic()
            _, paced = player.wait_for(PACE)
            player.wait_for(f"LoadPage: {root_page_id(build)}")
            reached = player.settle()
    # What the answer takes beyond the pace stays the player's, and the server's.
    return reached - pressed, sum(waits.values()) + float(PACE.search(paced).group(1))


def run_roads(build, smoke, environment):
    """Several roads, each a new learner in a folder of its own."""
    waits = fixed_waits()
    folder = tempfile.mkdtemp(prefix="tavio-bench-road-")
    roads = []
    try:
        with OwnDisplay() as display:
            # The keyring of whoever runs the benchmarks is left out: with no session bus, the
            # player keeps its secret in the run's folder.
            road_environment = {name: value for name, value in environment.items()
                                if name != "DBUS_SESSION_BUS_ADDRESS"}
            road_environment.update(DISPLAY=display.display, QT_QPA_PLATFORM="xcb",
                                    XDG_RUNTIME_DIR=folder)
            os.chmod(folder, 0o700)
            for road in range(1 if smoke else ROADS):
                roads.append(walk(build, road_environment, os.path.join(folder, f"road-{road}"),
                                  waits))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    whole = statistics.median(length for length, _ in roads)
    held = statistics.median(held for _, held in roads)
    own = statistics.median(length - held for length, held in roads)
    return {"signin/road": {"whole": whole, "held": held, "own": own}}
