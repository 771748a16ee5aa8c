// The id of each window, by name: the window table, the registrations and
// every window that opens, closes or asks after another use these.
#pragma once

namespace game {
namespace window_id {

constexpr int kLevel = 1;  // the level screen
constexpr int kMainMenu = 2;
constexpr int kMapInterface = 3;  // the interface over the city map
constexpr int kPause = 4;
constexpr int kOptions = 5;
constexpr int kHighScores = 6;
constexpr int kLevelSummary = 7;
constexpr int kTips = 8;
constexpr int kPlayerSelect = 9;
constexpr int kExit = 10;  // the main menu's exit question
constexpr int kMessage = 11;
constexpr int kCredits = 12;
constexpr int kLogo = 13;
constexpr int kAbort = 14;
constexpr int kContinue = 15;
constexpr int kPlayerAdd = 16;
constexpr int kPlayerDelete = 17;
constexpr int kShowHelp = 18;
constexpr int kDifficulty = 20;
constexpr int kHeroWall = 21;
constexpr int kExitOnClose = 22;  // the question when the program window is closed
constexpr int kComics = 23;
constexpr int kStatistics = 24;
constexpr int kTreasures = 25;
constexpr int kCastle = 26;
constexpr int kUpgrades = 27;
constexpr int kCityMap = 29;
constexpr int kManInfo = 30;
constexpr int kView = 31;
constexpr int kBuildInfo = 32;
constexpr int kMapResult = 33;
constexpr int kHappyPeople = 34;
constexpr int kLevelStart = 35;
constexpr int kLevelFailed = 36;
constexpr int kNewTrophy = 37;
constexpr int kFestival = 38;
constexpr int kNewMan = 39;
constexpr int kMapMessage = 40;
constexpr int kMapPopup = 41;
constexpr int kWallMessage = 42;
constexpr int kMapHelp = 43;
constexpr int kGameHelp = 44;
constexpr int kStatus = 45;
constexpr int kLevelPopup = 46;
constexpr int kEnd = 47;

}  // namespace window_id
}  // namespace game
