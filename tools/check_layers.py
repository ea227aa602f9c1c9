#!/usr/bin/env python3
"""Fails on an include in src/ that runs the wrong way between the layers of the game.

    platform   includes only platform
    shared     (core, storage, content, ui, analytics) includes shared and platform, and a feature's public header
               only where tools/layers_allowlist.txt says why; core is the bottom of it, and reaches the rest of
               shared only where the allowlist says why
    a feature  includes shared, platform, its own folder, and other features' public headers
    app        includes anything; nothing includes app

A feature's public headers are its interfaces, its data headers and the headers of its screens and popups, as what
they declare shows:
    an interface (i_*.h)  declares only pure virtual member functions (destructors, defaulted or deleted special
                          members, nested types, enumerations, constants and fields aside), overrides nothing, is no
                          Q_OBJECT, and includes only public headers; a struct in it that declares nothing virtual is
                          a record beside the interface (a result, a parameter) and keeps its helpers
    a data header         defines no class (records, enumerations, constants and aliases), declares no virtual member
                          (nor an override, written as one or only named as a base's virtual member) and includes no
                          private header: one that does brings it along, and is private itself
    a screen's header     declares the static Open of a view (a class that derives from View) through which any other
                          screen may open it, and includes no private header (a Q_MOC_INCLUDE aside): one that does is
                          private itself
A file is held to what it reaches through the headers it includes, not only to what it names: a header that another
layer may include must not bring along a header that that layer may not include. A header that the allowlist grants
comes with what it brings of its own feature and with public headers, not with a third feature's private ones. A
Q_MOC_INCLUDE is compiled into the header's own moc file only, so it reaches nothing further for the header's
includers, unless the header includes the same file for real too. Inline files (.inl) are read as headers are, and are
private. A file of any other name that a file includes is read as well, and src/ holds no file of another kind that
nothing includes, beyond those that are no C++ (QML, shaders, images, build lists). An include written through a macro
is followed to the macro's text, and one the check cannot read fails.

Two features that include each other are one tangle: the allowlist names each such pair with its reason
(`A <-> B: why`), and there are at most MAX_TWO_WAY_PAIRS of them. An allowlist entry names the header it grants,
never a whole folder: a wildcard in its TO stays inside its folder, and the entry fails when it matches a header that
no include takes through it.

docs/architecture.md holds the table of the features' dependencies that --table prints; the check fails when it is
no longer the tree's.

Usage: tools/check_layers.py [--root DIR] [--table | --write-docs]
"""

import argparse
import collections
import fnmatch
import os
import re
import sys

SHARED = {"core", "storage", "content", "ui", "analytics"}
MAX_TWO_WAY_PAIRS = 10
DOCS = os.path.join("docs", "architecture.md")
# What the check reads: headers, the inline files that headers include, and sources; and any other file that one of
# them includes, whatever its name.
SOURCES = (".h", ".hpp", ".inl", ".cpp")
# The files of src/ that are no C++ and that nothing includes: QML, shaders, images, build lists and settings. Any
# other file there is refused, since code in it would go unread.
OTHER_KINDS = (".qml", ".js", ".frag", ".vert", ".svg", ".png", ".txt", ".json", ".ini")
TABLE_BEGIN = "<!-- check_layers.py --write-docs: from here -->"
TABLE_END = "<!-- check_layers.py --write-docs: to here -->"

# moc compiles a Q_MOC_INCLUDE into the same library, so it counts as well.
INCLUDE = re.compile(r'^\s*#\s*include\s*(.*?)\s*$|^\s*Q_MOC_INCLUDE\(\s*(.*?)\s*\)')
LITERAL = re.compile(r'^[<"]([^>"]+)[>"]')
DEFINE = re.compile(r'^\s*#\s*define\s+(\w+)\s+([<"][^>"]+[>"])\s*$', re.M)
CLASS_DEFINITION = re.compile(r"^\s*(template\s*<[^>]*>\s*)?class\s+\w+[^;]*$", re.M)
POPUP_OPEN = re.compile(r"^\s*static\s+[^;]*\bOpen\s*\(", re.M)
# What every screen and popup derives from.
VIEW = "View"


def layer_of(path):
    top = path.split("/", 1)[0]
    if top in SHARED:
        return "shared"
    return top


def is_feature(layer):
    return layer not in ("shared", "platform", "app")


def without_directives(code):
    """The code without its preprocessor lines, whose names are no class's."""
    return re.sub(r"^\s*#.*$", "", code, flags=re.M)


def code_of(text):
    """The text without comments and the contents of strings, for reading declarations."""
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def virtual_declarations(code):
    """Each virtual function that a header declares, as written after `virtual`."""
    for match in re.finditer(r"\bvirtual\b", code):
        after = code[match.end() :]
        # A virtual base (`public virtual Shared`) is no function.
        if re.search(r"(public|protected|private)\s*$", code[: match.start()]) or re.match(
            r"\s*(public|protected|private)\b", after
        ):
            continue
        depth, end = 0, len(after)
        for index, char in enumerate(after):
            depth += {"(": 1, ")": -1}.get(char, 0)
            if depth == 0 and char in ";{":
                end = index
                break
        yield " ".join(after[:end].split())


def impure_virtual(code):
    """The first virtual function that a header declares without making it pure, destructors aside, or None."""
    for declaration in virtual_declarations(code):
        if not declaration.startswith("~") and not re.search(r"=\s*0$", declaration):
            return declaration
    return None


def matching(code, start, opening, closing):
    """The index of the bracket that closes the one at START."""
    depth = 0
    for index in range(start, len(code)):
        if code[index] == opening:
            depth += 1
        elif code[index] == closing:
            depth -= 1
            if depth == 0:
                return index
    return len(code)


CLASS_HEAD = re.compile(r"\b(class|struct)\s+(\w+)\b[^;{}()]*\{")
ACCESS = re.compile(r"^\s*(?:(?:public|protected|private)(?:\s+(?:slots|Q_SLOTS))?|signals|Q_SIGNALS)\s*:")
NO_FUNCTION = re.compile(r"^(using|typedef|friend|enum|struct|class|union|static_assert|template\s*<.*>\s*using)\b")


def classes_of(code, with_bases=False):
    """(keyword, name, body) of each class or struct that CODE defines, nested ones too; with the names of its bases
    after the name when asked."""
    for match in CLASS_HEAD.finditer(code):
        if not re.search(r"\benum\s*$", code[: match.start()]):
            body = code[match.end() : matching(code, match.end() - 1, "{", "}")]
            if with_bases:
                yield match[1], match[2], bases_of(match[0]), body
            else:
                yield match[1], match[2], body


def bases_of(head):
    """The unqualified names of the bases that a class head (`class A final : public B<C>, D {`) lists."""
    bases = re.sub(r"\w+::", "", without_template_arguments(head.rstrip("{"))).split(":", 1)
    if len(bases) < 2:
        return []
    names = []
    for base in bases[1].split(","):
        words = [word for word in re.findall(r"\w+", base) if word not in ("public", "protected", "private", "virtual")]
        if words:
            names.append(words[-1])
    return names


def function_name(head):
    """The name of the member function that HEAD declares, or None for what is no function."""
    declaration = " ".join(head.split())
    if not declaration or NO_FUNCTION.match(declaration) or re.match(r"^[A-Z][A-Z0-9_]*\s*\(", declaration):
        return None
    plain = without_template_arguments(declaration)
    paren = plain.find("(")
    if paren < 0 or ("=" in plain[:paren] and "operator" not in plain[:paren]):
        return None
    name = re.search(r"(operator\s*\S+|~?\w+)\s*$", plain[:paren])
    return name[1] if name else None


def members_of(body):
    """Each member that a class body declares at its own depth, as written before its body if it has one."""
    head, index = "", 0
    while index < len(body):
        char = body[index]
        if char in "({":
            end = matching(body, index, char, ")" if char == "(" else "}")
            if char == "(":
                head += body[index : end + 1]
            else:
                yield head
                head = ""
            index = end + 1
        elif char == ";":
            yield head
            head, index = "", index + 1
        else:
            head, index = ACCESS.sub("", head + char), index + 1
    yield head


def without_template_arguments(text):
    previous = None
    while previous != text:
        previous, text = text, re.sub(r"<[^<>]*>", "", text)
    return text


def impure_member(head):
    """The member function that HEAD declares unless it is pure virtual, a destructor or a defaulted or deleted
    special member; None for those and for what is no function (a field, a nested type, a constant, a macro)."""
    if function_name(head) is None:
        return None
    declaration = " ".join(head.split())
    if re.search(r"=\s*(default|delete)$", declaration) or re.match(r"^(virtual\s+)?~", declaration):
        return None
    if re.match(r"^virtual\b", declaration) and re.search(r"=\s*0$", declaration):
        return None
    return declaration


def not_pure_member(code):
    """(class, member) for the first member function of an interface's class that is not pure virtual, or None. A
    struct that declares nothing virtual is a record beside the interface (a result, a parameter) and keeps its
    helpers."""
    for keyword, name, body in classes_of(without_directives(code)):
        if keyword == "struct" and not re.search(r"\bvirtual\b", body):
            continue
        for head in members_of(body):
            impure = impure_member(head)
            if impure:
                return name, impure
    return None


class Classes:
    """The classes that the headers of the tree define, by name: their bases and the member functions they make
    virtual, by writing `virtual`, `override` or `final`."""

    def __init__(self, texts):
        self.bases, self.virtuals = collections.defaultdict(set), collections.defaultdict(set)
        for path, text in texts.items():
            if path.endswith(".cpp"):
                continue
            for _, name, bases, body in classes_of(code_of(without_directives(text)), True):
                self.bases[name].update(bases)
                for head in members_of(body):
                    function = function_name(head)
                    if function and not function.startswith("~") and re.search(r"\b(virtual|override|final)\b", head):
                        self.virtuals[name].add(function)

    def ancestors(self, name):
        """Every class that NAME derives from, through the tree's classes."""
        seen, stack = set(), list(self.bases.get(name, ()))
        while stack:
            base = stack.pop()
            if base not in seen:
                seen.add(base)
                stack.extend(self.bases.get(base, ()))
        return seen

    def is_view(self, name):
        return VIEW in self.ancestors(name)

    def overridden(self, name, function):
        """The base of NAME whose virtual FUNCTION it overrides, or None."""
        return next((base for base in sorted(self.ancestors(name)) if function in self.virtuals.get(base, ())), None)


def public_kind(text, header, classes):
    """(What makes a header of a feature reachable from elsewhere, or None; why it is not an interface)."""
    name = os.path.basename(header)
    if not name.endswith(".h"):
        return None, None
    code = code_of(text)
    if name.startswith("i_"):
        impure = impure_virtual(code)
        if impure:
            return None, f"an interface declares only pure virtual functions, not `virtual {impure}`"
        if re.search(r"\b(override|final|Q_OBJECT)\b", code):
            return None, "an interface overrides nothing and is no Q_OBJECT"
        not_pure = not_pure_member(code)
        if not_pure:
            return None, f"an interface's member functions are pure virtual, not `{not_pure[1]}` of {not_pure[0]}"
        return "interface", None
    records = list(classes_of(without_directives(code)))
    if "Q_OBJECT" not in code and not CLASS_DEFINITION.search(code):
        virtual = next(virtual_declarations(code), None)
        if virtual is not None:
            return None, f"a data header declares no virtual member, not `virtual {virtual}`"
        overrides = re.search(r"[^;{}]*\b(override|final)\b", code)
        if overrides:
            return None, f"a data header declares no virtual member, not `{' '.join(overrides[0].split())}`"
        # An override need not say so: a member of the same name as a base's virtual one is one too.
        for _, record, body in records:
            for head in members_of(body):
                function = function_name(head)
                base = function and not function.startswith("~") and classes.overridden(record, function)
                if base:
                    return None, (
                        f"a data header declares no virtual member, not `{' '.join(head.split())}` of {record}, "
                        f"which overrides {base}'s"
                    )
        return "data", None
    views = [
        record
        for _, record, body in records
        if POPUP_OPEN.search(body)
    ]
    if any(classes.is_view(record) for record in views):
        return "screen", None
    if views:
        return None, f"a screen's header declares the static Open of a view, and {views[0]} is no view"
    return None, None


def read_allowlist(path):
    """Entries `FROM -> TO: reason` over paths below src/, and `A <-> B: reason` for two features."""
    entries, pairs = [], []
    with open(path, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            pair = re.fullmatch(r"([\w]+)\s*<->\s*([\w]+)\s*:\s*(.+)", line)
            if pair:
                pairs.append({"pair": frozenset((pair[1], pair[2])), "line": number, "used": False})
                continue
            match = re.fullmatch(r"(\S+)\s*->\s*(\S+)\s*:\s*(.+)", line)
            if not match:
                sys.exit(f"{path}:{number}: expected `FROM -> TO: reason` or `FEATURE <-> FEATURE: reason`")
            entries.append({"from": match[1], "to": match[2], "line": number, "used": False, "granted": set()})
    return entries, pairs


WILDCARD = re.compile(r"[*?[]")


def grants_a_folder(pattern):
    """Whether a TO pattern names no header: it has no folder, a wildcard in its folder, or a name that is all
    wildcards but for its extension."""
    folder, name = os.path.split(pattern)
    return not folder or bool(WILDCARD.search(folder)) or not re.sub(r"\[[^]]*\]|[*?]|\.[\w*?[\]]+$", "", name)


def names_header(target, pattern):
    """Whether a TO pattern matches TARGET, one step of the path at a time: a wildcard never reaches into a folder."""
    steps, pattern_steps = target.split("/"), pattern.split("/")
    return len(steps) == len(pattern_steps) and all(map(fnmatch.fnmatchcase, steps, pattern_steps))


class Tree:
    """Every file of src/ with the includes it names, resolved as the compiler finds them."""

    def __init__(self, src):
        self.src = src
        self.texts = {}
        # The files of src/ that the check neither reads nor knows as no C++.
        self.unknown = []
        for folder, _, files in os.walk(src):
            for name in sorted(files):
                path = os.path.join(folder, name)
                if name.endswith(SOURCES):
                    self._read(os.path.relpath(path, src))
                elif not name.endswith(OTHER_KINDS):
                    self.unknown.append(os.path.relpath(path, src))
        self.macros = {}
        for text in self.texts.values():
            for name, value in DEFINE.findall(text):
                self.macros.setdefault(name, value)
        self.includes = {}
        # Q_MOC_INCLUDE: compiled into the header's own moc file, so it reaches nothing further for its includers.
        self.moc_only, self.real = set(), set()
        self.unreadable = []
        # A file that an include reaches is read too, whatever its name, and so on through what it includes.
        pending = sorted(self.texts)
        while pending:
            for path in pending:
                self.includes[path] = list(self._includes_of(path))
            pending = sorted({t for p in pending for _, t in self.includes[p] if t not in self.texts})
            for path in pending:
                self._read(path)
                for name, value in DEFINE.findall(self.texts[path]):
                    self.macros.setdefault(name, value)
        self.unknown = [path for path in self.unknown if path not in self.texts]
        # A header that also includes the file for real brings it along, whatever else names it to moc.
        self.moc_only -= self.real
        self.classes = Classes(self.texts)
        self.kinds, self.why_private = {}, {}
        for path, text in self.texts.items():
            if is_feature(layer_of(path)):
                self.kinds[path], self.why_private[path] = public_kind(text, path, self.classes)
        # A data header or a screen's header brings what it includes: one that includes a private header is private
        # too. A screen's Q_MOC_INCLUDE reaches nothing further, so it does not count.
        changed = True
        while changed:
            changed = False
            for path, kind in self.kinds.items():
                private = [
                    t
                    for _, t in self.includes[path]
                    if is_feature(layer_of(t)) and self.kinds.get(t) is None and (path, t) not in self.moc_only
                ]
                if kind in ("data", "screen") and private:
                    self.kinds[path], self.why_private[path] = None, f"it includes {private[0]}, which is private"
                    changed = True

    def _read(self, path):
        with open(os.path.join(self.src, path), encoding="utf-8", errors="replace") as file:
            self.texts[path] = file.read()

    def _includes_of(self, path):
        text = self.texts[path]
        own_macros = dict(DEFINE.findall(text))
        folder = os.path.dirname(os.path.join(self.src, path))
        for number, line in enumerate(text.split("\n"), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            written = (match[1] if match[1] is not None else match[2]).split("//")[0].strip()
            literal = LITERAL.match(written)
            if not literal:
                value = own_macros.get(written) or self.macros.get(written)
                literal = LITERAL.match(value) if value else None
                if not literal:
                    self.unreadable.append((path, number, written))
                    continue
            # As the compiler looks: beside the file first, then from src/.
            for base in (folder, self.src):
                target = os.path.normpath(os.path.join(base, literal[1]))
                if os.path.isfile(target) and target.startswith(self.src + os.sep):
                    pair = (path, os.path.relpath(target, self.src))
                    (self.moc_only if match[2] is not None else self.real).add(pair)
                    yield number, os.path.relpath(target, self.src)
                    break

    def kind(self, path):
        return self.kinds.get(path)

    def reach(self, path):
        """Each header that PATH reaches through the headers it includes: the include of PATH that it comes by, and
        the chain of headers from there."""
        reached = {}
        for number, first in self.includes[path]:
            stack = [(first, [first])]
            while stack:
                current, chain = stack.pop()
                if current in reached or current == path:
                    continue
                reached[current] = (number, chain)
                for _, target in self.includes.get(current, []):
                    if (current, target) not in self.moc_only:
                        stack.append((target, chain + [target]))
        return reached

    def feature_pairs(self):
        """For each directed pair of features, how many includes run along it."""
        pairs = collections.Counter()
        for path, includes in self.includes.items():
            have = layer_of(path)
            for _, target in includes:
                want = layer_of(target)
                if is_feature(have) and is_feature(want) and have != want:
                    pairs[(have, want)] += 1
        return pairs


def problem(tree, source, target):
    """Why SOURCE may not reach TARGET, or None when it may."""
    have, want = layer_of(source), layer_of(target)
    if have == want == "shared" and source.startswith("core/") and not target.startswith("core/"):
        return "core is the bottom of the shared code: it reaches the rest only where the allowlist says why"
    if have == want or want == "platform" or have == "app":
        return None
    if want == "app":
        return "nothing includes the start-up order"
    if have == "platform":
        return "the engine includes only the engine"
    if want == "shared":
        return None
    kind = tree.kind(target)
    if have == "shared":
        article = "an" if kind == "interface" else "a"
        return f"shared code reaches a feature only where the allowlist says why ({article} {kind or 'private'} header)"
    if kind is None:
        why = tree.why_private.get(target)
        return f"{target} is private to {want}" + (f", as {why}" if why else "") + ": include its interface or data header"
    return None


def dependency_table(tree):
    """The layers and, for each feature, the features it includes, as docs/architecture.md shows them."""
    pairs = tree.feature_pairs()
    features = sorted({layer_of(path) for path in tree.texts if is_feature(layer_of(path))})
    lines = [
        f"The layers, from the bottom up: platform; shared ({', '.join(sorted(SHARED))}); the {len(features)} "
        "features; app. Between the features:",
        "",
        "| Feature | Includes the features | Included by |",
        "|---|---|---|",
    ]
    for feature in features:
        uses = sorted(want for have, want in pairs if have == feature)
        used_by = sorted(have for have, want in pairs if want == feature)
        both = set(uses) & set(used_by)
        shown = ", ".join(f"**{name}**" if name in both else name for name in uses) or "none"
        lines.append(f"| {feature} | {shown} | {', '.join(used_by) or 'none'} |")
    two_way = sorted({tuple(sorted(pair)) for pair in pairs if (pair[1], pair[0]) in pairs})
    lines.append("")
    lines.append(
        f"{len(pairs)} of the {len(features) * (len(features) - 1)} directed pairs of features are used; "
        f"{len(two_way)} pairs include each other (in bold above): "
        + (", ".join(f"{a} and {b}" for a, b in two_way) or "none")
        + "."
    )
    return "\n".join(lines) + "\n"


def docs_problem(root, table):
    path = os.path.join(root, DOCS)
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as file:
        text = file.read()
    start, end = text.find(TABLE_BEGIN), text.find(TABLE_END)
    if start < 0 or end < start:
        return f"{DOCS} lacks the features' table between `{TABLE_BEGIN}` and `{TABLE_END}`"
    if text[start + len(TABLE_BEGIN) : end].strip() != table.strip():
        return f"{DOCS}: the features' table is not the tree's any more: run tools/check_layers.py --write-docs"
    return None


def write_docs(root, table):
    path = os.path.join(root, DOCS)
    with open(path, encoding="utf-8") as file:
        text = file.read()
    start, end = text.find(TABLE_BEGIN), text.find(TABLE_END)
    if start < 0 or end < start:
        sys.exit(f"{DOCS} lacks the markers `{TABLE_BEGIN}` and `{TABLE_END}`")
    with open(path, "w", encoding="utf-8") as file:
        file.write(text[: start + len(TABLE_BEGIN)] + "\n\n" + table + "\n" + text[end:])


def failures_of(root):
    src = os.path.join(root, "src")
    allowlist_path = os.path.join(root, "tools", "layers_allowlist.txt")
    allowlist, pair_entries = read_allowlist(allowlist_path)
    tree = Tree(src)
    failures = []

    def allowed(source, target):
        matches = [
            entry
            for entry in allowlist
            if fnmatch.fnmatchcase(source, entry["from"]) and names_header(target, entry["to"])
        ]
        for entry in matches:
            entry["used"] = True
            entry["granted"].add(target)
        return bool(matches)

    for path in tree.unknown:
        failures.append(
            f"src/{path}: a file of a kind that the check does not read: name C++ files {', '.join(SOURCES)}, or add "
            "a kind that is no C++ to OTHER_KINDS in tools/check_layers.py"
        )

    for path, number, written in tree.unreadable:
        failures.append(f"src/{path}:{number}: includes {written}, which the check cannot read: name the header")

    for source in sorted(tree.texts):
        for number, target in tree.includes[source]:
            why = problem(tree, source, target)
            if why is not None and not allowed(source, target):
                failures.append(f"src/{source}:{number}: includes {target}: {why}")
        direct = {target for _, target in tree.includes[source]}
        for target, (number, chain) in sorted(tree.reach(source).items()):
            why = problem(tree, source, target)
            if target in direct or why is None or allowed(source, target):
                continue
            steps = chain[:-1]
            # A step that fails is reported itself, and so is a header of the file's own layer that lets it through.
            if any(problem(tree, source, step) and not allowed(source, step) for step in steps):
                continue
            if layer_of(steps[0]) == layer_of(source) and (source.startswith("core/") == steps[0].startswith("core/")):
                continue
            # A header that the allowlist grants comes with what it brings of its own feature and with public headers,
            # but not with a third feature's private ones.
            granted = [step for step in steps if problem(tree, source, step) and allowed(source, step)]
            if granted and (tree.kind(target) is not None or any(layer_of(g) == layer_of(target) for g in granted)):
                continue
            failures.append(f"src/{source}:{number}: reaches {target} through {' -> '.join(steps)}: {why}")

    for path, kind in sorted(tree.kinds.items()):
        for number, target in tree.includes[path] if kind == "interface" else []:
            if is_feature(layer_of(target)) and tree.kind(target) is None and not allowed(path, target):
                failures.append(f"src/{path}:{number}: includes {target}: an interface includes only public headers")

    for entry in allowlist:
        shown = f"tools/layers_allowlist.txt:{entry['line']}: {entry['from']} -> {entry['to']}"
        if grants_a_folder(entry["to"]):
            failures.append(f"{shown} grants a whole folder: name the header")
            continue
        # A pattern grants no more than the includes take, so that a header added beside them is not granted unseen.
        spare = sorted(path for path in tree.texts if names_header(path, entry["to"]) and path not in entry["granted"])
        if entry["used"] and spare:
            failures.append(f"{shown} also grants {', '.join(spare)}, which no include needs: name the header")

    pairs = tree.feature_pairs()
    two_way = sorted({tuple(sorted(pair)) for pair in pairs if (pair[1], pair[0]) in pairs})
    for a, b in two_way:
        entries = [entry for entry in pair_entries if entry["pair"] == frozenset((a, b))]
        for entry in entries:
            entry["used"] = True
        if not entries:
            failures.append(
                f"{a} and {b} include each other ({pairs[(a, b)]} and {pairs[(b, a)]} includes): break the tangle, "
                f"or say why in tools/layers_allowlist.txt as `{a} <-> {b}: reason`"
            )
    if len(two_way) > MAX_TWO_WAY_PAIRS:
        failures.append(f"{len(two_way)} pairs of features include each other, more than {MAX_TWO_WAY_PAIRS}")

    for entry in allowlist + pair_entries:
        if not entry["used"]:
            shown = " <-> ".join(sorted(entry["pair"])) if "pair" in entry else f"{entry['from']} -> {entry['to']}"
            failures.append(f"tools/layers_allowlist.txt:{entry['line']}: {shown} matches no include any more: remove it")

    table_problem = docs_problem(root, dependency_table(tree))
    if table_problem:
        failures.append(table_problem)
    return failures, tree


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    parser.add_argument("--table", action="store_true", help="print the features' table that the docs hold")
    parser.add_argument("--write-docs", action="store_true", help="write that table into docs/architecture.md")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    if args.table or args.write_docs:
        table = dependency_table(Tree(os.path.join(root, "src")))
        if args.write_docs:
            write_docs(root, table)
        else:
            print(table, end="")
        return 0

    failures, _ = failures_of(root)
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} fault(s) in the layering; see docs/architecture.md")
        return 1
    print("The includes keep to the layers.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
