#!/usr/bin/python3
"""Draws the game's pictures as vector art with cairo (Debian python3-cairo) and writes them as PNG:

- the sprites of the "Icon" atlas (content/Resources/Atlas/Icon/<name>.png): currencies, rewards,
  feature buttons and activity tokens;
- avatar items (Resources/Textures/Avatar/<kind>_<id>.png): portraits, banners, backgrounds and the
  build scene's skins;
- theme icons (Resources/ThemeIcon/Chapter_<chapter>/Theme<id>.png, or Season_<season>/), as the
  Theme table lists them;
- the spin wheel's logos, the model-trip puzzle maps and the daily free set pictures, as the tables
  name them.

- button and window panel skins (Resources/Textures/UI/Skin_<name>.png), white so that the game
  tints them, with rounded corners kept whole by nine-slicing: the border in pixels is written beside
  each in "<file>.meta"; the pointing hand of the guide and reward windows (Resources/Textures/UI/Hand.png);

- set icons (Resources/Atlas/SetIcon/<model id>.png), set box pictures
  (Resources/Textures/Box/UI_Box<model id>.png) and the theme icons' models: each model as the game's
  own off-screen renderer draws it in its brick materials, lit by a key light, a fill and ambient
  light (`brickyard-tools icons`, found as $BRICKYARD_TOOLS or in build/release or build/debug).

Run with the system
Python that has cairo: /usr/bin/python3 content/tools/gen_icons.py (install it with
`source scripts/setup.sh; brickyard_install_packages generators`). The output is committed.
"""
import math
import os
import shutil
import struct
import subprocess
import tempfile
import zlib

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "Resources")
SIZE = 128


def png_of(width, height, pixel):
    """PNG bytes of an RGBA picture; pixel(x, y) gives (r, g, b, a). Used by the video strips."""
    rows = b"".join(
        b"\x00" + b"".join(struct.pack("4B", *pixel(x, y)) for x in range(width)) for y in range(height)
    )

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


# ---- Drawing helpers -------------------------------------------------------------------------
def rgb(hex_colour):
    value = int(hex_colour.lstrip("#"), 16)
    return ((value >> 16) & 255) / 255.0, ((value >> 8) & 255) / 255.0, (value & 255) / 255.0


def lighter(colour, amount=0.35):
    return tuple(c + (1 - c) * amount for c in colour)


def darker(colour, amount=0.35):
    return tuple(c * (1 - amount) for c in colour)


def glossy(ctx, colour, top, bottom):
    """Fills the current path with a top-lit gradient of `colour` and strokes it dark."""
    gradient = cairo.LinearGradient(0, top, 0, bottom)
    gradient.add_color_stop_rgb(0, *lighter(colour, 0.45))
    gradient.add_color_stop_rgb(0.55, *colour)
    gradient.add_color_stop_rgb(1, *darker(colour, 0.25))
    ctx.set_source(gradient)
    ctx.fill_preserve()
    ctx.set_source_rgb(*darker(colour, 0.55))
    ctx.set_line_width(SIZE * 0.035)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


def shine(ctx, x, y, w, h):
    """A soft white highlight ellipse."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(w, h)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, 0.45)
    ctx.fill()


def rounded(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def polygon(ctx, points):
    ctx.move_to(*points[0])
    for point in points[1:]:
        ctx.line_to(*point)
    ctx.close_path()


def star(ctx, cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    polygon(ctx, [(cx + (outer if i % 2 == 0 else inner) * math.cos(turn + i * math.pi / points),
                   cy + (outer if i % 2 == 0 else inner) * math.sin(turn + i * math.pi / points))
                  for i in range(2 * points)])


def label(ctx, text, cx, cy, size, colour=(1, 1, 1)):
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(size)
    extents = ctx.text_extents(text)
    x, y = cx - extents.width / 2 - extents.x_bearing, cy - extents.height / 2 - extents.y_bearing
    ctx.move_to(x, y)
    ctx.text_path(text)
    ctx.set_source_rgb(*darker(colour, 0.7))
    ctx.set_line_width(size * 0.16)
    ctx.stroke_preserve()
    ctx.set_source_rgb(*colour)
    ctx.fill()


def brick(ctx, x, y, w, h, colour, studs=2):
    """A side view of a brick with its studs on top."""
    stud_w, stud_h = w / studs * 0.6, h * 0.22
    for i in range(studs):
        sx = x + (i + 0.5) * w / studs - stud_w / 2
        rounded(ctx, sx, y - stud_h, stud_w, stud_h + 2, 2)
        glossy(ctx, colour, y - stud_h, y)
    rounded(ctx, x, y, w, h, SIZE * 0.03)
    glossy(ctx, colour, y, y + h)


# ---- Icons: name -> drawing function of a SIZE x SIZE context ----------------------------------
S = SIZE


def heart(ctx, colour=rgb("#ef4f78")):
    ctx.move_to(S * 0.5, S * 0.86)
    ctx.curve_to(S * 0.1, S * 0.58, S * 0.06, S * 0.22, S * 0.3, S * 0.18)
    ctx.curve_to(S * 0.42, S * 0.16, S * 0.5, S * 0.26, S * 0.5, S * 0.32)
    ctx.curve_to(S * 0.5, S * 0.26, S * 0.58, S * 0.16, S * 0.7, S * 0.18)
    ctx.curve_to(S * 0.94, S * 0.22, S * 0.9, S * 0.58, S * 0.5, S * 0.86)
    ctx.close_path()
    glossy(ctx, colour, S * 0.16, S * 0.86)
    shine(ctx, S * 0.32, S * 0.32, S * 0.09, S * 0.06)


def gem(ctx, colour=rgb("#3fb0f2")):
    outline = [(S * 0.3, S * 0.2), (S * 0.7, S * 0.2), (S * 0.9, S * 0.4), (S * 0.5, S * 0.88), (S * 0.1, S * 0.4)]
    polygon(ctx, outline)
    glossy(ctx, colour, S * 0.2, S * 0.88)
    ctx.set_source_rgba(1, 1, 1, 0.5)
    polygon(ctx, [(S * 0.3, S * 0.2), (S * 0.5, S * 0.4), (S * 0.1, S * 0.4)])
    ctx.fill()
    ctx.set_source_rgba(*darker(colour, 0.5), 0.6)
    ctx.set_line_width(S * 0.02)
    for a, b in (((S * 0.1, S * 0.4), (S * 0.9, S * 0.4)), ((S * 0.3, S * 0.2), (S * 0.5, S * 0.4)),
                 ((S * 0.7, S * 0.2), (S * 0.5, S * 0.4)), ((S * 0.5, S * 0.4), (S * 0.5, S * 0.88))):
        ctx.move_to(*a)
        ctx.line_to(*b)
        ctx.stroke()


def coin(ctx, colour=rgb("#f5bd2a"), mark="stud"):
    ctx.arc(S * 0.5, S * 0.5, S * 0.38, 0, 2 * math.pi)
    glossy(ctx, colour, S * 0.12, S * 0.88)
    ctx.arc(S * 0.5, S * 0.5, S * 0.28, 0, 2 * math.pi)
    ctx.set_source_rgb(*darker(colour, 0.15))
    ctx.fill_preserve()
    ctx.set_source_rgb(*darker(colour, 0.45))
    ctx.set_line_width(S * 0.02)
    ctx.stroke()
    if mark == "stud":
        ctx.arc(S * 0.5, S * 0.5, S * 0.13, 0, 2 * math.pi)
        glossy(ctx, lighter(colour, 0.2), S * 0.37, S * 0.63)
    else:
        label(ctx, mark, S * 0.5, S * 0.5, S * 0.26)
    shine(ctx, S * 0.36, S * 0.3, S * 0.1, S * 0.05)


def key(ctx, colour=rgb("#e0a93a")):
    ctx.arc(S * 0.34, S * 0.36, S * 0.2, 0, 2 * math.pi)
    ctx.arc_negative(S * 0.34, S * 0.36, S * 0.08, 2 * math.pi, 0)
    glossy(ctx, colour, S * 0.16, S * 0.56)
    polygon(ctx, [(S * 0.46, S * 0.46), (S * 0.86, S * 0.78), (S * 0.78, S * 0.88), (S * 0.7, S * 0.82),
                  (S * 0.64, S * 0.88), (S * 0.58, S * 0.82), (S * 0.62, S * 0.74), (S * 0.4, S * 0.56)])
    glossy(ctx, colour, S * 0.46, S * 0.88)


def crate(ctx, colour=rgb("#c98a4b")):
    polygon(ctx, [(S * 0.12, S * 0.38), (S * 0.5, S * 0.52), (S * 0.5, S * 0.9), (S * 0.12, S * 0.74)])
    glossy(ctx, colour, S * 0.38, S * 0.9)
    polygon(ctx, [(S * 0.88, S * 0.38), (S * 0.5, S * 0.52), (S * 0.5, S * 0.9), (S * 0.88, S * 0.74)])
    glossy(ctx, darker(colour, 0.15), S * 0.38, S * 0.9)
    polygon(ctx, [(S * 0.12, S * 0.38), (S * 0.5, S * 0.24), (S * 0.88, S * 0.38), (S * 0.5, S * 0.52)])
    glossy(ctx, lighter(colour, 0.2), S * 0.24, S * 0.52)
    brick(ctx, S * 0.36, S * 0.3, S * 0.28, S * 0.1, rgb("#d8261c"))


def bolt(ctx, colour=rgb("#7ad13e")):
    polygon(ctx, [(S * 0.58, S * 0.08), (S * 0.22, S * 0.56), (S * 0.46, S * 0.56), (S * 0.38, S * 0.92),
                  (S * 0.8, S * 0.4), (S * 0.54, S * 0.4)])
    glossy(ctx, colour, S * 0.08, S * 0.92)


def chest(ctx, colour=rgb("#a25fd0")):
    rounded(ctx, S * 0.12, S * 0.46, S * 0.76, S * 0.4, S * 0.05)
    glossy(ctx, colour, S * 0.46, S * 0.86)
    ctx.move_to(S * 0.12, S * 0.46)
    ctx.curve_to(S * 0.12, S * 0.16, S * 0.88, S * 0.16, S * 0.88, S * 0.46)
    ctx.close_path()
    glossy(ctx, lighter(colour, 0.15), S * 0.2, S * 0.46)
    for x in (0.28, 0.72):
        ctx.rectangle(S * (x - 0.04), S * 0.26, S * 0.08, S * 0.6)
        glossy(ctx, rgb("#f2c94c"), S * 0.26, S * 0.86)
    rounded(ctx, S * 0.42, S * 0.4, S * 0.16, S * 0.18, S * 0.03)
    glossy(ctx, rgb("#f2c94c"), S * 0.4, S * 0.58)


def bulb(ctx, colour=rgb("#ffd84a")):
    ctx.arc(S * 0.5, S * 0.42, S * 0.28, math.pi * 0.8, math.pi * 2.2)
    ctx.line_to(S * 0.6, S * 0.72)
    ctx.line_to(S * 0.4, S * 0.72)
    ctx.close_path()
    glossy(ctx, colour, S * 0.14, S * 0.72)
    rounded(ctx, S * 0.38, S * 0.72, S * 0.24, S * 0.16, S * 0.04)
    glossy(ctx, rgb("#9aa5b1"), S * 0.72, S * 0.88)
    shine(ctx, S * 0.4, S * 0.32, S * 0.07, S * 0.1)


def star_icon(ctx, colour=rgb("#4fd1d9"), text="XP"):
    star(ctx, S * 0.5, S * 0.52, S * 0.42, S * 0.2)
    glossy(ctx, colour, S * 0.1, S * 0.9)
    if text:
        label(ctx, text, S * 0.5, S * 0.56, S * 0.2)


def ticket(ctx, colour=rgb("#ec7d2f"), text="PASS"):
    ctx.save()
    ctx.translate(S * 0.5, S * 0.5)
    ctx.rotate(-0.25)
    ctx.translate(-S * 0.5, -S * 0.5)
    ctx.move_to(S * 0.1, S * 0.3)
    ctx.line_to(S * 0.9, S * 0.3)
    ctx.line_to(S * 0.9, S * 0.42)
    ctx.arc_negative(S * 0.9, S * 0.5, S * 0.08, -math.pi / 2, math.pi / 2)
    ctx.line_to(S * 0.9, S * 0.7)
    ctx.line_to(S * 0.1, S * 0.7)
    ctx.line_to(S * 0.1, S * 0.58)
    ctx.arc_negative(S * 0.1, S * 0.5, S * 0.08, math.pi / 2, -math.pi / 2)
    ctx.close_path()
    glossy(ctx, colour, S * 0.3, S * 0.7)
    label(ctx, text, S * 0.5, S * 0.5, S * 0.17)
    ctx.restore()


def crown(ctx, colour=rgb("#ffb21e")):
    polygon(ctx, [(S * 0.12, S * 0.3), (S * 0.32, S * 0.5), (S * 0.5, S * 0.2), (S * 0.68, S * 0.5), (S * 0.88, S * 0.3),
                  (S * 0.8, S * 0.78), (S * 0.2, S * 0.78)])
    glossy(ctx, colour, S * 0.2, S * 0.78)
    for x in (0.32, 0.5, 0.68):
        ctx.arc(S * x, S * 0.66, S * 0.05, 0, 2 * math.pi)
        glossy(ctx, rgb("#e8435a"), S * 0.6, S * 0.72)


def vip(ctx):
    rounded(ctx, S * 0.08, S * 0.26, S * 0.84, S * 0.5, S * 0.14)
    glossy(ctx, rgb("#c94fd6"), S * 0.26, S * 0.76)
    label(ctx, "VIP", S * 0.5, S * 0.52, S * 0.28, rgb("#fff2a8"))


def unlimited(ctx):
    bolt(ctx, rgb("#3de27f"))
    label(ctx, "\u221e", S * 0.7, S * 0.76, S * 0.3, rgb("#fff6b0"))


def portrait_glyph(ctx, colour=rgb("#6482e6")):
    rounded(ctx, S * 0.14, S * 0.14, S * 0.72, S * 0.72, S * 0.16)
    glossy(ctx, colour, S * 0.14, S * 0.86)
    ctx.arc(S * 0.5, S * 0.42, S * 0.14, 0, 2 * math.pi)
    ctx.set_source_rgb(1, 1, 1)
    ctx.fill()
    ctx.arc(S * 0.5, S * 0.86, S * 0.26, math.pi, 2 * math.pi)
    ctx.fill()


def banner_glyph(ctx, colour=rgb("#8264e6")):
    polygon(ctx, [(S * 0.08, S * 0.36), (S * 0.92, S * 0.36), (S * 0.82, S * 0.52), (S * 0.92, S * 0.68),
                  (S * 0.08, S * 0.68), (S * 0.18, S * 0.52)])
    glossy(ctx, colour, S * 0.36, S * 0.68)
    star(ctx, S * 0.5, S * 0.52, S * 0.1, S * 0.045)
    ctx.set_source_rgb(1, 0.9, 0.5)
    ctx.fill()


def landscape_glyph(ctx, colour=rgb("#6464b4")):
    rounded(ctx, S * 0.1, S * 0.2, S * 0.8, S * 0.6, S * 0.1)
    glossy(ctx, rgb("#7cc6f2"), S * 0.2, S * 0.8)
    ctx.arc(S * 0.68, S * 0.38, S * 0.08, 0, 2 * math.pi)
    ctx.set_source_rgb(1, 0.85, 0.3)
    ctx.fill()
    polygon(ctx, [(S * 0.12, S * 0.78), (S * 0.36, S * 0.46), (S * 0.56, S * 0.78)])
    glossy(ctx, colour, S * 0.46, S * 0.78)
    polygon(ctx, [(S * 0.4, S * 0.78), (S * 0.62, S * 0.54), (S * 0.88, S * 0.78)])
    glossy(ctx, lighter(colour, 0.2), S * 0.54, S * 0.78)


def book_glyph(ctx, colour=rgb("#e664a0")):
    rounded(ctx, S * 0.16, S * 0.14, S * 0.64, S * 0.74, S * 0.05)
    glossy(ctx, colour, S * 0.14, S * 0.88)
    ctx.rectangle(S * 0.74, S * 0.2, S * 0.1, S * 0.64)
    ctx.set_source_rgb(0.98, 0.96, 0.9)
    ctx.fill()
    brick(ctx, S * 0.32, S * 0.46, S * 0.32, S * 0.14, rgb("#ffd84a"))


def sparkle_glyph(ctx, colour=rgb("#a0e664")):
    for cx, cy, r in ((0.44, 0.52, 0.34), (0.76, 0.26, 0.14), (0.78, 0.76, 0.1)):
        star(ctx, S * cx, S * cy, S * r, S * r * 0.3, 4)
        glossy(ctx, colour, S * (cy - r), S * (cy + r))


def desk_glyph(ctx, colour=rgb("#8c6e50")):
    polygon(ctx, [(S * 0.1, S * 0.42), (S * 0.9, S * 0.42), (S * 0.8, S * 0.58), (S * 0.2, S * 0.58)])
    glossy(ctx, lighter(colour, 0.2), S * 0.42, S * 0.58)
    for x in (0.22, 0.72):
        ctx.rectangle(S * x, S * 0.58, S * 0.06, S * 0.3)
        glossy(ctx, colour, S * 0.58, S * 0.88)
    brick(ctx, S * 0.4, S * 0.32, S * 0.2, S * 0.1, rgb("#3d7ee0"))


def tray_glyph(ctx, colour=rgb("#6e8ca0")):
    polygon(ctx, [(S * 0.08, S * 0.48), (S * 0.92, S * 0.48), (S * 0.8, S * 0.76), (S * 0.2, S * 0.76)])
    glossy(ctx, colour, S * 0.48, S * 0.76)
    brick(ctx, S * 0.24, S * 0.38, S * 0.2, S * 0.1, rgb("#d8261c"))
    brick(ctx, S * 0.52, S * 0.38, S * 0.22, S * 0.1, rgb("#ffd84a"))


def no_ads(ctx):
    ctx.arc(S * 0.5, S * 0.5, S * 0.38, 0, 2 * math.pi)
    glossy(ctx, rgb("#f3f3f3"), S * 0.12, S * 0.88)
    label(ctx, "AD", S * 0.5, S * 0.5, S * 0.28, rgb("#3a4a5a"))
    ctx.set_source_rgb(*rgb("#e03b3b"))
    ctx.set_line_width(S * 0.08)
    ctx.arc(S * 0.5, S * 0.5, S * 0.34, 0, 2 * math.pi)
    ctx.stroke()
    ctx.move_to(S * 0.26, S * 0.26)
    ctx.line_to(S * 0.74, S * 0.74)
    ctx.stroke()


def flag(ctx, colour=rgb("#4fb878")):
    ctx.rectangle(S * 0.2, S * 0.12, S * 0.07, S * 0.78)
    glossy(ctx, rgb("#9aa5b1"), S * 0.12, S * 0.9)
    polygon(ctx, [(S * 0.27, S * 0.16), (S * 0.84, S * 0.28), (S * 0.27, S * 0.52)])
    glossy(ctx, colour, S * 0.16, S * 0.52)


def puzzle(ctx, colour=rgb("#f08a3c")):
    ctx.move_to(S * 0.18, S * 0.3)
    ctx.line_to(S * 0.4, S * 0.3)
    ctx.arc(S * 0.5, S * 0.24, S * 0.1, math.pi * 0.8, math.pi * 2.2)
    ctx.line_to(S * 0.82, S * 0.3)
    ctx.line_to(S * 0.82, S * 0.48)
    ctx.arc(S * 0.88, S * 0.58, S * 0.1, -math.pi * 0.7, math.pi * 0.7)
    ctx.line_to(S * 0.82, S * 0.86)
    ctx.line_to(S * 0.18, S * 0.86)
    ctx.close_path()
    glossy(ctx, colour, S * 0.14, S * 0.86)


def wheel(ctx):
    colours = ["#ef4f78", "#ffd84a", "#3fb0f2", "#7ad13e"] * 2
    for i, colour in enumerate(colours):
        ctx.move_to(S * 0.5, S * 0.5)
        ctx.arc(S * 0.5, S * 0.5, S * 0.4, i * math.pi / 4, (i + 1) * math.pi / 4)
        ctx.close_path()
        ctx.set_source_rgb(*rgb(colour))
        ctx.fill()
    ctx.arc(S * 0.5, S * 0.5, S * 0.4, 0, 2 * math.pi)
    ctx.set_source_rgb(*rgb("#7a3e12"))
    ctx.set_line_width(S * 0.06)
    ctx.stroke()
    ctx.arc(S * 0.5, S * 0.5, S * 0.08, 0, 2 * math.pi)
    glossy(ctx, rgb("#f2c94c"), S * 0.42, S * 0.58)
    polygon(ctx, [(S * 0.44, S * 0.04), (S * 0.56, S * 0.04), (S * 0.5, S * 0.18)])
    glossy(ctx, rgb("#e03b3b"), S * 0.04, S * 0.18)


ICONS = {
    "ui_like": heart, "ui_diamond": gem, "ui_gold": coin, "ui_key": key, "ui_Modelbox": crate, "ui_power": bolt,
    "ui_box": chest, "ui_tips": bulb, "ui_Exp": star_icon,
    "ui_WeeklyEXP": lambda ctx: star_icon(ctx, rgb("#2fa39a"), "W"),
    "ui_BP": lambda ctx: ticket(ctx), "UI_BP_Premuim": crown, "ui_VIPIcon": vip, "ui_powerunlimited2": unlimited,
    "UI_Avatar_Playericon": portrait_glyph, "UI_Avatar_Playerbanner": banner_glyph,
    "UI_Avatar_Playerbg": landscape_glyph, "UI_Avatar_INDr": book_glyph, "UI_Avatar_INEff": sparkle_glyph,
    "UI_Avatar_INDe": desk_glyph, "UI_Avatar_INTray": tray_glyph, "UI_NoAdsIocn": no_ads, "ui_Themeicon": flag,
    # Activity tokens and the main screen's activity buttons.
    "UI_Puzzle032": puzzle, "UI_BPCoin": lambda ctx: coin(ctx, rgb("#ec7d2f"), "P"),
    "Icon_BP": lambda ctx: ticket(ctx, rgb("#ec7d2f")), "Icon_Spin": wheel,
    "Icon_Trip": lambda ctx: puzzle(ctx, rgb("#3fb0f2")),
}


# ---- Avatar items -----------------------------------------------------------------------------
SKIN = ["#f6d2b0", "#e8b48c", "#c68a5e", "#8d5a3b"]
HAIR = ["#3b2a1e", "#e2b04a", "#b5432e", "#2e3440"]
BACKDROP = ["#6482e6", "#ef8f5a", "#4fb878", "#c45fd6"]


def face(ctx, w, h, index):
    """A player portrait: a smiling head and shoulders in front of a coloured backdrop."""
    ctx.scale(w / S, h / S)
    rounded(ctx, 0, 0, S, S, S * 0.18)
    gradient = cairo.LinearGradient(0, 0, 0, S)
    gradient.add_color_stop_rgb(0, *lighter(rgb(BACKDROP[index]), 0.3))
    gradient.add_color_stop_rgb(1, *rgb(BACKDROP[index]))
    ctx.set_source(gradient)
    ctx.fill()
    ctx.arc(S * 0.5, S * 1.02, S * 0.36, math.pi, 2 * math.pi)
    glossy(ctx, rgb(["#e94f4f", "#3d7ee0", "#f2c94c", "#54b870"][index]), S * 0.66, S)
    ctx.arc(S * 0.5, S * 0.46, S * 0.24, 0, 2 * math.pi)
    glossy(ctx, rgb(SKIN[index]), S * 0.22, S * 0.7)
    ctx.arc(S * 0.5, S * 0.42, S * 0.25, math.pi * 1.05, math.pi * 1.95)
    ctx.close_path()
    ctx.set_source_rgb(*rgb(HAIR[index]))
    ctx.fill()
    for x in (0.41, 0.59):
        ctx.arc(S * x, S * 0.48, S * 0.03, 0, 2 * math.pi)
        ctx.set_source_rgb(0.15, 0.12, 0.1)
        ctx.fill()
    ctx.arc(S * 0.5, S * 0.55, S * 0.08, 0.15 * math.pi, 0.85 * math.pi)
    ctx.set_line_width(S * 0.025)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()


def banner(ctx, w, h, index):
    colour = rgb(BACKDROP[index])
    rounded(ctx, 2, 2, w - 4, h - 4, h * 0.3)
    gradient = cairo.LinearGradient(0, 0, w, 0)
    gradient.add_color_stop_rgb(0, *colour)
    gradient.add_color_stop_rgb(1, *lighter(colour, 0.4))
    ctx.set_source(gradient)
    ctx.fill_preserve()
    ctx.set_source_rgb(*darker(colour, 0.5))
    ctx.set_line_width(4)
    ctx.stroke()
    for i in range(6):
        star(ctx, w * (0.12 + 0.15 * i), h * (0.35 if i % 2 else 0.65), h * 0.14, h * 0.06)
        ctx.set_source_rgba(1, 1, 1, 0.6)
        ctx.fill()


def background(ctx, w, h, index):
    skies = [("#8fd3ff", "#e8f7ff"), ("#ff9e6b", "#ffe1a8"), ("#2b3a78", "#6a5acd"), ("#b8f0c8", "#f0fff4")]
    top, bottom = skies[index]
    gradient = cairo.LinearGradient(0, 0, 0, h)
    gradient.add_color_stop_rgb(0, *rgb(top))
    gradient.add_color_stop_rgb(1, *rgb(bottom))
    ctx.rectangle(0, 0, w, h)
    ctx.set_source(gradient)
    ctx.fill()
    for layer, (colour, base) in enumerate((("#6dbb63", 0.7), ("#4e9a4a", 0.8))):
        ctx.move_to(0, h)
        for x in range(0, w + 8, 8):
            ctx.line_to(x, h * base - h * 0.08 * math.sin(x / w * math.pi * (2 + layer) + index))
        ctx.line_to(w, h)
        ctx.close_path()
        ctx.set_source_rgb(*rgb(colour))
        ctx.fill()
    ctx.arc(w * 0.78, h * 0.22, h * 0.08, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 0.85, 0.9)
    ctx.fill()


def skin(glyph):
    def draw(ctx, w, h, index):
        ctx.scale(w / S, h / S)
        glyph(ctx, lighter(rgb(BACKDROP[index]), 0.1) if index else rgb("#9aa5b1"))
    return draw


AVATAR_KINDS = {"Icon": face, "Banner": banner, "Background": background, "Drawing": skin(book_glyph),
                "Effect": skin(sparkle_glyph), "Desktop": skin(desk_glyph), "Tray": skin(tray_glyph)}
AVATAR_SIZES = {"Icon": (128, 128), "Banner": (400, 130), "Background": (256, 384)}
AVATAR_IDS = (9999, 1001, 1002, 1003)


# ---- Themes, wheel logos, puzzle maps and free set pictures -----------------------------------
def house(ctx, x, y, w, colour):
    ctx.rectangle(x, y, w, w * 0.8)
    glossy(ctx, colour, y, y + w * 0.8)
    polygon(ctx, [(x - w * 0.1, y), (x + w / 2, y - w * 0.5), (x + w * 1.1, y)])
    glossy(ctx, rgb("#d8261c"), y - w * 0.5, y)


def town(ctx):
    house(ctx, S * 0.14, S * 0.5, S * 0.3, rgb("#f2e6c8"))
    house(ctx, S * 0.52, S * 0.42, S * 0.34, rgb("#9fd0f0"))


def harbour(ctx):
    ctx.rectangle(0, S * 0.7, S, S * 0.3)
    ctx.set_source_rgb(*rgb("#3d7ee0"))
    ctx.fill()
    ctx.rectangle(S * 0.56, S * 0.24, S * 0.16, S * 0.48)
    glossy(ctx, rgb("#f3f3f3"), S * 0.24, S * 0.72)
    ctx.rectangle(S * 0.56, S * 0.4, S * 0.16, S * 0.08)
    ctx.set_source_rgb(*rgb("#d8261c"))
    ctx.fill()
    polygon(ctx, [(S * 0.1, S * 0.62), (S * 0.5, S * 0.62), (S * 0.42, S * 0.76), (S * 0.16, S * 0.76)])
    glossy(ctx, rgb("#c98a4b"), S * 0.62, S * 0.76)


def rocket(ctx):
    ctx.move_to(S * 0.5, S * 0.08)
    ctx.curve_to(S * 0.7, S * 0.24, S * 0.66, S * 0.6, S * 0.62, S * 0.72)
    ctx.line_to(S * 0.38, S * 0.72)
    ctx.curve_to(S * 0.34, S * 0.6, S * 0.3, S * 0.24, S * 0.5, S * 0.08)
    glossy(ctx, rgb("#f3f3f3"), S * 0.08, S * 0.72)
    for side in (-1, 1):
        polygon(ctx, [(S * (0.5 + side * 0.12), S * 0.56), (S * (0.5 + side * 0.26), S * 0.8),
                      (S * (0.5 + side * 0.12), S * 0.72)])
        glossy(ctx, rgb("#d8261c"), S * 0.56, S * 0.8)
    ctx.arc(S * 0.5, S * 0.36, S * 0.07, 0, 2 * math.pi)
    glossy(ctx, rgb("#3fb0f2"), S * 0.29, S * 0.43)
    polygon(ctx, [(S * 0.42, S * 0.74), (S * 0.58, S * 0.74), (S * 0.5, S * 0.94)])
    glossy(ctx, rgb("#ffb21e"), S * 0.74, S * 0.94)


def castle(ctx):
    ctx.rectangle(S * 0.2, S * 0.4, S * 0.6, S * 0.46)
    glossy(ctx, rgb("#a8a8a8"), S * 0.4, S * 0.86)
    for x in (0.14, 0.66):
        ctx.rectangle(S * x, S * 0.24, S * 0.2, S * 0.62)
        glossy(ctx, rgb("#969696"), S * 0.24, S * 0.86)
        polygon(ctx, [(S * (x - 0.02), S * 0.24), (S * (x + 0.1), S * 0.08), (S * (x + 0.22), S * 0.24)])
        glossy(ctx, rgb("#3d7ee0"), S * 0.08, S * 0.24)
    ctx.move_to(S * 0.42, S * 0.86)
    ctx.arc(S * 0.5, S * 0.62, S * 0.08, math.pi, 2 * math.pi)
    ctx.line_to(S * 0.58, S * 0.86)
    ctx.close_path()
    ctx.set_source_rgb(*rgb("#5f3109"))
    ctx.fill()


def summer(ctx):
    ctx.arc(S * 0.5, S * 0.44, S * 0.2, 0, 2 * math.pi)
    glossy(ctx, rgb("#ffd84a"), S * 0.24, S * 0.64)
    for i in range(8):
        angle = i * math.pi / 4
        ctx.move_to(S * 0.5 + math.cos(angle) * S * 0.26, S * 0.44 + math.sin(angle) * S * 0.26)
        ctx.line_to(S * 0.5 + math.cos(angle) * S * 0.36, S * 0.44 + math.sin(angle) * S * 0.36)
    ctx.set_source_rgb(*rgb("#ffb21e"))
    ctx.set_line_width(S * 0.05)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.stroke()
    ctx.rectangle(0, S * 0.76, S, S * 0.24)
    ctx.set_source_rgb(*rgb("#46b3e6"))
    ctx.fill()


THEME_ART = {1: town, 2: harbour, 3: rocket, 4: castle, 5: summer, 6: wheel}
THEME_BACKS = {1: "#fde6b8", 2: "#cfeafd", 3: "#2b3a78", 4: "#d6ecc4", 5: "#ffe9a8", 6: "#f6d0e4"}


def theme_icon(theme_id, render=None):
    """A badge of the theme's colour with its first model as the game draws it, else its emblem."""
    def draw(ctx, w, h):
        ctx.scale(w / S, h / S)
        rounded(ctx, S * 0.02, S * 0.02, S * 0.96, S * 0.96, S * 0.2)
        ctx.set_source_rgb(*rgb(THEME_BACKS.get(theme_id, "#eeeeee")))
        ctx.fill_preserve()
        ctx.clip()
        if render:
            draw_render(ctx, render, S, S, 0.06)
        else:
            THEME_ART.get(theme_id, flag)(ctx)
        ctx.reset_clip()
    return draw


def spin_logo(glyph):
    def draw(ctx, w, h):
        ctx.scale(w / S, h / S)
        ctx.arc(S * 0.5, S * 0.5, S * 0.48, 0, 2 * math.pi)
        ctx.set_source_rgb(*rgb("#7a3e12"))
        ctx.fill()
        ctx.translate(S * 0.1, S * 0.1)
        ctx.scale(0.8, 0.8)
        glyph(ctx)
    return draw


def puzzle_map(seed):
    """A map of a trip: islands on the sea with a dotted path between pins."""
    def draw(ctx, w, h):
        ctx.rectangle(0, 0, w, h)
        ctx.set_source_rgb(*rgb("#7cc6f2" if seed == 1 else "#8fd9c8"))
        ctx.fill()
        islands = [(0.25, 0.3, 0.18), (0.7, 0.35, 0.2), (0.35, 0.75, 0.22), (0.78, 0.78, 0.15)]
        for x, y, r in islands:
            ctx.save()
            ctx.translate(w * x, h * y)
            ctx.scale(w * r, h * r * 0.8)
            ctx.arc(0, 0, 1, 0, 2 * math.pi)
            ctx.restore()
            glossy(ctx, rgb("#8fcf6a" if seed == 1 else "#e8d08a"), h * (y - r), h * (y + r))
        ctx.set_source_rgb(*rgb("#e03b3b"))
        ctx.set_line_width(w * 0.012)
        ctx.set_dash([w * 0.03, w * 0.02])
        ctx.move_to(w * islands[0][0], h * islands[0][1])
        for x, y, _ in islands[1:]:
            ctx.line_to(w * x, h * y)
        ctx.stroke()
        ctx.set_dash([])
    return draw


def free_set(model_id):
    colours = ["#ef8f5a", "#6482e6", "#4fb878"]
    def draw(ctx, w, h):
        ctx.scale(w / S, h / S)
        rounded(ctx, 0, 0, S, S, S * 0.16)
        ctx.set_source_rgb(*lighter(rgb(colours[model_id % 3]), 0.3))
        ctx.fill()
        crate(ctx, rgb(colours[model_id % 3]))
    return draw


# ---- Models as the game draws them ------------------------------------------------------------
def find_tools():
    """The brickyard-tools program: $BRICKYARD_TOOLS, else the release or the debug build's."""
    candidates = [os.environ.get("BRICKYARD_TOOLS", "")] + [
        os.path.join(HERE, "..", "..", "build", kind, "apps", "brickyard-tools") for kind in ("release", "debug")]
    for tool in candidates:
        if tool and os.access(tool, os.X_OK):
            return tool
    raise SystemExit("gen_icons.py: build brickyard-tools first (./run builds it) or set BRICKYARD_TOOLS")


def render_models():
    """Every model's lit picture from the game's own off-screen renderer, by model id."""
    work = tempfile.mkdtemp(prefix="brickyard-icons-")
    out = os.path.join(work, "icons")
    # The tool's own data folder is a fresh one, so no player's data is touched.
    env = dict(os.environ, BRICKYARD_DATA=os.path.join(work, "data"))
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    subprocess.run([find_tools(), "icons", out], check=True, env=env, stdout=subprocess.DEVNULL)
    renders = {int(name[:-4]): cairo.ImageSurface.create_from_png(os.path.join(out, name))
               for name in os.listdir(out) if name.endswith(".png")}
    shutil.rmtree(work)
    return renders


def draw_render(ctx, render, width, height, margin=0.04):
    """The rendered model centred in the picture, scaled to fit inside the margin."""
    scale = min(width, height) * (1 - 2 * margin) / max(render.get_width(), render.get_height())
    ctx.save()
    ctx.translate((width - render.get_width() * scale) / 2, (height - render.get_height() * scale) / 2)
    ctx.scale(scale, scale)
    ctx.set_source_surface(render, 0, 0)
    ctx.get_source().set_filter(cairo.FILTER_BEST)
    ctx.paint()
    ctx.restore()


def set_icon(render):
    return lambda ctx, w, h: draw_render(ctx, render, w, h)


def box_art(model_id, render):
    theme_colour = rgb(["#ef8f5a", "#6482e6", "#4fb878", "#c45fd6"][model_id % 4])

    def draw(ctx, w, h):
        rounded(ctx, w * 0.03, h * 0.03, w * 0.94, h * 0.94, w * 0.1)
        gradient = cairo.LinearGradient(0, 0, 0, h)
        gradient.add_color_stop_rgb(0, *lighter(theme_colour, 0.55))
        gradient.add_color_stop_rgb(1, *theme_colour)
        ctx.set_source(gradient)
        ctx.fill_preserve()
        ctx.set_source_rgb(*darker(theme_colour, 0.5))
        ctx.set_line_width(w * 0.03)
        ctx.stroke()
        draw_render(ctx, render, w, h, 0.1)
    return draw


# ---- Skins: white rounded faces, nine-sliced by SKIN_BORDER -------------------------------------
SKIN_SIZE, SKIN_BORDER, SKIN_RADIUS = 128, 40, 36


def skin(rim_inset, rim_grey, face_inset, lip):
    """A white rounded face inside a grey rim; `lip` more rim shows under the face (a raised button)."""
    def draw(ctx, w, h):
        rounded(ctx, rim_inset, rim_inset, w - 2 * rim_inset, h - 2 * rim_inset, SKIN_RADIUS)
        ctx.set_source_rgb(rim_grey, rim_grey, rim_grey)
        ctx.fill()
        rounded(ctx, face_inset, face_inset, w - 2 * face_inset, h - 2 * face_inset - lip,
                SKIN_RADIUS - (face_inset - rim_inset))
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    return draw


# A button: a darker lip under the face; a window's panel: a soft even rim.
SKINS = {"Button": skin(2, 0.62, 4, 8), "Panel": skin(1, 0.8, 5, 0)}


def pointing_hand(ctx, w, h):
    """A hand pointing up with its index finger: outlined once around the whole, then filled."""
    ctx.scale(w / S, h / S)
    parts = [(0.18, 0.46, 0.66, 0.46, 0.16), (0.2, 0.04, 0.18, 0.6, 0.09), (0.38, 0.36, 0.16, 0.26, 0.08),
             (0.53, 0.38, 0.16, 0.24, 0.08), (0.67, 0.42, 0.15, 0.22, 0.075), (0.06, 0.56, 0.4, 0.15, 0.075)]
    for pass_colour, line in ((rgb("#5a3a24"), S * 0.07), (rgb(SKIN[0]), 0)):
        for x, y, pw, ph, r in parts:
            rounded(ctx, S * x, S * y, S * pw, S * ph, S * r)
            ctx.set_source_rgb(*pass_colour)
            if line:
                ctx.set_line_width(line)
                ctx.stroke()
            else:
                ctx.fill()
    ctx.arc(S * 0.29, S * 0.13, S * 0.05, 0, 2 * math.pi)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()


# ---- Writing ----------------------------------------------------------------------------------
def write_png(path, width, height, draw):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    ctx = cairo.Context(surface)
    draw(ctx, width, height)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    surface.write_to_png(path)


def resource(*parts):
    return os.path.join(RESOURCES, *parts)


def table_rows(name):
    with open(resource("Table", name + ".txt"), encoding="utf-8") as rows:
        return [line.split("\t") for line in rows.read().splitlines()[3:]]


def main():
    for name, draw in SKINS.items():
        path = resource("Textures", "UI", "Skin_%s.png" % name)
        write_png(path, SKIN_SIZE, SKIN_SIZE, draw)
        with open(path + ".meta", "w") as meta:
            meta.write("border %d %d %d %d\n" % ((SKIN_BORDER,) * 4))
    write_png(resource("Textures", "UI", "Hand.png"), 110, 130, pointing_hand)
    for name, draw in ICONS.items():
        write_png(resource("Atlas", "Icon", name + ".png"), SIZE, SIZE, lambda ctx, w, h, d=draw: d(ctx))
    for kind, draw in AVATAR_KINDS.items():
        width, height = AVATAR_SIZES.get(kind, (SIZE, SIZE))
        for index, item in enumerate(AVATAR_IDS):
            write_png(resource("Textures", "Avatar", "%s_%d.png" % (kind, item)), width, height,
                      lambda ctx, w, h, d=draw, i=index: d(ctx, w, h, i))
    renders = render_models()
    for model_id, render in renders.items():
        write_png(resource("Atlas", "SetIcon", "%d.png" % model_id), 256, 256, set_icon(render))
        write_png(resource("Textures", "Box", "UI_Box%d.png" % model_id), 256, 256, box_art(model_id, render))
    first_model = {}
    for cells in table_rows("Model"):
        first_model.setdefault(int(cells[11]), int(cells[0]))
    for cells in table_rows("Theme"):
        tid, chapter, season = int(cells[0]), int(cells[4]), int(cells[7])
        folder = "Chapter_%d" % chapter if season <= 0 else "Season_%d" % season
        write_png(resource("ThemeIcon", folder, "Theme%d.png" % tid), SIZE, SIZE,
                  theme_icon(tid, renders.get(first_model.get(tid))))
    logos = {"Spin_coin": lambda ctx: coin(ctx), "Spin_diamond": gem, "Spin_set": crate}
    for cells in table_rows("SpinInfo"):
        for path in cells[11].split("|"):
            write_png(resource(*(path + ".png").split("/")), SIZE, SIZE, spin_logo(logos[path.rsplit("/", 1)[-1]]))
    maps = sorted({cells[10] for cells in table_rows("ModelTrip")})
    for path in maps:
        write_png(resource(*(path + ".png").split("/")), 512, 512, puzzle_map(int(path.rsplit("_", 1)[-1])))
    for cells in table_rows("DailyFreeSet"):
        for reward in cells[1].split("|"):
            kind, count = reward.split("_")
            if kind == "5":
                write_png(resource("Textures", "DailyFreeSet", "UI_DailyAD_%s.png" % count), 256, 256,
                          free_set(int(count)))


if __name__ == "__main__":
    main()
