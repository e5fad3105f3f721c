#include "ui/quick/GameWindow.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QScreen>

#include "platform/Log.h"
#include "ui/ViewStack.h"
#include "ui/quick/ScrollToVisible.h"
#include "ui/quick/Style.h"
#include "ui/quick/Templates.h"
#include "ui/quick/ViewTemplate.h"

namespace {

constexpr QSize SMALLEST_SIZE{360, 360};
/// A window that is turned keeps this share of the screen free for its frame.
constexpr qreal SCREEN_SHARE = 0.92;

/// Whether a button or a finger is still down after the event; a touch ends with its last finger.
bool IsHeld(const QEvent& event) {
    if (event.type() == QEvent::TouchUpdate) {
        return true;
    }
    const auto* mouse = dynamic_cast<const QMouseEvent*>(&event);
    return mouse && mouse->buttons() != Qt::NoButton;
}

}  // namespace

GameWindow::GameWindow() {
    setTitle("Zubafon");
    setColor(Style::Theme().value("page").value<QColor>());
    setMinimumSize(SMALLEST_SIZE);
    // On a screen taller than wide the game opens upright; on a small one it opens smaller, all of it in view.
    const QSize room = screen()->availableSize() * SCREEN_SHARE;
    const QSize opening = room.height() > room.width() ? OPENING_SIZE.transposed() : OPENING_SIZE;
    resize(opening.scaled(opening.boundedTo(room).expandedTo(SMALLEST_SIZE), Qt::KeepAspectRatio));
    TakeShape(Application::instance->Orientation());
    FitCanvas();
    stage = Templates::instance->Create("Stage", *Templates::instance->Engine().rootContext(), contentItem());
    viewsItem = stage->findChild<QQuickItem*>("views");

    orientationChanges = Application::instance->orientationChanged.Subscribe(
        [this](ScreenOrientation orientation) { TakeShape(orientation); });
    connect(this, &QWindow::activeChanged, stage.get(), [this] { FollowActivity(); });
    connect(this, &QWindow::screenChanged, stage.get(), [this] { FitCanvas(); });
    connect(this, &QQuickWindow::frameSwapped, stage.get(), [this] { ++framesDrawn; }, Qt::DirectConnection);
}

GameWindow::~GameWindow() = default;

void GameWindow::SetBlackAlpha(double alpha) {
    stage->setProperty("blackAlpha", alpha);
}

bool GameWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            if (!ViewStack::instance->TakesPresses()) {
                ignoringPress = true;  // Its moves and its end too.
                event->accept();
                return true;
            }
            ignoringPress = false;
            ViewStack::instance->PressBegan();
            Templates::instance->Ui().HideTooltip();
            ViewStack::instance->PointerPressed();
            break;
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
            if (ignoringPress && IsHeld(*event)) {
                event->accept();
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            if (IsHeld(*event)) {
                break;  // Another button is still down.
            }
            if (std::exchange(ignoringPress, false)) {
                event->accept();
                return true;
            }
            if (!ViewStack::instance->PressEndsWhereItBegan()) {
                // Another screen came on top, or this one showed a new face, while the press was held: it ends on
                // neither.
                auto* pointer = static_cast<QPointerEvent*>(event);
                for (const QEventPoint& point : pointer->points()) {
                    pointer->setExclusiveGrabber(point, nullptr);
                    pointer->clearPassiveGrabbers(point);
                }
                event->accept();
                return true;
            }
            break;
        case QEvent::Resize:
            FitCanvas();
            break;
        case QEvent::Close:
            // The window stays until the game has asked what the player wants to keep.
            event->ignore();
            Application::instance->CloseRequested();
            return true;
        default:
            break;
    }
    return QQuickWindow::event(event);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    Templates::instance->Ui().HideTooltip();
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        MoveFocus(event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    const bool isBackKey = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back;
    const bool acts =
        isBackKey || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    if (acts && !ViewStack::instance->TakesPresses()) {
        return;  // As a press would, it waits until the screen has been seen.
    }
    QQuickWindow::keyPressEvent(event);
    if (isBackKey && !event->isAutoRepeat() && !(activeFocusItem() && event->isAccepted())) {
        try {
            ViewStack::instance->BackPressed();
        } catch (const std::exception& failure) {
            Log::Error("The back key failed: {0}", failure.what());
        }
    }
}

void GameWindow::FitCanvas() {
    const QSize pixels = size() * devicePixelRatio();
    ZubView::currentOrientation = ZubView::GetCurrentOrientation(pixels.width(), pixels.height());
    Templates::instance->Ui().FitTo(size(), devicePixelRatio());
    if (ViewStack::instance) {
        ViewStack::instance->SizeChanged();
    }
}

void GameWindow::TakeShape(ScreenOrientation orientation) {
    const bool isPortrait = height() >= width();
    if (orientation == ScreenOrientation::AutoRotation || isPortrait == (orientation == ScreenOrientation::Portrait)) {
        return;
    }
    const QSize turned = width() == height() ? OPENING_SIZE : size().transposed();
    const QSize room = screen()->availableSize() * SCREEN_SHARE;
    setWindowStates(Qt::WindowNoState);
    resize(turned.scaled(turned.boundedTo(room), Qt::KeepAspectRatio));
}

// Without a window manager a window may never become active, so only losing the focus is a pause.
void GameWindow::FollowActivity() {
    if (std::exchange(wasActive, isActive()) || isActive()) {
        Application::instance->SetPaused(!isActive());
    }
}

void GameWindow::MoveFocus(bool forward) {
    const ZubView* top = ViewStack::instance->Top();
    QQuickItem* root = top ? top->Template().Root() : nullptr;
    if (!root) {
        return;
    }
    QSet<QQuickItem*> passed;
    QQuickItem* item = activeFocusItem() ? activeFocusItem() : root;
    while ((item = item->nextItemInFocusChain(forward)) && !passed.contains(item)) {
        if (root->isAncestorOf(item) && item->activeFocusOnTab()) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            ScrollToVisible(*item);
            return;
        }
        passed.insert(item);
    }
}
