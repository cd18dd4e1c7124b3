"""The animations of the story lines, made from each line's speaker, gesture and face and from its voice."""

import math
from collections import Counter
from pathlib import Path

import audio
from problems import BakeError, Place
from script_lines import HEAD_ICONS as CHARACTERS
from script_lines import read_scripts

VOICE_DELAY = 0.3  # Every voice starts this long after it is asked for.
GESTURE_SECONDS = 2.4
STEPS_PER_SECOND = 12

# How long the stories hold a line back after its animation has begun, by script and row.
HELD_BACK = {
    ("level1/start", 0): 1,
    ("level1/start", 2): 2,
    ("level2/start", 7): 0.5,
    ("level4/finish", 0): 4.5,
    ("level4/finish", 6): 1,
    ("level4/finish", 16): 4,
    ("level5/start", 1): 2,
    ("ending/story", 0): 4,
}

# From shut to wide open, each with the share of the voice's loud level up to which it is used.
MOUTHS = [(0.12, "mouth-smile"), (0.45, "mouth-small"), (0.85, "mouth-mid"), (math.inf, "mouth-wide")]
SAD_MOUTHS = [(0.12, "mouth-sad"), (0.8, "mouth-sad-open"), (math.inf, "mouth-round")]


def mouth_keys(envelope, face):
    """(seconds into the voice, picture) wherever the mouth changes. The last picture is None: the face's own."""
    mouths = SAD_MOUTHS if face == "sad" else MOUTHS
    loud = sorted(envelope)[len(envelope) * 9 // 10] or 1
    keys, held = [], 0
    for step, level in enumerate(envelope):
        rank = next(rank for rank, (limit, _) in enumerate(mouths) if level / loud < limit)
        picture = mouths[rank][1]
        # A long even sound would freeze the mouth.
        if rank > 0 and held >= 2 and keys[-1][1] == picture:
            picture = "mouth-round" if picture != "mouth-round" else mouths[1][1]
        if keys and keys[-1][1] == picture:
            held += 1
        else:
            keys.append((step / STEPS_PER_SECOND, picture))
            held = 1
    return [*keys, (len(envelope) / STEPS_PER_SECOND, None)]


def _speaking_clip(name, line, envelope):
    face = line.face or "idle"
    keys = [(VOICE_DELAY + time, picture) for time, picture in mouth_keys(envelope, face)]
    silent = keys[-1][0]
    length = max(silent + 0.2, GESTURE_SECONDS + 0.1)
    layers = [face, f"{{clip: chatter, at: 0.1, until: {silent:.2f}, fade: 0.3}}"]
    layers.append(f"{{clip: {line.gesture or 'talk'}, at: 0.1}}")
    if length > 2 * GESTURE_SECONDS:
        layers.append(f"{{clip: talk, at: {length - GESTURE_SECONDS:.2f}}}")
    mouth = ", ".join(f"{time:.2f}: {picture or '~'}" for time, picture in keys)
    return length, (f'  "say-{name}":\n    length: {length:.2f}\n    then: {face}\n    with: [{", ".join(layers)}]\n'
                    f"    keys: {{mouth.show: {{{mouth}}}}}\n")


def _envelope(oven, line):
    voice = oven.source_of("sound", line.key)
    if voice is None:
        raise BakeError(line.place, f"there is no voice {line.key} to move a mouth to")

    def measure(path):
        path.write_text(" ".join(f"{level:.5f}" for level in audio.Clip.read(voice).envelope(STEPS_PER_SECOND)))

    return [float(level) for level in oven.cached(".txt", [Path(voice), audio], measure).read_text().split()]


def bake_lines(oven):
    """Adds the rigs lines/<character>, which the characters include, and lines/stage."""
    rows = Counter()
    spoken = []
    for line in read_scripts(oven):
        script = oven.key_of(line.place.path, "scripts")
        if line.speaker in CHARACTERS and (line.gesture or line.face):
            spoken.append((line, HELD_BACK.get((script, rows[script]), 0)))
        rows[script] += 1

    rigs = {character: "include: [gestures]\nclips:\n" for character in CHARACTERS}
    rigs["stage"] = "include: [interludes]\nclips:\n"
    for line, delay, envelope in oven.each(lambda item: (*item, _envelope(oven, item[0])), spoken):
        name = line.key[3:]
        length, clip = _speaking_clip(name, line, envelope)
        face = line.face or "idle"
        waiting = f"{{clip: {face}, until: {delay}}}, " if delay else ""
        rigs[line.speaker] += f'{clip}  "{name}": {{then: {face}, with: [{waiting}{{clip: "say-{name}", at: {delay}}}]}}\n'
        rigs["stage"] += (f'  "{name}": {{length: {delay + length:.2f}, '
                          f'keys: {{{line.speaker}.play: {{{delay}: "say-{name}"}}}}}}\n')
    for name, text in rigs.items():
        oven.add("rig", f"lines/{name}", f"rigs/lines/{name}.yaml", oven.cached_text(".yaml", text),
                 Place(Path(__file__)))
