#include "platform/device/alert/StageAlertPort.h"
#include "platform/display/Bitmap.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/render/FrameRenderer.h"
#include "platform/display/render/Renderer.h"

#include "support/ContextFixture.h"
#include "support/Pictures.h"

#include <QPainter>

#include <cmath>
#include <functional>
#include <string>

using namespace platform;

namespace {

// Rounding of a copy's blend against a direct paint, never more.
constexpr int kNoise = 2;

class FrameRendererTest : public testsupport::ContextTest {
protected:
    FrameRendererTest() { stage->setColor(0x1E1E1E); }
    ~FrameRendererTest() override { stage->removeChildren(); }

    std::shared_ptr<Sprite> box(std::uint32_t colour, QRectF r, DisplayObjectContainer* parent) {
        auto s = std::make_shared<Sprite>();
        s->graphics().beginFill(colour, 0.9);
        s->graphics().drawRoundRect(0, 0, r.width(), r.height(), 12);
        s->setPosition(r.x(), r.y());
        parent->addChild(s);
        return s;
    }
    std::shared_ptr<TextField> text(const QString& t, QPointF at, DisplayObjectContainer* parent) {
        auto f = std::make_shared<TextField>();
        f->setDefaultTextFormat(TextFormat(QString(), 16, 0xFFFFFF, true));
        f->setAutoSize(TextFieldAutoSize::Left);
        f->setText(t);
        f->setPosition(at.x(), at.y());
        parent->addChild(f);
        return f;
    }

    // `object` clipped by a rectangle that lies in `parent`, as the scroll
    // pages clip their lists.
    std::shared_ptr<Shape> clipBy(QRectF r, DisplayObject& object, DisplayObjectContainer* parent) {
        auto clip = std::make_shared<Shape>();
        clip->graphics().beginFill(0xFFFFFF);
        clip->graphics().drawRect(r.x(), r.y(), r.width(), r.height());
        parent->addChild(clip);
        object.setMask(clip);
        return clip;
    }

    QRegion render() { return renderer.render(*stage, size(), QTransform()); }
    // The stage painted with no copies at all.
    QImage plainPaint() const {
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter p(&image);
        Renderer::setHints(p);
        Renderer::paintStage(p, *stage, QTransform(), Renderer::Painting::Direct);
        return image;
    }
    // `fading` through a fade, each frame repainted whole and then where only
    // a spot that changes on its own lies: like a plain paint each time,
    // `noise` levels apart at most.
    void expectAFadeLikeAPlainPaint(DisplayObject& fading, int noise) {
        auto spot = box(0x4488CC, {330, 200, 20, 20}, stage.get());
        for (double alpha : {0.02, 0.2, 0.5, 0.77, 0.99, 1.0}) {
            SCOPED_TRACE("at " + std::to_string(alpha));
            fading.setAlpha(alpha);
            renderer.invalidateAll();
            render();
            auto d = testsupport::differenceOf(renderer.frame(), plainPaint());
            EXPECT_LE(d.level, noise) << "at " << d.at.x() << "," << d.at.y();
            spot->setX(spot->x() == 330 ? 340 : 330);
            render();
            d = testsupport::differenceOf(renderer.frame(), plainPaint());
            EXPECT_LE(d.level, noise) << "the spot repainted, at " << d.at.x() << "," << d.at.y();
        }
    }
    QSize size() const { return {stage->stageWidth(), stage->stageHeight()}; }

    // The frame brought up to date by repainting what changed must look like
    // the whole frame painted again, after every step and after it settles.
    void expectLikeAWholePaint(const char* step) {
        SCOPED_TRACE(step);
        for (int settle = 0; settle < 3; ++settle) {
            render();
            testsupport::Difference d =
                testsupport::differenceOf(renderer.frame(), renderer.paintWhole(*stage));
            EXPECT_LE(d.level, kNoise) << "at " << d.at.x() << "," << d.at.y();
            if (!renderer.needsSettle()) break;
        }
        EXPECT_FALSE(renderer.needsSettle());
        // At rest, also like a plain paint that keeps nothing.
        testsupport::Difference d =
            testsupport::differenceOf(renderer.frame(), Renderer::renderStage(*stage));
        EXPECT_LE(d.level, kNoise) << "at rest, at " << d.at.x() << "," << d.at.y();
    }

    // A frame that must look like the whole frame painted again; returns how
    // much `count` grew while it was rendered.
    int frameCounting(const char* step, const std::function<int()>& count) {
        SCOPED_TRACE(step);
        const int before = count();
        render();
        const int counted = count() - before;
        const auto d = testsupport::differenceOf(renderer.frame(), renderer.paintWhole(*stage));
        EXPECT_LE(d.level, kNoise) << "at " << d.at.x() << "," << d.at.y();
        return counted;
    }

    // Frames of `arm` turning by `by` while `spot` moves to and fro, each
    // like a whole paint.
    void turnBeside(DisplayObject& arm, double by, DisplayObject& spot, int frames,
                    const std::function<int()>& count) {
        for (int i = 0; i < frames; ++i) {
            arm.setRotation(arm.rotation() + by);
            spot.setX(spot.x() + (i % 2 ? -9 : 9));
            frameCounting("an arm turning, a spot moving", count);
        }
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 260);
    FrameRenderer renderer;
};

TEST_F(FrameRendererTest, RepaintedAreasAgreeWithAWholePaintOverASequenceOfChanges) {
    auto page = std::make_shared<Sprite>();
    stage->addChild(page);
    auto a = box(0xC1C241, {10, 10, 80, 50}, page.get());
    auto b = box(0xF5984E, {60, 30, 80, 50}, page.get());
    auto label = text("Maguro 6.50", {20, 100}, page.get());
    auto picture = std::make_shared<Bitmap>(testsupport::gradientPicture(120, 80, 1), true);
    picture->setPosition(200, 20);
    picture->setScale(0.75);
    page->addChild(picture);
    auto tinted = box(0xFFFFFF, {250, 120, 70, 40}, page.get());
    tinted->setTint(0x333333);
    auto shadowed = box(0x4488CC, {150, 150, 60, 40}, page.get());
    shadowed->setFilters({DropShadowFilter{}});
    // A list clipped by a mask that lies beside it, as the scroll pages have it.
    auto list = std::make_shared<Sprite>();
    list->setPosition(20, 140);
    page->addChild(list);
    for (int i = 0; i < 6; ++i) box(0x999999 + i * 0x101010, {0, i * 30.0, 100, 26}, list.get());
    auto clip = clipBy({20, 140, 110, 100}, *list, page.get());
    auto ring = std::make_shared<Sprite>();
    ring->graphics().lineStyle(5, 0xC1C241);
    QPainterPath arc;
    arc.arcMoveTo(-20, -20, 40, 40, 0);
    arc.arcTo(-20, -20, 40, 40, 0, 270);
    ring->graphics().drawPath(arc);
    ring->setPosition(350, 60);
    stage->addChild(ring);
    expectLikeAWholePaint("first frame");

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"nothing", [] {}},
        {"a shape moves by a fraction", [&] { a->setX(a->x() + 0.37); }},
        {"it moves on", [&] { a->setPosition(a->x() + 3.3, a->y() + 1.1); }},
        {"the spinner turns", [&] { ring->setRotation(ring->rotation() + 12); }},
        {"and turns again", [&] { ring->setRotation(ring->rotation() + 12); }},
        {"a shape fades", [&] { b->setAlpha(0.4); }},
        {"its drawing changes", [&] { b->graphics().drawCircle(10, 10, 8); }},
        {"the text changes", [&] { label->setText("Maguro 7.00"); }},
        {"its colour changes", [&] { label->setTextColor(0xC1C241); }},
        {"the tint tweens", [&] { tinted->setTint(0xC1C241, 0.5); }},
        {"the tint goes", [&] { tinted->clearTint(); }},
        {"a shadowed box moves", [&] { shadowed->setX(shadowed->x() + 10.5); }},
        {"something inside it changes",
         [&] {
             box(0xFF0000, {5, 5, 10, 10}, shadowed.get());
         }},
        {"a new video frame",
         [&] { picture->setBitmapData(testsupport::gradientPicture(120, 80, 7)); }},
        {"the picture moves", [&] { picture->setY(picture->y() + 0.6); }},
        {"the list scrolls", [&] { list->setY(list->y() - 17.25); }},
        {"the mask grows", [&] { clip->setScaleY(1.3); }},
        {"the mask moves", [&] { clip->setX(clip->x() + 14); }},
        {"the mask's shape changes within its box",
         [&] {
             clip->graphics().clear();
             clip->graphics().beginFill(0xFFFFFF);
             clip->graphics().drawEllipse(20, 140, 110, 100);
         }},
        {"the paint order changes", [&] { page->setChildIndex(a.get(), page->numChildren() - 1); }},
        {"a box is hidden", [&] { b->setVisible(false); }},
        {"and shown again", [&] { b->setVisible(true); }},
        {"a box is removed", [&] { page->removeChild(a); }},
        {"and added elsewhere", [&] { list->addChild(a); }},
        {"a whole page moves", [&] { page->setX(page->x() + 5); }},
        {"the background changes", [&] { stage->setColor(0x000000); }},
        {"a subtree is removed", [&] { page->removeChild(list); }},
    };
    for (const Step& step : steps) {
        step.change();
        expectLikeAWholePaint(step.name);
    }
}

// Arms under one round mask, as the wheel menu has them. What lies wholly
// inside the mask is drawn without its clip: it must look clipped all the same,
// and what reaches past the mask's edge must stay cut.
// The frame lies in memory of the renderer's own: a copy a caller keeps (the
// window's last frame) shares it until the next frame is painted, and must
// not change under it then.
TEST_F(FrameRendererTest, AFrameKeptByACallerStaysAsItWasThroughTheNextOnes) {
    auto moving = box(0xCC4444, {10, 10, 50, 50}, stage.get());
    render();
    const QImage kept = renderer.frame();
    const QImage before = kept.copy();
    moving->setX(200);
    expectLikeAWholePaint("moved away from the kept pixels");
    EXPECT_EQ(kept, before);
    EXPECT_NE(renderer.frame(), before);
    // A change of size makes the frame anew; the copy still holds its pixels.
    const QImage atOldSize = renderer.frame();
    const QImage atOldSizeBefore = atOldSize.copy();
    renderer.render(*stage, QSize(200, 130), QTransform::fromScale(0.5, 0.5));
    EXPECT_EQ(renderer.frame().size(), QSize(200, 130));
    EXPECT_EQ(atOldSize, atOldSizeBefore);
}

TEST_F(FrameRendererTest, SubtreesUnderARoundMaskLookClippedWhereverTheyLie) {
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0xFFFFFF);
    disc->graphics().drawCircle(0, 0, 50);
    disc->setPosition(200, 130);
    disc->setScale(2.4);
    stage->addChild(disc);
    auto masked = [&] {
        auto s = std::make_shared<Sprite>();
        s->setPosition(200, 130);
        s->setMask(disc);
        stage->addChild(s);
        return s;
    };
    auto wheel = masked();
    auto inside = box(0xC1C241, {-60, -40, 50, 30}, wheel.get());
    auto arm = box(0xF5984E, {-170, -10, 150, 24}, wheel.get());
    auto label = text("Sprache", {-70, 20}, wheel.get());
    // Siblings under the same mask, one with only a label.
    auto language = masked();
    box(0x4488CC, {10, 10, 50, 30}, language.get());
    auto caption = masked();
    text("Deutsch", {20, -60}, caption.get());
    expectLikeAWholePaint("first frame");

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a box inside moves out across the edge", [&] { inside->setX(-150); }},
        {"and back in", [&] { inside->setX(-60.4); }},
        {"the arm turns across the edge", [&] { arm->setRotation(-20); }},
        {"and on, past the stage's top", [&] { arm->setRotation(-95); }},
        {"a label fades", [&] { label->setAlpha(0.5); }},
        {"the mask shrinks over what was inside", [&] { disc->setScale(0.9); }},
        {"and grows again", [&] { disc->setScale(2.4); }},
        {"a sibling moves to the edge", [&] { language->setX(330); }},
        {"and a label out of the mask", [&] { caption->setX(300); }},
        {"the mask moves away", [&] { disc->setX(120); }},
    };
    for (const Step& step : steps) {
        step.change();
        expectLikeAWholePaint(step.name);
    }
}

// The wheel at rest, an arm reaching past the mask's edge: what changes well
// inside the mask is repainted without its clip, which would leave every pixel
// there whole; where a change reaches the edge, the arm must stay cut.
TEST_F(FrameRendererTest, ChangesInsideARoundMaskLookClippedWhereTheyReachItsEdge) {
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0xFFFFFF);
    disc->graphics().drawCircle(0, 0, 120);
    disc->setPosition(200, 130);
    stage->addChild(disc);
    auto wheel = std::make_shared<Sprite>();
    wheel->setPosition(200, 130);
    wheel->setMask(disc);
    stage->addChild(wheel);
    auto arm = box(0xF5984E, {-170, -30, 150, 24}, wheel.get());
    arm->setRotation(-8);
    auto label = text("Spiele", {-110, -28}, arm.get());
    auto dot = box(0xC1C241, {-60, 10, 16, 16}, wheel.get());
    expectLikeAWholePaint("first frame");

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a dot inside changes its colour", [&] { dot->setTint(0x4488CC); }},
        {"and moves a little", [&] { dot->setPosition(dot->x() + 3.4, dot->y() - 2.2); }},
        {"the label on the arm fades", [&] { label->setAlpha(0.5); }},
        {"the dot moves under the arm's tip, past the edge", [&] { dot->setPosition(-128, -24); }},
        {"and back inside", [&] { dot->setPosition(-40, 30); }},
        {"the arm's tip changes past the edge", [&] { arm->setAlpha(0.7); }},
    };
    for (const Step& step : steps) {
        step.change();
        expectLikeAWholePaint(step.name);
    }
}

TEST_F(FrameRendererTest, TheCaretOfAnInputFieldIsRepainted) {
    auto field = text("", {40, 40}, stage.get());
    field->setAutoSize(TextFieldAutoSize::None);
    field->setWidth(200);
    field->setHeight(30);
    field->setBackground(true);
    field->setBackgroundColor(0x333333);
    field->setType(TextFieldType::Input);
    expectLikeAWholePaint("unfocused");
    stage->pointerDown({60, 50});
    stage->pointerUp({60, 50});
    ASSERT_TRUE(field->hasFocus());
    expectLikeAWholePaint("focused: the caret shows");
    stage->typeText("Ab1");
    expectLikeAWholePaint("typed");
    stage->keyDown(0, Keyboard::LEFT);
    expectLikeAWholePaint("the caret moved back");
    stage->setFocus(nullptr);
    expectLikeAWholePaint("the caret went with the focus");
}

TEST_F(FrameRendererTest, AlertsOverThePageAreRepainted) {
    box(0xC1C241, {10, 10, 200, 120}, stage.get());
    device::StageAlertPort alerts(*stage);
    expectLikeAWholePaint("the page");
    alerts.show("Achtung", "config_dorv.txt konnte nicht geladen werden", {}, {});
    expectLikeAWholePaint("an alert over it");
    alerts.show("Hinweis", "Erste Meldung", {"OK", "Abbrechen"}, {});
    expectLikeAWholePaint("a second one on top");
    ASSERT_TRUE(alerts.pressButton(0));
    expectLikeAWholePaint("the newest closed");
}

TEST_F(FrameRendererTest, AButtonsStatesAreRepaintedAsTheyChange) {
    auto up = std::make_shared<Shape>();
    up->graphics().beginFill(0x333333);
    up->graphics().drawRect(0, 0, 100, 60);
    auto over = std::make_shared<Shape>();
    over->graphics().beginFill(0xC1C241);
    over->graphics().drawRect(0, 0, 100, 60);
    auto button = std::make_shared<SimpleButton>(up, over, nullptr, nullptr);
    button->setPosition(50, 50);
    stage->addChild(button);
    expectLikeAWholePaint("up");
    stage->pointerMove({80, 80});
    expectLikeAWholePaint("over");
    // A state is not a child of its button: its changes reach no parent.
    over->graphics().beginFill(0xF5984E);
    over->graphics().drawRect(10, 10, 30, 30);
    expectLikeAWholePaint("the shown state redrawn");
    stage->pointerMove({300, 200});
    expectLikeAWholePaint("up again");
}

TEST_F(FrameRendererTest, OnlyWhatChangedIsRepainted) {
    for (int i = 0; i < 40; ++i)
        box(0x999999, {double(i % 8) * 50, double(i / 8) * 50, 40, 40}, stage.get());
    auto ring = box(0xC1C241, {180, 110, 30, 30}, stage.get());
    EXPECT_EQ(render(), QRegion(QRect(QPoint(0, 0), size())));
    EXPECT_TRUE(render().isEmpty());  // nothing changed: nothing painted
    ring->setRotation(20);
    QRect repainted = render().boundingRect();
    EXPECT_FALSE(repainted.isEmpty());
    EXPECT_TRUE(QRect(160, 90, 70, 70).contains(repainted))
        << repainted.x() << "," << repainted.y() << " " << repainted.width() << "x"
        << repainted.height();
    renderer.invalidateAll();
    EXPECT_EQ(render(), QRegion(QRect(QPoint(0, 0), size())));
}

// A text changing in a wide box is repainted only around its lines, wherever
// they stand and whatever its glyphs reach, at full opacity and faded.
TEST_F(FrameRendererTest, AChangingTextIsRepaintedAroundItsLines) {
    auto field = std::make_shared<TextField>();
    field->setDefaultTextFormat(TextFormat(QString(), 24, 0xFFFFFF, true));
    field->setWidth(380);
    field->setHeight(70);
    field->setPosition(10, 100);
    const auto align = [&](TextFormatAlign a) {
        TextFormat f(QString(), 24, 0xFFFFFF, true);
        f.align = a;
        field->setDefaultTextFormat(f);
    };
    align(TextFormatAlign::Center);
    field->setText("LOADING 9%");
    stage->addChild(field);
    render();
    struct Step {
        const char* name;
        std::function<void()> change;
        bool aroundTheLines;  // repainted narrower than the box
    };
    const Step steps[] = {
        {"a centred counter ticks", [&] { field->setText("LOADING 10%"); }, true},
        {"and shrinks to little", [&] { field->setText("7%"); }, true},
        {"italic glyphs lean past their advances",
         [&] {
             field->setText("fffjjj");
             TextFormat f;
             f.italic = true;
             field->setTextFormat(f);
         },
         true},
        {"right-aligned",
         [&] {
             align(TextFormatAlign::Right);
             field->setText("LOADING 11%");
         },
         true},
        {"on two lines", [&] { field->setText("LOADING\nASSETS 12%"); }, true},
        {"faded", [&] { field->setAlpha(0.5); }, true},
        {"faded, changing", [&] { field->setText("LOADING 13%"); }, true},
        {"and changing again", [&] { field->setText("LOADING 140%"); }, true},
        {"opaque again, on a background",
         [&] {
             field->setAlpha(1);
             field->setBackground(true);
         },
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        const QRect repainted = render().boundingRect();
        EXPECT_TRUE(QRect(8, 98, 384, 74).contains(repainted));
        EXPECT_EQ(repainted.width() < 380, step.aroundTheLines) << repainted.width();
        auto d = testsupport::differenceOf(renderer.frame(), renderer.paintWhole(*stage));
        EXPECT_LE(d.level, kNoise) << "at " << d.at.x() << "," << d.at.y();
        d = testsupport::differenceOf(renderer.frame(), plainPaint());
        EXPECT_LE(d.level, kNoise) << "plainly, at " << d.at.x() << "," << d.at.y();
    }
}

// An opaque picture fading in over the stage's background is written over its
// colour in one pass: the frame must show what a plain paint of the same tree
// shows, whatever lies beside, below or over the picture.
TEST_F(FrameRendererTest, AFadingPictureLooksAsPaintedPlainly) {
    stage->setColor(0x2A4E86);
    auto picture = [&](QRect r, int seed, DisplayObjectContainer* parent) {
        auto p = std::make_shared<Bitmap>(
            testsupport::gradientPicture(r.width(), r.height(), seed, QImage::Format_RGB32), true);
        p->setPosition(r.x(), r.y());
        parent->addChild(p);
        return p;
    };
    struct Scene {
        const char* name;
        std::function<std::shared_ptr<Bitmap>()> build;
    };
    const Scene scenes[] = {
        {"over the whole stage",
         [&] {
             return picture({0, 0, 400, 260}, 1, stage.get());
         }},
        {"partly off the stage, a box over it",
         [&] {
             auto p = picture({150, 100, 300, 200}, 2, stage.get());
             box(0xC1C241, {200, 150, 60, 40}, stage.get());
             return p;
         }},
        {"over a box drawn before it",
         [&] {
             box(0xF5984E, {20, 20, 80, 60}, stage.get());
             return picture({10, 10, 300, 200}, 3, stage.get());
         }},
        {"over another picture",
         [&] {
             picture({0, 0, 400, 260}, 4, stage.get());
             return picture({50, 30, 200, 120}, 5, stage.get());
         }},
        {"beside another picture",
         [&] {
             picture({0, 0, 200, 260}, 6, stage.get());
             return picture({200, 0, 200, 260}, 7, stage.get());
         }},
        {"in a scrolled list",
         [&] {
             auto list = std::make_shared<Sprite>();
             list->setScrollRect(QRectF(0, 20, 300, 150));
             list->setPosition(40, 40);
             stage->addChild(list);
             return picture({0, 0, 400, 260}, 8, list.get());
         }},
        {"under a page faded too",
         [&] {
             auto page = std::make_shared<Sprite>();
             page->setAlpha(0.6);
             stage->addChild(page);
             return picture({0, 0, 400, 260}, 9, page.get());
         }},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        expectAFadeLikeAPlainPaint(*scene.build(), kNoise);
        stage->removeChildren();
    }
}

// Content whose drawing is counted: how often it is rasterised, not copied.
class CountedArt : public DisplayObject {
public:
    QRectF contentBounds() const override { return {QPointF(0, 0), size}; }
    void paintContent(QPainter& painter, const RenderState& state) const override {
        auto draw = [this](QPainter& p) {
            ++rasterised;
            rasterisedAt = p.transform();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xF5984E));
            p.drawRoundedRect(drawnPart.isNull() ? contentBounds() : drawnPart, 8, 8);
        };
        if (!copies || !cache.draw(painter, state, contentBounds(), 0, draw)) draw(painter);
    }
    QSizeF size{50, 30};
    QRectF drawnPart;    // what of its bounds it draws; all of them when null
    bool copies = true;  // off: drawn every time it is painted
    mutable RasterCache cache;
    mutable int rasterised = 0;
    mutable QTransform rasterisedAt;  // where it was last drawn on its device
};

// Art drawn every time it is painted, at `at` in `parent`.
std::shared_ptr<CountedArt> uncopiedArt(QSizeF size, QPointF at, DisplayObjectContainer* parent) {
    auto art = std::make_shared<CountedArt>();
    art->size = size;
    art->copies = false;
    art->setPosition(at.x(), at.y());
    parent->addChild(art);
    return art;
}

// A large rectangle of one colour fading over nothing but the stage's
// background (the loading screen's cover) is filled in one pass with the
// colour it leaves there: the frame shows exactly what a plain paint shows. A
// drawing that does not paint its bounds alike, or lies over something, is
// drawn as before.
TEST_F(FrameRendererTest, AFadingRectangleOfOneColourLooksExactlyAsPaintedPlainly) {
    auto rectangle = [&](QRectF r, std::uint32_t colour, DisplayObjectContainer* parent,
                         double fill = 1) {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(colour, fill);
        s->graphics().drawRect(0, 0, r.width(), r.height());
        s->setPosition(r.x(), r.y());
        parent->addChild(s);
        return s;
    };
    struct Scene {
        const char* name;
        // Filled in one pass: exactly the plain paint; else its copies' rounding.
        bool alike;
        std::function<std::shared_ptr<DisplayObject>()> build;
    };
    const Scene scenes[] = {
        {"over the whole stage", true,
         [&] {
             return rectangle({0, 0, 400, 260}, 0x141414, stage.get());
         }},
        {"of an odd size", true,
         [&] {
             return rectangle({13, 1, 301, 257}, 0xC1C241, stage.get());
         }},
        {"partly off the stage, a box over it", true,
         [&] {
             auto r = rectangle({150, 100, 400, 300}, 0xF5984E, stage.get());
             rectangle({280, 170, 30, 20}, 0x4488CC, stage.get());
             return r;
         }},
        {"of a translucent colour", true,
         [&] {
             return rectangle({20, 20, 340, 220}, 0xFFFFFF, stage.get(), 0.35);
         }},
        {"scaled", true,
         [&] {
             auto r = rectangle({10, 10, 250, 160}, 0x2A4E86, stage.get());
             r->setScale(1.5);
             return r;
         }},
        {"in a page faded too, with text over it", false,
         [&] {
             auto page = std::make_shared<Sprite>();
             page->setAlpha(0.6);
             stage->addChild(page);
             rectangle({0, 0, 400, 260}, 0x141414, page.get());
             text("KORVEL'S", {150, 100}, page.get());
             return page;
         }},
        {"over a rectangle filled before it", false,
         [&] {
             rectangle({0, 0, 400, 170}, 0x4488CC, stage.get());
             return rectangle({50, 30, 340, 220}, 0xC1C241, stage.get());
         }},
        {"at a fraction of a pixel", false,
         [&] {
             return rectangle({10.5, 20.25, 340, 220}, 0xC1C241, stage.get());
         }},
        {"two rectangles in one drawing", false,
         [&] {
             auto r = rectangle({10, 10, 180, 240}, 0xC1C241, stage.get());
             r->graphics().drawRect(200, 0, 180, 240);
             return r;
         }},
        {"with round corners", false,
         [&] {
             return box(0xC1C241, {20, 20, 340, 220}, stage.get());
         }},
        {"its outline alone", false,
         [&] {
             auto r = std::make_shared<Shape>();
             r->graphics().lineStyle(3, 0xFFFFFF);
             r->graphics().drawRect(20, 20, 340, 220);
             stage->addChild(r);
             return r;
         }},
    };
    for (const Scene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        expectAFadeLikeAPlainPaint(*scene.build(), scene.alike ? 0 : kNoise);
        stage->removeChildren();
    }
}

TEST_F(FrameRendererTest, MovingAndTurningContentIsCopiedAndDrawnExactlyOnceItRests) {
    auto art = std::make_shared<CountedArt>();
    art->setPosition(30.2, 40.6);
    stage->addChild(art);
    render();  // first seen: drawn directly
    art->setX(art->x() + 0.37);
    render();  // seen again unchanged: the copy is made
    const int made = art->rasterised;
    for (int i = 0; i < 10; ++i) {
        art->setPosition(art->x() + 0.37, art->y() + 0.21);
        render();
    }
    EXPECT_EQ(art->rasterised, made);  // moved as pixels
    for (int i = 0; i < 10; ++i) {
        art->setRotation(art->rotation() + 9);
        render();
    }
    EXPECT_EQ(art->rasterised, made);  // turned as pixels
    ASSERT_TRUE(renderer.needsSettle());
    render();  // at rest: drawn at its exact place
    EXPECT_EQ(art->rasterised, made + 1);
    EXPECT_FALSE(renderer.needsSettle());
    EXPECT_LE(testsupport::differenceOf(renderer.frame(), Renderer::renderStage(*stage)).level,
              kNoise);

    art->setScale(1.5);  // a new scale is drawn anew
    render();
    EXPECT_GT(art->rasterised, made + 1);
}

// The wheel's arms fade in as they swing out from where they were hidden.
// What is first seen turned as it moves is copied upright and drawn turned
// like any moving copy; once it rests, it is drawn at its exact place. Shown
// where it was hidden, or only moved, it is copied exactly at once.
TEST_F(FrameRendererTest, ArtTurningIntoViewIsCopiedUprightAndDrawnExactlyOnceItRests) {
    struct Case {
        const char* name;
        double hiddenAt, shownAt;  // the arm's rotation
        double shiftedBy;
        bool turning;
    };
    const Case cases[] = {
        {"shown where it was hidden, turned", -100, -100, 0, false},
        {"shown moved, upright", 0, 0, 14.5, false},
        {"shown turning from where it was hidden", -100, -91.7, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wheel = std::make_shared<Sprite>();
        wheel->setPosition(300.3, 40.6);
        stage->addChild(wheel);
        auto arm = std::make_shared<Sprite>();
        arm->setRotation(c.hiddenAt);
        arm->setAlpha(0);
        wheel->addChild(arm);
        auto art = std::make_shared<CountedArt>();
        art->size = {150, 40};
        art->setPosition(-200, -20);
        arm->addChild(art);
        text("Bestellen", {-180, -10}, arm.get());
        render();

        arm->setAlpha(0.2);
        arm->setRotation(c.shownAt);
        arm->setX(arm->x() + c.shiftedBy);
        EXPECT_EQ(frameCounting("it appears", [&] { return art->rasterised; }), 1);
        EXPECT_EQ(renderer.needsSettle(), c.turning);
        // Copied upright only when first seen turning.
        EXPECT_EQ(art->rasterisedAt.m12() == 0, c.turning || c.shownAt == 0);
        if (c.turning) {
            for (int i = 0; i < 4; ++i) {
                arm->setAlpha(arm->alpha() + 0.2);
                arm->setRotation(arm->rotation() + 7.3);
                EXPECT_EQ(frameCounting("it swings on", [&] { return art->rasterised; }), 0);
            }
            ASSERT_TRUE(renderer.needsSettle());
            EXPECT_EQ(
                frameCounting("at rest: drawn at its exact place", [&] { return art->rasterised; }),
                1);
            EXPECT_NE(art->rasterisedAt.m12(), 0);
        }
        expectLikeAWholePaint("at rest");
        stage->removeChildren();
    }
}

// Art that draws a small part of its bounds (a short text in a wide field)
// keeps a copy of that part alone, drawn where the whole copy would lie:
// still, moved by whole pixels, faded and turned.
TEST_F(FrameRendererTest, ACopyKeepsOnlyWhatWasDrawnInItsPlace) {
    auto faded = std::make_shared<Sprite>();
    faded->setAlpha(0.7);
    stage->addChild(faded);
    auto art = std::make_shared<CountedArt>();
    art->size = {300, 120};
    art->drawnPart = QRectF(200.3, 70.6, 60, 30);
    art->setPosition(30.4, 20.7);
    faded->addChild(art);
    const auto before = CachedImage::bytesHeld();
    expectLikeAWholePaint("first seen");
    EXPECT_EQ(art->rasterised, 1);
    EXPECT_LT(CachedImage::bytesHeld() - before, 300 * 120 * 4 / 4);
    auto drawn = [&] { return art->rasterised; };
    art->setX(art->x() + 7);
    EXPECT_EQ(frameCounting("moved by whole pixels", drawn), 0);
    expectLikeAWholePaint("moved by whole pixels, at rest");
    for (int i = 0; i < 4; ++i) {
        art->setRotation(art->rotation() + 11);
        EXPECT_EQ(frameCounting("turning", drawn), 0);
    }
    ASSERT_TRUE(renderer.needsSettle());
    expectLikeAWholePaint("at rest");
}

// Pages stacked as the games stack them, each over an opaque background on
// whole pixels: the backgrounds' copies, and a tinted page's layer, hide all
// below them and are copied, not blended. Still, moved, faded and turned,
// the frames look as a whole paint shows them.
TEST_F(FrameRendererTest, OpaquePagesStackedLookLikeAWholePaint) {
    // Each a little lower and to the right than the one below, which shows past it.
    auto page = [&](std::uint32_t colour, QPoint at) {
        auto p = std::make_shared<Sprite>();
        p->graphics().beginFill(colour);
        p->graphics().drawRect(0, 0, 300, 200);
        p->setPosition(at.x(), at.y());
        stage->addChild(p);
        box(0xCC8844, {40, 30, 120, 80}, p.get());
        return p;
    };
    page(0x203040, {0, 0});
    page(0x405060, {30, 20})->setTint(0x336699, 0.4);
    auto top = page(0x604020, {60, 40});
    auto spot = box(0x4488CC, {330, 200, 20, 20}, stage.get());
    // Also like a paint that keeps no copies at all.
    auto expectLikeIt = [&](const char* step) {
        expectLikeAWholePaint(step);
        const auto d = testsupport::differenceOf(renderer.frame(), plainPaint());
        EXPECT_LE(d.level, kNoise) << step << ", at " << d.at.x() << "," << d.at.y();
    };
    expectLikeIt("first seen");
    spot->setX(340);
    expectLikeIt("seen again");
    top->setX(73);
    expectLikeIt("the top page moved by whole pixels");
    top->setAlpha(0.6);
    expectLikeIt("faded");
    top->setAlpha(1);
    top->setRotation(3);
    expectLikeIt("turned");
}

// Turning copies blended straight into the frame (the loading screen's
// spinner): faded, cut by the stage's edge and by the areas repainted around
// a spot that passes over them, they look as a whole paint shows them, each
// pixel blended once. A scroll rectangle and a mask's outline still cut them.
TEST_F(FrameRendererTest, TurningCopiesAreBlendedOnceWithinTheAreasAndTheirClips) {
    // Art turning about its centre `at`, as a spinner turns.
    auto turning = [&](QPointF at, DisplayObjectContainer* parent) {
        auto pivot = std::make_shared<Sprite>();
        pivot->setPosition(at.x(), at.y());
        parent->addChild(pivot);
        auto art = std::make_shared<CountedArt>();
        art->size = {70, 44};
        art->setPosition(-35.3, -22.4);
        pivot->addChild(art);
        return std::make_pair(pivot, art);
    };
    auto faded = std::make_shared<Sprite>();
    faded->setAlpha(0.6);
    stage->addChild(faded);
    auto spinner = turning({70, 60}, faded.get());
    auto atTheEdge = turning({392, 130}, faded.get());
    const QRectF window(150, 150, 60, 40);
    auto scrolled = std::make_shared<Sprite>();
    scrolled->setPosition(window.x(), window.y());
    scrolled->setScrollRect(QRectF(QPointF(0, 0), window.size()));
    stage->addChild(scrolled);
    auto inTheWindow = turning({30, 20}, scrolled.get());
    const QPointF centre(300, 200);
    const double radius = 30;
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0xFFFFFF);
    disc->graphics().drawCircle(centre.x(), centre.y(), radius);
    stage->addChild(disc);
    auto masked = std::make_shared<Sprite>();
    masked->setMask(disc);
    stage->addChild(masked);
    auto inTheDisc = turning(centre, masked.get());
    // Beside the spinner, over a band of its rows: the areas around both cut it.
    auto spot = box(0x4488CC, {125, 50, 20, 20}, stage.get());
    const std::pair<std::shared_ptr<Sprite>, std::shared_ptr<CountedArt>> arts[] = {
        spinner, atTheEdge, inTheWindow, inTheDisc};
    render();
    render();  // seen again: the copies are made
    auto drawn = [&] {
        int n = 0;
        for (const auto& art : arts) n += art.second->rasterised;
        return n;
    };
    // Pixels of the frame that differ from the background where the clip
    // leaves nothing to show.
    auto strayPixels = [&](const std::function<bool(QPoint)>& hidden) {
        const QImage& frame = renderer.frame();
        int stray = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (hidden({x, y}) && frame.pixel(x, y) != qRgb(0x1E, 0x1E, 0x1E)) ++stray;
        return stray;
    };
    const QRectF windowArea = window.adjusted(-30, -30, 30, 30);
    for (int i = 0; i < 6; ++i) {
        for (const auto& art : arts) art.first->setRotation(art.first->rotation() + 17);
        spot->setX(spot->x() + 13);
        EXPECT_EQ(frameCounting("turning as the spot passes", drawn), 0);
        EXPECT_EQ(strayPixels([&](QPoint p) {
                      return windowArea.contains(p) && !window.adjusted(-1, -1, 1, 1).contains(p);
                  }),
                  0);
        EXPECT_EQ(strayPixels([&](QPoint p) {
                      const QPointF d = QPointF(p) + QPointF(0.5, 0.5) - centre;
                      const double r = std::hypot(d.x(), d.y());
                      return r > radius + 1 && r < radius + 30;
                  }),
                  0);
    }
    // The spinner alone (the rest drawn anew at rest), in the few areas
    // around it and the spot, none joined.
    for (int i = 0; i < 6; ++i) {
        spinner.first->setRotation(spinner.first->rotation() + 17);
        spot->setX(spot->x() - 13);
        EXPECT_EQ(frameCounting("the spinner turning as the spot passes back",
                                [&] { return spinner.second->rasterised; }),
                  0);
    }
    ASSERT_TRUE(renderer.needsSettle());
    expectLikeAWholePaint("at rest");
}

// A picture shrinking to its place as it moves (a game's intro picture): its
// copy is drawn scaled while the scale stays near the one it was drawn at, in
// the place a plain paint draws it, and drawn anew once it rests.
TEST_F(FrameRendererTest, ContentScaledAsItMovesIsDrawnFromItsCopy) {
    auto art = std::make_shared<CountedArt>();
    art->size = {160, 100};
    art->setPosition(40.3, 50.7);
    stage->addChild(art);
    // The same art on a stage of its own, painted plainly to compare with.
    auto plainStage = std::make_shared<Stage>(400, 260);
    plainStage->setColor(stage->color());
    auto twin = std::make_shared<CountedArt>();
    twin->size = art->size;
    twin->copies = false;
    plainStage->addChild(twin);
    render();
    auto drawn = [&] { return art->rasterised; };
    for (int i = 1; i <= 6; ++i) {
        art->setScale(1 - 0.03 * i);
        art->setPosition(art->x() + 3.37, art->y() + 1.21);
        EXPECT_EQ(frameCounting("shrinking as it moves", drawn), 0);
        // Only its edges may differ from a plain paint: it lies where that draws it.
        twin->setScale(art->scaleX());
        twin->setPosition(art->x(), art->y());
        const auto d =
            testsupport::differenceOf(renderer.frame(), Renderer::renderStage(*plainStage));
        EXPECT_LT(d.beyondNoise, 2 * (160 + 100) * 2);
    }
    art->setScale(0.7);  // far from the scale its copy was drawn at
    art->setX(art->x() + 2);
    EXPECT_EQ(frameCounting("a jump", drawn), 1);
    art->setScale(0.69);
    art->setX(art->x() + 2);
    EXPECT_EQ(frameCounting("shrinking on", drawn), 0);
    ASSERT_TRUE(renderer.needsSettle());
    EXPECT_EQ(frameCounting("at rest: drawn at its exact place", drawn), 1);
    expectLikeAWholePaint("at rest");
    plainStage->removeChildren();
}

TEST_F(FrameRendererTest, ATintedListScrolledPastTheEdgeIsMovedAsPixels) {
    // A tinted list taller than the stage, its lower part below the edge.
    auto list = std::make_shared<Sprite>();
    list->setTint(0x336699, 0.6);
    list->setPosition(20, 120.3);
    stage->addChild(list);
    auto rows = std::make_shared<CountedArt>();
    rows->size = {300, 400};
    rows->copies = false;
    list->addChild(rows);
    render();
    const int drawn = rows->rasterised;
    for (int i = 0; i < 10; ++i) {
        list->setY(list->y() - 3.37);
        render();
    }
    EXPECT_EQ(rows->rasterised, drawn);  // its layer moved, not drawn again
    expectLikeAWholePaint("at rest");
    EXPECT_EQ(rows->rasterised, drawn + 1);
}

// A tinted rectangle of one colour, as the library draws backgrounds and a
// list's end (white, tinted to its colour): on whole pixels, and clipped by
// nothing but upright rectangles, it is filled with the colour its layer
// would hold, and no layer is made; otherwise it is drawn through its layer.
// Either way, exactly as a plain paint shows it.
TEST_F(FrameRendererTest, ATintedRectangleOnWholePixelsIsFilledWithItsTintedColour) {
    using Change = std::function<void(Sprite & tinted, Sprite & list)>;
    struct Case {
        const char* name;
        Change set;
        bool layer;
    };
    auto clipped = [this](QRectF r) -> Change {
        return [this, r](Sprite&, Sprite& list) { clipBy(r, list, stage.get()); };
    };
    auto transformed = [](std::function<void(ColorTransform&)> change) -> Change {
        return [change](Sprite& t, Sprite&) {
            ColorTransform ct = t.colorTransform();
            change(ct);
            t.setColorTransform(ct);
        };
    };
    const Case cases[] = {
        {"on whole pixels", [](Sprite&, Sprite&) {}, false},
        {"in a list clipped by a rectangle", clipped({60, 30, 280, 150}), false},
        {"scaled onto whole pixels", [](Sprite& t, Sprite&) { t.setScale(1.5); }, false},
        {"in a list clipped between pixels", clipped({60.5, 30, 280, 150}), true},
        {"in a list under a round mask",
         [this](Sprite&, Sprite& list) {
             auto disc = std::make_shared<Shape>();
             disc->graphics().beginFill(0xFFFFFF);
             disc->graphics().drawCircle(200, 110, 90);
             stage->addChild(disc);
             list.setMask(disc);
         },
         true},
        {"between pixels", [](Sprite& t, Sprite&) { t.setX(t.x() + 0.4); }, true},
        {"faded", [](Sprite& t, Sprite&) { t.setAlpha(0.6); }, true},
        {"holding a child",
         [](Sprite& t, Sprite&) {
             auto dot = std::make_shared<Shape>();
             dot->graphics().beginFill(0x000000);
             dot->graphics().drawRect(10, 10, 20, 20);
             t.addChild(dot);
         },
         true},
        {"tinted to a translucent colour",
         transformed([](ColorTransform& ct) { ct.alphaMultiplier = 0.5; }), true},
        {"colouring what lies around it",
         transformed([](ColorTransform& ct) { ct.alphaOffset = 40; }), true},
        {"of a translucent colour",
         [](Sprite& t, Sprite&) {
             t.graphics().clear();
             t.graphics().beginFill(0xFFFFFF, 0.5);
             t.graphics().drawRect(0, 0, 100, 100);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->removeChildren();
        box(0xC1C241, {10, 10, 380, 240}, stage.get());
        auto list = std::make_shared<Sprite>();
        stage->addChild(list);
        auto tinted = std::make_shared<Sprite>();
        tinted->graphics().beginFill(0xFFFFFF);
        tinted->graphics().drawRect(0, 0, 100, 100);
        tinted->setTint(0x336699, 0.8);
        tinted->setPosition(40, 20);
        tinted->setScaleX(2.4);
        list->addChild(tinted);
        c.set(*tinted, *list);
        renderer.invalidateAll();
        render();
        EXPECT_EQ(!tinted->layerCache().image.isNull(), c.layer);
        const auto d = testsupport::differenceOf(renderer.frame(), Renderer::renderStage(*stage));
        EXPECT_EQ(d.level, 0) << "at " << d.at.x() << "," << d.at.y();
    }
}

// A shadowed pop-up zooming in: while it moves, its layer is drawn from the
// last one, scaled, as long as the scale stays near the one it was drawn at.
TEST_F(FrameRendererTest, AShadowedPopUpZoomingInIsDrawnFromItsLastLayer) {
    auto popUp = std::make_shared<Sprite>();
    popUp->setPosition(200, 130);
    stage->addChild(popUp);
    auto shadowed = std::make_shared<Sprite>();
    shadowed->setFilters({DropShadowFilter{}});
    shadowed->setPosition(-50, -30);
    popUp->addChild(shadowed);
    auto art = uncopiedArt({100, 60}, {0, 0}, shadowed.get());
    render();
    auto drawn = [&] { return art->rasterised; };
    int redrawn = 0;
    for (int i = 1; i <= 6; ++i) {
        popUp->setScale(1 + 0.03 * i);
        redrawn += frameCounting("zooming in", drawn);
    }
    EXPECT_EQ(redrawn, 0);
    popUp->setScale(2);  // far from the scale its layer was drawn at
    EXPECT_EQ(frameCounting("a jump", drawn), 1);
    popUp->setRotation(10);
    EXPECT_EQ(frameCounting("turning", drawn), 0);
    expectLikeAWholePaint("at rest");
    EXPECT_EQ(art->rasterised, 3);
}

// A list thrown within its clip, as the scroll pages throw theirs: while it
// moves by whole pixels over one colour, its pixels in the frame are moved
// as they are and only what comes into view, changes or stands over it is
// painted; each frame must still look like the whole frame painted again.
TEST_F(FrameRendererTest, AListThrownWithinItsClipIsMovedAsPixels) {
    enum class Below { Page, Stage, Picture };
    struct Case {
        const char* name;
        Below below;
        bool moved;  // its pixels are moved, not painted again
    };
    const Case cases[] = {
        {"over a plain page beside a picture", Below::Page, true},
        {"over the stage's colour alone", Below::Stage, true},
        {"over a picture", Below::Picture, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->removeChildren();
        auto page = std::make_shared<Sprite>();
        stage->addChild(page);
        if (c.below == Below::Page) {
            page->graphics().beginFill(0x333333);
            page->graphics().drawRect(0, 0, 400, 260);
            // Reaches two pixels into the list's area.
            auto side = std::make_shared<Bitmap>(testsupport::gradientPicture(100, 260, 2), true);
            page->addChild(side);
        } else if (c.below == Below::Picture) {
            page->addChild(std::make_shared<Bitmap>(testsupport::gradientPicture(400, 260, 4)));
        }
        auto list = std::make_shared<Sprite>();
        list->setPosition(100, 40.3);
        page->addChild(list);
        std::vector<std::shared_ptr<CountedArt>> arts;
        auto row = [&](int i) {
            auto r = std::make_shared<Sprite>();
            r->setY(i * 36);
            box(0x999999 + (i % 4) * 0x151515, {4, 2, 260, 32}, r.get());
            text(QString("Row %1").arg(i), {12, 6}, r.get());
            auto picture = std::make_shared<Bitmap>(testsupport::gradientPicture(30, 24, i), true);
            picture->setPosition(150.5, 5.5);
            r->addChild(picture);
            arts.push_back(uncopiedArt({20, 20}, {200, 7}, r.get()));
            list->addChild(r);
            return r;
        };
        for (int i = 0; i < 8; ++i) row(i);
        clipBy({100, 40, 280, 200}, *list, page.get());
        // Over the list, standing still.
        box(0xC1C241, {330, 20, 50, 60}, stage.get());
        renderer.invalidateAll();
        expectLikeAWholePaint("at rest");

        auto drawn = [&] {
            int n = 0;
            for (const auto& a : arts) n += a->rasterised;
            return n;
        };
        // Returns how often the rows' art was drawn for the frame.
        auto frame = [&](const char* step) { return frameCounting(step, drawn); };
        // Thrown up, slowing down; rows come and go and change on the way.
        const double steps[] = {13.37, 11.2, 9.6, 7.3, 5.1, 3.3, 1.7, 0.8, 0.4, 0.2};
        int plain = 0, moves = 0;
        for (std::size_t i = 0; i < std::size(steps); ++i) {
            list->setY(list->y() - steps[i]);
            if (i == 2) {
                row(8);
                frame("a row added below");
            } else if (i == 4) {
                auto middle = std::dynamic_pointer_cast<TextField>(
                    std::static_pointer_cast<Sprite>(list->getChildAt(3))->getChildAt(1));
                middle->setText("Row 3, changed");
                frame("a row's text changed");
            } else if (i == 6) {
                list->removeChildAt(0);
                frame("the top row gone");
            } else {
                plain += frame("moved");
                ++moves;
            }
        }
        // Six rows show at once: painted again, each would be drawn every
        // move; moved as pixels, only those that come into view are.
        if (c.moved)
            EXPECT_LE(plain, 2 * moves);
        else
            EXPECT_GE(plain, 4 * moves);
        expectLikeAWholePaint("at rest again");
    }
}

// Art that comes into view at the edge of a moving list is drawn directly,
// only the part that shows, until it is seen whole; then it is copied.
TEST_F(FrameRendererTest, ArtComingIntoViewAsItsListMovesIsCopiedOnceSeenWhole) {
    auto list = std::make_shared<Sprite>();
    list->setPosition(50, 230.4);  // the art just below the clip
    stage->addChild(list);
    clipBy({40, 20, 320, 220}, *list, stage.get());
    auto art = std::make_shared<CountedArt>();
    art->size = {200, 100};
    art->setY(20);
    list->addChild(art);
    render();
    const auto copy = std::int64_t(200 * 100 * 4);
    const auto held = CachedImage::bytesHeld();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        list->setY(list->y() - 9.3);
        const int before = art->rasterised;
        render();
        EXPECT_EQ(art->rasterised, before + (i > 0));  // drawn, directly, once it shows
        EXPECT_LT(CachedImage::bytesHeld() - held, copy);
        const auto d = testsupport::differenceOf(renderer.frame(), renderer.paintWhole(*stage));
        EXPECT_LE(d.level, kNoise) << "at " << d.at.x() << "," << d.at.y();
    }
    list->setY(40);
    expectLikeAWholePaint("in view, at rest");
    EXPECT_GE(CachedImage::bytesHeld() - held, copy);
}

// More changes than areas painted one by one: the closest are joined, and
// what lies between those far apart is not painted again.
TEST_F(FrameRendererTest, ChangesFarApartArePaintedAsFewAreasAroundThem) {
    auto middle = uncopiedArt({120, 60}, {140, 100}, stage.get());
    std::vector<std::shared_ptr<Sprite>> spots;
    for (int i = 0; i < 10; ++i) {
        const double x = i < 5 ? 10 + i * 30 : 230 + (i - 5) * 30;
        spots.push_back(box(0xC1C241, {x, i % 2 ? 10.0 : 220.0, 20, 20}, stage.get()));
    }
    expectLikeAWholePaint("at rest");
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        for (auto& spot : spots) spot->setAlpha(spot->alpha() == 1 ? 0.5 : 1);
        const int before = middle->rasterised;
        render();
        EXPECT_EQ(middle->rasterised, before);
        const auto d = testsupport::differenceOf(renderer.frame(), renderer.paintWhole(*stage));
        EXPECT_LE(d.level, kNoise) << "at " << d.at.x() << "," << d.at.y();
    }
}

TEST_F(FrameRendererTest, AShadeFadingOverAStillPageStartsFromThePixelsBelowIt) {
    auto page = std::make_shared<Sprite>();
    stage->addChild(page);
    auto art = uncopiedArt({360, 200}, {20, 30}, page.get());
    text(QStringLiteral("Below the shade"), {40, 60}, page.get());
    auto shade = std::make_shared<Sprite>();
    shade->graphics().beginFill(0x000000);
    shade->graphics().drawRect(0, 0, 400, 260);
    shade->setAlpha(0);
    stage->addChild(shade);
    auto spot = box(0xC1C241, {300, 180, 40, 30}, stage.get());
    render();

    // Each frame must look like the whole frame painted again; returns how
    // often the page's art was drawn for it.
    auto frame = [&](const char* step) {
        return frameCounting(step, [&] { return art->rasterised; });
    };
    int drawn = 0;
    for (int i = 1; i <= 8; ++i) {
        shade->setAlpha(0.1 * i);
        drawn += frame("the shade fading in");
    }
    EXPECT_LE(drawn, 2);  // the first frames only: later ones start from its pixels

    art->setX(25);  // below the shade: drawn again
    EXPECT_GT(frame("the page changed below the shade"), 0);
    shade->setAlpha(0.5);
    frame("fading again");
    shade->setAlpha(0.6);
    frame("and again");
    page->removeChild(page->getChildAt(1).get());  // the text below it leaves
    shade->setAlpha(0.5);
    frame("a text below the shade gone");
    // Above it, back and forth: the kept pixels rise to the spot, and once
    // they hold both places nothing below is drawn again.
    for (int i = 0; i < 4; ++i) {
        spot->setX(spot->x() + (i % 2 ? -9 : 9));
        frame("a spot over the shade moving");
    }
    drawn = 0;
    for (int i = 0; i < 4; ++i) {
        spot->setX(spot->x() + (i % 2 ? -9 : 9));
        drawn += frame("the spot moving on");
    }
    EXPECT_EQ(drawn, 0);
    shade->setAlpha(0.3);
    frame("the shade fading again, below the spot");
    stage->removeChild(shade.get());
    frame("the shade gone");
    expectLikeAWholePaint("at rest");
}

// The wheel's arms: a container turns, and once it rests only its drawing is
// drawn anew. The pixels kept below the container rise to its drawing, also
// where they were kept beside the wheel, so nothing below is drawn again.
TEST_F(FrameRendererTest, PixelsKeptBelowAnArmRiseToItsDrawingOnceItRests) {
    auto art = uncopiedArt({360, 200}, {20, 30}, stage.get());
    auto wheel = std::make_shared<Sprite>();
    wheel->setPosition(120, 120);
    stage->addChild(wheel);
    auto arm = std::make_shared<Sprite>();
    wheel->addChild(arm);
    box(0xC1C241, {-90, -12, 80, 24}, arm.get());
    // Over it all, far from the wheel: kept pixels lie beside the wheel too.
    auto spot = box(0x4488CC, {320, 190, 20, 20}, stage.get());
    render();
    auto drawn = [&] { return art->rasterised; };
    turnBeside(*arm, 9, *spot, 4, drawn);
    ASSERT_TRUE(renderer.needsSettle());
    auto frame = [&](const char* step) { return frameCounting(step, drawn); };
    EXPECT_EQ(frame("the arm at rest, drawn at its exact place"), 0);
    expectLikeAWholePaint("at rest");
}

// The next arm turns once one rests: the pixels kept below the first rise
// past all that lies between (the arm at rest, a box beside it, the drawing of
// what holds the next), painted only where that draws and copied from the
// last frame where nothing drawn from the next arm on lay. Wherever the next
// arm turns over them, they must look as painted whole.
TEST_F(FrameRendererTest, PixelsKeptBelowTheNextArmRisePastAllThatLiesBetween) {
    auto art = uncopiedArt({360, 200}, {20, 30}, stage.get());
    auto wheel = std::make_shared<Sprite>();
    wheel->setPosition(200, 130);
    stage->addChild(wheel);
    auto first = std::make_shared<Sprite>();
    wheel->addChild(first);
    box(0xC1C241, {-150, -12, 130, 24}, first.get());
    auto between = box(0x4488CC, {-120, 20, 50, 40}, wheel.get());
    between->setAlpha(0.7);
    // Its drawing lies apart from the rest, under the next arm.
    auto holder = std::make_shared<Sprite>();
    holder->graphics().beginFill(0xFFFFFF, 0.3);
    holder->graphics().drawCircle(75, -27, 16);
    wheel->addChild(holder);
    auto next = std::make_shared<Sprite>();
    holder->addChild(next);
    next->setRotation(160);
    box(0xF5984E, {-140, -10, 120, 20}, next.get());
    // Over the holder's drawing: kept pixels lie there too.
    auto spot = box(0x4488CC, {262, 92, 20, 20}, stage.get());
    // Marks over what lies between, many apart: what lies below them is
    // painted, in one box, and the copy laid around it.
    std::vector<std::shared_ptr<Sprite>> marks;
    for (int i = 0; i < 9; ++i)
        marks.push_back(box(0xFFFFFF, {72.0 + 13 * i, 100, 4, 4}, stage.get()));
    render();
    auto drawn = [&] { return art->rasterised; };
    turnBeside(*first, 12, *spot, 3, drawn);
    auto frame = [&](const char* step) { return frameCounting(step, drawn); };
    EXPECT_EQ(frame("the first arm at rest"), 0);
    for (int i = 0; i < 4; ++i) {
        next->setRotation(next->rotation() - 9);
        // A mark moving shows the kept pixels around it.
        marks[std::size_t(2 * i)]->setY(104);
        const int drawn = frame("the next arm turning over what lies between");
        // Its first turn fills what was not kept yet; then nothing below is drawn.
        if (i > 0) {
            EXPECT_EQ(drawn, 0);
        }
    }
    expectLikeAWholePaint("at rest");
}

// A cover that appears over a still page starts from the last frame's pixels
// where nothing drawn at or after it lay; little changing below it, or above
// it in a small spot, keeps those pixels.
TEST_F(FrameRendererTest, ACoverThatAppearsStartsFromTheLastFramesPixels) {
    auto page = std::make_shared<Sprite>();
    stage->addChild(page);
    auto art = uncopiedArt({360, 150}, {20, 20}, page.get());
    auto label = text(QStringLiteral("Below the cover"), {40, 200}, page.get());
    auto gone = box(0x4488CC, {300, 190, 60, 40}, page.get());
    auto cover = std::make_shared<Sprite>();
    cover->graphics().beginFill(0x000000, 0.8);
    cover->graphics().drawRect(0, 0, 400, 260);
    cover->setAlpha(0);
    stage->addChild(cover);
    // Over the cover, moving as it appears: its old pixels are not the page's.
    auto spot = box(0xC1C241, {200, 200, 30, 20}, stage.get());
    render();

    auto frame = [&](const char* step) {
        return frameCounting(step, [&] { return art->rasterised; });
    };
    cover->setAlpha(0.1);
    spot->setPosition(230, 205);
    page->removeChild(gone.get());
    EXPECT_EQ(frame("the cover appears as the spot moves and a box below leaves"), 0);
    for (int i = 2; i <= 4; ++i) {
        cover->setAlpha(0.1 * i);
        EXPECT_EQ(frame("the cover fading in"), 0);
    }
    label->setText(QStringLiteral("Under the cover"));
    cover->setAlpha(0.5);
    EXPECT_EQ(frame("a text below changes as the cover fades"), 0);
    spot->setX(spot->x() + 9);
    frame("the spot moves alone");
    cover->setAlpha(0.6);
    EXPECT_EQ(frame("the cover fading on"), 0);
    page->addChild(gone);
    cover->setAlpha(0.7);
    EXPECT_EQ(frame("a box below comes back as the cover fades"), 0);
    art->setX(25);
    cover->setAlpha(0.6);
    EXPECT_GT(frame("the art below moves as the cover fades"), 0);
    stage->removeChild(cover.get());
    frame("the cover gone");
    expectLikeAWholePaint("at rest");
}

TEST_F(FrameRendererTest, AMovingPictureIsNotResampled) {
    auto picture = std::make_shared<Bitmap>(testsupport::gradientPicture(309, 200, 3), true);
    picture->setScale(0.5);
    stage->addChild(picture);
    render();
    const auto scaled = Bitmap::scaleCount();
    for (int i = 0; i < 30; ++i) {
        picture->setX(picture->x() + 0.37);
        render();
    }
    EXPECT_EQ(Bitmap::scaleCount(), scaled);
}

TEST_F(FrameRendererTest, CopiesStayWithinTheirBudgetAndGoBackWhenObjectsLeave) {
    const auto budget = CachedImage::budget();
    const auto before = CachedImage::bytesHeld();
    std::vector<std::shared_ptr<Sprite>> boxes;
    for (int i = 0; i < 30; ++i)
        boxes.push_back(
            box(0x999999, {double(i % 6) * 60, double(i / 6) * 50, 50, 40}, stage.get()));
    render();
    renderer.invalidateAll();
    render();  // the copies are made
    const auto held = CachedImage::bytesHeld() - before;
    EXPECT_GT(held, 30 * 50 * 40 * 4);
    // A budget of a third: the copies drawn longest ago go.
    CachedImage::setBudget(before + held / 3);
    EXPECT_LE(CachedImage::bytesHeld(), before + held / 3);
    renderer.invalidateAll();
    render();
    EXPECT_LE(CachedImage::bytesHeld(), before + held / 3 + 60 * 50 * 4);
    CachedImage::setBudget(budget);
    EXPECT_LE(testsupport::differenceOf(renderer.frame(), Renderer::renderStage(*stage)).level,
              kNoise);

    renderer.invalidateAll();
    render();
    stage->removeChildren();
    EXPECT_EQ(CachedImage::bytesHeld(), before);
}

}  // namespace
