#include "run/table_pool.h"

#include <QThread>

#include <algorithm>
#include <climits>
#include <atomic>
#include <memory>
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
// No lock: the tables are taken and handed back through atomic counters and flags, so that the
// calling thread never waits for a worker that holds a lock while the machine is busy.
class Workers {
public:
    Workers(int threads, int count, const std::function<void(int)> &work)
        : m_work(work), m_count(count), m_ended(new std::atomic<bool>[size_t(count)]), m_failure(size_t(count))
    {
        for (int i = 0; i < count; ++i)
            m_ended[i].store(false, std::memory_order_relaxed);
        for (int t = 0; t < threads; ++t)
            m_threads.emplace_back([this] { loop(); });
    }
    ~Workers()
    {
        stop();
        for (std::thread &t : m_threads)
            t.join();
    }
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;

    // Tables up to `table` are read: they may start.
    void readUpTo(int table)
    {
        m_read.store(table + 1);
        m_read.notify_all();
    }
    // Waits until the table's work has ended; what it threw, if anything.
    std::exception_ptr wait(int table)
    {
        std::atomic<bool> &ended = m_ended[table];
        while (!ended.load(std::memory_order_acquire))
            ended.wait(false, std::memory_order_acquire);
        return m_failure[size_t(table)];
    }
    // No table starts any more; returns when none runs.
    void stop()
    {
        m_stop.store(true);
        m_read.store(INT_MAX); // wakes the workers waiting for a table to be read
        m_read.notify_all();
        for (int running = m_running.load(); running != 0; running = m_running.load())
            m_running.wait(running);
    }

private:
    void loop()
    {
        for (;;) {
            // Each worker takes the next table; it waits, if need be, until that one is read.
            const int table = m_next.fetch_add(1);
            if (table >= m_count)
                return;
            for (int read = m_read.load(); read <= table; read = m_read.load())
                m_read.wait(read);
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
            m_ended[table].store(true, std::memory_order_release);
            m_ended[table].notify_all();
            if (m_running.fetch_sub(1) == 1)
                m_running.notify_all();
            if (m_stop.load())
                return;
        }
    }

    const std::function<void(int)> &m_work;
    const int m_count;
    std::unique_ptr<std::atomic<bool>[]> m_ended;
    std::vector<std::exception_ptr> m_failure; // each written by its table's worker before it ends
    std::atomic<int> m_next{0};
    std::atomic<int> m_read{0};
    std::atomic<int> m_running{0};
    std::atomic<int> m_firstFailed{INT_MAX};
    std::atomic<bool> m_stop{false};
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
    const int ahead = threads * 4;
    int nextRead = 0;
    std::exception_ptr readFailure;
    try {
        for (int i = 0; i < count; ++i) {
            while (!readFailure && nextRead < count && nextRead - i < ahead) {
                try {
                    read(nextRead);
                } catch (...) {
                    readFailure = std::current_exception();
                    break;
                }
                workers.readUpTo(nextRead++);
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
