/*
 * Holds the player's record and the big-coin balance in per-run state and keeps them in two files.
 * Readers go through Data or Loaded, which load the files on first use. Changes to the record go
 * through Edit, which marks the state as unsaved, and Save writes both files only when that mark
 * is set. Setting either kind of coin also raises an event once the new value is stored.
 */
#include "services/app/user/User.h"

#include <boost/describe/class.hpp>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/storage/FileStore.h"
#include "engine/storage/Json.h"
#include "services/app/user/BigCoin.h"
#include "services/app/user/FileSaveUtil.h"

using namespace engine;

namespace Tamberlo::Core {

// Code that walks this description does not see a member left out of the list, so a new field has
// to be added here as well.
BOOST_DESCRIBE_STRUCT(User::UserData, (),
                      (score, last_ranking, fb_id, color, skin, item, coin, key, stage, cur_stage, adimpressionCount,
                       rvimpressionCount, isimpressionCount, nick_name, country, createTime, updateTime,
                       banner_total_cnt, banner_daily_cnt, banner_daily_time, skin_piece_cnt, skin_unlock, skin_find,
                       is_country_unlocked, is_reward_shown, roundCoin, isOnOpenAppAds))

namespace {

struct Store {
    std::optional<User::UserData> _data;
    bool _dirty = false;
    BigInteger _bigCoin;
    int _lastLoseCoin = 0;
    // Starts at the moment the store is made; it is not part of the saved record.
    DateTime lastAdTime = DateTime::Now();
    User::ChangedCoinEvent onChangedCoin;
    User::BigCoin::ChangeBigCoinEvent onChangeBigCoin;
};

Store& State() { return PerRun<Store>(); }

// Init and what it calls must use State instead, because Loaded calls Init while no record is set
// and the two would recurse.
Store& Loaded() {
    if (!User::IsInitialize()) User::Init(false);
    return State();
}

BigInteger LoadBigCoin() {
    const std::string text =
        FileSaveUtil::Load(User::FILENAME_BIGCOIN, User::USE_ENCODE_BIGCOIN, User::USE_ENCODE_BIGCOIN);
    BigInteger value;
    for (const char digit : text::Trim(text)) {
        if (digit < '0' || digit > '9') {
            const std::string name = User::USE_ENCODE_BIGCOIN ? ExtensionMethod::EncodeToBase64(User::FILENAME_BIGCOIN)
                                                              : std::string(User::FILENAME_BIGCOIN);
            LogWarning("{} holds no whole number of big coins; they count as 0.", Files().PathOf(name));
            return 0;
        }
        // For "120" the value goes 1, 12, 120. Empty text leaves it at 0, and a minus sign is
        // rejected above just as a letter is.
        value = value * 10 + (digit - '0');
    }
    return value;
}

template <class T>
T EntryOf(const std::vector<T>& list, unsigned id) {
    return id < list.size() ? list.at(id) : T{};
}

template <class T>
void SetEntry(std::vector<T>& list, unsigned id, T value) {
    // Id 5 in a list of 3 grows it to 6, with default entries between. Where size_t is wider than
    // unsigned, converting before the addition keeps the largest id from wrapping to 0.
    if (id >= list.size()) list.resize(std::size_t{id} + 1);
    list.at(id) = value;
}

} // namespace

User::UserData User::UserData::LoadFromLocal() {
    UserData record;
    try {
        record = Deserialize<UserData>(FileSaveUtil::Load(FILE_NAME, true, true));
    } catch (const std::exception&) {
        // The bad file is moved before the save, which would otherwise overwrite it. The failed
        // assignment left the record with its defaults, and those are saved.
        FileSaveUtil::MoveAside(FILE_NAME, true);
        record.SaveToLocal();
    }

    if (record.banner_total_cnt.empty()) record.InitCPBannerInfo();
    // The three lists are read by one index.
    const std::size_t banners = std::max<std::size_t>(record.banner_total_cnt.size(), BANNER_ID_MAX + 1);
    // Lists shorter than BANNER_ID_MAX + 1 are padded with zeros, so the at calls on the daily
    // lists stay in range for an id checked against the totals.
    for (auto* list : {&record.banner_total_cnt, &record.banner_daily_cnt, &record.banner_daily_time})
        list->resize(banners);
    return record;
}

bool User::UserData::SaveToLocal() {
    updateTime = DateTime::Now().ToString();
    return FileSaveUtil::Save(FILE_NAME, Serialize(*this), true, true);
}

void User::UserData::InitCPBannerInfo() {
    banner_total_cnt = banner_daily_cnt = banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);
}

void User::Init(bool dataClear) {
    if (dataClear || !IsInitialize()) State()._data = UserData::LoadFromLocal();
    State()._bigCoin = LoadBigCoin();
}

bool User::IsInitialize() { return State()._data.has_value(); }

void User::Save() {
    Store& store = Loaded();
    if (!store._dirty) return;
    // The coins are written only after the record succeeds. If either write fails the mark stays,
    // and the next Save writes the record and the coins again.
    const bool written =
        store._data.value().SaveToLocal() &&
        FileSaveUtil::Save(FILENAME_BIGCOIN, store._bigCoin.str(), USE_ENCODE_BIGCOIN, USE_ENCODE_BIGCOIN);
    store._dirty = !written;
}

const User::UserData& User::Data() { return Loaded()._data.value(); }

User::UserData& User::Edit() {
    Loaded()._dirty = true;
    return State()._data.value();
}

DateTime& User::LastAdTime() { return State().lastAdTime; }
int& User::LastLoseCoin() { return State()._lastLoseCoin; }
User::ChangedCoinEvent& User::OnChangedCoinEvent() { return State().onChangedCoin; }
User::BigCoin::ChangeBigCoinEvent& User::BigCoin::OnChangeBigCoinEvent() { return State().onChangeBigCoin; }

void User::IsOnOpenAppAds(bool value) {
    // An unchanged value skips Edit, so it does not cause a save.
    if (value != IsOnOpenAppAds()) Edit().isOnOpenAppAds = value;
}

void User::Coin(int value) {
    Edit().coin = std::max(value, 0);
    // Listeners get the stored amount: setting -5 is reported as 0.
    OnChangedCoinEvent()(Coin());
}

const BigInteger& User::BigCoin::Value() { return Loaded()._bigCoin; }

void User::BigCoin::Value(const BigInteger& value) {
    Loaded()._bigCoin = value < 0 ? BigInteger() : value;
    State()._dirty = true;
    OnChangeBigCoinEvent()(Value());
}

void User::RoundCoin(int value) { Edit().roundCoin = std::max(value, 0); }
void User::Key(int value) { Edit().key = std::max(value, 0); }

int User::GetSkinCnt(unsigned skinID) { return EntryOf(Data().skin_piece_cnt, skinID); }
void User::IncreaseSkinCnt(unsigned skinID, int val) {
    SetEntry(Edit().skin_piece_cnt, skinID, GetSkinCnt(skinID) + val);
}
bool User::IsSkinFound(unsigned skinID) { return EntryOf(Data().skin_find, skinID); }
void User::SetSkinFound(unsigned skinID) { SetEntry(Edit().skin_find, skinID, true); }
bool User::IsSkinUnlocked(unsigned skinID) { return EntryOf(Data().skin_unlock, skinID); }
void User::SetSkinUnlocked(unsigned skinID) { SetEntry(Edit().skin_unlock, skinID, true); }
void User::SetSkinUnlockedAll() { Edit().skin_unlock.assign(Data().skin_unlock.size(), true); }

int User::GetBannerCount(unsigned bannerID) { return EntryOf(Data().banner_total_cnt, bannerID); }

int User::GetDailyBannerCount(unsigned bannerID) {
    if (bannerID >= Data().banner_total_cnt.size()) return 0;
    // The count belongs to the day of the month stored beside it. A count stamped 14 and read on
    // the 15th becomes 0 with stamp 15, so this getter can mark the record as unsaved.
    if (const int today = DateTime::Now().DayOfMonth(); today != Data().banner_daily_time.at(bannerID)) {
        Edit().banner_daily_cnt.at(bannerID) = 0;
        Edit().banner_daily_time.at(bannerID) = today;
    }
    return Data().banner_daily_cnt.at(bannerID);
}

void User::IncreaseBannerCount(unsigned bannerID) {
    if (bannerID >= Data().banner_total_cnt.size()) return;
    ++Edit().banner_total_cnt.at(bannerID);
    // The getter first resets a count from another day, so 4 stamped yesterday becomes 1.
    Edit().banner_daily_cnt.at(bannerID) = GetDailyBannerCount(bannerID) + 1;
}

} // namespace Tamberlo::Core
