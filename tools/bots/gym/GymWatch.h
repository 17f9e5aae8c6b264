#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Math.h"

#include <map>
#include <string>

namespace pumvale {
class Customer;
}

namespace bots {

/// Checks every frame what must hold in any game: nothing is logged as an error, the register counts the machines that are in use,
/// everyone is on the floor, and no unhurt customer stands in one place for good.
class GymWatch : public engine::Object {
public:
    GymWatch();

    /// The first thing that was wrong; empty while all is well.
    const std::string& fault() const { return _fault; }
    float longestWait() const { return _longestWait; }
    /// What the customer who stood longest was doing, when it had stood that long.
    const std::string& longestWaiter() const { return _longestWaiter; }
    /// What it does and what it waits for, in a line.
    static std::string Describe(const pumvale::Customer& customer);

private:
    struct Standing {
        engine::Vec3 position{0};
        double since = 0;
    };

    void Check();
    void CheckRegister();
    void CheckCustomers();

    std::map<engine::Handle, Standing> _standing;
    std::string _fault;
    float _longestWait = 0;
    std::string _longestWaiter;
};

} // namespace bots
