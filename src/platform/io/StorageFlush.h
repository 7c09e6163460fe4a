#pragma once
#include <functional>

// Where the data folder only mirrors the real storage (the browser keeps files in
// memory and copies them to its persistent store on request), each completed
// write asks for that copy. On the desktop nothing is installed and a request is free.
namespace StorageFlush {
void Request();
// The backend's copier; empty: requests do nothing.
void SetHandler(std::function<void()> handler);
}  // namespace StorageFlush
