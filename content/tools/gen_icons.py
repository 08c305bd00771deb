#!/usr/bin/env python3
"""Writes the sprites of the "Icon" atlas: one 64x64 PNG per icon name, a coloured
disc with a lighter ring, into content/Resources/Atlas/Icon/; and the pictures the tables
name: avatar items (Resources/Textures/Avatar/<kind>_<id>.png, a disc per item) and set
boxes (Resources/Textures/Box/UI_Box<model id>.png, a square box) and themes
(Resources/ThemeIcon/Chapter_<chapter>/Theme<id>.png, or Season_<season>/ for activity themes, a disc
per theme as the Theme table lists them)."""
import os
import struct
import zlib

import gen_models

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


# avatar kind -> base colour; items of a kind get lighter shades by id
AVATAR_KINDS = {"Icon": (100, 130, 230), "Banner": (130, 100, 230), "Background": (100, 100, 180),
                "Drawing": (230, 100, 160), "Effect": (160, 230, 100), "Desktop": (140, 110, 80),
                "Tray": (110, 140, 160)}
AVATAR_IDS = (9999, 1001, 1002, 1003)


def disc(x, y, colour):
    dx, dy = x - SIZE / 2 + 0.5, y - SIZE / 2 + 0.5
    distance = (dx * dx + dy * dy) ** 0.5
    if distance > SIZE / 2 - 1:
        return (0, 0, 0, 0)
    if distance > SIZE / 2 - 6:
        return tuple(min(255, c + 70) for c in colour) + (255,)
    return colour + (255,)


def box(x, y, colour):
    edge = min(x, y, SIZE - 1 - x, SIZE - 1 - y)
    if edge < 4:
        return (0, 0, 0, 0)
    if edge < 8 or abs(x - SIZE // 2) < 3:
        return tuple(min(255, c + 70) for c in colour) + (255,)
    return colour + (255,)


def png_of(width, height, pixel):
    """PNG bytes of an RGBA picture; pixel(x, y) gives (r, g, b, a)."""
    rows = b"".join(
        b"\x00" + b"".join(struct.pack("4B", *pixel(x, y)) for x in range(width)) for y in range(height)
    )

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def png(colour, shape=disc):
    return png_of(SIZE, SIZE, lambda x, y: shape(x, y, colour))


def shade(colour, step):
    return tuple(min(255, c + 25 * step) for c in colour)


def write_all(folder, pictures, shape):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", *folder)
    os.makedirs(root, exist_ok=True)
    for name, colour in pictures.items():
        with open(os.path.join(root, name + ".png"), "wb") as out:
            out.write(png(colour, shape))


THEME_COLOURS = [(230, 150, 80), (80, 160, 220), (70, 70, 150), (120, 170, 90), (240, 200, 70), (200, 110, 200)]


def theme_icons():
    """Theme id -> (folder, colour) from the generated Theme table."""
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Table", "Theme.txt")
    with open(table, encoding="utf-8") as rows:
        lines = rows.read().splitlines()[3:]
    icons = {}
    for index, line in enumerate(lines):
        cells = line.split("\t")
        tid, chapter, season = int(cells[0]), int(cells[4]), int(cells[7])
        folder = "Chapter_%d" % chapter if season <= 0 else "Season_%d" % season
        icons.setdefault(folder, {})["Theme%d" % tid] = THEME_COLOURS[index % len(THEME_COLOURS)]
    return icons


def main():
    write_all(("Atlas", "Icon"), ICONS, disc)
    write_all(("Textures", "Avatar"), {"%s_%d" % (kind, item): shade(colour, step)
                                       for kind, colour in AVATAR_KINDS.items()
                                       for step, item in enumerate(AVATAR_IDS)}, disc)
    write_all(("Textures", "Box"), {"UI_Box%d" % model: shade((150, 90, 60), model % 4)
                                    for model in gen_models.MODELS}, box)
    for folder, pictures in theme_icons().items():
        write_all(("ThemeIcon", folder), pictures, disc)


if __name__ == "__main__":
    main()
