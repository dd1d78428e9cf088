/*
 * Prepares an entry page that has one intro picture to show, for its own snapshot and for others
 * that need a page underneath. The picture is stored before the page is made, the page's request
 * is failed once it is on the stage, and then the clock runs on.
 */
#include "EntrySnap.h"
#include "SnapRegistry.h"

#include "platform/io/MemoryFileSystem.h"
#include "platform/net/FakeHttp.h"
#include "platform/runtime/Context.h"
#include "platform/runtime/Scheduler.h"
#include "views/entry/EntryPage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;
using namespace views;
using namespace std::chrono_literals;

namespace {

// A stand-in intro picture when no file is given.
QByteArray drawnIntro() {
    QImage image(1280, 800, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 1280, 800);
    g.setColorAt(0, QColor(0x2A2A2A));
    g.setColorAt(1, QColor(0x0A0A0A));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(0xC1C241), 36));
    p.drawEllipse(QPointF(1050, 160), 260, 260);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5984E));
    p.drawEllipse(QPointF(260, 600), 120, 48);
    // The painter has to finish before the image it paints on is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes straight into `bytes`, which holds the whole JPEG when save() returns.
    image.save(&buffer, "JPG", 90);
    return bytes;
}

snap::SnapRegistry::Registration entry(u"entry"_s, u"the entry page showing an intro picture"_s,
                                       [](platform::Stage& stage) { snap::addEntryPage(stage); });

}  // namespace

std::shared_ptr<EntryPage> snap::addEntryPage(platform::Stage& stage) {
    auto& context = platform::Context::current();
    auto& files = snap::ports().files;
    QByteArray bytes = drawnIntro();
    QFile given(context.setting(u"introPicture"_s));
    // Without the setting, or when the named file cannot be opened, the drawn picture stays in
    // use.
    if (!given.fileName().isEmpty() && given.open(QIODevice::ReadOnly)) bytes = given.readAll();
    files->write(platform::io::Root::Storage, u"img_intro/intro.jpg"_s, bytes);
    auto page = std::make_shared<EntryPage>();
    stage.addChild(page);
    snap::ports().http->last().fail();
    context.scheduler().advance(1000ms);
    return page;
}
