#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>
#include <tsl/ordered_map.h>

#include "game/core/Enums.h"
#include "game/core/Fwd.h"

namespace VELMODEV::DB {

struct DBClass {
    /// Raised by a save that asks for it. Not stored.
    std::function<void()> OnValueChanged;
};

/// The player's record: everything that is not tied to the facilities of one stage.
struct User : DBClass {
    struct UserSkinData {
        /// The skin's id as text.
        std::string keyCode;
        bool isLocked = true;
        /// Rewarded videos watched towards its price.
        int currentVideoCount = 0;
    };

    struct StageStarData {
        bool LevelMax = false;
        int StarLevel = 1;
        int StarPoint = 0;
    };

    static constexpr int stageAmountCount = static_cast<int>(Stage::End);

    /// By Stage.
    std::vector<float> stageMoneys;
    float passTicket = 0;
    int currentSkinNum = 0;
    /// By skin id.
    std::vector<UserSkinData> userHasSkinList;
    /// The furthest stage reached; End once the last is finished.
    Stage progressStage = Stage::Stage1;
    Stage SelectedStage = Stage::Stage1;
    /// These three are the whole-game stars of early versions. StarLevel is -1 once they have been converted.
    int MaxStarPoint = 0;
    int StarPoint = 0;
    int StarLevel = 0;
    bool YoutubeClick = false;
    bool InstagramClick = false;
    bool TikTokClick = false;
    /// The app version that last created or migrated the record.
    std::optional<std::string> Version;
    tsl::ordered_map<Stage, StageStarData> stageStarData;

    /// The money list, with an entry for every stage.
    std::vector<float>& stageMoney();
    /// The selected stage's money. Both setters refresh their counter on the HUD.
    float StageMoney() const;
    void StageMoney(float money);
    float PassTicket() const { return passTicket; }
    void PassTicket(float tickets);
    void AddMoney(int amount) { StageMoney(StageMoney() + static_cast<float>(amount)); }
    void UseMoney(int useMoney) { StageMoney(StageMoney() - static_cast<float>(useMoney)); }
    /// These two leave the HUD as it is.
    void SetAmount(GoodsType type, float amount);
    void SetNextStageMoney(Stage stage, int reward);

    /// The stars of the selected stage.
    int StageLevel() const;
    int StagePoint() const;
    int StageMaxPoint() const;
    /// Adds nothing at the stage's top level.
    void GetStarPoint(int amount);
    /// Saves the record.
    void LevelUp();

    static Stage currentStageCount(const User& user) { return user.SelectedStage; }
    static Stage CurrentStage(const User& user) { return user.SelectedStage; }
    static int StageCount() { return stageAmountCount; }
};

BOOST_DESCRIBE_STRUCT(User::UserSkinData, (), (keyCode, isLocked, currentVideoCount))
BOOST_DESCRIBE_STRUCT(User::StageStarData, (), (LevelMax, StarLevel, StarPoint))
BOOST_DESCRIBE_STRUCT(User, (),
                      (stageMoneys, passTicket, currentSkinNum, userHasSkinList, progressStage, SelectedStage,
                       MaxStarPoint, StarPoint, StarLevel, YoutubeClick, InstagramClick, TikTokClick, Version,
                       stageStarData))

} // namespace VELMODEV::DB
