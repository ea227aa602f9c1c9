#!/usr/bin/env python3
"""The layering check on a small tree of its own: what it lets through, what it stops, and a stale allowlist."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "check_layers.py")

# A file of each kind that an include can reach.
TREE = {
    "platform/scene/view.h": "class View {\n};\n",
    "ui/kit/button.h": "class Button {\n};\n",
    "core/clock.h": "struct Clock {};\n",
    "combat/i_battle.h": "class IBattle {\n};\n",
    "combat/battle_types.h": "enum class Side { Hero, Enemy };\nstruct Hit {\n    int damage = 0;\n};\n",
    "combat/battle_screen.h": "class BattleScreen {\npublic:\n    static Task<> Open(int world);\n};\n",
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

ALLOWLIST = "# test\nhub/* -> combat/hand/*: the menu shows a hand\n"


def check(includer, included, allowlist=ALLOWLIST):
    with tempfile.TemporaryDirectory() as root:
        files = dict(TREE)
        files[includer] = files.get(includer, "") + f'#include "{included}"\n'
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, "src", path)), exist_ok=True)
            with open(os.path.join(root, "src", path), "w", encoding="utf-8") as file:
                file.write(text)
        os.makedirs(os.path.join(root, "tools"))
        with open(os.path.join(root, "tools", "layers_allowlist.txt"), "w", encoding="utf-8") as file:
            file.write(allowlist)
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


if __name__ == "__main__":
    unittest.main()
