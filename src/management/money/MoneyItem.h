#pragma once

#include "foundation/pool/VirtualStacker.h"
#include "management/Anchor.h"
#include "management/money/MoneyHubID.h"

#include <optional>
#include <span>

namespace engine {
class Tween;
}

namespace pumvale {

class MoneyMatrix;

/// One pooled note. The trigger on its object, disabled in the file, opens when it lies on the floor for the player to pick up.
class MoneyItem final : public engine::Component, public IStackItem {
public:
    static constexpr int MONEY_VALUE = 5;
    static constexpr float MONEY_HEIGHT = 0.26f;
    static constexpr float TIME_TO_SUCKER = 0.5f;
    static constexpr float DROPED_MONEY_CAN_BE_SUCKED_WAIT_TIME = 1;
    static constexpr float DROPED_MONEY_BE_SUCKED_SQR_RANGE = 25;

    /// A note from the pool, at that place in the world.
    static MoneyItem& Pop(engine::Vec3 position, engine::SceneObject* parent = nullptr);
    /// Shares the value among the notes, and sends them to the sucker.
    static void BatchBeSucked(std::span<const engine::Ref<MoneyItem>> notes, int totalValue, engine::SceneObject& sucker);
    /// Ends every flight to a sucker at once.
    static void BatchOnSuckEnd();

    int moneyValue() const { return _moneyValue; }
    float size() const override { return MONEY_HEIGHT; }
    void SyncPos(engine::Vec3 position, engine::Quat rotation) override { transform().SetPositionAndRotation(position, rotation); }

    /// Onto the floor. With `isDelay` it can be picked up only once the camera is back. Until then its value is saved as part of the
    /// pile `keeper`, if there is one, and the next start finds it there.
    void DoJump2(engine::Vec3 to, int value, bool isDelay, float duration, const MoneyMatrix* keeper);
    void DoLocalJump2(engine::Vec3 to, bool recycleOnEnd, float duration);
    void BeDroped(engine::Vec3 dropPos, int value);
    /// Only shows the money arriving: whoever sends the note adds it.
    void BeSucked(engine::SceneObject& sucker, int value);
    void Paying(const engine::Transform& to);
    void Paying(const engine::Transform& from, const engine::Transform& to);
    void OpenTrigger();
    void Recycle();

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void SetTrigger(bool enabled);
    void KillTweens();
    engine::Routine WaitForPlayer();
    engine::Routine Home();
    void SuckEnd();

    /// Those on their way to a sucker.
    static inline std::vector<engine::Ref<MoneyItem>> _lstMoney;

    Anchor _tfSucker;
    int _moneyValue = 0;
    /// The pile whose saved money counts it while it lies on the floor.
    std::optional<MoneyHubID> _keptIn;
    engine::Ref<engine::Tween> _tlMove, _tlRotate;
};

} // namespace pumvale
