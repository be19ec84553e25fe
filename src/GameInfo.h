/*
 * Keeps the game's constants and builds the outgoing links through one private helper, so they
 * differ only in their medium.
 */
#pragma once
#include <string>

namespace tessaly {

// The game's fixed facts and the campaign links to the publishing portal.
class GameInfo final {
public:
    GameInfo() = delete;

    static constexpr const char* VERSION = "1.31";
    static constexpr const char* DATE_UPDATE = "1 October 2018";
    static constexpr const char* GAME_NAME = "tessaly";
    static constexpr const char* PORTAL = "https://games.example.org/";
    // The one member that can change at run time. Links are built on each call, so a new value
    // shows in later links but not in strings already returned.
    static inline std::string DOMAIN = "localhost";

    static std::string getPreloaderLogoLink() { return link("g_prelogo"); }
    static std::string getMenuLogoLink() { return link("g_menulogo"); }
    static std::string getMoreGamesLink() { return link("g_moregames"); }
    static std::string getGameplayLogoLink() { return link("g_gameplay"); }

private:
    static std::string link(const char* medium) {
        return std::string(PORTAL) + "?utm_source=" + DOMAIN + "&utm_medium=" + medium + "&utm_campaign=" + GAME_NAME;
    }
};

}  // namespace tessaly
