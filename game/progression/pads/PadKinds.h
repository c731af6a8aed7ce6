#pragma once

#include "game/progression/pads/MoneyTrigger.h"

namespace VELMODEV::Component::Trigger {

/// Builds its facility.
class UnlockMoneyTrigger : public MoneyTrigger {
public:
    bool IsLocked() const { return !IsBought(); }

private:
    void Deliver() override;
};

/// Raises its facility's level. Its successors wait until a variant has been chosen.
class UpgradeMoneyTrigger : public MoneyTrigger {
public:
    /// The upgrade is complete.
    void EventOn() { NotifySuccessors(); }

private:
    void Deliver() override;
};

/// Hires its facility's staff member.
class StaffTrigger : public MoneyTrigger {
    Building& _building() const;
    void Deliver() override;
};

/// Hires or upgrades the worker of its slot.
class WorkerTrigger : public MoneyTrigger {
public:
    void Worker_StateChack();
    bool IsBought() const override;

private:
    void Deliver() override;
    /// The level that the pad sells; 0 for the hire.
    int Level() const;
};

} // namespace VELMODEV::Component::Trigger
