// The shot writer's worker threads.
#include "hosts/headless/ShotWriter.h"

#include <algorithm>
#include <exception>

#ifdef __linux__
#include <sched.h>
#endif

namespace hosts {

// At least one worker is needed: with a limit of 0 the room test in submit() could never pass, so
// a request for 0 workers becomes 1.
ShotWriter::ShotWriter(unsigned workers) : _limit(std::max(1u, workers))
{
    // The workers use the mutex, queue and flags at once, so _threads must stay the last member
    // declared, after all they touch.
    for (size_t i = 0; i < _limit; ++i) _threads.emplace_back([this] { run(); });
}

ShotWriter::~ShotWriter()
{
    finish();
    {
        // Set under the lock, so a worker that has just tested the flag cannot go to sleep and
        // miss the wake-up below.
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    for (std::thread& t : _threads) t.join();
}

unsigned ShotWriter::defaultWorkers()
{
    unsigned cores = std::thread::hardware_concurrency();
#ifdef __linux__
    // The cores this process may run on (taskset), not all the machine has.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = static_cast<unsigned>(CPU_COUNT(&set));
#endif
    // hardware_concurrency() may report 0 when it cannot tell, which becomes 1 here; 16 cores
    // become 4.
    return std::clamp(cores, 1u, 4u);
}

void ShotWriter::submit(const std::string& file, const std::string& where, Work work)
{
    std::unique_lock<std::mutex> lock(_mutex);
    // _pending counts queued and running jobs alike: with a limit of 4, a fifth submit blocks the
    // caller until one of the four has ended.
    _changed.wait(lock, [&] { return _pending < _limit && _busyFiles.count(file) == 0; });
    _queue.push_back({_submitted++, file, where, std::move(work)});
    _busyFiles.insert(file);
    ++_pending;
    // Submitters, workers and waiters share one condition variable, so waking a single thread
    // could pick one whose condition still fails.
    _changed.notify_all();
}

void ShotWriter::waitFor(const std::string& file)
{
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [&] { return _busyFiles.count(file) == 0; });
}

void ShotWriter::finish()
{
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [&] { return _pending == 0; });
}

std::vector<std::string> ShotWriter::takeFailures()
{
    std::lock_guard<std::mutex> lock(_mutex);
    // Jobs end in any order, so job 3 may fail before job 1; sorting by number restores the order
    // of submission.
    std::sort(_failures.begin(), _failures.end());
    std::vector<std::string> out;
    for (auto& [number, message] : _failures) out.push_back(std::move(message));
    _failures.clear();
    return out;
}

void ShotWriter::run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _changed.wait(lock, [&] { return _stopping || !_queue.empty(); });
            // An empty queue gets past the wait only when stopping, so jobs still queued are run
            // before a worker leaves.
            if (_queue.empty()) return;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        // The job runs without the lock, so other workers and submit() can go on during slow work.
        std::string error;
        try {
            error = job.work();
        } catch (const std::exception& e) {
            error = std::string("failed: ") + e.what();
        }
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // The failure is stored under the same lock that lowers _pending, so takeFailures()
            // after finish() misses none.
            if (!error.empty()) _failures.emplace_back(job.number, job.where + ": " + error);
            _busyFiles.erase(_busyFiles.find(job.file));
            --_pending;
        }
        _changed.notify_all();
    }
}

}  // namespace hosts
