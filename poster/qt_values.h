// The layout's texts and geometry as Qt's values and back: the one border to the Qt front ends.
#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <string>
#include <string_view>

#include "poster/geometry.h"

namespace aeon::poster {

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QPointF toQt(Point point) {
    return {point.x, point.y};
}
inline QSizeF toQt(Size size) {
    return {size.width, size.height};
}
inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}
inline QPolygonF toQt(const Polygon& polygon) {
    QPolygonF shown;
    for (const Point point : polygon) shown << toQt(point);
    return shown;
}

inline std::string fromQt(const QString& text) {
    return text.toStdString();
}
inline Point fromQt(QPointF point) {
    return {point.x(), point.y()};
}
inline Size fromQt(QSizeF size) {
    return {size.width(), size.height()};
}

}  // namespace aeon::poster
