/*
 * Keeps the player's looks in memory and mirrors them to a JSON index plus one PNG per look.
 * Instance() builds and loads the lookbook once per engine context; after that, Add and Remove
 * change looks_ and rewrite the whole index through Write(). A picture goes to disk before the
 * index that names it, and one that fails waits in unwritten_ until a later call tries again. New
 * ids come from highestTaken_, which loading raises over the ids found in the index, the pictures
 * folder, the backup and the files moved aside.
 */
#include "lookbook/Lookbook.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/io/PngCodec.h"
#include "platform/io/RecoverableFile.h"
#include "platform/io/WriteBehind.h"

namespace fs = std::filesystem;

namespace {
// A record of the engine's context, kept in the data folder like the save.
struct Held {
    std::unique_ptr<Lookbook> lookbook;
    // Passed on with index and picture writes alike.
    bool syncToDisk = true;
};
const EngineLocal<Held> held;

constexpr LookId kMaxId = std::numeric_limits<LookId>::max();
// How much of a damaged file is searched for the ids it names.
constexpr size_t kMaxScannedBytes = 2 * Lookbook::kMaxFileBytes;

// Up to maxBytes of a regular file, never through a link and never waiting on a pipe.
std::string ReadHead(const std::string& path, size_t maxBytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return {};
    struct stat info {};
    std::string text;
    // The check is made on the open descriptor, so the file tested is the one read. A pipe opens
    // at once because of O_NONBLOCK and is turned away here.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        text.resize(std::min(maxBytes, static_cast<size_t>(std::max<off_t>(info.st_size, 0))));
        size_t got = 0;
        while (got < text.size()) {
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            // A file that shrank or a read error ends the loop; what was read so far is still
            // returned.
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
    }
    ::close(fd);
    return text;
}

// The highest id a file beside the lookbook names. The backup is a whole file
// this game wrote, which names its next id first, so its head is enough.
LookId HighestIdIn(const std::string& path, bool wholeFileOfOurs) {
    if (wholeFileOfOurs) {
        // 64 bytes hold the lead, the 19 digits of the largest 64-bit id and the comma. A head of
        // {"nextId":42,"looks" is cut before the comma, and HighestIdNamed makes 41 of it, the
        // last id given out. A head of another shape falls through to the long scan.
        std::string head = ReadHead(path, 64);
        constexpr std::string_view kLead = "{\"nextId\":";
        size_t end = head.starts_with(kLead) ? head.find(',', kLead.size()) : std::string::npos;
        std::string_view digits = end == std::string::npos
                                      ? std::string_view()
                                      : std::string_view(head).substr(kLead.size(), end - kLead.size());
        if (!digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return LookbookFile::HighestIdNamed(std::string_view(head).substr(0, end));
    }
    return LookbookFile::HighestIdNamed(ReadHead(path, kMaxScannedBytes));
}
}  // namespace

Lookbook& Lookbook::Instance() {
    std::unique_ptr<Lookbook>& lookbook = held->lookbook;
    if (!lookbook) {
        lookbook.reset(new Lookbook(Application::persistentDataPath()));
        lookbook->Load();
    }
    return *lookbook;
}

void Lookbook::Forget() {
    WriteBehind::Flush();  // a picture the writer hands back finds its lookbook
    held->lookbook.reset();
}
void Lookbook::SetSyncToDisk(bool sync) { held->syncToDisk = sync; }

// pictures_ is built from the member folder_, as the parameter has been moved from by then; this
// relies on folder_ being declared first.
Lookbook::Lookbook(std::string folder) : folder_(std::move(folder)), pictures_(folder_) {}

std::string Lookbook::FilePath() const { return (fs::path(folder_) / kFileName).string(); }

std::string Lookbook::PicturePath(const LookEntry& look) const {
    return look.picture.empty() ? std::string() : pictures_.PathOf(look.picture);
}

// The pointer leads into looks_, so an Add or Remove can leave it dangling.
const LookEntry* Lookbook::Find(LookId id) const {
    for (const LookEntry& look : looks_)
        if (look.id == id) return &look;
    return nullptr;
}

LookEntry* Lookbook::FindMutable(LookId id) { return const_cast<LookEntry*>(std::as_const(*this).Find(id)); }

const LookEntry* Lookbook::LastWin() const {
    for (auto it = looks_.rbegin(); it != looks_.rend(); ++it)
        if (it->playerWon) return &*it;
    return nullptr;
}

// The order matters: the index is read first, then every other trace of an id is counted, and only
// then may Write() run, so that the nextId it saves lies above them all.
void Lookbook::Load() {
    auto read = [this](const std::string& text, std::string& why) {
        std::optional<LookbookFile::Parsed> parsed = LookbookFile::Parse(text);
        if (!parsed) {
            why = "not a lookbook";
            return RecoverableFile::Taken::Nothing;
        }
        looks_ = std::move(parsed->looks);
        // Taking the maximum keeps the number from falling, whichever text is read.
        highestTaken_ = std::max(highestTaken_, parsed->highestTaken);
        return parsed->refused ? RecoverableFile::Taken::Partly : RecoverableFile::Taken::Whole;
    };
    RecoverableFile::Outcome outcome = RecoverableFile::Load(FilePath(), kMaxFileBytes, "lookbook", read);
    highestTaken_ = std::max(highestTaken_, pictures_.Prepare());
    CountIdsBesideTheFile();
    if (outcome.refused && outcome.source != RecoverableFile::Source::None) Write();  // the good part back in place
}

void Lookbook::CountIdsBesideTheFile() {
    std::string backup = std::string(kFileName) + RecoverableFile::kBackupSuffix;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        bool aside = name.starts_with(kFileName) && name.find(RecoverableFile::kAsideInfix) != std::string::npos;
        if (aside || name == backup)
            highestTaken_ = std::max(highestTaken_, HighestIdIn(it->path().string(), name == backup));
    }
}

bool Lookbook::Write() {
    // With 7 as the highest id the file says nextId 8, which Parse turns back into 7. At kMaxId
    // adding one would overflow.
    std::string text = LookbookFile::ToText(looks_, highestTaken_ == kMaxId ? kMaxId : highestTaken_ + 1);
    const std::string failure = "lookbook not saved, kept in memory";
    AtomicFile::Result result = RecoverableFile::Write(FilePath(), text, kMaxFileBytes, failure, held->syncToDisk);
    if (!result.ok) Log::Error(failure + ": " + result.error);
    return result.ok;
}

// The returned callback holds a bare this, so the lookbook has to outlive its pending writes;
// Forget() flushes them before it lets go.
WriteBehind::Lost Lookbook::WaitInMemory(LookId id) {
    return [this, id](std::string png) {
        // The index names no picture the disk does not have, and the picture waits for the next try.
        if (LookEntry* look = FindMutable(id)) look->picture.clear();
        KeepUnwritten(id, std::move(png));
        Write();
    };
}

// Over the limit the oldest pictures are dropped first. A single picture larger than the limit
// drops itself too, leaving the queue empty.
void Lookbook::KeepUnwritten(LookId id, std::string png) {
    unwrittenBytes_ += png.size();
    unwritten_.push_back({id, std::move(png)});
    while (unwrittenBytes_ > kMaxUnwrittenBytes && !unwritten_.empty()) {
        Log::Error("the picture of look " + std::to_string(unwritten_.front().id) +
                   " is given up: too many pictures wait in memory to be written");
        unwrittenBytes_ -= unwritten_.front().png.size();
        unwritten_.pop_front();
    }
}

bool Lookbook::WriteUnwrittenPictures() {
    bool wrote = false;
    while (!unwritten_.empty()) {
        Unwritten& next = unwritten_.front();
        LookEntry* look = FindMutable(next.id);
        std::string name = LookbookPictures::NameFor(next.id);
        // A picture whose look has since been removed is dropped from the queue without being
        // written.
        if (look) {
            if (!pictures_.Write(name, next.png, held->syncToDisk, WaitInMemory(next.id)).ok)
                break;  // still no room: the rest wait too
            look->picture = name;
            wrote = true;
            Log::Info("the picture of look " + std::to_string(next.id) + " was written after all");
        }
        unwrittenBytes_ -= next.png.size();
        unwritten_.pop_front();
    }
    // True means that entries in looks_ gained picture names which the index on disk does not have
    // yet, so the caller must follow with Write().
    return wrote;
}

bool Lookbook::RetryUnwrittenPictures() { return WriteUnwrittenPictures() && Write(); }

bool Lookbook::Add(SubmittedLook&& submitted) {
    WriteUnwrittenPictures();
    if (highestTaken_ == kMaxId) {
        Log::Error("the lookbook has given out every look number it has; this look is not kept");
        return false;
    }
    LookEntry look;
    // The number counts as used from here on, even if the writes below fail, so a later look
    // cannot share its picture name.
    look.id = ++highestTaken_;
    look.mode = std::move(submitted.mode);
    look.date = std::move(submitted.date);
    look.itemsText = LookbookFile::ItemsText(submitted.items);
    look.playerScore = submitted.playerScore;
    look.opponentScore = submitted.opponentScore;
    look.playerWon = submitted.playerWon;
    if (!submitted.picture.empty()) {
        PngEncodeResult png = PngCodec::Encode(submitted.picture);
        std::string name = LookbookPictures::NameFor(look.id);
        std::string bytes(png.bytes.begin(), png.bytes.end());
        // A failed encoding is turned into a failed write, so the branches below tell the cases
        // apart by png.ok: only a picture that was encoded is worth keeping for another try.
        AtomicFile::Result written = png.ok ? pictures_.Write(name, bytes, held->syncToDisk, WaitInMemory(look.id))
                                            : AtomicFile::Result{false, png.error};
        if (written.ok) {
            look.picture = name;
        } else if (png.ok) {
            Log::Error("the look's picture was not kept on disk yet, it waits in memory to be written: " +
                       written.error);
            KeepUnwritten(look.id, std::move(bytes));
        } else {
            Log::Error("the look's picture was not kept: " + written.error);
        }
    }
    looks_.push_back(std::move(look));
    return Write();
}

bool Lookbook::Remove(LookId id) {
    auto it = std::find_if(looks_.begin(), looks_.end(), [id](const LookEntry& l) { return l.id == id; });
    if (it == looks_.end()) return false;
    // If this look's own picture was still waiting, it gets its file and name now, and the removal
    // at the end can find it.
    if (WriteUnwrittenPictures())
        it = std::find_if(looks_.begin(), looks_.end(), [id](const LookEntry& l) { return l.id == id; });
    LookEntry removed = std::move(*it);
    // The position is taken before erase() invalidates the iterator. Removing 5 from 4, 5, 6 gives
    // 1, and after a failed write the look goes back in there, so the order stays oldest first.
    size_t at = static_cast<size_t>(it - looks_.begin());
    looks_.erase(it);
    if (!Write()) {
        looks_.insert(looks_.begin() + static_cast<long>(at), std::move(removed));
        return false;
    }
    // The picture goes last: deleted earlier, a failed index write would leave an entry naming a
    // file that is gone.
    pictures_.Remove(removed.picture);
    return true;
}
