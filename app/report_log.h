// The crash reporter's log file: the newest reports, written atomically under a lock.
#pragma once

#include <QString>
#include <QStringList>

namespace aeon::app {

class ReportLog {
  public:
    static constexpr int kMaxReports = 32;
    // A log larger than this is not read into memory: it is put aside whole.
    static constexpr qint64 kMaxReadBytes = 16 * 1024 * 1024;
    // Every report begins with this line; it is what separates the reports in the file.
    static const QString kReportHeader;

    // `primaryPath` is tried first; where it or its folder cannot be used, the file of the same
    // name in `fallbackFolder` is used.
    ReportLog(QString primaryPath, QString fallbackFolder);

    // Appends one report, dropping the oldest so that at most kMaxReports remain. Returns the
    // path written, or an empty string when neither place could be written; then `failure`
    // (if given) receives the reasons, in German. Never throws.
    [[nodiscard]] QString append(const QString& report, QString* failure = nullptr) const;

    // The reports in a log file's text, oldest first. Text before the first header is not a
    // report and is returned in `unrecognised`.
    static QStringList splitReports(const QString& text, QString* unrecognised = nullptr);

  private:
    static qsizetype findHeader(const QString& text, qsizetype from);
    static void appendAt(const QString& path, const QString& report);

    QString primaryPath_;
    QString fallbackFolder_;
};

}  // namespace aeon::app
