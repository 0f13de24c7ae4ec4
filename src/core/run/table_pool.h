#pragma once

// Per-table work on worker threads, with everything a caller can see done in table order on
// the calling thread, so that many threads do exactly what one does.

#include <exception>
#include <functional>

namespace orvane {

// The worker threads a number of jobs asks for: 0 is one per core (of those this process may
// run on), anything else that many.
int PoolThreads(int jobs);

// The work of `count` tables. For each table, in table order: read(i) on the calling thread,
// work(i) on a worker, then, once work(i) and the work of every table before it have ended,
// retire(i, failed) on the calling thread, in table order again. The calling thread reads a
// few tables ahead of the workers, which run at most `jobs` (see PoolThreads) tables at once.
//
// It throws what the loop "read, work, retire", table after table on one thread, throws, at
// the same table: a read that throws is thrown again instead of its table's retire; a work that
// throws is thrown again after its table's retire(i, true), and no table after it starts; retire
// may throw. Once something is to be thrown, no further work starts and the running ones are
// waited for: when RunTables returns or throws, no worker runs. A caller keeps each table's
// data in a slot of its own, which read fills, work uses and retire lets go.
// With one job, everything runs on the calling thread.
void RunTables(int jobs, int count, const std::function<void(int)> &read, const std::function<void(int)> &work,
               const std::function<void(int, bool failed)> &retire);

} // namespace orvane
