#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Zubafon.h"
#include "platform/Files.h"
#include "support/CareerSetup.h"
#include "ui/ViewStack.h"

class QQuickItem;
class Team;

/// Plays the real game offscreen in a temporary folder, with real input events and a frame clock stepped by hand.
///
/// Controls are named by paths of `objectName`s inside the top view, in which a number picks a row or a repeated
/// item: "okButton", "players/3", "players/3/buyButton". Whatever needs scrolling is scrolled to.
///
/// It throws, which fails a test, when a control is missing, hidden, covered or disabled, and on any QML warning,
/// logged error or text key without a text.
class GameDriver {
public:
    enum class Key { Escape, Enter, Tab, Backtab, Space, Left, Right, Up, Down };

    struct Size {
        int width;
        int height;
    };
    static constexpr Size PORTRAIT{540, 960};
    static constexpr Size LANDSCAPE{1280, 720};

    /// A visible, enabled control of the top view that nothing covers.
    struct Control {
        enum class Kind { Button, Slider, Input };

        Kind kind;
        std::string path;  ///< For messages; not every control can be told from the others by it.
        std::string text;
        double x;  ///< A point of the window at which it can be pressed.
        double y;
    };

    /// The game is built, with an empty window and seeded random sources. The empty language is that of a first
    /// start. Without `teams` it comes with `SmallWorld()`; `LoadAndSavingTeams::BuiltInTeams` gives the whole world.
    explicit GameDriver(const std::string& language = "EN", Zubafon::TeamsSource teams = {}, std::uint64_t seed = 1);
    ~GameDriver();

    /// Loads the first scene, as main() does.
    void Start();
    /// Makes a career without the new-game screens and begins its season, but starts no season loop; for opening a
    /// screen directly. It gives the first human coach's club.
    Team* PrepareCareer(const CareerSetup& setup = {.humanCoaches = {"Ana Ribeiro"}});
    /// Makes a career without the new-game screens and loads the scene "Game".
    Team* StartCareer(const CareerSetup& setup = {.humanCoaches = {"Ana Ribeiro"}});
    /// Ends the game, lets `meanwhile` work on its files, and builds a new one on the same folders, with an empty
    /// window.
    void Restart(const std::function<void()>& meanwhile = {});
    AppFolders Folders() const;
    bool HasQuit() const;

    // Time. Frames are not drawn, and stretches in which nothing is due are skipped.
    void Step(int frames = 1);
    void PassSeconds(double seconds);
    /// Throws when the game only waits for input, or the game seconds run out.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what = "", double seconds = 3600);
    /// For sockets and other things outside the frame clock; game time runs no faster than real time.
    /// While nothing is due: waits in real time for an outside event that makes something due, or for the condition.
    /// False when neither came.
    bool AwaitOutsideEvent(const std::function<bool()>& condition);
    void WaitInRealTime(const std::function<bool()>& condition, const std::string& what = "", double seconds = 20);
    void WaitForView(const std::string& className);
    /// Lets pop-ups finish their animation, lays out and draws the window, and checks for problems.
    void Settle();

    // Input. Each call settles before and after, and lets one frame pass. A press, Escape, Enter and Space first wait,
    // as a player looks before he presses, until the screen on top takes presses; `PressAt` presses at once.
    void Press(const std::string& path);
    /// Presses the control or the row of a list that shows exactly this text, or the text of this key.
    void PressText(const std::string& text);
    void PressAt(double x, double y);
    /// Presses with a finger.
    void Tap(const std::string& path);
    /// Keeps the mouse button down on the control for that many game seconds.
    void Hold(const std::string& path, double seconds);
    void Hover(const std::string& path);
    /// Replaces the text of an input field.
    void Type(const std::string& path, const std::string& text);
    /// Types into whatever has the keyboard.
    void TypeText(const std::string& text);
    void PressKey(Key key);
    void Back() { PressKey(Key::Escape); }
    /// `whileHeld` runs over the target with the button still down, before the drop.
    void Drag(const std::string& fromPath, const std::string& toPath, double holdSeconds = 0,
              const std::function<void()>& whileHeld = {});
    /// In canvas units.
    void DragBy(const std::string& path, double right, double down);
    void Slide(const std::string& sliderPath, double value);
    void Choose(const std::string& dropDownPath, int option);
    /// Positive notches scroll down.
    void Wheel(const std::string& path, int notches);
    void Resize(Size size);

    // Looking
    /// The class of the view that takes input; empty when there is none.
    std::string TopView() const;
    bool IsOpen(const std::string& className) const;
    template <class View>
    ViewPointer<View> Find() const {
        return ViewStack::instance->Find<View>();
    }
    /// The texts in sight in the item, or in the whole top view.
    std::vector<std::string> Texts(const std::string& path = "");
    /// Those texts joined by " | ".
    std::string Text(const std::string& path = "");
    /// The texts in sight in the top view under the mouse pointer, in painting order.
    std::vector<std::string> TextsUnderPointer();
    /// Whether a text in sight in the top view contains this text, or the text of this key.
    bool Shows(const std::string& text);
    /// The text of the toast that is showing; empty when there is none.
    std::string Toast() const;
    bool IsVisible(const std::string& path);
    bool IsEnabled(const std::string& path);
    /// A QML property as text: "true", "42", "#ffd54a".
    std::string Property(const std::string& path, const std::string& name);
    int RowCount(const std::string& listPath);
    std::string RowField(const std::string& listPath, int row, const std::string& field);
    /// The first row with a field of exactly this text; -1 when there is none.
    int FindRow(const std::string& listPath, const std::string& text);
    std::vector<Control> Controls();
    /// The texts in sight that are cut short or run out of their place.
    std::vector<std::string> ClippedTexts();
    void Screenshot(const Path& file);
    QQuickItem* Item(const std::string& path);

    /// Learns the milliseconds on the wall that each frame of the game took, drawing left out.
    std::function<void(double)> frameWatch;

    /// Gets the problems that are left when a driver ends; the test program makes them failures.
    static inline std::function<void(const std::string&)> reportAtEnd;

    /// From now on logged errors do not fail the test.
    void AllowLoggedErrors();
    /// The problems found so far, which then do not fail the test.
    std::vector<std::string> TakeProblems();
    /// From now on problems throw no more and wait for `TakeProblems`, for a run that collects them as it goes.
    void CollectProblems();

private:
    struct State;

    Team* MakeCareer(const CareerSetup& setup);
    void AwaitFirstSave();
    void RunFrame(double seconds);
    bool RunNextWork(double longestSeconds);
    void FinishInput();
    void ThrowProblems();
    /// As a player looks before he presses: the frame clock moves on until the screen on top takes presses.
    void AwaitPresses();
    QQuickItem* Pressable(const std::string& path);
    void Click(QQuickItem& item, const std::string& name);

    std::unique_ptr<State> state;
};
