#!/usr/bin/env python3
"""Fails on the two coroutine forms that g++ 12 compiles wrongly without a word.

1. A `co_await` whose operand holds a braced temporary or a lambda: the temporary is destroyed twice.
2. A `co_await` inside the condition of `if`, `while`, `switch` or the header of `for`: crashes or hangs.

The safe forms are a `co_await X;` statement and a named local initialised by one (`auto v = co_await X;`).

Usage: tools/check_coawait.py [PATH...]   (default: src, tests and benchmarks of the repository)
Each finding is printed as FILE:LINE: message, and the exit status is 1 when there is any.
"""

from __future__ import annotations

import argparse
import sys
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_DIRS = ("src", "tests", "benchmarks")
EXTENSIONS = {".cpp", ".cc", ".cxx", ".h", ".hpp", ".hh", ".inl", ".ipp"}
CONDITION_KEYWORDS = {"if", "while", "switch", "for"}
# Words after which `[` opens a lambda rather than a subscript.
OPERATOR_WORDS = {"co_await", "co_return", "co_yield", "return", "throw", "case", "else", "do", "and", "or", "not"}
RAW_STRING_PREFIXES = {"R", "LR", "uR", "UR", "u8R"}
OPENERS = {"(": ")", "[": "]", "{": "}"}
CLOSERS = {")", "]", "}"}


@dataclass
class Token:
    text: str
    line: int
    kind: str  # "word", "number", "string" or "punct"


@dataclass
class Finding:
    path: str
    line: int
    message: str

    def __str__(self) -> str:
        return f"{self.path}:{self.line}: {self.message}"


def tokenize(source: str) -> list[Token]:
    """Splits C++ source into words, numbers, literals and single punctuation characters.

    Comments and preprocessor lines are dropped; string and character literals become one token each,
    so that braces and keywords inside them are never seen.
    """
    tokens: list[Token] = []
    i, line, n = 0, 1, len(source)
    line_start = True

    def skip_to(end: int) -> None:
        nonlocal i, line
        line += source.count("\n", i, end)
        i = end

    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
            line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if c == "#" and line_start:
            end = i
            while end < n and source[end] != "\n":
                end += 2 if source[end] == "\\" and end + 1 < n else 1
            skip_to(end)
            continue
        line_start = False
        if source.startswith("//", i):
            end = source.find("\n", i)
            skip_to(n if end < 0 else end)
            continue
        if source.startswith("/*", i):
            end = source.find("*/", i + 2)
            skip_to(n if end < 0 else end + 2)
            continue
        if c.isalpha() or c == "_":
            end = i + 1
            while end < n and (source[end].isalnum() or source[end] == "_"):
                end += 1
            word = source[i:end]
            if word in RAW_STRING_PREFIXES and end < n and source[end] == '"':
                open_paren = source.find("(", end)
                delimiter = source[end + 1 : open_paren] if open_paren >= 0 else ""
                close = source.find(")" + delimiter + '"', open_paren) if open_paren >= 0 else -1
                stop = n if close < 0 else close + len(delimiter) + 2
                tokens.append(Token("R-string", line, "string"))
                skip_to(stop)
                continue
            tokens.append(Token(word, line, "word"))
            i = end
            continue
        if c.isdigit() or (c == "." and i + 1 < n and source[i + 1].isdigit()):
            end = i + 1
            while end < n:
                d = source[end]
                if d.isalnum() or d in "._'":
                    end += 1
                elif d in "+-" and source[end - 1] in "eEpP":
                    end += 1
                else:
                    break
            tokens.append(Token(source[i:end], line, "number"))
            i = end
            continue
        if c in "\"'":
            end = i + 1
            while end < n and source[end] != c and source[end] != "\n":
                end += 2 if source[end] == "\\" else 1
            tokens.append(Token(source[i : end + 1], line, "string"))
            skip_to(min(end + 1, n))
            continue
        tokens.append(Token(c, line, "punct"))
        i += 1
    return tokens


def _starts_lambda(tokens: list[Token], index: int) -> bool:
    """True when the `[` at `index` opens a lambda: it follows no operand and its `]` is followed by ( or {."""
    if index > 0:
        before = tokens[index - 1]
        if before.kind in ("number", "string") or before.text in (")", "]"):
            return False
        if before.kind == "word" and before.text not in OPERATOR_WORDS:
            return False
    depth = 0
    for j in range(index, len(tokens)):
        t = tokens[j].text
        if t in OPENERS:
            depth += 1
        elif t in CLOSERS:
            depth -= 1
            if depth == 0:
                return j + 1 < len(tokens) and tokens[j + 1].text in ("(", "{", "<", "mutable")
    return False


def _operand_problem(tokens: list[Token], start: int) -> str | None:
    """Looks through the operand of the co_await ending just before `start`, up to the end of its expression."""
    depth = 0
    for j in range(start, len(tokens)):
        t = tokens[j].text
        if depth == 0 and t in (";", ","):
            return None
        if t in CLOSERS:
            if depth == 0:
                return None
            depth -= 1
        elif t == "[" and _starts_lambda(tokens, j):
            return "a lambda"
        elif t == "{":
            return "a braced temporary"
        elif t in OPENERS:
            depth += 1
    return None


def check_source(source: str, path: str = "<source>") -> tuple[list[Finding], int]:
    """Returns the findings in one file's text and the number of co_await expressions in it."""
    tokens = tokenize(source)
    findings: list[Finding] = []
    awaits = 0
    # Open brackets around the current token: (bracket, condition keyword before it or None).
    stack: list[tuple[str, str | None]] = []
    for index, token in enumerate(tokens):
        t = token.text
        if t in OPENERS:
            keyword = None
            if t == "(" and index > 0:
                before = tokens[index - 1].text
                if before in CONDITION_KEYWORDS:
                    keyword = before
                elif before == "constexpr" and index > 1 and tokens[index - 2].text == "if":
                    keyword = "if"
            stack.append((t, keyword))
        elif t in CLOSERS:
            while stack:
                opener, _ = stack.pop()
                if OPENERS[opener] == t:
                    break
        elif t == "co_await" and token.kind == "word":
            if index > 0 and tokens[index - 1].text == "operator":
                continue
            awaits += 1
            for opener, keyword in reversed(stack):
                if opener == "{":
                    break
                if keyword:
                    place = "header of 'for'" if keyword == "for" else f"condition of '{keyword}'"
                    findings.append(
                        Finding(path, token.line, f"co_await inside the {place}; await into a named local first")
                    )
                    break
            problem = _operand_problem(tokens, index + 1)
            if problem:
                findings.append(
                    Finding(path, token.line, f"co_await operand holds {problem}; build it in a named local first")
                )
    return findings, awaits


def source_files(paths: list[Path]) -> list[Path]:
    files: list[Path] = []
    for path in paths:
        if path.is_dir():
            files.extend(p for p in sorted(path.rglob("*")) if p.suffix in EXTENSIONS and p.is_file())
        elif path.is_file():
            files.append(path)
    return files


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("paths", nargs="*", type=Path, help="files or folders (default: src tests benchmarks)")
    args = parser.parse_args(argv)
    paths = args.paths or [ROOT / d for d in DEFAULT_DIRS]
    missing = [str(p) for p in paths if not p.exists()]
    if args.paths and missing:
        print(f"check_coawait: no such file or folder: {', '.join(missing)}", file=sys.stderr)
        return 2

    findings: list[Finding] = []
    files = source_files([p for p in paths if p.exists()])
    awaits = 0
    for file in files:
        try:
            shown = str(file.relative_to(ROOT))
        except ValueError:
            shown = str(file)
        found, count = check_source(file.read_text(encoding="utf-8", errors="replace"), shown)
        findings.extend(found)
        awaits += count
    for finding in findings:
        print(finding)
    if findings:
        print(f"check_coawait: {len(findings)} unsafe co_await form(s) in {len(files)} files", file=sys.stderr)
        return 1
    print(f"check_coawait: {len(files)} files, {awaits} co_await expressions, all in safe forms")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
