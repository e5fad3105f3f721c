/*
 * Turns a test's presses, drags, typing and wheel turns into Qt events for the game's window. An
 * item named by its path goes through Pressable, which waits, checks and scrolls, and its point is
 * taken only afterwards. Once the events are sent, FinishInput ends the input. The place of the
 * mouse is kept in state->pointer, and an item that cannot be reached ends the call with a
 * runtime_error.
 */
#include <QTest>

#include "driver/DriverState.h"
#include "driver/Items.h"
#include "platform/FrameClock.h"
#include "platform/desktop/QtText.h"
#include "services/LanguageController.h"
#include "ui/ViewStack.h"
#include "ui/quick/GameWindow.h"
#include "ui/quick/RowModel.h"
#include "ui/quick/ScrollToVisible.h"

namespace {

constexpr int DRAG_STEPS = 10;
constexpr int WHEEL_NOTCH = 120;
/// A press waits for the screen on top, and for those that come on top meanwhile, up to this many.
constexpr int MOST_SCREENS_WAITED_FOR = 20;

QPoint PointOn(QQuickItem& item, const std::string& name) {
    const std::optional<QPointF> point = Items::FreePoint(item);
    if (!point) {
        throw std::runtime_error("'" + name + "' is covered, out of the window or has no size");
    }
    return point->toPoint();
}

// Moves in equal parts with a step of the game after each, so that the game sees a path and not a
// jump. Over 50 pixels the moves end at 5, 10 and so on up to 50; multiplying before dividing
// makes the last one land exactly on the target.
void DragMouse(GameDriver& game, QPoint from, QPoint to, double holdSeconds,
               const std::function<void()>& whileHeld = {}) {
    QTest::mousePress(GameWindow::instance, Qt::LeftButton, {}, from);
    game.PassSeconds(holdSeconds);
    for (int i = 1; i <= DRAG_STEPS; ++i) {
        QTest::mouseMove(GameWindow::instance, from + (to - from) * i / DRAG_STEPS, 16);
        game.Step();
    }
    if (whileHeld) {
        whileHeld();
    }
    // The pause in the events' times keeps a list from flying on.
    QTest::mouseRelease(GameWindow::instance, Qt::LeftButton, {}, to, 200);
}

}  // namespace

void GameDriver::AwaitPresses() {
    for (int i = 0; i < MOST_SCREENS_WAITED_FOR; ++i) {
        if (const double seconds = ViewStack::instance->SecondsUntilPresses(); seconds > 0) {
            PassSeconds(seconds + FrameClock::FRAME_SECONDS / 2);  // Past it, whatever the rounding of the sum.
        }
    }
}

// The item is looked up after the wait, since the screens may change while time passes. Scrolling
// can move it and its neighbours, so a point taken before this call may no longer hold.
QQuickItem* GameDriver::Pressable(const std::string& path) {
    AwaitPresses();
    QQuickItem* item = Item(path);
    if (!item->isVisible() || !item->isEnabled()) {
        throw std::runtime_error("'" + path + "' of " + TopView() +
                                 (item->isVisible() ? " is disabled" : " is hidden"));
    }
    ScrollToVisible(*item);
    return item;
}

void GameDriver::Click(QQuickItem& item, const std::string& name) {
    const QPoint point = PointOn(item, name);
    PressAt(point.x(), point.y());
}

void GameDriver::Press(const std::string& path) {
    Click(*Pressable(path), path);
}

// Looks at visible labels first, from the last to the first, and climbs from each match to the
// nearest enabled item that takes presses; a label without one is passed over. Only then are the
// lists' models searched, where a row is found by its data and needs no matching label.
void GameDriver::PressText(const std::string& textOrKey) {
    AwaitPresses();
    Settle();
    const std::string text = Translate(textOrKey);
    const std::vector<QQuickItem*> items = Items::Visible(Items::TopRoot());
    for (QQuickItem* label : items | std::views::reverse) {
        if (!label->inherits("QQuickText") || Items::TextOf(*label) != text) {
            continue;
        }
        for (QQuickItem* control = label; control; control = control->parentItem()) {
            if (Items::TakesPresses(*control) && control->isEnabled()) {
                ScrollToVisible(*control);
                return Click(*control, text);
            }
        }
    }
    for (QQuickItem* list : items) {
        const RowModel* rows = list->inherits("QQuickItemView") ? Items::RowsOf(*list) : nullptr;
        if (const int row = rows ? Items::FindRow(*rows, text) : -1; row >= 0) {
            return Click(*Items::RowAt(*list, row), text);
        }
    }
    throw std::runtime_error("Nothing to press says '" + text + "' in " + TopView() + ": " + Text());
}

void GameDriver::PressAt(double x, double y) {
    state->pointer = QPointF(x, y).toPoint();
    QTest::mouseClick(GameWindow::instance, Qt::LeftButton, {}, state->pointer);
    FinishInput();
}

void GameDriver::Tap(const std::string& path) {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    const QPoint point = PointOn(*Pressable(path), path);
    // Each sequence is a temporary that sends its event when it is destroyed at the end of the
    // statement, so press and release arrive as two events.
    QTest::touchEvent(GameWindow::instance, screen).press(0, point);
    QTest::touchEvent(GameWindow::instance, screen).release(0, point);
    FinishInput();
}

void GameDriver::Hold(const std::string& path, double seconds) {
    const QPoint point = state->pointer = PointOn(*Pressable(path), path);
    QTest::mousePress(GameWindow::instance, Qt::LeftButton, {}, point);
    PassSeconds(seconds);
    QTest::mouseRelease(GameWindow::instance, Qt::LeftButton, {}, point);
    FinishInput();
}

void GameDriver::Hover(const std::string& path) {
    state->pointer = PointOn(*Pressable(path), path);
    QTest::mouseMove(GameWindow::instance, state->pointer);
    FinishInput();
}

void GameDriver::Type(const std::string& path, const std::string& text) {
    Press(path);
    // Selecting everything and deleting it empties the field first, so an empty text just clears
    // it.
    QTest::keyClick(GameWindow::instance, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(GameWindow::instance, Qt::Key_Backspace);
    TypeText(text);
}

void GameDriver::TypeText(const std::string& text) {
    // Going by code points keeps a character beyond 16 bits whole: U+1F600 is sent as one key
    // event, not as two surrogate halves.
    for (const uint character : ToQt(text).toUcs4()) {
        const char32_t code = character;
        QTest::sendKeyEvent(QTest::Click, GameWindow::instance, Qt::Key_unknown, QString::fromUcs4(&code, 1), {});
    }
    FinishInput();
}

void GameDriver::PressKey(Key key) {
    // A Key's number is its index here, so both orders must stay in step.
    constexpr std::array KEYS = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space,
                                 Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,  Qt::Key_Down};
    if (key == Key::Escape || key == Key::Enter || key == Key::Space) {
        AwaitPresses();
    }
    Settle();
    QTest::keyClick(GameWindow::instance, KEYS.at(static_cast<std::size_t>(key)));
    FinishInput();
}

void GameDriver::Drag(const std::string& fromPath, const std::string& toPath, double holdSeconds,
                      const std::function<void()>& whileHeld) {
    // Making the source pressable can scroll the target away or destroy it. The guarded pointer
    // turns null in that case, and the sight check below has to come after both calls.
    const QPointer<QQuickItem> target = Pressable(toPath);
    const QPoint from = PointOn(*Pressable(fromPath), fromPath);
    if (!target || Items::AreaInSight(*target).isEmpty()) {
        throw std::runtime_error("'" + fromPath + "' and '" + toPath + "' are not in sight together");
    }
    state->pointer = Items::AreaInSight(*target).center().toPoint();
    DragMouse(*this, from, state->pointer, holdSeconds, whileHeld);
    FinishInput();
}

void GameDriver::DragBy(const std::string& path, double right, double down) {
    QQuickItem& item = *Pressable(path);
    const QPoint from = PointOn(item, path);
    // The distance counts in the item's own coordinates: on an item drawn at twice its size, 10 to
    // the right moves the mouse 20 in the window.
    state->pointer = item.mapToScene(item.mapFromScene(from) + QPointF(right, down)).toPoint();
    DragMouse(*this, from, state->pointer, 0);
    FinishInput();
}

void GameDriver::Slide(const std::string& sliderPath, double value) {
    const QPointer<QQuickItem> slider = Pressable(sliderPath);
    const auto number = [&](const char* name) { return slider->property(name).toDouble(); };
    const qreal handle = slider->property("handle").value<QQuickItem*>()->width();
    // The handle's centre travels the width less one handle. For 2.5 on a slider from 0 to 10, the
    // share is 0.25; with a width of 210 and a handle of 10, the press lands at 5 + 0.25 * 200 =
    // 55.
    const qreal share = std::clamp((value - number("from")) / (number("to") - number("from")), 0.0, 1.0);
    // Called only for its exception when the slider is covered or out of the window.
    PointOn(*slider, sliderPath);
    const QPointF point = slider->mapToScene({handle / 2 + share * (slider->width() - handle), slider->height() / 2});
    PressAt(point.x(), point.y());

    // A pixel may span several steps; the arrow keys cover the rest.
    while (slider && std::abs(number("value") - value) > number("stepSize") / 2) {
        const double before = number("value");
        QTest::keyClick(GameWindow::instance, before < value ? Qt::Key_Right : Qt::Key_Left);
        // Stops once a key brings the value no nearer, or the loop would never end: asked for 12
        // on a slider that ends at 10, the right arrow leaves it at 10.
        if (!slider || std::abs(number("value") - value) >= std::abs(before - value)) {
            break;
        }
    }
    FinishInput();
}

void GameDriver::Choose(const std::string& dropDownPath, int option) {
    Press(dropDownPath);
    Press("dropDownOptions/" + std::to_string(option));
}

void GameDriver::Wheel(const std::string& path, int notches) {
    const QPointF point = Items::AreaInSight(*Pressable(path)).center();
    // Positive notches turn the wheel towards the user, so 3 become an angle of -360.
    QWheelEvent turn(point, GameWindow::instance->mapToGlobal(point), {}, {0, -notches * WHEEL_NOTCH}, Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(GameWindow::instance, &turn);
    FinishInput();
}
