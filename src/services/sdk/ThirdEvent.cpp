/*
 * Keeps the listeners of each event type and calls them through `ThirdThread`, so an event sent
 * before the main thread's queue is set is dropped.
 */
#include "services/sdk/ThirdEvent.h"

#include "services/sdk/ThirdThread.h"

namespace pumvale::ThirdSdk {

ThirdEvent& ThirdEvent::inst() {
    static ThirdEvent instance;
    return instance;
}

void ThirdEvent::SendEvent(THIRD_EVENT_TYPE eventType, engine::Json param) {
    ThirdThread::inst().MainThreadRun([this, eventType, param = std::move(param)] {
        // The lookup waits until the queued action runs, so a listener added after the send can
        // still hear the event.
        if (const auto entry = _list.find(eventType); entry != _list.end()) entry->second(param);
    });
}

void ThirdEvent::AddListener(THIRD_EVENT_TYPE eventType, const Listener& listener) {
    // Removing first keeps a listener from being called twice for one event.
    _list[eventType] -= listener;
    _list[eventType] += listener;
}

void ThirdEvent::RemoveListener(THIRD_EVENT_TYPE eventType, const Listener& listener) {
    const auto entry = _list.find(eventType);
    if (entry == _list.end()) return;
    entry->second -= listener;
    if (entry->second.empty()) _list.erase(entry);
}

} // namespace pumvale::ThirdSdk
