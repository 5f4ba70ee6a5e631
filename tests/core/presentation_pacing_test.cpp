// The presentation's pacing: schedules of shown events and the clock, and the player's moves.
#include "core/model/presentation_pacing.h"

#include <gtest/gtest.h>

#include "core/model/presentation_player.h"
#include "core/process/errors.h"

namespace aeon {
namespace {

// The model year's final second; every presentation ends with the clock standing here.
constexpr std::int64_t kEnd = kSecondsInModelYear;

// Events are named E0, E1 and so on by their position and carry only their model second.
std::vector<DatedEvent> eventsAt(std::initializer_list<std::int64_t> seconds) {
    std::vector<DatedEvent> events;
    for (const std::int64_t second : seconds) {
        events.push_back(
            {"E" + std::to_string(events.size()), "", "", YearSecond(second), "", false});
    }
    return events;
}

// One pacing scenario. start is the model second the presentation begins at, and speed is model
// seconds per real second. order lists indices into seconds in the order they are shown, shownAt
// gives their real seconds after the start, and endAt is when the clock reaches kEnd.
struct ScheduleCase {
    const char* what;
    std::vector<std::int64_t> seconds;  // the events' model seconds
    std::int64_t start;
    double speed;
    std::vector<std::size_t> order;  // the shown events
    std::vector<double> shownAt;
    double endAt;
};

TEST(PresentationPacing, Schedules) {
    // Events 30 and 29 seconds before the end, at speed 1, show at 30 s and, after the 5 s hold,
    // at 35 s. The remaining 29 model seconds then give an end at 64. At speed 1000 the holds
    // dominate: 0.6, 5.6 and 10.6, and the end waits for the last hold, 10.6 + 5 = 15.6. An event
    // at kEnd likewise pushes the end to 10 + 5 = 15.
    const ScheduleCase cases[] = {
        {"apart: each at its second", {kEnd - 50, kEnd - 20}, kEnd - 60, 1, {0, 1}, {10, 40}, 60},
        {"a crowded second slows the clock",
         {kEnd - 30, kEnd - 29},
         kEnd - 60,
         1,
         {0, 1},
         {30, 35},
         64},
        {"one second queues",
         {kEnd - 10, kEnd - 10, kEnd - 10},
         kEnd - 60,
         1,
         {0, 1, 2},
         {50, 55, 60},
         70},
        {"in time order", {kEnd - 5, kEnd - 50}, kEnd - 60, 1, {1, 0}, {10, 55}, 60},
        {"before the start and after the end left out",
         {kEnd - 70, kEnd - 30, kEnd + 5},
         kEnd - 60,
         1,
         {1},
         {30},
         60},
        {"faster", {kEnd - 3000, kEnd - 1000}, kEnd - 3600, 100, {0, 1}, {6, 26}, 36},
        {"fast and crowded: the holds set the pace",
         {kEnd - 3000, kEnd - 2900, kEnd - 2800},
         kEnd - 3600,
         1000,
         {0, 1, 2},
         {0.6, 5.6, 10.6},
         15.6},
        {"slower than real time", {kEnd - 5}, kEnd - 10, 0.5, {0}, {10}, 20},
        {"an event at the end", {kEnd}, kEnd - 10, 1, {0}, {10}, 15},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto events = eventsAt({});
        std::vector<DatedEvent> list;
        // Each event is made on its own, so all carry the name E0. They are told apart only by
        // their index in list, which is what shown[i].event holds.
        for (const auto second : c.seconds) list.push_back(eventsAt({second}).front());
        const Schedule schedule = paceEvents(list, double(c.start), c.speed);
        ASSERT_EQ(schedule.shown.size(), c.order.size());
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(schedule.shown[i].event, c.order[i]);
            EXPECT_NEAR(schedule.shown[i].shownAt, c.shownAt[i], 1e-9);
            // modelAt maps real time back to the model clock. At the moment an event is shown, the
            // clock must read exactly that event's second.
            EXPECT_NEAR(schedule.modelAt(schedule.shown[i].shownAt),
                        double(list[c.order[i]].second.count()), 1e-6);
            // Every shown event stays up for at least the default hold.
            EXPECT_GE(schedule.shown[i].until - schedule.shown[i].shownAt,
                      kDefaultHoldSeconds - 1e-9);
        }
        EXPECT_NEAR(schedule.endAt, c.endAt, 1e-9);
        // Long after the end the clock still reads kEnd and does not run past the year.
        EXPECT_EQ(schedule.modelAt(schedule.endAt + 100), double(kEnd));
    }
}

TEST(PresentationPacing, TheClockNeverRunsBackAndStandsInAQueue) {
    const auto events = eventsAt({kEnd - 30, kEnd - 29, kEnd - 10, kEnd - 10});
    const Schedule schedule = paceEvents(events, double(kEnd - 60), 1);
    double last = 0;
    // Sampling every quarter second checks that modelAt never decreases, including while a queue
    // of events holds the clock.
    for (double t = 0; t <= schedule.endAt + 1; t += 0.25) {
        EXPECT_GE(schedule.modelAt(t), last) << t;
        last = schedule.modelAt(t);
    }
    // Between the third and fourth the clock stands at their second.
    EXPECT_EQ(schedule.modelAt(schedule.shown[2].shownAt + 2.5), double(kEnd - 10));
    // Half way between the first two it has gone half the second between them.
    EXPECT_NEAR(schedule.modelAt(32.5), double(kEnd - 30) + 0.5, 1e-9);
}

TEST(PresentationPacing, LongerHoldsWhereGiven) {
    const auto events = eventsAt({kEnd - 30, kEnd - 29});
    // The extra arguments give the hold 5 and a per-event hold of 8.5 for the first shown event.
    // The second event therefore comes at 30 + 8.5 = 38.5 instead of 35.
    const Schedule schedule = paceEvents(events, double(kEnd - 60), 1, 5, {8.5});
    EXPECT_NEAR(schedule.shown[1].shownAt, 38.5, 1e-9);
}

// The last minute of the cosmological year at the defaults: the ice age ends at 23:59:33, farming
// begins a second later and waits its 5 s, the pyramids at 23:59:49 come 15 s after.
TEST(PresentationPacing, TheLastMinuteAtTheDefaults) {
    const ModelYear year(Span::Universe, RegionalSettings::german());
    const auto events = famousEventsIn(year);
    const Schedule schedule =
        paceEvents(events, double(presentationStart(year, kDefaultStart).count()), kDefaultSpeed);
    // Only three famous events fall inside the last minute of the universe model year.
    ASSERT_EQ(schedule.shown.size(), 3u);
    const char* names[] = {"Ende der letzten Eiszeit", "Beginn der Landwirtschaft",
                           "Pyramiden von Gizeh"};
    // Farming's model second is 34, but it waits for the ice age's 5 s hold and shows at 38. The
    // pyramids are 15 model seconds after farming, so 38 + 15 = 53, and the 11 seconds left give
    // the end at 64.
    const double shownAt[] = {33, 38, 53};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[schedule.shown[i].event].name, names[i]);
        EXPECT_NEAR(schedule.shown[i].shownAt, shownAt[i], 1e-9);
    }
    EXPECT_NEAR(schedule.endAt, 64, 1e-9);
}

TEST(PresentationPacing, Starts) {
    const ModelYear year(Span::Universe, RegionalSettings::german());
    // Named starts count back a day, an hour or a minute from kEnd. A date text is read with the
    // year's settings, and an unknown name throws EConvertError.
    EXPECT_EQ(presentationStart(year, "letzter-tag").count(), kEnd - 86400);
    EXPECT_EQ(presentationStart(year, "letzte-stunde").count(), kEnd - 3600);
    EXPECT_EQ(presentationStart(year, "letzte-minute").count(), kEnd - 60);
    EXPECT_EQ(presentationStart(year, "30.12.2016 23:59:42").count(), kEnd - 18);
    EXPECT_THROW(presentationStart(year, "letzte-woche"), EConvertError);
}

TEST(PresentationPacing, Speeds) {
    const auto german = RegionalSettings::german();
    const struct {
        const char* text;
        std::optional<double> speed;
    } cases[] = {{"1", 1},       {"0,1", 0.1}, {"0.5", 0.5},    {"100000", 100000}, {"0,09", {}},
                 {"100001", {}}, {"", {}},     {"schnell", {}}, {"-1", {}},         {"1e3", 1000}};
    for (const auto& c : cases) EXPECT_EQ(parseSpeed(c.text, german), c.speed) << c.text;
}

// The player against a clock the test steps.
TEST(PresentationPlayer, KeysMoveThroughTheSchedule) {
    double now = 1000;
    PresentationPlayer player(eventsAt({kEnd - 70, kEnd - 30, kEnd - 29, kEnd - 10}),
                              YearSecond(kEnd - 60), 1, [&] { return now; });
    // A new player is paused and stands at the start second.
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.modelSecond(), double(kEnd - 60));
    now += 10;  // paused: the clock stands
    EXPECT_EQ(player.modelSecond(), double(kEnd - 60));
    player.play();
    now += 20;
    EXPECT_EQ(player.modelSecond(), double(kEnd - 40));
    // Front is empty at model second kEnd - 40: the event at kEnd - 70 lies before the start and
    // is not reached by playing.
    EXPECT_FALSE(player.front());
    now += 10;
    // front returns the index of the event in the list the player was given. The event at kEnd -
    // 30 comes up 30 s after play began.
    EXPECT_EQ(player.front(), 1u);
    now += 5;
    // Five seconds later the event at kEnd - 29 takes the front, after its predecessor's hold.
    EXPECT_EQ(player.front(), 2u);
    player.pause();
    now += 100;
    EXPECT_EQ(player.front(), 2u);
    // Moving to the next event works while paused and sets the clock to that event's second.
    player.next();
    EXPECT_EQ(player.front(), 3u);
    EXPECT_EQ(player.modelSecond(), double(kEnd - 10));
    player.previous();
    player.previous();
    EXPECT_EQ(player.front(), 1u);
    // Stepping back from the first shown event reaches the event before the start and moves the
    // clock to its second, kEnd - 70.
    player.previous();  // before the start: the event before it, its clock
    EXPECT_EQ(player.front(), 0u);
    EXPECT_EQ(player.modelSecond(), double(kEnd - 70));
    player.toEnd();
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(player.modelSecond(), double(kEnd));
    // toStart returns to the start second with no event in front, which undoes the earlier jump
    // before the start.
    player.toStart();
    EXPECT_EQ(player.modelSecond(), double(kEnd - 60));
    EXPECT_FALSE(player.front());
}

TEST(PresentationPlayer, SpeedChangesKeepTheClockAndTheFront) {
    double now = 0;
    PresentationPlayer player(eventsAt({kEnd - 40, kEnd - 20}), YearSecond(kEnd - 60), 1,
                              [&] { return now; });
    player.play();
    // After 25 s at speed 1 the clock reads kEnd - 35, and the event at kEnd - 40 is in front.
    now += 25;
    EXPECT_EQ(player.front(), 0u);
    // One step faster doubles the speed to 2 without moving the clock or the front.
    player.faster();
    EXPECT_EQ(player.speed(), 2);
    EXPECT_EQ(player.modelSecond(), double(kEnd - 35));
    EXPECT_EQ(player.front(), 0u);
    // At speed 2, 7.5 real seconds cover 15 model seconds, reaching kEnd - 20 exactly where the
    // second event comes up.
    now += 7.5;
    EXPECT_EQ(player.front(), 1u);
    EXPECT_EQ(player.modelSecond(), double(kEnd - 20));
    // Repeated steps clamp at kMaxSpeed and kMinSpeed, and the front stays where it was.
    for (int i = 0; i < 30; ++i) player.faster();
    EXPECT_EQ(player.speed(), kMaxSpeed);
    for (int i = 0; i < 40; ++i) player.slower();
    EXPECT_EQ(player.speed(), kMinSpeed);
    EXPECT_EQ(player.front(), 1u);
}

}  // namespace
}  // namespace aeon
