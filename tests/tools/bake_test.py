import json
import shutil
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake"
WORDS = {"es": "Hola", "en": "Hello", "de": "Hallo", "fr": "Salut", "pt": "Olá", "la": "Hola",
         "ru": "Привет", "it": "Ciao", "ko": "안녕"}
SQUARE = '<rect width="10" height="10"/>'


def block(name, **changes):
    return f"[{name}]\n" + "".join(f"{key} = {text}\n" for key, text in (WORDS | changes).items())


def svg(body, attributes='viewBox="0 0 10 10"'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


def image(link):
    return svg(f'<image href="{link}" width="10" height="10"/>')


def tune(notes, title="tune"):
    return f"X:1\nT:{title}\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 12\n{notes}\n"


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.out = self.home / "content", self.home / "out"

    def bake(self, sources, status=0):
        """Adds the sources and bakes. Returns the files that were written anew."""
        for path, text in sources.items():
            (self.content / path).parent.mkdir(parents=True, exist_ok=True)
            (self.content / path).write_text(text)
        before = self.baked()
        result = subprocess.run([BAKE, "--content", self.content, "--out", self.out, "-j", "2"],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, status, result.stderr)
        self.errors = result.stderr.splitlines()
        return {path for path, time in self.baked().items() if before.get(path) != time}

    def baked(self):
        return {str(file.relative_to(self.out)): file.stat().st_mtime_ns
                for file in self.out.rglob("*.*") if ".bake" not in file.parts}

    def listed(self):
        """The names in the list of what was baked, once the list is found whole and true to
        every file."""
        text = (self.out / "files.tsv").read_bytes()
        above = text[:text.rindex(b"\n", 0, -1) + 1]
        self.assertEqual(text[len(above):].decode(),
                         f"files.tsv\t{len(above)}\t{zlib.crc32(above):08x}\n")
        rows = [line.split("\t") for line in above.decode().splitlines()]
        for name, size, crc in rows:
            data = (self.out / name).read_bytes()
            self.assertEqual([len(data), f"{zlib.crc32(data):08x}"], [int(size), crc], name)
        names = {name for name, _, _ in rows}
        self.assertEqual(names, set(self.baked()) - {"files.tsv"})
        return names

    def index(self, name):
        rows = (line.split("\t") for line in (self.out / name).read_text().splitlines())
        return {name: [float(value) for value in values] for name, *values in rows}

    def test_each_broken_source_fails_by_name_and_the_rest_is_baked(self):
        cases = [
            ("gap.labels", block("play", ko=""), r"\[play\] has no translation for ko"),
            ("second.speech", block("hello"), r"\[hello\] is also in first.speech"),
            ("latin.speech", block("owl", ru="Olu"), r"\[owl\] ru: 'Olu'"),
            ("emoji.txt", "tulip\ntulipp", "unknown emoji 'tulipp'"),
            ("lost.svg", image("art:kit/nowhere"), "no picture 'art:kit/nowhere'"),
            ("ring.svg", image("art:ring"), "contains itself"),
            ("torn.svg", "<svg", "bad SVG"),
            ("long.music.abc", tune("CD|EFG|AB|c|"), "line 8: wrong bar length"),
            ("short.music.abc", tune("CD|EF|G"), "wrong bar length"),
            ("mute.effects.abc", tune("z2", "hush"), r"\[hush\]: is silent"),
            ("knot.rig.json", '{"rig": "r", "parents": {"a": "b", "b": "a"}}', "hangs from itself"),
            ("crash.make.py", "1 / 0", "ZeroDivisionError"),
        ]
        sources = {path: text for path, text, _ in cases} | {"first.speech": block("hello")}
        made = self.bake(sources, status=1)
        self.assertLessEqual({"emoji/tulip.png", "Narrations/ko/hello.ogg"}, made)
        self.bake({}, status=1)  # A fault is not remembered as done.
        self.assertNotIn("ring.png", self.listed())
        self.assertEqual(len(self.errors), len(cases), self.errors)
        for path, _, message in cases:
            with self.subTest(path):
                self.assertRegex("\n".join(self.errors), f"bake: {path}.*{message}")

    def test_only_what_changed_is_baked_again(self):
        script = "import sys; open(sys.argv[1] + '/leaf.svg', 'w').write({!r})".format
        self.bake({"kit/plants.make.py": script(svg(SQUARE)), "tree.svg": image("art:kit/leaf"),
                   "wood.svg": image("art:tree"), "sun.svg": svg(SQUARE), "a.speech": block("hi")})
        self.assertEqual(self.bake({}), set())

        self.content = shutil.copytree(self.content, self.home / "other/content")
        self.out = shutil.copytree(self.out, self.home / "other/out")
        self.assertEqual(self.bake({}), set())

        self.assertEqual(self.bake({"kit/plants.make.py": script(svg('<circle r="5"/>'))}),
                         {"kit/leaf.png", "tree.png", "wood.png", "files.tsv"})
        self.assertEqual(self.bake({"a.speech": block("hi", de="Guten Morgen")}),
                         {"Narrations/de/hi.ogg", "clips.tsv", "files.tsv"})
        self.assertIn("Narrations/de/hi.ogg", self.listed())

        (self.content / "sun.svg").unlink()
        self.bake({})
        self.assertNotIn("sun.png", self.baked())
        self.assertNotIn("sun", self.index("sprites.tsv"))
        self.assertNotIn("sun.png", self.listed())

    def test_a_baked_file_cut_short_is_baked_again(self):
        self.bake({"sun.svg": svg(SQUARE)})
        (self.out / "sun.png").write_bytes(b"\x89PNG")
        self.assertEqual(self.bake({}), {"sun.png"})
        self.listed()

    def test_a_baked_file_changed_in_place_is_baked_again(self):
        self.bake({"sun.svg": svg(SQUARE), "moon.svg": svg('<circle r="5"/>')})
        picture = (self.out / "sun.png").read_bytes()
        (self.out / "sun.png").write_bytes(picture[:-1] + bytes([picture[-1] ^ 1]))
        self.assertEqual(self.bake({}), {"sun.png"})
        self.assertEqual((self.out / "sun.png").read_bytes(), picture)
        self.listed()
        # A file summed again because its time moved, but still whole, is summed no more.
        (self.out / "moon.png").touch()
        self.assertEqual(self.bake({}), set())
        ledger = json.loads((self.out / ".bake/ledger.json").read_text())
        self.assertEqual(ledger["moon.png"]["sums"]["moon.png"][2],
                         (self.out / "moon.png").stat().st_ctime_ns)

    def test_a_name_that_the_list_cannot_hold_is_refused_by_name(self):
        odd = ["tab\tname.json", "line\nbreak.json", "\udcff.json"]
        script = "import sys; open(sys.argv[1] + '/made\\tname.json', 'w').write('{}')"
        sources = {name: "{}" for name in odd} | {"plain.json": "{}", "odd.make.py": script}
        for name in odd:
            (self.content / name).parent.mkdir(parents=True, exist_ok=True)
        self.bake(sources, status=1)
        listed = self.listed()  # And whole, which a name with a line break would have broken.
        self.assertIn("plain.json", listed)
        self.assertFalse({"made\tname.json", *odd} & listed)
        self.assertEqual(len(self.errors), len(odd) + 1, self.errors)
        for name in odd + ["made\tname.json"]:
            self.assertTrue(any(repr(name)[1:-1] in error for error in self.errors), name)

    def test_what_was_baked_before_the_list_is_listed_as_it_is(self):
        self.bake({"sun.svg": svg(SQUARE), "a.speech": block("hi")})
        ledger = self.out / ".bake/ledger.json"
        records = json.loads(ledger.read_text())
        for record in records.values():
            del record["sums"]
        ledger.write_text(json.dumps(records))
        (self.out / "files.tsv").unlink()
        self.assertEqual(self.bake({}), {"files.tsv"})
        self.assertLessEqual({"sun.png", "Narrations/ko/hi.ogg"}, self.listed())

    def test_an_inner_picture_keeps_its_own_paint(self):
        def paint(colour):
            return f'<linearGradient id="paint"><stop stop-color="{colour}"/></linearGradient>'

        self.bake({"inner.svg": svg(paint("red") + f'<g fill="url(#paint)">{SQUARE}</g>'),
                   "outer.svg": svg(paint("blue") + '<image href="art:inner" stroke="green"/>')})
        self.assertEqual((self.out / "outer.png").read_bytes(),
                         (self.out / "inner.png").read_bytes())

    def test_the_indexes_measure_what_was_made(self):
        self.bake({
            "ui.sheet.svg": svg('<symbol id="panel" viewBox="10 10 800 400" data-pivot="210 110" '
                                f'data-border="1 2 3 4">{SQUARE}</symbol>'),
            "bug.skin.svg": svg('<g id="eye" data-pivot="20 30" data-hidden=""><circle cx="28" '
                                'cy="38" r="8"/></g>',
                                'viewBox="0 0 100 100" data-rig="bugs" data-pivot="50 100"'),
            "song.music.abc": tune("CD|EF|[Q:1/4=60]GA|")})
        self.assertEqual(self.index("sprites.tsv"), {
            "ui/panel": [800, 400, 0.25, 0.75, 1, 4, 3, 2, 1],
            "bug/eye": [20, 20, 0.1, 0.9, 0, 0, 0, 0, 0]})
        self.assertEqual(json.loads((self.out / "bug.skin.json").read_text()), {
            "rig": "bugs",
            "bones": [{"name": "eye", "x": -30, "y": 70, "sprite": "bug/eye", "hidden": True}]})
        self.assertAlmostEqual(self.index("clips.tsv")["song"][0], 4, places=2)
