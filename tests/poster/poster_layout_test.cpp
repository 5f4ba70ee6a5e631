// The poster's layout as a pure function: every event once, at its instant, nothing overlapping.
#include <QGuiApplication>
#include <QtTest>
#include <cmath>
#include <string>

#include "core/arith/extended.h"
#include "core/model/dated_event.h"
#include "core/model/famous_events.h"
#include "core/model/year_model.h"
#include "core/process/process_model_year.h"
#include "core/text/locale_reader.h"
#include "core/text/regional_settings.h"
#include "poster/fan_placer.h"
#include "poster/label_placer.h"
#include "poster/poster_content.h"
#include "poster/poster_layout.h"
#include "poster/poster_painter.h"
#include "poster/qt_values.h"

using namespace aeon::poster;

namespace {

// All four levels in order, so `layout.lines[level]` is the line of that level.
const std::vector<Level> kAllLevels = {Level::Year, Level::December, Level::LastDay,
                                       Level::LastMinutes};

// Loads the named locale's settings the way the program does at start-up.
aeon::RegionalSettings settingsOf(const QByteArray& locale) {
    // `LoadRegionalSettings` reads the locale from the environment, so LC_ALL has to be set before
    // it runs.
    qputenv("LC_ALL", locale);
    aeon::LoadRegionalSettings();
    return aeon::currentRegionalSettings();
}

// The calendar of the built-in events, as the window and the command line build it.
PosterContent famousContent(int model, const aeon::RegionalSettings& settings) {
    // `spanAt(model)` picks the span by index; the tests use 0 and 1, where 1 is the cosmic year.
    const aeon::ModelYear year(aeon::spanAt(model), settings);
    return posterContent(year, aeon::famousEventsIn(year));
}

QString describe(const Rect& r) {
    // Shown as "(x,y wxh)" in failure messages.
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x).arg(r.y).arg(r.width).arg(r.height);
}

// The pieces of a label's leader as drawn: straight, or bent once.
std::vector<Line> leaderOf(const EventLabel& label) {
    // With no bend, a single segment from anchor to attach point; otherwise two segments that meet
    // at the bend.
    if (!label.bend) return {{label.anchor, label.attach}};
    return {{label.anchor, *label.bend}, {*label.bend, label.attach}};
}

// No text touches another, every text and label lies on the page, no leader line crosses a
// label other than its own or another leader, and no label covers a time line.
void expectNothingOverlaps(const PosterLayout& layout) {
    // The page as a rect at the origin with the layout's page size; `contains` then requires every
    // box to lie wholly on it.
    const QRectF page(QPointF(0, 0), toQt(layout.page));
    // Each unordered pair of texts is checked once (j > i), since overlap is symmetric.
    for (std::size_t i = 0; i < layout.texts.size(); ++i) {
        const PlacedText& a = layout.texts[i];
        QVERIFY2(page.contains(toQt(a.box)),
                 qPrintable(toQt(a.text) + " off the page " + describe(a.box)));
        for (std::size_t j = i + 1; j < layout.texts.size(); ++j) {
            const PlacedText& b = layout.texts[j];
            QVERIFY2(!a.box.intersects(b.box),
                     qPrintable(toQt(a.text) + " " + describe(a.box) + " overlaps " + toQt(b.text) +
                                " " + describe(b.box)));
        }
    }
    // Labels are checked over ordered pairs, because a's leader against b's box is a different
    // test from b's leader against a's box.
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
        const EventLabel& a = layout.labels[i];
        QVERIFY(page.contains(toQt(a.box)));
        // No label may cover any line's bar.
        for (const LineLayout& line : layout.lines) QVERIFY(!a.box.intersects(line.bar));
        // Labels outside the panel must keep clear of it; labels inside it are not held to this.
        if (layout.panel && !a.inPanel) QVERIFY(!a.box.intersects(*layout.panel));
        for (std::size_t j = 0; j < layout.labels.size(); ++j) {
            if (i == j) continue;
            const EventLabel& b = layout.labels[j];
            QVERIFY2(
                !a.box.intersects(b.box),
                qPrintable(QStringLiteral("labels %1 and %2 overlap").arg(a.event).arg(b.event)));
            // Labels in the panel are drawn without a leader, so only line labels have their
            // leaders checked.
            if (!a.inPanel) {
                for (const Line& piece : leaderOf(a)) {
                    QVERIFY2(!aeon::poster::crosses(piece, b.box),
                             qPrintable(QStringLiteral("leader of %1 crosses label %2")
                                            .arg(a.event)
                                            .arg(b.event)));
                }
            }
            // Leaders from the same anchor start at one point and so always meet; only leaders
            // from different instants must stay apart.
            if (!a.inPanel && !b.inPanel && a.anchor != b.anchor) {
                for (const Line& mine : leaderOf(a)) {
                    for (const Line& other : leaderOf(b)) {
                        QVERIFY2(!mine.intersects(other),
                                 qPrintable(QStringLiteral("leaders of %1 and %2 cross")
                                                .arg(a.event)
                                                .arg(b.event)));
                    }
                }
            }
        }
        // Texts lie inside their own label or wholly outside every label.
        for (const PlacedText& text : layout.texts) {
            // A partial overlap fails: each text is either wholly inside the label or disjoint
            // from it.
            QVERIFY(toQt(a.box).contains(toQt(text.box)) || !a.box.intersects(text.box));
        }
    }
}

// A list of `count` own events with ages from ten years to ten billion years, spread over every
// time line, and `early` events older than the span.
PosterContent ownContent(std::size_t count, std::size_t early, const QString& longName = {}) {
    // Built on the universe span with German settings, the same as `ownEvent` in the text test.
    const aeon::ModelYear year(aeon::Span::Universe, aeon::RegionalSettings::german());
    std::vector<aeon::DatedEvent> events;
    for (std::size_t i = 0; i < count; ++i) {
        // The exponent runs from 1 towards 10 without reaching it. With count 60, i = 0 gives 10
        // years and i = 59 gives 1 + 9·59/60 = 9.85, about 7.1 billion years.
        const double exponent = 1 + 9 * static_cast<double>(i) / static_cast<double>(count);
        // Truncated to whole years, since `Extended::fromInt` takes an integer.
        const auto years = static_cast<std::int64_t>(std::pow(10.0, exponent));
        // Names are padded to three digits, so i = 7 becomes "Eigenes Ereignis 007". Event 0 takes
        // `longName` when one is given.
        const std::string name =
            i == 0 && !longName.isEmpty()
                ? longName.toStdString()
                : QStringLiteral("Eigenes Ereignis %1").arg(i, 3, 10, QChar('0')).toStdString();
        events.push_back(aeon::datedEvent(year, name, aeon::AgeRow::Years,
                                          aeon::Extended::fromInt(years), "", true));
    }
    // Early events count in billions from 14 upward, so each one lies before the span's start.
    for (std::size_t i = 0; i < early; ++i) {
        events.push_back(
            aeon::datedEvent(year, "Vorher " + std::to_string(i), aeon::AgeRow::Billions,
                             aeon::Extended::fromInt(14 + static_cast<std::int64_t>(i)), "", true));
    }
    // Events are sorted by their `second` member. The sort is stable, so events at the same
    // instant keep the order they were added in.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return posterContent(year, events);
}

// Sixty events as a class writes them (most of them in the last minutes of the year), with the
// built-in events, as the command line and the window put them on the calendar.
PosterContent classContent() {
    struct Own {
        const char* name;
        std::int64_t years;
    };
    // The list repeats names and ages: "Gründung unserer Stadt" appears at 812 and 850 years,
    // three events at 55 million years and two at 50 million. Several labels therefore share an
    // instant.
    static const Own kClassList[] = {
        {"Entstehung der Alpen", 30000000},
        {"Erste Grasländer", 55000000},
        {"Erste Steinwerkzeuge, Lomekwi", 3300000},
        {"Feuer wird genutzt", 1000000},
        {"Erste Siedlung an unserem Fluss", 7500},
        {"Gründung unserer Stadt", 812},
        {"Buchdruck mit beweglichen Lettern", 575},
        {"Bau unserer Schule", 112},
        {"Erste Mondlandung", 57},
        {"Unsere Klasse 7b kommt an die Schule", 1},
        {"Erste Säugetiere", 200000000},
        {"Erste Vögel", 150000000},
        {"Erste Blütenpflanzen", 130000000},
        {"Asteroideneinschlag Chicxulub", 66000000},
        {"Erste Primaten", 55000000},
        {"Himalaya entsteht", 50000000},
        {"Erste Wale", 50000000},
        {"Antarktis vereist", 34000000},
        {"Erste Menschenaffen", 25000000},
        {"Mittelmeer trocknet aus", 6000000},
        {"Lucy", 3000000},
        {"Homo erectus", 2000000},
        {"Neandertaler", 400000},
        {"Höhle von Lascaux", 17000},
        {"Bodensee entsteht", 15000},
        {"Göbekli Tepe", 11000},
        {"Ötzi", 5300},
        {"Stonehenge", 5000},
        {"Cheops-Pyramide", 4500},
        {"Himmelsscheibe von Nebra", 3600},
        {"Gründung Roms", 2770},
        {"Alexander der Große", 2350},
        {"Varusschlacht", 2015},
        {"Kaiser Karl", 1225},
        {"Gründung unserer Stadt", 850},
        {"Kölner Dom begonnen", 775},
        {"Buchdruck", 575},
        {"Kolumbus in Amerika", 533},
        {"Reformation", 508},
        {"Dreißigjähriger Krieg", 407},
        {"Dampfmaschine", 250},
        {"Erste Eisenbahn in Deutschland", 190},
        {"Unsere Schule gegründet", 120},
        {"Erster Flug", 122},
        {"Mondlandung", 56},
        {"Mauerfall", 36},
        {"Erstes Smartphone", 18},
        {"Wir werden geboren", 13},
        {"Einschulung", 7},
        {"Wechsel aufs Gymnasium", 2},
        {"Klassenfahrt", 1},
        {"Erste Fische mit Kiefer", 430000000},
        {"Erste Landtiere", 375000000},
        {"Kohlewälder", 300000000},
        {"Pangäa", 250000000},
        {"Erste Schildkröten", 220000000},
        {"Tyrannosaurus", 68000000},
        {"Erste Pferde", 55000000},
        {"Feuerstein-Beil", 500000},
        {"Homo sapiens in Europa", 45000},
    };
    const aeon::ModelYear year(aeon::Span::Universe, aeon::RegionalSettings::german());
    // The built-in events come first; the class's own events are appended and then everything is
    // re-sorted by instant.
    std::vector<aeon::DatedEvent> events = aeon::famousEventsIn(year);
    for (const Own& own : kClassList) {
        events.push_back(aeon::datedEvent(year, own.name, aeon::AgeRow::Years,
                                          aeon::Extended::fromInt(own.years), "", true));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return posterContent(year, events);
}

// Whether the layout has this text at least once.
bool shows(const PosterLayout& layout, const std::string& text) {
    // Only an exact match counts; a text cut with "…" does not show the full string.
    return std::any_of(layout.texts.begin(), layout.texts.end(),
                       [&](const PlacedText& placed) { return placed.text == text; });
}

}  // namespace

class PosterLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    // Two papers × two models × three locales gives twelve rows.
    void posterOnPaper_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("locale");
        for (const auto& [paper, paperName] : {std::pair{Paper::A3, "A3"}, {Paper::A4, "A4"}}) {
            for (const int model : {0, 1}) {
                for (const QByteArray locale : {"de_DE.UTF-8", "en_US.UTF-8", "cs_CZ.UTF-8"}) {
                    QTest::addRow("%s model %d %s", paperName, model, locale.constData())
                        << int(paper) << model << locale;
                }
            }
        }
    }
    void posterOnPaper() {
        QFETCH(int, paper);
        QFETCH(int, model);
        QFETCH(QByteArray, locale);
        const aeon::RegionalSettings settings = settingsOf(locale);
        // The decimal separator confirms the locale really loaded: "." for en_US, "," for de_DE
        // and cs_CZ.
        QCOMPARE(QString::fromStdString(settings.decimalSeparator),
                 locale.startsWith("en") ? QStringLiteral(".") : QStringLiteral(","));
        const PageFormat page = paperFormat(static_cast<Paper>(paper));
        const PosterContent content = famousContent(model, settings);
        const PosterLayout layout = layoutPoster(content, page, fontMeasure(page), kAllLevels);

        expectNothingOverlaps(layout);
        // One line per level, and one tie joining each neighbouring pair of lines.
        QCOMPARE(layout.lines.size(), kLevelCount);
        QCOMPARE(layout.ties.size(), kLevelCount - 1);

        // Every event once, with its name, age and the conversion's own date-time text.
        const aeon::YearModel& yearModel = aeon::yearModelInfo(aeon::spanAt(model)).model;
        // The test relies on `content.events[i]` being `kFamousEvents[i]`: it compares them index
        // by index and looks up labels by `event == i`.
        QCOMPARE(layout.labels.size(), aeon::kFamousEvents.size());
        for (std::size_t i = 0; i < aeon::kFamousEvents.size(); ++i) {
            const aeon::FamousEvent& famous = aeon::kFamousEvents[i];
            const auto count = std::count_if(layout.labels.begin(), layout.labels.end(),
                                             [i](const EventLabel& l) { return l.event == i; });
            QCOMPARE(count, 1);
            // Only the cosmic year's span (4.4568 billion years) is shorter than some ages.
            const bool early = model == 1 && famous.yearsAgo > 4'456'800'000;
            // Every date-time is the conversion's own text, the early ones' too (in their panel).
            const std::string when = aeon::ConvertAge(yearModel, aeon::AgeRow::Years,
                                                      std::to_string(famous.yearsAgo), settings);
            QCOMPARE(toQt(content.events[i].when), toQt(when));
            QCOMPARE(content.events[i].beforeYear(), early);
            QVERIFY(shows(layout, std::string(famous.name)));
            QVERIFY(shows(layout, content.events[i].age));
            QVERIFY(shows(layout, when));
            // The source line is written as "name: source".
            QVERIFY(shows(layout, content.events[i].name + ": " + content.events[i].source));
        }
        // Each label hangs from its instant on the finest line that holds it.
        for (const EventLabel& label : layout.labels) {
            const PosterEvent& event = content.events[label.event];
            if (label.inPanel) {
                QVERIFY(event.beforeYear());
                continue;
            }
            // This works because `kAllLevels` lists the levels in order, so the event's level
            // indexes its own line.
            const LineLayout& line = layout.lines[static_cast<std::size_t>(event.level)];
            // Each line covers the half-open range from `from` up to but not including `to`, in
            // seconds.
            QVERIFY(event.second.count() >= line.from && event.second.count() < line.to);
            // The x value must equal `xOf` exactly, so the layout has to use the same mapping.
            QCOMPARE(label.anchor.x, line.xOf(event.second.count()));
            // The anchor sits on the bar's top or bottom edge, depending on whether the label
            // hangs above or below.
            QVERIFY(qFuzzyCompare(label.anchor.y, line.bar.top()) ||
                    qFuzzyCompare(label.anchor.y, line.bar.bottom()));
        }
        // Under the cosmic year the events older than the span stand apart.
        QCOMPARE(layout.panel.has_value(), model == 1);
    }

    // Locale texts of any length: texts that cannot fit are cut with "…", and every text and label
    // stays within the page's width.
    void overlongLocaleTextsAreCutToFit_data() {
        // Month names are tested on A3 and AM/PM markers on A4, each under both models.
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("what");
        for (const int model : {0, 1}) {
            QTest::addRow("A3 model %d, month names", model) << int(Paper::A3) << model << "months";
            QTest::addRow("A4 model %d, markers", model) << int(Paper::A4) << model << "markers";
        }
    }
    void overlongLocaleTextsAreCutToFit() {
        QFETCH(int, paper);
        QFETCH(int, model);
        QFETCH(QString, what);
        aeon::RegionalSettings settings = aeon::RegionalSettings::german();
        if (what == QLatin1String("months")) {
            // Each long month name gets 5000 extra characters; the markers below are 2000
            // characters each. No text that long can fit.
            settings.shortDatePattern = "dd. mmmm yyyy";
            for (std::string& name : settings.longMonthNames) name += std::string(5000, 'x');
        } else {
            settings.longTimePattern = "hh:mm:ss AMPM";
            settings.timeAMString = std::string(2000, 'a');
            settings.timePMString = std::string(2000, 'p');
        }
        const PageFormat page = paperFormat(static_cast<Paper>(paper));
        const PosterContent content = famousContent(model, settings);
        const PosterLayout layout = layoutPoster(content, page, fontMeasure(page), kAllLevels);
        // Only horizontal fit is checked here, since an overlong text would run off the sides.
        const auto across = [&layout](const Rect& box) {
            return box.left() >= 0 && box.right() <= layout.page.width;
        };
        for (const PlacedText& text : layout.texts) {
            QVERIFY2(across(text.box), qPrintable(toQt(text.text).left(40) + describe(text.box)));
        }
        for (const EventLabel& label : layout.labels) QVERIFY(across(label.box));
        QCOMPARE(layout.labels.size(), aeon::kFamousEvents.size());
        const auto cut = std::count_if(layout.texts.begin(), layout.texts.end(),
                                       [](const auto& t) { return t.text.ends_with("…"); });
        // At least one text must end in "…", which shows the long names were cut rather than
        // squeezed.
        QVERIFY(cut >= 1);
    }

    void eachLineMagnifiesTheEndOfTheOneAbove() {
        const PageFormat page = paperFormat(Paper::A3);
        const PosterContent content = famousContent(0, aeon::RegionalSettings::german());
        const PosterLayout layout = layoutPoster(content, page, fontMeasure(page), kAllLevels);
        // Each neighbouring pair of lines: the lower one zooms into the final stretch of the upper
        // one.
        for (std::size_t i = 0; i + 1 < layout.lines.size(); ++i) {
            const LineLayout& upper = layout.lines[i];
            const LineLayout& lower = layout.lines[i + 1];
            // Every line ends at the same instant, the year's end, and each one starts later than
            // the line above it.
            QCOMPARE(lower.to, upper.to);
            QVERIFY(lower.from > upper.from);
            QVERIFY(upper.magnified.has_value());
            // The upper bar's magnified region runs from where the lower line starts to the bar's
            // right end.
            QCOMPARE(upper.magnified->left(), upper.xOf(lower.from));
            QCOMPARE(upper.magnified->right(), upper.bar.right());
            // Line blocks are stacked downward without overlapping.
            QVERIFY(lower.block.top() > upper.block.bottom());
        }
        // January to November of the leap year 2016 add up to 335 days of 86,400 seconds each, so
        // the December line starts at midnight.
        QCOMPARE(layout.lines[1].from, (335 * 86'400));  // 1 December 2016
        // The last-day line covers the final 86,400 seconds of the year.
        QCOMPARE(layout.lines[2].from, aeon::kSecondsInModelYear - 86'400);
        // The last-minutes line covers the final 120 seconds, from 23:58:00.
        QCOMPARE(layout.lines[3].from,
                 aeon::kSecondsInModelYear - 120);  // cave paintings at 23:58:28
    }

    void scaleInTheLocalesNumbers_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("scale");
        // Numbers follow the locale's decimal separator, "37,8" against "12.2", while the words
        // stay German in both rows.
        QTest::newRow("cosmological, de") << 0 << QByteArray("de_DE.UTF-8")
                                          << "1 Tag ≈ 37,8 Millionen Jahre   ·   1 Stunde ≈ 1,58 "
                                             "Millionen Jahre   ·   1 Minute ≈ 26,3 Tausend Jahre "
                                             "  ·   1 Sekunde ≈ 438 Jahre";
        QTest::newRow("cosmic, en") << 1 << QByteArray("en_US.UTF-8")
                                    << "1 Tag ≈ 12.2 Millionen Jahre   ·   1 Stunde ≈ 509 "
                                       "Tausend Jahre   ·   1 Minute ≈ 8480 Jahre   ·   1 "
                                       "Sekunde ≈ 141 Jahre";
    }
    void scaleInTheLocalesNumbers() {
        QFETCH(int, model);
        QFETCH(QByteArray, locale);
        QFETCH(QString, scale);
        const PosterContent content = famousContent(model, settingsOf(locale));
        QCOMPARE(toQt(content.scale), scale);
        // The title stays German whatever the locale.
        QVERIFY(content.title.starts_with("Kosmischer Kalender – "));
    }

    void textSizesFollowTheirRoles() {
        // A3 in points, role by role, and the layout's tenths of a millimetre (254 per 72 pt).
        const PageFormat a3 = paperFormat(Paper::A3);
        const std::pair<TextRole, double> points[] = {
            {TextRole::Title, 22},         {TextRole::Scale, 11},        {TextRole::LineTitle, 12},
            {TextRole::Segment, 8},        {TextRole::EventName, 8.5},   {TextRole::EventDetail, 8},
            {TextRole::PanelHeading, 8.5}, {TextRole::SourceHeading, 7}, {TextRole::Source, 6.5},
        };
        for (const auto& [role, size] : points) {
            // Sizes are in tenths of a millimetre: 22 pt × 254 / 72 ≈ 77.61. Both sides are
            // compared at hundredths to absorb floating-point rounding.
            QCOMPARE(qRound(a3.textSize[role] * 100), qRound(size * 254 / 72 * 100));
        }
        // On screen the sizes are fixed and do not scale like paper: 20 for the title, 10 for
        // sources.
        QCOMPARE(screenFormat({1076, 460}).textSize[TextRole::Title], 20.0);
        QCOMPARE(screenFormat({1076, 460}).textSize[TextRole::Source], 10.0);
    }

    void titleIsTheSpanUnlessGiven() {
        const aeon::ModelYear year(aeon::Span::SolarSystem, aeon::RegionalSettings::german());
        // Without a given title, the title is "Kosmischer Kalender – " followed by the span text.
        // A given title replaces it whole.
        QCOMPARE(toQt(posterContent(year, {}).title),
                 QStringLiteral("Kosmischer Kalender – Kosmisches Jahr (4.4568 Mrd. Jahre)"));
        QCOMPARE(toQt(posterContent(year, {}, "Klasse 7b").title), QStringLiteral("Klasse 7b"));
        QCOMPARE(toQt(posterContent(year, {}).spanText),
                 QStringLiteral("Kosmisches Jahr (4.4568 Mrd. Jahre)"));
    }

    void oneLineOnScreen_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("model");
        QTest::addColumn<QSizeF>("size");
        // The window's first size, and the smallest it allows.
        for (const QSizeF size : {QSizeF(1076, 460), QSizeF(960, 460)}) {
            for (const Level level : kAllLevels) {
                for (const int model : {0, 1}) {
                    QTest::addRow("%dx%d level %d model %d", int(size.width()), int(size.height()),
                                  int(level), model)
                        << int(level) << model << size;
                }
            }
        }
    }
    void oneLineOnScreen() {
        QFETCH(int, level);
        QFETCH(int, model);
        QFETCH(QSizeF, size);
        const PageFormat page = screenFormat(fromQt(size));
        const PosterContent content = famousContent(model, aeon::RegionalSettings::german());
        // Only the one level is passed, so the layout draws a single line.
        const PosterLayout layout =
            layoutPoster(content, page, fontMeasure(page), {static_cast<Level>(level)});
        expectNothingOverlaps(layout);
        QCOMPARE(layout.lines.size(), std::size_t{1});
        for (std::size_t i = 0; i < content.events.size(); ++i) {
            // An event gets a label exactly when its level is the one shown; the events of every
            // other level have none.
            const bool here = content.events[i].level == static_cast<Level>(level);
            const auto labelled = std::any_of(layout.labels.begin(), layout.labels.end(),
                                              [i](const EventLabel& l) { return l.event == i; });
            QCOMPARE(labelled, here);
        }
    }

    void ownEventsAllOnThePoster_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("early");
        QTest::addColumn<bool>("everyLabelFull");
        QTest::addColumn<bool>("everyNumberShown");
        // Only 60 events on A3 all get full labels. On A4 with 200, some numbered events may not
        // show their number.
        QTest::newRow("A3, 60") << int(Paper::A3) << 60 << 0 << true << true;
        QTest::newRow("A3, 200") << int(Paper::A3) << 200 << 0 << false << true;
        QTest::newRow("A3, 60 and 30 before the year")
            << int(Paper::A3) << 60 << 30 << false << true;
        QTest::newRow("A4, 200") << int(Paper::A4) << 200 << 0 << false << false;
    }
    void ownEventsAllOnThePoster() {
        QFETCH(int, paper);
        QFETCH(int, count);
        QFETCH(int, early);
        QFETCH(bool, everyLabelFull);
        QFETCH(bool, everyNumberShown);
        const PageFormat page = paperFormat(static_cast<Paper>(paper));
        const PosterContent content =
            ownContent(static_cast<std::size_t>(count), static_cast<std::size_t>(early));
        const PosterLayout layout = layoutPoster(content, page, fontMeasure(page), kAllLevels);
        expectNothingOverlaps(layout);
        // Every event has its label, or a number and a line of the foot with its date-time.
        std::vector<int> numbers;
        for (std::size_t i = 0; i < content.events.size(); ++i) {
            const PosterEvent& event = content.events[i];
            const auto label = std::find_if(layout.labels.begin(), layout.labels.end(),
                                            [i](const EventLabel& l) { return l.event == i; });
            // A number of 0 marks a full label, with its name on the line.
            if (label != layout.labels.end() && label->number == 0) {
                QVERIFY2(shows(layout, event.name), event.name.c_str());
                continue;
            }
            QVERIFY2(!everyLabelFull, (event.name + " has no full label").c_str());
            const auto footLine =
                std::find_if(layout.texts.begin(), layout.texts.end(), [&](const PlacedText& t) {
                    // A foot line reads "<number>  <name> – <date-time>". `markedWhen` gives the
                    // date-time as the foot shows it.
                    return t.role == TextRole::Source &&
                           t.text.find("  " + event.name + " – " + markedWhen(event)) !=
                               std::string::npos;
                });
            QVERIFY2(footLine != layout.texts.end(), event.name.c_str());
            // The number is the text before the first space; "12  Eigenes …" gives 12.
            const int number = toQt(footLine->text).section(QChar(' '), 0, 0).toInt();
            QVERIFY(number > 0);
            // A numbered event on a line shows its number there; the panel's are in the foot.
            if (everyNumberShown && !event.beforeYear()) {
                QVERIFY2(label != layout.labels.end(), (event.name + " has no number").c_str());
                QVERIFY(shows(layout, std::to_string(number)));
            }
            // A numbered label carries the same number as its foot line.
            if (label != layout.labels.end()) QCOMPARE(label->number, number);
            numbers.push_back(number);
        }
        // Numbered 1, 2, 3, ... once each.
        std::sort(numbers.begin(), numbers.end());
        // After sorting, the numbers must be exactly 1 to n, with no gap and no repeat.
        for (std::size_t n = 0; n < numbers.size(); ++n) QCOMPARE(numbers[n], int(n) + 1);
        // 200 events cannot all have full labels, so some must be numbered.
        if (count == 200) QVERIFY(!numbers.empty());
    }

    void aClassListOnA3HasEveryLabel() {
        const PageFormat page = paperFormat(Paper::A3);
        const PosterContent content = classContent();
        // Sixty own events plus every built-in event.
        QCOMPARE(content.events.size(), std::size_t{60} + aeon::kFamousEvents.size());
        const PosterLayout layout = layoutPoster(content, page, fontMeasure(page), kAllLevels);
        expectNothingOverlaps(layout);
        QCOMPARE(layout.labels.size(), content.events.size());
        for (const EventLabel& label : layout.labels) {
            // On A3 even this crowded list gets full labels, with no numbers.
            QVERIFY2(label.number == 0, content.events[label.event].name.c_str());
            QVERIFY(shows(layout, content.events[label.event].when));
        }
    }

    // Crowds at either end, at one instant and spread out: the boxes stay within the bounds and
    // apart, each side's leaders leave the bar's band in the order of their instants, and a
    // leader to an outer row passes the nearer rows between their boxes.
    void fanKeepsBoxesApartAndLeadersInOrder_data() {
        QTest::addColumn<std::vector<double>>("anchors");
        QTest::addColumn<int>("rows");
        // 24 labels at a single instant, at the right or the left end of the range 0 to 1000.
        std::vector<double> atTheRightEnd(24, 1000.0);
        std::vector<double> atTheLeftEnd(24, 0.0);
        std::vector<double> spreadThenCrowded;
        // Gaps shrink by a factor of 0.8 each time: 0, 200, 360, 488, … closing in on 1000.
        for (int i = 0; i < 30; ++i) spreadThenCrowded.push_back(1000 - 1000 * std::pow(0.8, i));
        QTest::newRow("one instant at the right end") << atTheRightEnd << 4;
        QTest::newRow("one instant at the left end") << atTheLeftEnd << 4;
        QTest::newRow("thickening towards the right end") << spreadThenCrowded << 5;
    }
    void fanKeepsBoxesApartAndLeadersInOrder() {
        QFETCH(std::vector<double>, anchors);
        QFETCH(int, rows);
        const Metrics metrics{3, 4, 5, 9};
        // Every box is 90 units wide.
        const std::vector<double> widths(anchors.size(), 90);
        // The bounds are 0 and 1000, as the checks below require of every box.
        const FanResult fan = fanOut(anchors, widths, rows, 0, 1000, metrics);
        QVERIFY(fan.fits);
        QCOMPARE(fan.spots.size(), anchors.size());
        for (std::size_t i = 0; i < fan.spots.size(); ++i) {
            const FanSpot& a = fan.spots[i];
            QVERIFY(a.left >= 0 && a.left + 90 <= 1000);
            // The leader's port lies on the box, inset by `pad` from either side.
            QVERIFY(a.port >= a.left + metrics.pad && a.port <= a.left + 90 - metrics.pad);
            // Rows are split between the two sides, and each spot's row must lie within its side's
            // count.
            QVERIFY(a.row < (a.above ? rowsAbove(rows) : rowsBelow(rows)));
            for (std::size_t j = i + 1; j < fan.spots.size(); ++j) {
                const FanSpot& b = fan.spots[j];
                if (a.above != b.above) continue;
                // On the same side, ports follow the anchors' order and stay at least `gap` apart,
                // so the leaders never swap.
                QVERIFY2(b.port >= a.port + metrics.gap, qPrintable(QString::number(j)));
                // Boxes in the same row are at least `gap` apart, one way round or the other.
                if (a.row == b.row) {
                    QVERIFY(b.left >= a.left + 90 + metrics.gap ||
                            a.left >= b.left + 90 + metrics.gap);
                }
                // The outer one's leader passes beside the nearer one's box.
                const FanSpot& inner = a.row < b.row ? a : b;
                const FanSpot& outer = a.row < b.row ? b : a;
                // A leader to an outer row must pass at least `gap` to the side of the box in the
                // nearer row.
                if (inner.row != outer.row) {
                    QVERIFY(outer.port <= inner.left - metrics.gap ||
                            outer.port >= inner.left + 90 + metrics.gap);
                }
            }
        }
    }

    // Beyond what the foot can list, the page would be written over: the layout refuses instead.
    void aListTooLongForThePaperIsRefused() {
        const PageFormat a4 = paperFormat(Paper::A4);
        // 1000 own events on A4 are more than its foot can list.
        const PosterContent content = ownContent(1000, 0);
        try {
            layoutPoster(content, a4, fontMeasure(a4), kAllLevels);
            QFAIL("a foot over the time lines was laid out");
        } catch (const PosterCrowdedError& error) {
            // The message starts with the event count and is in German.
            QVERIFY2(QString::fromUtf8(error.what())
                         .startsWith(QStringLiteral("1000 Ereignisse sind zu viele für dieses "
                                                    "Papier")),
                     error.what());
        }
    }

    void longOwnNamesEndInAnEllipsis() {
        // A name of 323 characters, far wider than a label allows.
        const QString longName = QStringLiteral("Gründung unserer Stadt ") + QString(300, 'x');
        const PageFormat page = paperFormat(Paper::A3);
        const PosterContent content = ownContent(5, 0, longName);
        const PosterLayout layout = layoutPoster(content, page, fontMeasure(page), kAllLevels);
        expectNothingOverlaps(layout);
        // No text shows the name whole; it has to be cut.
        QVERIFY(std::none_of(layout.texts.begin(), layout.texts.end(),
                             [&](const PlacedText& t) { return toQt(t.text).contains(longName); }));
        const auto shortened =
            std::find_if(layout.texts.begin(), layout.texts.end(), [](const PlacedText& t) {
                return t.role == TextRole::EventName &&
                       t.text.starts_with("Gründung unserer Stadt xx");
            });
        QVERIFY(shortened != layout.texts.end());
        QVERIFY(shortened->text.ends_with("…"));
        // The cut name, ellipsis included, fits within a fifth of the page width.
        QVERIFY(shortened->box.width <= page.size.width / 5);
        // The content keeps the whole name, for the tooltip and the accessible name.
        QVERIFY(std::any_of(content.events.begin(), content.events.end(),
                            [&](const PosterEvent& e) { return toQt(e.name) == longName; }));
    }

    // Laying out the same content twice must give the same text boxes, in the same order.
    void sameInputSameLayout() {
        const PageFormat page = paperFormat(Paper::A4);
        const PosterContent content = famousContent(1, aeon::RegionalSettings::german());
        const PosterLayout a = layoutPoster(content, page, fontMeasure(page), kAllLevels);
        const PosterLayout b = layoutPoster(content, page, fontMeasure(page), kAllLevels);
        QCOMPARE(a.texts.size(), b.texts.size());
        for (std::size_t i = 0; i < a.texts.size(); ++i) {
            QCOMPARE(toQt(a.texts[i].box), toQt(b.texts[i].box));
        }
    }
};

QTEST_MAIN(PosterLayoutTest)
#include "poster_layout_test.moc"
