#!/usr/bin/python3
"""Runs an e2e script with the options EUR and the German number format and compares what the
program shows with the golden output of the default options: the same events and the same figures,
only presented differently.

Usage: presented_run.py DRIVER SCRIPT EXPECTED WORK

The script's typed figures are typed the German way (a decimal comma). Both outputs are brought to
one form before they are compared: in the German output thousands points go, the decimal comma
becomes a point and EUR becomes DM; in both, runs of blanks count as one, since the German amounts
are wider. Whatever else differs is a fault.
"""

import json
import os
import re
import shutil
import subprocess
import sys

DRIVER, SCRIPT, EXPECTED, WORK = sys.argv[1:5]

OPTIONS = "[Anzeige]\nWaehrung=EUR\nZahlenformat=Deutsch\n"

TYPED = re.compile(r"^(type|raw) (\d+) (.*)$")


def german_script(text):
    lines = []
    for line in text.split("\n"):
        match = TYPED.match(line)
        if match:
            line = "%s %s %s" % (match.group(1), match.group(2), match.group(3).replace(".", ","))
        lines.append(line)
    return "\n".join(lines)


def from_german(text):
    text = re.sub(r"(?<=\d)\.(?=\d{3}(?!\d))", "", text)
    text = re.sub(r"(?<=\d),(?=\d)", ".", text)
    text = re.sub(r"(?<![A-Za-z])EUR(?![A-Za-z])", "DM", text)
    return text


def blanks(text):
    return re.sub(r" +", " ", text)


def strings(value, change):
    """The event with change applied to every text in it; numbers and names stay."""
    if isinstance(value, str):
        return change(value)
    if isinstance(value, list):
        return [strings(item, change) for item in value]
    if isinstance(value, dict):
        # The columns of a German table are wider, so a printed text may stand further right.
        return {key: strings(item, change) for key, item in value.items()
                if not (key == "x" and value.get("op") == "text")}
    return value


def same(expected_line, actual_line):
    expected = strings(json.loads(expected_line), blanks)
    actual = strings(json.loads(actual_line), lambda text: blanks(from_german(text)))
    return expected == actual


def main():
    shutil.rmtree(WORK, ignore_errors=True)
    config = os.path.join(WORK, "config")
    os.makedirs(os.path.join(config, "finvista"))
    with open(os.path.join(config, "finvista", "finvista.conf"), "w") as out:
        out.write(OPTIONS)
    with open(SCRIPT, encoding="utf-8") as source:
        script = german_script(source.read())
    env = dict(os.environ, XDG_CONFIG_HOME=config)
    run = subprocess.run([DRIVER], input=script, cwd=WORK, env=env, capture_output=True,
                         text=True, encoding="utf-8", timeout=120)
    if run.returncode not in (0, 2):
        sys.exit("finvista-script failed with %d\n%s" % (run.returncode, run.stderr))
    if "DM" in run.stdout.replace("FINVW", ""):
        sys.exit("the EUR run still names DM:\n" +
                 "\n".join(l for l in run.stdout.splitlines() if "DM" in l.replace("FINVW", "")))
    with open(EXPECTED, encoding="utf-8") as golden:
        expected = golden.read().splitlines()
    actual = run.stdout.splitlines()
    if len(actual) != len(expected):
        sys.exit("%d events instead of %d" % (len(actual), len(expected)))
    wrong = [(e, a) for e, a in zip(expected, actual) if not same(e, a)]
    for e, a in wrong[:5]:
        print("default: " + e)
        print("German:  " + a)
    if wrong:
        sys.exit("%d events differ beyond their presentation" % len(wrong))
    print("same events and figures as %s" % os.path.basename(EXPECTED))


if __name__ == "__main__":
    main()
