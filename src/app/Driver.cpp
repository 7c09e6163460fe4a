#include "app/Driver.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/Application.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
constexpr double kStep = 1.0 / 60.0;
// One bound for every wait, time limit and frame count: an hour of game time.
constexpr int kMaxSeconds = 3600;
constexpr int kMaxFrames = kMaxSeconds * 60;
constexpr double kMaxCoordinate = 100000;
constexpr size_t kMaxLine = 65536;
const std::string kSecondsRule = "decimal seconds from 0 to " + std::to_string(kMaxSeconds);
const std::string kCountRule = "a whole number from 0 to " + std::to_string(kMaxFrames);

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// Numbers in a script are plain decimals: no sign unless one is allowed, no
// exponent, no hexadecimal, no infinity; digits on both sides of a point.
bool IsDecimal(const std::string& s, bool allowSign, bool allowPoint) {
    size_t i = allowSign && !s.empty() && s[0] == '-' ? 1 : 0;
    size_t digits = 0, point = std::string::npos;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') ++digits;
        else if (s[i] == '.' && allowPoint && point == std::string::npos && digits > 0) point = i;
        else return false;
    }
    return digits > 0 && point != s.size() - 1;
}

bool ParseDecimal(const std::string& s, double limit, bool allowSign, double& out) {
    if (!IsDecimal(s, allowSign, true)) return false;
    out = std::strtod(s.c_str(), nullptr);
    return std::fabs(out) <= limit;
}

bool ParseInt(const std::string& s, int& out) {
    if (!IsDecimal(s, true, false)) return false;
    errno = 0;
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseCount(const std::string& s, int limit, int& out) {
    return IsDecimal(s, false, false) && ParseInt(s, out) && out <= limit;
}

OpArg ParseArg(const std::vector<std::string>& words, size_t from) {
    if (words.size() <= from) return {};
    std::string rest = words[from];
    for (size_t i = from + 1; i < words.size(); ++i) rest += " " + words[i];
    int n;
    if (ParseInt(rest, n)) return n;
    return rest;
}

nlohmann::ordered_json Describe(GameObject* o) {
    nlohmann::ordered_json j;
    j["name"] = o->name;
    j["path"] = o->Path();
    j["activeSelf"] = o->activeSelf();
    j["activeInHierarchy"] = o->activeInHierarchy();
    if (auto* t = o->GetComponent<Text>()) j["text"] = t->text;
    if (auto* i = o->GetComponent<Image>()) {
        j["sprite"] = i->spriteName();
        j["fill"] = i->fillAmount;
    }
    auto& p = o->transform.localPosition;
    j["position"] = {p.x, p.y, p.z};
    auto& s = o->transform.localScale;
    j["scale"] = {s.x, s.y, s.z};
    if (auto* b = o->GetComponent<Button>()) j["interactable"] = b->interactable;
    j["children"] = o->transform.childCount();
    return j;
}

void Tree(GameObject* o, int depth, std::vector<std::string>& lines) {
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += o->name;
    if (!o->activeSelf()) line += " (inactive)";
    if (auto* t = o->GetComponent<Text>(); t && !t->text.empty()) line += " \"" + t->text.substr(0, 40) + "\"";
    lines.push_back(line);
    for (auto& c : o->children()) Tree(c.get(), depth + 1, lines);
}
}  // namespace

Driver::Driver(std::ostream& out, Hooks hooks) : out_(out), hooks_(std::move(hooks)) {}

bool Driver::Reply(Json body) {
    Json j;
    j["ok"] = true;
    for (auto& [k, v] : body.items()) j[k] = v;
    out_ << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    return true;
}

bool Driver::Fail(const std::string& error) {
    Json j;
    j["ok"] = false;
    j["error"] = error;
    out_ << j.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    return false;
}

bool Driver::Ended() const { return quit_ || Application::QuitRequested(); }

void Driver::Step() {
    if (hooks_.step) hooks_.step();
    else Engine::Instance().Frame(kStep);
}

int Driver::Frames(int count) {
    int done = 0;
    for (; done < count && !Ended(); ++done) Step();
    return done;
}

bool Driver::RunUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
    const int limit = static_cast<int>(std::ceil(seconds * 60));
    for (int i = 0; i <= limit; ++i) {
        if (done()) return Reply({{"frames", i}});
        if (Ended()) return Fail("the game quit while waiting for " + what);
        Step();
    }
    std::ostringstream shown;
    shown << seconds;
    return Fail("timed out after " + shown.str() + " s waiting for " + what);
}

namespace {
enum class Read { Line, End, TooLong };

// One line without its end; a line is never allowed to grow without bound.
Read ReadLine(std::streambuf& in, std::string& line) {
    line.clear();
    for (int c = in.sbumpc(); c != std::char_traits<char>::eof(); c = in.sbumpc()) {
        if (c == '\n') return Read::Line;
        if (line.size() >= kMaxLine) return Read::TooLong;
        line.push_back(static_cast<char>(c));
    }
    return line.empty() ? Read::End : Read::Line;
}
}  // namespace

// Ends at the script's end, at `quit`, or when the game quits (its exit button), as the window does.
int Driver::Run(std::istream& in) {
    int failures = 0;
    std::string line;
    for (int number = 1; !Ended(); ++number) {
        Read read = in.rdbuf() ? ReadLine(*in.rdbuf(), line) : Read::End;
        if (read == Read::End) break;
        if (read == Read::TooLong) {
            Fail("line " + std::to_string(number) + " is longer than " + std::to_string(kMaxLine) +
                 " bytes; the script stops here");
            ++failures;
            break;
        }
        if (!Execute(line)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

bool Driver::Execute(const std::string& rawLine) {
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto words = Split(line);
    if (words.empty() || words[0][0] == '#') return true;  // blank lines and comments answer nothing
    const std::string& cmd = words[0];
    Engine& engine = Engine::Instance();
    auto need = [&](size_t n, const char* usage) {
        if (words.size() >= n) return true;
        Fail(std::string("usage: ") + usage);
        return false;
    };
    auto object = [&](const std::string& path, GameObject*& out) {
        std::string error;
        out = engine.FindPath(path, &error);
        if (!out) Fail(error);
        return out != nullptr;
    };

    if (cmd == "wait") {
        double s;
        if (!need(2, "wait SECONDS")) return false;
        if (!ParseDecimal(words[1], kMaxSeconds, false, s))
            return Fail("wait takes " + kSecondsRule + ", not " + words[1]);
        int n = Frames(static_cast<int>(std::lround(s * 60)));
        return Reply({{"frames", n}, {"scene", SceneManager::ActiveSceneName()}});
    }
    if (cmd == "frames") {
        int n;
        if (!need(2, "frames N")) return false;
        if (!ParseCount(words[1], kMaxFrames, n)) return Fail("frames takes " + kCountRule + ", not " + words[1]);
        n = Frames(n);
        return Reply({{"frames", n}, {"scene", SceneManager::ActiveSceneName()}});
    }
    if (cmd == "until-scene" || cmd == "until-active") {
        if (!need(2, "until-scene NAME [SECONDS] | until-active PATH [SECONDS]")) return false;
        double limit = 30;
        if (words.size() > 2 && !ParseDecimal(words[2], kMaxSeconds, false, limit))
            return Fail("the time limit takes " + kSecondsRule + ", not " + words[2]);
        std::string target = words[1];
        if (cmd == "until-scene")
            return RunUntil([&] { return SceneManager::ActiveSceneName() == target; }, limit, "scene " + target);
        return RunUntil(
            [&] {
                GameObject* o = engine.FindPath(target);
                return o && o->activeInHierarchy();
            },
            limit, target + " to be active");
    }
    if (cmd == "tap") {
        if (!need(2, "tap PATH")) return false;
        GameObject* o;
        if (!object(words[1], o)) return false;
        auto* b = o->GetComponent<Button>();
        if (!b) return Fail(o->Path() + " has no button");
        if (!o->activeInHierarchy()) return Fail(o->Path() + " is not active");
        if (!b->interactable || !b->enabled()) return Fail(o->Path() + " is not interactable");
        std::string path = o->Path();  // the tap may change the scene and free o
        b->Click();
        Frames(1);
        return Reply({{"tapped", path}});
    }
    if (cmd == "tap-op") {
        if (!need(2, "tap-op OPERATION [ARG]")) return false;
        OpArg arg = ParseArg(words, 2);
        bool withArg = words.size() > 2;
        std::vector<Button*> matches;
        engine.ForEachObject(
            [&](GameObject* o) {
                auto* b = o->GetComponent<Button>();
                if (!b || !o->activeInHierarchy() || !b->interactable || !b->enabled()) return;
                for (auto& binding : b->bindings())
                    if (binding.operation == words[1] && (!withArg || binding.argument == arg)) {
                        matches.push_back(b);
                        break;
                    }
            },
            false);
        if (matches.empty()) return Fail("no active, interactable button is bound to " + words[1]);
        if (matches.size() > 1) return Fail(std::to_string(matches.size()) + " buttons are bound to " + words[1]);
        std::string path = matches[0]->gameObject()->Path();
        matches[0]->Click();
        Frames(1);
        return Reply({{"tapped", path}});
    }
    if (cmd == "pointer") {
        if (!need(2, "pointer down X Y | pointer move X Y | pointer up")) return false;
        using K = Input::PointerEvent::Kind;
        float x = Input::mousePosition().x, y = Input::mousePosition().y;
        if (words[1] != "up") {
            if (!need(4, "pointer down|move X Y")) return false;
            double px, py;
            if (!ParseDecimal(words[2], kMaxCoordinate, true, px) || !ParseDecimal(words[3], kMaxCoordinate, true, py))
                return Fail("pointer takes decimal canvas coordinates, not " + words[2] + " " + words[3]);
            x = static_cast<float>(px);
            y = static_cast<float>(py);
        }
        K kind = words[1] == "down" ? K::Down : words[1] == "move" ? K::Move : K::Up;
        if (words[1] != "down" && words[1] != "move" && words[1] != "up") return Fail("pointer takes down, move or up");
        Input::Queue({kind, {x, y}});
        Frames(1);
        return Reply({{"pointer", words[1]}, {"x", x}, {"y", y}});
    }
    if (cmd == "key") {
        if (!need(2, "key back")) return false;
        if (words[1] != "back") return Fail("key takes back");
        Input::QueueBack();
        Frames(1);
        return Reply({{"key", "back"}});
    }
    if (cmd == "call") {
        if (!need(3, "call PATH OPERATION [ARG]")) return false;
        GameObject* o;
        if (!object(words[1], o)) return false;
        for (auto* b : o->GetComponents<Behaviour>())
            if (b->HasOperation(words[2])) {
                if (!b->CallOperation(words[2], ParseArg(words, 3)))
                    return Fail("operation " + words[2] + " refused its argument");
                return Reply({{"called", words[2]}});
            }
        return Fail(o->Path() + " has no operation " + words[2]);
    }
    if (cmd == "get") {
        if (!need(2, "get PATH")) return false;
        GameObject* o;
        if (!object(words[1], o)) return false;
        return Reply(Describe(o));
    }
    if (cmd == "find") {
        if (!need(2, "find NAME")) return false;
        Json paths = Json::array();
        for (GameObject* o : engine.FindAll(words[1])) paths.push_back(o->Path());
        return Reply({{"paths", paths}});
    }
    if (cmd == "tree") {
        std::vector<std::string> lines;
        if (words.size() > 1) {
            GameObject* o;
            if (!object(words[1], o)) return false;
            Tree(o, 0, lines);
        } else {
            for (auto& r : engine.roots()) Tree(r.get(), 0, lines);
        }
        return Reply({{"tree", lines}});
    }
    if (cmd == "scene") return Reply({{"scene", SceneManager::ActiveSceneName()}});
    if (cmd == "load") {
        // As a scene's own change would: at the end of the next frame.
        if (!need(2, "load SCENE")) return false;
        if (!SceneManager::Exists(words[1])) return Fail("no scene named " + words[1]);
        SceneManager::LoadScene(words[1]);
        Frames(1);
        return Reply({{"scene", SceneManager::ActiveSceneName()}});
    }
    if (cmd == "pref") {
        if (!need(2, "pref KEY")) return false;
        return Reply(
            {{"key", words[1]}, {"value", PlayerPrefs::GetInt(words[1])}, {"present", PlayerPrefs::HasKey(words[1])}});
    }
    if (cmd == "log") {
        // Lines are counted from the start, so none is answered twice or skipped unsaid.
        const auto& recent = Log::Recent();
        const uint64_t first = Log::RecentStart();
        const uint64_t from = std::max(logCursor_, first);
        const uint64_t dropped = from - logCursor_;
        Json lines(std::vector<std::string>(recent.begin() + static_cast<long>(from - first), recent.end()));
        logCursor_ = first + recent.size();
        Json reply{{"lines", lines}};
        if (dropped > 0) {
            reply["dropped"] = dropped;
            reply["note"] = std::to_string(dropped) + " earlier lines were no longer in memory; the log file has them";
        }
        return Reply(reply);
    }
    if (cmd == "ads") {
        if (!hooks_.ads) return Fail("adverts are not scripted; start with --ads scripted");
        std::string error;
        std::vector<std::string> args(words.begin() + 1, words.end());
        if (!hooks_.ads(args, &error)) return Fail(error);
        return Reply({});
    }
    if (cmd == "shot") {
        if (!need(2, "shot FILE")) return false;
        std::string error;
        if (!hooks_.screenshot || !hooks_.screenshot(words[1], &error)) return Fail("screenshot failed: " + error);
        return Reply({{"file", words[1]}});
    }
    if (cmd == "quit") {
        quit_ = true;
        return Reply({});
    }
    return Fail("unknown command " + cmd +
                " (wait, frames, until-scene, until-active, tap, tap-op, pointer, key, call, get, "
                "find, tree, scene, pref, log, ads, shot, quit)");
}
