// The model year value: the same seconds and texts as the conversion, and events placed once.
#include "core/model/model_year.h"

#include <gtest/gtest.h>

#include "core/model/dated_event.h"
#include "core/process/errors.h"
#include "core/process/process_model_year.h"

namespace aeon {
namespace {

TEST(ModelYear, ConvertsAsTheWindowDoes) {
    const ModelYear cosmological(Span::Universe, RegionalSettings::german());
    const ModelYear cosmic(spanAt(7), RegionalSettings::german());  // any index but 0
    EXPECT_EQ(cosmic.span(), Span::SolarSystem);
    EXPECT_EQ(cosmological.convert(AgeRow::Millions, "65"), "29.12.2016 06:43:59");
    EXPECT_EQ(cosmic.convert(AgeRow::Millions, "619"), "10.11.2016 07:20:00");
    // 26.12.2015 15:45:20: five days, 8 h 14 min 40 s before the year begins.
    EXPECT_EQ(cosmological.secondOfAge(AgeRow::Billions, "14").count(), -461'680);
    EXPECT_TRUE(cosmological.secondOfAge(AgeRow::Billions, "14").beforeModelYear());
    EXPECT_EQ(cosmological.text(YearSecond(-1)), "31.12.2015 23:59:59");
    EXPECT_THROW(cosmological.convert(AgeRow::Years, "13.798"), EConvertError);
}

TEST(ModelYear, ReadsBackWhatItWrites) {
    const ModelYear year(Span::Universe, RegionalSettings::german());
    const YearSecond second = year.secondOfText("29.12.2016 06:43:59");
    EXPECT_EQ(second.count(), 363 * 86'400 + 6 * 3'600 + 43 * 60 + 59);
    const AgeInterval ages = year.agesAt(second);
    EXPECT_LT(ages.youngestYears, 65e6);
    EXPECT_GE(ages.oldestYears, 65e6);
    EXPECT_EQ(year.readableAgeAt(second), readableAge(ages, year.settings()));
}

// Days and times of day of a second, counted toward zero as the date-time value counts them.
TEST(YearSecond, SplitsIntoDaysAndTimesOfDay) {
    EXPECT_EQ(kCalendarStartDay, 42'370);
    struct Case {
        std::int64_t count, wholeDays, secondOfDay, day;
    };
    const Case cases[] = {
        {0, 0, 0, 42'370},
        {86'399, 0, 86'399, 42'370},
        {363 * 86'400 + 24'239, 363, 24'239, 42'733},
        {kSecondsInModelYear, 365, 0, 42'735},
        {-1, 0, -1, 42'370},
        {-86'401, -1, -1, 42'369},
    };
    for (const Case& c : cases) {
        const YearSecond second(c.count);
        EXPECT_EQ(second.wholeDays(), c.wholeDays) << c.count;
        EXPECT_EQ(second.secondOfDay(), c.secondOfDay) << c.count;
        EXPECT_EQ(second.day(), c.day) << c.count;
        if (c.count >= 0) {
            EXPECT_EQ(YearSecond::at(c.day, c.secondOfDay), second) << c.count;
        }
    }
}

// The named operations change one part of the process's model year each.
TEST(ProcessModelYear, NamedOperationsChangeOnePartEach) {
    SelectYearModel(0);
    setCurrentRegionalSettings(RegionalSettings::german());
    EXPECT_EQ(ConvertAge(AgeRow::Millions, "65"), "29.12.2016 06:43:59");
    SelectYearModel(5);  // any index but 0 is the cosmic year; the settings stay
    EXPECT_EQ(currentModelYear().span(), Span::SolarSystem);
    EXPECT_EQ(currentRegionalSettings().decimalSeparator, ",");
    EXPECT_EQ(ConvertAge(AgeRow::Millions, "619"), "10.11.2016 07:20:00");
    setCurrentRegionalSettings(RegionalSettings::fallback());  // the model stays
    EXPECT_EQ(currentModelYear().span(), Span::SolarSystem);
    EXPECT_EQ(currentModelYear().model().SpanBillionYears, 4.4568);
    EXPECT_EQ(ConvertAge(AgeRow::Millions, "619"), "11/10/16 7:20:00 am");
    SelectYearModel(0);  // as the process starts
}

// What the program writes reads back to the same second whatever year the clock shows: a date
// without a year lies in the model year, a two-digit year is the one nearest to it.
TEST(ModelYear, ShortAndMissingYearsReadInTheModelYear) {
    RegionalSettings dayFirstShort = RegionalSettings::german();
    dayFirstShort.shortDatePattern = "dd/MM/yy";
    dayFirstShort.dateSeparator = "/";
    const RegionalSettings monthFirstShort = RegionalSettings::fallback();
    constexpr std::int64_t k29Dec064359 = 363 * 86'400 + 6 * 3'600 + 43 * 60 + 59;
    const struct {
        const RegionalSettings* settings;
        const char* text;
        std::int64_t second;
    } cases[] = {
        {&dayFirstShort, "29/12/16 06:43:59", k29Dec064359},
        {&dayFirstShort, "29/12 06:43:59", k29Dec064359},
        {&dayFirstShort, "01/01/16", 0},
        {&dayFirstShort, "31/12/15 23:59:59", -1},
        {&dayFirstShort, "26/01/17 10:52:28", 391 * 86'400 + 10 * 3'600 + 52 * 60 + 28},
        {&monthFirstShort, "12/29/16 6:43:59 am", k29Dec064359},
        {&monthFirstShort, "12/29 6:43:59 am", k29Dec064359},
    };
    const RegionalSettings german = RegionalSettings::german();
    const ModelYear year(Span::Universe, german);
    EXPECT_EQ(year.secondOfText("29.12 06:43:59").count(), k29Dec064359);
    EXPECT_EQ(year.secondOfText("29.12.16 06:43:59").count(), k29Dec064359);
    for (const auto& c : cases) {
        EXPECT_EQ(ModelYear(Span::Universe, *c.settings).secondOfText(c.text).count(), c.second)
            << c.text;
    }
}

TEST(DatedEvent, PlacesEachEventThroughTheConversion) {
    const ModelYear year(Span::Universe, RegionalSettings::german());
    const DatedEvent own =
        datedEvent(year, "Unsere Schule", AgeRow::Hundreds, Extended::fromInt(1), "Chronik", true);
    EXPECT_EQ(own.when, "30.12.2016 23:59:59");
    EXPECT_EQ(own.age, "vor 100 Jahren");
    EXPECT_TRUE(own.own);

    const std::vector<DatedEvent> famous = famousEventsIn(year);
    ASSERT_FALSE(famous.empty());
    EXPECT_EQ(famous.front().when, "01.01.2016");
    EXPECT_EQ(famous.front().age, "vor 13,798 Milliarden Jahren");
    const auto dinosaurs = std::find_if(famous.begin(), famous.end(), [](const DatedEvent& e) {
        return e.name == "Aussterben der Dinosaurier";
    });
    ASSERT_NE(dinosaurs, famous.end());
    EXPECT_EQ(dinosaurs->when, "29.12.2016 06:05:53");
    EXPECT_EQ(dinosaurs->age, "vor 66 Millionen Jahren");
}

}  // namespace
}  // namespace aeon
