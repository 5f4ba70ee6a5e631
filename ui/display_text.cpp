// Neutralising, shortening and isolating texts that come from the user's own lists.
#include "ui/display_text.h"

#include <QList>

namespace aeon::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstStrongIsolate = 0x2068;
constexpr char32_t kPopDirectionalIsolate = 0x2069;

bool isDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

QString neutralised(const QString& text) {
    QString safe;
    safe.reserve(text.size());
    for (const uint code : text.toUcs4()) {
        const auto c = static_cast<char32_t>(code);
        if (isDirectionControl(c)) continue;
        if (c == '\n' || c == '\r' || c == '\t' || c == 0x2028 || c == 0x2029) {
            safe += QChar(' ');
        } else if (isControl(c) || (c >= 0xD800 && c <= 0xDFFF)) {
            safe += QChar(static_cast<char16_t>(kReplacement));
        } else {
            safe += QString::fromUcs4(&c, 1);
        }
    }
    return safe;
}

QString shortened(const QString& text, int characters) {
    if (characters < 1 || text.size() <= characters) return text;
    qsizetype cut = characters - 1;
    // Never between the two halves of a character outside the basic plane.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;
    return text.left(cut) + QChar(0x2026);
}

QString isolated(const QString& text) {
    for (const QChar c : text) {
        const auto direction = c.direction();
        if (direction == QChar::DirR || direction == QChar::DirAL) {
            return QString::fromUcs4(&kFirstStrongIsolate, 1) + text +
                   QString::fromUcs4(&kPopDirectionalIsolate, 1);
        }
    }
    return text;
}

}  // namespace aeon::ui
