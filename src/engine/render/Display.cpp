/*
 * Opens a window with an OpenGL ES 3.0 context, turns SDL's events into the engine's own, and
 * shows finished frames. The picture has the window's full height and is centred between side bars
 * when the window is too wide; finger positions count from the picture's left edge, not the
 * window's. Offscreen, the picture has the size asked for and Present does nothing.
 */
#include "engine/render/Display.h"

#include "engine/app/Desktop.h"
#include "engine/render/Image.h"
#include "engine/render/gl/Handle.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#include <stdexcept>

namespace engine {

namespace {

using Kind = DisplayEvent::Kind;

// Width to height. A narrower window is filled whole, a wider one gets side bars.
constexpr glm::ivec2 WIDEST_SHAPE{9, 16};
constexpr glm::ivec2 SMALLEST_WINDOW{180, 320};
constexpr glm::vec3 SIDE_BAR_COLOR{0.169f, 0.137f, 0.314f};

// Adds SDL's latest error, so call it straight after the SDL call that failed.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL's video subsystem, for as long as this lives.
class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Lets the click that brings the window to the front count as a press too.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The driver is chosen when the subsystem starts, so this comes first. The override beats
        // a driver named in the environment; on screen, the environment's choice stands.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : nullptr, offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    }
    // A copy would quit the subsystem a second time.
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// SDL falls back to these drivers without a word.
    static bool IsUnseen() {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver == "offscreen" || driver == "dummy";
    }
};

std::optional<DisplayEvent> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return DisplayEvent{Kind::FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return DisplayEvent{Kind::FocusLost};
    case SDL_WINDOWEVENT_MINIMIZED: return DisplayEvent{Kind::Minimised};
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return DisplayEvent{Kind::Restored};
    // SDL sends this for every change of size, also those made by the program, which
    // SDL_WINDOWEVENT_RESIZED leaves out.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return DisplayEvent{Kind::Resized};
    default: return std::nullopt;
    }
}

} // namespace

struct Display::Native {
    explicit Native(const Options& chosen) : options(chosen), video(chosen.offscreen) {}

    glm::ivec2 WindowPixels() const {
        glm::ivec2 pixels;
        SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
        // At least 1 each way, so that the clamp in AreaSize has a valid range and the picture is
        // never empty.
        return glm::max(pixels, 1);
    }

    glm::ivec2 AreaSize() const {
        if (options.offscreen) return options.size;
        const glm::ivec2 pixels = WindowPixels();
        // A window of 1920 by 1080 gives 1080 * 9 / 16 = 607 pixels, with a bar of 656 on the
        // left. One of 400 by 1000 would allow 562, so it is cut to 400 and has no bars.
        return {glm::clamp(pixels.y * WIDEST_SHAPE.x / WIDEST_SHAPE.y, 1, pixels.x), pixels.y};
    }

    int SideBarWidth() const { return (WindowPixels().x - AreaSize().x) / 2; }

    // SDL gives the mouse in window points, which can be larger than pixels. With 1920 by 1080
    // points on 3840 by 2160 pixels, the bar is 1312 wide, and x = 960 becomes 1920 - 1312 = 608.
    DisplayEvent Finger(Kind kind, int x, int y) const {
        glm::ivec2 points;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        return {kind, glm::vec2(x, y) * glm::vec2(WindowPixels()) / glm::vec2(points) - glm::vec2(SideBarWidth(), 0)};
    }

    std::optional<DisplayEvent> Translate(const SDL_MouseButtonEvent& event) {
        const bool isPress = event.state == SDL_PRESSED;
        // Drops a release whose press was not reported, such as one that began on a side bar.
        if (event.button != SDL_BUTTON_LEFT || isPress == isFingerDown) return std::nullopt;
        const DisplayEvent finger = Finger(isPress ? Kind::FingerDown : Kind::FingerUp, event.x, event.y);
        const bool isOnSideBar = finger.position.x < 0 || finger.position.x >= static_cast<float>(AreaSize().x);
        // Only a press is refused there. A release is reported wherever it happens, or a drag that
        // ends on a bar would leave the finger down.
        if (isPress && isOnSideBar) return std::nullopt;
        isFingerDown = isPress;
        return finger;
    }

    std::optional<DisplayEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: return DisplayEvent{Kind::Quit};
        case SDL_WINDOWEVENT: return engine::Translate(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Translate(event.button);
        case SDL_MOUSEMOTION:
            // The mouse stands in for a finger, so it moves only while pressed, and its position
            // may then lie outside the picture.
            if (isFingerDown) return Finger(Kind::FingerMove, event.motion.x, event.motion.y);
            return std::nullopt;
        case SDL_KEYDOWN:
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                return DisplayEvent{Kind::Escape};
            return std::nullopt;
        default: return std::nullopt;
        }
    }

    Options options;
    // Members are destroyed from the last to the first: the context, then the window, then the
    // video system. Keep them in this order.
    VideoSystem video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, &SDL_GL_DeleteContext};
    bool isFingerDown = false;
};

Display::Display(const Options& options) : _native(std::make_unique<Native>(options)) {
    // The video system is already running here, because creating Native started it, so the driver
    // can be asked for.
    if (!options.offscreen && VideoSystem::IsUnseen()) throw std::runtime_error("There is no display to open a window on");

    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The window only receives a finished colour picture in Present, so it needs no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    _native->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                           options.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_native->window) Fail("The window cannot be opened");
    _native->context.reset(SDL_GL_CreateContext(_native->window.get()));
    if (!_native->context) Fail("OpenGL ES 3.0 is not available");
    desktop::KeepLibrariesLoaded();
    if (options.offscreen) return;

    SDL_SetWindowMinimumSize(_native->window.get(), SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
    // Acts on the current context, which its creation above has just set. It asks each swap to
    // wait for the screen's refresh.
    SDL_GL_SetSwapInterval(1);
}

Display::~Display() {
    // The context still exists at this point, as _native is destroyed only after this body.
    gl::Handle::ForgetContext();
}

void Display::SetIcon(const Image& icon) {
    Image copy = icon; // SDL wants pixels that it could write to.
    // The surface borrows the pixels of the copy, which is declared first and so outlives it. Rows
    // are packed at 4 bytes a pixel.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.pixels.data(), copy.width, copy.height, 32, copy.width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    SDL_SetWindowIcon(_native->window.get(), surface.get());
}

std::optional<DisplayEvent> Display::PollEvent() {
    // Passes over events that mean nothing here, so an empty result says that the queue is empty,
    // not that one event was ignored.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (const auto translated = _native->Translate(event)) return translated;
    }
    return std::nullopt;
}

glm::ivec2 Display::size() const {
    return _native->AreaSize();
}

void Display::Present(unsigned framebuffer) {
    if (_native->options.offscreen) return;
    const glm::ivec2 area = size();
    const int left = _native->SideBarWidth();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // A scissor left on by earlier drawing would cut off both the clear and the blit.
    glDisable(GL_SCISSOR_TEST);
    // After a swap the back buffer's content is undefined, so the bars are painted anew each
    // frame. Without bars the blit covers the whole window.
    if (area != _native->WindowPixels()) {
        glClearColor(SIDE_BAR_COLOR.r, SIDE_BAR_COLOR.g, SIDE_BAR_COLOR.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Source and target have the same size, so pixels are copied one to one, only moved right by
    // the bar.
    glBlitFramebuffer(0, 0, area.x, area.y, left, 0, left + area.x, area.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(_native->window.get());
}

} // namespace engine
