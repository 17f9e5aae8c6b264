#pragma once

namespace playtest {

/// Brings customers in at the gym's gate, or sends away those who have not gone in yet, until there are `customers`, to see what a
/// crowd of that size costs. Returns how many there are: those inside stay, so there may be more.
/// They leave after their workouts as any other, and only the usual number are replaced.
int SetCrowd(int customers);

} // namespace playtest
