#!/usr/bin/env python3
"""Runs the benchmarks of bench/ and prints their table: each figure, its baseline from the same run,
the ratio and the target.

usage: run.py [--build DIR] [--smoke]

--smoke runs each benchmark once at a small size, to show that it still works; it fails only when a
benchmark does, and judges no time.
"""

import argparse
import json
import os
import pathlib
import re
import subprocess
import sys

from sign_in_road import run_roads
from starts import run_starts

HERE = pathlib.Path(__file__).resolve().parent
PAGE_BYTES = 2400
MIB = 1 << 20


class Row:
    """A line of the table: a figure over its baseline, or a figure alone against a bound."""

    def __init__(self, work, figure, baseline=None, most=None, least=None, field="cpu_time",
                 unit="time"):
        self.work, self.figure, self.baseline = work, figure, baseline
        self.most, self.least, self.field, self.unit = most, least, field, unit


ROWS = [
    Row("Read 10,000 pages into the model and rebuild the tree, vs a bare simdjson DOM parse",
        "content/ReadPages/large", "content/BareParse/large", most=3),
    Row("The same, vs 1,000 pages", "content/ReadPages/large", "content/ReadPages/thousand",
        most=12),
    Row("The bare simdjson DOM parse alone, 10,000 pages vs 1,000", "content/BareParse/large",
        "content/BareParse/thousand"),
    Row("Memory held by that model, vs the file's size", ("content/ReadPages/large", "model_bytes"),
        ("content/ReadPages/large", "file_bytes"), most=2, unit="bytes"),
    Row("Find a page, check access, list a point's missing files: 10,000 pages vs 100",
        "content/FindPage/large", "content/FindPage/hundred", most=2),
    Row("Open a downloaded page without media, 5 bindings: frames from LoadPage to "
        "OnLoadPageFinished", ("pages/OpenPage/few", "frames"), most=6, unit="count"),
    Row("The same, 1,000 bindings", ("pages/OpenPage/many", "frames"), most=6, unit="count"),
    Row("Processor time to open and draw a page of 200 text rows, vs 200 bare Qt Quick text items",
        "pages/OpenTextRows", "pages/BareTextItems", most=5),
    Row("One scroll step of a recycled list: 10,000 groups vs 100", "pages/ScrollStep/large",
        "pages/ScrollStep/small", most=1.5),
    Row("Longest frame while a page with ten 4-megapixel pictures opens, vs the same page "
        "without them", ("pages/OpenPictures/ten", "opening_longest_frame"),
        ("pages/OpenPictures/none", "opening_longest_frame")),
    Row("The most processor time of the main thread in one of those frames: decoding stalls no "
        "frame", ("pages/OpenPictures/ten", "opening_most_processor_time"), most=1 / 60,
        unit="time"),
    Row("Longest frame while that page unloads, vs the same page without them",
        ("pages/OpenPictures/ten", "unloading_longest_frame"),
        ("pages/OpenPictures/none", "unloading_longest_frame")),
    Row("The most processor time of the main thread in one of those frames: freeing stalls no "
        "frame", ("pages/OpenPictures/ten", "unloading_most_processor_time"), most=1 / 60,
        unit="time"),
    Row("1,000 page opens, media pages among them: resident memory, vs after the first open",
        ("pages/ManyOpens", "resident_after_all"), ("pages/ManyOpens", "resident_after_first"),
        most=1.5, unit="bytes"),
    Row("At rest on a shown page for 3 s: frames run", ("rest/AtRest", "frames_run"), most=0,
        least=0, unit="count"),
    Row("The same: frames drawn", ("rest/AtRest", "frames_drawn"), most=0, least=0,
        unit="count"),
    Row("The same: share of one core", ("rest/AtRest", "core_fraction"), most=0.01,
        unit="fraction"),
    Row("Start to the first frame on the screen: the player, vs an empty Qt Quick window",
        "start/player", "start/window", most=1.5, field="real_time"),
    Row("Resident memory on the sample's home page, vs the empty window",
        ("start/player", "resident"), ("start/window", "resident"), most=1.5, unit="bytes"),
    Row("The player at rest on its home page: share of one core", ("start/player",
                                                                    "core_fraction"),
        most=0.01, unit="fraction"),
    Row("From Return on a learner's key to the root page at rest, less the waits and fades of "
        "that road", ("signin/road", "own"), most=0.5, unit="time"),
    Row("The same road whole, vs its waits and fades alone", ("signin/road", "whole"),
        ("signin/road", "held"), unit="time"),
    Row("One brush stamp, upload aside: 2048x2048 vs 256x256", "drawing/BrushStamp/large",
        "drawing/BrushStamp/small", most=2),
    Row("One step of a stroke, its upload and its frame included: 2048x2048 vs 256x256",
        "drawing/Stroke/large", "drawing/Stroke/small"),
    Row("The same frame drawn again with nothing changed: 2048x2048 vs 256x256",
        "drawing/Redraw/large", "drawing/Redraw/small"),
    Row("Blur of 1024x1024, processor time: radius 20 vs 2", "drawing/Blur/wide",
        "drawing/Blur/narrow", most=1.2),
    Row("Record one visit with 10,000 stored, vs writing and syncing the same bytes",
        "records/RecordVisit", "records/WriteAndSync", most=3, field="real_time"),
    Row("Download 100 files: the most transfers at once", ("downloads/DownloadFiles",
                                                            "peak_transfers"),
        most=10, least=10, unit="count"),
    Row("Download one file of 1 GiB: growth of resident memory",
        ("downloads/DownloadLargeFile", "resident_growth"), most=16 * MIB - 1, unit="bytes"),
]

PROGRAMS = {"content": [], "pages": [], "rest": ["--benchmark_repetitions=1"], "drawing": [],
            "records": [], "downloads": ["--benchmark_repetitions=1"]}
# Those that draw, in a real window where there is a display.
DRAWN = {"pages", "rest", "drawing"}


def make_pages(build, count):
    """The large app's pages file, made once for each size."""
    path = build / "bench-data" / f"pages-{count}.json"
    if not path.exists():
        path.parent.mkdir(exist_ok=True)
        sample = build / "sample" / "content" / "en_US" / "pages.json"
        subprocess.run([sys.executable, HERE / "make_pages.py", sample, str(count),
                        str(PAGE_BYTES), path], check=True)
    return path


def run_program(build, name, smoke, environment):
    """Its results by name, and the names of those that failed."""
    command = [build / "bin" / f"{name}_bench", "--benchmark_format=json"]
    if smoke:
        command += ["--benchmark_min_time=0.001"]
    else:
        command += ["--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"]
        command += PROGRAMS[name]
    if name in DRAWN and environment.get("DISPLAY"):
        environment = dict(environment, QT_QPA_PLATFORM="xcb")
    done = subprocess.run(command, env=environment, stdout=subprocess.PIPE, check=False)
    results, failed = {}, []
    if done.returncode != 0:
        failed.append(f"{name}_bench exited with {done.returncode}")
    try:
        report = json.loads(done.stdout or "{}")
    except json.JSONDecodeError:
        report = {}
        failed.append(f"{name}_bench wrote no whole report")
    for result in report.get("benchmarks", []):
        if result.get("error_occurred"):
            failed.append(f"{name}/{result['run_name']}: {result.get('error_message')}")
        # With repetitions, the median; a single run stands for itself.
        if result.get("aggregate_name", "median") == "median":
            run = re.sub(r"/(iterations:\d+|process_time|real_time)", "", result["run_name"])
            results[f"{name}/{run}"] = result
    return results, failed


def value(results, reference, field):
    name, counter = reference if isinstance(reference, tuple) else (reference, None)
    result = results.get(name)
    if result is None:
        return None
    if counter:
        return result.get(counter)
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1}[result["time_unit"]]
    return result[field] * scale


def shown(number, unit):
    if number is None:
        return "not measured"
    if unit == "bytes":
        return f"{number / MIB:.1f} MiB"
    if unit == "count":
        return f"{number:.0f}"
    if unit == "fraction":
        return f"{number * 100:.2g}%"
    for limit, suffix, scale in ((1e-6, "ns", 1e9), (1e-3, "us", 1e6), (1, "ms", 1e3)):
        if number < limit:
            return f"{number * scale:.3g} {suffix}"
    return f"{number:.3g} s"


def table(results):
    lines = ["| Work | Figure | Baseline | Ratio | Target | Met |", "|---|---|---|---|---|---|"]
    for row in ROWS:
        figure = value(results, row.figure, row.field)
        base = value(results, row.baseline, row.field) if row.baseline else None
        if row.most is None:
            ratio = figure / base if figure is not None and base else None
            target, checked = "reported", None
        elif row.baseline:
            ratio = figure / base if figure is not None and base else None
            target = f"at most {row.most}x"
            checked = ratio
        else:
            ratio = None
            target = (f"exactly {shown(row.most, row.unit)}" if row.least == row.most
                      else f"under {shown(row.most + 1, row.unit)}" if row.unit == "bytes"
                      else f"at most {shown(row.most, row.unit)}")
            checked = figure
        met = ("reported" if row.most is None and figure is not None else
               "not measured" if checked is None else
               "met" if checked <= row.most and (row.least is None or checked >= row.least)
               else "missed")
        lines.append(f"| {row.work} | {shown(figure, row.unit)} | "
                     f"{shown(base, row.unit) if row.baseline else ''} | "
                     f"{f'{ratio:.2f}x' if ratio is not None else ''} | {target} | {met} |")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", type=pathlib.Path, default=HERE.parent / "build" / "bench")
    parser.add_argument("--smoke", action="store_true")
    arguments = parser.parse_args()
    build = arguments.build.resolve()

    # A tenth of the pages, made the same way, for the read's cost at a smaller size.
    environment = dict(os.environ,
                       TAVIO_BENCH_PAGES=str(make_pages(build, 200 if arguments.smoke else 10000)),
                       TAVIO_BENCH_FEWER_PAGES=str(make_pages(build, 20 if arguments.smoke
                                                              else 1000)))
    if arguments.smoke:
        environment["TAVIO_BENCH_SMOKE"] = "1"
    server = subprocess.Popen([sys.executable, HERE / "serve_bytes.py"], stdout=subprocess.PIPE,
                              text=True)
    results, failed = {}, []
    try:
        environment["TAVIO_BENCH_BYTES_URL"] = server.stdout.readline().strip()
        for name in PROGRAMS:
            found, broken = run_program(build, name, arguments.smoke, environment)
            results.update(found)
            failed += broken
        if environment.get("DISPLAY"):
            try:
                results.update(run_starts(build, arguments.smoke, environment))
            except (OSError, RuntimeError, subprocess.SubprocessError) as error:
                failed.append(f"the start of the player: {error}")
        # On an X server of its own.
        try:
            results.update(run_roads(build, arguments.smoke, environment))
        except (OSError, RuntimeError, subprocess.SubprocessError) as error:
            failed.append(f"the sign-in road: {error}")
    finally:
        server.terminate()
        server.wait()

    print(table(results))
    for failure in failed:
        print(f"FAILED {failure}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
