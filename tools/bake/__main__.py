"""Turns the text sources in content/ into the game's data folder."""

import argparse
import sys
from pathlib import Path

from oven import Oven, default_cache
from problems import BakeError

PROJECT = Path(__file__).resolve().parents[2]


def build(options):
    oven = Oven(options.content, options.out, options.cache)
    if oven.up_to_date():
        return []
    from steps import STEPS  # Late, to keep a run with nothing to do quick.
    problems = oven.run(STEPS)
    for note in oven.notes:
        print(note, file=sys.stderr)
    return problems


def preview(options):
    from preview import write_contact_sheet
    write_contact_sheet(Oven(options.content, None, options.cache), options.paths, options.out,
                        options.zoom, options.background)
    return []


def levels(options):
    from sounds import print_levels
    print_levels(options.out)
    return []


def main():
    common = argparse.ArgumentParser(add_help=False)
    common.add_argument("--content", type=Path, default=PROJECT / "content")
    common.add_argument("--cache", type=Path, default=default_cache())
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    commands = parser.add_subparsers(required=True)

    command = commands.add_parser("build", parents=[common], help="bake whatever has changed")
    command.add_argument("-o", "--out", type=Path, default=PROJECT / "build/data")
    command.set_defaults(action=build)

    command = commands.add_parser("preview", parents=[common], help="draw pictures on a labelled contact sheet")
    command.add_argument("paths", type=Path, nargs="+", help="SVG files, or folders of them")
    command.add_argument("-o", "--out", type=Path, required=True)
    command.add_argument("--zoom", type=float, default=1, help="pixels to a canvas unit")
    command.add_argument("--background", default="#cfd6e4")
    command.set_defaults(action=preview)

    command = commands.add_parser("levels", help="measure every baked sound")
    command.add_argument("-o", "--out", type=Path, default=PROJECT / "build/data")
    command.set_defaults(action=levels)

    options = parser.parse_args()
    try:
        problems = options.action(options)
    except BakeError as error:
        problems = [error]
    for problem in dict.fromkeys(map(str, problems)):
        print(problem, file=sys.stderr)
    return 1 if problems else 0


sys.exit(main())
