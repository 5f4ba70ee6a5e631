// Shortening and isolating texts that come from the user's own lists.
#include "ui/display_text.h"

#include "poster/qt_values.h"

namespace aeon::ui {
namespace {

// FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, placed around a right-to-left text.
constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopDirectionalIsolate = 0x2069;

QString ownMark(const poster::PosterEvent& event) {
    return event.own ? QStringLiteral(" (eigenes Ereignis)") : QString();
}

QString lineWith(const QString& name, const poster::PosterEvent& event) {
    return name + ownMark(event) + QStringLiteral(", ") + poster::toQt(event.age) +
           QStringLiteral(", ") + poster::toQt(poster::markedWhen(event));
}

}  // namespace

QString shortened(const QString& text, int characters) {
    // A limit below 1 returns the text unchanged. Sizes count UTF-16 units. For example, "Abcdef"
    // with a limit of 4 is cut to 3 units and gives "Abc…", which is 4 long.
    if (characters < 1 || text.size() <= characters) return text;
    qsizetype cut = characters - 1;
    // Never between the two halves of a character outside the basic plane.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;
    return text.left(cut) + QChar(0x2026);
}

QString isolated(const QString& text) {
    // A single R or AL unit anywhere in the text is enough to wrap the whole text.
    for (const QChar c : text) {
        const auto direction = c.direction();
        if (direction == QChar::DirR || direction == QChar::DirAL) {
            return QString::fromUcs4(&kFirstStrongIsolate, 1) + text +
                   QString::fromUcs4(&kPopDirectionalIsolate, 1);
        }
    }
    return text;
}

QString shownName(const poster::PosterEvent& event) {
    // The own mark is appended after isolation, so it stays outside the isolate.
    return isolated(shortened(poster::toQt(event.name), kShownNameCharacters)) + ownMark(event);
}

QString eventLine(const poster::PosterEvent& event) {
    return lineWith(isolated(shortened(poster::toQt(event.name), kShownNameCharacters)), event);
}

QString wholeEventLine(const poster::PosterEvent& event) {
    return lineWith(isolated(poster::toQt(event.name)), event);
}

}  // namespace aeon::ui
