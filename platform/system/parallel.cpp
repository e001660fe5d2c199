#include "platform/system/parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

namespace tessarine {

namespace {

thread_local bool t_isWorker = false;

// Starting and joining a thread costs some tens of microseconds; a band must repay that well.
constexpr std::int64_t kWorkPerBand = 200'000;
// A team's threads are waiting for work already: a band need only repay handing it over.
constexpr std::int64_t kWorkPerBandInTeam = 25'000;
// More bands than workers even out bands that cost more than others.
constexpr int kBandsPerWorker = 4;

/// Hands out job indices in order until the jobs run out or one throws.
class JobQueue {
public:
    JobQueue(std::size_t count, const std::function<void(std::size_t)>& job)
        : m_count(count), m_job(job) {}

    void Work() {
        const WorkerScope scope;
        while (!m_failed.load(std::memory_order_relaxed)) {
            const std::size_t index = m_next.fetch_add(1);
            if (index >= m_count) {
                return;
            }
            try {
                m_job(index);
            } catch (...) {
                const std::lock_guard lock(m_mutex);
                if (!m_error) {
                    m_error = std::current_exception();
                }
                m_failed = true;
            }
        }
    }

    void RethrowFirst() const {
        if (m_error) {
            std::rethrow_exception(m_error);
        }
    }

private:
    const std::size_t m_count;
    const std::function<void(std::size_t)>& m_job;
    std::atomic<std::size_t> m_next = 0;
    std::atomic<bool> m_failed = false;
    std::mutex m_mutex;
    std::exception_ptr m_error;
};

}  // namespace

/// Threads that wait for the jobs of their team's thread and work on each with it.
class WorkerTeam::Crew {
public:
    Crew() = default;

    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    ~Crew() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_threads.clear();
    }

    /// Works on `queue` with up to `helpers` threads of the crew, those that wake in time, and
    /// returns when none works on it any more.
    void Run(JobQueue& queue, std::size_t helpers) {
        // Threads start when a step first wants them, so that a drawing of only small steps
        // starts none.
        while (m_threads.size() < helpers) {
            try {
                m_threads.emplace_back([this] { Serve(); });
            } catch (const std::system_error&) {
                break;  // fewer threads do the same work
            }
        }
        {
            const std::lock_guard lock(m_mutex);
            m_queue = &queue;
            m_wanted = std::min(helpers, m_threads.size());
            ++m_generation;
        }
        if (helpers >= m_threads.size()) {
            m_wake.notify_all();
        } else {
            for (std::size_t i = 0; i < helpers; ++i) {
                m_wake.notify_one();
            }
        }
        queue.Work();
        SpinWhile([&] { return m_working.load() != 0; });
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [&] { return m_working == 0; });
        // A thread that wakes only now finds no queue to join.
        m_queue = nullptr;
    }

private:
    // How long a thread waits for the next step without sleeping: the steps of a drawing come
    // faster than a sleeping thread wakes.
    static constexpr std::chrono::microseconds kSpin{100};

    /// Waits for `busy` to turn false without sleeping, for `kSpin` at most.
    template <typename Busy>
    static void SpinWhile(const Busy& busy) {
        const auto until = std::chrono::steady_clock::now() + kSpin;
        while (busy() && std::chrono::steady_clock::now() < until) {
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#else
            std::this_thread::yield();
#endif
        }
    }

    void Serve() {
        std::uint64_t seen = 0;
        for (;;) {
            SpinWhile([&] { return m_generation.load() == seen && !m_stopping.load(); });
            JobQueue* queue = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
                if (m_stopping) {
                    return;
                }
                seen = m_generation;
                queue = m_queue;
                if (!queue || m_wanted == 0) {
                    continue;
                }
                --m_wanted;
                ++m_working;
            }
            queue->Work();
            {
                const std::lock_guard lock(m_mutex);
                --m_working;
            }
            m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    JobQueue* m_queue = nullptr;
    std::size_t m_wanted = 0;  ///< threads that may still join the queue
    // Changed under the mutex, read without it while spinning.
    std::atomic<std::uint64_t> m_generation = 0;
    std::atomic<int> m_working = 0;
    std::atomic<bool> m_stopping = false;
    std::vector<std::jthread> m_threads;  // last, so that they end before the rest goes
};

namespace {

thread_local WorkerTeam::Crew* t_crew = nullptr;

}  // namespace

WorkerTeam::WorkerTeam() {
    if (!t_crew && !t_isWorker) {
        m_crew = std::make_unique<Crew>();
        t_crew = m_crew.get();
    }
}

WorkerTeam::~WorkerTeam() {
    if (m_crew) {
        t_crew = nullptr;
    }
}

int CoreCount() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) {
        return std::max(1, CPU_COUNT(&cores));
    }
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& job, int maxWorkers) {
    const std::size_t workers = std::min(count, static_cast<std::size_t>(std::max(maxWorkers, 1)));
    if (t_isWorker || workers <= 1) {
        for (std::size_t i = 0; i < count; ++i) {
            job(i);
        }
        return;
    }
    JobQueue queue(count, job);
    if (t_crew) {
        t_crew->Run(queue, workers - 1);
        queue.RethrowFirst();
        return;
    }
    std::vector<std::jthread> threads;
    threads.reserve(workers - 1);
    for (std::size_t i = 1; i < workers; ++i) {
        try {
            threads.emplace_back([&queue] { queue.Work(); });
        } catch (const std::system_error&) {
            break;  // fewer threads do the same work
        }
    }
    queue.Work();
    threads.clear();
    queue.RethrowFirst();
}

void ParallelRows(int rowCount, std::int64_t costPerRow,
                  const std::function<void(int, int)>& band) {
    if (rowCount <= 0) {
        return;
    }
    const double work =
        static_cast<double>(rowCount) * static_cast<double>(std::max<std::int64_t>(costPerRow, 0));
    const double affordable =
        work / static_cast<double>(t_crew ? kWorkPerBandInTeam : kWorkPerBand);
    const int workers = t_isWorker || affordable < 2
                            ? 1
                            : static_cast<int>(std::min<double>(CoreCount(), affordable));
    if (workers <= 1) {
        band(0, rowCount);
        return;
    }
    const int bands = std::min(rowCount, workers * kBandsPerWorker);
    ParallelFor(
        static_cast<std::size_t>(bands),
        [&](std::size_t index) {
            const auto part = static_cast<std::int64_t>(index);
            const auto top = static_cast<int>(part * rowCount / bands);
            const auto bottom = static_cast<int>((part + 1) * rowCount / bands);
            band(top, bottom);
        },
        workers);
}

WorkerScope::WorkerScope() : m_wasWorker(std::exchange(t_isWorker, true)) {}

WorkerScope::~WorkerScope() {
    t_isWorker = m_wasWorker;
}

}  // namespace tessarine
