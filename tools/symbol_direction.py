#!/usr/bin/env python3
"""Checks the layers of the build by what their objects use, not only by what they include.

An include can be dodged: a file may declare a function of a higher layer itself, or reach a
header by a path the include check does not follow. The linker does not mind either, since
every layer is packed into the same two libraries. The objects cannot hide it: a symbol a
layer's objects use but do not define must be defined by a layer it stands over, by itself,
or by a library outside the program.

  - a symbol a layer uses that only layers it does not stand over define, and
  - a headless layer's use of a symbol of Qt Widgets

are printed, and the check exits with 1.

Usage: tools/symbol_direction.py <build folder> [repository folder] [--widgets <library>]
"""
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from include_graph import read_layers, reach  # noqa: E402

# Symbols the objects define: text, data, read-only, zero-filled, weak and unique.
DEFINING_TYPES = set("TtDdRrBbWwVvui")


def layer_objects(build, layer):
    return sorted((build / "CMakeFiles" / f"sartol_{layer}.dir").rglob("*.o"))


def read_symbols(objects, defined_only):
    """The names (mangled) the objects define, or those they leave to others."""
    if not objects:
        return set()
    option = "--defined-only" if defined_only else "--undefined-only"
    names = set()
    for start in range(0, len(objects), 200):
        batch = [str(path) for path in objects[start:start + 200]]
        listing = subprocess.run(["nm", "-P", option, *batch], check=True, capture_output=True,
                                 text=True).stdout
        for line in listing.splitlines():
            fields = line.split()
            if len(fields) < 2 or fields[0].endswith(":"):
                continue
            if not defined_only or fields[1] in DEFINING_TYPES:
                names.add(fields[0])
    return names


def library_symbols(library):
    listing = subprocess.run(["nm", "-D", "-P", "--defined-only", library], check=True,
                             capture_output=True, text=True).stdout
    return {line.split()[0].split("@")[0] for line in listing.splitlines() if line.strip()}


def demangle(names):
    if not names:
        return []
    return subprocess.run(["c++filt"], input="\n".join(names), check=True, capture_output=True,
                          text=True).stdout.splitlines()


def against_direction(layers, defined, used):
    """(layer, symbol, the layers that define it) for each use of a higher layer's symbol."""
    reachable = reach(layers)
    definers = {}
    for layer, names in defined.items():
        for name in names:
            definers.setdefault(name, set()).add(layer)
    found = []
    for layer, names in used.items():
        for name in sorted(names):
            owners = definers.get(name, set())
            if owners and not owners & reachable[layer]:
                found.append((layer, name, sorted(owners)))
    return found


def widget_uses(used, widget_symbols):
    return [(layer, name, ["Qt Widgets"]) for layer, names in used.items()
            if not layer.endswith("_gui") for name in sorted(names & widget_symbols)]


def main():
    arguments = sys.argv[1:]
    widgets = None
    if "--widgets" in arguments:
        at = arguments.index("--widgets")
        widgets = arguments[at + 1]
        del arguments[at:at + 2]
    build = Path(arguments[0])
    root = Path(arguments[1]) if len(arguments) > 1 else Path(__file__).resolve().parent.parent
    layers = read_layers(root / "CMakeLists.txt")
    objects = {name: layer_objects(build, name) for name, _, _ in layers}
    missing = [name for name, found in objects.items() if not found]
    if missing:
        print("no objects built for: " + ", ".join(missing))
        return 1
    defined = {name: read_symbols(found, True) for name, found in objects.items()}
    used = {name: read_symbols(found, False) - defined[name] for name, found in objects.items()}
    wrong = against_direction(layers, defined, used)
    if widgets:
        wrong += widget_uses(used, library_symbols(widgets))
    print("symbols against the direction:")
    for (layer, _, owners), readable in zip(wrong, demangle([name for _, name, _ in wrong])):
        print(f"  {layer} uses {readable} (defined in {', '.join(owners)})")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
