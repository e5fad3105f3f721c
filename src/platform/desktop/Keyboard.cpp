/*
 * Tells whether Shift is held, going by Qt's handled events.
 */
#include "platform/Keyboard.h"

#include <QGuiApplication>

bool Keyboard::IsShiftHeld() {
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}
