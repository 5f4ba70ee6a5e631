// Writing a drawn file, whole or not at all, and the room drawing needs: for posters and cards.
#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace aeon::poster {

// A file that cannot be written; the message is German and names the file.
class PosterWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What is written, as the messages name it: "Das Poster kann" or "Die Karten können".
struct WrittenThing {
    QString subject;
};

[[noreturn]] void failWriting(const WrittenThing& thing, const QString& path,
                              const QString& reason);

// Why drawing was refused for want of memory or threads.
QString noRoomToDraw();
// Whether there is room enough to draw with Qt's raster helpers (a PNG, a PDF's fills).
bool roomToDraw();

// `bytes` into `path` through a QSaveFile: the file appears complete or not at all, and is
// removed should the program be ended while it is written. Raises PosterWriteError.
void saveWhole(const WrittenThing& thing, const QString& path, const QByteArray& bytes);

}  // namespace aeon::poster
