#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A kept look's number: 64-bit, so a lookbook never runs out of them in practice,
// and checked at the limit all the same.
using LookId = std::int64_t;

// What the model wore, back to front: category, item picture.
using Outfit = std::vector<std::pair<std::string, std::string>>;

// One kept look. Its picture is a PNG in the lookbook's pictures folder.
struct LookEntry {
    LookId id = 0;
    std::string mode;
    std::string date;
    // The outfit as the file holds it, a JSON array of {"category", "item"}: made
    // into strings only for the look shown (LookbookFile::Items), so ten thousand
    // looks read without a hundred thousand strings.
    std::string itemsText = "[]";
    int playerScore = 0;
    int opponentScore = 0;
    bool playerWon = false;
    std::string picture;  // file name in the pictures folder; empty: none is kept (yet)

    bool operator==(const LookEntry&) const = default;
};

// The text of "Lookbook.json": {"nextId": N, "looks": [look, ...]}. Read by a
// reader of its own that goes over the text once and makes nothing but the
// looks, so ten thousand looks read in milliseconds; it takes exactly the JSON
// a general parser takes.
namespace LookbookFile {
struct Parsed {
    std::vector<LookEntry> looks;  // the good ones, in file order, each id once
    LookId highestTaken = 0;       // the highest id the text gives out, nextId included
    bool refused = false;          // some element was not a look or repeated an id
};

// nullopt: not JSON, or not an object with a "looks" array.
std::optional<Parsed> Parse(std::string_view text);
// The file's text; nextId first, so a glance at the head of a file finds it.
std::string ToText(const std::vector<LookEntry>& looks, LookId nextId);
// The outfit of a look; its text, for a new look.
Outfit Items(const LookEntry& look);
std::string ItemsText(const Outfit& items);
// The highest id anything in a damaged text names ("id": N or "nextId": N + 1
// would give out), however little of it is JSON; 0 when it names none.
LookId HighestIdNamed(std::string_view text);
}  // namespace LookbookFile
