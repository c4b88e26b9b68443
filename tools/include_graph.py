#!/usr/bin/env python3
"""Prints how the "#include" lines of src/ stand to the layers the build declares.

  layers              each layer of CMakeLists.txt (sartol_layer) and the layers it names
  circles             groups of files (a header and its source count as one) that need each
                      other through a cycle of includes
  circles across feature folders
                      feature folders (a folder with its gui) that include each other,
                      directly or through others
  against the direction
                      includes of a header whose layer the including file's layer does not
                      name, directly or through the layers it names
  cross-feature       includes from one feature folder into another
  widget headers      headless files that include a header of Qt Widgets
  folders of two layers
                      folders whose files the declarations put in more than one layer

An include is resolved as the compiler does: a quoted name is looked for beside the including
file first (so "../x/y.h" and a header of the same folder are followed), then below src/.

Usage: tools/include_graph.py [--check] [--guide] [--check-guide] [--widgets <folder>]
                              [repository folder]   (default: the one holding this tool)
With --check it prints only what is wrong and exits with 1 when an include goes against the
direction, feature folders form a circle, a headless file includes a widget header (the headers
of the Qt Widgets folder given) or a folder holds files of two layers. --guide prints the
circles and cross-feature includes as docs/architecture.md lists them; --check-guide exits
with 1 when the page lists them otherwise.
"""
import re
import sys
from pathlib import Path

FEATURES = ("tree", "plan", "editors", "checks", "office", "cad", "base")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)
GUIDE_PAGE = Path("docs") / "architecture.md"
GUIDE_BEGIN = "<!-- include_graph.py --guide: begin -->"
GUIDE_END = "<!-- include_graph.py --guide: end -->"
LAYER_CALL = re.compile(r"^sartol_layer\(", re.M)
# Inside a call: blanks and comments, then a quoted string, a closing bracket or a word.
TOKEN = re.compile(r'(?:\s|#[^\n]*)*(?:"((?:[^"\\]|\\.)*)"|(\)|[^\s")]+))')


def read_layers(cmake_lists):
    """The sartol_layer calls in their order: (name, expressions, named lower layers)."""
    text = cmake_lists.read_text(encoding="utf-8")
    layers = []
    for start in LAYER_CALL.finditer(text):
        tokens, position = [], start.end()
        while True:
            token = TOKEN.match(text, position)
            if token.group(2) == ")":
                break
            tokens.append(token)
            position = token.end()
        name = tokens[0].group(2)
        patterns, depends, in_depends = [], [], False
        for token in tokens[1:]:
            quoted, bare = token.group(1), token.group(2)
            if bare == "DEPENDS":
                in_depends = True
            elif in_depends:
                depends.append(bare)
            else:
                # CMake's string escapes: "\\." is the expression \.
                patterns.append(re.compile(quoted.replace("\\\\", "\\")))
        layers.append((name, patterns, depends))
    return layers


def layer_of(path, layers):
    for name, patterns, _ in layers:
        if any(pattern.search(path) for pattern in patterns):
            return name
    return None


def reach(layers):
    """Each layer and the layers it may include: itself, those it names, and theirs."""
    named = {name: depends for name, _, depends in layers}
    reachable = {}
    for name in named:
        seen, todo = {name}, list(named[name])
        while todo:
            lower = todo.pop()
            if lower not in seen:
                seen.add(lower)
                todo.extend(named.get(lower, ()))
        reachable[name] = seen
    return reachable


def sources(src):
    for path in sorted(src.rglob("*")):
        if path.suffix in (".h", ".cpp"):
            yield path, path.read_text(encoding="utf-8", errors="replace")


def resolve(src, path, name):
    """The file below src/ a quoted include names: beside the including file first, as the
    compiler looks, then from src/ (the layers' include roots mirror src/)."""
    for candidate in (path.parent / name, src / name):
        if candidate.is_file():
            resolved = candidate.resolve()
            if resolved.is_relative_to(src.resolve()):
                return str(resolved.relative_to(src.resolve()))
    return None


def read_includes(src):
    """Every include of a file below src/: (including path, included path), both below src/."""
    found = []
    for path, text in sources(src):
        including = str(path.relative_to(src))
        for name in INCLUDE.findall(text):
            included = resolve(src, path, name)
            if included:
                found.append((including, included))
    return found


def widget_includes(src, layers, widget_headers):
    """Headless files that include a header of Qt Widgets, by its own name or its folder."""
    found = []
    for path, text in sources(src):
        including = str(path.relative_to(src))
        layer = layer_of(including, layers)
        if not layer or layer.endswith("_gui"):
            continue
        for name in SYSTEM_INCLUDE.findall(text):
            if name.startswith("QtWidgets/") or name in widget_headers:
                found.append((including, layer, name))
    return found


def mixed_folders(src, layers):
    """Folders below src/ whose files the declarations put in more than one layer."""
    held = {}
    for path, _ in sources(src):
        including = path.relative_to(src)
        layer = layer_of(str(including), layers)
        if layer:
            held.setdefault(str(including.parent), set()).add(layer)
    return sorted((folder, sorted(names)) for folder, names in held.items() if len(names) > 1)


def unit_graph(includes):
    """Edges between units: a unit is a path below src/ without its extension."""
    edges = {}
    for including, included in includes:
        unit, target = str(Path(including).with_suffix("")), str(Path(included).with_suffix(""))
        edges.setdefault(unit, set())
        if target != unit:
            edges[unit].add(target)
    return edges


def circles(edges):
    """Strongly connected components of more than one node (Tarjan, iterative)."""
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


def feature_of(path):
    top = path.split("/", 1)[0]
    return top if top in FEATURES else None


def cross_feature(edges):
    found = []
    for unit, targets in sorted(edges.items()):
        for target in sorted(targets):
            source_folder, target_folder = feature_of(unit), feature_of(target)
            if source_folder and target_folder and source_folder != target_folder:
                found.append((unit, target))
    return found


def feature_circles(edges):
    folders = {}
    for unit, target in cross_feature(edges):
        folders.setdefault(feature_of(unit), set()).add(feature_of(target))
    return circles(folders)


def against_direction(includes, layers):
    reachable = reach(layers)
    found = []
    for including, included in includes:
        source, target = layer_of(including, layers), layer_of(included, layers)
        if source and target and target not in reachable[source]:
            found.append((including, source, included, target))
    return found


def unit_folder(units):
    """The folder the units of a circle share (the deepest)."""
    parts = [Path(unit).parent.parts for unit in units]
    common = []
    for level in zip(*parts):
        if len(set(level)) != 1:
            break
        common.append(level[0])
    return "/".join(common) or "src"


def guide_lists(edges):
    """The circles and the cross-feature includes, as the guide lists them."""
    lines = ["Circles (a header and its source count as one unit), largest first:", ""]
    for number, group in enumerate(circles(edges), 1):
        folder = unit_folder(group)
        names = ", ".join(f"`{unit[len(folder) + 1:] if folder != 'src' else unit}`"
                          for unit in group)
        lines.append(f"{number}. `{folder}` ({len(group)} units): {names}")
    lines += ["", "Cross-feature includes (feature folder A including feature folder B, which lies "
              "below A):", "", "| from | to | files |", "|---|---|---|"]
    rows = {}
    for unit, target in cross_feature(edges):
        key = (str(Path(unit).parent), str(Path(target).parent))
        rows.setdefault(key, []).append(f"`{Path(unit).name}` → `{Path(target).name}`")
    for (source, target), files in sorted(rows.items()):
        lines.append(f"| `{source}` | `{target}` | {', '.join(files)} |")
    return "\n".join(lines) + "\n"


def guide_on_page(page):
    text = page.read_text(encoding="utf-8")
    if GUIDE_BEGIN not in text or GUIDE_END not in text:
        return None
    return text.split(GUIDE_BEGIN, 1)[1].split(GUIDE_END, 1)[0].strip("\n") + "\n"


def widget_header_names(arguments):
    if "--widgets" not in arguments:
        return set()
    folder = Path(arguments[arguments.index("--widgets") + 1])
    return {path.name for path in folder.iterdir()} if folder.is_dir() else set()


def main():
    arguments = sys.argv[1:]
    flags = {argument for argument in arguments if argument.startswith("--")}
    widget_headers = widget_header_names(arguments)
    if "--widgets" in arguments:
        at = arguments.index("--widgets")
        del arguments[at:at + 2]
    arguments = [argument for argument in arguments if not argument.startswith("--")]
    check = "--check" in flags
    root = Path(arguments[0]) if arguments else Path(__file__).resolve().parent.parent
    layers = read_layers(root / "CMakeLists.txt")
    includes = read_includes(root / "src")
    edges = unit_graph(includes)
    if "--guide" in flags:
        print(guide_lists(edges), end="")
        return 0
    if "--check-guide" in flags:
        listed = guide_on_page(root / GUIDE_PAGE)
        if listed != guide_lists(edges):
            print(f"{GUIDE_PAGE} does not list the circles and cross-feature includes as the code "
                  f"has them; put the output of tools/include_graph.py --guide between its "
                  f"markers")
            return 1
        return 0
    wrong = against_direction(includes, layers)
    folder_circles = feature_circles(edges)
    widgets = widget_includes(root / "src", layers, widget_headers)
    mixed = mixed_folders(root / "src", layers)

    if not check:
        print("layers (a file goes to the first whose expression matches):")
        for name, _, depends in layers:
            print(f"  {name}" + (f" over {', '.join(depends)}" if depends else ""))
        print("circles:")
        for group in circles(edges):
            print("  " + ", ".join(group))
    print("circles across feature folders:")
    for group in folder_circles:
        print("  " + ", ".join(group))
    print("against the direction:")
    for including, source, included, target in wrong:
        print(f"  {including} ({source}) -> {included} ({target})")
    print("widget headers in headless files:")
    for including, layer, name in widgets:
        print(f"  {including} ({layer}) -> <{name}>")
    print("folders of two layers:")
    for folder, names in mixed:
        print(f"  {folder}: {', '.join(names)}")
    if not check:
        print("cross-feature includes:")
        for unit, target in cross_feature(edges):
            print(f"  {unit} -> {target}")
    return 1 if check and (wrong or folder_circles or widgets or mixed) else 0


if __name__ == "__main__":
    sys.exit(main())
