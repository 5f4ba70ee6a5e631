#!/usr/bin/python3
"""aeonarium-cli with files as users have them: tables of cases through the real command.

Spreadsheet texts (ambiguous points, Unicode spaces, Windows-1252), outputs that must not
destroy anything (the input itself, links, device nodes, planted temporary names, standard
output), calendars of two lists, and inputs that are streams (/dev/zero, pipes, standard input).
Usage: files_as_they_are.py PATH/TO/aeonarium-cli
"""
import os
import stat
import subprocess
import sys
import tempfile

import icalendar

CLI = sys.argv[1]
GERMAN = {"LC_ALL": "de_DE.UTF-8", "PATH": "/usr/bin:/bin"}
LIST = "Ereignis;Alter;Einheit\nAlpen;65;Millionen\nSchule;112;Jahre\n"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(folder, *args, stdin=b"", limit_kib=None):
    command = [CLI, *args]
    if limit_kib:
        command = ["bash", "-c", f"ulimit -v {limit_kib}; exec \"$@\"", "bash", *command]
    return subprocess.run(command, cwd=folder, env=GERMAN, input=stdin, capture_output=True,
                          timeout=120)


def write(folder, name, data):
    path = os.path.join(folder, name)
    with open(path, "wb") as f:
        f.write(data.encode() if isinstance(data, str) else data)
    return path


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


# --- Spreadsheets as they arrive: (what, list bytes, exit code, in stdout, in stderr)
READING = [
    ("point before three digits", "Ereignis;Alter;Einheit\nStadt;1.200;Jahre\n", 1, "",
     "liste.csv: Zeile 2, Spalte Alter: '1.200' ist mehrdeutig: 1200 oder 1,200? Tausender "
     "ohne Punkt schreiben, Dezimalstellen mit Komma"),
    ("no-break space before the unit", "Ereignis;Alter;Einheit\nAlpen;65;\u00a0Millionen\n", 0,
     "29.12.2016 06:43:59", ""),
    ("Unicode spaces in the header",
     "\u00a0Ereignis\u202f;\u2007Alter;Einheit\u3000\nAlpen;65 ;Millionen\n", 0,
     "29.12.2016 06:43:59", ""),
    ("Windows-1252 from Excel", "Ereignis;Alter;Einheit\nHöhlenmalerei – Lascaux;17;Tausend\n"
     .encode("cp1252"), 0, "Höhlenmalerei – Lascaux",
     "liste.csv: die Datei ist kein UTF-8 und wurde als Windows-1252 gelesen"),
    ("neither UTF-8 nor Windows-1252", b"Ereignis;Alter;Einheit\nH\x81hle;17;Tausend\n", 1, "",
     "kein gültiges UTF-8"),
]

# --- Outputs: (what, arguments after the list, exit code, stderr part)
with tempfile.TemporaryDirectory() as folder:
    for what, data, code, out, err in READING:
        write(folder, "liste.csv", data)
        result = run(folder, "--events-file", "liste.csv", "--only-own", "--events")
        stderr = result.stderr.decode()
        check(result.returncode == code, f"{what}: exit {result.returncode}: {stderr}")
        check(out in result.stdout.decode(), f"{what}: stdout {result.stdout.decode()!r}")
        check(err in stderr, f"{what}: stderr {stderr!r}")
        check(stderr.count("Windows-1252") <= 1, f"{what}: said more than once")

    # The same file as output and input, by its name or through a link: refused, untouched.
    for what, output in [("--ics", "liste.ics"), ("--poster", "liste.png"),
                         ("--ics", "verweis.ics")]:
        source = write(folder, output if output != "verweis.ics" else "liste.ics", LIST)
        if output == "verweis.ics":
            os.symlink("liste.ics", os.path.join(folder, "verweis.ics"))
        result = run(folder, "--events-file", os.path.basename(source), what, output)
        check(result.returncode == 1, f"same file {output}: exit {result.returncode}")
        check("ist dieselbe Datei wie die Ereignisliste" in result.stderr.decode(),
              f"same file {output}: {result.stderr.decode()}")
        check(read(folder, os.path.basename(source)) == LIST.encode(), f"{output}: list replaced")
        for name in (output, "verweis.ics"):
            if os.path.lexists(os.path.join(folder, name)):
                os.remove(os.path.join(folder, name))

    write(folder, "liste.csv", LIST)
    # Through a link to its target, which is replaced whole; the link stays a link.
    os.makedirs(os.path.join(folder, "sync"))
    write(folder, "sync/kalender.ics", "alt")
    os.symlink("sync/kalender.ics", os.path.join(folder, "link.ics"))
    os.chmod(os.path.join(folder, "sync/kalender.ics"), 0o640)
    for what in ("--ics", "--poster"):
        name = "link.ics" if what == "--ics" else "bild.png"
        if what == "--poster":
            write(folder, "sync/bild.png", "alt")
            os.symlink("sync/bild.png", os.path.join(folder, "bild.png"))
        result = run(folder, "--events-file", "liste.csv", what, name)
        check(result.returncode == 0, f"link {what}: {result.stderr.decode()}")
        check(os.path.islink(os.path.join(folder, name)), f"link {what}: link replaced")
        target = read(folder, "sync/kalender.ics" if what == "--ics" else "sync/bild.png")
        check(target.startswith(b"BEGIN:VCALENDAR" if what == "--ics" else b"\x89PNG"),
              f"link {what}: target not written")
    check(stat.S_IMODE(os.stat(os.path.join(folder, "sync/kalender.ics")).st_mode) == 0o640,
          "link: permissions of the target lost")
    check(sorted(os.listdir(os.path.join(folder, "sync"))) == ["bild.png", "kalender.ics"],
          f"temporary files left: {os.listdir(os.path.join(folder, 'sync'))}")

    # A planted temporary name is never followed.
    write(folder, "fremd.txt", "fremd")
    os.symlink("fremd.txt", os.path.join(folder, "opfer.ics.aeonarium-tmp"))
    result = run(folder, "--events-file", "liste.csv", "--ics", "opfer.ics")
    check(result.returncode == 0 and read(folder, "fremd.txt") == b"fremd",
          "planted temporary link followed")
    check(read(folder, "opfer.ics").startswith(b"BEGIN:VCALENDAR"), "planted: no calendar")

    # Never anything but a regular file: device nodes, a pipe, a folder.
    nodes = [("pipe", lambda p: os.mkfifo(p)), ("folder", lambda p: os.mkdir(p))]
    if os.geteuid() == 0:
        nodes.append(("copy of /dev/full", lambda p: os.mknod(p, 0o666 | stat.S_IFCHR,
                                                               os.makedev(1, 7))))
        nodes.append(("copy of /dev/null", lambda p: os.mknod(p, 0o666 | stat.S_IFCHR,
                                                               os.makedev(1, 3))))
    for what, make in nodes:
        for option, name in (("--ics", "knoten.ics"), ("--poster", "knoten.png")):
            path = os.path.join(folder, name)
            make(path)
            before = os.lstat(path)
            result = run(folder, "--events-file", "liste.csv", option, name)
            after = os.lstat(path)
            check(result.returncode == 1, f"{what} {option}: exit {result.returncode}")
            check(stat.S_IFMT(before.st_mode) == stat.S_IFMT(after.st_mode) and
                  before.st_ino == after.st_ino, f"{what} {option}: replaced")
            check(("keine gewöhnliche Datei" if what != "folder" else "Ordner")
                  in result.stderr.decode(), f"{what} {option}: {result.stderr.decode()}")
            os.rmdir(path) if what == "folder" else os.remove(path)

    # "-" is standard output, for a pipe.
    result = run(folder, "--events-file", "liste.csv", "--ics", "-")
    check(result.returncode == 0 and result.stdout.startswith(b"BEGIN:VCALENDAR"), "--ics -")
    check(not os.path.exists(os.path.join(folder, "-")), "--ics -: a file named -")
    result = run(folder, "--events-file", "liste.csv", "--poster", "-")
    check(result.returncode == 0 and result.stdout.startswith(b"%PDF"), "--poster -")

    # UIDs: the same for one list across exports, different for another list.
    write(folder, "7a.csv", LIST)
    write(folder, "7b.csv", LIST)

    def uids(name, title, year):
        run(folder, "--events-file", name, "--title", title, "--ics", "uids.ics", "--year", year)
        return [str(e.get("UID")) for e in icalendar.Calendar.from_ical(read(folder, "uids.ics"))
                .walk("VEVENT")]
    first = uids("7a.csv", "Klasse 7a", "2025")
    check(first == uids("7a.csv", "Klasse 7a", "2026"), "UIDs change between exports")
    check(not set(first) & set(uids("7b.csv", "Klasse 7b", "2025")), "UIDs shared by two lists")
    check(not set(first) & set(uids("7b.csv", "Klasse 7a", "2025")),
          "UIDs shared by two lists of one title")

    # khal takes both classes' calendars, for a year far out, into one calendar side by side.
    os.makedirs(os.path.join(folder, "khal/cal"))
    write(folder, "khal/config", f"""[calendars]
[[klassen]]
path = {folder}/khal/cal
[locale]
timeformat = %H:%M:%S
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M:%S
longdatetimeformat = %Y-%m-%d %H:%M:%S
default_timezone = UTC
local_timezone = UTC
[sqlite]
path = {folder}/khal/khal.db
""")
    khal_env = {"HOME": folder, "PATH": "/usr/bin:/bin", "LC_ALL": "C.UTF-8"}
    for name in ("7a", "7b"):
        run(folder, "--events-file", name + ".csv", "--only-own", "--title", "Klasse " + name,
            "--ics", name + ".ics", "--year", "5000")
        imported = subprocess.run(["khal", "-c", "khal/config", "import", "--batch", "-a",
                                   "klassen", name + ".ics"], cwd=folder, env=khal_env,
                                  capture_output=True, timeout=120)
        check(imported.returncode == 0, f"khal import {name}: {imported.stderr.decode()}")
    listed = subprocess.run(["khal", "-c", "khal/config", "list", "5000-12-29", "5000-12-31",
                             "--format", "{start} {title}"], cwd=folder, env=khal_env,
                            capture_output=True, timeout=120).stdout.decode()
    check(listed.count("5000-12-30 06:43:59 Alpen") == 2, f"khal: {listed!r}")

    # Streams: counted, not trusted for their size; under a memory limit, unless a sanitizer's
    # reserved address space rules one out.
    limit = None if os.environ.get("AEONARIUM_SANITIZED") else 1_000_000
    result = run(folder, "--events-file", "/dev/zero", "--events", limit_kib=limit)
    check(result.returncode == 1 and
          "/dev/zero: die Datei ist größer als 64 MiB" in result.stderr.decode(),
          f"/dev/zero: exit {result.returncode}: {result.stderr.decode()[:300]}")
    result = run(folder, "--events-file", "-", "--only-own", "--events", stdin=LIST.encode())
    check(result.returncode == 0 and "Alpen" in result.stdout.decode(),
          f"standard input: {result.stderr.decode()}")
    result = subprocess.run(f"cat liste.csv | '{CLI}' --events-file /dev/stdin --events",
                            shell=True, cwd=folder, env=GERMAN, capture_output=True, timeout=60)
    check(result.returncode == 0 and "Alpen" in result.stdout.decode(),
          f"pipe: {result.stderr.decode()}")

    # System error texts in the user's language.
    result = run(folder, "--events-file", "fehlt.csv", "--events")
    check("Datei oder Verzeichnis nicht gefunden" in result.stderr.decode(),
          f"strerror: {result.stderr.decode()}")
    result = run(folder, "--events-file", "liste.csv", "--ics", "fehlt/x.ics")
    check("Datei oder Verzeichnis nicht gefunden" in result.stderr.decode(),
          f"strerror of a write: {result.stderr.decode()}")

    # One quoting style for names in messages: the list's, the poster's and the calendar's.
    for args, quoted in [(("--poster", "fehlt/x.png"), "'fehlt/x.png'"),
                         (("--ics", "fehlt/x.ics"), "'fehlt/x.ics'")]:
        result = run(folder, *args)
        stderr = result.stderr.decode()
        check(quoted in stderr and "„" not in stderr, f"quoting: {stderr!r}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("files as they are: all checks passed")
