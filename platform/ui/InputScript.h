// Timed input played from a text file through the same pointer and key input a person uses, so a
// scripted run presses what a player would press. One command a line; '#' starts a comment;
// arguments with spaces go in double quotes. Targets are paths of live objects, as the interface
// dump lists them (namesakes told apart by their place, "UI/List/Content/Row[3]", UiPath.h):
// interface objects ("UI/Menu/Button") are pressed at the centre of their rectangle, world
// objects where the main camera shows them; or world points given as numbers.
//
//   wait 1.5                    seconds of frame time      waitframes 10
//   waitfor PATH [SECONDS]      until PATH is live and active (default 10 s)
//   click PATH | hold PATH S    press and release at once, or after S seconds
//   drag PATH DX DY S           press, move by (DX, DY) screen pixels over S seconds, release
//   tap X Y | holdworld X Y S   the same at a world point
//   dragworld X Y DX DY S       a drag that starts at a world point
//   key escape|return|space|backspace|left|right|up|down|f1|?|1|2|3|4|5|b|m
//   type TEXT | scroll DELTA | log TEXT
//
// The program adds commands of its own (screenshots, dumps) with AddCommand.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Math.h"
#include "ui/PointerDriver.h"

namespace platform {

class GameObject;

class InputScript : public EngineSystem {
  public:
    using Args = std::vector<std::string>;
    // Runs a program command; returns an error text, empty when it went well.
    using Command = std::function<std::string(const Args&)>;

    struct Line {
        int number = 0;
        Args words;
    };

    // Reads and checks a script; an error names the file, the line and what is wrong.
    bool Load(const std::filesystem::path& file, std::string* error);
    bool Parse(const std::string& text, const std::string& sourceName, std::string* error);
    // A command the script may use besides the built-in ones; add before Load.
    void AddCommand(const std::string& name, int minArgs, Command run);

    void BeginFrame() override;

    bool finished() const { return next_ >= lines_.size() && !step_; }
    // A command that could not be carried out (a missing object, a failed dump).
    bool failed() const { return failed_; }
    const std::vector<std::string>& errors() const { return errors_; }

    // The screen point of a live object: its rectangle's centre, or for a world object its
    // position through the main camera.
    static std::optional<Vec2> ScreenPointOf(const std::string& path);
    static std::optional<Vec2> ScreenPointOf(GameObject* go);

  private:
    // One command in progress; returns true when it is over.
    using Step = std::function<bool(float dt)>;

    bool CheckLine(const Line& line, std::string* why) const;
    void Start(const Line& line);
    void Fail(const Line& line, const std::string& what);
    std::optional<Vec2> Target(const Line& line, std::size_t at, bool world);
    void Press(Vec2 from, Vec2 by, float seconds);
    PointerDriver pointer_;

    std::string source_;
    std::vector<Line> lines_;
    std::size_t next_ = 0;
    Step step_;
    bool failed_ = false;
    std::vector<std::string> errors_;
    struct Extra {
        int minArgs;
        Command run;
    };
    std::map<std::string, Extra> extras_;
};

}  // namespace platform
