#include "state/GameSlicing_SaveLoad.h"

#if defined(__EMSCRIPTEN__)
#include "platform/Sha256.h"
#else
#include <openssl/evp.h>
#endif

#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"
#include "state/SaveData.h"
#include "state/SaveDataJson.h"

namespace fs = std::filesystem;

std::string GameSlicing_SaveLoad::filePath;

namespace {
bool syncToDisk = true;

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

// Moves an unreadable file out of the way under a dated name, so nothing the
// player had is ever destroyed. Returns false if it stayed where it was.
bool MoveAside(const std::string& path) {
    std::string base = path + ".corrupt-" + Timestamp();
    std::string target = base;
    for (int n = 2; Exists(target) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("cannot move unreadable save file " + path + " aside: " + ec.message());
        return false;
    }
    Log::Warning("moved unreadable save file aside to " + target);
    return true;
}

// Reads and applies one file; on failure the record is untouched and `why` says why.
bool LoadFrom(const std::string& path, SaveData& record, std::string& why) {
    std::optional<std::string> text = AtomicFile::Read(path, GameSlicing_SaveLoad::kMaxFileBytes, &why);
    if (!text) return false;
    std::optional<nlohmann::json> parsed = SaveDataJson::Parse(*text, &why);
    if (!parsed) return false;
    SaveDataJson::Apply(*parsed, record);
    return true;
}
}  // namespace

const std::string& GameSlicing_SaveLoad::FilePath() {
    if (filePath.empty()) filePath = (fs::path(Application::persistentDataPath()) / kFileName).string();
    return filePath;
}

void GameSlicing_SaveLoad::ForgetFilePathForTests() { filePath.clear(); }

void GameSlicing_SaveLoad::SetSyncToDisk(bool sync) { syncToDisk = sync; }

bool GameSlicing_SaveLoad::SaveProgress() {
    SaveData& live = SaveData::Instance();
    live.hashOfSaveData = HashGenerator(SaveDataJson::SnapshotText(live));
    AtomicFile::Options options;
    options.keepBackup = true;
    options.syncToDisk = syncToDisk;
    AtomicFile::Result result = AtomicFile::Write(FilePath(), SaveDataJson::ToText(live), options);
    if (!result.ok) {
        Log::Error("progress not saved, kept in memory: " + result.error);
        return false;
    }
    return true;
}

void GameSlicing_SaveLoad::LoadProgress() {
    const std::string& path = FilePath();
    if (!Exists(path)) {
        SaveProgress();
        return;
    }
    SaveData& live = SaveData::Instance();
    std::string why;
    if (LoadFrom(path, live, why)) {
        Log::Info("loaded progress from " + path);
        return;
    }

    Log::Error("save file " + path + " cannot be loaded (" + why + ")");
    bool moved = MoveAside(path);
    std::string backup = path + kBackupSuffix;
    SaveData recovered;
    if (Exists(backup) && LoadFrom(backup, recovered, why)) {
        live = std::move(recovered);
        Log::Warning("loaded progress from the backup " + backup);
    } else {
        if (Exists(backup)) {
            Log::Error("backup " + backup + " cannot be loaded either (" + why + ")");
            if (moved) MoveAside(backup);
        }
        live.ResetToDefaults();
        Log::Warning("starting from the default progress");
    }
    // The file must exist again now, or the next start would take it for a first
    // run. If it could not be moved, writing would push it over the backup.
    if (moved) SaveProgress();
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
}

bool GameSlicing_SaveLoad::ResetSaveData() {
    SaveData::Instance().ResetToDefaults();
    return SaveProgress();
}
