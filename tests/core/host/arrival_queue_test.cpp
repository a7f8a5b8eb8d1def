/*
 * Feeds ArrivalQueue invented folder listings and checks which logs wait and how settled each is.
 * Observe takes a listing as the whole folder: a new name joins the queue, a changed size restarts
 * that log's clock, and a name no longer listed is forgotten. Queued judges the time since that
 * clock started; both are handed the time, so no test sleeps.
 */
#include "host/arrival_queue.h"

#include <gtest/gtest.h>

namespace skald {
namespace {

using namespace std::chrono_literals;
using Queued = std::vector<std::pair<std::string, Settled>>;

constexpr SettleTimes kTimes{100ms, 1000ms};

class ArrivalQueueTest : public testing::Test {
protected:
    // The folder holds `files` at `at` after the start.
    void See(std::vector<SizeSeen> files, std::chrono::milliseconds at) {
        queue.Observe(files, start + at);
    }
    Queued At(std::chrono::milliseconds at) const { return queue.Queued(start + at); }

    ArrivalQueue queue{kTimes};
    FollowClock::time_point start{};
};

// The test's own times, and the defaults that the window and skald-report follow with: a
// finished log is read after 1 s unchanged, any log after 10 s.
TEST(ArrivalQueue, AGrowingLogIsNeverQuietAndASteadyOneIsQuietThenOverdue) {
    const struct {
        ArrivalQueue queue;
        std::chrono::milliseconds quiet, longest;
    } cases[] = {{ArrivalQueue(kTimes), 100ms, 1000ms}, {ArrivalQueue(), 1000ms, 10000ms}};
    for (auto c : cases) {
        SCOPED_TRACE(c.quiet.count());
        const FollowClock::time_point start{};
        // 60 ms for the first case, so step 19 falls at 1140 ms: past the longest wait of 1000 ms,
        // yet still Growing, because growth restarts that wait too.
        const auto every = c.quiet * 6 / 10;  // grows faster than the quiet time
        for (int step = 0; step < 20; ++step) {
            c.queue.Observe({{"internet_a.log", 10u * step}}, start + step * every);
            EXPECT_EQ(c.queue.Queued(start + step * every),
                      (Queued{{"internet_a.log", Settled::Growing}}))
                << step;
        }
        // Both limits are inclusive: with the last growth at 1140 ms, the log turns Quiet at 1240
        // ms and Overdue at 2140 ms, not 1 ms sooner.
        const auto last = start + 19 * every;
        EXPECT_EQ(c.queue.Queued(last + c.quiet - 1ms),
                  (Queued{{"internet_a.log", Settled::Growing}}));
        EXPECT_EQ(c.queue.Queued(last + c.quiet), (Queued{{"internet_a.log", Settled::Quiet}}));
        EXPECT_EQ(c.queue.Queued(last + c.longest - 1ms),
                  (Queued{{"internet_a.log", Settled::Quiet}}));
        EXPECT_EQ(c.queue.Queued(last + c.longest), (Queued{{"internet_a.log", Settled::Overdue}}));
    }
}

TEST_F(ArrivalQueueTest, LogsComeInTheOrderTheyArrivedAndOnceEach) {
    queue.Ignore({{"internet_old.log", {}}});
    See({{"internet_old.log", 5u}, {"internet_z.log", 1u}}, 0ms);
    // The later arrival is listed first here, so the expected order can only come from arrival.
    See({{"internet_a.log", 1u}, {"internet_old.log", 5u}, {"internet_z.log", 1u}}, 50ms);
    EXPECT_EQ(At(200ms),
              (Queued{{"internet_z.log", Settled::Quiet}, {"internet_a.log", Settled::Quiet}}));
    queue.Taken("internet_z.log");
    // A taken log stays out even when it grows, here from 1 to 9.
    See({{"internet_a.log", 1u}, {"internet_old.log", 5u}, {"internet_z.log", 9u}}, 300ms);
    EXPECT_EQ(At(300ms), (Queued{{"internet_a.log", Settled::Quiet}}));
    queue.Taken("internet_a.log");
    EXPECT_TRUE(queue.Empty());
}

TEST_F(ArrivalQueueTest, ALogRemovedAndWrittenAgainIsNew) {
    queue.Ignore({{"internet_a.log", {}}});
    // One listing without the name is enough to drop its ignored mark.
    See({}, 0ms);
    EXPECT_FALSE(queue.Done("internet_a.log"));
    See({{"internet_a.log", 3u}}, 10ms);
    EXPECT_EQ(At(10ms), (Queued{{"internet_a.log", Settled::Growing}}));
    See({}, 20ms);
    EXPECT_TRUE(queue.Empty());
}

TEST_F(ArrivalQueueTest, ASizeThatCannotBeLearntWaitsLikeAnUnchangedOne) {
    See({{"internet_a.log", std::nullopt}}, 0ms);
    See({{"internet_a.log", std::nullopt}}, 500ms);
    EXPECT_EQ(At(500ms), (Queued{{"internet_a.log", Settled::Quiet}}));
    // Going from an unknown size to a known one counts as a change and restarts the clock.
    See({{"internet_a.log", 7u}}, 600ms);
    EXPECT_EQ(At(600ms), (Queued{{"internet_a.log", Settled::Growing}}));
}

}  // namespace
}  // namespace skald
