#pragma once
#include <functional>
#include <mutex>
#include <string>

// A shared library opened when it is first needed instead of before main, where every
// library linked in is loaded and relocated on the way to the first frame.
namespace LateLibrary {
// Opens `soname` (kept for the process); nullptr, with one log line for `what` uses it, when it cannot be.
void* Open(const char* soname, const std::string& what);
// Points `function` at `name` in the library or one it depends on; false, with one log line, when absent.
bool Find(void* library, const char* name, void*& function, const std::string& what);
template <class Function>
bool Bind(void* library, const char* name, Function*& function, const std::string& what) {
    void* found = nullptr;
    bool ok = Find(library, name, found, what);
    function = reinterpret_cast<Function*>(found);
    return ok;
}
// What `load` makes of a library, made by the first caller on any thread (the others wait for it).
template <class Table>
const Table* Once(const Table* (*load)()) {
    static std::once_flag made;
    static const Table* table = nullptr;
    std::call_once(made, [load] { table = load(); });
    return table;
}
// Runs `load` on a thread of its own, so that the first use waits less or not at all.
void LoadAhead(std::function<void()> load);
// Waits for every such thread: the game's end calls it before the records they use go
// (a process's static objects end in an order no thread of its own knows).
void FinishAhead();

// Opens libcurl ahead of the first request (CurlLibrary.cpp; no curl header needed here).
void LoadWebAhead();
}  // namespace LateLibrary
