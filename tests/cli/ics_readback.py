#!/usr/bin/python3
"""aeonarium-cli --ics read back with an independent parser (python3-icalendar).

Every event of the list is there at 1 January of the chosen year plus its second of the model
year, in floating time, for a leap and a common year; names keep their commas, semicolons,
umlauts and emoji; two exports give the same UIDs; an event before the model year is left out
and named on stderr. Usage: ics_readback.py PATH/TO/aeonarium-cli
"""
import datetime
import os
import subprocess
import sys
import tempfile

import icalendar

CLI = sys.argv[1]
LIST = (
    "\ufeffEreignis;Alter;Einheit;Quelle\r\n"
    "\"Dinosaurier, Vögel; und 🦕\";65;Millionen;\"Lehrbuch; S. 3\"\r\n"
    "\"Bau unserer Schule, \"\"Altbau\"\"\";112;Jahre;Chronik\r\n"
    "Jetzt;0;Jahre;\r\n"
    "Zu alt;14;Milliarden;\r\n"
)
# Name -> (days after 1 January in the model year, time of day): 65 million years under the
# cosmological year fall on 29.12.2016 06:43:59, 112 years on 30.12.2016 23:59:59 (a second
# stands for some 437 years), age 0 on the year's end, 31.12.2016 00:00:00.
EXPECTED = {
    "Dinosaurier, Vögel; und 🦕": (363, datetime.time(6, 43, 59)),
    "Bau unserer Schule, \"Altbau\"": (364, datetime.time(23, 59, 59)),
    "Jetzt": (365, datetime.time(0, 0, 0)),
}
DATES = {  # the same seconds in a leap and in a common year
    2024: {"Dinosaurier, Vögel; und 🦕": "2024-12-29 06:43:59",
           "Bau unserer Schule, \"Altbau\"": "2024-12-30 23:59:59",
           "Jetzt": "2024-12-31 00:00:00"},
    2027: {"Dinosaurier, Vögel; und 🦕": "2027-12-30 06:43:59",
           "Bau unserer Schule, \"Altbau\"": "2027-12-31 23:59:59",
           "Jetzt": "2028-01-01 00:00:00"},
}

# Every year the command accepts, at its edges and far out, holds the same seconds.
for far_year in (1, 2999, 3000, 3001, 5000, 9996, 9998):
    DATES[far_year] = {
        name: (datetime.datetime(far_year, 1, 1) + datetime.timedelta(days=days) +
               datetime.timedelta(hours=t.hour, minutes=t.minute, seconds=t.second))
        .strftime("%Y-%m-%d %H:%M:%S")
        for name, (days, t) in EXPECTED.items()}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def export(folder, year, name):
    path = os.path.join(folder, name)
    run = subprocess.run([CLI, "--events-file", os.path.join(folder, "liste.csv"), "--only-own",
                          "--ics", path, "--year", str(year), "--title", "Klasse 7b; Kalender, 🦕"],
                         env={"LC_ALL": "de_DE.UTF-8"}, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"exit {run.returncode}: {run.stderr}")
    check("'Zu alt' liegt vor Beginn des Modelljahres" in run.stderr, "stderr: " + run.stderr)
    with open(path, "rb") as f:
        return icalendar.Calendar.from_ical(f.read())


with tempfile.TemporaryDirectory() as folder:
    with open(os.path.join(folder, "liste.csv"), "w", encoding="utf-8", newline="") as f:
        f.write(LIST)
    for year, dates in DATES.items():
        first = export(folder, year, "a.ics")
        second = export(folder, year, "b.ics")
        check(str(first.get("X-WR-CALNAME")) == "Klasse 7b; Kalender, 🦕", "calendar name")
        events = {str(e.get("SUMMARY")): e for e in first.walk("VEVENT")}
        check(set(events) == set(dates), f"{year}: events {sorted(events)}")
        for name, when in dates.items():
            if name not in events:
                continue
            start = events[name].decoded("DTSTART")
            check(start.tzinfo is None, f"{name}: not floating")
            check(start.strftime("%Y-%m-%d %H:%M:%S") == when, f"{year} {name}: {start}")
            days, clock = EXPECTED[name]
            check(start == datetime.datetime(year, 1, 1) + datetime.timedelta(days=days) +
                  datetime.timedelta(hours=clock.hour, minutes=clock.minute, seconds=clock.second),
                  f"{year} {name}: second of the year")
            check("Im Modelljahr:" in str(events[name].get("DESCRIPTION")), f"{name}: description")
        uids = [str(e.get("UID")) for e in first.walk("VEVENT")]
        check(len(set(uids)) == len(uids), "UIDs unique")
        check(uids == [str(e.get("UID")) for e in second.walk("VEVENT")], "UIDs stable")
        check(str(events["Dinosaurier, Vögel; und 🦕"].get("DESCRIPTION")).endswith(
            "Quelle: Lehrbuch; S. 3\nEigenes Ereignis"), "source in the description")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ics read back: all checks passed")
