// Decodes image files on worker threads, so a scene built later finds its pictures ready.
// The main thread resolves the paths and takes the results; workers only read files and decode.
#pragma once

#include "engine/io/Image.h"
#include "engine/render/Texture.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace stage {

class TexturePreloader {
public:
    TexturePreloader() = default;
    ~TexturePreloader();
    TexturePreloader(const TexturePreloader&) = delete;
    TexturePreloader& operator=(const TexturePreloader&) = delete;

    // False where the platform has no threads; queue() and start() then do nothing.
    static bool available();

    // Queues decoding the file at `fullPath` for `name`, unless `name` is already on its way; the
    // workers get it at the next startQueued(), a take() before then decodes it on the caller.
    // `generation` is the caller's clock for dropStartedBefore().
    void queue(const std::string& name, const std::string& fullPath, unsigned generation);
    // Hands what was queued to the workers.
    void startQueued();
    // queue() and startQueued() at once.
    void start(const std::string& name, const std::string& fullPath, unsigned generation)
    {
        queue(name, fullPath, generation);
        startQueued();
    }
    bool pending(const std::string& name) const { return _jobs.count(name) != 0; }
    struct Decoded {
        Image image;
        PixelFacts facts;
        std::string damage;  // set when the picture decoded only in part
    };
    // Waits for `name`'s decode and hands over its pixels; an empty image when the file could not
    // be read or decoded (the caller loads it the usual way, which says why), or was never started.
    Decoded take(const std::string& name);
    // Workers start no decode while this much decoded memory waits to be taken: a scene that asks
    // for more pictures than that decodes the rest itself, instead of the preload piling up.
    static constexpr size_t kHeldBytesLimit = 48u << 20;
    // Forgets decodes started before `generation` that nobody took; their memory goes.
    void dropStartedBefore(unsigned generation);
    void dropAll();
    size_t size() const { return _jobs.size(); }
    // Decoded memory that waits to be taken now.
    size_t heldBytes() const;

private:
    struct Job {
        std::string fullPath;
        unsigned generation = 0;
        bool done = false;
        bool cancelled = false;
        Decoded decoded;
        size_t heldBytes = 0;  // of `decoded`, counted in _heldBytes
    };

    void work();
    void cancel(const std::shared_ptr<Job>& job);
    // Takes a finished job's pixels out of what the workers hold; with the mutex held.
    void release(Job& job);

    std::map<std::string, std::shared_ptr<Job>> _jobs;  // main thread only
    std::vector<std::shared_ptr<Job>> _notStarted;      // queued, not yet the workers'; main thread only
    mutable std::mutex _mutex;                          // guards the queue, the workers' flags and the jobs' results
    std::condition_variable _wake;
    std::condition_variable _finished;
    std::deque<std::shared_ptr<Job>> _queue;
    std::vector<std::thread> _workers;
    size_t _heldBytes = 0;  // decoded pixels nobody took yet
    bool _stopping = false;
};

}  // namespace stage
