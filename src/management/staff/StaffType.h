/*
 * Lists the staff kinds; their order matters, because `StaffUnlockProbe` passes the number to its
 * widget.
 */
#pragma once

namespace pumvale {

enum class StaffType { TicketMan, Cleaner, Porter, RepairMan, Maxs };

} // namespace pumvale
