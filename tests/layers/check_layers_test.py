#!/usr/bin/env python3
"""The layering check on a small tree of its own: what it lets through, what it stops, a stale allowlist, includes
written through macros, entries that grant a folder, features that include each other and the docs' table."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check_layers.py")
sys.path.insert(0, os.path.dirname(CHECK))
from check_layers import MAX_TWO_WAY_PAIRS  # noqa: E402

# A file of each kind that an include can reach.
TREE = {
    "platform/scene/view.h": "class View {\n};\n",
    "ui/kit/button.h": "class Button {\n};\n",
    "core/clock.h": "struct Clock {};\n",
    "combat/i_battle.h": "class IBattle {\n};\n",
    "combat/battle_types.h": "enum class Side { Hero, Enemy };\nstruct Hit {\n    int damage = 0;\n};\n",
    "combat/battle_screen.h": "class BattleScreen : public View {\n    Q_OBJECT\npublic:\n    static Task<> Open(int world);\n};\n",
    "combat/enemy.h": "class Enemy {\n    Q_OBJECT\n};\n",
    "combat/hand/hand.h": "class Hand {\n};\n",
    "app/game.h": "class Game {\n};\n",
    # Allowed by the allowlist below.
    "hub/menu.cpp": '#include "combat/hand/hand.h"\n',
}

CASES = [
    # (file that includes, what it includes, passes)
    ("platform/scene/view.cpp", "platform/scene/view.h", True),
    ("platform/scene/view.cpp", "ui/kit/button.h", False),
    ("platform/scene/view.cpp", "../../ui/kit/button.h", False),
    ("core/clock.cpp", "platform/scene/view.h", True),
    ("ui/kit/button.cpp", "core/clock.h", True),
    ("core/clock.cpp", "ui/kit/button.h", False),
    ("ui/kit/button.cpp", "combat/i_battle.h", False),
    ("core/clock.cpp", "combat/enemy.h", False),
    ("combat/hand/hand.cpp", "combat/enemy.h", True),
    ("combat/hand/hand.cpp", "../enemy.h", True),
    ("run/map.cpp", "combat/i_battle.h", True),
    ("run/map.cpp", "combat/battle_types.h", True),
    ("run/map.cpp", "combat/battle_screen.h", True),
    ("run/map.cpp", "combat/enemy.h", False),
    ("run/map.cpp", "combat/hand/hand.h", False),
    ("run/map.cpp", "app/game.h", False),
    ("app/game.cpp", "combat/enemy.h", True),
]

ALLOWLIST = "# test\nhub/* -> combat/hand/hand.h: the menu shows a hand\n"


def check(includer, included, allowlist=ALLOWLIST, extra=None, docs=None, write_docs=False):
    """Runs the check on TREE with one more include, and EXTRA files over it."""
    with tempfile.TemporaryDirectory() as root:
        files = dict(TREE)
        files[includer] = files.get(includer, "") + f'#include "{included}"\n'
        files.update(extra or {})
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, "src", path)), exist_ok=True)
            with open(os.path.join(root, "src", path), "w", encoding="utf-8") as file:
                file.write(text)
        os.makedirs(os.path.join(root, "tools"))
        with open(os.path.join(root, "tools", "layers_allowlist.txt"), "w", encoding="utf-8") as file:
            file.write(allowlist)
        if docs is not None:
            os.makedirs(os.path.join(root, "docs"))
            with open(os.path.join(root, "docs", "architecture.md"), "w", encoding="utf-8") as file:
                file.write(docs)
        if write_docs:
            subprocess.run([sys.executable, CHECK, "--root", root, "--write-docs"], check=True)
        return subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)


class CheckLayers(unittest.TestCase):
    def test_includes(self):
        for includer, included, passes in CASES:
            with self.subTest(includer=includer, included=included):
                result = check(includer, included)
                self.assertEqual(result.returncode == 0, passes, result.stdout)
                if not passes:
                    self.assertIn(f"src/{includer}:", result.stdout)

    def test_without_its_entry_an_allowed_include_fails(self):
        result = check("run/map.cpp", "combat/i_battle.h", "")
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/hub/menu.cpp:1: includes combat/hand/hand.h", result.stdout)

    def test_an_entry_that_no_include_needs_fails(self):
        result = check("run/map.cpp", "combat/i_battle.h", ALLOWLIST + "run/* -> combat/enemy.h: gone\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("layers_allowlist.txt:3", result.stdout)

    def test_an_entry_without_a_reason_is_refused(self):
        result = check("run/map.cpp", "combat/i_battle.h", "run/* -> combat/enemy.h\n")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("expected `FROM -> TO: reason`", result.stdout + result.stderr)


    def test_a_header_is_public_by_what_it_declares(self):
        extra = {
            "combat/hit_rows.h": '#include "combat/hand/hand.h"\nstruct Rows {};\n',
            "core/event.h": "struct Event {\n    virtual ~Event() = default;\n    virtual QString Name() const = 0;\n};\n",
            "ui/popups/popup_graphics.h": "class PopupGraphics : public View {\n    Q_OBJECT\n};\n",
        }
        for header, text, passes in [
            ("combat/i_pure.h", "class I : public virtual Shared {\npublic:\n    virtual ~I() = default;\n"
             "    virtual Routine Hit(int damage,\n                        bool hidden) = 0;\n};\n", True),
            ("combat/i_half.h", "class I {\npublic:\n    virtual int Hp() const { return 0; }\n};\n", False),
            ("combat/i_done.h", "class I : public IBattle {\npublic:\n    int Hp() const override;\n};\n", False),
            ("combat/i_view.h", "class I {\n    Q_OBJECT\n};\n", False),
            ("combat/hit_types.h", '#include "combat/battle_types.h"\nstruct Hits {};\n', True),
            ("combat/hit_rows.h", '#include "combat/hand/hand.h"\nstruct Rows {};\n', False),
            ("combat/hit_list.h", '#include "combat/hit_rows.h"\nstruct List {};\n', False),
            ("combat/hit_kinds.h", "struct Kind : Asset {\n    virtual int Hits() const { return 0; }\n};\n", False),
            ("combat/hit_rule.h", "struct Rule : Asset {\n    virtual bool Holds(\n        int hp) const = 0;\n};\n", False),
            ("combat/hit_event.h", "struct HitEvent : Event {\n    QString Name() const override;\n};\n", False),
            # An override that does not say so is one all the same, through any depth of bases.
            ("combat/hit_named.h", '#include "core/event.h"\nstruct HitNamed : Event {\n    QString Name() const;\n};\n',
             False),
            ("combat/hit_rename.h", '#include "combat/hit_base.h"\nstruct Rename : HitBase {\n    QString Name() const;\n};\n',
             False),
            ("combat/hit_count.h", '#include "core/event.h"\nstruct HitCount : Event {\n    int Count() const;\n};\n',
             True),
            ("combat/hit_screen.h",
             '#include "combat/hit_rows.h"\nclass S : public View {\npublic:\n    static Task<> Open();\n};\n', False),
            ("combat/hit_popup.h",
             '#include "combat/battle_types.h"\nclass S : public View {\npublic:\n    static Task<> Open();\n};\n', True),
            ("combat/hit_dialog.h", '#include "ui/popups/popup_graphics.h"\n'
             "class D final : public ui::PopupGraphics {\n    Q_OBJECT\npublic:\n    static Task<> Open();\n};\n", True),
            # A class that is no view does not become a screen by a static Open.
            ("combat/hit_maker.h", "class Maker {\npublic:\n    static Task<> Open();\n    int Hits() const;\n};\n",
             False),
        ]:
            with self.subTest(header=header):
                base = {"combat/hit_base.h": "struct HitBase : Event {\n};\n"}
                result = check("run/map.cpp", header, extra={**extra, **base, header: text})
                self.assertEqual(result.returncode == 0, passes, result.stdout)
                if not passes:
                    self.assertIn(f"src/run/map.cpp:1: includes {header}: {header} is private to combat", result.stdout)

    def test_an_interface_declares_only_pure_virtual_member_functions(self):
        pure = (
            "struct Result {\n    int hp = 0;\n    bool Alive() const { return hp > 0; }\n};\n"
            "class I {\npublic:\n    struct Row { int hp{0}; };\n    enum class Kind { Hero, Enemy };\n"
            "    static constexpr int kMost = 3;\n    MultiTaskAsyncDelegate<int> OnHit;\n    virtual ~I() = default;\n"
            "    I& operator=(const I&) = delete;\n    virtual Result Hit(int damage,\n"
            "                       std::function<void(int)> done) const = 0;\n\nprotected:\n    I() = default;\n};\n"
            "inline bool Alive(const I& battle) { return battle.Hit(0, {}).Alive(); }\n"
        )
        for text, member in [
            (pure, None),
            ("class I {\npublic:\n    virtual int Hp() const = 0;\n    bool Alive() const { return Hp() > 0; }\n};\n",
             "`bool Alive() const` of I"),
            ("class I {\npublic:\n    virtual int Hp() const = 0;\n    int Lost() const;\n};\n", "`int Lost() const` of I"),
            ("class I {\npublic:\n    static Task<> Start(int world);\n};\n", "`static Task<> Start(int world)` of I"),
            ("class I {\nprotected:\n    int& Row() { return row_; }\n};\n", "`int& Row()` of I"),
            ("class I {\npublic:\n    template <class T>\n    T As() { return T(); }\n};\n", "`template <class T> T As()` of I"),
            ("class Cache {\npublic:\n    int Size() const { return 0; }\n};\nclass I {\n};\n", "`int Size() const` of Cache"),
            ("struct Cache {\n    virtual ~Cache() = default;\n    int Size() const { return 0; }\n};\n",
             "`int Size() const` of Cache"),
        ]:
            with self.subTest(text=text):
                result = check("run/map.cpp", "combat/i_hits.h", extra={"combat/i_hits.h": text})
                self.assertEqual(result.returncode == 0, member is None, result.stdout)
                if member:
                    self.assertIn(
                        "src/run/map.cpp:1: includes combat/i_hits.h: combat/i_hits.h is private to combat, as an "
                        f"interface's member functions are pure virtual, not {member}",
                        result.stdout,
                    )

    def test_an_interface_includes_only_public_headers(self):
        extra = {"combat/i_battle.h": '#include "combat/enemy.h"\nclass IBattle {\n};\n'}
        result = check("run/map.cpp", "combat/i_battle.h", extra=extra)
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/combat/i_battle.h:1: includes combat/enemy.h: an interface includes only public", result.stdout)

    def test_a_file_is_held_to_what_it_reaches_through_the_headers_it_includes(self):
        screen = "class BattleScreen : public View {\npublic:\n    static Task<> Open(int world);\n};\n"
        for extra, passes, fault in [
            ({"combat/battle_screen.h": '#include "combat/hand/hand.h"\n' + screen}, False,
             "src/run/map.cpp:1: includes combat/battle_screen.h: combat/battle_screen.h is private to combat, as it "
             "includes combat/hand/hand.h"),
            ({"combat/battle_screen.h": 'Q_MOC_INCLUDE("combat/hand/hand.h")\n' + screen}, True, None),
            # Naming the view to moc as well does not hide a real include of it.
            ({"combat/battle_screen.h": '#include "combat/hand/hand.h"\nQ_MOC_INCLUDE("combat/hand/hand.h")\n' + screen},
             False, "src/run/map.cpp:1: includes combat/battle_screen.h: combat/battle_screen.h is private to combat, "
             "as it includes combat/hand/hand.h"),
            ({"combat/battle_screen.h": 'Q_MOC_INCLUDE("combat/hand/hand.h")\n#include "combat/hand/hand.h"\n' + screen},
             False, "combat/battle_screen.h is private to combat"),
            ({"combat/battle_screen.h": '#include "ui/kit/button.h"\n' + screen,
              "ui/kit/button.h": '#include "combat/enemy.h"\nclass Button {\n};\n'}, False,
             "src/run/map.cpp:1: reaches combat/enemy.h through combat/battle_screen.h -> ui/kit/button.h"),
            ({"combat/hand/hand.h": '#include "run/route.h"\nclass Hand {\n};\n',
              "run/route.h": "class Route {\n};\n"}, False,
             "src/hub/menu.cpp:1: reaches run/route.h through combat/hand/hand.h"),
            ({"combat/hand/hand.h": '#include "combat/enemy.h"\nclass Hand {\n};\n'}, True, None),
        ]:
            with self.subTest(extra=extra):
                result = check("run/map.cpp", "combat/battle_screen.h", extra=extra)
                self.assertEqual(result.returncode == 0, passes, result.stdout)
                if fault:
                    self.assertIn(fault, result.stdout)

    def test_an_include_written_through_a_macro_is_followed_to_its_text(self):
        for extra, passes in [
            ({"run/map.cpp": '#define ENEMY "combat/enemy.h"\n#include ENEMY\n'}, False),
            ({"run/map.cpp": '#include BATTLE_TYPES\n', "run/names.h": '#define BATTLE_TYPES <combat/battle_types.h>\n'}, True),
            ({"run/map.cpp": '#include BATTLE_TYPES\n', "run/names.h": '#define BATTLE_TYPES <combat/enemy.h>\n'}, False),
        ]:
            with self.subTest(extra=extra):
                result = check("run/map.cpp", "combat/i_battle.h", extra=extra)
                self.assertEqual(result.returncode == 0, passes, result.stdout)
                if not passes:
                    self.assertRegex(result.stdout, r"src/run/map.cpp:\d: includes combat/enemy.h: .* private")

    def test_an_include_that_the_check_cannot_read_fails(self):
        result = check("run/map.cpp", "combat/i_battle.h", extra={"run/map.cpp": "#include HEADER_OF(enemy)\n"})
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/run/map.cpp:1: includes HEADER_OF(enemy), which the check cannot read", result.stdout)

    def test_an_entry_that_grants_a_whole_folder_fails(self):
        for target, passes in [
            ("combat/hand/*", False),
            ("combat/*/hand.h", False),
            ("combat/hand/*.h", False),
            ("combat*", False),
            ("combat/hand/[a-z]*.h", False),
            ("combat/hand/[!x]*", False),
            ("combat/hand/ha*.h", True),
        ]:
            with self.subTest(target=target):
                result = check("run/map.cpp", "combat/i_battle.h", f"hub/* -> {target}: the menu shows a hand\n")
                self.assertEqual(result.returncode == 0, passes, result.stdout)
                if not passes:
                    self.assertIn(f"hub/* -> {target} grants a whole folder", result.stdout)

    def test_a_pattern_grants_only_the_headers_that_includes_take(self):
        allowlist = "hub/* -> combat/h*.h: the menu shows a hand\n"
        for extra, fault in [
            # A wildcard stays in its folder.
            ({}, "src/hub/menu.cpp:1: includes combat/hand/hand.h"),
            ({"combat/hand.h": "class H {\n};\n"}, "src/hub/menu.cpp:1: includes combat/hand/hand.h"),
            ({"combat/hand/hat.h": "class Hat {\n};\n"}, None),
        ]:
            with self.subTest(extra=extra):
                result = check("run/map.cpp", "combat/i_battle.h", allowlist, extra=extra)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(fault or "matches no include any more", result.stdout)
        spare = check("run/map.cpp", "combat/i_battle.h", "hub/* -> combat/hand/ha*.h: the menu shows a hand\n",
                      extra={"combat/hand/hat.h": "class Hat {\n};\n", "combat/hand/hand_rows.h": "struct R {};\n"})
        self.assertEqual(spare.returncode, 1, spare.stdout)
        self.assertIn("hub/* -> combat/hand/ha*.h also grants combat/hand/hand_rows.h, combat/hand/hat.h, which no "
                      "include needs: name the header", spare.stdout)

    def test_inline_files_are_read(self):
        for extra, fault in [
            ({"run/route.inl": '#include "combat/enemy.h"\n'}, "src/run/route.inl:1: includes combat/enemy.h"),
            ({"platform/scene/view.h": '#include "platform/scene/view.inl"\nclass View {\n};\n',
              "platform/scene/view.inl": '#include "ui/kit/button.h"\n'},
             "src/platform/scene/view.inl:1: includes ui/kit/button.h: the engine includes only the engine"),
        ]:
            with self.subTest(extra=extra):
                result = check("run/map.cpp", "combat/battle_types.h", extra=extra)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(fault, result.stdout)

    def test_a_file_of_any_name_that_an_include_reaches_is_read(self):
        for kind in (".ipp", ".tpp", ".hh", ".cc", ".inc"):
            with self.subTest(kind=kind):
                extra = {"run/map.cpp": f'#include "route{kind}"\n', f"run/route{kind}": '#include "combat/enemy.h"\n'}
                result = check("run/map.cpp", "combat/battle_types.h", extra=extra)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f"src/run/route{kind}:1: includes combat/enemy.h: combat/enemy.h is private", result.stdout)
        extra = {"platform/scene/view.cpp": '#include "view_parts.inc"\n',
                 "platform/scene/view_parts.inc": '#include "core/clock.h"\n'}
        result = check("run/map.cpp", "combat/battle_types.h", extra=extra)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn("src/platform/scene/view_parts.inc:1: includes core/clock.h: the engine includes only the engine",
                      result.stdout)

    def test_a_file_of_a_kind_that_the_check_does_not_read_is_refused(self):
        for extra, passes in [
            ({"platform/scene/view.cc": '#include "core/clock.h"\n'}, False),
            ({"run/Map.qml": "Item {}\n", "run/CMakeLists.txt": "add_library(run)\n"}, True),
        ]:
            with self.subTest(extra=extra):
                result = check("run/map.cpp", "combat/battle_types.h", extra=extra)
                self.assertEqual(result.returncode == 0, passes, result.stdout)
                if not passes:
                    self.assertIn("src/platform/scene/view.cc: a file of a kind that the check does not read",
                                  result.stdout)

    def test_two_features_that_include_each_other_need_their_reason(self):
        back = {"combat/battle.cpp": '#include "run/i_run.h"\n', "run/i_run.h": "class IRun {\n};\n"}
        result = check("run/map.cpp", "combat/i_battle.h", extra=back)
        self.assertEqual(result.returncode, 1)
        self.assertIn("combat and run include each other (1 and 1 includes)", result.stdout)
        reason = ALLOWLIST + "run <-> combat: a run is a chain of battles\n"
        self.assertEqual(check("run/map.cpp", "combat/i_battle.h", reason, extra=back).returncode, 0)
        stale = check("run/map.cpp", "combat/i_battle.h", reason)
        self.assertEqual(stale.returncode, 1)
        self.assertIn("layers_allowlist.txt:3: combat <-> run matches no include any more", stale.stdout)

    def test_more_pairs_of_features_than_the_limit_fail_even_with_their_reasons(self):
        def tangles(count):
            extra, allowlist = {"hub/i_hub.h": "class IHub {\n};\n"}, ALLOWLIST
            for number in range(count):
                extra[f"f{number}/i_f.h"] = "class IF {\n};\n"
                extra[f"f{number}/f.cpp"] = '#include "hub/i_hub.h"\n'
                extra[f"hub/f{number}.cpp"] = f'#include "f{number}/i_f.h"\n'
                allowlist += f"hub <-> f{number}: the hub opens it, and it comes back to the hub\n"
            return check("run/map.cpp", "combat/i_battle.h", allowlist, extra=extra)

        self.assertEqual(tangles(MAX_TWO_WAY_PAIRS).returncode, 0)
        result = tangles(MAX_TWO_WAY_PAIRS + 1)
        self.assertEqual(result.returncode, 1)
        self.assertIn(f"{MAX_TWO_WAY_PAIRS + 1} pairs of features include each other", result.stdout)

    def test_the_docs_hold_the_trees_own_table_of_features(self):
        markers = "# Architecture\n<!-- check_layers.py --write-docs: from here -->\n<!-- check_layers.py --write-docs: to here -->\n"
        self.assertIn("lacks the features' table", check("run/map.cpp", "combat/i_battle.h", docs="# Architecture\n").stdout)
        self.assertIn("is not the tree's any more", check("run/map.cpp", "combat/i_battle.h", docs=markers).stdout)
        written = check("run/map.cpp", "combat/i_battle.h", docs=markers, write_docs=True)
        self.assertEqual(written.returncode, 0, written.stdout)
        table = check_table("run/map.cpp", "combat/i_battle.h")
        self.assertIn("| combat | none | hub, run |", table)
        self.assertIn("| run | combat | none |", table)


def check_table(includer, included):
    """The table that the check writes for TREE with one more include."""
    with tempfile.TemporaryDirectory() as root:
        files = dict(TREE)
        files[includer] = files.get(includer, "") + f'#include "{included}"\n'
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, "src", path)), exist_ok=True)
            with open(os.path.join(root, "src", path), "w", encoding="utf-8") as file:
                file.write(text)
        return subprocess.run([sys.executable, CHECK, "--root", root, "--table"], capture_output=True, text=True).stdout


if __name__ == "__main__":
    unittest.main()
