// One libFuzzer target; DORV_FUZZ_TARGET names its entry (FuzzEntries.h).
#include "FuzzEntries.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Text layout and fonts want a GUI application; offscreen, as the tests run.
// It stays for the whole process: destroyed among the statics at exit, it
// would outlive Qt's own.
static QGuiApplication* application = nullptr;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    application = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Entry entry = fuzz::find(QStringLiteral(DORV_FUZZ_TARGET));
    if (!entry) std::abort();
    entry(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
