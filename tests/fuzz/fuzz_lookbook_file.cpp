// Any bytes as the lookbook file. The lookbook's own reader takes exactly what a
// general JSON parser takes, with the same looks; whatever it takes writes out
// and reads back the same; loading never crashes, and a look kept after it is
// numbered above every id the bytes name.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "FuzzFolder.h"
#include "lookbook/Lookbook.h"
#include "lookbook/LookbookFile.h"

using fuzzfolder::Check;
using nlohmann::json;

namespace {
std::optional<int64_t> Int64(const json& v) {
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? std::optional<int64_t>(static_cast<int64_t>(v.get<uint64_t>()))
                   : std::nullopt;
    if (v.is_number_integer()) return v.get<int64_t>();
    return std::nullopt;
}

std::optional<int> Int32(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return std::nullopt;
    auto v = Int64(*it);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}

const std::string* Str(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

struct ExpectedLook {
    LookEntry entry;
    Outfit outfit;
};

// The same look, its outfit compared item by item (the text keeps the file's own spelling).
bool Same(const LookEntry& got, const ExpectedLook& want) {
    LookEntry a = got, b = want.entry;
    a.itemsText = b.itemsText = "";
    return a == b && LookbookFile::Items(got) == want.outfit;
}

// What a look is, read from a general parser's tree: the oracle for the lookbook's reader.
std::optional<ExpectedLook> Reference(const json& o) {
    if (!o.is_object()) return std::nullopt;
    ExpectedLook look;
    auto id = o.contains("id") ? Int64(o["id"]) : std::nullopt;
    auto ps = Int32(o, "playerScore"), os = Int32(o, "opponentScore");
    auto mode = Str(o, "mode"), date = Str(o, "date"), winner = Str(o, "winner"), picture = Str(o, "picture");
    if (!id || *id <= 0 || !ps || !os || !mode || !date || !winner || !picture) return std::nullopt;
    if (picture->find('/') != std::string::npos || picture->find('\\') != std::string::npos || *picture == "." ||
        *picture == "..")
        return std::nullopt;
    if (*winner != "player" && *winner != "opponent") return std::nullopt;
    auto items = o.find("items");
    if (items == o.end() || !items->is_array()) return std::nullopt;
    for (const json& item : *items) {
        if (!item.is_object()) return std::nullopt;
        auto category = Str(item, "category"), path = Str(item, "item");
        if (!category || !path) return std::nullopt;
        look.outfit.emplace_back(*category, *path);
    }
    look.entry.id = *id;
    look.entry.playerScore = *ps;
    look.entry.opponentScore = *os;
    look.entry.mode = *mode;
    look.entry.date = *date;
    look.entry.playerWon = *winner == "player";
    look.entry.picture = *picture;
    return look;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = fuzzfolder::Folder("dressup-fuzz-lookbook");
    static bool setUp = [] {
        Lookbook::SetSyncToDisk(false);
        return true;
    }();
    (void)setUp;
    std::string text(reinterpret_cast<const char*>(data), size);

    // The reader against a general parser.
    auto parsed = LookbookFile::Parse(text);
    json root = json::parse(text, nullptr, false);
    bool isLookbook = root.is_object() && root.contains("looks") && root["looks"].is_array();
    Check(parsed.has_value() == isLookbook, "the reader and a general parser disagree on the text");
    if (parsed) {
        std::vector<ExpectedLook> expected;
        std::unordered_set<LookId> ids;
        bool refused = false;
        LookId highest = 0;
        if (auto next = root.contains("nextId") ? Int64(root["nextId"]) : std::nullopt; next && *next > 0)
            highest = *next - 1;
        for (const json& element : root["looks"]) {
            auto look = Reference(element);
            if (look && ids.insert(look->entry.id).second) {
                highest = std::max(highest, look->entry.id);
                expected.push_back(std::move(*look));
            } else {
                refused = true;
            }
        }
        Check(parsed->looks.size() == expected.size() &&
                  std::equal(parsed->looks.begin(), parsed->looks.end(), expected.begin(), Same),
              "the reader's looks differ from a general parser's");
        Check(parsed->refused == refused, "the reader refuses other looks than a general parser");
        Check(parsed->highestTaken == highest, "the reader's highest id differs");
        Check(LookbookFile::HighestIdNamed(text) >= highest, "a readable text names fewer ids than it holds");

        // What was taken writes out and reads back the same.
        LookId next = highest == std::numeric_limits<LookId>::max() ? highest : highest + 1;
        std::string written = LookbookFile::ToText(parsed->looks, next);
        auto reread = LookbookFile::Parse(written);
        Check(reread && reread->looks == parsed->looks && !reread->refused, "written looks do not read back");
        Check(json::accept(written), "the written file is not JSON");
    }

    // Through the folder: loading never fails, and a new look is numbered above
    // every id these bytes name, readable or not.
    {
        std::ofstream out(folder + "/" + Lookbook::kFileName, std::ios::binary | std::ios::trunc);
        out << text;
    }
    Lookbook::Forget();
    size_t before = Lookbook::Instance().looks().size();
    SubmittedLook look;
    look.mode = "IndianWeddingModeOne";
    look.date = "2025-01-01 12:00:00";
    if (Lookbook::Instance().Add(std::move(look))) {
        Check(Lookbook::Instance().looks().size() == before + 1, "an added look is not there");
        Check(Lookbook::Instance().looks().back().id > LookbookFile::HighestIdNamed(text),
              "a new look took an id the old file names");
    }
    Lookbook::Forget();
    fuzzfolder::Clear(folder);
    return 0;
}
