#pragma once

#include "foundation/base/SingletonMonoBase.h"

#include <thread>

namespace pumvale {

/// The persistent component that advances `TimeManager` and hosts the routines that must outlive a scene.
class Core final : public SingletonMonoBase<Core> {
public:
    bool isDebug = false;
    bool isEditor = false;
    std::thread::id mainThreadID;

    bool IsMainThread() const { return std::this_thread::get_id() == mainThreadID; }

protected:
    void OnWake() override;

private:
    void OnUpdate() override;
};

} // namespace pumvale
