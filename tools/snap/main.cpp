// dorv-snap: renders a page or symbol to a 1280 x 800 PNG, headless.
//   dorv-snap [NAME] OUT.png [--advance MS] [--set NAME=VALUE]...
//   dorv-snap --list
#include "SnapRegistry.h"

#include "platform/display/render/Renderer.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
// Points at main's local fakes and is null until main sets it, so ports() may be called from a
// running renderable but not from a static initializer.
platform::FakePorts* runPorts = nullptr;

// Returns the exit code 2, so that main can print the usage and leave in one statement.
int usage() {
    std::fprintf(stderr,
                 "usage: dorv-snap [NAME] OUT.png [--advance MS] [--set NAME=VALUE]...\n"
                 "       dorv-snap --list\n");
    return 2;
}
}  // namespace

platform::FakePorts& snap::ports() {
    return *runPorts;
}

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first. A
    // value already in the environment wins.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // With the virtual clock, time moves through advance calls rather than by waiting.
    platform::Context context(
        std::make_unique<platform::Scheduler>(platform::Scheduler::Clock::Virtual));
    platform::FakePorts fakes;
    fakes.install(context);
    runPorts = &fakes;
    auto& registry = snap::SnapRegistry::instance();

    QStringList positional;
    platform::Millis settle{100};  // lets pages that lay out a frame later settle
    QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == u"--list") {
            for (const auto& name : registry.names())
                std::printf("%s\t%s\n", qPrintable(name), qPrintable(registry.description(name)));
            return 0;
        }
        // As the last argument, --advance has no value, fails this test and ends in the usage
        // branch for unknown options.
        if (args[i] == u"--advance" && i + 1 < args.size()) {
            bool ok = false;
            settle = platform::Millis(args[++i].toDouble(&ok));
            if (!ok || settle < platform::Millis(0)) return usage();
        } else if (args[i] == u"--set" && i + 1 < args.size()) {
            QString v = args[++i];
            int eq = int(v.indexOf(u'='));
            // Rejects a missing "=" and an empty name. "frames=80" has eq 6 and splits into
            // "frames" and "80"; a further "=" stays in the value.
            if (eq <= 0) return usage();
            context.setSetting(v.left(eq), v.mid(eq + 1));
        } else if (args[i].startsWith(u"--")) {
            return usage();
        } else {
            positional << args[i];
        }
    }
    // A single argument is the output path, so the default name goes in front of it.
    if (positional.size() == 1) positional.prepend(u"main-loading-bar"_s);
    if (positional.size() != 2) return usage();
    const snap::Renderable* fn = registry.find(positional[0]);
    if (!fn) {
        std::fprintf(stderr, "dorv-snap: no renderable named %s (see --list)\n",
                     qPrintable(positional[0]));
        return 2;
    }
    auto stage = std::make_shared<platform::Stage>();
    (*fn)(*stage);
    // Comes on top of any time the renderable advanced itself: superpong-matchup is drawn at 600 +
    // 100 = 700 ms by default.
    context.scheduler().advance(settle);
    QImage img = platform::Renderer::renderStage(*stage);
    // The format is given, so the file is a PNG whatever its extension.
    if (!img.save(positional[1], "PNG")) {
        std::fprintf(stderr, "dorv-snap: cannot write %s\n", qPrintable(positional[1]));
        return 1;
    }
    stage->removeChildren();
    return 0;
}
