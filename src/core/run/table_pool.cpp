#include "run/table_pool.h"

#include <QThread>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <deque>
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
class Workers {
public:
    Workers(int threads, int count, const std::function<void(int)> &work)
        : m_work(work), m_ended(size_t(count), false), m_failure(size_t(count))
    {
        for (int t = 0; t < threads; ++t)
            m_threads.emplace_back([this] { loop(); });
    }
    ~Workers()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
            m_queue.clear();
        }
        m_ready.notify_all();
        for (std::thread &t : m_threads)
            t.join();
    }
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;

    void start(int table)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.push_back(table);
        }
        m_ready.notify_one();
    }
    // Waits until the table's work has ended; what it threw, if anything.
    std::exception_ptr wait(int table)
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return m_ended[size_t(table)]; });
        return m_failure[size_t(table)];
    }
    // No table starts any more; returns when none runs.
    void stop()
    {
        std::unique_lock lock(m_mutex);
        m_stop = true;
        m_queue.clear();
        m_done.wait(lock, [&] { return m_running == 0; });
    }

private:
    void loop()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_ready.wait(lock, [&] { return m_stop || !m_queue.empty(); });
            if (m_stop)
                return;
            const int table = m_queue.front();
            m_queue.pop_front();
            // After a failure only the tables before it run, as they would on one thread.
            if (table < m_firstFailed) {
                ++m_running;
                lock.unlock();
                std::exception_ptr failure;
                try {
                    m_work(table);
                } catch (...) {
                    failure = std::current_exception();
                }
                lock.lock();
                --m_running;
                if (failure) {
                    m_failure[size_t(table)] = failure;
                    m_firstFailed = std::min(m_firstFailed, table);
                }
            }
            m_ended[size_t(table)] = true;
            m_done.notify_all();
        }
    }

    const std::function<void(int)> &m_work;
    std::mutex m_mutex;
    std::condition_variable m_ready; // a table to start, or stop
    std::condition_variable m_done;  // a table ended
    std::deque<int> m_queue;
    std::vector<bool> m_ended;
    std::vector<std::exception_ptr> m_failure;
    int m_firstFailed = INT_MAX;
    int m_running = 0;
    bool m_stop = false;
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
                workers.start(nextRead++);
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
