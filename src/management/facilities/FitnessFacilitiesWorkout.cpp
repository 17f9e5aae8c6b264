/*
 * Carries out a workout. EnterRides seats the customer and starts the animation; ExitRides puts
 * the customer back on the floor, pays and wears the machine. With `isChangeCamera` set, the
 * player watches: the camera follows, notes fly during the workout, and LeaveVipView gives control
 * back. Models and anchors are picked by skin, so InitState must have run before.
 */
#include "core/machine/FitnessModelControl.h"
#include "core/state/AdGlobalBuffer.h"
#include "core/state/Amount.h"
#include "engine/physics/Physics.h"
#include "foundation/extend/ExtendFunction.h"
#include "foundation/ui/WindowManager.h"
#include "management/customers/CustomerFitnessData.h"
#include "management/facilities/FitnessFacilities.h"
#include "management/money/MoneyItem.h"
#include "management/money/MoneyMatrix.h"
#include "management/player/PlayerControl.h"
#include "management/rooms/RoomControl.h"
#include "ui/WindowId.h"
#include "ui/gym/FitnessWindow.h"
#include "ui/world/PowerUpWorldUI.h"

namespace pumvale {

namespace {

constexpr float SUPER_INCOME_RATE = 1.5f;
constexpr float THROWN_NOTE_HEIGHT = 0.13f;
constexpr float THROW_SECONDS = 0.5f;

void PutAt(engine::SceneObject& customer, const engine::Transform& anchor) {
    customer.SetPositionAndRotation(anchor.position(), anchor.rotation());
    // Comes after the move, so that physics is told of the new place and not the old one.
    engine::Physics::Teleported(customer);
}

} // namespace

void FitnessFacilities::EnterRides(engine::SceneObject& customer, bool isChangeCamera) {
    OfferBuild(false);
    PlayAnim(true);
    // A watched workout starts with the animation halted, and VIPThrowMoney sets it going. For
    // others this call still matters, as it hands over the machine's animation speed.
    StopAnim(isChangeCamera);
    _fitnessModel->DisPlayFitnessObj(false);
    PutAt(customer, *QuonListExtend::ClampedAt(_fitnessTfArr, skinId()));
    if (!isChangeCamera) return;
    _roomControl->DisPlayWall(true);
    CameraManager::inst()->Change(_cineCameraId, QuonListExtend::ClampedAt(_fitnessCameraTfArray, skinId()));
}

void FitnessFacilities::ExitRides(engine::SceneObject& customer, bool isChangeCamera, VipMark vipType) {
    // Must be set before Wear, which passes it on to the clean or repair checker through OnDirty
    // or OnBad.
    _isWaitCamera = isChangeCamera;
    PlayAnim(false);
    _fitnessModel->DisPlayFitnessObj(true);
    // Here `_tfExit` has to be set; there is no fallback to the machine's own position as in
    // ApplyExitPos.
    PutAt(customer, *_tfExit);
    if (isChangeCamera) {
        LeaveVipView(CineCameraId::CloseUpCamera, QuonListExtend::ClampedAt(_fitnessEndCameraTfArray, skinId()));
        CallAfter(_closeUpTime, {this, &FitnessFacilities::EndCloseUp});
    }

    // The Super rate replaces the ad profit and is not added to it. With skin 1 and a fitness
    // price of 100 the base is 200: a Super customer pays 300, another pays 250 at an ad profit of
    // 0.25.
    const float rate = vipType == VipMark::Super ? SUPER_INCOME_RATE : 1 + AdGlobalBuffer::GlobalProfit();
    const int price = AmountProduct(skinId() + 1, _roomControl->curRoomData().fitnessPrice);
    if (_moneyHub) _moneyHub->AddMoney(customer.position() + engine::UP, ToAmount(static_cast<float>(price) * rate));
    Wear();
}

void FitnessFacilities::ExitFitness() {
    LeaveVipView(CineCameraId::Idle, nullptr);
}

// Frees the joystick at once, even when the camera stays on the customer for the close-up.
void FitnessFacilities::LeaveVipView(CineCameraId camera, const engine::Transform* target) {
    _roomControl->DisPlayWall(false);
    CameraManager::inst()->Change(camera, target);
    PlayerControl::inst()->DisPlayExcitation(false);
    PlayerControl::inst()->UnlockJoystick(BreakJoyStickType::DUTY);
    WindowManager::Close(WindowId::FITNESS);
}

void FitnessFacilities::EndCloseUp() {
    // The timer may fire after something else has taken the camera, and that view must not be cut
    // short.
    if (CameraManager::inst()->curCamera() == CineCameraId::CloseUpCamera) CameraManager::inst()->Change(CineCameraId::Idle);
}

void FitnessFacilities::StopAnim(bool isStop) {
    _fitnessModel->StopAnim(isStop, _ftnessData.animSpeed);
}

void FitnessFacilities::PlayAnim(bool isWork) {
    _fitnessModel->PlayAnim(isWork);
}

void FitnessFacilities::VIPThrowMoney(engine::Vec3 from, float moneyProfit, bool isDelay) {
    StopAnim(false);
    const RoomData& room = _roomControl->curRoomData();
    // Only the profit shares count here, with no 1 added. Shares of 0.5 and 1 on a price of 100
    // give 150, and with notes of 40 that makes three notes and a last one of 30.
    int rest = ToAmount((AdGlobalBuffer::GlobalProfit() + moneyProfit) * static_cast<float>(room.vip_FitnessPrice));
    // The test for a positive note value keeps the loop from running forever; at 0 the whole sum
    // goes into a single note.
    for (; room.moneyValue > 0 && rest >= room.moneyValue; rest -= room.moneyValue) ThrowNote(from, room.moneyValue, isDelay);
    if (rest > 0) ThrowNote(from, rest, isDelay);
}

void FitnessFacilities::ThrowNote(engine::Vec3 from, int value, bool isDelay) {
    const Anchor heap = ExtendFunction::GetTransformRandom(_tfMoneyArray);
    MoneyItem& note = MoneyItem::Pop(from + engine::UP, heap);
    // Read after Pop. One child gives height 0 and three give 0.26, so each further note lands
    // higher on the heap.
    const float height = THROWN_NOTE_HEIGHT * static_cast<float>(heap->childCount() - 1);
    // A machine without its own hub leaves the note to the one nearest the heap.
    const MoneyMatrix* keeper = _moneyHub ? _moneyHub.get() : MoneyMatrix::Nearest(heap->position());
    note.DoJump2(heap->position() + engine::UP * height, value, isDelay, THROW_SECONDS, keeper);
}

void FitnessFacilities::OnCreatPowerUpUI() {
    if (const auto window = FitnessWindow::Inst()) window->CreatPowerUpUI(_lstMuscleType);
}

void FitnessFacilities::OnCreatPowerUpUI(std::vector<engine::Ref<PowerUpWorldUI>> tips) {
    // Shuffles the method's own copy, so the caller's order is kept. With five tips and two
    // muscles, two tips chosen by chance are shown.
    QuonListExtend::Shuffle(tips);
    for (std::size_t i = 0; i < std::min(tips.size(), _lstMuscleType.size()); ++i) tips[i]->ShowUI(_lstMuscleType[i]);
}

} // namespace pumvale
