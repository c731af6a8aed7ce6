#pragma once

#include <string>

#include <boost/describe/class.hpp>

// The records of the data-collection endpoint. Fields are its columns, in order.
namespace Tamberlo::Analytics::Server::Model {

struct BaseData {
    std::string date;
    std::string install_date;
    std::string country;
    int cohort = 0; ///< Days since installation.
    int cohort_play = 0; ///< Days played, less one.
    std::string user_id;
    std::string os;
    int session_count = 0;
    std::string version;
    int playtime_user = 0; ///< Seconds.
    int playtime_device = 0; ///< Seconds.
    int lv_current = 0;
    int lv_max = 0;
    std::string ab_status;
    std::string ab_config;
    int dynamic_tier = 0;
    std::string bundle_id;
    std::string campaign;
    std::string traffic_source;
    std::string device_id;
};
BOOST_DESCRIBE_STRUCT(BaseData, (),
                      (date, install_date, country, cohort, cohort_play, user_id, os, session_count, version,
                       playtime_user, playtime_device, lv_current, lv_max, ab_status, ab_config, dynamic_tier,
                       bundle_id, campaign, traffic_source, device_id))

/// The revenue of one ad.
struct IaaData : BaseData {
    std::string ad_format;
    std::string placement;
    std::string ad_unit_id;
    std::string idfa;
    std::string idfv;
    std::string network;
    std::string ad_placement;
    std::string waterfall;
    float revenue = 0;
};
BOOST_DESCRIBE_STRUCT(IaaData, (BaseData),
                      (ad_format, placement, ad_unit_id, idfa, idfv, network, ad_placement, waterfall, revenue))

} // namespace Tamberlo::Analytics::Server::Model
