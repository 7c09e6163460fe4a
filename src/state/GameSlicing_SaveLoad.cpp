/*
 * Moves the progress record between memory and its file. Saving stamps a digest into the live
 * record and writes it through RecoverableFile; loading lets RecoverableFile choose a source,
 * applies it to the live record and usually saves again so that the file is in place. The path and
 * the flags that link a deletion, the next load and the next save are held per engine.
 */
#include "state/GameSlicing_SaveLoad.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/io/Application.h"
#include "platform/io/DataFolderLock.h"
#include "platform/io/Digest.h"
#include "platform/io/RecoverableFile.h"
#include "state/SaveData.h"
#include "state/SaveDataJson.h"

namespace fs = std::filesystem;

namespace {
// The save file's, held in the engine's context beside the record it writes.
struct SaveFileState {
    std::string filePath;
    bool syncToDisk = true;
    // Set by DeleteProgress: the next load starts afresh, not from the backup.
    bool deletedOnPurpose = false;
    bool firstFileNextFrame = false;
};
const EngineLocal<SaveFileState> saveFile;

// Looks at the entry itself and not at a link's target, so a dangling link still counts as
// existing. An error counts as absent.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}
}  // namespace

const std::string& GameSlicing_SaveLoad::FilePath() {
    std::string& filePath = saveFile->filePath;
    if (filePath.empty()) filePath = (fs::path(Application::persistentDataPath()) / kFileName).string();
    return filePath;
}

void GameSlicing_SaveLoad::SetSyncToDisk(bool sync) { saveFile->syncToDisk = sync; }
void GameSlicing_SaveLoad::SetFirstFileNextFrame(bool later) { saveFile->firstFileNextFrame = later; }

bool GameSlicing_SaveLoad::SaveProgress() {
    SaveData& live = SaveData::Instance();
    // Must come before ToText below, so that the text written carries the digest of this state and
    // not of the last one.
    live.hashOfSaveData = HashGenerator(SaveDataJson::SnapshotText(live));
    const std::string failure = "progress not saved, kept in memory";
    AtomicFile::Result result =
        RecoverableFile::Write(FilePath(), SaveDataJson::ToText(live), kMaxFileBytes, failure, saveFile->syncToDisk);
    if (!result.ok) {
        Log::Error(failure + ": " + result.error);
        return false;
    }
    // Cleared only after a successful write: after a failed one the next load must still pass over
    // the backup.
    saveFile->deletedOnPurpose = false;
    return true;
}

void GameSlicing_SaveLoad::LoadProgress() {
    const std::string& path = FilePath();
    SaveData& live = SaveData::Instance();
    // The flag alone is not enough: if a file has appeared since the deletion, it is loaded as
    // usual.
    if (saveFile->deletedOnPurpose && !Exists(path)) {
        SaveProgress();
        return;
    }
    // Text that does not parse leaves the record alone and reports Nothing; a count of 0 from
    // Apply means Whole, any other count Partly.
    auto apply = [&live](const std::string& text, std::string& why) {
        std::optional<nlohmann::json> parsed = SaveDataJson::Parse(text, &why);
        if (!parsed) return RecoverableFile::Taken::Nothing;
        return SaveDataJson::Apply(*parsed, live) == 0 ? RecoverableFile::Taken::Whole : RecoverableFile::Taken::Partly;
    };
    RecoverableFile::Outcome outcome = RecoverableFile::Load(path, kMaxFileBytes, "save file", apply);
    // The main file was taken with nothing refused, so it needs no rewriting.
    if (outcome.source == RecoverableFile::Source::Main && !outcome.refused) {
        Log::Info("loaded progress from " + path);
        return;
    }
    // Something was refused and no source could be used, so the record goes back to defaults
    // before it is saved below.
    if (outcome.source == RecoverableFile::Source::None && outcome.refused) {
        live.ResetToDefaults();
        Log::Warning("starting from the default progress");
    }
    // No source and nothing refused means there was nothing to read.
    bool firstRun = outcome.source == RecoverableFile::Source::None && !outcome.refused;
    if (firstRun && saveFile->firstFileNextFrame) {
        Engine::Instance().AtNextFrame([] { SaveProgress(); });
        return;
    }
    // The file must be in place again (a first run writes it from memory), or
    // the next start would have only the backup, or take it for a first run.
    SaveProgress();
}

std::string GameSlicing_SaveLoad::HashGenerator(const std::string& text) { return Digest::Sha256Hex(text); }

void GameSlicing_SaveLoad::DeleteProgress() {
    const std::string& path = FilePath();
    if (!Exists(path)) return;
    if (!DataFolderLock::MayWrite(path)) {
        Log::Warning("save file " + path + " not deleted: another copy of the game holds the data folder");
        return;
    }
    std::error_code ec;
    fs::remove(path, ec);
    // Set only when the removal worked; otherwise the old file still counts.
    if (ec) Log::Error("cannot delete save file " + path + ": " + ec.message());
    else saveFile->deletedOnPurpose = true;
}

bool GameSlicing_SaveLoad::ResetSaveData() {
    SaveData::Instance().ResetToDefaults();
    return SaveProgress();
}
