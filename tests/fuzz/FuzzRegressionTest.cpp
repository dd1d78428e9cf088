// Replays every input that once broke a fuzz target (tests/fuzz-regressions/
// <target>/, one file per input) through the same entry function.
#include "FuzzEntries.h"
#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

QString regressionsDir() {
    return testsupport::sourceDir() + u"/tests/fuzz-regressions"_s;
}

class FuzzRegressionTest : public ::testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzRegressionTest, EveryKeptInputRunsThrough) {
    const QDir dir(regressionsDir() + "/" + QString::fromLatin1(GetParam().name));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        SCOPED_TRACE(name.toStdString());
        GetParam().run(f.readAll());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRegressionTest, ::testing::ValuesIn(fuzz::targets()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
