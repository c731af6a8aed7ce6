#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "services/util/text/DateTime.h"

namespace Tamberlo::Core {

/// The service layer's own user record, apart from the game's saves. Setters only mark it changed; Save writes it.
/// It loads itself on first use.
class User {
public:
    static constexpr int SKIN_ID_MAX = 100;
    static constexpr int BANNER_ID_MAX = 10;
    static constexpr const char* FILENAME_BIGCOIN = "UserData_BigCoin";
    static constexpr bool USE_ENCODE_BIGCOIN = true;

    /// The fields are the file's keys, in its order.
    struct UserData {
        static constexpr const char* FILE_NAME = "UserData";

        int score = 0;
        int last_ranking = 0;
        std::string fb_id;
        int color = -1;
        int skin = -1;
        int item = -1;
        int coin = 0;
        int key = 0;
        int stage = 1;
        int cur_stage = 1;
        int adimpressionCount = 0;
        int rvimpressionCount = 0;
        int isimpressionCount = 0;
        std::string nick_name;
        std::string country = "US";
        std::string createTime = DateTime::Now().ToString();
        std::string updateTime;
        std::vector<int> banner_total_cnt = std::vector<int>(BANNER_ID_MAX + 1);
        std::vector<int> banner_daily_cnt = std::vector<int>(BANNER_ID_MAX + 1);
        /// The day of the month that each daily count belongs to.
        std::vector<int> banner_daily_time = std::vector<int>(BANNER_ID_MAX + 1);
        std::vector<int> skin_piece_cnt = std::vector<int>(SKIN_ID_MAX + 1);
        std::vector<bool> skin_unlock = std::vector<bool>(SKIN_ID_MAX + 1);
        std::vector<bool> skin_find = std::vector<bool>(SKIN_ID_MAX + 1);
        bool is_country_unlocked = false;
        bool is_reward_shown = false;
        int roundCoin = 0;
        bool isOnOpenAppAds = false;

        /// A missing or unreadable file gives a new record, which is written at once.
        static UserData LoadFromLocal();
        bool SaveToLocal();
        void InitCPBannerInfo();
    };

    /// Defined in BigCoin.h, since big integers are slow to compile.
    struct BigCoin;

    using ChangedCoinEvent = engine::Event<int>;

    /// Loads the record: afresh with `dataClear`, else only when none is loaded.
    static void Init(bool dataClear);
    static bool IsInitialize();
    /// Writes the record if it has changed. After a failed write it still counts as changed.
    static void Save();

    /// When the last full-screen ad closed, or else when the record was first used. Not saved.
    static DateTime& LastAdTime();
    /// Not saved.
    static int& LastLoseCoin();
    static ChangedCoinEvent& OnChangedCoinEvent();

    /// Whether the first launch is over, so that the boot may show an app-open ad.
    static bool IsOnOpenAppAds() { return Data().isOnOpenAppAds; }
    static void IsOnOpenAppAds(bool value);
    static bool IsRewardShown() { return Data().is_reward_shown; }
    static void IsRewardShown(bool value) { Edit().is_reward_shown = value; }
    static int Stage() { return Data().stage; }
    static void Stage(int value) { Edit().stage = value; }
    static int CurStage() { return Data().cur_stage; }
    static void CurStage(int value) { Edit().cur_stage = value; }

    static int AdImpressionCount() { return Data().adimpressionCount; }
    static void AdImpressionCount(int value) { Edit().adimpressionCount = value; }
    static int RvImpressionCount() { return Data().rvimpressionCount; }
    static void RvImpressionCount(int value) { Edit().rvimpressionCount = value; }
    static int IsImpressionCount() { return Data().isimpressionCount; }
    static void IsImpressionCount(int value) { Edit().isimpressionCount = value; }

    static int Score() { return Data().score; }
    static void Score(int value) { Edit().score = value; }
    static int LastRanking() { return Data().last_ranking; }
    static void LastRanking(int value) { Edit().last_ranking = value; }
    static int Skin() { return Data().skin; }
    static void Skin(int value) { Edit().skin = value; }
    static int Item() { return Data().item; }
    static void Item(int value) { Edit().item = value; }
    static int Color() { return Data().color; }
    static void Color(int value) { Edit().color = value; }
    static bool IsCountryUnlocked() { return Data().is_country_unlocked; }
    static void IsCountryUnlocked(bool value) { Edit().is_country_unlocked = value; }
    static std::string NickName() { return Data().nick_name; }
    static void NickName(std::string value) { Edit().nick_name = std::move(value); }
    static std::string Country() { return Data().country; }
    static void Country(std::string value) { Edit().country = std::move(value); }
    static std::string MOBILEANALYTICS_UID() { return Data().fb_id; }
    static void MOBILEANALYTICS_UID(std::string value) { Edit().fb_id = std::move(value); }

    // Balances never go below 0.
    static int Coin() { return Data().coin; }
    static void Coin(int value);
    static int RoundCoin() { return Data().roundCoin; }
    static void RoundCoin(int value);
    static int Key() { return Data().key; }
    static void Key(int value);

    // An id beyond the lists reads as nothing. Writing lengthens the skin lists, but not the banner lists.
    static int GetSkinCnt(unsigned skinID);
    static void IncreaseSkinCnt(unsigned skinID, int val);
    static bool IsSkinFound(unsigned skinID);
    static void SetSkinFound(unsigned skinID);
    static bool IsSkinUnlocked(unsigned skinID);
    static void SetSkinUnlocked(unsigned skinID);
    static void SetSkinUnlockedAll();
    static int GetBannerCount(unsigned bannerID);
    static int GetDailyBannerCount(unsigned bannerID);
    static void IncreaseBannerCount(unsigned bannerID);

private:
    static const UserData& Data();
    /// The record, marked as changed.
    static UserData& Edit();
};

} // namespace Tamberlo::Core
