#!/usr/bin/env python3
"""The layer check on small source trees: an include or a link that points up is reported with its
file and line, includes and links within a layer or downwards pass."""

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
            ("src/content/data/Loader.cpp", '  #  include "examples/DemoScene.h"\n',
             "src/content/data/Loader.cpp:1: content/data includes examples/DemoScene.h of examples"),
            # inside the game's tier: the navigation is below the front end
            ("src/navigation/UINavigation.cpp", '#include "frontend/StageButton.h"\n',
             "src/navigation/UINavigation.cpp:1: navigation includes frontend/StageButton.h of frontend"),
            ("src/platform/backends/sdl/SdlApp.cpp", '#include "vocabulary/GameTypes.h"\n',
             "src/platform/backends/sdl/SdlApp.cpp:1: platform/backends includes vocabulary/GameTypes.h"),
            # beside the including file, as the compiler looks first
            ("src/core/Stage.cpp", '#include "../servants/Servant.h"\n',
             "src/core/Stage.cpp:1: core includes ../servants/Servant.h of servants"),
        ]
        lower = {
            "src/core/GameManager.h": "", "src/platform/render/Renderer.h": "",
            "examples/DemoScene.h": "", "src/vocabulary/GameTypes.h": "", "src/servants/Servant.h": "",
            "src/frontend/StageButton.h": "",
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
            "src/audience/Audience.h": '// #include "app/Main.h"\n',
            "src/app/Main.h": "",
            "src/app/main.cpp": '#include "servants/ServantFear.h"\n#include "support/NotInSrc.h"\n',
            "examples/DemoScene.cpp": '#include "examples/DemoScene.h"\n#include "app/Main.h"\n',
        })
        self.assertEqual(code, 0, errors)

    def test_links_that_point_up_fail_with_file_and_line(self):
        lists = {
            "src/core/CMakeLists.txt": "add_library(core STATIC GameManager.cpp)\n",
            "src/audience/CMakeLists.txt": "add_library(audience STATIC Minion.cpp)\n",
            "src/frontend/CMakeLists.txt": "add_library(frontend STATIC GUIManager.cpp)\n",
            "src/navigation/CMakeLists.txt": "add_library(navigation STATIC UINavigation.cpp)\n",
        }
        cases = [
            # (a CMakeLists.txt, its text, the expected start of the error line)
            ("src/core/CMakeLists.txt",
             "add_library(core STATIC GameManager.cpp)\ntarget_link_libraries(core PUBLIC platform audience)\n",
             "src/core/CMakeLists.txt:2: core of core links audience of audience, a layer above it"),
            # a list over several lines, the link named on its third
            ("src/navigation/CMakeLists.txt",
             "add_library(navigation STATIC UINavigation.cpp)\n# links below it only\n"
             "target_link_libraries(navigation\n  PUBLIC core\n  frontend $<$<CONFIG:Debug>:core>)\n",
             "src/navigation/CMakeLists.txt:3: navigation of navigation links frontend of frontend, a layer above it"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path):
                code, errors = run_check({**lists, path: text})
                self.assertEqual(code, 1, errors)
                self.assertIn(expected, errors)
        # Downwards, within a layer, to the system's libraries and in a comment: all pass.
        code, errors = run_check({
            **lists,
            "src/frontend/CMakeLists.txt": "add_library(frontend STATIC GUIManager.cpp)\n"
                                           "target_link_libraries(frontend PUBLIC navigation audience core\n"
                                           "                      PRIVATE PkgConfig::SDL2 Threads::Threads)\n",
            "src/core/CMakeLists.txt": "add_library(core STATIC GameManager.cpp)\n# target_link_libraries(core frontend)\n",
        })
        self.assertEqual(code, 0, errors)

    def test_the_drawing_shows_each_layer_with_its_libraries_and_links(self):
        with tempfile.TemporaryDirectory() as root:
            for path, text in {
                "src/core/CMakeLists.txt": "add_library(core STATIC GameManager.cpp)\n",
                "src/frontend/CMakeLists.txt": "add_library(frontend STATIC A.cpp)\ntarget_link_libraries(frontend PUBLIC core)\n",
            }.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                    out.write(text)
            drawing = subprocess.run([sys.executable, CHECK, "--root", root, "--draw"], capture_output=True,
                                     text=True, check=True).stdout.splitlines()
        self.assertIn("frontend [frontend]", drawing)
        self.assertIn("    frontend -> core", drawing)
        self.assertLess(drawing.index("frontend [frontend]"), drawing.index("core [core]"))

    def test_the_pages_drawing_must_be_the_builds(self):
        with tempfile.TemporaryDirectory() as root:
            files = {
                "src/core/CMakeLists.txt": "add_library(core STATIC GameManager.cpp)\n",
                "src/frontend/CMakeLists.txt": "add_library(frontend STATIC A.cpp)\ntarget_link_libraries(frontend PUBLIC core)\n",
                "docs/ARCHITECTURE.md": "# Layers\n\n<!-- layers: begin -->\n```\nold\n```\n<!-- layers: end -->\nmore\n",
            }
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                    out.write(text)
            run = lambda *extra: subprocess.run([sys.executable, CHECK, "--root", root, *extra], capture_output=True, text=True)
            stale = run()
            self.assertEqual(stale.returncode, 1)
            self.assertIn("docs/ARCHITECTURE.md:5: the layer drawing is not the build's", stale.stderr)
            self.assertEqual(run("--update-doc").returncode, 0)
            self.assertEqual(run().returncode, 0, run().stderr)
            with open(os.path.join(root, "docs/ARCHITECTURE.md"), encoding="utf-8") as page:
                text = page.read()
            self.assertIn("    frontend -> core\n", text)
            self.assertTrue(text.startswith("# Layers\n") and text.endswith("<!-- layers: end -->\nmore\n"))

    def test_a_folder_in_no_layer_fails(self):
        code, errors = run_check({"src/gizmos/Gizmo.cpp": ""})
        self.assertEqual(code, 1)
        self.assertIn("src/gizmos/Gizmo.cpp:1: the folder is in no layer", errors)


if __name__ == "__main__":
    unittest.main()
