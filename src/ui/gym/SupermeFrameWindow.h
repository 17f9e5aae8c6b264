#pragma once

#include "ui/gym/VideoOfferWindow.h"

namespace pumvale {

class Customer;

/// Offers to turn the VIP who is training into a super customer.
class SupermeFrameWindow final : public VideoOfferWindow {
public:
    explicit SupermeFrameWindow(Customer* customer);

private:
    void OnInit() override;
    void OnVideoSuperme();
    void CloseBtnClick() override;

    engine::Ref<Customer> _customer;
};

} // namespace pumvale
