/*
 * Declares the progression types by name, so that headers can refer to them without including
 * their definitions. The types stay in their own nested namespaces, and the using-declarations at
 * the end make those names usable directly in VELMODEV. Code that calls members or needs a size
 * must include the full definition.
 */
#pragma once

namespace VELMODEV {

class AdBuff;
class AreaManager;
class AreaSet;
class AreaUnlockTrigger;
class ConfirmUI;
class DancingMascotManager;
class MainPlaceRv;
class MainPlaceRVHandler;
class MainPlaceTriggerController;
class ProductionManager;
class RVItem;
class Status;
class TriggerMoney;
class UIBuff;
class UpgradeContent;
class UpgradeUI;

namespace Qorn {
class LevelUp;
class LockTrigger;
class ObjToggleController;
class TriggerManager;
struct TriggerSaveData;
class UISelector;
} // namespace Qorn

namespace Component::Trigger {
// Inside VELMODEV the plain name Component means this namespace, so the engine's base class has to
// be written engine::Component.
class MoneyTrigger;
class StaffTrigger;
class TriggerMoneyAnimation;
class UnlockMoneyTrigger;
class UpgradeMoneyTrigger;
class WorkerTrigger;
} // namespace Component::Trigger

namespace Component::UI {
class FacilityUpgradeUI;
class FacilityUpgradeUIContent;
} // namespace Component::UI

namespace Ads {
class InterstitialAd;
class RVCreatePoint;
} // namespace Ads

using Ads::InterstitialAd;
using Ads::RVCreatePoint;
using Component::Trigger::MoneyTrigger;
using Component::Trigger::StaffTrigger;
using Component::Trigger::TriggerMoneyAnimation;
using Component::Trigger::UnlockMoneyTrigger;
using Component::Trigger::UpgradeMoneyTrigger;
using Component::Trigger::WorkerTrigger;
using Component::UI::FacilityUpgradeUI;
using Component::UI::FacilityUpgradeUIContent;
using Qorn::LevelUp;
using Qorn::LockTrigger;
using Qorn::ObjToggleController;
using Qorn::TriggerManager;
using Qorn::TriggerSaveData;
using Qorn::UISelector;

} // namespace VELMODEV
