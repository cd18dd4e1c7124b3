#!/usr/bin/env python3
"""Damages every file of an install in each of several ways, one file and one damage at a time, and tells how the game
met each damage.

Each case is a copy of the install (the game, the robot, the content check and their data; every file a hard link but
the damaged one), in which the robot plays the whole game and the content check looks over the data. A case ends as

  plays     the robot finished the game (whatever it said on the way);
  back      the game refused a page or level and went back to the page before, naming the damaged file;
  message   the game gave up with its message window, naming the damaged file;
  FAULT     anything else: stuck, died by a signal, never ended, unfinished without a refusal or a give-up, a refusal or
            give-up that names another file, or a content check that passed the damage or crashed.

Every damage is a damaged install, so the content check must fail each one, even those that the game plays through.

  tools/bench/damage_sweep.py [build]                                     every file, every damage
  tools/bench/damage_sweep.py build --files 'scenes/*' --damages emptied  one kind of file, one damage
"""

import argparse
import collections
import concurrent.futures
import fnmatch
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

PROGRAMS = ("corallune", "robot", "content-check")
DAMAGES = ("emptied", "halved", "cut", "junk", "byte")
OUTCOMES = ("plays", "back", "message", "FAULT")
# Lines of the robot's output told with each FAULT.
LAST_LINES = 4


def is_text(data):
    if b"\0" in data:
        return False
    try:
        data.decode("utf-8")
    except UnicodeDecodeError:
        return False
    return True


def damaged(how, data, name):
    """The damaged contents, or None where the damage would leave the file as it is."""
    size = len(data)
    if how == "emptied":
        result = b""
    elif how == "halved":
        result = data[: size // 2]
    elif how == "cut":
        # A text cut at the line end nearest its middle still reads line by line; anything else loses its last byte.
        result = data[:-1]
        if is_text(data):
            ends = [i + 1 for i, byte in enumerate(data[:-1]) if byte == ord("\n")]
            if ends:
                result = data[: min(ends, key=lambda end: abs(end - size // 2))]
    elif how == "junk":
        # The same junk each run, so that a case can be run again.
        result = random.Random(zlib.crc32(name.encode())).randbytes(size)
    elif how == "byte":
        if not size:
            return None
        result = bytearray(data)
        result[size // 2] ^= 0x01
        result = bytes(result)
    else:
        raise ValueError(how)
    return None if result == data else result


def link(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def make_install(build, files, case_folder, damaged_name, contents):
    """A copy of the install in case_folder: hard links, and a real file for the damaged one."""
    install = case_folder / "install"
    for program in PROGRAMS:
        (install / program).parent.mkdir(parents=True, exist_ok=True)
        link(build / program, install / program)
    for name in files:
        target = install / "data" / name
        target.parent.mkdir(parents=True, exist_ok=True)
        if name == damaged_name:
            target.write_bytes(contents)
        else:
            link(build / "data" / name, target)
    (case_folder / "home").mkdir()
    return install


def run(command, cwd, env, timeout, output):
    """The program's status: its exit status, minus the signal that ended it, or None when it never ended."""
    with open(output, "wb") as out:
        process = subprocess.Popen(command, cwd=cwd, env=env, stdout=out, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        try:
            return process.wait(timeout)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            return None


def ended(status, timeout):
    if status is None:
        return f"never ended within {timeout} s"
    if status < 0:
        return f"died by {signal.Signals(-status).name}"
    return None


def summary_of(lines):
    for line in reversed(lines):
        if line.startswith("{"):
            try:
                return json.loads(line)
            except ValueError:
                pass
    return None


def names(text, name):
    return isinstance(text, str) and name in text


def robot_outcome(status, lines, name, timeout):
    """(outcome, why) for the robot's run."""
    if why := ended(status, timeout):
        return "FAULT", why
    summary = summary_of(lines)
    if summary is None:
        return "FAULT", f"ended with status {status} and no summary"
    if summary.get("finished") is True:
        return "plays", ""
    if status != 1:
        return "FAULT", f"unfinished with status {status}"
    said = "\n".join(line for line in lines if not line.startswith("{"))
    if any(line.startswith("stuck in ") for line in lines):
        return "FAULT", "stuck"
    if "gave_up" in summary:
        given = summary["gave_up"]
        if names(given, name) or (given is True and name in said):
            return "message", ""
        return "FAULT", f"gave up naming {given!r}, not the damaged file"
    refused, back_to = summary.get("refused"), summary.get("back_to")
    # A robot older than the summary's fields tells of a refusal in a line of its own.
    went_back = (refused and back_to) or any("can't be loaded; the game went back to" in line for line in lines)
    if went_back:
        return ("back", "") if name in said else ("FAULT", "went back, but no line names the damaged file")
    if any("can't be loaded; the game is stuck on its way to" in line for line in lines):
        return "FAULT", "stuck on its way back"
    # A robot older than the summary's fields ends after the line that the game gave up with.
    if lines and lines[-1].startswith("{") and len(lines) > 1 and lines[-2].startswith("problem: "):
        if name in lines[-2]:
            return "message", ""
        return "FAULT", "gave up, but its line names another file"
    return "FAULT", "unfinished without a refusal or a give-up"


def check_outcome(status, timeout):
    if why := ended(status, timeout):
        return f"content-check {why}"
    if status == 0:
        return "content-check passed it"
    if status != 1:
        return f"content-check ended with status {status}"
    return None


def read_lines(path):
    with open(path, "rb") as text:
        return text.read().decode("utf-8", "replace").splitlines()


def run_case(build, files, work, name, how, options):
    data = (build / "data" / name).read_bytes()
    contents = damaged(how, data, name)
    if contents is None:
        return None
    case_folder = Path(tempfile.mkdtemp(prefix=f"{how}-", dir=work))
    install = make_install(build, files, case_folder, name, contents)
    env = dict(os.environ, TMPDIR=str(case_folder), SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    for variable in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(variable, None)
    robot_output, check_output = case_folder / "robot.txt", case_folder / "check.txt"
    # Lines come out as they are said, so that a robot that dies leaves its last ones.
    line_by_line = ["stdbuf", "-oL"] if shutil.which("stdbuf") else []
    robot = line_by_line + ["./robot", "--data-dir", str(case_folder / "home")]
    status = run(robot, install, env, options.timeout, robot_output)
    lines = read_lines(robot_output)
    outcome, why = robot_outcome(status, lines, name, options.timeout)
    check_status = run(["./content-check"], install, env, options.timeout, check_output)
    if check_why := check_outcome(check_status, options.timeout):
        outcome, why = "FAULT", f"{why}; {check_why}" if why else check_why
    if outcome != "FAULT" or not options.keep:
        shutil.rmtree(case_folder)
    else:
        why += f" (kept in {case_folder})"
    return name, how, outcome, why, lines[-LAST_LINES:]


def print_table(title, rows):
    width = max([len(title)] + [len(row) for row in rows])
    print(f"{title:<{width}}" + "".join(f"{outcome:>9}" for outcome in OUTCOMES) + f"{'total':>9}")
    for row, counts in rows.items():
        print(f"{row:<{width}}" + "".join(f"{counts[outcome]:>9}" for outcome in OUTCOMES) +
              f"{sum(counts.values()):>9}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", nargs="?", default="build", type=Path, help="the build folder (default build)")
    parser.add_argument("--files", action="append", metavar="GLOB",
                        help="damage only the files of data/ whose path matches (may be given more than once)")
    parser.add_argument("--damages", default=",".join(DAMAGES), help=f"a list from {','.join(DAMAGES)} (default all)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="cases at once (default: one a core)")
    parser.add_argument("--timeout", type=int, default=300, help="seconds that a program may run (default 300)")
    parser.add_argument("--work", type=Path, help="where the copies are made (default: a temporary folder)")
    parser.add_argument("--keep", action="store_true", help="keep the copy of each FAULT, with what it said")
    options = parser.parse_args()

    build = options.build.resolve()
    damages = options.damages.split(",")
    if unknown := set(damages) - set(DAMAGES):
        parser.error(f"unknown damages: {', '.join(sorted(unknown))}")
    for program in PROGRAMS:
        if not (build / program).is_file():
            parser.error(f"{build / program} is missing; build it first")
    files = sorted(str(path.relative_to(build / "data")) for path in (build / "data").rglob("*") if path.is_file())
    chosen = [name for name in files if not options.files or any(fnmatch.fnmatch(name, g) for g in options.files)]
    if not chosen:
        parser.error("no file of data/ matches")
    # Hard links are made only on the build's own disk; elsewhere the files are copied.
    work = Path(tempfile.mkdtemp(prefix="damage-sweep-", dir=options.work or build))
    before = {name: os.stat(build / "data" / name).st_mtime_ns for name in files}

    started = time.monotonic()
    results, skipped = [], 0
    cases = [(name, how) for name in chosen for how in damages]
    print(f"{len(cases)} cases: {len(chosen)} file(s), {len(damages)} damage(s), {options.jobs} at once", flush=True)
    pool = concurrent.futures.ThreadPoolExecutor(options.jobs)
    try:
        futures = [pool.submit(run_case, build, files, work, name, how, options) for name, how in cases]
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            result = future.result()
            if result is None:
                skipped += 1
            else:
                results.append(result)
            if done % 100 == 0:
                print(f"  {done} of {len(cases)} in {time.monotonic() - started:.0f} s", flush=True)
    finally:
        # Stopped early, it lets the cases under way end and leaves no copies behind but those it was asked to keep.
        pool.shutdown(cancel_futures=True)
        if not options.keep:
            shutil.rmtree(work)
        elif not any(work.iterdir()):
            work.rmdir()
    seconds = time.monotonic() - started

    by_damage = {how: collections.Counter() for how in damages}
    by_kind = collections.defaultdict(collections.Counter)
    for name, how, outcome, _, _ in results:
        by_damage[how][outcome] += 1
        by_kind[name.split("/")[0] if "/" in name else name][outcome] += 1
    by_damage["all"] = sum(by_damage.values(), collections.Counter())
    print()
    print_table("damage", by_damage)
    print()
    print_table("file", dict(sorted(by_kind.items())))
    faults = sorted(result for result in results if result[2] == "FAULT")
    if faults:
        print(f"\n{len(faults)} FAULT(s):")
    for name, how, _, why, last in faults:
        print(f"{name} {how}: {why}")
        print(f"    again: {sys.argv[0]} {options.build} --files '{name}' --damages {how} --keep")
        for line in last:
            print(f"    {line[:200]}")
    if skipped:
        print(f"\n{skipped} case(s) left out: the damage would leave the file as it is")
    if any(os.stat(build / "data" / name).st_mtime_ns != before[name] for name in files):
        print("\nA file of the build's data/ changed during the sweep: a copy wrote through its hard link")
    print(f"\n{len(results)} case(s) in {seconds:.0f} s ({seconds / 60:.1f} min) with {options.jobs} jobs")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
