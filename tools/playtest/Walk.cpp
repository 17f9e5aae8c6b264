#include "playtest/Walk.h"

#include "engine/ai/nav/NavMesh.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "management/player/PlayerControl.h"
#include "playtest/Finger.h"
#include "playtest/Refusal.h"
#include "playtest/Widgets.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace engine;
using pumvale::PlayerControl;

/// A little more than a frame's stride.
constexpr float ARRIVED = 0.25f;
// In fractions of the screen from the top left, and of its width.
constexpr Vec2 THUMB_REST{0.5f, 0.7f};
constexpr float THUMB_REACH = 0.1f;

bool IsHeldStill(const PlayerControl& player) {
    return player.IsJoystickLocked() || player.IsJoystickLocked(pumvale::BreakJoyStickType::GUIDE);
}

/// Leans the stick so that the player heads that way. It takes a frame, as does putting the thumb down first.
void Steer(const PlayerControl& player, Vec3 way) {
    const Vec2 rest = THUMB_REST * Vec2(Screen::size());
    const Vec2 lean = Normalized(Vec2(glm::dot(way, player.DirectionOf({1, 0})), -glm::dot(way, player.DirectionOf({0, 1}))));
    TouchAt(Input::held() ? rest + lean * THUMB_REACH * static_cast<float>(Screen::width()) : rest);
}

std::optional<std::string> Interruption() {
    for (const std::string& window : ShownWindows())
        if (window != "GYM_HUD" && window != "FULL_ROOT" && window != "FLASH_TIP") return window;
    return std::nullopt;
}

} // namespace

void Walk(Vec2 point, float seconds) {
    const Ref<PlayerControl> player = PlayerControl::inst();
    if (!player || !NavMesh::Main()) Refuse("there is no walking player");
    if (Input::held()) Refuse("the finger is already down");

    bool hasArrived = false;
    for (const int end = framesRun() + static_cast<int>(seconds * FRAMES_PER_SECOND); framesRun() < end && !Interruption();) {
        const Vec3 position = player->transform().position();
        const std::vector<Vec3> path = NavMesh::Main()->FindPath(position, {point.x, 0, point.y});
        const auto corner = std::ranges::find_if(path, [&](Vec3 at) { return glm::distance(at, position) > ARRIVED; });
        hasArrived = !path.empty() && corner == path.end();
        if (hasArrived) break;
        if (path.empty() || IsHeldStill(*player))
            Lift(); // A stick that was locked must be taken hold of again.
        else
            Steer(*player, *corner - position);
    }

    const std::optional<std::string> window = Interruption();
    Lift();
    if (window) Refuse("{} came up on the way", *window);
    if (!hasArrived) Refuse("the player did not get there within {} s", seconds);
}

} // namespace playtest
