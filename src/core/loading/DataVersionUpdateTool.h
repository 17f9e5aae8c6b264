#pragma once

#include "foundation/base/DelegateDef.h"
#include "foundation/base/SingletonBase.h"

namespace pumvale {

/// One change to the stored data, and the version that it brings it to.
struct UpdateStruct {
    int number = 0;
    calleeVoid func;
};

/// Brings the stored settings up to date by running each numbered update once.
class DataVersionUpdateTool final : public SingletonBase<DataVersionUpdateTool> {
public:
    static inline std::vector<UpdateStruct> lstUpdateStructs;
    int DefaultNumber = 0;

    /// Marks a fresh install as up to date.
    void OnFirstLogin() const;
    /// Runs the pending updates in order. One that throws ends the walk, and is the first to run the next time.
    void DoDataUpdate() const;

private:
    friend SingletonBase;

    DataVersionUpdateTool() = default;
};

/// The first update, which has nothing to change.
struct DataVersionUpdate1 {
    static void Update() {}
};

} // namespace pumvale
