#pragma once

namespace stress {

struct Plan;
class Trials;

/// The part of the `saves` run that damages the file itself rather than the values in it.
void DamageSaveFiles(const Plan& plan, Trials& trials);

} // namespace stress
