/*
 * Keeps a list of submitted looks in memory and mirrors it to a JSON file, with each picture as a
 * separate PNG. The first Instance call creates the object and runs Load, which checks every entry
 * through FromJson and sets the next free id. Add and Remove change the list first and then
 * rewrite the whole file through Write; only Remove undoes its change when that fails. Looks stay
 * in the order they were added, which LastWin relies on.
 */
#include "lookbook/Lookbook.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/JsonInt.h"
#include "platform/Log.h"
#include "platform/RecoverableFile.h"
#include "platform/StorageFlush.h"
#include "platform/PngCodec.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// A process-wide record, kept in the data folder like the save.
std::unique_ptr<Lookbook> instance;
// Shared by the JSON and the picture writes.
bool syncToDisk = true;

// Keys and winner words must match what FromJson accepts, or saved looks are refused on the next
// load. Items are an array because their order matters.
json ToJson(const LookEntry& look) {
    json items = json::array();
    for (const auto& [category, item] : look.items) items.push_back({{"category", category}, {"item", item}});
    return {{"id", look.id},
            {"mode", look.mode},
            {"date", look.date},
            {"items", std::move(items)},
            {"playerScore", look.playerScore},
            {"opponentScore", look.opponentScore},
            {"winner", look.playerWon ? "player" : "opponent"},
            {"picture", look.picture}};
}

std::optional<std::string> Str(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Leaves out untouched when the key is missing or JsonInt32 gives no value, so a caller's default
// survives.
bool IntAt(const json& o, const char* key, int& out) {
    auto it = o.find(key);
    std::optional<int> value = it == o.end() ? std::nullopt : JsonInt32(*it);
    if (value) out = *value;
    return value.has_value();
}

// A picture is a plain file name inside the pictures folder, nothing else.
bool PlainName(const std::string& name) {
    // Empty is allowed and means no picture. Both kinds of slash are refused on every platform,
    // because PicturePath joins the name to the folder and Remove deletes the file it finds there.
    return name.empty() ||
           (name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." && name != "..");
}

// One missing or mistyped field, even inside a single item, refuses the whole look; nothing is
// filled in with defaults.
std::optional<LookEntry> FromJson(const json& o) {
    if (!o.is_object()) return std::nullopt;
    LookEntry look;
    auto mode = Str(o, "mode"), date = Str(o, "date"), winner = Str(o, "winner"), picture = Str(o, "picture");
    if (!IntAt(o, "id", look.id) || look.id <= 0 || !IntAt(o, "playerScore", look.playerScore) ||
        !IntAt(o, "opponentScore", look.opponentScore) || !mode || !date || !winner || !picture || !PlainName(*picture))
        return std::nullopt;
    // An unknown word is refused here, since the comparison below would otherwise read it as a
    // loss.
    if (*winner != "player" && *winner != "opponent") return std::nullopt;
    auto items = o.find("items");
    if (items == o.end() || !items->is_array()) return std::nullopt;
    for (const json& item : *items) {
        if (!item.is_object()) return std::nullopt;
        auto category = Str(item, "category"), picturePath = Str(item, "item");
        if (!category || !picturePath) return std::nullopt;
        look.items.emplace_back(*category, *picturePath);
    }
    look.mode = *mode;
    look.date = *date;
    look.playerWon = *winner == "player";
    look.picture = *picture;
    return look;
}
}  // namespace

Lookbook& Lookbook::Instance() {
    if (!instance) {
        // The constructor is private, so std::make_unique could not call it.
        instance.reset(new Lookbook(Application::persistentDataPath()));
        instance->Load();
    }
    return *instance;
}

// Destroys the object, so references and LookEntry pointers obtained earlier must not be used
// afterwards.
void Lookbook::Forget() { instance.reset(); }
void Lookbook::SetSyncToDisk(bool sync) { syncToDisk = sync; }

Lookbook::Lookbook(std::string folder) : folder_(std::move(folder)) {}

std::string Lookbook::FilePath() const { return (fs::path(folder_) / kFileName).string(); }

std::string Lookbook::PicturePath(const LookEntry& look) const {
    if (look.picture.empty()) return {};
    return (fs::path(folder_) / kPicturesFolder / look.picture).string();
}

// The pointer leads into looks_ and is good only until the next Add or Remove, which can move the
// entries.
const LookEntry* Lookbook::Find(int id) const {
    for (const LookEntry& look : looks_)
        if (look.id == id) return &look;
    return nullptr;
}

// Add appends, so walking backwards meets the newest win first.
const LookEntry* Lookbook::LastWin() const {
    for (auto it = looks_.rbegin(); it != looks_.rend(); ++it)
        if (it->playerWon) return &*it;
    return nullptr;
}

void Lookbook::Load() {
    auto read = [this](const std::string& text, std::string& why) {
        // With exceptions off, broken text gives a discarded value, which is not an object and so
        // ends in the refusal below.
        json root = json::parse(text, nullptr, false);
        auto list = root.is_object() ? root.find("looks") : root.end();
        if (!root.is_object() || list == root.end() || !list->is_array()) {
            why = "not a lookbook";
            return RecoverableFile::Taken::Nothing;
        }
        std::vector<LookEntry> taken;
        bool refused = false;
        for (const json& element : *list) {
            auto look = FromJson(element);
            // Ids are unique: a second look under one id is refused with the other bad ones.
            if (look && std::none_of(taken.begin(), taken.end(), [&](const LookEntry& l) { return l.id == look->id; }))
                taken.push_back(std::move(*look));
            else refused = true;
        }
        // Replaced only once the text has proved to be a lookbook, so a refused text leaves the
        // list as it was.
        looks_ = std::move(taken);
        nextId_ = 1;
        for (const LookEntry& look : looks_) nextId_ = std::max(nextId_, look.id + 1);
        // The stored counter can only raise the id. With looks 2 and 7, a stored 5 gives 8 and a
        // stored 12 gives 12, so the id of a removed newest look is not handed out again.
        if (int next = 0; IntAt(root, "nextId", next)) nextId_ = std::max(nextId_, next);
        return refused ? RecoverableFile::Taken::Partly : RecoverableFile::Taken::Whole;
    };
    RecoverableFile::Outcome outcome = RecoverableFile::Load(FilePath(), kMaxFileBytes, "lookbook", read);
    if (outcome.refused && outcome.source != RecoverableFile::Source::None) Write();  // the good part back in place
}

bool Lookbook::Write() {
    json list = json::array();
    for (const LookEntry& look : looks_) list.push_back(ToJson(look));
    json root = {{"nextId", nextId_}, {"looks", std::move(list)}};
    // Invalid UTF-8 is replaced in the output; the default handler would throw and nothing would
    // be saved.
    std::string text = root.dump(-1, ' ', false, json::error_handler_t::replace);
    AtomicFile::Result result = RecoverableFile::Write(FilePath(), text, kMaxFileBytes, syncToDisk);
    if (!result.ok) Log::Error("lookbook not saved, kept in memory: " + result.error);
    return result.ok;
}

bool Lookbook::Add(SubmittedLook&& submitted) {
    LookEntry look;
    // The id is used up even if the write below fails.
    look.id = nextId_++;
    look.mode = std::move(submitted.mode);
    look.date = std::move(submitted.date);
    look.items = std::move(submitted.items);
    look.playerScore = submitted.playerScore;
    look.opponentScore = submitted.opponentScore;
    look.playerWon = submitted.playerWon;
    if (!submitted.picture.empty()) {
        PngEncodeResult png = PngCodec::Encode(submitted.picture);
        std::error_code ec;
        fs::create_directories(fs::path(folder_) / kPicturesFolder, ec);
        std::string name = "look_" + std::to_string(look.id) + ".png";
        look.picture = name;
        // Starts as a failure carrying the encoder's error, so a failed encode and a failed write
        // both end in the branch below.
        AtomicFile::Result written{false, png.error};
        if (png.ok)
            written = AtomicFile::Write(PicturePath(look), std::string(png.bytes.begin(), png.bytes.end()),
                                        {.keepBackup = false, .syncToDisk = syncToDisk});
        if (!written.ok) {
            Log::Error("the look's picture was not kept: " + written.error);
            // The look is still kept. An empty name tells PicturePath and the views that there is
            // no picture.
            look.picture.clear();
        }
    }
    looks_.push_back(std::move(look));
    return Write();
}

bool Lookbook::Remove(int id) {
    auto it = std::find_if(looks_.begin(), looks_.end(), [id](const LookEntry& l) { return l.id == id; });
    if (it == looks_.end()) return false;
    LookEntry removed = std::move(*it);
    // Erasing invalidates the iterator, so the position is remembered as an index for putting the
    // look back.
    size_t at = static_cast<size_t>(it - looks_.begin());
    looks_.erase(it);
    // Write saves whatever looks_ holds, so the look has to leave the list first and return to its
    // old place on failure.
    if (!Write()) {
        looks_.insert(looks_.begin() + static_cast<long>(at), std::move(removed));
        return false;
    }
    // The picture goes only after the list is written. Stopping in between leaves a stray file,
    // not a look whose picture is gone.
    if (std::string path = PicturePath(removed); !path.empty()) {
        std::error_code ec;
        fs::remove(path, ec);
        StorageFlush::Request();
    }
    return true;
}
