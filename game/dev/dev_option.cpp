/*
 * Start runs Init before UpdateFields, so a subclass can fill its fields from what Init looked up.
 */
#include "game/dev/dev_option.hpp"

void DevOption::Start() {
    Init();
    UpdateFields();
}

void DevOption::ChangeProperty() {
    OnPropertyChanged.Raise(this);
}
