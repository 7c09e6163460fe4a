#pragma once
#include <array>

// Keys of the preference store (all 32-bit integers, 0 when absent). They are
// independent of the save file: deleting or resetting it leaves them alone.
namespace PrefKeys {
// Mode picker and contest modes.
inline constexpr const char* kLoadMode = "LoadMode";
inline constexpr const char* kOpponent = "Opponent";
inline constexpr const char* kOpponentAvatar = "OpponentAvatar";
inline constexpr const char* kLevel = "Level";
// Room cleaning and home menu.
inline constexpr const char* kRoomClean = "RoomClean";
inline constexpr const char* kModelArrive = "ModelArrive";
inline constexpr const char* kBed = "Bed";
inline constexpr const char* kRugs = "Rugs";
inline constexpr const char* kWindows = "Windows";
inline constexpr const char* kWallDec = "WallDec";
inline constexpr const char* kWalls = "Walls";
inline constexpr const char* kCurtains = "curtains";
inline constexpr const char* kSofa = "Sofa";
inline constexpr const char* kManageBed = "ManageBed";
inline constexpr const char* kManageRugs = "ManageRugs";
inline constexpr const char* kManageWindow = "ManageWindow";
inline constexpr const char* kManageWallDec = "ManageWallDec";
inline constexpr const char* kManageWalls = "ManageWalls";
inline constexpr const char* kManageSofa = "ManageSofa";
inline constexpr const char* kManageCurtain = "ManageCurtain";
// Consent dialog.
inline constexpr const char* kIsFirstTime = "IsFirstTime";
// The dress-up menu's daily gift: the local day (yyyymmdd) it was last taken.
inline constexpr const char* kDailyGiftDay = "DailyGiftDay";
// The player's text size: 0 Normal, 1 Large, 2 Larger.
inline constexpr const char* kTextSize = "TextSize";
// The player's volumes in hundredths (absent: full), and the wish for less motion (absent: the system's).
inline constexpr const char* kSoundVolume = "SoundVolume";
inline constexpr const char* kMusicVolume = "MusicVolume";
inline constexpr const char* kReducedMotion = "ReducedMotion";

inline constexpr std::array<const char*, 21> kAll = {
    kLoadMode,   kOpponent,     kOpponentAvatar, kLevel,       kRoomClean,  kModelArrive,   kBed,
    kRugs,       kWindows,      kWallDec,        kWalls,       kCurtains,   kSofa,          kManageBed,
    kManageRugs, kManageWindow, kManageWallDec,  kManageWalls, kManageSofa, kManageCurtain, kIsFirstTime,
};
}  // namespace PrefKeys
