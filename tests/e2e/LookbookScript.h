#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/ContestScript.h"
#include "support/GameProcess.h"

// What the lookbook's end-to-end tests share: a contest that keeps a look, and
// the lookbook file's pieces as the game writes them.
namespace lookbook_script {
// A wedding look with a dress and earrings, sent to the judges, to the result panel.
inline std::string WeddingContest() {
    DriverScript s;
    StyleTheWeddingLook(s);
    s.Add("tap SubmitButton");
    s.Add("until-active levelComplete 30");
    return s.text;
}

inline bool AllOk(const GameProcess::Result& r) {
    for (auto& reply : r.replies)
        if (!reply.value("ok", false)) return false;
    return true;
}

inline nlohmann::json ReadJson(const GameProcess& game, const std::string& relative) {
    return nlohmann::json::parse(game.ReadFile(relative), nullptr, false);
}

inline void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A kept look as the file holds it; `picture` names its file in the pictures folder.
inline nlohmann::json Look(long long id, bool won, const std::string& picture) {
    return {{"id", id},
            {"mode", "IndianStreetModeThree"},
            {"date", "2025-03-0" + std::to_string(id % 9 + 1) + " 10:00:00"},
            {"items", {{{"category", "LongDress"}, {"item", "art/wardrobe/longdress/street_01.svg"}}}},
            {"playerScore", 30},
            {"opponentScore", won ? 20 : 40},
            {"winner", won ? "player" : "opponent"},
            {"picture", picture}};
}
}  // namespace lookbook_script
