#pragma once

#include "engine/scene/Component.h"
#include "management/Anchor.h"

namespace pumvale {

/// A queue with a fixed number of places, which a quarrel can jam.
/// Field: `arrPos`, the places from the front, 2 or more apart and facing forward; unless given, its own object and all below it.
class FiniteQueuer : public engine::Component {
public:
    bool Append(engine::SceneObject& customer);
    virtual void Remove(engine::SceneObject& customer);
    /// Null for one who is not queued.
    engine::SceneObject* FetchPos(const engine::SceneObject& customer) const;

    int CntFree() const { return _designCnt - count(); }
    bool isBusy() const { return count() >= _designCnt; }
    bool queueNull() const { return _lstApplyers.empty(); }
    bool isQueueJam() const { return _isQueueJam; }
    void ChangeDesignCnt(int designCnt);
    /// Nobody is at or near the front.
    bool NoCustomerQueuing() const;

    /// Jams the queue, if enough are in it. The two start to argue, and `onArgue` is told, once both stand in their places.
    bool CanBlockage(int clogStartIdx, int clogLastIdx, engine::Action onArgue, engine::Action onCalledOff = {});
    void ClearBlockage();

    void Describe(engine::Fields& field) override;

protected:
    void OnStart() override;
    int count() const { return static_cast<int>(_lstApplyers.size()); }
    /// -1 for one who is not queued.
    int IndexOf(const engine::SceneObject& customer) const;
    void CallOffQuarrel();

    /// From the front. During a jam an entry can be empty.
    std::vector<engine::Ref<engine::SceneObject>> _lstApplyers;

private:
    void CheckQuarrellersInPlace();
    void SetArguing(bool isArguing);
    void PlayAngryEmoji();

    std::vector<Anchor> _arrPos;
    int _designCnt = 0;
    bool _isQueueJam = false;
    bool _isArguing = false;
    int _clogStartIdx = 0;
    int _clogLastIdx = 0;
    engine::Action _onArgue, _onCalledOff;
};

/// A queue in two columns, which move up in turn.
class MultiColumnQueue final : public FiniteQueuer {
public:
    void Remove(engine::SceneObject& customer) override;

private:
    bool _isSwitch = true;
};

} // namespace pumvale
