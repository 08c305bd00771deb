#!/usr/bin/env python3
"""Writes the sample instruction files content/Models/Model_{set id}.lxfml and their import options.

Holds the brick catalogue (standard design numbers and sizes) and the colour ids that
gen_tables.py writes into the Bricks and Materials tables. Every model is checked before it is
written: each brick rests on the ground or on the studs of a brick built before it, and no two
bricks share space. Model_6001 is written enciphered with the build setting "kitKey".
Run from anywhere; the output is committed.
"""
import base64
import json
import os
import subprocess
from collections import namedtuple

HERE = os.path.dirname(os.path.abspath(__file__))
MODELS_DIR = os.path.join(HERE, "..", "Models")
SETTINGS = os.path.join(HERE, "..", "settings", "build.json")

# Lengths in instruction-file units: one stud pitch is 0.8, one plate 0.32.
PITCH, PLATE = 0.8, 0.32

Brick = namedtuple("Brick", "id name width length height studs big weight")


def _b(design, name, width, length, height, studs=True, big=0, weight=None):
    if weight is None:
        weight = 1 if width * length <= 2 or height == 1 else 2
    return Brick(design, name, width, length, height, studs, big, weight)


BRICKS = [
    _b("3005", "Brick 1x1", 1, 1, 3), _b("3004", "Brick 1x2", 1, 2, 3), _b("3622", "Brick 1x3", 1, 3, 3),
    _b("3010", "Brick 1x4", 1, 4, 3), _b("3009", "Brick 1x6", 1, 6, 3), _b("3008", "Brick 1x8", 1, 8, 3),
    _b("3003", "Brick 2x2", 2, 2, 3), _b("3002", "Brick 2x3", 2, 3, 3), _b("3001", "Brick 2x4", 2, 4, 3),
    _b("2456", "Brick 2x6", 2, 6, 3), _b("3007", "Brick 2x8", 2, 8, 3), _b("3006", "Brick 2x10", 2, 10, 3),
    _b("3024", "Plate 1x1", 1, 1, 1), _b("3023", "Plate 1x2", 1, 2, 1), _b("3623", "Plate 1x3", 1, 3, 1),
    _b("3710", "Plate 1x4", 1, 4, 1), _b("3666", "Plate 1x6", 1, 6, 1), _b("3460", "Plate 1x8", 1, 8, 1),
    _b("3022", "Plate 2x2", 2, 2, 1), _b("3021", "Plate 2x3", 2, 3, 1), _b("3020", "Plate 2x4", 2, 4, 1),
    _b("3795", "Plate 2x6", 2, 6, 1), _b("3034", "Plate 2x8", 2, 8, 1, big=1, weight=3),
    _b("3832", "Plate 2x10", 2, 10, 1), _b("3031", "Plate 4x4", 4, 4, 1), _b("3032", "Plate 4x6", 4, 6, 1),
    _b("3035", "Plate 4x8", 4, 8, 1, big=1, weight=3), _b("3958", "Plate 6x6", 6, 6, 1, big=1, weight=3),
    _b("3036", "Plate 6x8", 6, 8, 1, big=1, weight=3), _b("3811", "Baseplate 32x32", 32, 32, 1, big=2, weight=5),
    _b("3070", "Tile 1x1", 1, 1, 1, False), _b("3069", "Tile 1x2", 1, 2, 1, False),
    _b("63864", "Tile 1x3", 1, 3, 1, False), _b("2431", "Tile 1x4", 1, 4, 1, False),
    _b("3068", "Tile 2x2", 2, 2, 1, False), _b("87079", "Tile 2x4", 2, 4, 1, False),
    _b("3068bp01", "Tile 2x2 with Window Print", 2, 2, 1, False),
    _b("3040", "Slope 45 2x1", 1, 2, 3), _b("3039", "Slope 45 2x2", 2, 2, 3), _b("3038", "Slope 45 2x3", 3, 2, 3),
    _b("3037", "Slope 45 2x4", 4, 2, 3), _b("3298", "Slope 33 3x2", 2, 3, 3), _b("4286", "Slope 33 3x1", 1, 3, 3),
    _b("3665", "Slope Inverted 45 2x1", 1, 2, 3), _b("3660", "Slope Inverted 45 2x2", 2, 2, 3),
    _b("54200", "Slope 30 1x1x2/3", 1, 1, 2),
    _b("3062", "Brick Round 1x1", 1, 1, 3), _b("3941", "Brick Round 2x2", 2, 2, 3),
    _b("4073", "Plate Round 1x1", 1, 1, 1), _b("4032", "Plate Round 2x2", 2, 2, 1),
]
BY_ID = {b.id: b for b in BRICKS}
# Bricks nothing may stand on: tiles are smooth, slopes and round plates too small a top.
SMOOTH_TOP = {b.id for b in BRICKS if not b.studs} | {"3040", "3039", "3038", "3037", "3298", "4286", "54200"}

# id, name, sRGB, transparent
COLOURS = [
    (1, "White", (244, 244, 244), False), (5, "Brick Yellow", (204, 185, 141), False),
    (18, "Nougat", (187, 128, 90), False), (21, "Bright Red", (180, 0, 0), False),
    (23, "Bright Blue", (30, 90, 168), False), (24, "Bright Yellow", (250, 200, 10), False),
    (26, "Black", (27, 42, 52), False), (28, "Dark Green", (0, 133, 43), False),
    (37, "Bright Green", (88, 171, 65), False), (38, "Dark Orange", (145, 80, 28), False),
    (40, "Transparent", (238, 238, 238), True), (41, "Transparent Red", (180, 0, 0), True),
    (42, "Transparent Light Blue", (173, 221, 237), True), (43, "Transparent Blue", (123, 182, 232), True),
    (44, "Transparent Yellow", (247, 241, 141), True), (48, "Transparent Green", (132, 182, 141), True),
    (102, "Medium Blue", (115, 150, 200), False), (106, "Bright Orange", (214, 121, 35), False),
    (119, "Bright Yellowish Green", (165, 202, 24), False), (124, "Bright Reddish Violet", (144, 31, 118), False),
    (135, "Sand Blue", (112, 129, 154), False), (138, "Sand Yellow", (137, 125, 98), False),
    (140, "Earth Blue", (25, 50, 90), False), (141, "Earth Green", (0, 69, 26), False),
    (151, "Sand Green", (112, 142, 124), False), (154, "New Dark Red", (114, 0, 18), False),
    (191, "Flame Yellowish Orange", (252, 172, 0), False), (192, "Reddish Brown", (95, 49, 9), False),
    (194, "Medium Stone Grey", (150, 150, 150), False), (199, "Dark Stone Grey", (100, 100, 100), False),
    (208, "Light Stone Grey", (200, 200, 200), False), (212, "Light Royal Blue", (157, 195, 247), False),
    (221, "Bright Purple", (200, 80, 155), False), (222, "Light Purple", (255, 158, 205), False),
    (226, "Cool Yellow", (255, 236, 108), False), (268, "Medium Lilac", (68, 26, 145), False),
    (283, "Light Nougat", (246, 215, 179), False), (308, "Dark Brown", (53, 33, 0), False),
    (312, "Medium Nougat", (170, 125, 85), False), (321, "Dark Azur", (70, 155, 195), False),
    (322, "Medium Azur", (104, 195, 226), False), (323, "Aqua", (211, 242, 234), False),
    (324, "Medium Lavender", (160, 110, 185), False), (325, "Lavender", (205, 164, 222), False),
    (326, "Spring Yellowish Green", (226, 249, 154), False),
]

WHITE, TAN, RED, BLUE, YELLOW, BLACK, DKGREEN, GREEN = 1, 5, 21, 23, 24, 26, 28, 37
TRANS_BLUE, ORANGE, LIME, BROWN, GREY, DKGREY, LTGREY, AZUR = 43, 106, 119, 192, 194, 199, 208, 322


class Placed:
    """A brick at stud cell (x, z) of its lower-left corner, bottom at plate height y."""

    def __init__(self, design, colour, x, z, y, turned):
        self.design, self.colour, self.x, self.z, self.y, self.turned = design, colour, x, z, y, turned
        brick = BY_ID[design]
        self.w, self.l = (brick.length, brick.width) if turned else (brick.width, brick.length)
        self.top = y + brick.height

    def cells(self):
        return {(self.x + i, self.z + j) for i in range(self.w) for j in range(self.l)}

    def centre(self):
        return ((self.x + self.w / 2.0) * PITCH, self.y * PLATE, (self.z + self.l / 2.0) * PITCH)


class Model:
    """Groups of parts of steps of bricks, in build order."""

    def __init__(self, name):
        self.name = name
        self.groups = []        # [{"skip": bool, "parts": [[step, ...], ...]}], step = [Placed, ...]
        self.bricks = []

    def group(self, skip=False):
        self.groups.append({"skip": skip, "parts": []})
        return self

    def part(self):
        self.groups[-1]["parts"].append([])
        return self

    def step(self, *bricks):
        """Each brick: (design, colour, x, z, y[, turned])."""
        placed = [Placed(*(list(b) + [False] * (6 - len(b)))) for b in bricks]
        self.groups[-1]["parts"][-1].append(placed)
        self.bricks.extend(placed)
        return self

    def steps(self, bricks, per=4):
        """Splits bricks (already in build order) into steps of at most `per`."""
        for i in range(0, len(bricks), per):
            self.step(*bricks[i:i + per])
        return self

    def built_groups(self):
        return [g for g in self.groups if not g["skip"]]

    def piece_count(self):
        return sum(len(s) for g in self.built_groups() for p in g["parts"] for s in p)

    def step_count(self):
        return sum(len(p) for g in self.built_groups() for p in g["parts"])

    def part_count(self):
        return sum(len(g["parts"]) for g in self.built_groups())

    def design_ids(self):
        seen = []
        for b in self.bricks:
            if b.design not in seen:
                seen.append(b.design)
        return seen

    def check(self):
        below = []
        for b in self.bricks:
            for other in below:
                if b.cells() & other.cells() and b.y < other.top and other.y < b.top:
                    raise ValueError("%s: %s at %s overlaps %s" % (self.name, b.design, (b.x, b.z, b.y), other.design))
            if b.y > 0 and not any(o.top == b.y and o.design not in SMOOTH_TOP and b.cells() & o.cells() for o in below):
                raise ValueError("%s: %s at %s rests on nothing" % (self.name, b.design, (b.x, b.z, b.y)))
            below.append(b)
        if not 12 <= len(self.bricks) <= 60:
            raise ValueError("%s has %d bricks" % (self.name, len(self.bricks)))


# ---- Shapes ---------------------------------------------------------------------------------
ROW = [(4, "3010"), (3, "3622"), (2, "3004"), (1, "3005")]          # 1-wide bricks by length
PLATES = [(6, 8, "3036"), (4, 8, "3035"), (6, 6, "3958"), (4, 6, "3032"), (4, 4, "3031"), (2, 8, "3034"),
          (2, 6, "3795"), (2, 4, "3020"), (2, 3, "3021"), (2, 2, "3022"), (1, 4, "3710"), (1, 3, "3623"),
          (1, 2, "3023"), (1, 1, "3024")]
TILES = [(2, 4, "87079"), (2, 2, "3068"), (1, 4, "2431"), (1, 3, "63864"), (1, 2, "3069"), (1, 1, "3070")]


def row(colour, x, z, y, length, along_x, pieces=ROW):
    """1-wide bricks covering `length` cells from (x, z) along x or z."""
    out, done = [], 0
    while done < length:
        size, design = next(p for p in pieces if p[0] <= length - done)
        if along_x:
            out.append((design, colour, x + done, z, y, True))
        else:
            out.append((design, colour, x, z + done, y, False))
        done += size
    return out


def walls(colour, x, z, w, l, y, layer):
    """One layer of a rectangular wall ring; odd layers swap which sides run the full length."""
    if layer % 2 == 0:
        return (row(colour, x, z, y, w, True) + row(colour, x, z + l - 1, y, w, True) +
                row(colour, x, z + 1, y, l - 2, False) + row(colour, x + w - 1, z + 1, y, l - 2, False))
    return (row(colour, x, z, y, l, False) + row(colour, x + w - 1, z, y, l, False) +
            row(colour, x + 1, z, y, w - 2, True) + row(colour, x + 1, z + l - 1, y, w - 2, True))


def fill(colour, x, z, w, l, y, pieces=PLATES):
    """Covers the rectangle with the largest pieces that fit, scanning cells in order."""
    free = {(x + i, z + j) for i in range(w) for j in range(l)}
    out = []
    for j in range(l):
        for i in range(w):
            if (x + i, z + j) not in free:
                continue
            for pw, pl, design in pieces:
                for cw, cl, turned in ((pw, pl, False), (pl, pw, True)):
                    cells = {(x + i + a, z + j + b) for a in range(cw) for b in range(cl)}
                    if cells <= free:
                        out.append((design, colour, x + i, z + j, y, turned))
                        free -= cells
                        break
                else:
                    continue
                break
    return out


def tower(colour, x, z, size, y, layers):
    out = []
    for k in range(layers):
        out += walls(colour, x, z, size, size, y + 3 * k, k)
    return out


# ---- The models -----------------------------------------------------------------------------
MODELS = {}


def model(set_id):
    def register(build):
        m = Model("Model_%d" % set_id)
        build(m)
        m.check()
        MODELS[set_id] = m
        return build
    return register


@model(1001)
def corner_cafe(m):
    # A house whose first part has six steps; the roof is a sub-build with the sticker tile;
    # the tree beside it is a group the build skips.
    m.group().part()
    m.step(("3036", GREY, 0, 0, 0))                                   # the big base plate
    m.step(("3010", RED, 0, 0, 1, True), ("3010", RED, 0, 7, 1, True))  # two identical bricks
    m.step(("3004", RED, 4, 0, 1, True), ("3004", RED, 4, 7, 1, True))
    m.steps(row(RED, 0, 1, 1, 6, False) + row(RED, 5, 1, 1, 6, False), per=4)
    m.steps(walls(WHITE, 0, 0, 6, 8, 4, 1), per=5)
    m.group().part()
    m.steps(fill(DKGREY, 0, 0, 6, 8, 7), per=2)
    m.step(("3068bp01", WHITE, 2, 3, 8), ("3039", RED, 0, 0, 8), ("3039", RED, 4, 6, 8))
    m.group(skip=True).part()
    m.step(("3941", BROWN, 7, 2, 0), ("3941", BROWN, 7, 2, 3), ("3031", GREEN, 6, 1, 6))


@model(1002)
def fire_station(m):
    m.group().part()
    m.steps(fill(GREY, 0, 0, 6, 8, 0) + walls(RED, 0, 0, 6, 8, 1, 0), per=4)
    m.part()
    m.steps(walls(RED, 0, 0, 6, 8, 4, 1), per=4)
    m.part()
    m.steps(fill(WHITE, 0, 0, 6, 8, 7) + [("3062", YELLOW, 0, 0, 8), ("3062", YELLOW, 5, 0, 8),
                                          ("3068", RED, 2, 3, 8)], per=3)


@model(1003)
def lighthouse(m):
    m.group().part()
    m.steps(fill(BLUE, 0, 0, 4, 4, 0) + walls(WHITE, 0, 0, 4, 4, 1, 0), per=4)
    m.steps(walls(RED, 0, 0, 4, 4, 4, 1), per=4)
    m.part()
    m.steps(walls(WHITE, 0, 0, 4, 4, 7, 0) + fill(DKGREY, 0, 0, 4, 4, 10) +
            [("3941", 44, 1, 1, 11), ("4032", RED, 1, 1, 14)], per=3)


@model(1004)
def fishing_boat(m):
    m.group().part()
    m.steps(fill(BLUE, 0, 0, 4, 8, 0) + walls(WHITE, 0, 0, 4, 8, 1, 0), per=4)
    m.part()
    m.steps(walls(WHITE, 0, 0, 4, 8, 4, 1), per=4)
    m.part()
    m.steps(fill(TAN, 0, 0, 4, 8, 7) + [("3003", WHITE, 1, 4, 8), ("3062", BROWN, 1, 2, 8),
                                        ("3062", BROWN, 1, 2, 11), ("3039", TRANS_BLUE, 1, 4, 11)], per=3)


@model(2001)
def rocket(m):
    m.group().part()
    m.steps(fill(DKGREY, 0, 0, 4, 4, 0) + [("3003", BLACK, 0, 0, 1), ("3003", BLACK, 2, 2, 1),
                                          ("3003", ORANGE, 2, 0, 1), ("3003", ORANGE, 0, 2, 1)], per=3)
    m.part()
    m.steps(tower(WHITE, 0, 0, 4, 4, 2), per=4)
    m.part()
    m.steps(fill(RED, 0, 0, 4, 4, 10) + [("3941", WHITE, 1, 1, 11), ("3941", RED, 1, 1, 14),
                                        ("4032", RED, 1, 1, 17)], per=3)


@model(2002)
def moon_rover(m):
    m.group().part()
    m.steps(fill(LTGREY, 0, 0, 4, 8, 0), per=2)
    m.part()
    m.steps([("3941", BLACK, 0, 0, 1), ("3941", BLACK, 2, 0, 1), ("3941", BLACK, 0, 6, 1), ("3941", BLACK, 2, 6, 1)], per=2)
    m.part()
    m.steps([("3001", WHITE, 0, 2, 1), ("3001", WHITE, 2, 2, 1)] + fill(BLUE, 0, 0, 4, 8, 4), per=3)
    m.part()
    m.steps([("3039", TRANS_BLUE, 1, 5, 5), ("3003", WHITE, 1, 1, 5), ("3062", YELLOW, 0, 0, 5),
             ("3062", YELLOW, 3, 0, 5), ("3068", LTGREY, 1, 1, 8)], per=3)


@model(2003)
def gatehouse(m):
    m.group().part()
    m.steps(fill(DKGREEN, 0, 0, 6, 8, 0) + walls(GREY, 0, 0, 6, 8, 1, 0), per=4)
    m.part()
    m.steps(walls(GREY, 0, 0, 6, 8, 4, 1), per=4)
    m.part()
    m.steps(walls(DKGREY, 0, 0, 6, 8, 7, 0) + [("3005", DKGREY, 0, 0, 10), ("3005", DKGREY, 5, 0, 10),
                                              ("3005", DKGREY, 0, 7, 10), ("3005", DKGREY, 5, 7, 10)], per=5)


@model(2004)
def dragon_tower(m):
    m.group().part()
    m.steps(fill(DKGREY, 0, 0, 4, 4, 0) + tower(GREY, 0, 0, 4, 1, 3), per=5)
    m.part()
    m.steps([b[:4] + (b[4] + 9,) + b[5:] for b in tower(GREY, 0, 0, 4, 1, 2)] +
            [("3062", GREY, 0, 0, 16), ("3062", GREY, 3, 0, 16), ("3062", GREY, 0, 3, 16), ("3062", GREY, 3, 3, 16),
             ("3005", GREY, 1, 0, 16)], per=5)
    m.part()
    m.step(("3031", DKGREEN, 0, 0, 19), ("3003", GREEN, 1, 1, 20), ("3039", GREEN, 1, 1, 23))
    m.part()
    m.step(("3022", RED, 4, 0, 0), ("3003", RED, 4, 0, 1), ("3040", RED, 4, 0, 4))


@model(5001)
def beach_hut(m):
    m.group().part()
    m.steps(fill(TAN, 0, 0, 4, 6, 0) + walls(AZUR, 0, 0, 4, 6, 1, 0), per=4)
    m.part()
    m.steps(walls(WHITE, 0, 0, 4, 6, 4, 1) + fill(YELLOW, 0, 0, 4, 6, 7), per=4)


@model(5002)
def surf_van(m):
    m.group().part()
    m.steps(fill(DKGREY, 0, 0, 4, 8, 0) + [("3003", BLACK, 0, 0, 1), ("3003", BLACK, 2, 0, 1),
                                          ("3003", BLACK, 0, 6, 1), ("3003", BLACK, 2, 6, 1)], per=3)
    m.part()
    m.steps(fill(AZUR, 0, 2, 4, 4, 1, [(2, 4, "3001"), (2, 2, "3003")]) + fill(AZUR, 0, 0, 4, 8, 4), per=3)
    m.part()
    m.steps([("3039", TRANS_BLUE, 1, 6, 5), ("3001", WHITE, 0, 1, 5, True), ("3003", WHITE, 1, 3, 5),
             ("87079", ORANGE, 0, 1, 8, True)], per=2)


@model(6001)
def fortune_booth(m):
    m.group().part()
    m.steps(fill(124, 0, 0, 4, 4, 0) + walls(YELLOW, 0, 0, 4, 4, 1, 0) + walls(YELLOW, 0, 0, 4, 4, 4, 1), per=4)
    m.part()
    m.steps(fill(RED, 0, 0, 4, 4, 7) + [("3003", 124, 1, 1, 8), ("4032", YELLOW, 1, 1, 11)], per=2)


# ---- Writing --------------------------------------------------------------------------------
def number(value):
    text = "%.3f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def transformation(b):
    x, y, z = b.centre()
    turn = "0,0,-1,0,1,0,1,0,0" if b.turned else "1,0,0,0,1,0,0,0,1"
    return "%s,%s,%s,%s" % (turn, number(x), number(y), number(z))


def step_xml(step, indent):
    pad = " " * indent
    lines = ['%s<Step rotation="0,0,0">' % pad]
    lines += ['%s  <BrickRef brickRef="%d"/>' % (pad, ref) for ref in step]
    lines.append("%s</Step>" % pad)
    return lines


def lxfml(m):
    refs = {id(b): i for i, b in enumerate(m.bricks)}
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="no" ?>',
             '<LXFML versionMajor="5" versionMinor="0" name="%s">' % m.name,
             '  <Meta><Application name="brickyard gen_models" versionMajor="1" versionMinor="0"/></Meta>',
             '  <Cameras>', '    <Camera refID="0" fieldOfView="80" distance="30" '
             'transformation="0.707,0,-0.707,-0.408,0.816,-0.408,0.577,0.577,0.577,20,20,20"/>', '  </Cameras>',
             '  <Bricks cameraRef="0">']
    for i, b in enumerate(m.bricks):
        lines += ['    <Brick refID="%d" designID="%s">' % (i, b.design),
                  '      <Part refID="%d" designID="%s" materials="%d,0">' % (i, b.design, b.colour),
                  '        <Bone refID="%d" transformation="%s"/>' % (i, transformation(b)),
                  '      </Part>', '    </Brick>']
    lines += ['  </Bricks>', '  <BuildingInstruction>', '    <Steps>']
    for g in m.groups:
        lines += ['      <Step>', '        <SubBuild>']
        for part in g["parts"]:
            lines += ['          <Step>', '            <SubBuild>']
            for step in part:
                lines += step_xml([refs[id(b)] for b in step], 14)
            lines += ['            </SubBuild>', '          </Step>']
        lines += ['        </SubBuild>', '      </Step>']
    lines += ['    </Steps>', '  </BuildingInstruction>', '</LXFML>']
    return "\n".join(lines) + "\n"


def encipher(text):
    with open(SETTINGS, encoding="utf-8") as f:
        key = json.load(f)["kitKey"].encode()
    cipher = subprocess.run(["openssl", "enc", "-aes-256-ecb", "-nosalt", "-K", key.hex()],
                            input=text.encode(), capture_output=True, check=True).stdout
    return base64.b64encode(cipher).decode()


def enciphered_lxfml(m):
    inner = lxfml(m).split("\n", 2)[2].rsplit("</LXFML>", 1)[0]  # the root's content
    return ('<?xml version="1.0" encoding="UTF-8" standalone="no" ?>\n<LXFML versionMajor="5" versionMinor="0">'
            + encipher(inner) + "</LXFML>\n")


ENCIPHERED = {6001}


def main():
    os.makedirs(MODELS_DIR, exist_ok=True)
    options = {}
    for set_id, m in MODELS.items():
        text = enciphered_lxfml(m) if set_id in ENCIPHERED else lxfml(m)
        with open(os.path.join(MODELS_DIR, m.name + ".lxfml"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        skipped = [i for i, g in enumerate(m.groups) if g["skip"]]
        if skipped:
            options[m.name] = {"skipGroups": skipped}
    with open(os.path.join(MODELS_DIR, "import.json"), "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(options, indent=1) + "\n")


if __name__ == "__main__":
    main()
