"""The content the long e2e runs (soak, kill test) play: "shipped"; "master-first",
the shipped content with its level lists in reverse order, so that the first
levels already mix all five question kinds and a run that keeps losing still
meets every answer and replay screen; "count-and-food", a copy that asks
counting and food-winner questions only (bench/autoplay_speed.py's copy); or a
folder given by name."""
import atexit
import json
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED = os.path.join(HERE, "..", "..", "assets", "content")
# What the runs play unless told otherwise.
DEFAULT = "master-first"


def resolve(name):
    """The folder to pass to --content for "shipped", "count-and-food" or a folder."""
    if name == "shipped":
        return SHIPPED
    if name not in ("count-and-food", "master-first"):
        return name
    scratch = tempfile.mkdtemp(prefix="play_content_")
    atexit.register(shutil.rmtree, scratch, True)
    target = os.path.join(scratch, "content")
    if name == "count-and-food":
        sys.path.insert(0, os.path.join(HERE, "..", "..", "bench"))
        from autoplay_speed import count_and_food_copy
        count_and_food_copy(SHIPPED, target)
        return target
    shutil.copytree(SHIPPED, target)
    index = os.path.join(target, "content.json")
    with open(index, encoding="utf-8") as f:
        doc = json.load(f)
    doc["LevelLists"].reverse()
    with open(index, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2)
    return target
