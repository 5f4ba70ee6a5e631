// The main window's controls by their designer names, the calendar's parts, and an error hook that
// collects, for the window tests.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <exception>
#include <memory>

#include "core/model/year_model.h"
#include "core/process/errors.h"
#include "core/process/process_model_year.h"
#include "core/text/regional_settings.h"
#include "ui/calendar_window.h"
#include "ui/handler_guard.h"
#include "ui/main.h"

// The six rows top to bottom: box, button, result label and the unit the row converts.
struct RowNames {
    const char* edit;
    const char* button;
    const char* result;
    const char* unit;
};
inline constexpr RowNames kRows[] = {
    {"Edit6", "Button6", "Label16", "Milliarden Jahre"},
    {"Edit1", "Button1", "Label17", "Millionen Jahre"},
    {"Edit2", "Button2", "Label18", "Hunderttausend Jahre"},
    {"Edit3", "Button3", "Label19", "Tausend Jahre"},
    {"Edit4", "Button4", "Label20", "Hundert Jahre"},
    {"Edit5", "Button5", "Label21", "Jahre"},
};

// Routes every handler error into `errors` as "Kind: message" (or the bare message of an error
// that is no conversion error), in place of the crash reporter.
inline void collectHandlerErrors(QStringList& errors) {
    errors.clear();
    aeon::ui::setErrorHook([&errors](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const aeon::ConversionError& e) {
            errors << QString::fromUtf8(e.kindName()) + ": " + QString::fromUtf8(e.what());
        } catch (const std::exception& e) {
            errors << QString::fromUtf8(e.what());
        }
    });
}

// A test class derives from this beside QObject and creates `form` in its init().
class FormControls {
  protected:
    std::unique_ptr<TMainForm> form;

    template <typename T>
    T* child(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* edit(int row) const { return child<QLineEdit>(kRows[row].edit); }
    QPushButton* button(int row) const { return child<QPushButton>(kRows[row].button); }
    QLabel* result(int row) const { return child<QLabel>(kRows[row].result); }
    QComboBox* selector() const { return child<QComboBox>("ComboBox1"); }

    // A German form of the first span, shown and active, its handler errors collected in
    // `errors`; `clock` times the selector's typed search.
    void showGermanForm(QStringList& errors,
                        aeon::ui::SelectorKeys::Clock clock = std::chrono::steady_clock::now) {
        aeon::setCurrentRegionalSettings(aeon::RegionalSettings::german());
        aeon::SelectYearModel(0);
        collectHandlerErrors(errors);
        form = std::make_unique<TMainForm>(nullptr, std::move(clock));
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    // The cosmic calendar, once the form has opened it, and its parts by name.
    CosmicCalendarWindow* calendar() const {
        return form->findChild<CosmicCalendarWindow*>(QStringLiteral("CosmicCalendar"));
    }
    template <typename T>
    T* part(const char* name) const {
        T* widget = calendar()->findChild<T*>(QString::fromLatin1(name));
        if (widget == nullptr) qFatal("no part %s", name);
        return widget;
    }
};
