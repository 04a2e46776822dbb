#!/usr/bin/env python3
"""scripts/generate-texts on small catalogues: what it compiles, and the faults it refuses."""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "generate-texts"


def header(language):
    return ('msgid ""\nmsgstr ""\n'
            f'"Language: {language}\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n')


def entry(ident, msgid, msgstr="", flags=""):
    flag_line = f"#, {flags}\n" if flags else ""
    return f'{flag_line}msgctxt "{ident}"\nmsgid "{msgid}"\nmsgstr "{msgstr}"\n\n'


GERMAN = (header("de") + entry("Plain", "Glückwunsch") +
          entry("Named", "Die Datei „{path}“ ({cause})", flags="python-brace-format") +
          '#. a text on two lines\nmsgctxt "Long"\nmsgid ""\n"Zeile 1\\r\\n"\n"Zeile \\"2\\""\n'
          'msgstr ""\n')


def english(named="The file “{path}” ({cause})"):
    return (header("en") + entry("Plain", "Glückwunsch", "Congratulations") +
            entry("Named", "Die Datei „{path}“ ({cause})", named, "python-brace-format") +
            'msgctxt "Long"\nmsgid ""\n"Zeile 1\\r\\n"\n"Zeile \\"2\\""\nmsgstr "Line"\n')


class GenerateTexts(unittest.TestCase):
    def run_script(self, *catalogues, output=("--check",), page=""):
        with tempfile.TemporaryDirectory() as folder:
            (pathlib.Path(folder) / "page.html").write_text(page, encoding="utf-8")
            paths = []
            for number, text in enumerate(catalogues):
                path = pathlib.Path(folder) / f"{number}.po"
                path.write_text(text, encoding="utf-8")
                paths.append(str(path))
            out = pathlib.Path(folder) / "out"
            named = {"OUT": str(out), "PAGE": str(pathlib.Path(folder) / "page.html")}
            arguments = [named.get(part, part) for part in output]
            result = subprocess.run([sys.executable, str(SCRIPT), *arguments, *paths],
                                    capture_output=True, text=True)
            written = out.read_text(encoding="utf-8") if out.exists() else ""
            return result, written

    def test_compiles_ids_and_texts_in_catalogue_order(self):
        result, header_text = self.run_script(GERMAN, output=("--header", "OUT"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("  Plain,\n  Named,\n  Long,\n};", header_text)
        self.assertIn("TextCount = 3;", header_text)
        result, source = self.run_script(GERMAN, english(), output=("--source", "OUT"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn('"Zeile 1\\r\\nZeile \\"2\\"",', source)
        self.assertLess(source.index('"Glückwunsch"'), source.index('"Congratulations"'))

    def test_a_text_without_placeholders_has_single_braces(self):
        # Text() shows such a text as it stands; Format() reads the doubled braces of the others.
        german = header("de") + entry("Braces", "a {{b}}") + entry(
            "Named", "{{x}} {path}", flags="python-brace-format")
        translated = header("en") + entry("Braces", "a {{b}}", "c {{d}}") + entry(
            "Named", "{{x}} {path}", "{{y}} {path}", "python-brace-format")
        result, source = self.run_script(german, translated, output=("--source", "OUT"))
        self.assertEqual(result.returncode, 0, result.stderr)
        for compiled in ('"a {b}",', '"c {d}",', '"{{x}} {path}",', '"{{y}} {path}",'):
            self.assertIn(compiled, source)

    def test_a_translation_in_another_order_gives_each_id_its_text(self):
        parts = english().split("\n\n")
        shuffled = "\n\n".join([parts[0], parts[3], parts[1], parts[2]])
        result, source = self.run_script(GERMAN, shuffled, output=("--source", "OUT"))
        self.assertEqual(result.returncode, 0, result.stderr)
        english_table = source[source.index("// en"):]
        self.assertLess(english_table.index('"Congratulations"'),
                        english_table.index('"The file'))
        self.assertLess(english_table.index('"The file'), english_table.index('"Line"'))
        result, header_text = self.run_script(GERMAN, shuffled, output=("--header", "OUT"))
        self.assertIn('LanguageCodes[LanguageCount] = {"de", "en"};', header_text)

    @unittest.skipUnless(shutil.which("node"), "needs node")
    def test_the_page_script_formats_as_the_programs_do(self):
        result, script = self.run_script(GERMAN, english(), output=("--script", "OUT"))
        self.assertEqual(result.returncode, 0, result.stderr)
        probe = script + """
console.log(QuorbelTexts.text("Named", {path: "a.lvl", cause: "{x}"}));
console.log(QuorbelTexts.text("Named", {path: 7}));
QuorbelTexts.language = "en";
console.log(QuorbelTexts.text("Plain"));
QuorbelTexts.language = "fr";
console.log(QuorbelTexts.text("Plain"));
"""
        run = subprocess.run(["node", "-e", probe], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout.splitlines(), [
            "Die Datei „a.lvl“ ({x})", "Die Datei „7“ ({cause})", "Congratulations",
            "Glückwunsch"])

    @unittest.skipUnless(shutil.which("node"), "needs node")
    def test_the_page_chooses_its_language_as_the_player_or_browser_asks(self):
        result, script = self.run_script(GERMAN, english(), output=("--script", "OUT"))
        self.assertEqual(result.returncode, 0, result.stderr)
        cases = [  # the stored choice, navigator.languages, the language chosen
            (None, ["en-US", "de"], "en"), (None, ["fr-FR", "EN_gb", "de"], "en"),
            (None, ["de-AT", "en"], "de"), (None, ["fr", "it"], "de"), (None, [], "de"),
            ("de", ["en-US"], "de"), ("en", ["de"], "en"), ("fr", ["en"], "en"),
            ("__proto__", ["de"], "de"), (None, ["text", "language"], "de"),
        ]
        probe = script + "".join(
            f"console.log(QuorbelTexts.choose({json.dumps(stored)}, {json.dumps(browser)}));\n"
            for stored, browser, _ in cases)
        run = subprocess.run(["node", "-e", probe], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stdout.splitlines(), [chosen for _, _, chosen in cases])

    def test_fills_the_page_with_its_german_texts(self):
        german = header("de") + entry("Menu", "Gehe zu &Level && mehr") + entry(
            "Tip", 'Sag \\"<ja>\\"')
        page = ('<title translate="no">Q</title>\n<p id="m" data-text="Menu"></p>\n'
                '<img src="x" data-text-alt="Tip"><b data-text="Tip"></b><i>×</i>')
        result, filled = self.run_script(german, page=page, output=("--page", "PAGE", "OUT"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(filled, '<title translate="no">Q</title>\n'
                         '<p id="m" data-text="Menu">Gehe zu <u>L</u>evel &amp; mehr</p>\n'
                         '<img src="x" data-text-alt="Tip" alt="Sag &quot;&lt;ja&gt;&quot;">'
                         '<b data-text="Tip">Sag "&lt;ja&gt;"</b><i>×</i>')

    def test_refuses_a_page_that_names_its_texts_wrongly(self):
        faults = {  # the fault's words, the page's second line
            "Other is no text of the catalogue": '<p data-text="Other"></p>',
            "is left empty": '<p data-text="Plain">Glückwunsch</p>',
            "alt is given and filled": '<img alt="" data-text-alt="Plain">',
            "“Hallo” is not from the catalogue": '<div><p>Hallo</p></div>',
            "“Bild” is not from the catalogue": '<p translate="yes"><img alt="Bild"></p>',
        }
        for fault, line in faults.items():
            with self.subTest(fault):
                page = '<title translate="no">Q</title>\n' + line
                result, _ = self.run_script(GERMAN, page=page, output=("--page", "PAGE", "OUT"))
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("page.html:2: ", result.stderr)
                self.assertIn(fault, result.stderr)

    def test_writes_the_web_app_manifest_in_each_language(self):
        with tempfile.TemporaryDirectory() as folder:
            source = pathlib.Path(folder) / "app.webmanifest"
            source.write_text('{"name": "Q", "description": "Plain"}', encoding="utf-8")
            result, _ = self.run_script(GERMAN, english(),
                                        output=("--manifest", str(source), folder))
            self.assertEqual(result.returncode, 0, result.stderr)
            for code, description in (("de", "Glückwunsch"), ("en", "Congratulations")):
                written = json.loads((pathlib.Path(folder) / f"app.{code}.webmanifest")
                                     .read_text(encoding="utf-8"))
                self.assertEqual(written, {"name": "Q", "description": description,
                                           "lang": code})
            source.write_text('{"name": "Q", "description": "Other"}', encoding="utf-8")
            result, _ = self.run_script(GERMAN, output=("--manifest", str(source), folder))
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("the description names no text of the catalogue", result.stderr)

    def test_finds_the_ids_the_page_scripts_name(self):
        with tempfile.TemporaryDirectory() as folder:
            script = pathlib.Path(folder) / "page.js"
            for calls, fault in [
                    ('a.textContent = QuorbelTexts.text("Plain");\n'
                     'b = QuorbelTexts.text(c ? "Named" : "Long", { path });', None),
                    ('x();\nb = QuorbelTexts.text(c ? "Named" : "Other");', "page.js:2: Other")]:
                with self.subTest(calls):
                    script.write_text(calls, encoding="utf-8")
                    result, _ = self.run_script(GERMAN, output=("--scripts", str(script), "--"))
                    if fault is None:
                        self.assertEqual(result.returncode, 0, result.stderr)
                    else:
                        self.assertNotEqual(result.returncode, 0)
                        self.assertIn(f"{fault} is no text of the catalogue", result.stderr)

    def test_refuses_faults(self):
        faults = {
            "placeholders differ": (GERMAN, english("The file {file}")),
            "missing": (GERMAN, header("en") + entry("Plain", "Glückwunsch", "Hi")),
            "no text of": (GERMAN, english() + entry("Extra", "x", "y")),
            "has no translation": (GERMAN, english().replace('"Congratulations"', '""')),
            "fuzzy": (GERMAN, english().replace('msgctxt "Plain"', '#, fuzzy\nmsgctxt "Plain"')),
            "the msgid is not the German text": (
                GERMAN, english().replace('msgid "Glückwunsch"', 'msgid "Glück"')),
            "twice": (GERMAN + entry("Plain", "noch einmal"),),
            "python-brace-format": (header("de") + entry("Bare", "a {x} b"),),
            "brace that opens no placeholder": (
                header("de") + entry("Bad", "a { b", flags="python-brace-format"),),
            "lone closing brace": (header("de") + entry("Bad", "a } b"),),
            "msgstr stays empty": (header("de") + entry("Given", "a", "b"),),
            "CamelCase": (header("de") + entry("lower_case", "a"),),
            "source catalogue is the German one": (header("en") + entry("Plain", "a"),),
            "unknown escape": (header("de") + entry("Bad", "a \\q"),),
        }
        for fault, catalogues in faults.items():
            with self.subTest(fault):
                result, _ = self.run_script(*catalogues)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(fault, result.stderr)


if __name__ == "__main__":
    unittest.main()
