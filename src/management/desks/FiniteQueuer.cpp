/*
 * Keeps customers in order and maps each one's index to a place on the floor. During a jam the
 * entries of those who leave are emptied instead of erased, so that the indexes of the two
 * quarrellers stay valid; ClearBlockage closes the gaps. CanBlockage starts a timer that waits for
 * the quarrel to begin, and a second timer then shows angry emojis. Both are registered under this
 * object, so one Remove stops whichever runs.
 */
#include "management/desks/FiniteQueuer.h"

#include "core/effects/EmojiPlayer.h"
#include "foundation/base/TimeManager.h"
#include "foundation/extend/Collections.h"
#include "foundation/extend/QuonTransformExt.h"
#include "foundation/extend/Vectors.h"
#include "management/customers/Customer.h"
#include "management/customers/CustomerManager.h"

namespace pumvale {

namespace {

constexpr float NEAR_THE_FRONT = 6;
constexpr float IN_PLACE = 0.1f;
constexpr float QUARREL_CHECK_SECONDS = 1;
constexpr float ANGRY_EMOJI_SECONDS = 3;
constexpr int ANGRY_EMOJI_COUNT = 3;
constexpr int MAX_ANGRY_EMOJI_STEP = 3;

float DistanceOnFloor(const engine::Transform& a, const engine::Transform& b) {
    return glm::length(QuonVector3Ext::Flat(a.position() - b.position()));
}

} // namespace

void FiniteQueuer::Describe(engine::Fields& field) {
    field("arrPos", _arrPos);
}

void FiniteQueuer::OnStart() {
    const auto everything = [](engine::SceneObject&) { return true; };
    if (_arrPos.empty())
        for (engine::SceneObject* place : QuonTransformExt::Walk2FindAll(object(), everything, true)) _arrPos.emplace_back(place);
    // Start opens every place, so a smaller number from ChangeDesignCnt holds only if it is set
    // afterwards.
    _designCnt = static_cast<int>(_arrPos.size());
}

void FiniteQueuer::ChangeDesignCnt(int designCnt) {
    _designCnt = std::min(designCnt, static_cast<int>(_arrPos.size()));
}

int FiniteQueuer::IndexOf(const engine::SceneObject& customer) const {
    for (int i = 0; i < count(); ++i)
        if (_lstApplyers[i] == &customer) return i;
    return -1;
}

bool FiniteQueuer::Append(engine::SceneObject& customer) {
    if (isBusy()) return false;
    // One who is already queued keeps the old place.
    if (IndexOf(customer) < 0) _lstApplyers.emplace_back(customer);
    return true;
}

void FiniteQueuer::Remove(engine::SceneObject& customer) {
    // Must come before the lookup: calling off the quarrel erases empty entries, which can shift
    // the index. It also needs both quarrellers still listed.
    if (_isQueueJam && (_lstApplyers[_clogStartIdx] == &customer || _lstApplyers[_clogLastIdx] == &customer)) CallOffQuarrel();
    const int index = IndexOf(customer);
    if (index < 0) return;
    if (_isQueueJam)
        _lstApplyers[index] = nullptr;
    else
        _lstApplyers.erase(_lstApplyers.begin() + index);
}

engine::SceneObject* FiniteQueuer::FetchPos(const engine::SceneObject& customer) const {
    int index = IndexOf(customer);
    if (index < 0) return nullptr;
    // Only those ahead of the quarrel close up. With quarrellers at 2 and 3 and entry 0 empty, the
    // customer at 1 gets place 0, while those from 2 on stay where they are.
    if (_isQueueJam && index < _clogStartIdx) index -= std::count(_lstApplyers.begin(), _lstApplyers.begin() + index, nullptr);
    return _arrPos[index];
}

bool FiniteQueuer::NoCustomerQueuing() const {
    // Those from the first quarrelling entry on cannot reach the front, so during a jam they don't
    // count.
    const int canMoveUp = _isQueueJam ? _clogStartIdx : count();
    // The first customer found decides: at 4 units from the front place the result is false, at 8
    // it is true.
    for (int i = 0; i < canMoveUp; ++i)
        if (_lstApplyers[i]) return DistanceOnFloor(*_lstApplyers[i], *_arrPos[0]) > NEAR_THE_FRONT;
    return true;
}

bool FiniteQueuer::CanBlockage(int clogStartIdx, int clogLastIdx, engine::Action onArgue, engine::Action onCalledOff) {
    if (_isQueueJam || count() <= clogLastIdx) return false;
    _clogStartIdx = clogStartIdx;
    _clogLastIdx = clogLastIdx;
    _onArgue = std::move(onArgue);
    _onCalledOff = std::move(onCalledOff);
    _isQueueJam = true;
    TimeManager::Add(QUARREL_CHECK_SECONDS, {this, &FiniteQueuer::CheckQuarrellersInPlace}, true, this);
    return true;
}

void FiniteQueuer::CheckQuarrellersInPlace() {
    if (DistanceOnFloor(*_lstApplyers[_clogLastIdx], *_arrPos[_clogLastIdx]) > IN_PLACE) return;
    // Must precede the Add below, which uses the same key and would otherwise be removed too.
    TimeManager::Remove(this);
    SetArguing(true);
    std::exchange(_onArgue, {})();
    TimeManager::Add(ANGRY_EMOJI_SECONDS, {this, &FiniteQueuer::PlayAngryEmoji}, true, this);
}

void FiniteQueuer::SetArguing(bool isArguing) {
    // Without a change nothing happens, so a jam cleared before the argument began does not turn
    // the place.
    if (std::exchange(_isArguing, isArguing) == isArguing) return;
    // Turns the front quarreller's place towards the one behind; the second half turn, at the end,
    // restores it.
    _arrPos[_clogStartIdx]->Rotate({0, 180, 0});
    const int manner = isArguing ? engine::Random::Range(0, 2) : 0;
    _lstApplyers[_clogStartIdx]->GetComponent<Customer>()->OnArgue(isArguing, manner);
    _lstApplyers[_clogLastIdx]->GetComponent<Customer>()->OnArgue(isArguing, 1 - manner);
}

void FiniteQueuer::PlayAngryEmoji() {
    int index = _clogLastIdx;
    for (int i = 0; i < ANGRY_EMOJI_COUNT; ++i) {
        // Each step is at least 1, so no place is picked twice. From 3, steps of 2, 1 and 3 give
        // 5, 6 and 9; with 8 in the queue, 9 is skipped.
        index += engine::Random::Range(1, MAX_ANGRY_EMOJI_STEP + 1);
        if (index < count()) EmojiPlayer::inst()->PlayAngryRdmInScreen(_arrPos[index]->position());
    }
}

void FiniteQueuer::CallOffQuarrel() {
    // ClearBlockage on its own does not tell `_onCalledOff`; only this path does.
    ClearBlockage();
    _onCalledOff();
}

void FiniteQueuer::ClearBlockage() {
    if (!std::exchange(_isQueueJam, false)) return;
    TimeManager::Remove(this);
    // Has to run before the erase, while the two indexes still point at the quarrellers.
    SetArguing(false);
    std::erase(_lstApplyers, nullptr);
    CustomerManager::inst()->DelayCustomerArgue();
}

void MultiColumnQueue::Remove(engine::SceneObject& customer) {
    // Everyone changes places here, which no quarrel outlasts.
    if (isQueueJam()) CallOffQuarrel();
    FiniteQueuer::Remove(customer);
    // Removing the front one shifts everybody into the other column, and the swaps undo that for
    // one column. A B C D E without A is B C D E, then C B E D: B and D keep places 1 and 3, while
    // C and E move up. When C leaves next, the swaps start at 2 and give B D E, so now B and D
    // move up.
    const int first = _isSwitch ? 1 : 2;
    if (first >= count()) return;
    for (int i = first; i < count(); i += 2) QuonListExtend::Swap(_lstApplyers, i, i - 1);
    _isSwitch = !_isSwitch;
}

} // namespace pumvale
