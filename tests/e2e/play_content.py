"""The content the long e2e runs (soak, kill test) play: the shipped content, a
folder given by name, or "count-and-food", a copy of the shipped content that
asks counting and food-winner questions only (bench/autoplay_speed.py's copy)."""
import atexit
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED = os.path.join(HERE, "..", "..", "assets", "content")
# What the runs play unless told otherwise.
DEFAULT = "count-and-food"


def resolve(name):
    """The folder to pass to --content for "shipped", "count-and-food" or a folder."""
    if name == "shipped":
        return SHIPPED
    if name != "count-and-food":
        return name
    sys.path.insert(0, os.path.join(HERE, "..", "..", "bench"))
    from autoplay_speed import count_and_food_copy
    scratch = tempfile.mkdtemp(prefix="play_content_")
    atexit.register(shutil.rmtree, scratch, True)
    target = os.path.join(scratch, "content")
    count_and_food_copy(SHIPPED, target)
    return target
