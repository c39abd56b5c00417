/*
 * Names the games service's achievements in one place, so that reporting and display use the same
 * strings. The constants exist at compile time, and All() gathers them into a fixed-size array.
 * The table in achievement_manager.cpp pairs each one with a counter and a threshold.
 */
#pragma once

#include <array>
#include <string_view>

namespace sarvoli {

// The achievements' identifiers as the games service's console issued them for this game.
struct AchievementIds {
    static constexpr std::string_view achievement_first_million_revenue = "CgkIsarvoli_first_million_revenue";
    static constexpr std::string_view achievement_10_million_revenue_club =
        "CgkIsarvoli_10_million_revenue_club";
    static constexpr std::string_view achievement_100_million_revenue_club =
        "CgkIsarvoli_100_million_revenue_club";
    // Three commas are those of 1,000,000,000; the revenue counter is in thousands, so the
    // threshold is 1000000.
    static constexpr std::string_view achievement_3_commas_club_billion_revenue =
        "CgkIsarvoli_3_commas_club_billion_revenue";
    static constexpr std::string_view achievement_25_customer_served = "CgkIsarvoli_25_customer_served";
    static constexpr std::string_view achievement_50_customer_served = "CgkIsarvoli_50_customer_served";
    static constexpr std::string_view achievement_100_customer_served = "CgkIsarvoli_100_customer_served";
    // The merchant ranks go on with customers served: silver is paired with 250, gold with 500 and
    // platinum with 1000.
    static constexpr std::string_view achievement_silver_merchant = "CgkIsarvoli_silver_merchant";
    static constexpr std::string_view achievement_gold_merchant = "CgkIsarvoli_gold_merchant";
    static constexpr std::string_view achievement_platinum_merchant = "CgkIsarvoli_platinum_merchant";
    static constexpr std::string_view achievement_3_star_madness = "CgkIsarvoli_3_star_madness";

    // All eleven, in the order the achievements screen lists them.
    static constexpr std::array<std::string_view, 11> All() {
        // The order has to stay that of kGoalFields, because AchievementManager::Goals() promises
        // its goals in this order.
        return {achievement_first_million_revenue,
                achievement_10_million_revenue_club,
                achievement_100_million_revenue_club,
                achievement_3_commas_club_billion_revenue,
                achievement_25_customer_served,
                achievement_50_customer_served,
                achievement_100_customer_served,
                achievement_silver_merchant,
                achievement_gold_merchant,
                achievement_platinum_merchant,
                achievement_3_star_madness};
    }
};

}  // namespace sarvoli
