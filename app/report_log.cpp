// Appending to the report log: lock, read, trim to the newest reports, replace atomically.
#include "app/report_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>
#include <utility>

#include "app/log_files.h"

namespace aeon::app {

const QString ReportLog::kReportHeader = QStringLiteral("===== AEONARIUM-Fehlerbericht =====");

namespace {

// Text that is not a report goes next to the log before the log is replaced, so nothing is
// silently lost; where it cannot be put aside (Unusable), the log is not touched.
QString asidePath(const QString& path) {
    return path + QStringLiteral(".damaged");
}

}  // namespace

ReportLog::ReportLog(QString primaryPath, QString fallbackFolder)
    : primaryPath_(std::move(primaryPath)), fallbackFolder_(std::move(fallbackFolder)) {}

// A report starts where its header begins a line; the header inside other text does not count.
qsizetype ReportLog::findHeader(const QString& text, qsizetype from) {
    for (qsizetype at = text.indexOf(kReportHeader, from); at >= 0;
         at = text.indexOf(kReportHeader, at + 1)) {
        if (at == 0 || text.at(at - 1) == QLatin1Char('\n')) return at;
    }
    return -1;
}

QStringList ReportLog::splitReports(const QString& text, QString* unrecognised) {
    QStringList reports;
    qsizetype start = findHeader(text, 0);
    if (unrecognised != nullptr) *unrecognised = start < 0 ? text : text.left(start);
    while (start >= 0) {
        const qsizetype next = findHeader(text, start + kReportHeader.size());
        reports << text.mid(start, next < 0 ? -1 : next - start);
        start = next;
    }
    return reports;
}

QString ReportLog::append(const QString& report, QString* failure) const {
    QStringList reasons;
    const QString fallback = QDir(fallbackFolder_).filePath(QFileInfo(primaryPath_).fileName());
    QStringList places{primaryPath_};
    // A copy installed for the whole system keeps its log in the fall-back folder already.
    if (fallback != primaryPath_) places << fallback;
    for (const QString& path : places) {
        try {
            if (path == fallback && !QDir().mkpath(fallbackFolder_)) {
                reasons << fallbackFolder_ + QStringLiteral(": Ordner kann nicht angelegt werden");
                continue;
            }
            appendAt(path, report);
            return path;
        } catch (const std::exception& error) {
            reasons << QString::fromUtf8(error.what());
        }
    }
    if (failure != nullptr) *failure = reasons.join(QStringLiteral("; "));
    return {};
}

void ReportLog::appendAt(const QString& path, const QString& report) {
    // Two copies of the program may report at once: the lock serialises read-modify-write.
    const logfiles::Lock lock(path + QStringLiteral(".lock"), 10'000);

    QStringList reports;
    if (const logfiles::Descriptor existing = logfiles::openToReplace(path); existing.isOpen()) {
        const std::optional<QByteArray> raw = logfiles::readAtMost(existing, kMaxReadBytes, path);
        if (!raw) {
            logfiles::appendFile(logfiles::openForAppending(asidePath(path)), existing,
                                 asidePath(path));
        } else {
            const QString text = QString::fromUtf8(*raw);
            QString unrecognised;
            reports = splitReports(text, &unrecognised);
            const bool damaged =
                !unrecognised.trimmed().isEmpty() || text.toUtf8() != *raw;  // not valid UTF-8
            if (damaged) {
                logfiles::appendBytes(logfiles::openForAppending(asidePath(path)), *raw,
                                      asidePath(path));
            }
        }
    }
    reports << report;
    while (reports.size() > kMaxReports) reports.removeFirst();

    QByteArray content;
    for (const QString& r : reports) {
        content += r.toUtf8();
        if (!r.endsWith(QLatin1Char('\n'))) content += '\n';
    }
    logfiles::replaceWhole(path, content);
}

}  // namespace aeon::app
