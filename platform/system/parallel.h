#pragma once

#include <tessarine/platform/system/export.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// The library's threads, shared with the layers above; exported for the tests and the benchmark.

namespace tessarine {

/// The number of cores that this process may use.
TESSARINE_API int CoreCount();

/// Runs `job(0)` to `job(count - 1)` on up to `maxWorkers` threads, the calling one among them,
/// and returns when all have ended. Jobs start in order. The first exception is thrown again here.
/// A call made from inside a job runs on that job's thread alone.
TESSARINE_API void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job,
                               int maxWorkers = CoreCount());

/// Runs `band(top, bottom)` over ranges of rows that together cover 0 to `rowCount`, in parallel
/// when the work repays starting threads. `costPerRow` counts operations of about a nanosecond.
/// The result must not depend on where the bands are cut.
TESSARINE_API void ParallelRows(int rowCount, std::int64_t costPerRow,
                                const std::function<void(int, int)>& band);

/// While one lives, `ParallelFor` and `ParallelRows` called on the thread that made it hand their
/// work to threads that it started once, instead of starting threads for each call: for an
/// operation of many short parallel steps, such as drawing a page. Its threads end with it. A team
/// made while another lives on the same thread does nothing.
class TESSARINE_API WorkerTeam {
public:
    WorkerTeam();
    WorkerTeam(const WorkerTeam&) = delete;
    WorkerTeam& operator=(const WorkerTeam&) = delete;
    ~WorkerTeam();

    class Crew;

private:
    std::unique_ptr<Crew> m_crew;
};

/// While one lives, its thread is taken for one worker among many and starts no others.
class TESSARINE_API WorkerScope {
public:
    WorkerScope();
    WorkerScope(const WorkerScope&) = delete;
    WorkerScope& operator=(const WorkerScope&) = delete;
    ~WorkerScope();

private:
    bool m_wasWorker;
};

}  // namespace tessarine
