#!/usr/bin/env python3
"""Writes the sprites of the "Icon" atlas: one 64x64 PNG per icon name, a coloured
disc with a lighter ring, into content/Resources/Atlas/Icon/."""
import os
import struct
import zlib

SIZE = 64

# icon name -> disc colour (r, g, b)
ICONS = {
    "ui_like": (235, 80, 110),
    "ui_diamond": (70, 170, 240),
    "ui_gold": (245, 190, 40),
    "ui_key": (210, 160, 60),
    "ui_Modelbox": (190, 120, 70),
    "ui_power": (120, 210, 80),
    "ui_box": (160, 100, 200),
    "ui_tips": (250, 220, 90),
    "ui_Exp": (90, 200, 200),
    "ui_WeeklyEXP": (60, 160, 160),
    "ui_BP": (230, 120, 40),
    "UI_BP_Premuim": (250, 150, 20),
    "ui_VIPIcon": (200, 60, 200),
    "ui_powerunlimited2": (60, 230, 120),
    "UI_Avatar_Playericon": (100, 130, 230),
    "UI_Avatar_Playerbanner": (130, 100, 230),
    "UI_Avatar_Playerbg": (100, 100, 180),
    "UI_Avatar_INDr": (230, 100, 160),
    "UI_Avatar_INEff": (160, 230, 100),
    "UI_Avatar_INDe": (140, 110, 80),
    "UI_Avatar_INTray": (110, 140, 160),
    "UI_NoAdsIocn": (220, 60, 60),
    "ui_Themeicon": (80, 180, 120),
}


def pixel(x, y, colour):
    dx, dy = x - SIZE / 2 + 0.5, y - SIZE / 2 + 0.5
    distance = (dx * dx + dy * dy) ** 0.5
    if distance > SIZE / 2 - 1:
        return (0, 0, 0, 0)
    if distance > SIZE / 2 - 6:
        return tuple(min(255, c + 70) for c in colour) + (255,)
    return colour + (255,)


def png(colour):
    rows = b"".join(
        b"\x00" + b"".join(struct.pack("4B", *pixel(x, y, colour)) for x in range(SIZE)) for y in range(SIZE)
    )

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Atlas", "Icon")
    os.makedirs(root, exist_ok=True)
    for name, colour in ICONS.items():
        with open(os.path.join(root, name + ".png"), "wb") as out:
            out.write(png(colour))


if __name__ == "__main__":
    main()
