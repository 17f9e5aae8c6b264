/*
 * Keeps two queues of jobs, one emptied on every frame and one by the courier's own thread, if it
 * has one. Jobs enter through `Post` and leave through `TakeDue`, both under the mutex, but they
 * run outside it, so a job may post another. After `Stop`, `Post` takes nothing more.
 */
#include "platform/local/Courier.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace platform {

namespace {
constexpr std::string_view WHAT = "a service's answer";
}

Courier::Courier(bool hasOwnThread) : _hasOwnThread(hasOwnThread) {
    engine::Application::onEveryFrame += {this, &Courier::RunMainJobs};
    if (hasOwnThread) _thread = std::jthread([this](const std::stop_token& stop) { RunOwnJobs(stop); });
}

void Courier::Answer(Job job) {
    Post(_hasOwnThread ? _ownJobs : _mainJobs, 0, std::move(job));
}

void Courier::RunOnMainThreadAfter(double seconds, Job job) {
    Post(_mainJobs, engine::Time::real() + seconds, std::move(job));
}

void Courier::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopped = true;
        _mainJobs.clear();
        _ownJobs.clear();
    }
    // Assigning an empty thread asks the old one to stop and joins it. The lock must be free by
    // then, as that thread needs it to finish, and a job on that thread must not call this.
    _thread = {};
}

void Courier::Post(Jobs& jobs, double due, Job job) {
    const std::scoped_lock lock(_mutex);
    if (!_isStopped) jobs.emplace(due, std::move(job));
    _posted.notify_one();
}

Courier::Job Courier::TakeDue(Jobs& jobs, double now) {
    const std::scoped_lock lock(_mutex);
    // At 10.0 a job due at 10.5 stays. Own jobs are posted and asked for at 0, so they never wait.
    if (jobs.empty() || jobs.begin()->first > now) return nullptr;
    return std::move(jobs.extract(jobs.begin()).mapped());
}

void Courier::RunMainJobs() {
    while (const Job job = TakeDue(_mainJobs, engine::Time::real())) engine::Guarded(WHAT, job);
}

void Courier::RunOwnJobs(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        while (const Job job = TakeDue(_ownJobs, 0)) engine::Guarded(WHAT, job);
        std::unique_lock lock(_mutex);
        // A stop request ends this wait as well. A post to the main queue may wake it too, and the
        // predicate then sends it back to sleep.
        _posted.wait(lock, stop, [this] { return !_ownJobs.empty(); });
    }
}

} // namespace platform
