#include "views/components/OrderArt.h"

#include "core/ConfigManager.h"
#include "core/enum/FoodInfoEnum.h"
#include "views/components/Art.h"

#include <QPainter>
#include <QPainterPath>

namespace OrderArt {

std::shared_ptr<platform::Sprite> box(const QString& name, double w, double h, std::uint32_t color,
                                      double corner) {
    return Art::box(name, w, h, color, 1.0, corner);
}

std::shared_ptr<platform::TextField> text(const QString& name, const QString& font, double size,
                                          double x, double y, double w, double h,
                                          platform::TextFormatAlign align) {
    auto field = std::make_shared<platform::TextField>();
    field->setName(name);
    platform::TextFormat format;
    format.font = font;
    format.size = size;
    format.color = 0xFFFFFF;
    format.align = align;
    field->setDefaultTextFormat(format);
    field->setPosition(x, y);
    field->setWidth(w);
    field->setHeight(h);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    return field;
}

std::shared_ptr<platform::Sprite> unavailableIcon() {
    auto icon = std::make_shared<platform::Sprite>();
    icon->setName(QStringLiteral("mcIconUnavailable"));
    auto& g = icon->graphics();
    // A ring with a bar across it: a no-entry sign, 28 px, centred on the origin.
    g.lineStyle(4, 0xFFFFFF);
    g.drawCircle(0, 0, 12);
    g.moveTo(-8, 8);
    g.lineTo(8, -8);
    return icon;
}

namespace {

// The mark of each food type on a 96 px disc: a leaf, a sprout, a drop, an ear.
QPainterPath foodPath(const FoodInfoEnum& food) {
    QPainterPath path;
    if (&food == &FoodInfoEnum::VEGAN) {
        path.moveTo(30, 68);
        path.cubicTo(26, 36, 48, 22, 72, 24);
        path.cubicTo(74, 50, 58, 70, 30, 68);
        path.moveTo(30, 68);
        path.lineTo(54, 44);
    } else if (&food == &FoodInfoEnum::VEGETARIAN) {
        path.moveTo(28, 34);
        path.lineTo(48, 72);
        path.lineTo(68, 34);
    } else if (&food == &FoodInfoEnum::LACTOSE_FREE) {
        path.moveTo(48, 22);
        path.cubicTo(36, 40, 30, 50, 30, 58);
        path.cubicTo(30, 70, 40, 76, 48, 76);
        path.cubicTo(56, 76, 66, 70, 66, 58);
        path.cubicTo(66, 50, 60, 40, 48, 22);
        path.moveTo(28, 28);
        path.lineTo(68, 72);
    } else {
        path.moveTo(48, 76);
        path.lineTo(48, 26);
        for (int i = 0; i < 3; ++i) {
            const double y = 34 + i * 12;
            path.moveTo(48, y + 8);
            path.lineTo(38, y);
            path.moveTo(48, y + 8);
            path.lineTo(58, y);
        }
        path.moveTo(28, 28);
        path.lineTo(68, 72);
    }
    return path;
}

}  // namespace

QImage foodIconImage(const FoodInfoEnum& food, bool lit) {
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = QColor::fromRgb(ConfigManager::ACCENT_COLOR);
    if (lit) {
        p.setBrush(accent);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(2, 2, 92, 92));
        p.setPen(QPen(QColor(0x1E, 0x1E, 0x1E), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 6));
        p.drawEllipse(QRectF(5, 5, 86, 86));
        p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(foodPath(food));
    return image;
}

std::shared_ptr<platform::Sprite> offIcon(const FoodInfoEnum& food) {
    auto icon = std::make_shared<platform::Sprite>();
    auto picture = std::make_shared<platform::Bitmap>(foodIconImage(food, false), true);
    picture->setScale(26.0 / 96.0);
    icon->addChild(picture);
    icon->setMouseEnabled(false);
    icon->setMouseChildren(false);
    return icon;
}

PromotionIcon::PromotionIcon() {
    setName(QStringLiteral("mcPromotionIcon"));
    setMouseEnabled(false);
    gotoAndStop(1);
}

void PromotionIcon::gotoAndStop(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    auto& g = graphics();
    g.clear();
    // A price tag with a "%" cut out: the tag in the frame's colour.
    g.beginFill(frame == 2 ? ConfigManager::ACCENT_COLOR2 : ConfigManager::ACCENT_COLOR);
    QPainterPath tag;
    tag.moveTo(0, 4);
    tag.lineTo(16, 4);
    tag.lineTo(28, 14);
    tag.lineTo(16, 24);
    tag.lineTo(0, 24);
    tag.closeSubpath();
    g.drawPath(tag);
    g.endFill();
    g.beginFill(0x1E1E1E);
    g.drawCircle(17, 14, 3);
    g.endFill();
}

}  // namespace OrderArt
