/*
 * Checks that references and event listeners notice when their target has died. A Counter serves
 * as the target: its count shows whether a delegate ran, and destroying it at a chosen moment
 * shows how the handle or the event copes.
 */
#include "engine/base/Event.h"
#include "engine/base/Ref.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Counter final : Object {
    void Add() { ++count; }
    void Reset() { count = 0; }
    int count = 0;
};

TEST(References, StayNullWhenAnotherObjectTakesTheSlotAndTheAddress) {
    std::optional<Counter> counter(std::in_place);
    const Ref<Counter> old = *counter;
    // The old counter is destroyed and the new one built in the same storage, so the address alone
    // cannot tell them apart.
    counter.emplace();

    // Without a reused slot the checks below would prove nothing.
    ASSERT_EQ(counter->handle().slot, old.handle().slot);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_THROW(old->Add(), std::logic_error);
}

TEST(References, DelegatesAreEqualByTargetAndFunction) {
    Counter first, second;
    Event<> event;
    event += {&first, &Counter::Add};
    event += {&second, &Counter::Add};

    // The first counter was never added with Reset, so this removes nothing. The next line removes
    // its match although the delegate is built anew.
    event -= {&first, &Counter::Reset};
    event -= {&second, &Counter::Add};
    event();

    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 0);
}

TEST(References, AListenerWhoseTargetDiesDuringTheEventIsSkipped) {
    Counter survivor;
    auto victim = std::make_unique<Counter>();
    Event<> event;
    // The killer is added first, so the victim is still listed when its turn comes.
    event += {&survivor, [&] { victim.reset(); }};
    event += {victim.get(), [] { ADD_FAILURE() << "a dead target was called"; }};
    event += {&survivor, &Counter::Add};

    event();

    EXPECT_EQ(survivor.count, 1);
    EXPECT_EQ(event.size(), 2u);
}

TEST(References, EventsCountTheListenersTheyHoldUntilTheyDropThem) {
    // The count spans all events in the process, so only differences from this start are compared.
    const long before = ListenersHeld();
    {
        Counter survivor;
        auto victim = std::make_unique<Counter>();
        Event<> event;
        event += {&survivor, &Counter::Add};
        event += {victim.get(), &Counter::Add};
        EXPECT_EQ(ListenersHeld(), before + 2);

        victim.reset();
        EXPECT_EQ(ListenersHeld(), before + 2) << "the dead one is still held";
        // Calling the event is what makes it drop the dead listener.
        event();
        EXPECT_EQ(ListenersHeld(), before + 1);
    }
    EXPECT_EQ(ListenersHeld(), before);
}

} // namespace
} // namespace engine
