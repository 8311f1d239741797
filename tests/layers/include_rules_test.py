#!/usr/bin/env python3
"""The include check (include_rules.py) over small source trees of its own:
each case is one file added to a tree that keeps every rule, and whether the
check refuses it, with the words it must say."""
import pathlib
import subprocess
import sys
import tempfile

CHECK = pathlib.Path(__file__).resolve().parent / "include_rules.py"

TABLE = """# a small table
core    | both   | platform/core          |
ui      | both   | platform/ui platform/backend | core
sdl     | native | platform/backend/sdl   | ui
model   | both   | model                  | core
engine  | both   | engine                 | model
panels  | both   | panels                 | ui
flow    | both   | flow                   | panels engine
screens | both   | screens                | flow
"""

# Every tree holds these.
BASE = {
    "platform/core/Node.h": "#pragma once\n#include <string>\n",
    "platform/ui/Canvas.h": '#include "platform/core/Node.h"\n#include "platform/backend/Renderer.h"\n',
    "platform/backend/Renderer.h": '#include "platform/ui/Canvas.h"\n',
    "platform/backend/sdl/SdlWindow.cpp": "#include <SDL2/SDL.h>\n#include \"platform/ui/Canvas.h\"\n",
    "model/Animal.h": '#include "platform/core/Node.h"\n',
    "engine/GameEngine.h": '#include "model/Animal.h"\n',
    "panels/UIManager.h": '#include "platform/ui/Canvas.h"\n',
    "flow/GameManager.h": '#include "panels/UIManager.h"\n#include "engine/GameEngine.h"\n#include "Local.h"\n',
    "flow/Local.h": "#pragma once\n",
    "screens/MenuPanel.cpp": '#include "flow/GameManager.h"\n#include "model/Animal.h"  // reached through flow\n',
}

# (name, added file, its text, the words of the refusal or None when it passes)
CASES = [
    ("a climb to a sibling folder", "screens/Bad.cpp", '#include "../flow/GameManager.h"\n', "climbs out"),
    ("a climb inside the path", "screens/Bad.cpp", '#include "flow/../flow/GameManager.h"\n', "climbs out"),
    ("SDL in game code", "flow/Bad.cpp", "#include <SDL2/SDL.h>\n", "only src/platform/backend/sdl includes SDL"),
    ("SDL in the engine core", "platform/core/Bad.cpp", '#include "SDL.h"\n', "includes SDL"),
    ("SDL in a sibling backend's parent", "platform/backend/Bad.cpp", "#include <SDL_ttf.h>\n", "includes SDL"),
    ("flow reaching the screens", "flow/Bad.cpp", '#include "screens/MenuPanel.cpp"\n',
     "mp_flow may not include mp_screens"),
    ("panels reaching the flow", "panels/Bad.h", '#include "flow/GameManager.h"\n', "mp_panels may not include mp_flow"),
    ("model reaching the engine", "model/Bad.h", '#include <engine/GameEngine.h>\n',
     "mp_model may not include mp_engine"),
    ("the UI reaching a backend", "platform/ui/Bad.h", '#include "platform/backend/sdl/SdlWindow.cpp"\n',
     "mp_ui may not include mp_sdl"),
    ("a folder no library holds", "flow/more/Extra.cpp", '#include "flow/GameManager.h"\n', "in no library"),
    ("screens over everything below", "screens/Good.cpp",
     '#include "engine/GameEngine.h"\n#include "platform/backend/Renderer.h"\n', None),
    ("a header that is not ours", "flow/Good.cpp", '#include "fmt/format.h"\n#include <vector>\n', None),
    ("an include in a comment", "flow/Good.cpp", '// not #include "../screens/MenuPanel.cpp"\n', None),
]


def run(files):
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "cmake").mkdir()
        (root / "cmake" / "layers.txt").write_text(TABLE)
        for rel, text in files.items():
            path = root / "src" / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        result = subprocess.run([sys.executable, str(CHECK), "--root", str(root)], capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr


def main():
    failures = []
    code, out = run(BASE)
    if code != 0:
        failures.append(f"the base tree is refused:\n{out}")
    for name, rel, text, refusal in CASES:
        code, out = run({**BASE, rel: text})
        if refusal is None and code != 0:
            failures.append(f"{name}: refused, though it keeps the rules:\n{out}")
        elif refusal is not None and (code != 1 or refusal not in out or f"src/{rel}" not in out):
            failures.append(f"{name}: expected a refusal of src/{rel} saying {refusal!r}, got exit {code}:\n{out}")
    for failure in failures:
        print(failure)
    print(f"include rules check: {len(CASES) - len(failures)} of {len(CASES)} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
