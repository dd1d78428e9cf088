#include "platform/device/webview/QtWebViewPort.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

// One Qt application per test process; GUI classes need it even offscreen.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Tests that run the real web view run as root here.
    platform::device::QtWebViewPort::prepareProcess();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
