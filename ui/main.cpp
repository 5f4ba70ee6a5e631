// TMainForm's behaviour: enabling buttons, converting a row, clearing rows on a model change.
#include "ui/main.h"

#include <utility>

#include <QAction>
#include <QClipboard>
#include <QKeyEvent>
#include <QScreen>

#include "core/process/process_model_year.h"
#include "ui/calendar_window.h"
#include "ui/form_accessibility.h"
#include "ui/form_font.h"
#include "ui/handler_guard.h"
#include "ui/result_room.h"
#include "ui/window_state.h"
#include "ui_mainform.h"

namespace {

constexpr const char* kNoResult = "--";
// Room kept right of the widest result, in pixels of the designed form.
constexpr int kResultMargin = 8;

}  // namespace

TMainForm::TMainForm(QWidget* parent, aeon::ui::SelectorKeys::Clock searchClock)
    : QWidget(parent),
      ui_(std::make_unique<Ui::TMainForm>()),
      selectorKeys_(std::move(searchClock)),
      state_(new aeon::ui::WindowState(this)) {
    aeon::ui::ensureTahoma();
    aeon::ui::installFormAccessibility();
    ui_->setupUi(this);
    // A fixed dialog frame with a close button only, above other windows, with its own taskbar
    // entry; the background is the button face, as on a dialog.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setBackgroundRole(QPalette::Button);
    textHeight_ = aeon::ui::applyFormFont(*this, logicalDpiY());
    designWidth_ = width();
    resultMargin_ = aeon::ui::mulDiv(kResultMargin, textHeight_, aeon::ui::kDesignTextHeight);

    rows_ = {{
        {ui_->Edit6, ui_->Button6, ui_->Label16, aeon::AgeRow::Billions, &TMainForm::Button6Click,
         &TMainForm::Edit6Change},
        {ui_->Edit1, ui_->Button1, ui_->Label17, aeon::AgeRow::Millions, &TMainForm::Button1Click,
         &TMainForm::Edit1Change},
        {ui_->Edit2, ui_->Button2, ui_->Label18, aeon::AgeRow::HundredThousands,
         &TMainForm::Button2Click, &TMainForm::Edit2Change},
        {ui_->Edit3, ui_->Button3, ui_->Label19, aeon::AgeRow::Thousands, &TMainForm::Button3Click,
         &TMainForm::Edit3Change},
        {ui_->Edit4, ui_->Button4, ui_->Label20, aeon::AgeRow::Hundreds, &TMainForm::Button4Click,
         &TMainForm::Edit4Change},
        {ui_->Edit5, ui_->Button5, ui_->Label21, aeon::AgeRow::Years, &TMainForm::Button5Click,
         &TMainForm::Edit5Change},
    }};
    for (QLabel* label : findChildren<QLabel*>()) setLabelText(*label, label->text());
    for (const Row& row : rows_) {
        row.button->installEventFilter(this);
        addCopyAction(*row.result);
    }
    ui_->ComboBox1->installEventFilter(this);
    connectHandlers();
    attachCalendar();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().topLeft());
    }
    ui_->ComboBox1->setFocus(Qt::OtherFocusReason);
}

TMainForm::~TMainForm() = default;

void TMainForm::connectHandlers() {
    for (const Row& row : rows_) {
        connect(row.button, &QPushButton::clicked, this, aeon::ui::guarded(this, row.click));
        connect(row.edit, &QLineEdit::textChanged, this, aeon::ui::guarded(this, row.change));
    }
    connect(ui_->ComboBox1, &QComboBox::activated, this,
            aeon::ui::guarded(this, &TMainForm::ComboBox1Change));
}

// A right click on a result offers to copy it; no key, focus or layout changes with it.
void TMainForm::addCopyAction(QLabel& label) {
    auto* copy = new QAction(QStringLiteral("Kopieren"), &label);
    connect(copy, &QAction::triggered, &label,
            [&label] { QGuiApplication::clipboard()->setText(aeon::ui::wholeText(label)); });
    label.addAction(copy);
    label.setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Row N of the designer's names is row N of the table, but for the billions row (N = 6) on top.
void TMainForm::Button6Click() {
    convertRow(0);
}
void TMainForm::Button1Click() {
    convertRow(1);
}
void TMainForm::Button2Click() {
    convertRow(2);
}
void TMainForm::Button3Click() {
    convertRow(3);
}
void TMainForm::Button4Click() {
    convertRow(4);
}
void TMainForm::Button5Click() {
    convertRow(5);
}
void TMainForm::Edit6Change() {
    updateButton(0);
}
void TMainForm::Edit1Change() {
    updateButton(1);
}
void TMainForm::Edit2Change() {
    updateButton(2);
}
void TMainForm::Edit3Change() {
    updateButton(3);
}
void TMainForm::Edit4Change() {
    updateButton(4);
}
void TMainForm::Edit5Change() {
    updateButton(5);
}

void TMainForm::ComboBox1Change() {
    selectSpan(ui_->ComboBox1->currentIndex());
}

void TMainForm::selectSpan(int index) {
    state_->selectSpan(index);
    // Edit1 to Edit6 in this order; each emptied box runs its change handler before the next one
    // is emptied. Then Label16 to Label21, which is top to bottom.
    static constexpr std::array<std::size_t, 6> kEdit1To6 = {1, 2, 3, 4, 5, 0};
    for (const std::size_t n : kEdit1To6) rows_[n].edit->clear();
    for (const Row& row : rows_) row.result->setToolTip({});  // a cut result's whole text
    for (const Row& row : rows_) setLabelText(*row.result, QString::fromLatin1(kNoResult));
    fitResults();
}

// Labels keep their left edge and take the width of their text and the form's text height.
void TMainForm::setLabelText(QLabel& label, const QString& text) const {
    label.setText(text);
    label.resize(label.sizeHint().width(), textHeight_);
}

void TMainForm::convertRow(std::size_t n) {
    const Row& row = rows_[n];
    // A failed conversion throws before the label is touched.
    const std::string result = aeon::ConvertAge(row.ageRow, row.edit->text().toStdString());
    // The window never grows past the screen's work area: beyond it the result is cut.
    const int frameWidth = frameGeometry().width() - width();
    const int room =
        screen()->availableGeometry().width() - frameWidth - row.result->x() - resultMargin_;
    aeon::ui::setFittedText(*row.result, QString::fromStdString(result), room);
    setLabelText(*row.result, row.result->text());
    fitResults();
}

// Widens the window where a result would be cut off by its edge; back to the designed width
// once the results fit again. The user still cannot resize it.
void TMainForm::fitResults() {
    std::array<const QLabel*, 6> results{};
    for (std::size_t n = 0; n < rows_.size(); ++n) results[n] = rows_[n].result;
    const int wanted = aeon::ui::clientWidthFor(designWidth_, resultMargin_, results);
    if (wanted != width()) setFixedWidth(wanted);
}

void TMainForm::updateButton(std::size_t n) {
    rows_[n].button->setEnabled(!rows_[n].edit->text().isEmpty());
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == ui_->ComboBox1) {
        return selectorKeys_.handle(*ui_->ComboBox1, key,
                                    aeon::ui::guarded(this, &TMainForm::ComboBox1Change));
    }
    if (auto* button = qobject_cast<QPushButton*>(watched)) return handleButtonKey(*button, key);
    return QWidget::eventFilter(watched, event);
}

bool TMainForm::handleButtonKey(QPushButton& button, const QKeyEvent& event) {
    // Labels never take the focus, so Ctrl+C on a row's button copies that row's result.
    if (event.key() == Qt::Key_C && event.modifiers() == Qt::ControlModifier) {
        copyResultOf(button);
        return true;
    }
    if (event.modifiers() & ~Qt::KeypadModifier) return false;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            button.click();
            return true;
        case Qt::Key_Right:
        case Qt::Key_Down:
            focusNextPrevChild(true);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            focusNextPrevChild(false);
            return true;
        default:
            return false;
    }
}

void TMainForm::copyResultOf(const QPushButton& button) const {
    for (const Row& row : rows_) {
        if (row.button == &button) {
            QGuiApplication::clipboard()->setText(aeon::ui::wholeText(*row.result));
        }
    }
}
