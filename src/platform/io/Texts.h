#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Every text a player reads, by key, from the string table assets/strings/en.json.
// Code names keys only; a number or a name goes into a text through a placeholder
// ("{coins} coins"), never by joining pieces, so a table in another language can
// order its words as it needs. The check over the sources (StringTableTest) finds
// keys as the first argument of Get and Format, or marked with Key.
namespace Texts {
// The text for `key`. A key the table lacks (or a table that cannot be read) shows
// the key itself, logged once, so a missing text is visible but never a crash.
std::string Get(std::string_view key);
// The text for `key` with each "{name}" replaced by its value; a placeholder without a
// value stays as it is written.
std::string Format(std::string_view key, std::initializer_list<std::pair<std::string_view, std::string>> values);
// Marks a literal as a key where code keeps keys in a table of its own.
constexpr std::string_view Key(std::string_view key) { return key; }
// Re-reads the table (tests point the assets folder elsewhere first).
void Reload();
}  // namespace Texts
