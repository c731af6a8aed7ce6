/*
 * Boils the saves in a data folder down to named figures, each with the files it rests on. The
 * constructor takes the tutorial, the user and then each stage, and notes on the way where the
 * files contradict each other. Those notes raise nothing until ExpectBalanced is called, whereas a
 * save that does not decode raises at once. The other checks match the figures of two or three
 * ledgers by name and put all their complaints into one exception.
 */
#include "tools/survival/Ledger.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

#include <fmt/format.h>

#include "game/core/save/DataManager.h"
#include "game/core/save/StageFile.h"
#include "game/core/tables/GameInfo.h"
#include "game/core/tables/TriggerKeys.h"
#include "game/progression/pads/TriggerSaveData.h"

using namespace engine;
using namespace VELMODEV;

namespace survival {
namespace {

/// Wallets and the remains of prices are rounded when they are saved.
constexpr double kRounding = 2;

template <class Reader>
auto ReadOrEmpty(const Path& folder, const std::string& key, Reader read) -> decltype(read("")) {
    // Tested first because ReadRecord raises an exception for a missing file, which here just
    // means a default record.
    if (!std::filesystem::exists(folder / FileOfRecord(key))) return {};
    try {
        return read(ReadRecord(folder, key));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("the save {} does not decode: {}", key, error.what()));
    }
}

// The key of a pad decides which record proves its purchase: the building, the worker or, failing
// both, the open areas in the pad file.
bool IsBought(const std::string& key, const StageData& record, const TriggerSaveData& pads) {
    const TriggerKeyParts pad = ReadTriggerKey(key);
    if (pad.facility && record.buildingDatas.contains(*pad.facility)) {
        const BuildingData& building = record.buildingDatas.at(*pad.facility);
        if (pad.kind == TriggerType::_Staff) return building.HireStaff;
        // A pad of another kind counts as bought once its building is in the record at level 0 or
        // above.
        return building.Level >= (pad.kind == TriggerType::_Lv2 ? 2 : pad.kind == TriggerType::_Lv1 ? 1 : 0);
    }
    if (pad.worker && record.workerDatas.contains(*pad.worker)) {
        const WorkerData& worker = record.workerDatas.at(*pad.worker);
        // The distance from Worker_Unlock is the speed level needed: 0 for the unlocking pad
        // itself, 1 for the kind numbered one higher.
        return worker.HireWorker && worker.SpeedLevel >= IntOf(pad.kind) - IntOf(TriggerType::Worker_Unlock);
    }
    return pads.IsAreaOpen(key);
}

// Adds up the prices of the levels already bought. With costs of 100, 200 and 400, level 2 gives
// 300. The clamp keeps a level outside the table from reading past its ends.
int OfficeCost(const UpgradeOfficeData& office, Upgrade upgrade) {
    const std::vector<int> costs = GameInfo::GetUpgradeOfficeCost(upgrade);
    const int level = std::clamp(office.GetLevel(upgrade), 0, static_cast<int>(costs.size()));
    return std::accumulate(costs.begin(), costs.begin() + level, 0);
}

double SlackOf(const std::string& figure) { return figure.ends_with("money") ? kRounding : 0; }

void ExpectNone(const std::vector<std::string>& complaints) {
    if (!complaints.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(complaints, "; ")));
}

} // namespace

Ledger::Ledger(const Path& folder) {
    const auto tutorial = ReadOrEmpty(folder, "Tutorial", Deserialize<TutorialData>);
    // A relaunch may go back a step or two, to one that can be staged afresh.
    Enter("tutorial finished", tutorial.TutorialCount >= IntOf(TutorialOrder::TutorialEnd), {"Tutorial"});
    Enter("shop lessons", tutorial.GoodsShopTutorial + tutorial.SnackShopTutorial, {"Tutorial"});

    const auto user = ReadOrEmpty(folder, "User", Deserialize<User>);
    Enter("furthest stage", IntOf(user.progressStage), {"User"});
    for (const auto& skin : user.userHasSkinList) Enter("skin " + skin.keyCode, !skin.isLocked, {"User"});
    EnterSkinsUse(user);
    for (const Stage stage : kStages) EnterStage(folder, stage, user);
}

void Ledger::EnterSkinsUse(const User& user) {
    const auto& rows = GameInfo::skinPackageDatas();
    const auto& skins = user.userHasSkinList;
    int beyondPrice = 0;
    // A skin's position in the saved list serves as its row id. The price is taken as one video at
    // least, so a skin that costs none is not counted at 0 videos.
    for (std::size_t id = 0; id < skins.size() && rows.contains(static_cast<int>(id)); ++id)
        beyondPrice += skins[id].currentVideoCount >= std::max(1, rows.at(static_cast<int>(id)).costVideo) ? 1 : 0;
    Enter("skins with their videos all watched", beyondPrice, {"User"});

    // A negative number becomes a huge index here, which the bounds check below turns down.
    const auto worn = static_cast<std::size_t>(user.currentSkinNum);
    const bool free = rows.contains(user.currentSkinNum) && rows.at(user.currentSkinNum).costDia == 0 &&
                      rows.at(user.currentSkinNum).costVideo == 0;
    Enter("a skin worn that is not owned", !free && worn < skins.size() && skins[worn].isLocked, {"User"});
}

void Ledger::EnterStage(const Path& folder, Stage stage, const User& user) {
    const std::string name = NameOf(stage);
    const std::string padFile = name + "_Trigger";
    const StageSettingData& setting = GameInfo::StageSettingInfo().at(stage);
    const StageData record =
        ReadOrEmpty(folder, name, [&](const std::string& json) { return StageFromJson(json, name); });
    const TriggerSaveData pads = ReadOrEmpty(folder, padFile, TriggerSaveData::FromJson);
    const auto stars = user.stageStarData.contains(stage) ? user.stageStarData.at(stage) : User::StageStarData{};
    const auto isBought = [&](const std::string& key) { return IsBought(key, record, pads); };

    const auto wallet = static_cast<std::size_t>(IntOf(stage));
    // Money counts as earned whether it is still in the wallet or already spent, so that buying
    // does not look like a loss. With 300 in the wallet, a pad bought for 200 and another of 500
    // with 120 left to pay, the sum is 300 + 200 + 380 = 880.
    double earned = wallet < user.stageMoneys.size() ? user.stageMoneys[wallet] : 0;
    int pointsDue = 0;
    for (const auto& [key, row] : setting.TriggerInfo) {
        if (key == kEndTriggerKey) continue;
        const bool bought = isBought(key);
        const bool isArea = EnumNamed<Area>(key).has_value();
        const bool onOffer = pads._savetriggerdata.contains(key);
        // A pad that needs no other is never due, so its absence from the offers is no
        // contradiction.
        const bool due = !row.needkey.empty() && std::ranges::all_of(row.needkey, isBought);
        Enter(fmt::format("{} {}", name, key), bought, {isArea ? padFile : name});
        if (bought) pointsDue += row.exp;
        earned += bought ? row.cost : onOffer ? row.cost - static_cast<double>(pads._savetriggerdata.at(key)) : 0;

        if (bought && onOffer) contradictions.push_back(fmt::format("{} sells {} again", name, key));
        if (!bought && !onOffer && due) contradictions.push_back(fmt::format("{} does not offer {}", name, key));
    }
    for (const Upgrade upgrade : {Upgrade::Speed, Upgrade::Power}) {
        Enter(fmt::format("{} office {}", name, NameOf(upgrade)), record.upgradeOfficeData.GetLevel(upgrade), {name});
        earned += OfficeCost(record.upgradeOfficeData, upgrade);
    }
    Enter(name + " money", earned, {"User", name, padFile});
    Enter(name + " star points", stars.StarPoint, {"User"});
    Enter(name + " level", stars.StarLevel - 1, {"User"});

    // A park finished before the folder was laid out (as the trials lay out a later park) has its stars but never had
    // a pad file, nor the purchases behind it.
    const bool finishedBefore = stars.LevelMax && !std::filesystem::exists(folder / FileOfRecord(padFile));
    // Purchases at the top level bring no points.
    if (!finishedBefore &&
        (stars.StarPoint > pointsDue || (stars.StarPoint < pointsDue && stars.StarLevel < setting.MaxLevel))) {
        // Too many points are a contradiction at every level, too few only below the top one. For
        // purchases worth 50, 60 points are reported anywhere, but 40 only while the level can
        // still rise.
        contradictions.push_back(
            fmt::format("{} has {} star points for purchases worth {}", name, stars.StarPoint, pointsDue));
    }
}

// Yes-or-no facts go in as 1 or 0, so losing one is a fall like any other. The assignment replaces
// an older figure of that name along with its files, before the new files are appended.
void Ledger::Enter(const std::string& name, double value, const std::vector<std::string>& records) {
    Figure& figure = figures[name] = {.value = value};
    std::ranges::transform(records, std::back_inserter(figure.files), FileOfRecord);
}

// A missing figure reads as 0, so one that vanished from a later ledger shows up as a loss if it
// stood above 0.
double Ledger::ValueOf(const std::string& name) const { return figures.contains(name) ? figures.at(name).value : 0; }

bool Ledger::HasBought(Stage stage, const std::string& pad) const {
    return ValueOf(fmt::format("{} {}", NameOf(stage), pad)) > 0;
}

void Ledger::ExpectBalanced() const { ExpectNone(contradictions); }

void Ledger::ExpectNothingLostSince(const Ledger& earlier, const Path& excused) const {
    std::vector<std::string> losses;
    for (const auto& [name, figure] : earlier.figures) {
        // Money may drop from 1000 to 998 but not to 997. One excused file among several is enough
        // to excuse the figure.
        if (ValueOf(name) >= figure.value - SlackOf(name) || std::ranges::count(figure.files, excused) > 0) continue;
        losses.push_back(fmt::format("{} fell from {} to {}", name, figure.value, ValueOf(name)));
    }
    ExpectNone(losses);
}

void Ledger::ExpectNothingGainedSince(const Ledger& earlier) const {
    const auto rose = [&](const std::string& name) { return ValueOf(name) > earlier.ValueOf(name) + SlackOf(name); };
    // A level gained in one stage excuses more money in all of them, since the reward may lie in
    // another stage's wallet.
    const bool rewarded = std::ranges::any_of(kStages, [&](Stage stage) { return rose(NameOf(stage) + " level"); });
    const bool newGame = earlier.ValueOf("Stage1 money") == 0;
    std::vector<std::string> gains;
    for (const auto& [name, figure] : figures) {
        // Only figures of stages are held to this rule. Purchases and star points must not rise
        // even when a level did.
        if (!name.starts_with("Stage") || name.ends_with("level") || !rose(name)) continue;
        if (name.ends_with("money") && (rewarded || newGame)) continue;
        gains.push_back(fmt::format("{} rose from {} to {}", name, earlier.ValueOf(name), figure.value));
    }
    ExpectNone(gains);
}

void Ledger::ExpectNothingAbove(const Ledger& first, const Ledger& second) const {
    std::vector<std::string> gains;
    for (const auto& [name, figure] : figures) {
        // With 100 and 400 in the other two ledgers, money may reach 402, while a figure without
        // slack may not pass the greater value.
        const double bound = std::max(first.ValueOf(name), second.ValueOf(name)) + SlackOf(name);
        if (figure.value > bound) gains.push_back(fmt::format("{} rose to {}, above {}", name, figure.value, bound));
    }
    ExpectNone(gains);
}

} // namespace survival
