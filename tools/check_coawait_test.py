#!/usr/bin/env python3
"""Shows that check_coawait.py catches both unsafe forms and lets the safe ones through.

Run with: python3 tools/check_coawait_test.py
"""

import io
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_coawait  # noqa: E402

# (name, body of a coroutine, line of the expected finding, words the message must hold)
UNSAFE = [
    ("braced temporary", "co_await Run(Options{1, 2});", 1, "braced temporary"),
    ("braced type", "co_await Consume(std::vector<int>{1, 2});", 1, "braced temporary"),
    ("bare braces", "auto r = co_await Send({.id = 3});", 1, "braced temporary"),
    ("capturing lambda", "co_await WaitUntil([this] { return done; });", 1, "lambda"),
    ("lambda with parameters", "co_await Each(items, [&](int i) { Use(i); });", 1, "lambda"),
    ("multi-line operand", "x = 1;\nauto v = co_await Load(\n    path,\n    Request{\n  .retries = 2});", 2, "braced"),
    ("if", "if (co_await Ready()) {\n  Go();\n}", 1, "condition of 'if'"),
    ("negated while", "while (!co_await Poll(socket)) {}", 1, "condition of 'while'"),
    ("switch", "switch (co_await Next()) {\n  default: break;\n}", 1, "condition of 'switch'"),
    ("for", "for (int i = 0; co_await More(i); ++i) {}", 1, "header of 'for'"),
    ("if with initialiser", "if (auto r =\n        co_await Fetch(url);\n    r.ok) {}", 2, "condition of 'if'"),
    ("else if", "if (a) {\n} else if (b && co_await Check()) {\n}", 2, "condition of 'if'"),
    ("do while", "do {\n  Step();\n} while (co_await Again());", 3, "condition of 'while'"),
    ("nested call", "if (Valid(Parse(co_await Read()))) {}", 1, "condition of 'if'"),
]

SAFE = [
    ("statement", "co_await WaitForSeconds(delay);"),
    ("named local", "auto v = co_await Load(path);"),
    ("typed local with arguments", "Texture t = co_await LoadTexture(a, b);"),
    ("awaited in an if body", "if (ready) {\n  co_await Next();\n}"),
    ("awaited in an unbraced if body", "if (ready)\n  co_await Next();"),
    ("awaited in a loop body", "while (running) {\n  auto frame = co_await NextFrame();\n  Draw(frame);\n}"),
    ("condition on a local", "bool ok = co_await Ready();\nif (ok) Go();"),
    ("subscript", "co_await Step(items[i], table[j][k]);"),
    ("braces in an earlier statement", "std::vector<int> v{1, 2};\nco_await Use(v);"),
    ("lambda in an earlier statement", "auto f = [this] { return 1; };\nco_await Use(f);"),
    ("awaited inside a lambda body", "auto task = [](int n) -> Task { co_await Wait(n); };"),
    ("comments", "// if (co_await x({})) {}\n/* while (co_await y([]{})) */\nco_await Z();"),
    ("strings", "Log(\"if (co_await x({}))\");\nchar c = '{';\nco_await Z();"),
    ("raw string", 'Log(R"(while (co_await q) {)");\nco_await Z();'),
    ("digit separators", "int n = 1'000'000;\nco_await Wait(n);"),
    ("preprocessor", "#define AWAIT_ALL(x) if (co_await x({})) {}\nco_await Z();"),
    ("operator declaration", "auto operator co_await() const;"),
    ("returned", "co_return co_await Inner(a, b);"),
]


def Check(body: str):
    return check_coawait.check_source("Task F() {\n" + body + "\n}\n", "f.cpp")


class CheckCoawaitTest(unittest.TestCase):
    def test_unsafe_forms_are_named_with_their_line(self):
        for name, body, line, words in UNSAFE:
            with self.subTest(name):
                findings, awaits = Check(body)
                self.assertEqual(awaits, 1)
                self.assertEqual(len(findings), 1, [str(f) for f in findings])
                # The wrapper adds one line before the body.
                self.assertEqual(findings[0].line, line + 1)
                self.assertIn(words, findings[0].message)

    def test_safe_forms_pass(self):
        for name, body in SAFE:
            with self.subTest(name):
                findings, _ = Check(body)
                self.assertEqual([str(f) for f in findings], [])

    def test_both_faults_in_one_statement_are_both_reported(self):
        findings, _ = Check("while (co_await Poll(Options{})) {}")
        self.assertEqual(len(findings), 2)

    def test_command_line_fails_naming_file_and_line(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "good.cpp").write_text("Task A() {\n  co_await B();\n}\n")
            Path(folder, "bad.h").write_text("Task A() {\n  int x = 0;\n  if (co_await B()) x = 1;\n}\n")
            Path(folder, "notes.txt").write_text("if (co_await B()) {}\n")
            out, err = io.StringIO(), io.StringIO()
            with redirect_stdout(out), redirect_stderr(err):
                status = check_coawait.main([folder])
            self.assertEqual(status, 1)
            lines = out.getvalue().strip().splitlines()
            self.assertEqual(len(lines), 1, lines)
            self.assertTrue(lines[0].startswith(f"{folder}/bad.h:3: co_await inside the condition of 'if'"), lines)

            Path(folder, "bad.h").unlink()
            out = io.StringIO()
            with redirect_stdout(out):
                status = check_coawait.main([folder])
            self.assertEqual(status, 0)
            self.assertIn("1 files, 1 co_await", out.getvalue())


if __name__ == "__main__":
    unittest.main()
