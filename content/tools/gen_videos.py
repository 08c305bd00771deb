#!/usr/bin/env python3
"""Writes the sample avatar videos the development server offers for download, into
content/server/files/PC/1.0.11/CommonRes/Mp4/<video>.mp4. The game's video stand-in plays a
video file as a frame strip: a PNG of frames side by side, each as tall as the strip and of the
target's aspect (square for icons, 400:130 for banners), looped at 8 frames a second."""
import math
import os

from gen_icons import png_of

FRAMES = 8
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "server", "files", "PC", "1.0.11", "CommonRes",
                   "Mp4")


def icon_frame(x, y, frame, size=64):
    """A disc whose bright spot circles its rim."""
    dx, dy = x - size / 2 + 0.5, y - size / 2 + 0.5
    if dx * dx + dy * dy > (size / 2 - 1) ** 2:
        return (0, 0, 0, 0)
    angle = 2 * math.pi * frame / FRAMES
    sx, sy = math.cos(angle) * size / 3, math.sin(angle) * size / 3
    if (dx - sx) ** 2 + (dy - sy) ** 2 < (size / 7) ** 2:
        return (255, 240, 150, 255)
    return (90, 120, 230, 255)


def banner_frame(x, y, frame, width=200, height=65):
    """A band with a light stripe sweeping across it."""
    if min(x, y, width - 1 - x, height - 1 - y) < 3:
        return (255, 255, 255, 255)
    stripe = (frame + 0.5) * width / FRAMES
    if abs(x - stripe + (y - height / 2) * 0.5) < 10:
        return (255, 230, 120, 255)
    return (140, 90, 220, 255)


def strip(frame_width, height, shade):
    return png_of(frame_width * FRAMES, height,
                  lambda x, y: shade(x % frame_width, y, x // frame_width))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in (("Icon_1002", strip(64, 64, icon_frame)), ("Banner_1002", strip(200, 65, banner_frame))):
        with open(os.path.join(OUT, name + ".mp4"), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
