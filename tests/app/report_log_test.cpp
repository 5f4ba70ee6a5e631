// The report log: trimming, fall-back folder, concurrent writers, a writer killed mid-write,
// planted files, a full disk.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>

#include "app/report_log.h"

using aeon::app::ReportLog;

namespace {

// A report whose last line proves it was written whole.
QString report(const QString& id, int padding = 0) {
    // Builds header, a "Bericht: id" line, a line of `padding` x's (empty when padding is 0) and a
    // closing "Ende id" line. For example, report("7") gives kReportHeader + "\nBericht: 7\n\nEnde
    // 7\n". isWhole reads the id from the second line, so it finds this "Bericht:" line only while
    // kReportHeader holds no newline.
    return ReportLog::kReportHeader + QStringLiteral("\nBericht: ") + id + QLatin1Char('\n') +
           QString(padding, QLatin1Char('x')) + QStringLiteral("\nEnde ") + id + QLatin1Char('\n');
}

// Whether a report ends with the last line written for it.
bool isWhole(const QString& r) {
    const QString id = r.section(QLatin1Char('\n'), 1, 1).section(QStringLiteral(": "), 1);
    // A report cut anywhere before its final newline fails this test, because the closing "Ende
    // id\n" line is the last thing report() writes.
    return r.endsWith(QStringLiteral("Ende ") + id + QLatin1Char('\n'));
}

// Only regular files are read, so that a planted FIFO cannot hang the test itself.
QByteArray bytesOf(const QString& path) {
    // QFileInfo::isFile follows symlinks, so a link to a regular file is read through. FIFOs,
    // folders and missing paths all give an empty array, which keeps before/after comparisons of
    // such paths equal.
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    // An unopenable file also reads as empty, so callers cannot tell it from a file of zero
    // length.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    // True only if every byte was written and flushed. WriteOnly truncates an existing file, and
    // the file is closed when `file` goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush();
}

// A log with earlier reports and text before them that is no report.
QByteArray damagedLog() {
    // The literal contains an embedded \x00, so the length comes from sizeof minus the terminator
    // and not from a C-string length, which would stop at that byte. The function is
    // deterministic, so two calls compare equal.
    const char raw[] = "M\xFC\xFCll\x00\xFF vorher\n";
    return QByteArray(raw, sizeof raw - 1) + report(QStringLiteral("alt1")).toUtf8() +
           report(QStringLiteral("alt2")).toUtf8();
}

// Gives an empty list when the file cannot be opened. Otherwise the UTF-8 text is split by the
// same ReportLog::splitReports the log itself uses.
QStringList reportsIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ReportLog::splitReports(QString::fromUtf8(file.readAll()));
}

// Child process mode: append `count` reports tagged with `tag`, or forever when count is 0.
int runWorker(const QString& path, const QString& tag, int count, int padding) {
    // The fall-back path only has to differ from the log. With count 0 the loop runs until the
    // process is killed. An empty return from append means nothing was written anywhere, and the
    // parent sees that as exit code 1.
    const ReportLog log(path, path + QStringLiteral(".fallback"));
    for (int i = 0; count == 0 || i < count; ++i) {
        if (log.append(report(tag + QString::number(i), padding)).isEmpty()) return 1;
    }
    return 0;
}

}  // namespace

// All slots share the one temporary folder `dir`. cleanup() empties it after each slot, so every
// test starts with no log, lock or aside file.
class ReportLogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // The primary log sits directly in the test folder. Tests that expect the fall-back compare
    // against fallback()/aeonarium.elf instead.
    QString logPath() const { return dir.filePath(QStringLiteral("aeonarium.elf")); }
    // This folder does not exist beforehand. append is expected to create it, and tests that block
    // it put a regular file or a folder in its way.
    QString fallback() const { return dir.filePath(QStringLiteral("appdata/aeonarium")); }

    // Runs this same test binary again. main() sees "--append-worker" and passes argv[2..5] to
    // runWorker in exactly this order. The process is parented to the test object, so Qt deletes
    // it with the test.
    QProcess* startWorker(const QString& tag, int count, int padding) {
        auto* process = new QProcess(this);
        process->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--append-worker"), logPath(), tag, QString::number(count),
                        QString::number(padding)});
        return process;
    }

  private slots:
    // Runs before every test slot.
    void init() { QVERIFY(dir.isValid()); }
    // Removing and re-creating the folder clears planted FIFOs, symlinks and lock files too.
    // plantedFilesAreNeverFollowedOrOverwritten calls this itself between its cases.
    void cleanup() {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    // 33 appends against kMaxReports, which the test name takes as 32: exactly one report, the
    // oldest, must be dropped.
    void keepsTheNewest32() {
        const ReportLog log(logPath(), fallback());
        for (int i = 1; i <= 33; ++i) QCOMPARE(log.append(report(QString::number(i))), logPath());
        const QStringList reports = reportsIn(logPath());
        QCOMPARE(reports.size(), ReportLog::kMaxReports);
        // The trailing "\n" keeps "Bericht: 2" from matching "Bericht: 20"…"Bericht: 29", just as
        // the next check keeps "33" exact.
        QVERIFY(reports.first().contains(QStringLiteral("Bericht: 2\n")));
        QVERIFY(reports.last().contains(QStringLiteral("Bericht: 33\n")));
    }

    void unopenableLogFallsBackToTheDataFolder() {
        // A folder at the log path cannot be opened as a file, which forces the fall-back. The
        // fall-back folder does not exist yet, so append has to create it.
        QVERIFY(QDir().mkpath(logPath()));  // a folder where the file should be
        const ReportLog log(logPath(), fallback());
        const QString written = log.append(report(QStringLiteral("a")));
        QCOMPARE(written, QDir(fallback()).filePath(QStringLiteral("aeonarium.elf")));
        QCOMPARE(reportsIn(written).size(), 1);
    }

    // An installed copy keeps its log in the data folder itself: the folder is made on the first
    // report, and a log that cannot be used there is tried once and named once.
    void aLogInTheDataFolderItselfIsMadeThereAndTriedOnce() {
        // The primary path lies inside the fall-back folder, so primary and fall-back name the
        // same file.
        const QString inData = QDir(fallback()).filePath(QStringLiteral("aeonarium.elf"));
        const ReportLog log(inData, fallback());
        QCOMPARE(log.append(report(QStringLiteral("a"))), inData);
        QCOMPARE(reportsIn(inData).size(), 1);

        QVERIFY(QFile::remove(inData));
        // The same path is now blocked for both roles. The "; " check below expects one reason,
        // not one for the primary and another for the fall-back.
        QVERIFY(QDir().mkpath(inData));  // a folder where the file should be
        QString failure;
        QVERIFY(log.append(report(QStringLiteral("b")), &failure).isEmpty());
        QVERIFY2(!failure.isEmpty() && !failure.contains(QStringLiteral("; ")),
                 qPrintable(failure));
    }

    void aHeaderInsideAReportDoesNotSplitIt() {
        const ReportLog log(logPath(), fallback());
        // %1 is replaced twice: once as the report's first line and once inside the quoted message
        // text. splitReports must not start a second report at that mid-line copy.
        QCOMPARE(log.append(QStringLiteral("%1\nMeldung: '%1' ist kein gültiger Gleitkommawert\n")
                                .arg(ReportLog::kReportHeader)),
                 logPath());
        QCOMPARE(reportsIn(logPath()).size(), 1);
    }

    // The garbage before the first header is moved to the ".damaged" file. The old report and the
    // new one stay in the log. startsWith allows the aside file to hold more than the garbage.
    void damagedLogIsKeptAsideAndTheNewReportStillLands() {
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        const char raw[] = "M\xFC\xFCll\x00\xFF vorher\n";
        const QByteArray garbage(raw, sizeof raw - 1);
        file.write(garbage);
        file.write(report(QStringLiteral("alt")).toUtf8());
        file.close();
        const ReportLog log(logPath(), fallback());
        QCOMPARE(log.append(report(QStringLiteral("neu"))), logPath());
        const QStringList reports = reportsIn(logPath());
        QCOMPARE(reports.size(), 2);
        QVERIFY(reports.first().contains(QStringLiteral("Ende alt")));
        QFile aside(logPath() + QStringLiteral(".damaged"));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QVERIFY(aside.readAll().startsWith(garbage));
    }

    void aTruncatedLastReportIsKeptAndTheNewOneFollows() {
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(report(QStringLiteral("ganz")).toUtf8());
        // Only the first 40 bytes of the "halb" report are written. The check at 190 expects that
        // cut to fall after the header, so the torn report is still counted as one report, kept in
        // the middle, and the new one follows it.
        file.write(report(QStringLiteral("halb")).toUtf8().left(40));
        file.close();
        const ReportLog log(logPath(), fallback());
        QCOMPARE(log.append(report(QStringLiteral("neu"))), logPath());
        const QStringList reports = reportsIn(logPath());
        QCOMPARE(reports.size(), 3);
        QVERIFY(isWhole(reports.first()));
        QVERIFY(reports.at(1).startsWith(ReportLog::kReportHeader));
        QVERIFY(isWhole(reports.last()));
    }

    // Files planted where the log or its companions belong: the report lands in a usable place
    // at once, nothing outside the folder changes and no earlier text is lost.
    void plantedFilesAreNeverFollowedOrOverwritten() {
        // Here means the report goes into logPath(); InFallback means fallback()/aeonarium.elf.
        enum class Lands { Here, InFallback };
        struct Case {
            const char* name;
            // A null array (from {}) means no regular log is written before plant(). That is how
            // FIFO and symlink cases leave the log path to plant().
            QByteArray log;  // the log's content, when the log is a regular file
            std::function<bool(const QString& log, const QString& victim)> plant;
            Lands lands;
        };
        // Two whole reports. In the Here cases the append must add a third after them.
        const QByteArray goodLog =
            (report(QStringLiteral("alt1")) + report(QStringLiteral("alt2"))).toUtf8();
        const QByteArray damaged = damagedLog();
        // Path of the file to which a damaged log's leading text is moved.
        const auto aside = [](const QString& log) { return log + QStringLiteral(".damaged"); };
        const Case cases[] = {
            {"log is a FIFO",
             {},
             [](const QString& log, const QString&) {
                 // Opening a FIFO for reading blocks while no writer exists, which is what the
                 // one-second limit at 285 guards against.
                 return ::mkfifo(QFile::encodeName(log).constData(), 0600) == 0;
             },
             Lands::InFallback},
            {"log is a symlink to a file",
             {},
             [](const QString& log, const QString& victim) { return QFile::link(victim, log); },
             Lands::InFallback},
            {"log is a symlink to /dev/zero",
             {},
             [](const QString& log, const QString&) {
                 // Reading through this link never reaches an end of file.
                 return QFile::link(QStringLiteral("/dev/zero"), log);
             },
             Lands::InFallback},
            {"aside file is a symlink", damaged,
             [&](const QString& log, const QString& victim) {
                 // The log is damaged, so append would want to move its leading text aside. Here
                 // that would write through the link into the victim file outside the folder.
                 return QFile::link(victim, aside(log));
             },
             Lands::InFallback},
            {"aside file is a folder", damaged,
             [&](const QString& log, const QString&) { return QDir().mkpath(aside(log)); },
             Lands::InFallback},
            {"aside file is read-only", damaged,
             [&](const QString& log, const QString&) {
                 // The aside file already holds text and cannot be written. Its bytes are compared
                 // before and after.
                 return writeFile(aside(log), "schon da\n") &&
                        QFile::setPermissions(aside(log), QFileDevice::ReadOwner);
             },
             Lands::InFallback},
            {"aside file is a FIFO", damaged,
             [&](const QString& log, const QString&) {
                 return ::mkfifo(QFile::encodeName(aside(log)).constData(), 0600) == 0;
             },
             Lands::InFallback},
            {"log is read-only", goodLog,
             [](const QString& log, const QString&) {
                 // The log holds whole reports but cannot be written, so the report has to go to
                 // the fall-back.
                 return QFile::setPermissions(log, QFileDevice::ReadOwner);
             },
             Lands::InFallback},
            {"lock file holds garbage", goodLog,
             [](const QString& log, const QString&) {
                 // This lock and the next two describe no live holder. The expected outcome is
                 // Here, and the check at 308 requires the lock to be gone afterwards.
                 return writeFile(log + QStringLiteral(".lock"), "\x01\x02 kein Prozess");
             },
             Lands::Here},
            {"lock file is empty", goodLog,
             [](const QString& log, const QString&) {
                 return writeFile(log + QStringLiteral(".lock"), {});
             },
             Lands::Here},
            {"lock file names a process that has ended", goodLog,
             [](const QString& log, const QString&) {
                 return writeFile(log + QStringLiteral(".lock"), "999999999\naeonarium\nhost\n");
             },
             Lands::Here},
            {"lock file is a symlink", goodLog,
             [](const QString& log, const QString& victim) {
                 // The link points at the victim. Taking this lock over must neither write the
                 // victim nor remove the link, and the report must go to the fall-back.
                 return QFile::link(victim, log + QStringLiteral(".lock"));
             },
             Lands::InFallback},
        };
        for (const Case& c : cases) {
            // Every case reuses the same folder, so it is emptied first.
            cleanup();
            // A separate folder holds the victim file, so anything written through a planted link
            // shows up there. The entry check at 295 catches new files, and the byte check at 294
            // catches changed ones.
            const QTemporaryDir outside;
            const QString victim = outside.filePath(QStringLiteral("fremd.txt"));
            const QByteArray victimText = "Diese Datei gehört nicht zum Programm.\n";
            QVERIFY(writeFile(victim, victimText));
            if (!c.log.isNull()) QVERIFY2(writeFile(logPath(), c.log), c.name);
            QVERIFY2(c.plant(logPath(), victim), c.name);
            // Recorded before the append so the fall-back cases can prove the aside file was left
            // as it was.
            const QByteArray asideBefore = bytesOf(aside(logPath()));

            const ReportLog log(logPath(), fallback());
            QElapsedTimer timer;
            timer.start();
            QString failure;
            const QString written = log.append(report(QStringLiteral("neu")), &failure);
            // Every case must finish within one second. A read from a FIFO or /dev/zero that
            // blocked or never ended would fail here.
            QVERIFY2(timer.elapsed() < 1000, c.name);

            const QString expected =
                c.lands == Lands::Here ? logPath()
                                       : QDir(fallback()).filePath(QStringLiteral("aeonarium.elf"));
            // The message carries the path written and the failure text, so a wrong landing place
            // shows why.
            QVERIFY2(written == expected,
                     qPrintable(
                         QStringLiteral("%1: %2 %3").arg(QLatin1String(c.name), written, failure)));
            // The new report must be the last report in whichever file it landed in.
            QVERIFY2(reportsIn(written).last().contains(QStringLiteral("Ende neu")), c.name);
            QVERIFY2(bytesOf(victim) == victimText, c.name);
            QVERIFY2(QDir(outside.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries) ==
                         QStringList{QStringLiteral("fremd.txt")},
                     c.name);
            if (c.lands == Lands::InFallback && !c.log.isNull()) {
                // The log was not to be touched: byte for byte as it was, its aside file too.
                QVERIFY2(bytesOf(logPath()) == c.log, c.name);
                QVERIFY2(bytesOf(aside(logPath())) == asideBefore, c.name);
            }
            // The two reports of goodLog plus the new one.
            if (c.lands == Lands::Here) {
                const QStringList reports = reportsIn(logPath());
                QCOMPARE(reports.size(), 3);
                QVERIFY2(reports.first().contains(QStringLiteral("Ende alt1")), c.name);
            }
            // A lock left behind by the append fails the test. Only a planted symlink lock may
            // remain, because it must not be removed.
            QVERIFY2(!QFile::exists(logPath() + QStringLiteral(".lock")) ||
                         QFileInfo(logPath() + QStringLiteral(".lock")).isSymLink(),
                     c.name);
        }
    }

    void anOversizedLogIsPutAsideWholeNotRead() {
        {
            // The inner scope closes the file before ReportLog opens it.
            QFile file(logPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(report(QStringLiteral("alt")).toUtf8()));
            QVERIFY(file.resize(ReportLog::kMaxReadBytes + 1));  // the rest reads as NULs
        }
        const ReportLog log(logPath(), fallback());
        // A log larger than kMaxReadBytes is not parsed. The whole file goes aside, and the new
        // log holds only the new report.
        QCOMPARE(log.append(report(QStringLiteral("neu"))), logPath());
        const QStringList reports = reportsIn(logPath());
        QCOMPARE(reports.size(), 1);
        QVERIFY(isWhole(reports.first()));
        const QString aside = logPath() + QStringLiteral(".damaged");
        // The aside file has the exact size of the old log, showing it was moved or copied whole
        // and not cut at the read limit.
        QCOMPARE(QFileInfo(aside).size(), ReportLog::kMaxReadBytes + 1);
        QVERIFY(bytesOf(aside).startsWith(report(QStringLiteral("alt")).toUtf8()));
    }

    void aDamagedLogWhoseTextCannotBePutAsideStaysAsItWas() {
        QVERIFY(writeFile(logPath(), damagedLog()));
        // A folder at the aside path stops the damaged text from being moved aside.
        QVERIFY(QDir().mkpath(logPath() + QStringLiteral(".damaged")));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("appdata"))));
        // The "appdata" folder is made first so this regular file can sit where the fall-back
        // folder belongs, which blocks the fall-back too.
        QVERIFY(writeFile(fallback(), "eine Datei, wo der Ordner hingehört"));
        const ReportLog log(logPath(), fallback());
        QString failure;
        // With both routes blocked, nothing is written. The damaged log must stay byte for byte,
        // and the failure must name both the aside path and the fall-back.
        QVERIFY(log.append(report(QStringLiteral("neu")), &failure).isEmpty());
        QCOMPARE(bytesOf(logPath()), damagedLog());
        QVERIFY(failure.contains(logPath() + QStringLiteral(".damaged")));
        QVERIFY(failure.contains(fallback()));
    }

    // A full disk, made by a file-size limit in a child process: a write that does not get
    // everything out commits nothing, the old log stays byte for byte and the report goes to the
    // fall-back folder while that still has room.
    void aFullDiskNeverCutsTheLog() {
        QByteArray old;
        // Five whole reports. Writing old + fresh needs more room than either the first two limits
        // allow.
        for (int i = 1; i <= 5; ++i) old += report(QStringLiteral("alt%1").arg(i)).toUtf8();
        const QByteArray fresh = report(QStringLiteral("neu")).toUtf8();
        // The child's exit code reports the outcome. NoLimit is used when setrlimit fails, so that
        // failure cannot be taken for a real outcome.
        enum Outcome { Here, InFallback, NowhereWithReason, NowhereSilently, NoLimit };
        const struct {
            qint64 limit;
            Outcome outcome;
        } cases[] = {
            {10, NowhereWithReason},          // no room anywhere
            {fresh.size() + 10, InFallback},  // room for a new log, not for the grown one
            {old.size() + fresh.size() / 2, NowhereWithReason},  // cut in the middle of the new
        };
        for (const auto& c : cases) {
            cleanup();
            QVERIFY(writeFile(logPath(), old));
            // Only the third case is picked out, by its limit.
            if (c.limit == old.size() + fresh.size() / 2) {
                // The fall-back folder is blocked, so that only the cut primary write remains.
                QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("appdata"))));
                // An empty regular file at the fall-back path keeps the fall-back folder from
                // being made.
                QVERIFY(writeFile(fallback(), {}));
            }
            // The file-size limit is set only in the forked child, so the parent can still write
            // and check files freely.
            const pid_t child = ::fork();
            if (child == 0) {
                // Without this, exceeding RLIMIT_FSIZE raises SIGXFSZ and kills the child.
                // Ignored, the write fails with EFBIG and append has to deal with it.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{rlim_t(c.limit), rlim_t(c.limit)};
                // _exit skips atexit handlers and stdio flushes, so nothing the child inherited
                // from the parent runs or is written twice.
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(NoLimit);
                QString failure;
                const QString written =
                    ReportLog(logPath(), fallback()).append(QString::fromUtf8(fresh), &failure);
                if (written == logPath()) ::_exit(Here);
                if (!written.isEmpty()) ::_exit(InFallback);
                ::_exit(failure.contains(logPath()) ? NowhereWithReason : NowhereSilently);
            }
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), int(c.outcome));
            // In every case the old log is unchanged, even when the write was cut midway.
            QCOMPARE(bytesOf(logPath()), old);
            const QString fallbackLog = QDir(fallback()).filePath(QStringLiteral("aeonarium.elf"));
            if (c.outcome == InFallback) QCOMPARE(bytesOf(fallbackLog), fresh);
            // No half-written temporary file is left behind.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                     QStringList{QStringLiteral("aeonarium.elf")});
            // A missing fall-back folder, or a file in its place, also gives an empty list.
            const QStringList inFallback = QDir(fallback()).entryList(QDir::Files);
            QVERIFY(inFallback.isEmpty() ||
                    inFallback == QStringList{QStringLiteral("aeonarium.elf")});
        }
    }

    // 2 × 15 reports stay under kMaxReports, so none is trimmed and all 30 must be present. The
    // padding of 2000 makes each write large enough to overlap with the other process.
    void twoProcessesAppendingAtOnceLoseNothing() {
        QProcess* a = startWorker(QStringLiteral("A"), 15, 2000);
        QProcess* b = startWorker(QStringLiteral("B"), 15, 2000);
        QVERIFY(a->waitForFinished(60'000));
        QVERIFY(b->waitForFinished(60'000));
        QCOMPARE(a->exitCode(), 0);
        QCOMPARE(b->exitCode(), 0);
        const QStringList reports = reportsIn(logPath());
        QCOMPARE(reports.size(), 30);
        for (int i = 0; i < 15; ++i) {
            for (const char* tag : {"A", "B"}) {
                const QString id = QString::fromLatin1(tag) + QString::number(i);
                // The trailing "\n" keeps "Ende A1" from also matching A10 to A14. Each id must
                // appear exactly once, with no loss and no duplicates.
                QCOMPARE(reports.filter(QStringLiteral("Ende ") + id + QLatin1Char('\n')).size(),
                         1);
            }
        }
    }

    void aWriterKilledMidWriteLeavesTheLogWhole() {
        const ReportLog log(logPath(), fallback());
        QVERIFY(!log.append(report(QStringLiteral("vorher"))).isEmpty());
        for (const int delayMs : {15, 40, 90}) {
            // Count 0 writes forever, and 400 000 bytes of padding make each report long, so the
            // kill at each delay is likely to land during a write.
            QProcess* writer = startWorker(QStringLiteral("K"), 0, 400'000);
            QVERIFY(writer->waitForStarted());
            QTest::qWait(delayMs);
            writer->kill();
            QVERIFY(writer->waitForFinished());
            const QStringList reports = reportsIn(logPath());
            QVERIFY(!reports.isEmpty());
            for (const QString& r : reports) QVERIFY(isWhole(r));
            // Either trimming has reached kMaxReports, or the "vorher" report written first is
            // still the oldest.
            QVERIFY(reports.size() == ReportLog::kMaxReports ||
                    reports.first().contains(QStringLiteral("Ende vorher")));
        }
        // The next append after a killed writer still works (its stale lock is taken over).
        QVERIFY(!log.append(report(QStringLiteral("danach"))).isEmpty());
    }
};

// QCoreApplication is created before both branches. startWorker relies on applicationFilePath(),
// and the worker also runs with an application object.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Worker mode takes exactly five arguments after the program name, matching startWorker. Any
    // other call runs the test slots.
    if (argc == 6 && QByteArray(argv[1]) == "--append-worker") {
        return runWorker(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                         QByteArray(argv[4]).toInt(), QByteArray(argv[5]).toInt());
    }
    ReportLogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "report_log_test.moc"
