#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct Image;

/// Something that the player or the desktop did.
struct DisplayEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, Escape, FocusGained, FocusLost, Minimised, Restored, Resized, Quit };

    Kind kind = Kind::Quit;
    glm::vec2 position{0}; ///< Of the finger, in pixels from the top left of the game area. It may lift or move outside.
};

/// The window, or an unseen surface, with the process's one GL context. The game area is the portrait part between the side bars.
class Display {
public:
    struct Options {
        std::string title{};
        glm::ivec2 size{540, 960};
        bool offscreen = false; ///< No window: frames can only be read back.
    };

    /// Throws, with a reason fit for the player, when there is no display (unless `offscreen`) or no OpenGL ES 3.0.
    explicit Display(const Options& options);
    ~Display();

    void SetIcon(const Image& icon);

    /// The next waiting event. The left mouse button is the finger, and moves are reported only while it is down.
    std::optional<DisplayEvent> PollEvent();

    /// The size of the game area in pixels.
    glm::ivec2 size() const;

    /// Shows the picture in that GL framebuffer, which has the game area's size. `Renderer::DrawFrame` calls it.
    void Present(unsigned framebuffer);

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

} // namespace engine
