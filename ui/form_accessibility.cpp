// Accessible objects for the window and its result labels.
#include "ui/form_accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "ui/result_room.h"

namespace aeon::ui {
namespace {

// A label of the form: a static text named by what it shows, offered read-only as text.
class FormLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit FormLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        // QLabel announces a name change with every new text as long as no fixed name is set.
        if (t == QAccessible::Name && label().accessibleName().isEmpty()) return shown();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    // Text interface: the whole text, no selection, no caret.
    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        if (endOffset < 0 || endOffset > all.size()) endOffset = all.size();
        if (startOffset < 0 || startOffset >= endOffset) return {};
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

    // Where a character is drawn, right-to-left runs included, in screen coordinates.
    QRect characterRect(int offset) const override {
        const QString all = shown();
        if (offset < 0 || offset >= all.size()) return {};
        QTextLayout layout(all, label().font());
        QTextOption option;
        option.setTextDirection(label().layoutDirection());  // as the label paints it
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // The far edge is where the next character starts, unless that lies in another run (then
        // the character's own trailing edge is nearer); this also splits a ligature's glyph.
        const qreal lead = line.cursorToX(offset, QTextLine::Leading);
        const qreal trail = line.cursorToX(offset, QTextLine::Trailing);
        const qreal next = line.cursorToX(offset + 1);
        const qreal far = std::abs(next - lead) <= std::abs(trail - lead) ? next : trail;
        const int from = qRound(std::min(lead, far));
        const int to = qRound(std::max(lead, far));
        const QRect contents = label().contentsRect();
        const QRect local(contents.left() + from, contents.top(), to - from, contents.height());
        return QRect(label().mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i) {
            if (characterRect(i).contains(point)) return i;
        }
        return -1;
    }

  private:
    const QLabel& label() const { return *static_cast<const QLabel*>(widget()); }
    // A result cut to the window's room is read whole.
    QString shown() const { return wholeText(label()); }
};

// Qt's accessibility cache owns what a factory returns.
QAccessibleInterface* formAccessibleFactory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The form is a plain widget, which would be exposed as a pane ("filler"), not as a window.
    if (className == QLatin1String("TMainForm")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    const QWidget* parent = widget->parentWidget();
    if (className == QLatin1String("QLabel") && parent != nullptr &&
        parent->inherits("TMainForm")) {
        return new FormLabelAccessible(static_cast<QLabel*>(widget));
    }
    return nullptr;
}

}  // namespace

void installFormAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(formAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace aeon::ui
