#pragma once
#include <string>

// The key-value preference store: 32-bit integers by key, 0 when absent,
// kept in one small file in the data folder and replaced atomically on change.
namespace PlayerPrefs {
int GetInt(const std::string& key, int defaultValue = 0);
void SetInt(const std::string& key, int value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
// Reads the store from the data folder; called when the data folder is set,
// and by tests to simulate a restart.
void Reload();
std::string FilePath();
}  // namespace PlayerPrefs
