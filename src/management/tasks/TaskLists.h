#pragma once

// Each lets tree files name one family of the gym's tasks.
namespace pumvale {

void RegisterCustomerTasks();
void RegisterStaffTasks();
void RegisterPorterTasks();
void RegisterGuideConditions();
void RegisterGuideActions();

} // namespace pumvale
