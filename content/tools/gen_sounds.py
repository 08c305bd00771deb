#!/usr/bin/env python3
"""Writes the game's short sound effects and music loops as 16-bit mono WAV files.

Every sound is synthesised here from a few tones, so the shipped clips need no
outside audio. Run from anywhere: python3 content/tools/gen_sounds.py
"""
import math
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "Resources" / "Sounds"

# name: (list of (frequency Hz, seconds)), waveform, volume
EFFECTS = {
    "click": ([(1200, 0.04)], "square", 0.3),
    "open_UI": ([(660, 0.05), (880, 0.07)], "sine", 0.4),
    "page": ([(520, 0.06)], "sine", 0.35),
    "page_close": ([(440, 0.05), (330, 0.06)], "sine", 0.35),
    "mapclose": ([(392, 0.06), (262, 0.08)], "sine", 0.35),
    "UpdateStore": ([(784, 0.05), (1047, 0.08)], "triangle", 0.4),
    "GetReward": ([(523, 0.08), (659, 0.08), (784, 0.14)], "triangle", 0.45),
    "RewardFromBox": ([(587, 0.07), (740, 0.07), (880, 0.15)], "triangle", 0.45),
    "pack_appear": ([(300, 0.1), (450, 0.1)], "sine", 0.4),
    "packbreak": ([(0, 0.18)], "noise", 0.35),
    "packdrop": ([(180, 0.12)], "sine", 0.5),
    "icon_appear": ([(988, 0.06)], "sine", 0.35),
    "complete_appear": ([(659, 0.08), (988, 0.16)], "triangle", 0.45),
    "collectTips": ([(880, 0.05), (1175, 0.05)], "sine", 0.35),
    "collectTipsAppear": ([(740, 0.08)], "sine", 0.35),
    "levelUP": ([(523, 0.08), (659, 0.08), (784, 0.08), (1047, 0.2)], "square", 0.3),
    "newCollection": ([(698, 0.1), (880, 0.1), (1047, 0.2)], "triangle", 0.45),
    "allCollection": ([(523, 0.1), (784, 0.1), (1047, 0.25)], "triangle", 0.45),
    "progress_UP": ([(440, 0.05), (554, 0.05), (659, 0.08)], "sine", 0.4),
    "progress_UP1": ([(494, 0.05), (622, 0.05), (740, 0.08)], "sine", 0.4),
    "great": ([(784, 0.1), (1047, 0.18)], "square", 0.3),
    "dianzan": ([(1319, 0.06)], "sine", 0.35),
    "dianzan_all": ([(1319, 0.06), (1568, 0.1)], "sine", 0.35),
    "celebrate_boom": ([(0, 0.3)], "noise", 0.4),
    "correctpoint": ([(1047, 0.05), (1397, 0.07)], "sine", 0.4),
    "turnaround": ([(350, 0.15)], "triangle", 0.35),
    "turnpexo": ([(420, 0.15)], "triangle", 0.35),
    "spin2": ([(600, 0.04), (700, 0.04), (800, 0.04)], "square", 0.25),
    "spin_last": ([(900, 0.2)], "triangle", 0.4),
    "add_gem": ([(1175, 0.06), (1568, 0.08)], "sine", 0.4),
    "get_gem": ([(1047, 0.06), (1397, 0.1)], "sine", 0.4),
    "brick_appear": ([(660, 0.06)], "triangle", 0.35),
    "CardAppear": ([(587, 0.1)], "sine", 0.4),
    "CardInBox": ([(392, 0.08)], "triangle", 0.4),
    "BoxDisappear": ([(300, 0.06), (200, 0.1)], "sine", 0.4),
    "DropCardBox": ([(150, 0.15)], "sine", 0.5),
    "OpenCardBox": ([(440, 0.08), (660, 0.12)], "triangle", 0.45),
    "SetAppear": ([(523, 0.08), (784, 0.12)], "sine", 0.4),
}
for n in range(1, 8):
    EFFECTS[f"item_appear_{n}"] = ([(500 + 80 * n, 0.07)], "sine", 0.4)

# Music loops, one chord a bar under a melody: (beats a minute, root notes of the bars as MIDI numbers,
# whether the chords are minor, melody as one scale step a beat or None for a rest). Home and the
# theme scenes play Trip1/Trip2, the build scene game1..game4.
MUSIC = {
    "Trip1": (96, [60, 57, 53, 55], [False, True, False, False], [0, 2, 4, None, 4, 5, 4, 2, 0, None, 2, 4, 2, 0, -1, None]),
    "Trip2": (88, [65, 62, 58, 60], [False, True, False, False], [4, None, 2, 0, 2, 4, 5, None, 4, 2, 0, 2, 1, None, 0, None]),
    "game1": (112, [57, 53, 48, 55], [True, False, False, False], [0, 2, 0, 4, 2, None, 0, 2, 4, 5, 4, 2, 0, None, None, None]),
    "game2": (104, [62, 55, 60, 57], [False, False, False, True], [0, None, 4, 2, 0, 2, 4, 7, 5, 4, 2, None, 0, None, 2, None]),
    "game3": (120, [55, 52, 48, 50], [False, True, False, False], [4, 2, 0, 2, 4, 4, 4, None, 2, 2, 2, None, 4, 7, 7, None]),
    "game4": (100, [53, 50, 46, 48], [False, True, False, False], [7, 5, 4, 2, 0, None, 2, 4, 5, None, 4, 2, 4, None, None, None]),
}

# The finish show's thumbs "dianzan1".."dianzan9": one pop a slot, rising along a pentatonic scale.
THUMBS = [72, 74, 76, 79, 81, 84, 86, 88, 91]

# Landings of a placed brick: a short plastic click with a body tuned a step apart per clip.
LANDINGS = [392, 440, 494, 523, 587, 659, 698, 784, 880]


def wave_value(kind, phase, index):
    if kind == "square":
        return 1.0 if math.sin(phase) >= 0 else -1.0
    if kind == "triangle":
        return 2.0 / math.pi * math.asin(math.sin(phase))
    if kind == "noise":
        # A fixed pseudo-random sequence, so the files do not change between runs.
        return ((index * 1103515245 + 12345) % 65536) / 32768.0 - 1.0
    return math.sin(phase)


def tone(freq, seconds, kind, volume):
    count = int(RATE * seconds)
    out = []
    for i in range(count):
        envelope = min(1.0, i / (RATE * 0.005)) * (1.0 - i / count)
        out.append(volume * envelope * wave_value(kind, 2 * math.pi * freq * i / RATE, i))
    return out


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12.0)


def voice(freq, seconds, volume, attack=0.01, release=0.3, harmonics=(1.0, 0.3, 0.1)):
    """A soft tone: a few harmonics under an attack and exponential fade."""
    count = int(RATE * seconds)
    out = []
    for i in range(count):
        t = i / RATE
        envelope = min(1.0, t / attack) * math.exp(-t / release)
        value = sum(a * math.sin(2 * math.pi * freq * (k + 1) * t) for k, a in enumerate(harmonics))
        out.append(volume * envelope * value)
    return out


def mix(into, samples, at):
    if len(into) < at + len(samples):
        into.extend([0.0] * (at + len(samples) - len(into)))
    for i, value in enumerate(samples):
        into[at + i] += value


def landing(freq, index):
    """A click of noise that dies in 8 ms over a body tone that dies in 60 ms."""
    count = int(RATE * 0.12)
    seed = 1 + index
    out = []
    for i in range(count):
        seed = (seed * 1103515245 + 12345) % 2147483648
        t = i / RATE
        click = (seed / 1073741824.0 - 1.0) * math.exp(-t / 0.008)
        body = math.sin(2 * math.pi * freq * t) * math.exp(-t / 0.06) + 0.4 * math.sin(2 * math.pi * freq * 2.7 * t) * math.exp(-t / 0.02)
        out.append(0.35 * click + 0.45 * body)
    return out


def energy_spend():
    """A falling sweep with a shimmer: energy leaves the counter."""
    count = int(RATE * 0.45)
    out, phase = [], 0.0
    for i in range(count):
        t = i / RATE
        freq = 1400 * math.exp(-t * 3.5) + 200
        phase += 2 * math.pi * freq / RATE
        envelope = min(1.0, t / 0.01) * (1.0 - t / 0.45)
        out.append(0.35 * envelope * (math.sin(phase) + 0.3 * math.sin(3 * phase)))
    return out


def arpeggio(notes, step, volume):
    out = []
    for n, note in enumerate(notes):
        mix(out, voice(midi(note), 0.5, volume, release=0.15), int(n * step * RATE))
    return out


def music(bpm, roots, minors, melody):
    """Four bars of four beats: a pad chord a bar, a bass note a beat and the melody over them."""
    beat = 60.0 / bpm
    bar = 4 * beat
    out = [0.0] * int(RATE * bar * len(roots))
    for b, (root, minor) in enumerate(zip(roots, minors)):
        chord = [root, root + (3 if minor else 4), root + 7]
        at = int(b * bar * RATE)
        for note in chord:
            mix(out, voice(midi(note), bar, 0.07, attack=0.2, release=bar), at)
        for k in range(4):
            mix(out, voice(midi(root - 12), beat * 0.9, 0.16, release=0.25, harmonics=(1.0, 0.5)), at + int(k * beat * RATE))
    scale = [0, 2, 4, 5, 7, 9, 11, 12, 14]
    key = roots[0] + 12
    for n, step in enumerate(melody):
        if step is None:
            continue
        note = key + (scale[step] if step >= 0 else -1)
        mix(out, voice(midi(note), beat, 0.12, release=0.3, harmonics=(1.0, 0.15, 0.05)), int(n * beat * RATE))
    return out[:int(RATE * bar * len(roots))]


def write(name, samples):
    with wave.open(str(OUT / f"{name}.wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (notes, kind, volume) in EFFECTS.items():
        samples = []
        for freq, seconds in notes:
            samples += tone(freq, seconds, kind, volume)
        write(name, samples)
    for name, form in MUSIC.items():
        write(name, music(*form))
    for index, freq in enumerate(LANDINGS):
        write("build_%d" % index, landing(freq, index))
    write("Consume _Energy", energy_spend())
    for n, notes in enumerate([[76, 83], [79, 86], [81, 88]], 1):
        write("dianzan_text%d" % n, arpeggio(notes, 0.05, 0.3))
    for n, note in enumerate(THUMBS, 1):
        write("dianzan%d" % n, voice(midi(note), 0.2, 0.3, attack=0.003, release=0.06))
    write("AllDone", arpeggio([72, 76, 79, 84, 88], 0.08, 0.25))


if __name__ == "__main__":
    main()
