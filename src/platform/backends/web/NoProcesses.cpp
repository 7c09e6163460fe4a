// The browser starts no processes. The desktop's helpers (xdg-open, xdg-user-dir) are
// never asked for on the web, since links and photos have their own ways here; should
// anything ask, it hears that the program is not there, as on a desktop without them.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                            char* const[], char* const[]) {
    return ENOENT;
}
