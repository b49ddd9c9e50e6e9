#!/usr/bin/env python3
"""The layer check on small source trees: an include that points up is reported with its file and
line, includes within a layer or downwards pass."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")


def run_check(files):
    """Writes files ({path: text}) into a fresh tree and runs the check on it."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as out:
                out.write(text)
        result = subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)
        return result.returncode, result.stderr


class LayerCheck(unittest.TestCase):
    def test_includes_that_point_up_fail_with_file_and_line(self):
        cases = [
            # (including file, its text, the expected start of the error line)
            ("src/presentation/Timer.cpp", '#include <cmath>\n\n#include "core/GameManager.h"\n',
             "src/presentation/Timer.cpp:3: presentation includes core/GameManager.h of core"),
            ("src/platform/scene/App.h", '#include "platform/render/Renderer.h"\n',
             "src/platform/scene/App.h:1: platform/scene includes platform/render/Renderer.h of platform/render"),
            ("src/content/data/Loader.cpp", '  #  include "content/demo/DemoScene.h"\n',
             "src/content/data/Loader.cpp:1: content/data includes content/demo/DemoScene.h of content/demo"),
            ("src/platform/backends/sdl/SdlApp.cpp", '#include "vocabulary/GameTypes.h"\n',
             "src/platform/backends/sdl/SdlApp.cpp:1: platform/backends includes vocabulary/GameTypes.h"),
            # beside the including file, as the compiler looks first
            ("src/core/Stage.cpp", '#include "../servants/Servant.h"\n',
             "src/core/Stage.cpp:1: core includes ../servants/Servant.h of servants"),
        ]
        lower = {
            "src/core/GameManager.h": "", "src/platform/render/Renderer.h": "",
            "src/content/demo/DemoScene.h": "", "src/vocabulary/GameTypes.h": "", "src/servants/Servant.h": "",
        }
        for path, text, expected in cases:
            with self.subTest(path=path):
                code, errors = run_check({**lower, path: text})
                self.assertEqual(code, 1, errors)
                self.assertIn(expected, errors)

    def test_includes_within_a_layer_and_downwards_pass(self):
        code, errors = run_check({
            "src/platform/base/Math.h": "",
            "src/platform/ui/Button.h": '#include "platform/input/PointerHandlers.h"\n#include "platform/base/Math.h"\n',
            "src/platform/input/PointerHandlers.h": '#include "platform/ui/Button.h"\n',
            "src/servants/ServantFear.h": '#include "audience/Audience.h"\n#include <vector>\n',
            "src/audience/Audience.h": '#include "servants/ServantFear.h"\n// #include "app/Main.h"\n',
            "src/app/Main.h": "",
            "src/app/main.cpp": '#include "servants/ServantFear.h"\n#include "support/NotInSrc.h"\n',
        })
        self.assertEqual(code, 0, errors)

    def test_a_folder_in_no_layer_fails(self):
        code, errors = run_check({"src/gizmos/Gizmo.cpp": ""})
        self.assertEqual(code, 1)
        self.assertIn("src/gizmos/Gizmo.cpp:1: the folder is in no layer", errors)


if __name__ == "__main__":
    unittest.main()
