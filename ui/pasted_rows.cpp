// Pasted rows go through the list reader, with a header of their own where they bring none.
#include "ui/pasted_rows.h"

#include <QRegularExpression>

namespace aeon::ui {
namespace {

// The columns in their usual order, as many as the first row has cells (the source may be left
// out).
QString columnsFor(const QString& text) {
    const qsizetype cells = text.section(QLatin1Char('\n'), 0, 0).count(QLatin1Char('\t')) + 1;
    return cells >= 4 ? QStringLiteral("Ereignis\tAlter\tEinheit\tQuelle\n")
                      : QStringLiteral("Ereignis\tAlter\tEinheit\n");
}

// A first line that names the columns, as a copied header row does.
bool startsWithHeader(const QString& text) {
    const QString first = text.section(QLatin1Char('\n'), 0, 0);
    return first.contains(QStringLiteral("Ereignis"), Qt::CaseInsensitive) &&
           first.contains(QStringLiteral("Alter"), Qt::CaseInsensitive);
}

}  // namespace

bool holdsRows(const QString& text) {
    QString cells = text;
    while (cells.endsWith(QLatin1Char('\n')) || cells.endsWith(QLatin1Char('\r'))) cells.chop(1);
    return cells.contains(QLatin1Char('\t')) || cells.contains(QLatin1Char('\n'));
}

PastedRows pastedRows(const QString& text) {
    const bool header = startsWithHeader(text);
    const EventListReading reading =
        readEventList((header ? text : columnsFor(text) + text).toUtf8().toStdString());
    PastedRows rows{reading.entries, {}};
    // Lines are counted in what was pasted, without the header added here.
    static const QRegularExpression line(QStringLiteral("^Zeile (\\d+)"));
    for (const std::string& problem : reading.problems) {
        QString message = QString::fromStdString(problem);
        const QRegularExpressionMatch match = line.match(message);
        if (!header && match.hasMatch()) {
            message.replace(0, match.capturedLength(),
                            QStringLiteral("Zeile %1").arg(match.captured(1).toInt() - 1));
        }
        rows.problems << message;
    }
    return rows;
}

}  // namespace aeon::ui
