/*
 * Turns a stream of text commands into actions on the engine's live objects and writes what came
 * of them as JSON. Run reads the lines and hands them to Execute, which parses a line and switches
 * on the kind of command; the true or false of Reply or Fail travels back up and decides the exit
 * code. Game time passes through Step alone, reached by Frames for a count or by RunUntil for a
 * condition, and both stop once Ended sees a quit. Window drawing, screenshots and adverts come in
 * through the hooks, so the same commands work with or without a window.
 */
#include "app/Driver.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/ScriptLine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/io/Application.h"
#include "platform/io/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace {
constexpr double kStep = 1.0 / 60.0;
// Bytes, not characters, and the line end is not counted.
constexpr size_t kMaxLine = 65536;

nlohmann::ordered_json Describe(GameObject* o) {
    nlohmann::ordered_json j;
    j["name"] = o->name;
    j["path"] = o->Path();
    j["activeSelf"] = o->activeSelf();
    j["activeInHierarchy"] = o->activeInHierarchy();
    if (auto* t = o->GetComponent<Text>()) {
        j["text"] = t->text;
        j["fontPixels"] = t->DrawnPixels();  // so text sizes can be checked from outside
    }
    if (auto* i = o->GetComponent<Image>()) {
        j["sprite"] = i->spriteName();
        j["fill"] = i->fillAmount;
    }
    // Position and scale are relative to the parent, unlike "screen" below.
    auto& p = o->transform.localPosition;
    j["position"] = {p.x, p.y, p.z};
    auto& s = o->transform.localScale;
    j["scale"] = {s.x, s.y, s.z};
    j["size"] = {o->transform.size.x, o->transform.size.y};
    if (auto* b = o->GetComponent<Button>()) j["interactable"] = b->interactable;
    j["children"] = o->transform.childCount();
    // Where it is drawn, in canvas pixels: where a finger would touch it.
    Vec2 at = Layout::BoxOf(o).center;
    j["screen"] = {at.x, at.y};
    return j;
}

// Parents come before their children, two spaces deeper per level, so an object at depth 2 starts
// after four spaces. Inactive objects are listed too, with everything under them.
void Tree(GameObject* o, int depth, std::vector<std::string>& lines) {
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += o->name;
    if (!o->activeSelf()) line += " (inactive)";
    // The cut at 40 counts bytes and can split a UTF-8 character; the replacing error handler in
    // Reply keeps such a half character from throwing when the answer is written.
    if (auto* t = o->GetComponent<Text>(); t && !t->text.empty()) line += " \"" + t->text.substr(0, 40) + "\"";
    lines.push_back(line);
    for (auto& c : o->children()) Tree(c.get(), depth + 1, lines);
}
}  // namespace

// The stream is kept by reference, so it must outlive the driver.
Driver::Driver(std::ostream& out, Hooks hooks) : out_(out), hooks_(std::move(hooks)) {}

// "ok" is set first and the ordered JSON keeps it at the front; a body with no items gives just
// {"ok":true}. Returning true lets a command end with "return Reply(...)".
bool Driver::Reply(Json body) {
    Json j;
    j["ok"] = true;
    for (auto& [k, v] : body.items()) j[k] = v;
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw. The
    // flush lets a program on the other end of a pipe read this answer before it sends the next
    // command.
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

// The quit is looked for before each frame, so a count of 10 with a quit during the 4th frame
// returns 4, and nothing runs after an earlier quit.
int Driver::Frames(int count) {
    int done = 0;
    for (; done < count && !Ended(); ++done) Step();
    return done;
}

// The condition is tested before any frame runs, so one that already holds answers 0 frames. For
// 0.5 s the limit is 30, and the condition is tested after 0, 1 and so on up to 30 frames. It is
// also tested before the quit, so a condition met in the very frame that quits still succeeds.
bool Driver::RunUntil(const std::function<bool()>& done, double seconds, const std::string& what) {
    const int limit = static_cast<int>(std::ceil(seconds * 60));
    for (int i = 0; i <= limit; ++i) {
        if (done()) return Reply({{"frames", i}});
        if (Ended()) return Fail("the game quit while waiting for " + what);
        Step();
    }
    // A stream prints 2.5 as "2.5", where std::to_string would give "2.500000".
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
        // Tested before the byte is added: a line of exactly 65536 bytes passes, and one more byte
        // before the line end is too long.
        if (line.size() >= kMaxLine) return Read::TooLong;
        line.push_back(static_cast<char>(c));
    }
    // A last line without a line end still counts. An empty line in the middle comes back as Line
    // above, so it does not end the script.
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
        // The rest of the long line is still unread in the stream; going on would take it for a
        // command of its own.
        if (read == Read::TooLong) {
            Fail("line " + std::to_string(number) + " is longer than " + std::to_string(kMaxLine) +
                 " bytes; the script stops here");
            ++failures;
            break;
        }
        // A failed command does not stop the script; it only makes the exit code 1.
        if (!Execute(line)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}

bool Driver::Execute(const std::string& rawLine) {
    ScriptLine parsed = ParseScriptLine(rawLine);
    if (!parsed.error.empty()) return Fail(parsed.error);
    const ScriptCommand& c = parsed.command;
    const std::vector<std::string>& words = c.words;
    Engine& engine = Engine::Instance();
    // Writes the failure itself, so a caller only returns false; a second Fail would answer the
    // same command twice.
    auto object = [&](const std::string& path, GameObject*& out) {
        std::string error;
        out = engine.FindPath(path, &error);
        if (!out) Fail(error);
        return out != nullptr;
    };

    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
        case Kind::Nothing: return true;
        case Kind::Wait: {
            int n = Frames(c.frames);
            return Reply({{"frames", n}, {"scene", SceneManager::ActiveSceneName()}});
        }
        case Kind::UntilScene: {
            const std::string& target = words[1];
            return RunUntil([&] { return SceneManager::ActiveSceneName() == target; }, c.seconds, "scene " + target);
        }
        case Kind::UntilActive: {
            const std::string& target = words[1];
            return RunUntil(
                [&] {
                    // Looked up afresh at each test, because the object may not exist yet, and a
                    // scene change in between could free one found earlier.
                    GameObject* o = engine.FindPath(target);
                    return o && o->activeInHierarchy();
                },
                c.seconds, target + " to be active");
        }
        case Kind::Tap: {
            GameObject* o;
            if (!object(words[1], o)) return false;
            auto* b = o->GetComponent<Button>();
            if (!b) return Fail(o->Path() + " has no button");
            if (!o->activeInHierarchy()) return Fail(o->Path() + " is not active");
            if (!b->interactable || !b->enabled()) return Fail(o->Path() + " is not interactable");
            std::string path = o->Path();  // the tap may change the scene and free o
            b->Click();
            // One frame lets what the click asked for, such as a scene change, happen before the
            // answer is written.
            Frames(1);
            return Reply({{"tapped", path}});
        }
        case Kind::TapOp: {
            std::vector<Button*> matches;
            engine.ForEachObject(
                [&](GameObject* o) {
                    auto* b = o->GetComponent<Button>();
                    if (!b || !o->activeInHierarchy() || !b->interactable || !b->enabled()) return;
                    // Without an argument in the command, a binding matches on its operation
                    // alone. "tap-op Indian_Game_SelectCategory 3" picks the button bound with 3,
                    // while leaving out the 3 fails if several category buttons are active.
                    for (auto& binding : b->bindings())
                        if (binding.operation == words[1] && (!c.withArg || binding.argument == c.arg)) {
                            matches.push_back(b);
                            // A button with two matching bindings is counted once, or it would be
                            // refused below as ambiguous with itself.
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
        case Kind::Pointer: {
            using K = Input::PointerEvent::Kind;
            // "up" lifts the pointer where it last was; "down" and "move" bring their own
            // position.
            float x = Input::mousePosition().x, y = Input::mousePosition().y;
            if (words[1] != "up") x = c.x, y = c.y;
            K kind = words[1] == "down" ? K::Down : words[1] == "move" ? K::Move : K::Up;
            Input::Queue({kind, {x, y}});
            Frames(1);
            return Reply({{"pointer", words[1]}, {"x", x}, {"y", y}});
        }
        case Kind::Key:
            Input::QueueBack();
            Frames(1);
            return Reply({{"key", "back"}});
        case Kind::Call: {
            GameObject* o;
            if (!object(words[1], o)) return false;
            // The first behaviour that has the operation decides: if it refuses the argument,
            // later ones are not tried. Unlike a tap, no frame runs here, so effects that need one
            // show only after a later command lets time pass.
            for (auto* b : o->GetComponents<Behaviour>())
                if (b->HasOperation(words[2])) {
                    if (!b->CallOperation(words[2], c.arg))
                        return Fail("operation " + words[2] + " refused its argument");
                    return Reply({{"called", words[2]}});
                }
            return Fail(o->Path() + " has no operation " + words[2]);
        }
        case Kind::Get: {
            GameObject* o;
            if (!object(words[1], o)) return false;
            return Reply(Describe(o));
        }
        case Kind::Find: {
            Json paths = Json::array();
            for (GameObject* o : engine.FindAll(words[1])) paths.push_back(o->Path());
            return Reply({{"paths", paths}});
        }
        case Kind::Tree: {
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
        case Kind::Scene: return Reply({{"scene", SceneManager::ActiveSceneName()}});
        case Kind::Load:
            // As a scene's own change would: at the end of the next frame.
            if (!SceneManager::Exists(words[1])) return Fail("no scene named " + words[1]);
            SceneManager::LoadScene(words[1]);
            Frames(1);
            return Reply({{"scene", SceneManager::ActiveSceneName()}});
        case Kind::Pref:
            // "present" tells a key that is missing from one that holds the same number GetInt
            // answers for it.
            return Reply({{"key", words[1]},
                          {"value", PlayerPrefs::GetInt(words[1])},
                          {"present", PlayerPrefs::HasKey(words[1])}});
        case Kind::Log: {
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
                reply["note"] =
                    std::to_string(dropped) + " earlier lines were no longer in memory; the log file has them";
            }
            return Reply(reply);
        }
        case Kind::Ads: {
            if (!hooks_.ads) return Fail("adverts are not scripted; start with --ads scripted");
            std::string error;
            std::vector<std::string> args(words.begin() + 1, words.end());
            if (!hooks_.ads(args, &error)) return Fail(error);
            return Reply({});
        }
        case Kind::Shot: {
            std::string error;
            if (!hooks_.screenshot) return Fail("screenshots are not taken here");
            if (!hooks_.screenshot(words[1], &error)) return Fail("screenshot failed: " + error);
            return Reply({{"file", words[1]}});
        }
        case Kind::Screen: {
            // Without a width and height the command only reports the current shape.
            if (words.size() == 3) {
                ScreenShape fitted = Screen::Fit(c.x, c.y);
                // A window must resize its canvas along with the shape, so its hook takes the
                // place of setting the shape directly.
                if (hooks_.screen) hooks_.screen(fitted);
                else Screen::SetShape(fitted);
                Frames(1);
            }
            const ScreenShape& s = Screen::Shape();
            return Reply({{"width", s.width},
                          {"height", s.height},
                          {"centre", {s.centre.x, s.centre.y}},
                          {"topMargin", s.topMargin},
                          {"bottomMargin", s.bottomMargin}});
        }
        // Only the flag is set; Run sees it before reading another line, after this answer has
        // gone out.
        case Kind::Quit: quit_ = true; return Reply({});
    }
    return false;
}
