#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "state/SaveData.h"

// Converts the save record to and from the save file's text.
namespace SaveDataJson {
// Nesting deeper than this cannot be a save file (ours goes three levels deep);
// refusing it early keeps hostile files from costing stack or time.
inline constexpr int kMaxDepth = 16;

// The file text: members in declaration order, four spaces a level, no trailing
// newline. Text that is not valid UTF-8 is written with replacement characters.
std::string ToText(const SaveData& record);

// The text the digest is computed from: a snapshot built with the full
// constructor, so only levels, coins, stars, players and locks count.
std::string SnapshotText(const SaveData& live);

// nullopt (and why) if the text is not one JSON object within the depth limit
// holding at least one of the record's members.
std::optional<nlohmann::json> Parse(const std::string& text, std::string* error = nullptr);

// Overwrites the record with the members present in the object. A member of the
// wrong type, or an integer outside 32 bits, keeps the value in memory and is
// logged; within a list a bad element takes the element default in its place.
// Returns how many were refused.
int Apply(const nlohmann::json& object, SaveData& record);
}  // namespace SaveDataJson
