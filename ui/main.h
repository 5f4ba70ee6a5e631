// Unit Main: TMainForm, the calculator's one window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "core/model/year_model.h"
#include "ui/selector_keys.h"

class CosmicCalendarWindow;
namespace aeon::ui {
class WindowState;
}
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TMainForm;
}

class TMainForm : public QWidget {
    Q_OBJECT

  public:
    // `searchClock` times the selector's typed search; tests pass their own.
    explicit TMainForm(QWidget* parent = nullptr,
                       aeon::ui::SelectorKeys::Clock searchClock = std::chrono::steady_clock::now);
    ~TMainForm() override;

    // Event handlers, named after their control and event.
    void Button6Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void ComboBox1Change();
    void Edit6Change();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();

    // Opens the cosmic calendar, as Ctrl+K does, with the own events of the list at `path` (none
    // where empty); nullptr where it could not open.
    CosmicCalendarWindow* openCalendarWithList(const QString& path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One input row: EditN, ButtonN, its result label, its age unit and its two handlers. The
    // rows are held top to bottom, billions first (N = 6, then 1 to 5).
    using Handler = void (TMainForm::*)();
    struct Row {
        QLineEdit* edit;
        QPushButton* button;
        QLabel* result;
        aeon::AgeRow ageRow;
        Handler click;
        Handler change;
    };

    void setLabelText(QLabel& label, const QString& text) const;
    void convertRow(std::size_t n);
    void selectSpan(int index);  // and empties every row
    void updateButton(std::size_t n);
    void fitResults();
    void connectHandlers();
    static void addCopyAction(QLabel& label);
    bool handleButtonKey(QPushButton& button, const QKeyEvent& event);
    void copyResultOf(const QPushButton& button) const;
    void attachCalendar();  // Ctrl+K, the context menu, and following the selector
    void showCalendar();

    std::unique_ptr<Ui::TMainForm> ui_;
    std::array<Row, 6> rows_;
    int textHeight_ = 13;
    int designWidth_ = 0;
    int resultMargin_ = 0;
    aeon::ui::SelectorKeys selectorKeys_;
    aeon::ui::WindowState* state_;
    QPointer<CosmicCalendarWindow> calendar_;
};
