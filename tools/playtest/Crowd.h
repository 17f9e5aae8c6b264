#pragma once

namespace playtest {

/// Brings customers in at the gym's gate until there are `customers`, to see what a bigger crowd costs. Returns how many there are.
/// They leave after their workouts as any other, and only the usual number are replaced.
int GrowCrowd(int customers);

} // namespace playtest
