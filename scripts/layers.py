#!/usr/bin/env python3
"""The include graph of src/ read by layers.

Prints the includes that point up the layers (a lower area including a higher one) and the size
of the largest loop of units that depend on each other, a unit being a .cpp with its .h.

    scripts/layers.py            the two figures and the upward includes by pair of layers
    scripts/layers.py --list     every upward include, file by file
    scripts/layers.py --loop     the units of the largest loop
    scripts/layers.py --max-loop N --max-upward M
                                 exits non-zero when either figure is past its bound (the suite
                                 runs it so, so that a figure in a note is today's)
"""
import os
import re
import sys
from collections import Counter, defaultdict

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
LAYERS = ["platform", "core", "world", "game", "ui", "shell"]

# Longest prefix wins. A prefix ending in "/" names a folder, any other a unit at that path.
AREAS = {
    "platform/": "platform", "utils/": "platform", "quality/": "platform",
    # Engine core and the application's services: the loop, screen, camera, input, assets, sound.
    "": "core", "pre/": "core", "graphics/": "core", "animation/": "core",
    "assets/": "core", "sounds/": "core", "records/": "core",
    # The world and what draws and lights it.
    "worlds/": "world", "lighting/": "world", "effects/": "world",
    "Collision": "world", "EffectHelper": "world", "inventories/": "world", "InventoryBase": "world",
    # The running game and its progression.
    "Game": "game", "GameDialogs": "game", "GameSaves": "game", "GameData": "game",
    "Statistics": "game", "Controller": "game", "ControllerActions": "game",
    "ControllerBuild": "game", "Hotkeys": "game", "WorldPreview": "game",
    "CreatureTooltipManager": "game", "other/": "game", "main/": "game", "data/": "game",
    "games/": "game", "achievs/": "game", "quests/": "game", "rewards/": "game", "tutorial/": "game",
    # The interface.
    "ui/": "ui",
    # The composition root: it makes every service and screen, so it may include any of them.
    "main": "shell", "Program": "shell", "App": "shell",
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(unit):
    best = None
    for prefix, layer in AREAS.items():
        folder = prefix.endswith("/") or prefix == ""
        hit = unit.startswith(prefix) if folder else unit == prefix
        if folder and prefix == "":
            hit = "/" not in unit
        if hit and (best is None or len(prefix) > len(best[0])):
            best = (prefix, layer)
    return best[1]


def read_graph():
    files = {}
    for dirpath, _, names in os.walk(ROOT):
        for name in names:
            if name.endswith((".cpp", ".h")):
                path = os.path.relpath(os.path.join(dirpath, name), ROOT)
                files[path] = open(os.path.join(dirpath, name), encoding="utf-8").read()
    edges = []
    for path, text in files.items():
        for target in INCLUDE.findall(text):
            local = os.path.normpath(os.path.join(os.path.dirname(path), target))
            if target in files:
                edges.append((path, target))
            elif local in files:
                edges.append((path, local))
    return files, edges


def unit(path):
    return os.path.splitext(path)[0]


def loops(nodes, graph):
    """Strongly connected components, iteratively (Tarjan)."""
    index, low, on, stack, out = {}, {}, set(), [], []
    counter = 0
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(graph[start]))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on.add(start)
        while work:
            node, it = work[-1]
            advanced = False
            for nxt in it:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter
                    counter += 1
                    stack.append(nxt)
                    on.add(nxt)
                    work.append((nxt, iter(graph[nxt])))
                    advanced = True
                    break
                if nxt in on:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    top = stack.pop()
                    on.discard(top)
                    component.append(top)
                    if top == node:
                        break
                out.append(component)
    return out


def bound(name):
    if name not in sys.argv:
        return None
    return int(sys.argv[sys.argv.index(name) + 1])


def main():
    files, edges = read_graph()
    rank = {name: i for i, name in enumerate(LAYERS)}
    upward = [(a, b) for a, b in edges
              if rank[layer_of(unit(b))] > rank[layer_of(unit(a))]]

    graph = defaultdict(set)
    nodes = sorted({unit(f) for f in files})
    for a, b in edges:
        if unit(a) != unit(b):
            graph[unit(a)].add(unit(b))
    largest = max(loops(nodes, graph), key=len)

    if "--list" in sys.argv:
        for a, b in sorted(upward):
            print(f"{layer_of(unit(a)):>8} -> {layer_of(unit(b)):<8} {a} -> {b}")
    if "--loop" in sys.argv:
        for name in sorted(largest):
            print(name)
    pairs = Counter((layer_of(unit(a)), layer_of(unit(b))) for a, b in upward)
    for (low_layer, high_layer), n in sorted(pairs.items(), key=lambda p: (rank[p[0][0]], rank[p[0][1]])):
        print(f"  {low_layer} -> {high_layer}: {n}")
    print(f"upward includes: {len(upward)}")
    print(f"largest loop: {len(largest)} units")
    failed = False
    for name, figure in (("--max-loop", len(largest)), ("--max-upward", len(upward))):
        limit = bound(name)
        if limit is not None and figure > limit:
            print(f"{name} {limit}: the figure is {figure}", file=sys.stderr)
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
