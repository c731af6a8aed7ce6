#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/core/Singleton.h"
#include "game/core/tables/StageSettingData.h"
#include "game/progression/pads/TriggerSaveData.h"

namespace VELMODEV::Qorn {

/// A stage's unlock graph: its pads by key, their saved state, and the features that start when a given pad is paid.
class TriggerManager : public Singleton<TriggerManager> {
public:
    using TriggerTable = decltype(StageSettingData::TriggerInfo);

    engine::Ref<RVCreatePoint> rvCreatPoint;
    TriggerSaveData _triggerSaveData;
    tsl::ordered_map<std::string, engine::Ref<MoneyTrigger>> _ref_triggerDict;
    std::vector<engine::Ref<LockTrigger>> lockTriggers;

    /// A second pad with the same key is refused with an error.
    void TriggerDict_Add(const std::string& key, MoneyTrigger& triggercode);
    /// None when the scene has no such pad.
    engine::Ref<MoneyTrigger> FindPad(const std::string& key) const;
    static const TriggerTable& TriggerSettingDic();

    /// In the frame the stage has loaded: reads the pad file and wires the graph.
    void SceneAwake();
    /// On the first playable frame: shows the pads on offer and lets the visitors in.
    void SceneStart();
    /// Before the stage is left: no pad reaches a subscriber after this.
    engine::Task TriggerAllStop();

    void SaveTriggerData() const;
    void Trigger_DataLoad();
    /// Writes the user, stage and pad files so that they land together or not at all.
    void SaveProgress() const;

    /// Shows or hides every pad on offer.
    void TriggerOn(bool isOn) const;
    void LockTrigger_Check() const;
    void Sns_Setting() const;
    /// The facility whose building starts the money and speed pickups.
    static FacilityKeys GetMoneyRVTarget();

private:
    void Trigger_Init();
    void DropUnknownPads();
    void BeginFirstVisit();
    void RebuildFromRecords();
    void ADSetting();
    void RvItemSetting();
    void EssentialUIOpen_Init();
    void ReviewEventSetting_And_BannelAD();

    /// Raises an exception when the scene has no such pad.
    MoneyTrigger& Pad(const std::string& key) const;
    /// Does nothing when the scene has no such pad.
    void WhenPaid(const std::string& key, std::function<void()> action);
    /// Runs the action now if the facility has had that step, else when the step's pad is paid.
    void OnceBought(FacilityKeys facility, TriggerType step, std::function<void()> action);

    /// Whose pad file has been read. Travel changes the selected stage while this scene is still there.
    std::optional<Stage> loadedStage;
};

} // namespace VELMODEV::Qorn
