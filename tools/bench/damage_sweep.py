#!/usr/bin/env python3
"""Damages every file of an install in each of several ways, one file and one damage at a time, and tells how the game
met each damage.

Damages of bytes (emptied, halved, cut, junk, one byte changed) and damages of meaning: the file swapped for another
of its kind, a number set out of range (zero, negative, huge, a word), a reference renamed or pointed at its own
object, a key dropped, a script's row cut short or given a column more. Each case is a copy of the install (the game,
the robot, the content check and their data; every file a hard link but the damaged one), in which the robot plays the
whole game and the content check looks over the data. In the sealed mode the index is sealed again after the damage,
as though the bake had shipped it so, and the files' readers meet the damage behind the check of the index. A case
ends as

  plays     the robot finished the game (whatever it said on the way), and the content check failed the damage;
  harmless  (sealed mode) the robot finished without a word and the content check passed: an edit that harms nothing;
  back      the robot's refusal names the damaged file, and the game went back to the page before;
  message   the game gave up naming the damaged file;
            (a refusal names the file where the fault was found and, when it was about something that another file
            should have held, such as a template that it places, that file too: naming either counts)
  FAULT     anything else: stuck, died by a signal, never ended, unfinished without a refusal or a give-up, a refusal or
            give-up that names another file, a content check that crashed, or one that passed a damage that the game
            did not play through without a word. Unsealed, every damage is refused by the seal, so the check must fail
            each one.

  tools/bench/damage_sweep.py [build]                                       every file, every damage, unsealed
  tools/bench/damage_sweep.py build --structural --modes plain,sealed       the structural files, both modes
  tools/bench/damage_sweep.py build --files 'scenes/*' --damages emptied   one kind of file, one damage
"""

import argparse
import collections
import concurrent.futures
import csv
import fnmatch
import io
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "content_check"))
from reseal import reseal  # noqa: E402

PROGRAMS = ("corallune", "robot", "content-check")
BYTE_DAMAGES = ("emptied", "halved", "cut", "junk", "byte")
MEANING_DAMAGES = ("swapped", "zero", "negative", "huge", "word", "renamed", "self", "dropped", "short", "long")
DAMAGES = BYTE_DAMAGES + MEANING_DAMAGES
MODES = ("plain", "sealed")
OUTCOMES = ("plays", "harmless", "back", "message", "FAULT")
# The files that the game reads as structure rather than as pictures or sounds.
STRUCTURAL = ("scenes/*", "templates/*", "scripts/*", "rigs/*", "data/*", "pages/*", "fonts/*", "shaders/*")
# Damages of meaning alike enough that `--in-turn` makes only one of each group for each file.
GROUPS = (("zero", "negative", "huge", "word"), ("renamed", "self"), ("short", "long"))
# What a number out of range is set to.
OUT_OF_RANGE = {"zero": "0", "negative": "-7", "huge": "1000000000", "word": "many"}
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


def damaged_bytes(how, data, name):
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


# Damages of meaning. Each gives the variants of a damage for one file, as (label, contents): the label names what was
# changed, such as the field. All are chosen from the file alone, so that each run makes the same cases.

KEY = r"[A-Za-z_][\w#]*"
# A field with a number: `rate: 30`, in a block or in a flow map.
NUMBER_FIELD = re.compile(rf"(?:^|(?<=[{{,\s]))({KEY}):[ \t]*(-?\d+(?:\.\d+)?)(?=[ \t]*(?:[,}}\]#]|$))")
# A field with a plain word, such as a reference: `next: Teaser`, `parent: body`.
WORD_FIELD = re.compile(rf"(?:^|(?<=[{{,\s]))({KEY}):[ \t]*([A-Za-z_][\w/]*)(?=[ \t]*(?:[,}}\]#]|$))")
NAME = re.compile(rf"(?:^|(?<=[{{,\s]))name:[ \t]*([\w/]+)")


def text_lines(data):
    return data.decode("utf-8").splitlines(keepends=True) if is_text(data) else None


def spread(items, how, name, most):
    """At most `most` of the items, the same ones each run, and another choice for each damage."""
    if most is None or len(items) <= most:
        return items
    start = zlib.crc32(f"{name} {how}".encode()) % len(items)
    return [items[(start + step * len(items) // most) % len(items)] for step in range(most)]


def swapped(data, name, files):
    """The next file of the same folder and extension, in order, so that each file is swapped once."""
    folder, extension = name.rsplit("/", 1)[0], Path(name).suffix
    kind = [other for other in files if other.rsplit("/", 1)[0] == folder and Path(other).suffix == extension]
    if len(kind) < 2:
        return []
    partner = kind[(kind.index(name) + 1) % len(kind)]
    return [(partner, None)]


def csv_rows(lines):
    return [next(csv.reader([line])) if line.strip() else None for line in lines]


def csv_line(row):
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerow(row)
    return out.getvalue()


def numbers_out_of_range(how, lines, name, most):
    """Each field's first number set out of range, once for each distinct field."""
    value = OUT_OF_RANGE[how]
    found = {}
    if name.endswith(".csv"):
        rows = csv_rows(lines)
        header = rows[0] or []
        for number, row in enumerate(rows[1:], 1):
            for column, cell in enumerate(row or []):
                if column < len(header) and re.fullmatch(r"-?\d+(\.\d+)?", cell) and header[column] not in found:
                    found[header[column]] = (number, column)
        variants = []
        for field in spread(sorted(found), how, name, most):
            number, column = found[field]
            row = list(rows[number])
            row[column] = value
            variants.append((field, "".join(lines[:number]) + csv_line(row) + "".join(lines[number + 1:])))
        return variants
    for number, line in enumerate(lines):
        for match in NUMBER_FIELD.finditer(line.split("#")[0] if "#" in line else line):
            found.setdefault(match.group(1), (number, match.start(2), match.end(2)))
    variants = []
    for field in spread(sorted(found), how, name, most):
        number, begin, end = found[field]
        changed = lines[number][:begin] + value + lines[number][end:]
        variants.append((field, "".join(lines[:number]) + changed + "".join(lines[number + 1:])))
    return variants


def owner_of(lines, number, column):
    """The name of the object that holds a field: on its own line, or the nearest before it that is not deeper."""
    for before in range(number, -1, -1):
        for match in NAME.finditer(lines[before]):
            if before == number or match.start() <= column:
                return match.group(1)
    return None


def references(how, lines, name, most):
    """A field that names an object of the file, or a template, renamed to no object, or pointed at its own."""
    if name.endswith(".csv"):
        return []
    names = {match.group(1) for line in lines for match in NAME.finditer(line)}
    own_key = name.split("/", 1)[1].rsplit(".", 1)[0] if name.startswith("templates/") else None
    found = {}
    for number, line in enumerate(lines):
        for match in WORD_FIELD.finditer(line):
            field, value = match.group(1), match.group(2)
            if field == "name" or (field != "template" and value not in names):
                continue
            if how == "self":
                target = own_key if field == "template" else owner_of(lines, number, match.start())
                if not target or target == value:
                    continue
            else:
                target = value + "Gone"
            found.setdefault(field, (number, match.start(2), match.end(2), target))
    variants = []
    for field in spread(sorted(found), how, name, most):
        number, begin, end, target = found[field]
        changed = lines[number][:begin] + target + lines[number][end:]
        variants.append((field, "".join(lines[:number]) + changed + "".join(lines[number + 1:])))
    return variants


def dropped(lines, name, most):
    """A map's entry dropped: a line with a key and its value, and nothing below it."""
    if name.endswith(".csv"):
        return []
    found = {}
    for number, line in enumerate(lines):
        match = re.match(rf"^([ \t]*)({KEY}):[ \t]*\S", line)
        if not match or match.group(2) == "name":
            continue
        following = next((later for later in lines[number + 1:] if later.strip()), "")
        if len(following) - len(following.lstrip()) > len(match.group(1)) and not following.lstrip().startswith("#"):
            continue
        found.setdefault(match.group(2), number)
    return [(key, "".join(lines[:found[key]] + lines[found[key] + 1:])) for key in spread(sorted(found), "dropped",
                                                                                          name, most)]


def rows_changed(how, lines, name):
    """A script's middle row, with its last column missing or with one more."""
    if not name.endswith(".csv") or len(lines) < 2:
        return []
    rows = csv_rows(lines)
    number = max(1, len(lines) // 2)
    while number < len(lines) and not rows[number]:
        number += 1
    if number >= len(lines):
        return []
    row = rows[number][:-1] if how == "short" else rows[number] + ["extra"]
    return [(f"row {number + 1}", "".join(lines[:number]) + csv_line(row) + "".join(lines[number + 1:]))]


def variants_of(how, data, name, files, most):
    """The (label, contents) of each case of a damage to one file; contents None for a swap, which names the file."""
    if how in BYTE_DAMAGES:
        contents = damaged_bytes(how, data, name)
        return [] if contents is None else [("", contents)]
    if how == "swapped":
        return swapped(data, name, files)
    lines = text_lines(data)
    if lines is None or not (name.endswith(".yaml") or name.endswith(".csv")):
        return []
    if how in OUT_OF_RANGE:
        variants = numbers_out_of_range(how, lines, name, most)
    elif how in ("renamed", "self"):
        variants = references(how, lines, name, most)
    elif how == "dropped":
        variants = dropped(lines, name, most)
    else:
        variants = rows_changed(how, lines, name)
    return [(label, text.encode()) for label, text in variants if text.encode() != data]


def link(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def make_install(build, files, case_folder, damaged_name, contents, sealed):
    """A copy of the install in case_folder: hard links, and a real file for the damaged one and for an index that is
    sealed again."""
    install = case_folder / "install"
    for program in PROGRAMS:
        (install / program).parent.mkdir(parents=True, exist_ok=True)
        link(build / program, install / program)
    for name in files:
        target = install / "data" / name
        target.parent.mkdir(parents=True, exist_ok=True)
        if name == damaged_name:
            target.write_bytes(contents)
        elif sealed and name == "index.tsv":
            # Written afresh, never through a link to the build's own.
            shutil.copyfile(build / "data" / name, target)
        else:
            link(build / "data" / name, target)
    if sealed:
        reseal(install / "data", {damaged_name})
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


def robot_outcome(status, lines, name, timeout):
    """(outcome, why, clean) for the robot's run: clean when it finished without a word."""
    if why := ended(status, timeout):
        return "FAULT", why, False
    summary = summary_of(lines)
    if summary is None:
        return "FAULT", f"ended with status {status} and no summary", False
    if summary.get("finished") is True:
        return "plays", "", status == 0
    if status != 1:
        return "FAULT", f"unfinished with status {status}", False
    if any(line.startswith("stuck in ") for line in lines):
        return "FAULT", "stuck", False
    # A refusal names the file where the fault was found and, when it was found there about what another file should
    # have held, that file too: either may be the damaged one.
    held_by = summary.get("held_by")
    also = f" (held by {held_by})" if held_by else ""
    if "gave_up" in summary:
        given = summary["gave_up"]
        if name in (given, held_by):
            return "message", "", False
        return "FAULT", f"gave up naming {given}{also}", False
    if "refused" in summary:
        refused, back_to = summary["refused"], summary.get("back_to")
        if name in (refused, held_by) and back_to:
            return "back", "", False
        return "FAULT", f"refused {refused}{also} and went back to {back_to}", False
    return "FAULT", "unfinished without a refusal or a give-up", False


def check_outcome(status, timeout):
    """None when the check ran to its end; else why not."""
    if why := ended(status, timeout):
        return f"content-check {why}"
    if status not in (0, 1):
        return f"content-check ended with status {status}"
    return None


def read_lines(path):
    with open(path, "rb") as text:
        return text.read().decode("utf-8", "replace").splitlines()


def said(lines):
    """The robot's last words: what it said before its summary, and the summary."""
    words = [line for line in lines if line.startswith("problem: ") or line.startswith("stuck in ")]
    summary = [line for line in lines if line.startswith("{")]
    return (words[-(LAST_LINES - 1):] if words else lines[-(LAST_LINES - 1):-1]) + summary[-1:]


def run_case(build, files, work, case, options):
    name, how, label, contents, mode = case
    case_folder = Path(tempfile.mkdtemp(prefix=f"{mode}-{how}-", dir=work))
    install = make_install(build, files, case_folder, name, contents, mode == "sealed")
    env = dict(os.environ, TMPDIR=str(case_folder), SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    for variable in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(variable, None)
    robot_output, check_output = case_folder / "robot.txt", case_folder / "check.txt"
    # Lines come out as they are said, so that a robot that dies leaves its last ones.
    line_by_line = ["stdbuf", "-oL"] if shutil.which("stdbuf") else []
    robot = line_by_line + ["./robot", "--data-dir", str(case_folder / "home")]
    status = run(robot, install, env, options.timeout, robot_output)
    lines = read_lines(robot_output)
    outcome, why, clean = robot_outcome(status, lines, name, options.timeout)
    check_status = run(["./content-check"], install, env, options.timeout, check_output)
    check_lines = read_lines(check_output)
    if check_why := check_outcome(check_status, options.timeout):
        outcome, why = "FAULT", f"{why}; {check_why}" if why else check_why
    elif check_status == 0:
        if mode == "sealed" and outcome == "plays" and clean:
            # An edit that the game plays through without a word, and that the check finds nothing wrong with.
            outcome = "harmless"
        elif outcome != "FAULT":
            outcome, why = "FAULT", "content-check passed it"
        else:
            why += "; content-check passed it"
    check_said = [line for line in check_lines if not line.startswith("content check: ")][:2]
    if outcome != "FAULT" or not options.keep:
        shutil.rmtree(case_folder)
    else:
        why += f" (kept in {case_folder})"
    return name, how, label, mode, outcome, why, said(lines), check_said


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
    parser.add_argument("--structural", action="store_true",
                        help=f"damage only the structural files, as --files for each of {' '.join(STRUCTURAL)}")
    parser.add_argument("--damages", default=",".join(DAMAGES),
                        help=f"a list from {','.join(DAMAGES)}, or 'bytes' or 'meaning' (default all)")
    parser.add_argument("--modes", default="plain",
                        help="plain (the index as shipped), sealed (the index sealed again after the damage) or both, "
                             "as plain,sealed (default plain)")
    parser.add_argument("--sealed", action="store_true", help="the same as --modes sealed")
    parser.add_argument("--fields", type=int, metavar="N",
                        help="of a damage of meaning, at most N fields of each file (default each distinct one)")
    parser.add_argument("--in-turn", action="store_true",
                        help="of each group of damages of meaning (" + "; ".join(",".join(group) for group in GROUPS) +
                             "), only one for each file, taken in turn from file to file")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2),
                        help="cases at once (default: half the cores)")
    parser.add_argument("--timeout", type=int, default=120, help="seconds that a program may run (default 120)")
    parser.add_argument("--work", type=Path, help="where the copies are made (default: a temporary folder)")
    parser.add_argument("--keep", action="store_true", help="keep the copy of each FAULT, with what it said")
    parser.add_argument("--list", action="store_true", help="list the cases, and run none")
    options = parser.parse_args()

    build = options.build.resolve()
    damages = []
    for how in options.damages.split(","):
        damages += {"bytes": BYTE_DAMAGES, "meaning": MEANING_DAMAGES}.get(how, (how,))
    if unknown := set(damages) - set(DAMAGES):
        parser.error(f"unknown damages: {', '.join(sorted(unknown))}")
    modes = ["sealed"] if options.sealed else options.modes.split(",")
    if unknown := set(modes) - set(MODES):
        parser.error(f"unknown modes: {', '.join(sorted(unknown))}")
    for program in PROGRAMS:
        if not (build / program).is_file():
            parser.error(f"{build / program} is missing; build it first")
    globs = (options.files or []) + (list(STRUCTURAL) if options.structural else [])
    files = sorted(str(path.relative_to(build / "data")) for path in (build / "data").rglob("*") if path.is_file())
    chosen = [name for name in files if not globs or any(fnmatch.fnmatch(name, glob) for glob in globs)]
    if not chosen:
        parser.error("no file of data/ matches")
    # Hard links are made only on the build's own disk; elsewhere the files are copied.
    work = Path(tempfile.mkdtemp(prefix="damage-sweep-", dir=options.work or build))
    before = {name: os.stat(build / "data" / name).st_mtime_ns for name in files}

    cases, skipped = [], 0
    for name in chosen:
        data = (build / "data" / name).read_bytes()
        for how in damages:
            group = next((group for group in GROUPS if how in group), None)
            if options.in_turn and group and group[zlib.crc32(name.encode()) % len(group)] != how:
                continue
            variants = variants_of(how, data, name, files, options.fields)
            skipped += not variants
            for label, contents in variants:
                if contents is None:  # A swap, with the file that it takes the place of.
                    contents = (build / "data" / label).read_bytes()
                if contents == data:
                    continue
                # Sealing the index again after damaging the index itself would only write over the damage.
                cases += [(name, how, label, contents, mode) for mode in modes
                          if not (mode == "sealed" and name == "index.tsv")]

    if options.list:
        for name, how, label, _, mode in cases:
            print(f"{name} {how}{' ' + label if label else ''} ({mode})")
        print(f"{len(cases)} cases")
        shutil.rmtree(work)
        return 0
    started = time.monotonic()
    results = []
    print(f"{len(cases)} cases: {len(chosen)} file(s), {len(damages)} damage(s), mode(s) {', '.join(modes)}, "
          f"{options.jobs} at once", flush=True)
    pool = concurrent.futures.ThreadPoolExecutor(options.jobs)
    try:
        futures = [pool.submit(run_case, build, files, work, case, options) for case in cases]
        for done, future in enumerate(concurrent.futures.as_completed(futures), 1):
            results.append(future.result())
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

    for mode in modes:
        by_damage = {how: collections.Counter() for how in damages}
        by_kind = collections.defaultdict(collections.Counter)
        for name, how, _, case_mode, outcome, _, _, _ in results:
            if case_mode == mode:
                by_damage[how][outcome] += 1
                by_kind[name.split("/")[0] if "/" in name else name][outcome] += 1
        by_damage = {how: counts for how, counts in by_damage.items() if counts}
        by_damage["all"] = sum(by_damage.values(), collections.Counter())
        print(f"\n{mode}:")
        print_table("damage", by_damage)
        print()
        print_table("file", dict(sorted(by_kind.items())))
    faults = sorted((result for result in results if result[4] == "FAULT"), key=lambda result: result[:4])
    if faults:
        print(f"\n{len(faults)} FAULT(s):")
    for name, how, label, mode, _, why, last, check_said in faults:
        print(f"{name} {how}{' ' + label if label else ''} ({mode}): {why}")
        fields = f" --fields {options.fields}" if options.fields else ""
        again = f"--files '{name}' --damages {how} --modes {mode}{fields} --keep"
        print(f"    again: {sys.argv[0]} {options.build} {again}")
        for line in last:
            print(f"    robot: {line[:200]}")
        for line in check_said or ["(nothing)"]:
            print(f"    check: {line[:200]}")
    if skipped:
        print(f"\n{skipped} damage(s) of a file left out: they would leave it as it is, or it has nothing to change")
    if any(os.stat(build / "data" / name).st_mtime_ns != before[name] for name in files):
        print("\nA file of the build's data/ changed during the sweep: a copy wrote through its hard link")
    print(f"\n{len(results)} case(s) in {seconds:.0f} s ({seconds / 60:.1f} min) with {options.jobs} jobs")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
