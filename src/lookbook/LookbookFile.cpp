#include "lookbook/LookbookFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <unordered_set>

namespace {
constexpr LookId kMaxId = std::numeric_limits<LookId>::max();

// The length of the well-formed UTF-8 sequence at text[at] (RFC 3629), 0 if there is none.
size_t Utf8Length(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    auto tail = [&](size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) { return byte(i) >= lo && byte(i) <= hi; };
    unsigned c = byte(0);
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        bool second = c == 0xE0 ? tail(1, 0xA0) : c == 0xED ? tail(1, 0x80, 0x9F) : tail(1);
        return second && tail(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        bool second = c == 0xF0 ? tail(1, 0x90) : c == 0xF4 ? tail(1, 0x80, 0x8F) : tail(1);
        return second && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
}

void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

struct Number {
    bool integer = false;          // no fraction, no exponent
    std::optional<int64_t> value;  // the integer, when it fits 64 bits
};

// A cursor over the text. Each step returns false on anything that is not JSON.
class Reader {
public:
    explicit Reader(std::string_view text) : t_(text) {
        if (t_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;  // a byte-order mark, as general parsers allow
    }

    char Peek() {
        while (at_ < t_.size() && (t_[at_] == ' ' || t_[at_] == '\t' || t_[at_] == '\n' || t_[at_] == '\r')) ++at_;
        return at_ < t_.size() ? t_[at_] : '\0';
    }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }
    // The end of the text, or a NUL byte after the value, which general parsers take as the end.
    bool AtEnd() { return Peek() == '\0'; }
    size_t Position() const { return at_; }
    std::string_view Since(size_t start) const { return t_.substr(start, at_ - start); }

    bool String(std::string& out) {
        std::string_view view;
        if (!StringView(view)) return false;
        out.assign(view);
        return true;
    }

    // A string's text: a view of the file's own bytes when it has no escapes
    // (nearly always), else decoded into a scratch buffer; valid until the next string.
    bool StringView(std::string_view& out) {
        if (!Eat('"')) return false;
        size_t run = at_;
        bool escaped = false;
        while (at_ < t_.size()) {
            // Plain ASCII, the whole of most strings, goes by without a look at anything else.
            SkipPlain();
            if (at_ >= t_.size()) break;
            auto c = static_cast<unsigned char>(t_[at_]);
            if (c == '"') {
                if (escaped) scratch_.append(t_.substr(run, at_ - run));
                out = escaped ? std::string_view(scratch_) : t_.substr(run, at_ - run);
                ++at_;
                return true;
            }
            if (c < 0x20) return false;
            if (c == '\\') {
                if (!escaped) scratch_.clear();
                escaped = true;
                scratch_.append(t_.substr(run, at_ - run));
                if (!Escape(scratch_)) return false;
                run = at_;
            } else if (size_t n = Utf8Length(t_, at_); n) {
                at_ += n;
            } else {
                return false;
            }
        }
        return false;
    }

    bool Num(Number& n) {
        Peek();
        size_t start = at_;
        if (at_ < t_.size() && t_[at_] == '-') ++at_;
        if (at_ < t_.size() && t_[at_] == '0') ++at_;
        else if (!Digits()) return false;
        n.integer = true;
        if (at_ < t_.size() && t_[at_] == '.') {
            ++at_;
            n.integer = false;
            if (!Digits()) return false;
        }
        if (at_ < t_.size() && (t_[at_] == 'e' || t_[at_] == 'E')) {
            ++at_;
            n.integer = false;
            if (at_ < t_.size() && (t_[at_] == '+' || t_[at_] == '-')) ++at_;
            if (!Digits()) return false;
        }
        std::string_view token = t_.substr(start, at_ - start);
        n.value = n.integer ? Int64(token) : std::nullopt;
        // A number too large for a double is refused, as general parsers refuse it.
        if (!n.value) {
            double d = std::strtod(std::string(token).c_str(), nullptr);
            if (d > std::numeric_limits<double>::max() || d < -std::numeric_limits<double>::max()) return false;
        }
        return true;
    }

    // Any one value, however deeply nested, without recursion.
    bool Skip() {
        std::vector<char> open;  // closers still due
        std::string_view skipped;
        for (;;) {
            char c = Peek();
            if (c == '{' || c == '[') {
                ++at_;
                char closer = c == '{' ? '}' : ']';
                if (!Eat(closer)) {
                    open.push_back(closer);
                    if (closer == '}' && !(StringView(skipped) && Eat(':'))) return false;
                    continue;
                }
            } else if (c == '"') {
                if (!StringView(skipped)) return false;
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                Number n;
                if (!Num(n)) return false;
            } else if (!Literal("true") && !Literal("false") && !Literal("null")) {
                return false;
            }
            // After a value: close what it ends, or go on to the next one.
            for (;;) {
                if (open.empty()) return true;
                if (Eat(',')) {
                    if (open.back() == '}' && !(StringView(skipped) && Eat(':'))) return false;
                    break;
                }
                if (!Eat(open.back())) return false;
                open.pop_back();
            }
        }
    }

    // Members of an object, each handed to `member` with the cursor on its value.
    template <class F>
    bool Members(F&& member) {
        if (!Eat('{')) return false;
        if (Eat('}')) return true;
        std::string_view key;
        do {
            if (!StringView(key) || !Eat(':') || !member(key)) return false;
        } while (Eat(','));
        return Eat('}');
    }

    template <class F>
    bool Elements(F&& element) {
        if (!Eat('[')) return false;
        if (Eat(']')) return true;
        do {
            if (!element()) return false;
        } while (Eat(','));
        return Eat(']');
    }

    // A string member: false on bad JSON; `ok` says whether it was a string.
    bool StringValue(std::string& out, bool& ok) {
        ok = Peek() == '"';
        return ok ? String(out) : Skip();
    }
    // A string member only checked: `ok` says whether it was a string.
    bool CheckString(bool& ok) {
        std::string_view ignored;
        ok = Peek() == '"';
        return ok ? StringView(ignored) : Skip();
    }

    bool IntValue(std::optional<int64_t>& out) {
        out.reset();
        char c = Peek();
        if (c != '-' && !(c >= '0' && c <= '9')) return Skip();
        Number n;
        if (!Num(n)) return false;
        out = n.value;
        return true;
    }

private:
    static bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

    // Eight bytes at a time while none of them is a quote, a backslash, a control
    // character or past ASCII; then byte by byte to the one that is.
    void SkipPlain() {
        constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
        auto zeroByte = [&](uint64_t x) { return (x - kOnes) & ~x & kHighs; };
        while (at_ + 8 <= t_.size()) {
            uint64_t v = 0;
            std::memcpy(&v, t_.data() + at_, 8);
            uint64_t special = (v & kHighs) | ((v - 0x20 * kOnes) & ~v & kHighs) | zeroByte(v ^ ('"' * kOnes)) |
                               zeroByte(v ^ ('\\' * kOnes));
            if (special) break;
            at_ += 8;
        }
        while (at_ < t_.size() && IsPlain(static_cast<unsigned char>(t_[at_]))) ++at_;
    }

    bool Digits() {
        size_t start = at_;
        while (at_ < t_.size() && t_[at_] >= '0' && t_[at_] <= '9') ++at_;
        return at_ > start;
    }

    bool Literal(std::string_view word) {
        if (t_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    static std::optional<int64_t> Int64(std::string_view token) {
        bool negative = !token.empty() && token[0] == '-';
        uint64_t magnitude = 0;
        for (char d : token.substr(negative ? 1 : 0)) {
            auto digit = static_cast<uint64_t>(d - '0');
            if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return std::nullopt;
            magnitude = magnitude * 10 + digit;
        }
        constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        if (!negative)
            return magnitude <= kMax ? std::optional<int64_t>(static_cast<int64_t>(magnitude)) : std::nullopt;
        if (magnitude <= kMax) return -static_cast<int64_t>(magnitude);
        if (magnitude == kMax + 1) return std::numeric_limits<int64_t>::min();
        return std::nullopt;
    }

    bool Hex4(uint32_t& out) {
        if (at_ + 4 > t_.size()) return false;
        out = 0;
        for (int i = 0; i < 4; ++i) {
            char h = t_[at_++];
            uint32_t v = h >= '0' && h <= '9'   ? h - '0'
                         : h >= 'a' && h <= 'f' ? h - 'a' + 10
                         : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                : 16;
            if (v == 16) return false;
            out = out * 16 + v;
        }
        return true;
    }

    bool Escape(std::string& out) {
        ++at_;  // the backslash
        if (at_ >= t_.size()) return false;
        char e = t_[at_++];
        switch (e) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            default: return false;
        }
        uint32_t cp = 0;
        if (!Hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a second half alone
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low = 0;
            if (t_.substr(at_, 2) != "\\u") return false;
            at_ += 2;
            if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, cp);
        return true;
    }

    std::string_view t_;
    size_t at_ = 0;
    std::string scratch_;
};

// A picture is a plain file name inside the pictures folder, nothing else.
bool PlainName(const std::string& name) {
    return name.empty() ||
           (name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name != "." && name != "..");
}

std::optional<int> Int32(const std::optional<int64_t>& v) {
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*v);
}

// An outfit's array: false on bad JSON; `whole` false when an element is not
// an item. The items go into `out` when it is given.
bool ReadItems(Reader& r, Outfit* out, bool& whole) {
    whole = true;
    return r.Elements([&] {
        if (r.Peek() != '{') return whole = false, r.Skip();
        bool hasCategory = false, hasItem = false;
        std::string category, item;
        bool ok = r.Members([&](std::string_view k) {
            if (k == "category") return out ? r.StringValue(category, hasCategory) : r.CheckString(hasCategory);
            if (k == "item") return out ? r.StringValue(item, hasItem) : r.CheckString(hasItem);
            return r.Skip();
        });
        if (!hasCategory || !hasItem) whole = false;
        else if (out) out->emplace_back(std::move(category), std::move(item));
        return ok;
    });
}

// One element of "looks": false on bad JSON; `look` empty when it is not a whole look.
bool ReadLook(Reader& r, std::optional<LookEntry>& look) {
    look.reset();
    if (r.Peek() != '{') return r.Skip();
    LookEntry entry;
    // A member given twice counts as its last, as general parsers take it.
    std::optional<int64_t> id, playerScore, opponentScore;
    bool mode = false, date = false, winner = false, picture = false, items = false;
    std::string winnerText;
    bool read = r.Members([&](std::string_view key) {
        if (key == "id") return r.IntValue(id);
        if (key == "playerScore") return r.IntValue(playerScore);
        if (key == "opponentScore") return r.IntValue(opponentScore);
        if (key == "mode") return r.StringValue(entry.mode, mode);
        if (key == "date") return r.StringValue(entry.date, date);
        if (key == "winner") return r.StringValue(winnerText, winner);
        if (key == "picture") return r.StringValue(entry.picture, picture);
        if (key != "items") return r.Skip();
        items = r.Peek() == '[';
        if (!items) return r.Skip();
        size_t start = r.Position();
        if (!ReadItems(r, nullptr, items)) return false;
        entry.itemsText.assign(r.Since(start));
        return true;
    });
    if (!read) return false;
    auto ps = Int32(playerScore), os = Int32(opponentScore);
    if (!id || *id <= 0 || !ps || !os || !mode || !date || !winner || !picture || !items || !PlainName(entry.picture))
        return true;
    if (winnerText != "player" && winnerText != "opponent") return true;
    entry.id = *id;
    entry.playerScore = *ps;
    entry.opponentScore = *os;
    entry.playerWon = winnerText == "player";
    look = std::move(entry);
    return true;
}

void AppendString(std::string& out, std::string_view s) {
    out += '"';
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
            ++i;
        } else if (size_t n = Utf8Length(s, i); n) {
            out.append(s.substr(i, n));
            i += n;
        } else {
            out += "\xEF\xBF\xBD";  // not UTF-8: the replacement character, so the file stays readable
            ++i;
        }
    }
    out += '"';
}
}  // namespace

namespace LookbookFile {
Outfit Items(const LookEntry& look) {
    Reader r(look.itemsText);
    Outfit items;
    bool whole = false;
    if (!ReadItems(r, &items, whole) || !whole || !r.AtEnd()) return {};
    return items;
}

std::string ItemsText(const Outfit& items) {
    std::string out = "[";
    for (const auto& [category, item] : items) {
        if (out.back() != '[') out += ',';
        out += "{\"category\":";
        AppendString(out, category);
        out += ",\"item\":";
        AppendString(out, item);
        out += '}';
    }
    return out + "]";
}

std::optional<Parsed> Parse(std::string_view text) {
    Reader r(text);
    if (r.Peek() != '{') return std::nullopt;
    // Looks go straight into place; "looks" given twice counts as its last, as general parsers take it.
    std::optional<Parsed> parsed;
    std::unordered_set<LookId> ids;
    std::optional<int64_t> nextId;
    bool read = r.Members([&](std::string_view key) {
        if (key == "nextId") return r.IntValue(nextId);
        if (key != "looks") return r.Skip();
        parsed.reset();
        ids.clear();
        if (r.Peek() != '[') return r.Skip();
        parsed.emplace();
        std::optional<LookEntry> look;
        return r.Elements([&] {
            if (!ReadLook(r, look)) return false;
            // Ids are unique: a second look under one id is refused with the other bad ones.
            if (look && ids.insert(look->id).second) {
                parsed->highestTaken = std::max(parsed->highestTaken, look->id);
                parsed->looks.push_back(std::move(*look));
            } else {
                parsed->refused = true;
            }
            return true;
        });
    });
    if (!read || !r.AtEnd() || !parsed) return std::nullopt;
    if (nextId && *nextId > 0) parsed->highestTaken = std::max(parsed->highestTaken, *nextId - 1);
    return parsed;
}

std::string ToText(const std::vector<LookEntry>& looks, LookId nextId) {
    std::string out = "{\"nextId\":" + std::to_string(nextId) + ",\"looks\":[";
    for (const LookEntry& look : looks) {
        if (out.back() != '[') out += ',';
        out += "{\"id\":" + std::to_string(look.id) + ",\"mode\":";
        AppendString(out, look.mode);
        out += ",\"date\":";
        AppendString(out, look.date);
        out += ",\"items\":";
        out += look.itemsText;
        out += ",\"playerScore\":" + std::to_string(look.playerScore) +
               ",\"opponentScore\":" + std::to_string(look.opponentScore) + ",\"winner\":";
        out += look.playerWon ? "\"player\"" : "\"opponent\"";
        out += ",\"picture\":";
        AppendString(out, look.picture);
        out += '}';
    }
    out += "]}";
    return out;
}

LookId HighestIdNamed(std::string_view text) {
    LookId highest = 0;
    for (std::string_view key : {std::string_view("\"id\""), std::string_view("\"nextId\"")}) {
        for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
            size_t p = at + key.size();
            auto space = [&] {
                while (p < text.size() && (text[p] == ' ' || text[p] == '\t' || text[p] == '\n' || text[p] == '\r'))
                    ++p;
            };
            space();
            if (p >= text.size() || text[p] != ':') continue;
            ++p;
            space();
            LookId n = 0;
            size_t start = p;
            bool fits = true;
            for (; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p) {
                LookId digit = text[p] - '0';
                if (n > (kMaxId - digit) / 10) fits = false;
                else n = n * 10 + digit;
            }
            if (p == start || !fits) continue;  // a number no id could be is nobody's
            if (key == "\"nextId\"") n = n > 0 ? n - 1 : 0;
            highest = std::max(highest, n);
        }
    }
    return highest;
}
}  // namespace LookbookFile
