"""The steps of a bake, in order. Each is a function of the oven, and may use what those before it added."""

import art
import check_points
import copies
import rigs
import sounds

STEPS = [
    copies.bake_fonts,
    copies.bake_texts,
    art.bake_atlases,
    art.bake_streaming,
    check_points.bake_check_points,
    sounds.bake_sounds,
    rigs.bake_lines,
]
