#!/usr/bin/env python3
"""Writes the sample avatar videos the development server offers for download, into
content/server/files/PC/1.0.11/CommonRes/Mp4/<video>.mp4: H.264 MP4 files of 8 frames at 8 frames
a second (a 64x64 icon, a 400x130 banner), encoded by ffmpeg (Debian package ffmpeg), which only
this generator needs."""
import math
import os
import subprocess

FRAMES = 8
RATE = 8
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "server", "files", "PC", "1.0.11", "CommonRes",
                   "Mp4")


def icon_frame(x, y, frame, size=64):
    """A disc whose bright spot circles its rim, on black."""
    dx, dy = x - size / 2 + 0.5, y - size / 2 + 0.5
    if dx * dx + dy * dy > (size / 2 - 1) ** 2:
        return (0, 0, 0)
    angle = 2 * math.pi * frame / FRAMES
    sx, sy = math.cos(angle) * size / 3, math.sin(angle) * size / 3
    if (dx - sx) ** 2 + (dy - sy) ** 2 < (size / 7) ** 2:
        return (255, 240, 150)
    return (90, 120, 230)


def banner_frame(x, y, frame, width=400, height=130):
    """A band with a light stripe sweeping across it."""
    if min(x, y, width - 1 - x, height - 1 - y) < 6:
        return (255, 255, 255)
    stripe = (frame + 0.5) * width / FRAMES
    if abs(x - stripe + (y - height / 2) * 0.5) < 20:
        return (255, 230, 120)
    return (140, 90, 220)


def raw_frames(width, height, shade):
    return b"".join(bytes(c for x in range(width) for c in shade(x, y, frame))
                    for frame in range(FRAMES) for y in range(height))


def encode(path, width, height, shade):
    """Pipes the frames as raw RGB into ffmpeg; the index goes in front so a partial file still opens."""
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", f"{width}x{height}",
                    "-r", str(RATE), "-i", "-", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-crf", "12", "-bf", "0",
                    "-g", str(FRAMES), "-movflags", "+faststart", "-map_metadata", "-1", "-fflags", "+bitexact",
                    path], input=raw_frames(width, height, shade), check=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    encode(os.path.join(OUT, "Icon_1002.mp4"), 64, 64, icon_frame)
    encode(os.path.join(OUT, "Banner_1002.mp4"), 400, 130, banner_frame)


if __name__ == "__main__":
    main()
