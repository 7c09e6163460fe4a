#include "app/Driver.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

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

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

bool ParseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && *end == '\0' && std::isfinite(out);
}

bool ParseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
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
    std::string line(depth * 2, ' ');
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

void Driver::Frames(int count) {
    for (int i = 0; i < count && !quit_; ++i) Engine::Instance().Frame(kStep);
}

bool Driver::RunUntil(const std::function<bool()>& done, float seconds, const std::string& what) {
    int limit = static_cast<int>(std::ceil(seconds * 60));
    for (int i = 0; i <= limit; ++i) {
        if (done()) return Reply({{"frames", i}});
        Engine::Instance().Frame(kStep);
    }
    return Fail("timed out after " + std::to_string(seconds) + " s waiting for " + what);
}

int Driver::Run(std::istream& in) {
    int failures = 0;
    std::string line;
    while (!quit_ && std::getline(in, line)) {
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
        float s;
        if (!need(2, "wait SECONDS") ) return false;
        if (!ParseFloat(words[1], s) || s < 0 || s > 36000) return Fail("wait takes seconds, not " + words[1]);
        int n = static_cast<int>(std::lround(s * 60));
        Frames(n);
        return Reply({{"frames", n}, {"scene", SceneManager::ActiveSceneName()}});
    }
    if (cmd == "frames") {
        int n;
        if (!need(2, "frames N")) return false;
        if (!ParseInt(words[1], n) || n < 0) return Fail("frames takes a whole number, not " + words[1]);
        Frames(n);
        return Reply({{"frames", n}, {"scene", SceneManager::ActiveSceneName()}});
    }
    if (cmd == "until-scene" || cmd == "until-active") {
        if (!need(2, "until-scene NAME [SECONDS] | until-active PATH [SECONDS]")) return false;
        float limit = 30;
        if (words.size() > 2 && (!ParseFloat(words[2], limit) || limit < 0)) return Fail("bad time limit " + words[2]);
        std::string target = words[1];
        if (cmd == "until-scene")
            return RunUntil([&] { return SceneManager::ActiveSceneName() == target; }, limit, "scene " + target);
        return RunUntil([&] {
            GameObject* o = engine.FindPath(target);
            return o && o->activeInHierarchy();
        }, limit, target + " to be active");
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
        engine.ForEachObject([&](GameObject* o) {
            auto* b = o->GetComponent<Button>();
            if (!b || !o->activeInHierarchy() || !b->interactable || !b->enabled()) return;
            for (auto& binding : b->bindings())
                if (binding.operation == words[1] && (!withArg || binding.argument == arg)) {
                    matches.push_back(b);
                    break;
                }
        }, false);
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
            if (!ParseFloat(words[2], x) || !ParseFloat(words[3], y)) return Fail("pointer needs canvas coordinates");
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
                if (!b->CallOperation(words[2], ParseArg(words, 3))) return Fail("operation " + words[2] + " refused its argument");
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
    if (cmd == "pref") {
        if (!need(2, "pref KEY")) return false;
        return Reply({{"key", words[1]}, {"value", PlayerPrefs::GetInt(words[1])}, {"present", PlayerPrefs::HasKey(words[1])}});
    }
    if (cmd == "log") {
        const auto& recent = Log::Recent();
        if (logCursor_ > recent.size()) logCursor_ = 0;
        Json lines(std::vector<std::string>(recent.begin() + static_cast<long>(logCursor_), recent.end()));
        logCursor_ = recent.size();
        return Reply({{"lines", lines}});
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
    return Fail("unknown command " + cmd + " (wait, frames, until-scene, until-active, tap, tap-op, pointer, key, call, get, "
                "find, tree, scene, pref, log, ads, shot, quit)");
}
