// The texture preloader's worker pool.
#include "engine/render/TexturePreloader.h"

#include <algorithm>
#ifdef __linux__
#include <sched.h>
#endif
#include <fstream>

namespace stage {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// Decodes image files ahead of use on a small pool of threads. start() records a job under its
// name and queues it, work() pops jobs and decodes them outside the lock, and take() collects the
// result, decoding on the caller's thread if no worker has begun. Each job is shared by the name
// map, the queue and the worker running it, so dropping a name never frees a job still in use. The
// mutex covers the queue and job results, but not the name map.
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

// The cores this process may run on (a phone's app, or a pinned run, gets fewer than the machine has).
unsigned usableCores()
{
#ifdef __linux__
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0 && CPU_COUNT(&cores) > 0)
        return static_cast<unsigned>(CPU_COUNT(&cores));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

// A few workers are enough to finish a scene's pictures well inside a loading pass, and leave
// the main thread's core alone (at launch it decodes the first scene's own pictures).
unsigned workerCount()
{
    const unsigned cores = usableCores();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

TexturePreloader::Decoded readAndDecode(const std::string& fullPath)
{
    // Read at its size in one go: growing a buffer byte by byte held twice the file at times.
    std::ifstream in(fullPath, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    TexturePreloader::Decoded decoded;
    decoded.image = Image::decode(bytes, nullptr, &decoded.damage);
    decoded.facts = PixelFacts::of(decoded.image);
    return decoded;
}

}  // namespace

bool TexturePreloader::available() { return kThreads; }

TexturePreloader::~TexturePreloader()
{
    {
        // Set under the lock, so a worker cannot check the flag, miss the change and then sleep
        // through the notify.
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _wake.notify_all();
    for (std::thread& worker : _workers) worker.join();
}

void TexturePreloader::queue(const std::string& name, const std::string& fullPath, unsigned generation)
{
    if (!kThreads || _jobs.count(name)) return;
    auto job = std::make_shared<Job>();
    job->fullPath = fullPath;
    job->generation = generation;
    _jobs.emplace(name, job);
    _notStarted.push_back(job);
}

void TexturePreloader::startQueued()
{
    if (_notStarted.empty()) return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _queue.insert(_queue.end(), _notStarted.begin(), _notStarted.end());
        const size_t wanted = std::min<size_t>(workerCount(), _queue.size());
        while (_workers.size() < wanted) _workers.emplace_back([this] { work(); });
    }
    _notStarted.clear();
    _wake.notify_all();
}

TexturePreloader::Decoded TexturePreloader::take(const std::string& name)
{
    auto it = _jobs.find(name);
    if (it == _jobs.end()) return {};
    std::shared_ptr<Job> job = it->second;
    _jobs.erase(it);
    if (auto waiting = std::find(_notStarted.begin(), _notStarted.end(), job); waiting != _notStarted.end()) {
        _notStarted.erase(waiting);
        return readAndDecode(job->fullPath);
    }
    std::unique_lock<std::mutex> lock(_mutex);
    // Not started yet: decoding it here is quicker than waiting for a worker.
    if (auto queued = std::find(_queue.begin(), _queue.end(), job); queued != _queue.end()) {
        _queue.erase(queued);
        lock.unlock();
        return readAndDecode(job->fullPath);
    }
    // Being decoded: meanwhile this thread decodes what is still queued, so fewer workers lose nothing.
    while (!job->done && !_queue.empty() && _heldBytes < kHeldBytesLimit) {
        std::shared_ptr<Job> other = _queue.front();
        _queue.pop_front();
        lock.unlock();
        Decoded decoded = readAndDecode(other->fullPath);
        lock.lock();
        if (!other->cancelled) {
            other->heldBytes = decoded.image.rgba.capacity();
            _heldBytes += other->heldBytes;
            other->decoded = std::move(decoded);
        }
        other->done = true;
    }
    _finished.wait(lock, [&] { return job->done; });
    Decoded decoded = std::move(job->decoded);
    release(*job);
    lock.unlock();
    _wake.notify_all();
    return decoded;
}

size_t TexturePreloader::heldBytes() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _heldBytes;
}

void TexturePreloader::release(Job& job)
{
    _heldBytes -= job.heldBytes;
    job.heldBytes = 0;
    job.decoded = {};
}

void TexturePreloader::cancel(const std::shared_ptr<Job>& job)
{
    _notStarted.erase(std::remove(_notStarted.begin(), _notStarted.end(), job), _notStarted.end());
    {
        std::lock_guard<std::mutex> lock(_mutex);
        job->cancelled = true;
        release(*job);
        _queue.erase(std::remove(_queue.begin(), _queue.end(), job), _queue.end());
    }
    _wake.notify_all();
}

void TexturePreloader::dropStartedBefore(unsigned generation)
{
    for (auto it = _jobs.begin(); it != _jobs.end();) {
        if (it->second->generation < generation) {
            cancel(it->second);
            it = _jobs.erase(it);
        } else {
            ++it;
        }
    }
}

void TexturePreloader::dropAll()
{
    for (auto& [name, job] : _jobs) cancel(job);
    _jobs.clear();
}

void TexturePreloader::work()
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || (!_queue.empty() && _heldBytes < kHeldBytesLimit); });
        if (_stopping) return;
        std::shared_ptr<Job> job = _queue.front();
        _queue.pop_front();
        lock.unlock();
        Decoded decoded = readAndDecode(job->fullPath);
        lock.lock();
        if (!job->cancelled) {
            job->heldBytes = decoded.image.rgba.capacity();
            _heldBytes += job->heldBytes;
            job->decoded = std::move(decoded);
        }
        job->done = true;
        _finished.notify_all();
    }
}

}  // namespace stage
