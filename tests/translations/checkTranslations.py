#!/usr/bin/env python3
"""Fails when a text of the program has no finished translation.

The translation files are read anew from the sources into a temporary folder (the tree is left as
it is), so a text added to the code without its German shows up here, not only at the next update.
Each message of the German file must be finished; the English file must give both plural forms of
every counted text. A translation keeps the placeholders of its source (%1, %n) and its access-key
marker: a menu item or button that loses its '&' loses its key.

    checkTranslations.py SOURCE_ROOT
"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:L?\d|n)")
# A single '&' before a character marks an access key; "&&" is a literal ampersand.
ACCESS_KEY = re.compile(r"(?<!&)&(?!&)(?=\S)")


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def forms(message):
    translation = message.find("translation")
    if translation is None:
        return None, []
    if message.get("numerus") == "yes":
        return translation, [form.text or "" for form in translation.iter("numerusform")]
    return translation, [translation.text or ""]


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def check_german(path, faults):
    for context, message in messages(path):
        source = message.findtext("source") or ""
        where = "%s: %r" % (context, source)
        translation, texts = forms(message)
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            faults.append("%s has no finished German translation" % where)
            continue
        if message.get("numerus") == "yes" and len(texts) != 2:
            faults.append("%s needs a singular and a plural form, has %d" % (where, len(texts)))
            continue
        if any(not text.strip() for text in texts) and source.strip():
            faults.append("%s has an empty German translation" % where)
            continue
        wanted = placeholders(source)
        for index, text in enumerate(texts):
            got = placeholders(text)
            # A singular may say the count in words ("ein Wort") and leave out what only the
            # plural needs.
            singular = message.get("numerus") == "yes" and index == 0
            if got != wanted and not (singular and set(got) <= set(wanted)):
                faults.append("%s: %r has the placeholders %s, the source %s"
                              % (where, text, got, wanted))
            if bool(ACCESS_KEY.search(source)) != bool(ACCESS_KEY.search(text)):
                faults.append("%s: %r %s an access key the source %s"
                              % (where, text,
                                 "has" if ACCESS_KEY.search(text) else "lacks",
                                 "has" if ACCESS_KEY.search(source) else "lacks"))


def check_english(path, faults):
    for context, message in messages(path):
        if message.get("numerus") != "yes":
            continue
        source = message.findtext("source") or ""
        translation, texts = forms(message)
        if (translation is None or translation.get("type") == "unfinished" or len(texts) != 2
                or not all(text.strip() for text in texts)):
            faults.append("%s: %r has no English singular and plural form" % (context, source))


def main():
    root = Path(sys.argv[1]).resolve()
    with tempfile.TemporaryDirectory() as folder:
        update = subprocess.run([str(root / "scripts/update-translations"), "--into", folder],
                                capture_output=True, text=True)
        if update.returncode != 0:
            print(update.stdout + update.stderr)
            print("FAIL: the texts could not be read from the sources")
            return 1
        faults = []
        check_german(Path(folder) / "wortello_de.ts", faults)
        check_english(Path(folder) / "wortello_en.ts", faults)
    for fault in faults:
        print("FAIL:", fault)
    if faults:
        print("%d fault(s); scripts/update-translations brings new texts into the files" % len(faults))
        return 1
    print("Every text has its translation.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
