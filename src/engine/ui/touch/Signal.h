#pragma once

#include "engine/base/Event.h"

namespace engine::ui {

/// An event of the toolkit. Unlike a plain `Event`, it keeps a listener once however often it is added.
template <class... Args>
class Signal : public Event<Args...> {
public:
    void operator+=(typename Event<Args...>::Listener listener) {
        if (!this->Contains(listener)) Event<Args...>::operator+=(std::move(listener));
    }
};

} // namespace engine::ui
