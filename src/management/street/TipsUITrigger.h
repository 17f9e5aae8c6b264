#pragma once

#include "engine/scene/Component.h"

namespace pumvale {

class Customer;

/// Shows over the customer in its trigger, at the front of the entrance queue, that the gym is full.
class TipsUITrigger final : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnUpdate() override;
    void ShowTip(bool isShow);

    engine::Ref<Customer> _customer;
    bool _isShow = false;
};

} // namespace pumvale
