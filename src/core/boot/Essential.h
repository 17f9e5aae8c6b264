#pragma once

#include "engine/app/Application.h"

#include <exception>

namespace pumvale {

/// Runs a step without which the game cannot go on, such as loading a table. If it throws, the application ends with its message.
template <class F>
void Essential(F&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        engine::Application::Fail(error.what());
    }
}

} // namespace pumvale
