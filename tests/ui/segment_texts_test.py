#!/usr/bin/python3
"""The segmentation script over a small source tree: which texts it finds and
how it cuts them. Run with Debian's /usr/bin/python3 (python3-jieba)."""
import json
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing written beside the script
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "assets" / "tools"))
import segment_texts  # noqa: E402

CODE = r'''// "注释里的话" is no text
const char* a = "按动物<color=#ffa500ff>出现的顺序</color>，将图标拖拽到正确的序列格里";
const char* b = "第一行"
                "第二行";
auto set = U"，。！";
auto q = FormatText(Table[key], {"几"});
const TextTable Table{{"Dog", "<color=#ffa500ff>小狗</color>有{0}只"}};
auto who = FormatText("<color=#ffa500ff>{0}</color>在地图中得到了{1}", {"哪种动物", FoodNameOf(q, 2)});
const char* s = "他说：\"你好\"\n再见";
/* "块注释" */
'''


class SegmentTextsTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        root = pathlib.Path(self.dir.name)
        (root / "src" / "a").mkdir(parents=True)
        (root / "src" / "a" / "X.cpp").write_text(CODE, encoding="utf-8")
        (root / "assets" / "content").mkdir(parents=True)
        (root / "assets" / "content" / "m.json").write_text(
            json.dumps({"List": [{"Desc": "第1-6关：初来乍到", "Kind": "count"}]}, ensure_ascii=False), encoding="utf-8")
        self.root = root

    def tearDown(self):
        self.dir.cleanup()

    def test_finds_code_and_content_texts_without_tags_comments_or_character_sets(self):
        texts = segment_texts.known_texts(self.root)
        for expected in [
            "按动物出现的顺序，将图标拖拽到正确的序列格里",  # colour tags stripped
            "第一行第二行",  # adjacent literals are one
            "他说：\"你好\"\n再见",  # escapes read
            "第1-6关：初来乍到",  # content
            "小狗有", "只",  # a template's pieces
            "小狗有几只",  # filled with the text the code gives it
            "哪种动物在地图中得到了",  # a two-place template takes its first fill only at {0}
        ]:
            self.assertIn(expected, texts)
        for absent in ["注释里的话", "块注释", "，。！", "count"]:
            self.assertNotIn(absent, texts)
        self.assertFalse([t for t in texts if "{" in t or "<color" in t], texts)

    def test_jieba_keeps_the_words_that_used_to_break(self):
        words = dict(zip(["a", "b", "c"], segment_texts.segment(
            ["将图标拖拽到正确的序列格里", "小狗有几只", "记住哪种动物在地图中得到哪种食物"])))
        for text, word in [("a", "图标"), ("a", "拖拽"), ("a", "正确"), ("b", "几只"), ("c", "地图")]:
            self.assertIn(word, words[text])

    def test_check_fails_on_a_stale_file_and_passes_once_written(self):
        out = self.root / segment_texts.OUTPUT
        out.parent.mkdir(parents=True)
        out.write_text("{}\n", encoding="utf-8")
        run = lambda *extra: segment_texts.main(["--root", str(self.root), *extra])
        self.assertEqual(run("--check"), 1)
        self.assertEqual(run(), 0)
        self.assertEqual(run("--check"), 0)
        texts = json.loads(out.read_text(encoding="utf-8"))["texts"]
        self.assertIn(["小狗", "有", "几只"], texts)


if __name__ == "__main__":
    unittest.main()
