/*
 * Checks that jobs and row bands are spread over threads with each one run exactly once, and that
 * the threads are gone afterwards. Jobs count themselves in atomics and note their thread ids
 * under a mutex; the test reads both after the call has returned. Thread totals are compared
 * before and after, so a test must take its first count once any helper thread of the run time
 * exists.
 */
#include "platform/system/parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tessarine::ParallelFor;
using tessarine::ParallelRows;

// Linux keeps one entry in this folder per living thread, so the number of entries is the number
// of threads.
std::size_t ThreadsOfThisProcess() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

TEST(ParallelTest, EveryJobRunsOnceAndTheWorkersEndBeforeTheCallReturns) {
    // A first call lets a run time that starts a helper thread with the process's first thread
    // (a sanitizer's) do so before the count.
    ParallelFor(
        2, [](std::size_t) {}, 2);
    const std::size_t threadsBefore = ThreadsOfThisProcess();
    // One counter per job tells a skipped job (0) from a repeated one (2), which a single total
    // could not.
    std::vector<std::atomic<int>> runs(1000);
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    ParallelFor(
        runs.size(),
        [&](std::size_t i) {
            ++runs[i];
            const std::lock_guard lock(mutex);
            threads.push_back(std::this_thread::get_id());
        },
        4);
    EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](const auto& n) { return n == 1; }));
    std::sort(threads.begin(), threads.end());
    // unique needs equal ids side by side, hence the sort, and the distance is the number of
    // different threads. It is an upper bound, as fast workers may leave nothing for the others.
    EXPECT_LE(std::unique(threads.begin(), threads.end()) - threads.begin(), 4);
    EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
}

TEST(ParallelTest, TheFirstExceptionIsThrownAgainAndLaterJobsDoNotStart) {
    // The other jobs take long enough that a worker held up by a busy machine before it reaches
    // job 3 cannot let the rest of the queue run meanwhile.
    constexpr std::size_t kJobs = 10000;
    std::atomic<int> started = 0;
    EXPECT_THROW(ParallelFor(
                     kJobs,
                     [&](std::size_t i) {
                         ++started;
                         if (i == 3) {
                             throw std::runtime_error("job 3");
                         }
                         std::this_thread::sleep_for(std::chrono::milliseconds(1));
                     },
                     4),
                 std::runtime_error);
    // Jobs already running may finish, so the exact number is open; it only has to stay below the
    // total.
    EXPECT_LT(started, static_cast<int>(kJobs));
    // With a limit of one thread the exception has to reach the caller just the same.
    EXPECT_THROW(ParallelFor(
                     5, [](std::size_t) { throw std::logic_error("alone"); }, 1),
                 std::logic_error);
}

TEST(ParallelTest, NestedCallsAndWorkerScopesRunOnTheirOwnThread) {
    // Counts the jobs that ran on another thread than the one that asked for them. It is atomic
    // because the outer jobs add to it at the same time.
    std::atomic<int> strays = 0;
    ParallelFor(
        8,
        [&](std::size_t) {
            const std::thread::id outer = std::this_thread::get_id();
            ParallelFor(16, [&](std::size_t) { strays += std::this_thread::get_id() != outer; });
            // The high cost per row would justify more threads, so staying on one is due to the
            // nesting and not to little work.
            ParallelRows(1000, 1'000'000,
                         [&](int, int) { strays += std::this_thread::get_id() != outer; });
        },
        4);
    // The scope lives to the end of the test and confines the call after it to this thread.
    const tessarine::WorkerScope scope;
    const std::thread::id self = std::this_thread::get_id();
    ParallelFor(64, [&](std::size_t) { strays += std::this_thread::get_id() != self; });
    EXPECT_EQ(strays, 0);
}

TEST(ParallelTest, ATeamServesManyCallsWithTheSameThreadsAndEndsThem) {
    ParallelFor(
        2, [](std::size_t) {}, 2);
    const std::size_t threadsBefore = ThreadsOfThisProcess();
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    {
        // The enclosing braces end the team before the last count of threads.
        const tessarine::WorkerTeam team;
        const tessarine::WorkerTeam inner;  // does nothing while the first lives
        for (int call = 0; call < 50; ++call) {
            std::vector<std::atomic<int>> runs(64);
            ParallelFor(
                runs.size(),
                [&](std::size_t i) {
                    ++runs[i];
                    // The short pause gives the other threads a chance to take jobs before one has
                    // emptied the queue.
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                    const std::lock_guard lock(mutex);
                    threads.push_back(std::this_thread::get_id());
                },
                3);
            ASSERT_TRUE(std::all_of(runs.begin(), runs.end(), [](const auto& n) { return n == 1; }))
                << "call " << call;
        }
        // A job that throws must leave the team usable: the next call still runs all its 100 jobs.
        EXPECT_THROW(ParallelFor(
                         100,
                         [](std::size_t i) {
                             if (i == 7) {
                                 throw std::runtime_error("7");
                             }
                         },
                         4),
                     std::runtime_error);
        std::atomic<int> after = 0;
        ParallelFor(
            100, [&](std::size_t) { ++after; }, 4);
        EXPECT_EQ(after, 100);
        // The limit has gone up from 3 to 4 since the first calls. At most three threads may be
        // added, which leaves the fourth place to the calling thread.
        EXPECT_LE(ThreadsOfThisProcess(), threadsBefore + 3);
    }
    std::sort(threads.begin(), threads.end());
    // Ids were gathered over all 50 calls, and still no more than three may differ, so the calls
    // share their threads.
    EXPECT_LE(std::unique(threads.begin(), threads.end()) - threads.begin(), 3);
    EXPECT_EQ(ThreadsOfThisProcess(), threadsBefore);
}

TEST(ParallelTest, BandsCoverEveryRowOnce) {
    // The rows run from a single one to 4099, which does not divide evenly, and the costs from
    // tiny to the largest 64-bit value, where rows times cost would overflow.
    const std::pair<int, std::int64_t> cases[] = {
        {1, 1'000'000'000},
        {7, 1'000'000},
        {1000, 10},
        {4099, 100'000},
        {100, std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& [rows, cost] : cases) {
        std::vector<std::atomic<int>> covered(static_cast<std::size_t>(rows));
        ParallelRows(rows, cost, [&](int top, int bottom) {
            // A band runs from top up to but not including bottom and is never empty.
            ASSERT_LT(top, bottom);
            for (int row = top; row < bottom; ++row) {
                ++covered[static_cast<std::size_t>(row)];
            }
        });
        EXPECT_TRUE(
            std::all_of(covered.begin(), covered.end(), [](const auto& n) { return n == 1; }))
            << rows << " rows";
    }
    ParallelRows(0, 100, [](int, int) { FAIL() << "no rows, no bands"; });
}

}  // namespace
