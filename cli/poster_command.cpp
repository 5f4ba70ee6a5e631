// aeonarium-cli --poster and --cards with Qt: an offscreen Gui application that paints and saves
// the file.
#include "cli/poster_command.h"

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <new>

#include "cli/error_text.h"
#include "core/process/errors.h"
#include "poster/card_content.h"
#include "poster/card_export.h"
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

// Runs `draw` in an offscreen Gui application and turns its failures into messages. `what` names
// the drawing in the message for want of memory.
template <typename Draw>
int drawInApplication(int& argc, char** argv, const char* what, Draw draw) {
    qInstallMessageHandler(quietSessionRemarks);
    // No window is shown: the offscreen platform works over ssh and in CI, with or without a
    // display, unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PDF's creation date is the only local time asked for: given in UTC it needs no time
    // zone file, which might be anything (TZ=:/dev/stdin would wait for input).
    qputenv("TZ", "UTC");
    const QGuiApplication application(argc, argv);
    try {
        return draw();
    } catch (const poster::PosterWriteError& error) {
        std::cerr << escapeField(error.what()) << '\n';
        return EXIT_FAILURE;
    } catch (const ConversionError& error) {
        std::cerr << conversionErrorLine(error) << '\n';
        return EXIT_FAILURE;
    } catch (const std::bad_alloc&) {
        std::cerr << what << " kann nicht erstellt werden: Es fehlt an Arbeitsspeicher.\n";
        return EXIT_FAILURE;
    }
}

}  // namespace

int runPoster(const Options& options, const ModelYear& year, const std::vector<DatedEvent>& events,
              int& argc, char** argv) {
    const auto format = poster::formatForPath(options.posterFile);
    const auto paper = poster::parsePaper(options.paper);
    if (!format || !paper) return 2;  // the parser has already refused these
    return drawInApplication(argc, argv, "Das Poster", [&] {
        poster::writePoster(QString::fromLocal8Bit(options.posterFile), *format, *paper,
                            poster::posterContent(year, events, options.title));
        return EXIT_SUCCESS;
    });
}

int runCards(const Options& options, const ModelYear& year, const std::vector<DatedEvent>& events,
             int& argc, char** argv) {
    const auto paper = poster::parsePaper(options.paper);
    if (!paper) return 2;  // the parser has already refused it
    if (events.empty()) {
        std::cerr << "Keine Karten geschrieben: Die Auswahl enthält kein Ereignis.\n";
        return EXIT_FAILURE;
    }
    return drawInApplication(argc, argv, "Die Karten", [&] {
        poster::writeCards(QString::fromLocal8Bit(options.cardsFile), *paper,
                           poster::cardContents(events, options.rope, year.settings()));
        return EXIT_SUCCESS;
    });
}

}  // namespace aeon::cli
