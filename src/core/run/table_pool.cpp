// Per-table work on worker threads, read and handed back in table order on the caller.
#include "run/table_pool.h"

#include <QThread>

#include <algorithm>
#include <climits>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace orvane {

int PoolThreads(int jobs) { return jobs > 0 ? jobs : std::max(1, QThread::idealThreadCount()); }

namespace {

// Threads of its own (std::thread) rather than QThreadPool or QtConcurrent: a run needs a fixed
// set it can stop between two tables and join before it returns (the export then removes its
// staging folder, which no worker may still be writing), while the global QThreadPool is shared
// with anything else in the process and keeps its threads after the run. The workers only
// generate and write files: neither the store's connection nor an event loop is touched on them.
//
// The tables are taken and handed back through atomic counters and flags: the calling thread
// never waits for a lock a worker holds (which, on a busy machine, may be a worker that is not
// running). A lock is taken only to sleep, by a worker when no table is read and free or by the
// calling thread waiting for a table, and by whoever wakes a sleeper: one worker for each table
// read, the calling thread only for the table it waits for. Nothing spins.
class Workers {
public:
    Workers(int threads, int count, const std::function<void(int)> &work)
        : m_work(work), m_count(count), m_window(threads + kBeyondThreads), m_ended(new std::atomic<bool>[size_t(count)]),
          m_failure(size_t(count)), m_runningTable(new std::atomic<int>[size_t(threads)]), m_threadCount(threads)
    {
        for (int i = 0; i < count; ++i)
            m_ended[i].store(false, std::memory_order_relaxed);
        for (int t = 0; t < threads; ++t)
            m_runningTable[t].store(INT_MAX, std::memory_order_relaxed);
        for (int t = 0; t < threads; ++t)
            m_threads.emplace_back([this, t] { loop(t); });
    }
    ~Workers()
    {
        stop();
        for (std::thread &t : m_threads)
            t.join();
    }
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;

    // Tables up to `table` are read: they may start. One sleeping worker is woken; it wakes the
    // next while tables are left.
    void readUpTo(int table)
    {
        m_read.store(table + 1);
        if (m_workersAsleep.load() == 0)
            return;
        const std::lock_guard lock(m_mutex);
        m_tableRead.notify_one();
    }
    // Waits until the table's work has ended; what it threw, if anything.
    std::exception_ptr wait(int table)
    {
        sleepUntil(table, [&] { return m_ended[table].load(); });
        return m_failure[size_t(table)];
    }
    // No table starts any more; returns when none runs.
    void stop()
    {
        m_stop.store(true);
        {
            const std::lock_guard lock(m_mutex);
            m_tableRead.notify_all();
        }
        sleepUntil(kNoneRunning, [&] { return m_running.load() == 0; });
    }

private:
    static constexpr int kNobody = -1, kNoneRunning = -2;
    // How many tables beyond the number of threads may start after the lowest running one.
    static constexpr int kBeyondThreads = 4;

    // The calling thread's wait, for a table or (kNoneRunning) for every running one: a look
    // first, then sleep until the worker that makes it so wakes it.
    template <typename Ready> void sleepUntil(int what, Ready ready)
    {
        if (ready())
            return;
        std::unique_lock lock(m_mutex);
        m_callerWaitsFor.store(what);
        m_callerWoken.wait(lock, ready);
        m_callerWaitsFor.store(kNobody);
    }
    void wakeCaller(int table)
    {
        const int what = m_callerWaitsFor.load();
        if (what != table && !(what == kNoneRunning && m_running.load() == 0))
            return;
        const std::lock_guard lock(m_mutex);
        m_callerWoken.notify_one();
    }

    // The lowest table a worker runs; INT_MAX when none runs.
    int lowestRunning() const
    {
        int lowest = INT_MAX;
        for (int t = 0; t < m_threadCount; ++t)
            lowest = std::min(lowest, m_runningTable[t].load());
        return lowest;
    }
    // Whether `table` may start: read, and not too far beyond the lowest table still running, so
    // that few tables start after one that fails (at most the window's width).
    bool mayStart(int table) const
    {
        if (table >= m_read.load())
            return false;
        const int lowest = lowestRunning();
        return lowest == INT_MAX || table < lowest + m_window;
    }

    // The next table read and not yet taken; -1 once there is none to take or the pool stops.
    // The table is shown as this thread's before it is taken, so that no other thread sees the
    // tables running without it.
    int take(int self)
    {
        for (;;) {
            if (m_stop.load())
                return -1;
            int table = m_next.load();
            if (table >= m_count)
                return -1;
            if (mayStart(table)) {
                m_runningTable[self].store(table);
                if (!m_next.compare_exchange_weak(table, table + 1)) {
                    m_runningTable[self].store(INT_MAX);
                    continue;
                }
                // More are read: a sleeping worker is woken by this one, not by the calling
                // thread, whose time is the pool's bottleneck when the work per table is small.
                if (table + 1 < m_read.load() && m_workersAsleep.load() > 0) {
                    const std::lock_guard lock(m_mutex);
                    m_tableRead.notify_one();
                }
                return table;
            }
            std::unique_lock lock(m_mutex);
            m_workersAsleep.fetch_add(1);
            m_tableRead.wait(lock, [&] { return m_stop.load() || m_next.load() >= m_count || mayStart(m_next.load()); });
            m_workersAsleep.fetch_sub(1);
        }
    }

    void loop(int self)
    {
        for (int table = take(self); table >= 0; table = take(self)) {
            // Counted as running before stop is looked at, so that stop() waits for it.
            m_running.fetch_add(1);
            // After a failure only the tables before it run, as they would on one thread.
            if (!m_stop.load() && table < m_firstFailed.load()) {
                try {
                    m_work(table);
                } catch (...) {
                    m_failure[size_t(table)] = std::current_exception();
                    for (int first = m_firstFailed.load(); table < first && !m_firstFailed.compare_exchange_weak(first, table);) {
                    }
                }
            }
            m_ended[table].store(true);
            m_runningTable[self].store(INT_MAX);
            m_running.fetch_sub(1);
            wakeCaller(table);
            // The window moves on with the lowest running table: a worker that sleeps while read
            // tables wait (for the window, then) may start one.
            if (m_workersAsleep.load() > 0 && m_next.load() < m_read.load()) {
                const std::lock_guard lock(m_mutex);
                m_tableRead.notify_one();
            }
        }
    }

    const std::function<void(int)> &m_work;
    const int m_count;
    const int m_window;
    std::unique_ptr<std::atomic<bool>[]> m_ended;
    std::vector<std::exception_ptr> m_failure; // each written by its table's worker before it ends
    std::atomic<int> m_next{0};
    std::atomic<int> m_read{0};
    std::atomic<int> m_running{0};
    std::atomic<int> m_firstFailed{INT_MAX};
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex; // only to sleep and to wake
    std::condition_variable m_tableRead, m_callerWoken;
    std::atomic<int> m_workersAsleep{0};
    std::atomic<int> m_callerWaitsFor{kNobody};
    std::unique_ptr<std::atomic<int>[]> m_runningTable; // by thread: its table, or INT_MAX
    const int m_threadCount;
    std::vector<std::thread> m_threads; // last: started once the rest is made
};

} // namespace

void RunTables(int jobs, int count, const std::function<void(int)> &read, const std::function<void(int)> &work,
               const std::function<void(int, bool failed)> &retire)
{
    const int threads = std::min(PoolThreads(jobs), count);
    if (threads <= 1) {
        for (int i = 0; i < count; ++i) {
            read(i);
            std::exception_ptr failure;
            try {
                work(i);
            } catch (...) {
                failure = std::current_exception();
            }
            retire(i, failure != nullptr);
            if (failure)
                std::rethrow_exception(failure);
        }
        return;
    }
    Workers workers(threads, count, work);
    // Enough read ahead to keep every worker busy; no more, so that few tables are held at once.
    // The reads come in batches, each handed to the workers at once, once half of those ahead
    // are taken: one wake for many tables.
    const int ahead = threads * 4, refill = std::max(1, ahead / 2);
    int nextRead = 0;
    std::exception_ptr readFailure;
    try {
        for (int i = 0; i < count; ++i) {
            if (!readFailure && nextRead < count && (nextRead - i <= ahead - refill || nextRead == i)) {
                const int first = nextRead;
                while (nextRead < count && nextRead - i < ahead) {
                    try {
                        read(nextRead);
                    } catch (...) {
                        readFailure = std::current_exception();
                        break;
                    }
                    ++nextRead;
                }
                if (nextRead > first)
                    workers.readUpTo(nextRead - 1);
            }
            if (readFailure && i == nextRead)
                std::rethrow_exception(readFailure);
            const std::exception_ptr failure = workers.wait(i);
            retire(i, failure != nullptr);
            if (failure)
                std::rethrow_exception(failure);
        }
    } catch (...) {
        workers.stop();
        throw;
    }
}

} // namespace orvane
