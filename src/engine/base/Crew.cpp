/*
 * Shares the steps of a loop between the calling thread and a team of waiting ones. `ForEach` sets
 * up a round under the mutex, wakes the members and works alongside them, each thread drawing its
 * next number from an atomic counter until the numbers run out. It returns only when every member
 * has reported back, so the step and the count hold still while a thread may read them.
 */
#include "engine/base/Crew.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

namespace {

/// As many as the drawing has cores to share with.
constexpr unsigned MOST_THREADS = 8;

class Team {
public:
    Team() {
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, MOST_THREADS);
        // Counting starts at 1 because the caller works too: four hardware threads make three
        // members. An unknown count of 0 is raised to 1, which makes none.
        for (unsigned i = 1; i < threads; ++i) _members.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
    }

    ~Team() {
        {
            // Under the mutex, a member cannot miss the request between testing its condition and
            // falling asleep.
            const std::scoped_lock lock(_mutex);
            for (std::jthread& member : _members) member.request_stop();
        }
        _wake.notify_all();
    }

    void ForEach(std::size_t count, const std::function<void(std::size_t)>& step) {
        if (count <= 1 || _members.empty()) {
            for (std::size_t i = 0; i < count; ++i) step(i);
            return;
        }
        {
            const std::scoped_lock lock(_mutex);
            _step = &step;
            _count = count;
            _next = 0;
            _busy = _members.size();
            _failure = nullptr;
            // The new number tells members that there is work, even one that was not yet waiting
            // when the wake-up came.
            ++_round;
        }
        _wake.notify_all();
        Work();
        std::unique_lock lock(_mutex);
        _done.wait(lock, [&] { return _busy == 0; });
        _step = nullptr;
        if (_failure) std::rethrow_exception(std::exchange(_failure, nullptr));
    }

private:
    void Serve(const std::stop_token& stop) {
        std::uint64_t seen = 0;
        while (true) {
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [&] { return stop.stop_requested() || _round != seen; });
                if (stop.stop_requested()) return;
                seen = _round;
            }
            Work();
            const std::scoped_lock lock(_mutex);
            if (--_busy == 0) _done.notify_one();
        }
    }

    void Work() {
        for (std::size_t i = _next++; i < _count; i = _next++) {
            try {
                (*_step)(i);
            } catch (...) {
                const std::scoped_lock lock(_failureMutex);
                // Later steps still run after a failure; the first exception is kept until the
                // round is over.
                if (!_failure) _failure = std::current_exception();
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    const std::function<void(std::size_t)>* _step = nullptr;
    std::size_t _count = 0;
    std::atomic<std::size_t> _next = 0;
    std::size_t _busy = 0;
    std::uint64_t _round = 0;
    std::mutex _failureMutex;
    std::exception_ptr _failure;
    // Declared last, so the threads are joined before the mutexes and conditions they use are
    // destroyed.
    std::vector<std::jthread> _members;
};

} // namespace

void Crew::ForEach(std::size_t count, const std::function<void(std::size_t)>& step) {
    static Team team;
    team.ForEach(count, step);
}

} // namespace engine
