// The age conversion under German settings: the reference cases, the edges and the errors.
#include "core/model/year_model.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/model/model_year.h"
#include "core/process/errors.h"
#include "core/process/process_model_year.h"
#include "core/text/number_text.h"

namespace aeon {
namespace {

struct ConversionCase {
    int model;
    AgeRow row;
    const char* entered;
    const char* expected;
};

std::string convert(int model, AgeRow row, std::string_view text,
                    const RegionalSettings& settings = RegionalSettings::german()) {
    return ConvertAge(yearModelInfo(spanAt(model)).model, row, text, settings);
}

TEST(ConvertAge, ReferenceCases) {
    const ConversionCase cases[] = {
        {0, AgeRow::Billions, "1", "04.12.2016 13:07:31"},
        {0, AgeRow::Millions, "65", "29.12.2016 06:43:59"},
        {0, AgeRow::HundredThousands, "2", "30.12.2016 23:52:22"},
        {0, AgeRow::Thousands, "10", "30.12.2016 23:59:37"},
        {0, AgeRow::Thousands, "6899", "30.12.2016 19:37:12"},  // 53-bit arithmetic: 19:37:11
        {0, AgeRow::Hundreds, "1", "30.12.2016 23:59:59"},
        {0, AgeRow::Years, "2000", "30.12.2016 23:59:55"},
        {1, AgeRow::Billions, "1", "10.10.2016 02:27:51"},
        {1, AgeRow::Millions, "65", "25.12.2016 16:14:24"},
        {1, AgeRow::Millions, "619", "10.11.2016 07:20:00"},  // 53-bit arithmetic: 07:19:59
        {1, AgeRow::Years, "2000", "30.12.2016 23:59:45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convert(c.model, c.row, c.entered), c.expected)
            << "model " << c.model << " row " << ageRowInfo(c.row).name << " " << c.entered;
    }
}

TEST(ConvertAge, Edges) {
    const ConversionCase cases[] = {
        // The present is the end of the 365-day year, exactly midnight: no time shown.
        {0, AgeRow::Billions, "0", "31.12.2016"},
        {1, AgeRow::Years, "0", "31.12.2016"},
        {0, AgeRow::HundredThousands, "0", "31.12.2016"},
        // The whole span lands on the first second of the year.
        {0, AgeRow::Billions, "13,798", "01.01.2016"},
        {0, AgeRow::Millions, "13798", "01.01.2016"},
        {1, AgeRow::Billions, "4,4568", "01.01.2016"},
        // Older than the span, and in the future.
        {0, AgeRow::Billions, "14", "26.12.2015 15:45:20"},
        {0, AgeRow::Billions, "-1", "26.01.2017 10:52:28"},
        // Truncated, not rounded.
        {0, AgeRow::Years, "1", "30.12.2016 23:59:59"},
        {0, AgeRow::Years, "0,5", "30.12.2016 23:59:59"},
        {0, AgeRow::Billions, ",", "31.12.2016"},
        {0, AgeRow::Millions, " 65 ", "29.12.2016 06:43:59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convert(c.model, c.row, c.entered), c.expected)
            << "model " << c.model << " row " << ageRowInfo(c.row).name << " " << c.entered;
    }
}

TEST(ConvertAge, AFullSecondBeforeTheStartShowsTheOldYear) {
    EXPECT_EQ(YearSecondToDateText(-1, RegionalSettings::german()), "31.12.2015 23:59:59");
    EXPECT_EQ(YearSecondToDateText(0, RegionalSettings::german()), "01.01.2016");
    EXPECT_EQ(YearSecondToDateText(31'536'000, RegionalSettings::german()), "31.12.2016");
    // Age 0: the whole span elapsed, which falls on the last midnight exactly in either model.
    for (const Span span : {Span::Universe, Span::SolarSystem}) {
        EXPECT_EQ(
            ConvertAge(yearModelInfo(span).model, AgeRow::Years, "0", RegionalSettings::german()),
            "31.12.2016");
    }
}

TEST(BeforeModelYear, OnlyAgesBeyondTheSpan) {
    const struct {
        int model;
        AgeRow row;
        const char* age;
        bool before;
    } cases[] = {
        {0, AgeRow::Billions, "13,798", false},  // the span itself falls on 1 January, 00:00:00
        {0, AgeRow::Years, "13798000000", false},
        {0, AgeRow::Years, "13798000438", true},  // a full second earlier
        {0, AgeRow::Billions, "13,799", true},
        {1, AgeRow::Billions, "4,4568", false},
        {1, AgeRow::Millions, "4456,8", false},
        {1, AgeRow::Billions, "4,568", true},
        {1, AgeRow::Years, "4404000000", false},
        {0, AgeRow::Years, "0", false},
        {1, AgeRow::Billions, "-1", false},  // the future lies after the year, not before it
    };
    const RegionalSettings german = RegionalSettings::german();
    for (const auto& c : cases) {
        EXPECT_EQ(ModelYear(spanAt(c.model), german).secondOfAge(c.row, c.age).beforeModelYear(),
                  c.before)
            << "model " << c.model << " " << ageRowInfo(c.row).name << " " << c.age;
        // It agrees with the year the converted date shows.
        EXPECT_EQ(convert(c.model, c.row, c.age).find("2015") != std::string::npos, c.before)
            << c.age;
    }
}

TEST(ConvertAge, NoWrapAroundFarFromTheYear) {
    // An instant 68 years and more away keeps its true date instead of wrapping at 32 bits.
    EXPECT_EQ(convert(0, AgeRow::Billions, "-1000").substr(6, 4), "2089");
    EXPECT_EQ(YearSecondToDateText(std::int64_t{1} << 31, RegionalSettings::german()),
              "19.01.2084 03:14:08");
    EXPECT_EQ(YearSecondToDateText(-(std::int64_t{1} << 31) - 1, RegionalSettings::german()),
              "13.12.1947 20:45:51");
    const RegionalSettings german = RegionalSettings::german();
    EXPECT_EQ(YearSecondToDateText((-693593 - 42370) * 86400LL, german), "01.01.0001");
    EXPECT_EQ(YearSecondToDateText((2958466 - 42370) * 86400LL - 1, german), "31.12.9999 23:59:59");
    EXPECT_THROW(YearSecondToDateText((-693593 - 42370) * 86400LL - 1, german), EInvalidOp);
    EXPECT_THROW(YearSecondToDateText((2958466 - 42370) * 86400LL, german), EInvalidOp);
}

TEST(ConvertAge, ErrorsInTheirOrder) {
    const RegionalSettings german = RegionalSettings::german();
    try {
        convert(0, AgeRow::Billions, "13.798");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'13.798' ist kein gültiger Gleitkommawert");
    }
    // The product of age and span leaves the extended range.
    EXPECT_THROW(convert(0, AgeRow::Billions, "1e4920"), EOverflow);
    // elapsed no longer fits a double.
    EXPECT_THROW(convert(0, AgeRow::Billions, "1e400"), EOverflow);
    // The second of the year leaves the signed 64-bit range.
    EXPECT_THROW(convert(0, AgeRow::Billions, "1e200"), EInvalidOp);
    // Past the year 9999 but inside 64 bits.
    EXPECT_THROW(convert(0, AgeRow::Billions, "-1e6"), EInvalidOp);
    EXPECT_STREQ(EOverflow().what(), "Gleitkommaüberlauf");
    EXPECT_STREQ(EInvalidOp().what(), "Ungültige Gleitkommaoperation");
}

// The non-throwing form names the same faults the throwing one raises, and the same seconds.
TEST(ConvertAge, FaultsAsValues) {
    const RegionalSettings german = RegionalSettings::german();
    struct Case {
        const char* age;
        std::optional<ArithmeticFault> fault;
    };
    for (const Case& c :
         {Case{"1e4920", ArithmeticFault::Overflow}, Case{"1e400", ArithmeticFault::Overflow},
          Case{"1e200", ArithmeticFault::InvalidOperation}, Case{"-1000", std::nullopt},
          Case{"13,798", std::nullopt}}) {
        const Extended age = TextToExtended(c.age, german);
        const YearSecondResult result =
            tryAgeToYearSecond(yearModelInfo(Span::Universe).model, AgeRow::Billions, age);
        EXPECT_EQ(result.fault, c.fault) << c.age;
        if (!c.fault) {
            EXPECT_EQ(result.second,
                      ageToYearSecond(yearModelInfo(Span::Universe).model, AgeRow::Billions, age));
        }
    }
}

TEST(ConvertAge, CalendarStartDoesNotDependOnTheDateFormat) {
    RegionalSettings us = RegionalSettings::german();
    us.decimalSeparator = ".";
    us.dateSeparator = "/";
    us.shortDatePattern = "MM/dd/yyyy";
    us.timeAMString = "AM";
    us.timePMString = "PM";
    us.longTimePattern = "hh:mm:ss AMPM";
    EXPECT_EQ(convert(0, AgeRow::Millions, "65", us), "12/29/2016 06:43:59 AM");
    RegionalSettings iso = us;
    iso.dateSeparator = "-";
    iso.shortDatePattern = "yyyy-MM-dd";
    EXPECT_EQ(convert(0, AgeRow::Billions, "13.798", iso), "2016-01-01");
    EXPECT_THROW(convert(0, AgeRow::Billions, "x", iso), EConvertError);
}

TEST(YearModel, SelectionAndCurrentConversion) {
    SelectYearModel(1);
    EXPECT_EQ(currentModelYear().model().SpanSeconds, 1.405e17);
    SelectYearModel(7);
    EXPECT_EQ(currentModelYear().model().SpanBillionYears, 4.4568);
    SelectYearModel(-1);
    EXPECT_EQ(currentModelYear().model().SpanSeconds, 1.405e17);
    SelectYearModel(0);
    EXPECT_EQ(currentModelYear().model().SpanSeconds, 4.354e17);
    EXPECT_EQ(currentModelYear().model().SpanBillionYears, 13.798);
    setCurrentRegionalSettings(RegionalSettings::german());
    EXPECT_EQ(ConvertAge(AgeRow::Millions, "65"), "29.12.2016 06:43:59");
    setCurrentRegionalSettings(RegionalSettings::fallback());
}

}  // namespace
}  // namespace aeon
