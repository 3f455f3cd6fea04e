#!/usr/bin/env python3
"""Lists the functions of src/ longer than a limit (default 100 lines).

A function's length is counted from the line of its opening brace to the line of its
closing brace. Comments, string and character literals are set aside before the braces
are counted, so braces in them do not count. Lambdas and local classes count as part
of the function they are written in.

    scripts/long_functions.py [--max N] [--allow FILE] [PATH ...]

PATH defaults to src/ beside this script. With --allow, the functions named in FILE (one
"path:name" a line, '#' starts a comment) are listed apart and do not fail the run. The
exit status is 1 when a function not allowed is over the limit, so that a test can run
it.
"""
import argparse
import os
import re
import sys

KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof", "static_assert"}
SCOPES = re.compile(r"\b(namespace|class|struct|union|enum)\b")
# How a function's header may end before its body's brace.
SIGNATURE_END = re.compile(r"(\)|\bconst|\boverride|\bfinal|\bnoexcept|\bmutable|->\s*[\w:<>&*\s]+|\)\s*[\w\s]*)$")


def blank(text):
    """The text with comments and literals replaced by spaces (newlines kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(")" + m.group(1) + '"', i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator: 1'000
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else " " * (j - i))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def name_of(header):
    """The function's name from its header (the text before its body), or None."""
    h = " ".join(header.split())
    if not h or SCOPES.search(h.split("(")[0]) or h.startswith("#"):
        return None
    # The parameter list: the first parenthesis at depth 0 whose name is no keyword.
    for m in re.finditer(r"([~\w:<>]+(?:operator\s*[^\s(]+)?)\s*\(", h):
        name = m.group(1).split("<")[0] if "operator" not in m.group(1) else m.group(1)
        if name.split("::")[-1] in KEYWORDS:
            return None
        before = h[: m.start()]
        if "=" in before.replace("==", "").replace("operator=", ""):
            return None  # a variable's initialiser
        return name
    return None


def functions(path):
    """(name, first line, last line) of each function defined in the file."""
    text = blank(open(path, encoding="utf-8", errors="replace").read())
    found = []
    header_start = 0
    stack = []  # per open brace: "func", "init" or "scope"
    in_func = 0
    line = 1
    func_open = None
    for i, c in enumerate(text):
        if c == "\n":
            line += 1
        elif c in ";":
            if not in_func and not (stack and stack[-1] == "init"):
                header_start = i + 1
        elif c == "{":
            if in_func:
                stack.append("inner")
                continue
            header = text[header_start:i]
            stripped = header.rstrip()
            name = name_of(header)
            ends_sig = SIGNATURE_END.search(stripped)
            braced_member = stripped and (stripped[-1].isalnum() or stripped[-1] in "_>") \
                and ") :" in " ".join(stripped.split())
            qualifier = ends_sig.group(0).strip() if ends_sig else ""
            if name and braced_member and qualifier not in ("const", "override", "final", "noexcept"):
                stack.append("init")  # a member's braced initialiser in a constructor's list
            elif name and ends_sig:
                stack.append("func")
                in_func = 1
                func_open = (name, line, path)
            else:
                stack.append("scope")
                header_start = i + 1
        elif c == "}":
            kind = stack.pop() if stack else "scope"
            if kind == "func":
                in_func = 0
                found.append((func_open[0], func_open[1], line))
                header_start = i + 1
            elif kind == "scope":
                header_start = i + 1
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--max", type=int, default=100)
    ap.add_argument("--allow", help="file of path:name lines allowed to be longer")
    ap.add_argument("paths", nargs="*", default=[os.path.join(here, "..", "src")])
    args = ap.parse_args()
    allowed = set()
    if args.allow:
        for raw in open(args.allow, encoding="utf-8"):
            entry = raw.split("#")[0].strip()
            if entry:
                allowed.add(entry)
    root = os.path.normpath(os.path.join(here, ".."))
    files = []
    for p in args.paths:
        if os.path.isdir(p):
            for d, _, names in os.walk(p):
                files += [os.path.join(d, f) for f in names if f.endswith((".cpp", ".h"))]
        else:
            files.append(p)
    over, kept = [], []
    for f in sorted(files):
        rel = os.path.relpath(os.path.normpath(f), root)
        for name, first, last in functions(f):
            length = last - first + 1
            if length > args.max:
                key = "%s:%s" % (rel, name)
                (kept if key in allowed else over).append((length, rel, first, name))
    for length, rel, first, name in sorted(over, reverse=True):
        print("%4d  %s:%d  %s" % (length, rel, first, name))
    if kept:
        print("allowed (written as one routine):")
        for length, rel, first, name in sorted(kept, reverse=True):
            print("%4d  %s:%d  %s" % (length, rel, first, name))
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
