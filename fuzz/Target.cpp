// One libFuzzer target; DORV_FUZZ_TARGET names its entry (FuzzEntries.h).
#include "FuzzEntries.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Entry entry = fuzz::find(QStringLiteral(DORV_FUZZ_TARGET));
    if (!entry) std::abort();
    entry(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
