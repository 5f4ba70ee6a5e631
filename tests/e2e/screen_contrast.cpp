// Screenshots for the end-to-end tests, and the contrast of text against its background in them.
// Usage: screen_contrast grab OUT.png        the whole X screen (DISPLAY) as a PNG
//        screen_contrast measure IMAGE.png   reads "x y width height name" lines from stdin and
//                                            prints "ratio<TAB>name" for each box
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The background is the box's most frequent colour; the text is the pixel that stands out most
// from it. Anti-aliased edges lie between the two, so the strongest pixel is the glyphs' own ink.
double boxContrast(const QImage& image, const QRect& box) {
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    }
    if (counts.empty()) return 0;
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double strongest = 1;
    for (const auto& [colour, count] : counts) {
        strongest = std::max(strongest, contrast(colour, background));
    }
    return strongest;
}

int measure(const QString& path) {
    const QImage image(path);
    if (image.isNull()) return 2;
    QTextStream in(stdin);
    QTextStream out(stdout);
    while (!in.atEnd()) {
        int x = 0, y = 0, width = 0, height = 0;
        in >> x >> y >> width >> height;
        const QString name = in.readLine().trimmed();
        if (width <= 0 || height <= 0) continue;
        const QRect box = QRect(x, y, width, height).intersected(image.rect());
        out << QString::number(boxContrast(image, box), 'f', 2) << '\t' << name << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QByteArrayView(argv[1]) == "measure") {
        const QString path = QString::fromLocal8Bit(argv[2]);
        QGuiApplication::setAttribute(Qt::AA_PluginApplication);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return measure(path);
    }
    if (argc == 3 && QByteArrayView(argv[1]) == "grab") {
        qputenv("QT_QPA_PLATFORM", "xcb");
        QGuiApplication app(argc, argv);
        QScreen* screen = QGuiApplication::primaryScreen();
        return screen != nullptr && screen->grabWindow(0).save(QString::fromLocal8Bit(argv[2])) ? 0
                                                                                                : 1;
    }
    std::fputs("usage: screen_contrast grab OUT.png | measure IMAGE.png < boxes\n", stderr);
    return 2;
}
