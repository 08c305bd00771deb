#!/usr/bin/env python3
"""Counts the include lines between the floors of game/ and finds the order of the floors that
leaves the fewest lines pointing up.

A floor is a first-level folder of game/, except that game/core/boot/ and game/core/window/ count
as floors of their own. Prints the total of lines between floors, the pairs of floors that include
each other both ways, the best order (lowest floor first) with its count of upward lines, and the
count under the order declared in cmake/CheckFloors.cmake.

    scripts/floor-report.py [repo] [-v]      -v lists the upward lines and the mutual pairs
"""

import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"(game/[^"]+)"')
APART = ('boot', 'window')  # subfolders of game/core/ counted as floors of their own


def floor_of(path):
    """The floor of a path below game/, or None outside the floors."""
    for name in APART:
        if path.startswith(f'game/core/{name}/'):
            return name
    match = re.match(r'game/([^/]+)/', path)
    return match.group(1) if match else None


def count_lines(root):
    """Include lines from floor to floor: {(from, to): count}."""
    lines = collections.Counter()
    for folder, _, files in os.walk(os.path.join(root, 'game')):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.relpath(os.path.join(folder, name), root)
            source = floor_of(path)
            if source is None:
                continue
            with open(os.path.join(root, path), errors='replace') as text:
                for line in text:
                    match = INCLUDE.match(line)
                    target = floor_of(match.group(1)) if match else None
                    if target and target != source:
                        lines[(source, target)] += 1
    return lines


def best_order(lines):
    """The order (lowest first) with the fewest upward lines, exact over all orders."""
    names = sorted({floor for pair in lines for floor in pair})
    count = len(names)
    weight = [[0] * count for _ in range(count)]
    for (source, target), number in lines.items():
        weight[names.index(source)][names.index(target)] = number
    # best[placed]: fewest upward lines among the floors of the set `placed`, laid bottom-up.
    best = [None] * (1 << count)
    last = [None] * (1 << count)
    best[0] = 0
    for placed in range(1 << count):
        if best[placed] is None:
            continue
        for top in range(count):
            if placed >> top & 1:
                continue
            # `top` goes above every placed floor: their lines into it point up.
            cost = best[placed] + sum(weight[i][top] for i in range(count) if placed >> i & 1)
            grown = placed | 1 << top
            if best[grown] is None or cost < best[grown]:
                best[grown], last[grown] = cost, top
    order, placed = [], (1 << count) - 1
    while placed:
        order.append(names[last[placed]])
        placed &= ~(1 << last[placed])
    order.reverse()
    return order, best[(1 << count) - 1]


def upward_under(lines, order):
    """Lines that point up under `order`; floors it leaves out count as lowest."""
    position = {floor: i for i, floor in enumerate(order)}
    return sum(n for (a, b), n in lines.items() if position.get(b, -1) > position.get(a, -1))


def declared_order(root):
    """The floors' order of cmake/CheckFloors.cmake, or None without one."""
    try:
        with open(os.path.join(root, 'cmake', 'CheckFloors.cmake')) as text:
            match = re.search(r'set\(floors([^)]*)\)', text.read())
    except OSError:
        return None
    return match.group(1).split() if match else None


def main():
    args = [arg for arg in sys.argv[1:] if arg != '-v']
    root = args[0] if args else '.'
    lines = count_lines(root)
    mutual = sorted((a, b) for (a, b) in lines if a < b and (b, a) in lines)
    order, upward = best_order(lines)
    print('lines', sum(lines.values()), 'mutual pairs', len(mutual))
    print('best upward', upward, 'order', ' '.join(order))
    declared = declared_order(root)
    if declared:
        print('declared upward', upward_under(lines, declared), 'order', ' '.join(declared))
    if '-v' in sys.argv:
        position = {floor: i for i, floor in enumerate(order)}
        for (source, target), number in sorted(lines.items(), key=lambda item: -item[1]):
            if position[target] > position[source]:
                print(f'  up {source}->{target} {number}')
        for a, b in mutual:
            print('  mutual', a, b, lines[(a, b)], lines[(b, a)])


if __name__ == '__main__':
    main()
