// Keeping the screen saver off while something plays, through the desktop's session bus.
#pragma once

#include <QString>
#include <optional>

namespace aeon::ui {

// org.freedesktop.ScreenSaver's Inhibit and UnInhibit. Without a session bus or the service the
// calls do nothing: the program runs on, and the screen saver may come.
class ScreenSaverInhibitor {
  public:
    explicit ScreenSaverInhibitor(QString reason) : reason_(std::move(reason)) {}
    ~ScreenSaverInhibitor() { release(); }
    ScreenSaverInhibitor(const ScreenSaverInhibitor&) = delete;
    ScreenSaverInhibitor& operator=(const ScreenSaverInhibitor&) = delete;

    void hold();  // once; again only after release()
    void release();
    bool holding() const { return cookie_.has_value(); }

  private:
    QString reason_;
    QString path_;  // where the service answered
    std::optional<uint> cookie_;
};

}  // namespace aeon::ui
