// Work that writes one output file, done on worker threads so the script's frames go on meanwhile
// (a shot's PNG encoding costs several frames). Each file's bytes do not depend on the threads.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace hosts {

class ShotWriter {
public:
    // Returns "" when done, or why the file could not be made.
    using Work = std::function<std::string()>;

    // `workers` threads (at least one); at most that many jobs wait or run at once, which bounds
    // the pixels held in memory.
    explicit ShotWriter(unsigned workers);
    // Finishes every job first.
    ~ShotWriter();
    ShotWriter(const ShotWriter&) = delete;
    ShotWriter& operator=(const ShotWriter&) = delete;

    // Queues `work`, which writes `file`; waits first for room, and for an earlier job on the same
    // file (so the last one asked for is what the file holds). `where` names it in a failure.
    void submit(const std::string& file, const std::string& where, Work work);
    // Waits until no job writes `file` (before the caller writes it itself).
    void waitFor(const std::string& file);
    // Waits for every job.
    void finish();
    // "where: why" of the jobs that failed since the last call, in the order they were submitted.
    std::vector<std::string> takeFailures();

    // Threads for a machine: its cores, between 1 and 4.
    static unsigned defaultWorkers();

private:
    struct Job {
        size_t number;
        std::string file;
        std::string where;
        Work work;
    };
    void run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _queue;
    std::multiset<std::string> _busyFiles;  // queued or running
    std::vector<std::pair<size_t, std::string>> _failures;
    size_t _submitted = 0;
    size_t _pending = 0;
    size_t _limit;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

}  // namespace hosts
