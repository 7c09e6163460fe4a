#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

// What may stand at the path of one of the data folder's own files instead of
// the file: each is to be moved aside, never followed or written through.
namespace notafile {
struct Planted {
    const char* name;
    // Puts it at path; `outside` is a file elsewhere that must stay untouched.
    std::function<void(const std::string& path, const std::string& outside)> plant;
};
inline void PrintTo(const Planted& p, std::ostream* os) { *os << p.name; }

inline const Planted kCases[] = {
    {"Folder", [](const std::string& path, const std::string&) { std::filesystem::create_directory(path); }},
    {"LinkToAFileElsewhere",
     [](const std::string& path, const std::string& outside) {
         ASSERT_EQ(::symlink(outside.c_str(), path.c_str()), 0);
     }},
    {"DanglingLink",
     [](const std::string& path, const std::string& outside) {
         ASSERT_EQ(::symlink((outside + "-gone").c_str(), path.c_str()), 0);
     }},
    {"NamedPipe", [](const std::string& path, const std::string&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
};

inline std::string Name(const ::testing::TestParamInfo<Planted>& info) { return info.param.name; }
}  // namespace notafile
