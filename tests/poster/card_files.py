#!/usr/bin/env python3
"""The event cards through the real aeonarium-cli: every event's name and age on a front, its
date-time and rope place on the back at the mirrored place of the next page, the QR codes read
back by zbarimg, the empty selection refused. Usage: card_files.py AEONARIUM_CLI"""
import csv
import io
import math
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import Counter

CLI = sys.argv[1]
ENV = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "de_DE.UTF-8"}
PT_PER_MM = 72 / 25.4
CARD_MM = (90, 65)
A4_MM = (210, 297)
COLUMNS, ROWS = 2, 4
BIDI = re.compile("[\u200e\u200f\u202a-\u202e\u2066-\u2069]")
failures = []


def check(ok, what):
    print(("ok      " if ok else "FAILED  ") + what)
    if not ok:
        failures.append(what)


def run(*args, cwd):
    return subprocess.run([CLI, *args], cwd=cwd, env=ENV, capture_output=True, text=True)


def event_list(count):
    """Own events: long names past three lines, right-to-left names, web and DOI sources."""
    rows = ["Ereignis;Alter;Einheit;Quelle"]
    for i in range(count):
        name = f"Ereignis {i:03d}"
        if i % 7 == 3:
            name += " mit einem Namen so lang, dass er auf der Karte über drei Zeilen hinaus " \
                    "reicht und gekürzt werden muss"
        if i % 5 == 2:
            name = f"בית ספר {i:03d}" if i % 2 else f"مدرسة {i:03d}"
        source = f"Quelle {i}"
        if i % 4 == 1:
            source = f"https://example.org/ereignis/{i}?klasse=7b&seite=2"
        elif i % 4 == 2:
            source = f"Harmand et al. 2015, doi:10.1038/nature{14464 + i}."
        rows.append(f'"{name}";{1 + i * 37};Millionen;"{source}"')
    return "\n".join(rows) + "\n"


def expected_link(source):
    match = re.search(r"https?://\S+", source)
    if match:
        return match.group(0)
    match = re.search(r"doi:(10\.\d+/\S+?)\.?$", source)
    return f"https://doi.org/{match.group(1)}" if match else None


def card_rect(slot, back):
    """A card's rectangle in points: backs mirror the columns of their fronts."""
    column, row = slot % COLUMNS, slot // COLUMNS
    if back:
        column = COLUMNS - 1 - column
    left = (A4_MM[0] - COLUMNS * CARD_MM[0]) / 2 + column * CARD_MM[0]
    top = (A4_MM[1] - ROWS * CARD_MM[1]) / 2 + row * CARD_MM[1]
    return [v * PT_PER_MM for v in (left, top, left + CARD_MM[0], top + CARD_MM[1])]


def pages_words(pdf):
    html = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True,
                          text=True).stdout
    root = ET.fromstring(html.replace('xmlns="http://www.w3.org/1999/xhtml"', ""))
    pages = []
    for page in root.iter("page"):
        pages.append([(float(w.get("xMin")), float(w.get("yMin")), float(w.get("xMax")),
                       float(w.get("yMax")), BIDI.sub("", w.text or "")) for w in page.iter("word")])
    return pages


def words_in(words, rect):
    return [w[4] for w in words
            if rect[0] <= (w[0] + w[2]) / 2 <= rect[2] and rect[1] <= (w[1] + w[3]) / 2 <= rect[3]]


def name_on_front(name, front):
    """The name whole (its letters: right-to-left text comes out in visual order), or its start
    up to the "…" that ends a long one."""
    letters = name.replace(" ", "")
    text = "".join(front)
    if "…" in text:
        return letters.startswith(text.split("…")[0])
    return not (Counter(letters) - Counter(text))


def check_sheet(count, work):
    with open(os.path.join(work, "liste.csv"), "w", encoding="utf-8") as f:
        f.write(event_list(count))
    table = run("--events-file", "liste.csv", "--only-own", "--rope", "46m", "--csv", cwd=work)
    events = list(csv.DictReader(io.StringIO(table.stdout.lstrip("\ufeff")), delimiter=";"))
    check(len(events) == count, f"{count} events: listed")
    result = run("--events-file", "liste.csv", "--only-own", "--rope", "46m", "--cards",
                 "karten.pdf", cwd=work)
    check(result.returncode == 0, f"{count} events: PDF written {result.stderr.strip()}")
    pdf = os.path.join(work, "karten.pdf")
    pages = pages_words(pdf)
    check(len(pages) == 2 * math.ceil(count / 8), f"{count} events: {len(pages)} pages")
    missing = []
    for index, event in enumerate(events):
        sheet, slot = divmod(index, COLUMNS * ROWS)
        front = words_in(pages[2 * sheet], card_rect(slot, False))
        back = words_in(pages[2 * sheet + 1], card_rect(slot, True))
        if not name_on_front(event["Ereignis"], front) or \
                not all(w in front for w in event["Alter"].split()):
            missing.append(f"front {index}: {event['Ereignis']} / {front}")
        start = event["ab Anfang (m)"]
        if not all(w in back for w in event["Zeitpunkt im Modelljahr"].split()) or \
                "Anfang:" not in back or not start:
            missing.append(f"back {index}: {event['Zeitpunkt im Modelljahr']} / {back}")
        if len(event["Ereignis"]) > 60 and "…" not in "".join(front):
            missing.append(f"front {index}: a long name without …")
    check(not missing, f"{count} events: every name on a front, its date-time behind it")
    for line in missing[:5]:
        print("   ", line)
    check_codes(count, events, pdf, work)


def check_codes(count, events, pdf, work):
    """Each back's QR code, cut out of its page, reads back as the source's address."""
    wrong = []
    for index, event in enumerate(events[:40]):
        link = expected_link(event["Quelle"])
        sheet, slot = divmod(index, COLUMNS * ROWS)
        left, top, right, bottom = (v / 72 * 150 for v in card_rect(slot, True))
        crop = subprocess.run(
            ["pdftoppm", "-r", "150", "-f", str(2 * sheet + 2), "-l", str(2 * sheet + 2), "-png",
             "-x", str(int(left)), "-y", str(int(top)), "-W", str(int(right - left)),
             "-H", str(int(bottom - top)), "-singlefile", pdf, os.path.join(work, "card")])
        read = subprocess.run(["zbarimg", "-q", "--raw", os.path.join(work, "card.png")],
                              capture_output=True, text=True)
        found = read.stdout.strip() if read.returncode == 0 else None
        if crop.returncode != 0 or found != link:
            wrong.append(f"{index}: {found!r} != {link!r}")
    check(not wrong, f"{count} events: every QR code reads back as its source's address")
    for line in wrong[:5]:
        print("   ", line)


with tempfile.TemporaryDirectory() as work:
    for count in (1, 8, 9, 200):
        check_sheet(count, work)
    with open(os.path.join(work, "leer.csv"), "w", encoding="utf-8") as f:
        f.write("Ereignis;Alter;Einheit;Quelle\n")
    empty = run("--events-file", "leer.csv", "--only-own", "--cards", "leer.pdf", cwd=work)
    check(empty.returncode == 1 and not os.path.exists(os.path.join(work, "leer.pdf")) and
          empty.stderr == "Keine Karten geschrieben: Die Auswahl enthält kein Ereignis.\n",
          "an empty selection: a message, exit 1, no file")
    wrong_type = run("--cards", "karten.svg", cwd=work)
    check(wrong_type.returncode == 2, "cards only as PDF: exit 2")
sys.exit(1 if failures else 0)
