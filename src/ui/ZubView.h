// The base of every screen and pop-up. The class holds the behaviour; its template, the .qml file of the same name,
// holds the layout and reads what the class sets as `view.name`. See docs/screens.md.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Routine.h"
#include "services/Dialogs.h"
#include "ui/UiValue.h"
#include "ui/ViewPointer.h"

class ViewTemplate;

/// Runs the action unless it is empty.
inline void RunIfSet(const Action& action) {
    if (action) {
        action();
    }
}

enum class ZubOrientation { Portrait, PortraitTablet, Landscape };

/// Views lie on top of those of a lower layer, and within a layer on top of those opened before.
enum class ViewLayer { Scene, Screen, Loading, Toast };

class ZubView {
public:
    using RowBuilder = std::function<Row(int index)>;

    ZubView();
    ZubView(const ZubView&) = delete;
    virtual ~ZubView();

    /// Makes a view on top of the others, calls its `Initialize` with the arguments and then builds its template.
    template <class View, class... Arguments>
    static ViewPointer<View> Open(Arguments&&... arguments) {
        return OpenWith<View>([&](View& view) { view.Initialize(std::forward<Arguments>(arguments)...); });
    }
    template <class View>
    static ViewPointer<View> OpenWith(const std::function<void(View&)>& initialize) {
        auto view = std::make_unique<View>();
        const ViewPointer<View> pointer(view.get());
        Present(std::move(view), [&] { initialize(*pointer.Get()); });
        return pointer;
    }

    /// Ends once the window has put a frame on the screen, or after a moment in a window that draws none.
    static Routine UntilDrawn();

    /// Gives the template a value or an action. Every name the template reads must be set by the end of `Initialize`.
    void Set(std::string_view name, const UiValue& value);
    void Set(const Row& values);
    /// A value as it stands now; the template may have assigned it (`view.name = text`).
    template <class T>
    T Get(std::string_view name) const {
        return Value(name).As<T>();
    }

    /// Fills a list. Rows are built only when they come into sight, and the list keeps its scroll position. A row
    /// may have `press` (an action), `highlighted`, `selected`, `section` and `shaded` besides its own fields.
    void SetRows(std::string_view list, std::size_t count, RowBuilder build);
    /// The same with one row for each item of a range, which is copied.
    template <class Items, class Build>
        requires requires(const Items& items) { items.begin(); }
    void SetRows(std::string_view list, const Items& items, Build build) {
        std::vector kept(items.begin(), items.end());
        const std::size_t count = kept.size();
        SetRows(list, count, [kept = std::move(kept), build](int index) -> Row { return build(kept[index]); });
    }
    /// Builds the rows of a list again, or only one of them.
    void RefreshRows(std::string_view list);
    void RefreshRow(std::string_view list, int index);
    /// Scrolls to the top when `first` is 0, else no further from it than shows row `last` (`first` when that is 0).
    void GoToPosition(std::string_view list, int first, int last = 0);
    /// Scrolls as little as brings the row into sight.
    void ScrollToVisible(std::string_view list, int index);

    /// The back key and the kit's BackButton. Only the top view gets it.
    virtual void BackPressed() { Close(); }
    virtual void Close() { Destroy(); }
    /// Reads the view's texts and contents again; runs after a change of language.
    virtual void ResetView() {}
    virtual void OnSizeChanged() {}
    /// A press anywhere in the window, before the control under it gets it.
    virtual void OnPointerPressed() {}
    /// Runs every frame while `RunEveryFrame` is on. Leave it off when nothing moves, so that the game can rest.
    virtual void Update() {}

    /// The class's name, unless it shares another's template.
    virtual std::string TemplateName() const { return ClassName(); }
    virtual ViewLayer Layer() const { return ViewLayer::Screen; }
    /// True only for a view that points into nothing a scene owns.
    virtual bool OutlivesScene() const { return false; }

    /// The view has changed in place so that a press may now meet what the player has not seen: a panel, a result or
    /// a question came or went, or the turn passed to another coach. Like a view that has just come on top, it takes
    /// presses again after a moment, and a press held meanwhile ends on nothing. Labels that count down or tick, typing
    /// and scrolling are no new face.
    void ShowNewFace() const;

    /// Takes the view off the screen and ends its routines. The object itself lasts to the end of the frame.
    void Destroy();
    bool IsOpen() const { return *open; }
    void SetVisible(bool isVisible);
    bool IsVisible() const { return visible; }
    bool IsOnTop() const;
    void MoveToBottom();
    void RunEveryFrame(bool runs);
    std::string ClassName() const;

    /// For an opener to wait on; it stays safe when the view closes meanwhile, which also ends the wait.
    [[nodiscard]] FrameWait UntilClosedOr(std::function<bool()> isDone) const;
    /// Wraps an action for someone who may run it after the view has closed, when it does nothing.
    template <class F>
    auto WhileOpen(F action) const {
        return [open = open, action](auto&&... arguments) {
            if (*open) {
                action(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    /// A pop-up's panel grows a little beyond its size and settles; closing runs the other way and takes no input.
    void PlayOpenAnimation();
    void PlayCloseAnimation(bool destroy = true);
    bool IsAnimating() const { return animation.IsRunning(); }
    bool TakesInput() const { return IsOpen() && !closing; }

    /// Lifts the content above an advertising banner.
    void AdjustForBanner(bool adShowing);
    void ForceLanguageChange();

    static ZubOrientation GetCurrentOrientation(int pixelsWide, int pixelsHigh);
    static inline ZubOrientation currentOrientation = ZubOrientation::Landscape;

    ViewTemplate& Template() const { return *viewTemplate; }

    RoutineOwner routines;  ///< They end when the view closes.

protected:
    double animationDuration = 0.16;  ///< Seconds of one open or close animation.

private:
    template <class View>
    friend class ViewPointer;

    static void Present(std::unique_ptr<ZubView> view, const Action& initialize);
    UiValue Value(std::string_view name) const;
    Routine ScalePopUp(double from, double to, double seconds);

    std::shared_ptr<bool> open = std::make_shared<bool>(true);
    std::unique_ptr<ViewTemplate> viewTemplate;
    bool visible = true;
    bool closing = false;
    double startScale = 0;  ///< The panel's resting scale; 0 until it has been opened with the animation.
    RoutineHandle animation;
    RoutineHandle updates;
};
