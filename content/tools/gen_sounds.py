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
# A brick clicking into place: a short knock, nine pitches played at random.
for n in range(9):
    EFFECTS[f"build_{n}"] = ([(240 + 30 * n, 0.03), (480 + 60 * n, 0.05)], "triangle", 0.45)

# Music loops: a short arpeggio repeated, two seconds each.
MUSIC = {
    "Trip1": [262, 330, 392, 523],
    "Trip2": [294, 370, 440, 587],
    "game1": [220, 277, 330, 440],
    "game2": [247, 311, 370, 494],
    "game3": [196, 247, 294, 392],
    "game4": [233, 294, 349, 466],
}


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
    for name, notes in MUSIC.items():
        samples = []
        for _ in range(2):
            for freq in notes:
                samples += tone(freq, 0.25, "triangle", 0.3)
        write(name, samples)


if __name__ == "__main__":
    main()
