#!/usr/bin/python3
"""Word breaks for every Chinese text the game ships.

Finds the texts (the string literals of the code under src/ and the strings of
the content under assets/content/), strips their colour tags, cuts them into
words with jieba and writes assets/text/word_breaks.json. The game reads that
file at start and breaks lines only between the words it lists, so the desktop
and the web build break alike and neither carries a dictionary.

A literal with placeholders ("{0}有{1}只") is a template: its pieces between the
placeholders are texts of their own, and so is the template filled with each
text the code passes to a template of as many placeholders ({"几"} fills {0}
of "有{0}只"), which is how words that cross a placeholder ("几只") are found.

Usage, from the repository root, with Debian's python3-jieba:
    /usr/bin/python3 assets/tools/segment_texts.py          writes the file
    /usr/bin/python3 assets/tools/segment_texts.py --check  exit 1 when it is stale
"""
import argparse
import json
import logging
import pathlib
import re
import sys

OUTPUT = pathlib.Path("assets/text/word_breaks.json")

HAN = re.compile(r"[\u3400-\u9fff\uf900-\ufaff]")
# A C++ string literal; literals prefixed u, U or L hold characters, not texts.
LITERAL = re.compile(r'(?<![A-Za-z0-9_"])"((?:[^"\\\n]|\\.)*)"')
# Literals that only whitespace (no comma, no operator) separates are one literal.
ADJACENT = re.compile(r'"((?:[^"\\\n]|\\.)*)"(\s*"(?:[^"\\\n]|\\.)*")+')
# The list of texts given to a template after it: FormatText(text, {"几"}),
# FormatText(text, {"哪种动物", food}); a literal at place i fills {i}.
FILLS = re.compile(r'[\w\])"]\s*,\s*\{([^{};]*)\}')
PLACEHOLDER = re.compile(r"\{\d*(?::[^{}]*)?\}")
TAG = re.compile(r"</?color(?:=#[0-9a-fA-F]{6}(?:[0-9a-fA-F]{2})?)?>")
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def unescape(body):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


def strip_comments(code):
    """The code without its comments, literals kept (a "//" inside a literal stays)."""
    out, i, n = [], 0, len(code)
    while i < n:
        if code.startswith("//", i):
            i = code.find("\n", i)
            i = n if i < 0 else i
        elif code.startswith("/*", i):
            end = code.find("*/", i + 2)
            i = n if end < 0 else end + 2
        elif code[i] == '"' or code[i] == "'":
            quote, j = code[i], i + 1
            while j < n and code[j] != quote and code[j] != "\n":
                j += 2 if code[j] == "\\" else 1
            out.append(code[i : j + 1])
            i = j + 1
        else:
            out.append(code[i])
            i += 1
    return "".join(out)


def split_arguments(text):
    """The comma-separated items of a list, commas inside brackets left alone."""
    items, depth, start = [], 0, 0
    for i, c in enumerate(text):
        depth += c in "(["
        depth -= c in ")]"
        if c == "," and depth == 0:
            items.append(text[start:i].strip())
            start = i + 1
    return items + [text[start:].strip()]


def source_literals(root):
    """(literals, fills) of the C++ code under root/src, comments left out."""
    literals, fills = [], []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        code = strip_comments(path.read_text(encoding="utf-8"))
        # Raw character literals (U"…") are sets of characters, not texts.
        code = re.sub(r'(?<![A-Za-z0-9_])[uUL]"(?:[^"\\\n]|\\.)*"', '""', code)
        code = ADJACENT.sub(lambda m: '"' + "".join(LITERAL.findall(m.group(0))) + '"', code)
        literals += [unescape(m.group(1)) for m in LITERAL.finditer(code)]
        for m in FILLS.finditer(code):
            args = split_arguments(m.group(1))
            for place, arg in enumerate(args):
                if LITERAL.fullmatch(arg) and HAN.search(arg):
                    fills.append((len(args), place, TAG.sub("", unescape(arg[1:-1]))))
    has_han = lambda s: HAN.search(TAG.sub("", s))
    return [s for s in literals if has_han(s)], sorted(set(fills))


def content_strings(root):
    """Every string value of the JSON files under root/assets/content."""
    found = []

    def walk(value):
        if isinstance(value, str):
            found.append(value)
        elif isinstance(value, list):
            for v in value:
                walk(v)
        elif isinstance(value, dict):
            for v in value.values():
                walk(v)

    for path in sorted((root / "assets" / "content").rglob("*.json")):
        walk(json.loads(path.read_text(encoding="utf-8")))
    return [s for s in found if HAN.search(s)]


def known_texts(root):
    """The plain texts to cut: literals, content strings, template pieces and filled templates."""
    literals, fills = source_literals(root)
    texts = set()
    for raw in literals + content_strings(root):
        plain = TAG.sub("", raw)
        pieces = PLACEHOLDER.split(plain)
        texts.update(pieces)
        places = {m.group(0) for m in PLACEHOLDER.finditer(plain)}
        for count, place, fill in fills:
            if places == {f"{{{i}}}" for i in range(count)}:
                texts.update(PLACEHOLDER.split(plain.replace(f"{{{place}}}", fill)))
    return sorted(t for t in texts if HAN.search(t))


def segment(texts):
    try:
        import jieba
    except ImportError:
        sys.exit("segment_texts: jieba is missing; install Debian's python3-jieba (scripts/setup does)")
    jieba.setLogLevel(logging.WARNING)
    return [list(jieba.cut(t)) for t in texts]


def render(words):
    header = {
        "about": "Words of every shipped text, cut by jieba; written by assets/tools/segment_texts.py, do not edit",
        "jieba": __import__("jieba").__version__,
    }
    lines = ["{"]
    for key, value in header.items():
        lines.append(f"  {json.dumps(key)}: {json.dumps(value, ensure_ascii=False)},")
    lines.append('  "texts": [')
    rows = [f"    {json.dumps(w, ensure_ascii=False)}" for w in words]
    lines.append(",\n".join(rows))
    lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=".", help="the repository root (default: the working folder)")
    parser.add_argument("--check", action="store_true", help="compare with the shipped file instead of writing it")
    args = parser.parse_args(argv)
    root = pathlib.Path(args.root)
    texts = known_texts(root)
    text = render(segment(texts))
    target = root / OUTPUT
    if args.check:
        shipped = target.read_text(encoding="utf-8") if target.exists() else ""
        if shipped != text:
            print(f"segment_texts: {OUTPUT} is stale; run /usr/bin/python3 assets/tools/segment_texts.py", file=sys.stderr)
            return 1
        print(f"segment_texts: {OUTPUT} is current ({len(texts)} texts)")
        return 0
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding="utf-8")
    print(f"segment_texts: wrote {OUTPUT} ({len(texts)} texts)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
