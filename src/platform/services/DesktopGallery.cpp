/*
 * Writes PNG bytes as a new file in an album folder under the user's pictures folder. SavePng
 * checks the data and both names before touching the disk, then finds the folder through
 * PicturesDir, which may run a desktop tool and wait for its answer. WriteNew then tries one
 * candidate name after another until one is free. Errors come back as a result built by Failure,
 * which also logs them.
 */
#include "platform/services/DesktopGallery.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxSegment = 200;  // leaves room for " (n)" under the usual 255
constexpr int kMaxCopies = 1000;
constexpr std::size_t kMaxToolOutput = 4096;

// Where photos go when the command line says, in the engine's context.
const EngineLocal<std::string> picturesOverride;

GallerySaveResult Failure(const std::string& error) {
    Log::Error("gallery: " + error);
    return {false, {}, error, {}};
}

// `xdg-user-dir PICTURES`, started directly (no shell) with its output on a pipe.
std::string AskDesktopForPictures() {
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the started program; the duplicate made on
    // descriptor 1 does not inherit the flag.
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string prog = "xdg-user-dir";
    std::string arg = "PICTURES";
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, prog.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop would never see end of file.
    close(fds[1]);
    std::string out;
    if (spawned == 0) {
        char buffer[512];
        for (;;) {
            ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            // Reading goes on past the cap so the tool cannot block on a full pipe. The size is
            // tested before appending, so out can reach 4095 + 512 = 4607 bytes.
            if (out.size() < kMaxToolOutput) out.append(buffer, std::size_t(n));
        }
    }
    close(fds[0]);
    if (spawned != 0) return {};
    int status = 0;
    // Reaps the child, which would otherwise stay a zombie; a signal merely restarts the wait.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ')) out.pop_back();
    return out;
}

// Makes differently spelled paths comparable: "/home/a/../b/" becomes "/home/b". The root keeps
// its single slash.
std::string Normal(const std::string& path) {
    std::string s = fs::path(path).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool EndsWithPng(const std::string& name) {
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".png";
}

// Creates the file only if the name is free, so nothing is ever replaced.
// Returns 0 on success, EEXIST when taken, another errno otherwise.
int WriteNew(const fs::path& path, std::span<const std::uint8_t> bytes) {
    // O_EXCL makes the test for a free name and the creation one step, so two programs saving at
    // once cannot both claim it.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return errno;
    std::size_t done = 0;
    int error = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked, so done tracks where the next one starts.
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += std::size_t(n);
    }
    // Closing can report a delayed write error, which counts as a failure unless an earlier one is
    // already held.
    if (close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        unlink(path.c_str());
        // The caller reads EEXIST as a taken name and tries the next one, so a late error must not
        // come back with that value.
        return error == EEXIST ? EIO : error;
    }
    return 0;
}
}  // namespace

void DesktopGallery::SetPicturesDirOverride(const std::string& folder) { *picturesOverride = folder; }

std::string DesktopGallery::PicturesDir() {
    if (!picturesOverride->empty()) return *picturesOverride;
    const char* home = std::getenv("HOME");
    // A relative HOME is treated like a missing one.
    const std::string homeDir = home && *home == '/' ? Normal(home) : std::string();
    std::string asked = AskDesktopForPictures();
    // Without a user-dirs file the tool answers with the home folder itself.
    if (!asked.empty() && asked.front() == '/' && Normal(asked) != homeDir && Normal(asked) != "/") return asked;
    if (homeDir.empty()) return {};
    return homeDir + "/Pictures";
}

std::optional<std::string> DesktopGallery::SafeSegment(const std::string& name) {
    std::string safe = name;
    for (char& c : safe) {
        auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, which keeps UTF-8 names intact; "a/b" becomes "a_b".
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) c = '_';
    }
    if (safe.empty() || safe.size() > kMaxSegment) return std::nullopt;
    // "." and ".." would name the folder itself or its parent instead of an entry inside it.
    if (std::all_of(safe.begin(), safe.end(), [](char c) { return c == '.'; })) return std::nullopt;
    return safe;
}

GallerySaveResult DesktopGallery::SavePng(std::span<const std::uint8_t> png, const std::string& album,
                                          const std::string& fileName) {
    if (!PngCodec::ReadSize(png).ok) return Failure("refusing to save something that is not a PNG picture");
    const auto safeAlbum = SafeSegment(album);
    auto safeName = SafeSegment(fileName);
    if (!safeAlbum) return Failure("unusable album name");
    if (!safeName) return Failure("unusable file name");
    if (*safeAlbum != album || *safeName != fileName) Log::Warning("gallery: album or file name had unsafe characters");
    // At worst 200 bytes grow by ".png" and " (1000)" to 211.
    if (!EndsWithPng(*safeName)) *safeName += ".png";

    const std::string pictures = PicturesDir();
    if (pictures.empty()) return Failure("no Pictures folder (HOME is not set)");
    const fs::path folder = fs::path(pictures) / *safeAlbum;
    std::error_code ec;
    // The error code is not consulted; what decides is whether a folder exists afterwards, so an
    // album from an earlier save is fine.
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return Failure("cannot create the album folder " + folder.string());

    // The extension keeps its own case, so a second "Cat.PNG" is saved as "Cat (2).PNG".
    const std::string stem = safeName->substr(0, safeName->size() - 4);
    const std::string ext = safeName->substr(safeName->size() - 4);
    for (int copy = 1; copy <= kMaxCopies; ++copy) {
        const std::string name = copy == 1 ? *safeName : stem + " (" + std::to_string(copy) + ")" + ext;
        const fs::path path = folder / name;
        const int error = WriteNew(path, png);
        // Only a taken name moves on to the next number; other errors, such as a full disk, end
        // the save at once.
        if (error == EEXIST) continue;
        if (error != 0) return Failure("cannot write " + path.string() + ": " + std::strerror(error));
        Log::Info("gallery: picture saved to " + path.string());
        return {true, path.string(), {}, {}};
    }
    return Failure("too many pictures named " + *safeName);
}
