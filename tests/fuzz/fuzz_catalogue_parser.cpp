// Any bytes as the promotion catalogue: reading never crashes or throws, a
// refused text changes nothing, an accepted one reads the same twice, and every
// name it carries becomes one harmless path segment of the icon address.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "promo/CatalogueJson.h"
#include "promo/GamesInfo.h"
#include "promo/IconAddress.h"

namespace {
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_catalogue_parser: %s\n", what);
        // Aborting makes the fuzzer stop and report the input that broke the promise.
        std::abort();
    }
}

bool Same(const GamesInfo& a, const GamesInfo& b) {
    // The sizes must match before the loop, which indexes both lists by the length of the first.
    if (!(a.adsData == b.adsData) || a.gamesData.size() != b.gamesData.size()) return false;
    for (std::size_t i = 0; i < a.gamesData.size(); ++i) {
        const GamesData &x = a.gamesData[i], &y = b.gamesData[i];
        if (x.appVersion != y.appVersion || x.appName != y.appName || x.appLink != y.appLink || x.appIcon != y.appIcon)
            return false;
    }
    return true;
}

// Takes upper-case digits only, so %2F passes and %2f fails as a bad escape.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only unreserved characters and %XX escapes, never a dot segment, and it decodes back to the name.
void CheckSegment(const std::string& name) {
    const std::string segment = IconAddress::EncodeSegment(name);
    // Dots are unreserved, so the loop below would let both names through, yet in a path they mean
    // the current and the parent folder.
    Check(segment != "." && segment != "..", "a dot segment got through");
    std::string decoded;
    for (std::size_t i = 0; i < segment.size(); ++i) {
        const char c = segment[i];
        if (c == '%') {
            // Keeps the two reads below inside the text: %2F has size 3 and 0 + 2 < 3 holds, while
            // a lone %2 has size 2 and is refused.
            Check(i + 2 < segment.size(), "truncated escape");
            const int hi = Hex(segment[i + 1]), lo = Hex(segment[i + 2]);
            Check(hi >= 0 && lo >= 0, "bad escape");
            // For %2F this is 2 * 16 + 15 = 47, the slash. The index then skips the two digits,
            // and the loop's own step skips the percent sign.
            decoded += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                    c == '-' || c == '.' || c == '_' || c == '~';
            Check(unreserved, "a reserved character was not encoded");
            decoded += c;
        }
    }
    Check(decoded == name, "the segment does not decode back to the name");
}

// The known record each read starts from. It is not empty, so a refused text that cleared or
// overwrote one of these values is noticed.
GamesInfo Before() {
    GamesInfo info;
    info.gamesData.push_back({"1", "Before", "https://before.example/", nullptr});
    info.adsData.interstitialAdSequence = "Before";
    return info;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Bounded by size and not by a closing zero, so zero bytes inside the input are part of the
    // text.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GamesInfo info = Before();
    const auto result = CatalogueJson::ReadOver(text, info);
    if (!result.ok) {
        Check(!result.error.empty(), "a refusal without a reason");
        Check(result.error.size() < 80, "a reason long enough to quote the text");
        // Printable ASCII only, so raw bytes of the input cannot reach the message.
        for (unsigned char c : result.error) Check(c >= 0x20 && c < 0x7f, "a reason with odd characters");
        Check(Same(info, Before()), "a refused text changed the record");
        return 0;
    }
    Check(result.error.empty(), "an accepted text with a reason");
    // Starts from a fresh record rather than from info, because the text is read over what the
    // record already holds.
    GamesInfo again = Before();
    Check(CatalogueJson::ReadOver(text, again).ok, "the same text read twice gave two answers");
    Check(Same(info, again), "the same text read twice gave two records");
    for (const GamesData& game : info.gamesData) {
        Check(!game.appIcon, "an icon came from the text");
        CheckSegment(game.appName);
    }
    return 0;
}
