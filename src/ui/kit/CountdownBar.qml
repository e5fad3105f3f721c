// The thin line along the top of a screen that closes by itself: how much of its time is left.
import QtQuick
import Zubafon

Item {
    height: Theme.barHeight / 2

    Rectangle { width: parent.width * view.timeLeft; height: parent.height; color: Theme.accent }
}
