/*
 * Runs all tests, preparing the environment before Qt's application object is created.
 */
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    SetTestEnvironment();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
