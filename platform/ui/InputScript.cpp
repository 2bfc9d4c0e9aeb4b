/*
 * Parses a line-based script into checked commands and plays them into the input layer frame by
 * frame. Parse splits and checks the whole text first, so Start can index a built-in command's
 * words and convert its numbers without testing them again. BeginFrame takes the commands in
 * order: instant ones run back to back, while one that takes time leaves a closure in step_,
 * called once a frame until it returns true. A command that cannot be carried out is recorded and
 * the script moves on.
 */
#include "ui/InputScript.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Log.h"
#include "core/Time.h"
#include "render/Camera.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"
#include "ui/UiPath.h"

namespace platform {

namespace {

// What a built-in command accepts. The counts leave out the command's own name, so argument i is
// words[i] of its Line.
struct Shape {
    int minArgs;
    int maxArgs;
    // Which arguments (counted from 1) must be numbers.
    std::vector<int> numbers;
};

const std::map<std::string, Shape>& BuiltIns() {
    // A number index may lie beyond minArgs: waitfor lists 2 but needs one argument. A name added
    // here also needs a branch in Start, which does nothing for a name it does not know.
    static const std::map<std::string, Shape> shapes = {
        {"wait", {1, 1, {1}}},
        {"waitframes", {1, 1, {1}}},
        {"waitfor", {1, 2, {2}}},
        {"click", {1, 1, {}}},
        {"hold", {2, 2, {2}}},
        {"drag", {4, 4, {2, 3, 4}}},
        {"tap", {2, 2, {1, 2}}},
        {"holdworld", {3, 3, {1, 2, 3}}},
        {"dragworld", {5, 5, {1, 2, 3, 4, 5}}},
        {"key", {1, 1, {}}},
        {"type", {1, 1, {}}},
        {"scroll", {1, 1, {1}}},
        {"log", {1, 1, {}}},
    };
    return shapes;
}

// Names are matched exactly, case included. CheckLine rejects any other name, which is what lets
// Start look a key up with at().
const std::map<std::string, KeyCode>& KeyNames() {
    static const std::map<std::string, KeyCode> keys = {{"escape", KeyCode::Escape},
                                                        {"return", KeyCode::Return},
                                                        {"space", KeyCode::Space},
                                                        {"backspace", KeyCode::Backspace},
                                                        {"left", KeyCode::Left},
                                                        {"right", KeyCode::Right},
                                                        {"up", KeyCode::Up},
                                                        {"down", KeyCode::Down},
                                                        {"f1", KeyCode::F1},
                                                        {"?", KeyCode::Question},
                                                        {"1", KeyCode::Alpha1},
                                                        {"2", KeyCode::Alpha2},
                                                        {"3", KeyCode::Alpha3},
                                                        {"4", KeyCode::Alpha4},
                                                        {"5", KeyCode::Alpha5},
                                                        {"b", KeyCode::B},
                                                        {"m", KeyCode::M}};
    return keys;
}

// from_chars stops at the first character it cannot use, so the end is compared too: "1.5" gives
// 1.5, while "1.5s", "+1" and an empty word give nothing.
std::optional<float> Number(const std::string& s) {
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Splits a line into words; double quotes keep spaces, '#' outside quotes ends the line.
bool SplitWords(const std::string& line, InputScript::Args& words, std::string* why) {
    std::string word;
    // inWord is kept apart from the word being empty so that "" counts as an empty argument.
    // Quotes may open inside a word: a"b c" is the one word ab c.
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == '#') {
            // Ends the line even in the middle of a word: a#b leaves a, which is pushed after the
            // loop.
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            // '\r' separates words because Load reads in binary mode, where a CRLF line end keeps
            // its '\r'.
            if (inWord) words.push_back(std::move(word));
            // A moved-from string has an unspecified value, so it must be cleared before it is
            // filled again.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) {
        *why = "a quote is not closed";
        return false;
    }
    if (inWord) words.push_back(std::move(word));
    return true;
}

float Arg(const InputScript::Line& line, std::size_t i) {
    return Number(line.words[i]).value_or(0);
}

}  // namespace

// CheckLine and Start both look here before the built-ins, so a name given here takes over a
// built-in of the same name. Adding a name twice keeps the later one.
void InputScript::AddCommand(const std::string& name, int minArgs, Command run) {
    extras_[name] = {minArgs, std::move(run)};
}

bool InputScript::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        *error = "cannot read the input script " + file.string();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string(), error);
}

// Drops the previous lines and any step in progress, but keeps errors_, failed_ and the added
// commands. Stops at the first bad line; error must not be null.
bool InputScript::Parse(const std::string& text, const std::string& sourceName,
                        std::string* error) {
    source_ = sourceName;
    lines_.clear();
    next_ = 0;
    step_ = nullptr;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        Line line{number, {}};
        std::string why;
        // CheckLine reads words[0], so blank and comment lines must not reach it. They still count
        // in number, which keeps messages in step with the file.
        if (!SplitWords(raw, line.words, &why) || (!line.words.empty() && !CheckLine(line, &why))) {
            *error = sourceName + ":" + std::to_string(number) + ": " + why;
            return false;
        }
        if (!line.words.empty()) lines_.push_back(std::move(line));
    }
    return true;
}

bool InputScript::CheckLine(const Line& line, std::string* why) const {
    const std::string& name = line.words[0];
    int args = static_cast<int>(line.words.size()) - 1;
    if (auto extra = extras_.find(name); extra != extras_.end()) {
        if (args < extra->second.minArgs) {
            *why = "'" + name + "' needs " + std::to_string(extra->second.minArgs) + " argument(s)";
            return false;
        }
        // Added commands have no upper limit on arguments and no number check here; they report
        // bad arguments through the text they return when run.
        return true;
    }
    auto shape = BuiltIns().find(name);
    if (shape == BuiltIns().end()) {
        *why = "unknown command '" + name + "'";
        return false;
    }
    if (args < shape->second.minArgs || args > shape->second.maxArgs) {
        *why = "'" + name + "' takes " + std::to_string(shape->second.minArgs) +
               (shape->second.maxArgs > shape->second.minArgs
                    ? " to " + std::to_string(shape->second.maxArgs)
                    : std::string()) +
               " argument(s), not " + std::to_string(args);
        return false;
    }
    // The test against args skips an optional number that was left out. For "waitfor PATH" args is
    // 1, and reading words[2] would run past the end.
    for (int i : shape->second.numbers)
        if (i <= args && !Number(line.words[i])) {
            *why = "'" + line.words[i] + "' is not a number";
            return false;
        }
    if (name == "key" && !KeyNames().contains(line.words[1])) {
        *why = "unknown key '" + line.words[1] + "'";
        return false;
    }
    return true;
}

std::optional<Vec2> InputScript::ScreenPointOf(const std::string& path) {
    return ScreenPointOf(FindByUniquePath(path));
}

// Gives nothing for a null object, for a world object without a main camera, and for a rectangle
// with no Canvas on itself or above it.
std::optional<Vec2> InputScript::ScreenPointOf(GameObject* go) {
    if (!go) return std::nullopt;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    if (!rt) {
        // An object of the world: where the main camera shows it.
        Camera* cam = Camera::main();
        if (!cam) return std::nullopt;
        Vec3 s = cam->WorldToScreenPoint(go->transform()->position());
        return Vec2{s.x, s.y};
    }
    for (GameObject* up = go; up; up = up->parent())
        if (auto* canvas = up->GetComponent<Canvas>()) {
            canvas->UpdatePlacement();
            // The rectangle is relative to its pivot, so its centre need not be the origin: size
            // 100 by 40 with pivot (0, 0) has its centre at (50, 20).
            Rect r = rt->rect();
            Vec2 centre = rt->localToWorldMatrix().Apply(
                {(r.xMin() + r.xMax()) * 0.5f, (r.yMin() + r.yMax()) * 0.5f});
            return canvas->WorldToPixels().Apply(centre);
        }
    return std::nullopt;
}

// Does not stop the script. Nothing resets failed_, so one failed command marks this object for
// good, even across another Parse.
void InputScript::Fail(const Line& line, const std::string& what) {
    std::string message = source_ + ":" + std::to_string(line.number) + ": " + what;
    Log::TellError("input script " + message);
    errors_.push_back(std::move(message));
    failed_ = true;
}

// Reads two words from at for a world point (taken at z = 0), one word for a path. It reports the
// failure itself, so callers just skip the press.
std::optional<Vec2> InputScript::Target(const Line& line, std::size_t at, bool world) {
    if (world) {
        Camera* cam = Camera::main();
        if (!cam) {
            Fail(line, "no camera to find a world point with");
            return std::nullopt;
        }
        Vec3 s = cam->WorldToScreenPoint({Arg(line, at), Arg(line, at + 1), 0});
        return Vec2{s.x, s.y};
    }
    auto point = ScreenPointOf(line.words[at]);
    if (!point) Fail(line, "no live object at '" + line.words[at] + "'");
    return point;
}

// The press goes out now and the release comes from step_, at the earliest on the next frame, so
// even a click of 0 seconds spans two frames. The driver reads the frame time itself, hence the
// unused argument.
void InputScript::Press(Vec2 from, Vec2 by, float seconds) {
    pointer_.Drag(from, by, seconds);
    step_ = [this](float) {
        pointer_.BeginFrame();
        return !pointer_.busy();
    };
}

// Expects a line that CheckLine accepted. Leaving step_ empty means the command is already over.
void InputScript::Start(const Line& line) {
    const std::string& name = line.words[0];
    if (auto extra = extras_.find(name); extra != extras_.end()) {
        // The name is left out, so the command sees its first argument at index 0.
        Args args(line.words.begin() + 1, line.words.end());
        if (std::string error = extra->second.run(args); !error.empty()) Fail(line, error);
        return;
    }
    if (name == "wait") {
        float left = Arg(line, 1);
        // The first subtraction happens on the next frame. At 0.02 s a frame, "wait 0.05" counts
        // 0.03, 0.01, -0.01 and ends on the third.
        step_ = [left](float dt) mutable { return (left -= dt) <= 0; };
    } else if (name == "waitframes") {
        int left = static_cast<int>(Arg(line, 1));
        // "waitframes 2" counts 1, 0, -1 and ends on the third call. A fraction is cut off
        // beforehand, so 2.9 acts as 2.
        step_ = [left](float) mutable { return --left < 0; };
    } else if (name == "waitfor") {
        float left = line.words.size() > 2 ? Arg(line, 2) : 10.0f;
        std::string path = line.words[1];
        // The closure runs after this call has returned, so it keeps copies instead of the
        // reference.
        Line copy = line;
        step_ = [this, left, path, copy](float dt) mutable {
            // Looked for before the time is taken off, so an object that appears on the very last
            // frame still counts. Running out of time also returns true, and the script goes on.
            if (FindByUniquePath(path)) return true;
            if ((left -= dt) > 0) return false;
            Fail(copy, "'" + path + "' did not appear in time");
            return true;
        };
    } else if (name == "click" || name == "hold" || name == "drag") {
        // Without a target step_ stays empty, and BeginFrame goes on to the next command in the
        // same frame.
        if (auto p = Target(line, 1, false))
            Press(*p, name == "drag" ? Vec2{Arg(line, 2), Arg(line, 3)} : Vec2{},
                  name == "hold"   ? Arg(line, 2)
                  : name == "drag" ? Arg(line, 4)
                                   : 0.0f);
    } else if (name == "tap" || name == "holdworld" || name == "dragworld") {
        // A world point fills words 1 and 2, so the remaining arguments sit one place later than
        // in the path commands. Only the start is converted from world units; the drag offset goes
        // to the driver as it stands.
        if (auto p = Target(line, 1, true))
            Press(*p, name == "dragworld" ? Vec2{Arg(line, 3), Arg(line, 4)} : Vec2{},
                  name == "holdworld"   ? Arg(line, 3)
                  : name == "dragworld" ? Arg(line, 5)
                                        : 0.0f);
    } else if (name == "key") {
        Input::KeyDown(KeyNames().at(line.words[1]));
    } else if (name == "type") {
        Input::TextTyped(line.words[1]);
    } else if (name == "scroll") {
        Input::Scroll(Arg(line, 1));
    } else if (name == "log") {
        Log::Info("input script: " + line.words[1]);
    }
}

void InputScript::BeginFrame() {
    // The same clock PointerDriver uses, so waits and gestures run at one pace.
    float dt = Time::unscaledDeltaTime();
    if (step_) {
        if (!step_(dt)) return;
        // Cleared here and not inside the step, since a closure that emptied step_ would destroy
        // itself while running.
        step_ = nullptr;
        // A command that just ended leaves its last input to this frame.
        return;
    }
    // Instant commands run together; the first one that takes time holds the rest back.
    while (!step_ && next_ < lines_.size())
        Start(lines_[next_++]);
}

}  // namespace platform
