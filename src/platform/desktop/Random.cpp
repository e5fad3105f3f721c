/*
 * Seeds generators from the system's randomness and writes random GUIDs without braces.
 */
#include "platform/Random.h"

#include <QRandomGenerator>
#include <QUuid>

RandomGenerator::RandomGenerator() : state(QRandomGenerator::system()->generate64()) {}

std::string Random::NewGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}
