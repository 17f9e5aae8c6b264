#pragma once

#include "engine/base/Object.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace platform {

/// Carries the stand-ins' answers, none of which comes before its question has returned. With a thread of its own it delivers them as
/// real services do; without one, at the start of a frame, so that a run can be repeated.
class Courier final : public engine::Object {
public:
    using Job = std::function<void()>;

    explicit Courier(bool hasOwnThread);

    /// Both may be called on any thread.
    void Answer(Job job);
    void RunOnMainThread(Job job) { Post(_mainJobs, 0, std::move(job)); }
    /// By the real clock, which goes on while the game is paused.
    void RunOnMainThreadAfter(double seconds, Job job);

    /// Waits for a job that is running, and drops all the others.
    void Stop();

private:
    /// By when they are due, and then in the order in which they came.
    using Jobs = std::multimap<double, Job>;

    void Post(Jobs& jobs, double due, Job job);
    Job TakeDue(Jobs& jobs, double now);
    void RunMainJobs();
    void RunOwnJobs(const std::stop_token& stop);

    const bool _hasOwnThread;
    std::mutex _mutex;
    std::condition_variable_any _posted;
    Jobs _mainJobs, _ownJobs;
    bool _isStopped = false;
    std::jthread _thread;
};

} // namespace platform
