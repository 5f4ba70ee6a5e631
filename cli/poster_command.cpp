// aeonarium-cli --poster with Qt: an offscreen Gui application that paints and saves the file.
#include "cli/poster_command.h"

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <new>

#include "cli/error_text.h"
#include "core/errors.h"
#include "poster/poster_content.h"
#include "poster/poster_export.h"

namespace aeon::cli {

namespace {

// Qt's remarks about the session (no runtime folder over ssh, say) are no business of a
// converter's user; real trouble still reaches stderr.
void quietSessionRemarks(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QStringLiteral("QStandardPaths:"))) return;
    std::cerr << qPrintable(qFormatLogMessage(type, context, text)) << '\n';
}

}  // namespace

int runPoster(const Options& options, const ModelYear& year, const std::vector<DatedEvent>& events,
              int& argc, char** argv) {
    qInstallMessageHandler(quietSessionRemarks);
    // No window is shown: the offscreen platform works over ssh and in CI, with or without a
    // display, unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PDF's creation date is the only local time asked for: given in UTC it needs no time
    // zone file, which might be anything (TZ=:/dev/stdin would wait for input).
    qputenv("TZ", "UTC");
    const QGuiApplication application(argc, argv);
    const auto format = poster::formatForPath(options.posterFile);
    const auto paper = poster::parsePaper(options.paper);
    if (!format || !paper) return 2;  // the parser has already refused these
    try {
        poster::writePoster(QString::fromLocal8Bit(options.posterFile), *format, *paper,
                            poster::posterContent(year, events, options.title));
        return EXIT_SUCCESS;
    } catch (const poster::PosterWriteError& error) {
        std::cerr << escapeField(error.what()) << '\n';
        return EXIT_FAILURE;
    } catch (const ConversionError& error) {
        std::cerr << conversionErrorLine(error) << '\n';
        return EXIT_FAILURE;
    } catch (const std::bad_alloc&) {
        std::cerr << "Das Poster kann nicht erstellt werden: Es fehlt an Arbeitsspeicher.\n";
        return EXIT_FAILURE;
    }
}

}  // namespace aeon::cli
