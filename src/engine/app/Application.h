#pragma once

#include "engine/base/Event.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

enum class Orientation { Any, Portrait };

/// Why the game stands still. It goes on when no reason is left.
enum class PauseReason {
    /// The player has left the application: nothing runs and nothing is drawn.
    Background,
    /// Something of the platform's, such as an advert, lies over the game: only that overlay runs.
    Overlay,
};

/// The running application as the game sees it: its settings, its focus and its end.
class Application {
public:
    static inline std::string version;
    /// Where saves and other files of the player's go.
    static inline std::filesystem::path dataFolder;
    /// As "de_DE".
    static inline std::string locale = "en_US";
    /// False under the driver and in tests, where time moves only frame by frame and nothing may depend on another thread.
    static inline bool runsInRealTime = false;

    static inline int targetFrameRate = 60;
    static inline Orientation orientation = Orientation::Any;
    static inline bool keepScreenAwake = false;

    /// Raised at the start of every frame, also while the game is paused.
    static inline Event<> onEveryFrame;
    /// Raised after the components have heard the same.
    static inline Event<bool> onFocus, onPause;
    /// The quit, after the components' own quit step, in this order and each to its end before the next: what was handed to the main
    /// thread runs, so that no answer queued for a later frame is lost; what is owed to the player is paid; and the last save is made.
    static inline Event<> onQuitRunQueued, onQuitPayOwed, onQuitSave;

    static bool hasFocus();
    static bool isPaused();
    static bool isPausedFor(PauseReason reason);
    static void SetFocus(bool hasFocus);
    /// A pause also takes the focus away, and writes the saves.
    static void SetPaused(PauseReason reason, bool paused);

    /// Ends the application in good order after this frame. These four may be called on any thread.
    static void Quit();
    /// The game cannot go on: logs the message as an error, and ends with it and a status that is not zero.
    static void Fail(const std::string& message);
    static bool isQuitting();
    static std::optional<std::string> failure();
};

} // namespace engine
