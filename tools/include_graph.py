#!/usr/bin/env python3
"""Prints what the layering of src/ has to break, drawn from the "#include" lines.

  circles        groups of files (a header and its source count as one) that need each
                 other through a cycle of includes
  cross-feature  includes from one feature folder into another

Usage: tools/include_graph.py [src folder]   (default: the src/ beside this folder)
"""
import re
import sys
from pathlib import Path

FEATURES = ("tree", "plan", "editors", "checks", "office", "cad", "base")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_graph(src):
    """Edges between units: a unit is a path below src/ without its extension."""
    edges = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        unit = str(path.relative_to(src).with_suffix(""))
        targets = edges.setdefault(unit, set())
        for name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if (src / name).exists():
                target = str(Path(name).with_suffix(""))
                if target != unit:
                    targets.add(target)
    return edges


def circles(edges):
    """Strongly connected components of more than one unit (Tarjan, iterative)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = 0
    for root in edges:
        if root in index:
            continue
        work = [(root, iter(sorted(edges.get(root, ()))))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    group = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        group.append(member)
                        if member == node:
                            break
                    if len(group) > 1:
                        found.append(sorted(group))
            elif child not in index:
                index[child] = low[child] = counter
                counter += 1
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(edges.get(child, ())))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return sorted(found, key=lambda group: (-len(group), group))


def feature_of(unit):
    top = unit.split("/", 1)[0]
    return top if top in FEATURES else None


def cross_feature(edges):
    found = []
    for unit, targets in sorted(edges.items()):
        for target in sorted(targets):
            source_folder, target_folder = feature_of(unit), feature_of(target)
            if source_folder and target_folder and source_folder != target_folder:
                found.append((unit, target))
    return found


def main():
    src = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src"
    edges = read_graph(src)
    print("circles:")
    for group in circles(edges):
        print("  " + ", ".join(group))
    print("cross-feature includes:")
    for unit, target in cross_feature(edges):
        print(f"  {unit} -> {target}")


if __name__ == "__main__":
    main()
