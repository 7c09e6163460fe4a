#pragma once
// The standard coroutine header. The browser's toolchain (emscripten 3.1.6) has only the
// experimental one: its names are brought into std so routines read the same everywhere.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
