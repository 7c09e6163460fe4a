#include "state/GameSlicing_SaveLoad.h"

#if defined(__EMSCRIPTEN__)
#include "platform/Sha256.h"
#else
#include <openssl/evp.h>
#endif

#include <filesystem>
#include <system_error>

#include "platform/Application.h"
#include "platform/RecoverableFile.h"
#include "platform/Log.h"
#include "state/SaveData.h"
#include "state/SaveDataJson.h"

namespace fs = std::filesystem;

std::string GameSlicing_SaveLoad::filePath;

namespace {
bool syncToDisk = true;
// Set by DeleteProgress: the next load starts afresh, not from the backup.
bool deletedOnPurpose = false;

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}
}  // namespace

const std::string& GameSlicing_SaveLoad::FilePath() {
    if (filePath.empty()) filePath = (fs::path(Application::persistentDataPath()) / kFileName).string();
    return filePath;
}

void GameSlicing_SaveLoad::ForgetFilePathForTests() {
    filePath.clear();
    deletedOnPurpose = false;
}

void GameSlicing_SaveLoad::SetSyncToDisk(bool sync) { syncToDisk = sync; }

bool GameSlicing_SaveLoad::SaveProgress() {
    SaveData& live = SaveData::Instance();
    live.hashOfSaveData = HashGenerator(SaveDataJson::SnapshotText(live));
    AtomicFile::Result result =
        RecoverableFile::Write(FilePath(), SaveDataJson::ToText(live), kMaxFileBytes, syncToDisk);
    if (!result.ok) {
        Log::Error("progress not saved, kept in memory: " + result.error);
        return false;
    }
    deletedOnPurpose = false;
    return true;
}

void GameSlicing_SaveLoad::LoadProgress() {
    const std::string& path = FilePath();
    SaveData& live = SaveData::Instance();
    if (deletedOnPurpose && !Exists(path)) {
        SaveProgress();
        return;
    }
    auto apply = [&live](const std::string& text, std::string& why) {
        std::optional<nlohmann::json> parsed = SaveDataJson::Parse(text, &why);
        if (!parsed) return RecoverableFile::Taken::Nothing;
        return SaveDataJson::Apply(*parsed, live) == 0 ? RecoverableFile::Taken::Whole : RecoverableFile::Taken::Partly;
    };
    RecoverableFile::Outcome outcome = RecoverableFile::Load(path, kMaxFileBytes, "save file", apply);
    if (outcome.source == RecoverableFile::Source::Main && !outcome.refused) {
        Log::Info("loaded progress from " + path);
        return;
    }
    if (outcome.source == RecoverableFile::Source::None && outcome.refused) {
        live.ResetToDefaults();
        Log::Warning("starting from the default progress");
    }
    // The file must be in place again (a first run writes it from memory), or
    // the next start would have only the backup, or take it for a first run.
    SaveProgress();
}

std::string GameSlicing_SaveLoad::HashGenerator(const std::string& text) {
#if defined(__EMSCRIPTEN__)
    return Sha256::Hex(text);  // the browser has no OpenSSL
#else
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
        Log::Error("SHA-256 is not available");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0f]);
    }
    return hex;
#endif
}

void GameSlicing_SaveLoad::DeleteProgress() {
    const std::string& path = FilePath();
    if (!Exists(path)) return;
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) Log::Error("cannot delete save file " + path + ": " + ec.message());
    else deletedOnPurpose = true;
}

bool GameSlicing_SaveLoad::ResetSaveData() {
    SaveData::Instance().ResetToDefaults();
    return SaveProgress();
}
