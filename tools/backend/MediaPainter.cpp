/*
 * Paints the back-end's pictures with QPainter: dishes, categories, plates, a restaurant front and
 * intro screens. MediaPainter::draw() scales the painter so that the drawing code can work in
 * fixed canvas units whatever the image's width, then branches on the kind of picture. For dishes,
 * the words of the key choose the form and the colours, and jitter() draws every irregular detail
 * from the key, so the same key gives the same picture. The helpers paint back to front around a
 * centre point and share one painter, whose pen and brush they mostly leave changed, so the order
 * of calls matters and each step has to set what it needs.
 */
#include "backend/MediaPainter.h"

#include <QBuffer>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A stable number in [0, 1) per picture and index, so a picture never changes.
double jitter(const QString& key, int i) {
    // The fixed seed keeps Qt's per-process hash seed out of the result. Adding one to the index
    // lets index 0 alter the hash too. The largest result is 100002 / 100003, so int(jitter * 5)
    // never exceeds 4 and can index an array of five. The same key and index repeat the same
    // number, so callers use separate index ranges for independent values.
    const size_t h = qHash(key, 0x9e37u) ^ (size_t(i + 1) * 0x9E3779B97F4A7C15ull);
    return double((h ^ (h >> 29)) % 100003) / 100003.0;
}

// The logical size in which each kind is drawn; the coordinates below assume it. Dishes and
// categories share the default of 618 by 346, which drawIntro() repeats as literals when it embeds
// a dish, so the two must change together.
QSizeF canvasFor(PictureSpec::Kind kind) {
    switch (kind) {
        case PictureSpec::Kind::Plate:
            return {400, 400};
        case PictureSpec::Kind::Restaurant:
            return {450, 800};
        case PictureSpec::Kind::Intro:
            return {1280, 800};
        default:
            return {618, 346};
    }
}

// Compares whole words, case included: "ika" does not match "ikura", and "tea" does not match
// "icetea".
bool hasToken(const QStringList& tokens, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (tokens.contains(QLatin1String(w))) return true;
    return false;
}

// The basic shape of a picture; several shapes share a painter, such as the three rolls and the
// three bowls.
enum class Dish {
    Nigiri,
    Hosomaki,
    Futomaki,
    Uramaki,
    Gunkan,
    Sashimi,
    Temaki,
    Bowl,
    Ramen,
    Soup,
    Salad,
    Fried,
    Grill,
    Box,
    Dessert,
    Drink
};

// The order of the tests is the precedence when a key names several forms. "salmon-maki-fried"
// becomes a Hosomaki, as "maki" is tested before "fried", and "drink-sake" stays a drink. Put a
// new, more specific word above the general ones.
Dish dishOf(const QStringList& t) {
    if (hasToken(t, {"drink", "drinks"})) return Dish::Drink;
    if (hasToken(t, {"dessert", "desserts", "mochi"})) return Dish::Dessert;
    if (hasToken(t, {"nigiri", "inari"})) return Dish::Nigiri;
    if (hasToken(t, {"futomaki", "futo"})) return Dish::Futomaki;
    if (hasToken(t, {"uramaki", "io", "seasonal"})) return Dish::Uramaki;
    if (hasToken(t, {"maki", "hoso"})) return Dish::Hosomaki;
    if (hasToken(t, {"gunkan"})) return Dish::Gunkan;
    if (hasToken(t, {"sashimi"})) return Dish::Sashimi;
    if (hasToken(t, {"temaki"})) return Dish::Temaki;
    if (hasToken(t, {"poke", "donburi", "bowl", "bowls", "don"})) return Dish::Bowl;
    if (hasToken(t, {"ramen", "udon", "noodles", "warm"})) return Dish::Ramen;
    if (hasToken(t, {"soup", "soups"})) return Dish::Soup;
    if (hasToken(t, {"salad"})) return Dish::Salad;
    if (hasToken(t, {"fried"})) return Dish::Fried;
    if (hasToken(t, {"grill"})) return Dish::Grill;
    if (hasToken(t, {"box", "boxes"})) return Dish::Box;
    // Keys without a known word, an empty key among them, are drawn as inside-out rolls.
    return Dish::Uramaki;
}

// How the main ingredient looks. The flags are hints that each painter may use or ignore: gunkan()
// looks only at dots, sashimi() only at stripes.
struct Topping {
    QColor color;
    bool stripes = false;
    bool dots = false;
};

// The first match wins here as well: "spicy-tuna" is tuna red, because "tuna" is tested before
// "spicy", and "salmon-avocado" is striped orange. The key itself serves only the fallback at the
// end.
Topping toppingOf(const QStringList& t, const QString& key) {
    if (hasToken(t, {"ikura", "roe"})) return {QColor(0xFF5A1A), false, true};
    if (hasToken(t, {"tobiko"})) return {QColor(0xFF8A1C), false, true};
    if (hasToken(t, {"sake", "salmon", "alaska", "philadelphia", "volcano"}))
        return {QColor(0xF5793B), true};
    if (hasToken(t, {"toro", "negitoro"})) return {QColor(0xE67A86), true};
    if (hasToken(t, {"maguro", "tekka", "tuna", "tataki"})) return {QColor(0xC21F36), false};
    if (hasToken(t, {"hamachi", "negihama"})) return {QColor(0xF2CDB8), true};
    if (hasToken(t, {"saba"})) return {QColor(0x8FA5B5), true};
    if (hasToken(t, {"unagi", "dragon"})) return {QColor(0x6E3A1C), false};
    if (hasToken(t, {"tai", "suzuki"})) return {QColor(0xF7E4DC), true};
    if (hasToken(t, {"ebi", "amaebi", "shrimp"})) return {QColor(0xFF9470), true};
    if (hasToken(t, {"hotate"})) return {QColor(0xF4E9D2), false};
    if (hasToken(t, {"ika"})) return {QColor(0xF8F6EE), false};
    if (hasToken(t, {"tako"})) return {QColor(0xB33A4A), false};
    if (hasToken(t, {"kani", "california", "crab", "softshell"})) return {QColor(0xF0604E), true};
    if (hasToken(t, {"tamago", "corn"})) return {QColor(0xF5CF45), false};
    if (hasToken(t, {"avocado", "kappa", "cucumber", "asparagus", "wakame", "veggie"}))
        return {QColor(0x8DB84A), false};
    if (hasToken(t, {"inari"})) return {QColor(0xC8893E), false};
    if (hasToken(t, {"shiitake"})) return {QColor(0x5C3B27), false};
    if (hasToken(t, {"nasu"})) return {QColor(0x452250), false};
    if (hasToken(t, {"oshinko"})) return {QColor(0xF2D23A), false};
    if (hasToken(t, {"kanpyo", "sweet"})) return {QColor(0xC08A48), false};
    if (hasToken(t, {"ume"})) return {QColor(0xC2185B), false};
    if (hasToken(t, {"mango"})) return {QColor(0xFFB22E), false};
    if (hasToken(t, {"tofu"})) return {QColor(0xEEE3C8), false};
    if (hasToken(t, {"chicken", "teriyaki"})) return {QColor(0xB9782F), false};
    if (hasToken(t, {"spicy", "tomato"})) return {QColor(0xE0452B), false};
    // An unknown ingredient still gets a lasting colour. A jitter of 0.62 gives index 3, the
    // yellow.
    static const QColor palette[] = {QColor(0xF5793B), QColor(0xC21F36), QColor(0x8DB84A),
                                     QColor(0xF5CF45), QColor(0xFF9470)};
    return {palette[int(jitter(key, 99) * 5)], false};
}

// The basic solid shape, lit from above: lighter at the top, darker at the bottom, with a darker
// outline. Pen and brush stay set to these afterwards.
void roundBlob(QPainter& p, const QRectF& r, const QColor& c, double radius) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(118));
    g.setColorAt(1, c.darker(118));
    p.setPen(QPen(c.darker(135), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// Without a pen argument the outline is switched off and stays off, so a caller that draws lines
// next must set its own pen.
void ellipse(QPainter& p, const QPointF& c, double rx, double ry, const QBrush& b,
             const QPen& pen = Qt::NoPen) {
    p.setPen(pen);
    p.setBrush(b);
    p.drawEllipse(c, rx, ry);
}

// Runs first in drawDish() for a reason: drawPath() also fills with the current brush, and table()
// sets none. With a brush left over from another shape the grain lines would be filled.
void table(QPainter& p, const QRectF& r, const QColor& wood) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, wood.lighter(120));
    g.setColorAt(1, wood.darker(170));
    p.fillRect(r, g);
    p.setPen(QPen(QColor(0, 0, 0, 28), 2));
    for (int i = 0; i < 26; ++i) {
        // The half step centres the lines in 26 equal bands; on a dish canvas 346 high they lie
        // about 13 apart and the first is near 7.
        const double y = r.top() + r.height() * (i + 0.5) / 26;
        QPainterPath line(QPointF(r.left(), y));
        line.cubicTo(r.left() + r.width() * 0.3, y - 6, r.left() + r.width() * 0.7, y + 6,
                     r.right(), y);
        p.drawPath(line);
    }
}

// Darkens the corners and leaves the middle alone, so it has to come after everything it should
// cover. On a 618 by 346 canvas the radius is 463.5 and the shade starts 255 from the centre; the
// corners, 354 away, reach an alpha of about 71.
void vignette(QPainter& p, const QRectF& r) {
    QRadialGradient v(r.center(), std::max(r.width(), r.height()) * 0.75);
    v.setColorAt(0.55, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(r, v);
}

// A round plate seen at an angle, in its colour (or dark ceramic).
void plate(QPainter& p, const QPointF& c, double rx, double ry, const QColor& color) {
    // Painted in layers: an offset shadow, the coloured rim, then the pale well on top. For the
    // 270 by 128 plate of drawDish() the well measures about 200 by 90, which leaves the rim's
    // colour visible all round.
    ellipse(p, c + QPointF(0, ry * 0.16), rx * 1.02, ry * 1.02, QColor(0, 0, 0, 110));
    QRadialGradient rim(c - QPointF(rx * 0.3, ry * 0.5), rx * 1.4);
    rim.setColorAt(0, color.lighter(125));
    rim.setColorAt(1, color.darker(140));
    ellipse(p, c, rx, ry, rim, QPen(color.darker(170), 2));
    QRadialGradient well(c, rx * 0.8);
    well.setColorAt(0, QColor(0xFAFAF7));
    well.setColorAt(1, QColor(0xDCDCD6));
    ellipse(p, c, rx * 0.74, ry * 0.7, well, QPen(QColor(0, 0, 0, 40), 1.5));
}

// Grain positions use indices seed to seed + 25 for x and seed + 50 to seed + 75 for y, so pads of
// one picture need different seeds to look different. The insets keep the grains within the pad,
// which must be wider than 16 and higher than 12.
void rice(QPainter& p, const QRectF& r, const QString& key, int seed) {
    roundBlob(p, r, QColor(0xF3EFE6), r.height() * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD8D2C4));
    for (int i = 0; i < 26; ++i) {
        const QPointF at(r.left() + 8 + jitter(key, seed + i) * (r.width() - 16),
                         r.top() + 6 + jitter(key, seed + 50 + i) * (r.height() - 12));
        p.drawEllipse(at, 3.2, 1.8);
    }
}

void stripes(QPainter& p, const QRectF& r, const QColor& c) {
    // setClipPath() replaces the clip in force; the restore brings back both that clip and the old
    // pen.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(r, r.height() * 0.4, r.height() * 0.4);
    p.setClipPath(clip);
    p.setPen(QPen(c.lighter(160), 5));
    // The lines lean to the right by 0.9 of the height, so they start one height left of the
    // shape; otherwise its upper left corner would stay bare. A slab of 168 by 56 gets 11 lines.
    for (double x = r.left() - r.height(); x < r.right(); x += 22)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height() * 0.9, r.top()));
    p.restore();
}

// Scatters small beads whose centres lie inside r; their edges may reach out by size. The x and y
// indices start at 300 and 600, so count should stay within 300. Calls with the same key repeat
// the same pattern, which is why some callers append a number to the key.
void dots(QPainter& p, const QRectF& r, const QColor& c, const QString& key, int count,
          double size) {
    for (int i = 0; i < count; ++i) {
        const QPointF at(r.left() + jitter(key, 300 + i) * r.width(),
                         r.top() + jitter(key, 600 + i) * r.height());
        QRadialGradient g(at - QPointF(size * 0.3, size * 0.3), size);
        g.setColorAt(0, c.lighter(150));
        g.setColorAt(1, c.darker(110));
        ellipse(p, at, size, size, g);
    }
}

void garnish(QPainter& p, const QPointF& at) {
    ellipse(p, at, 22, 13, QColor(0x8DBF3F), QPen(QColor(0x5E8A25), 1.5));  // wasabi
    for (int i = 0; i < 3; ++i) {
        p.save();
        // Translating before rotating turns each slice about its own centre, at -20, -2 and 16
        // degrees, so the three fan out.
        p.translate(at + QPointF(50 + i * 9, 4 - i * 3));
        p.rotate(-20 + i * 18);
        ellipse(p, {0, 0}, 20, 10, QColor(0xF6B7B0), QPen(QColor(0xE08C86), 1));
        p.restore();
    }
}

// Paints two pieces side by side, the right one slightly lower. Rice comes first, and the slab
// covers its upper part and overhangs it by 12 on each side. The band has to follow the slab and
// its texture, since it wraps both slab and rice.
void nigiri(QPainter& p, const QPointF& c, const Topping& t, const QString& key, bool band) {
    for (int i = 0; i < 2; ++i) {
        const QPointF at = c + QPointF(i == 0 ? -88 : 88, i == 0 ? -6 : 8);
        rice(p, QRectF(at.x() - 72, at.y() - 18, 144, 62), key, i * 100);
        const QRectF slab(at.x() - 84, at.y() - 44, 168, 56);
        roundBlob(p, slab, t.color, 26);
        if (t.stripes) stripes(p, slab, t.color);
        if (t.dots) dots(p, slab.adjusted(10, 6, -10, -6), t.color, key, 40, 6);
        if (band) p.fillRect(QRectF(at.x() - 12, at.y() - 46, 24, 92), QColor(0x18241A));
        ellipse(p, QPointF(slab.left() + 40, slab.top() + 14), 26, 6, QColor(255, 255, 255, 70));
    }
}

// One slice of a roll seen at an angle: the side wall and its lower edge come first, then the cut
// face covers the top of the wall. insideOut puts the rice outside and reduces the seaweed to a
// thin ring, between 0.66 and 0.6 of the radius.
void makiSlice(QPainter& p, const QPointF& at, double r, bool insideOut, const QList<QColor>& fill,
               const QString& key, int seed) {
    const double ry = r * 0.78;
    // the roll's side
    p.setPen(Qt::NoPen);
    p.setBrush(insideOut ? QColor(0xE8E2D4) : QColor(0x17211A));
    p.drawRect(QRectF(at.x() - r, at.y(), 2 * r, r * 0.55));
    ellipse(p, at + QPointF(0, r * 0.55), r, ry, insideOut ? QColor(0xDCD5C5) : QColor(0x121A14));
    // the cut face
    ellipse(p, at, r, ry, insideOut ? QColor(0xF3EFE6) : QColor(0x1C281E));
    if (insideOut) {
        // The outer specks take the last filling's colour, so the order in fillingsOf() shows
        // here. An empty list asks for index -1, for which value() returns the given default.
        dots(p, QRectF(at.x() - r * 0.8, at.y() - ry * 0.8, r * 1.6, ry * 1.6),
             fill.value(fill.size() - 1, QColor(0xE9D9A8)), key + QString::number(seed), 26, 2.6);
        ellipse(p, at, r * 0.66, ry * 0.66, QColor(0x1C281E));
        ellipse(p, at, r * 0.6, ry * 0.6, QColor(0xF6F2EA));
    } else {
        ellipse(p, at, r * 0.88, ry * 0.88, QColor(0xF6F2EA));
    }
    const double inner = insideOut ? 0.34 : 0.42;
    for (int i = 0; i < fill.size(); ++i) {
        // Spreads the fillings evenly round the centre and turns the whole group by a jittered
        // angle, so neighbouring slices differ. A single filling gets distance 0 and sits in the
        // middle.
        const double a = 2 * kPi * i / std::max<qsizetype>(1, fill.size()) + jitter(key, seed) * 3;
        const double d = fill.size() == 1 ? 0 : r * 0.16;
        QRectF piece(at.x() + std::cos(a) * d - r * inner * 0.6,
                     at.y() + std::sin(a) * d * 0.78 - ry * inner * 0.5, r * inner * 1.2,
                     ry * inner);
        roundBlob(p, piece, fill[i], 5);
    }
}

// The topping's colour leads and the words of the key add more: "salmon" gives orange and green,
// "rainbow" adds yellow after the green. rolls() uses this list for Futomaki and Uramaki only.
QList<QColor> fillingsOf(const QStringList& t, const Topping& top) {
    QList<QColor> f{top.color};
    if (hasToken(t, {"california", "rainbow", "salmon", "avocado", "dragon", "veggie", "futomaki",
                     "korvels"}))
        f << QColor(0x8DB84A);
    if (hasToken(t, {"rainbow", "futomaki", "korvels", "veggie"})) f << QColor(0xF5CF45);
    if (hasToken(t, {"tempura", "crunchy", "philadelphia", "mayo"})) f << QColor(0xF4EAD0);
    return f;
}

// Lays out a row of slices whose size, number and spacing depend on the form. Radius and step
// belong together: Futomaki of radius 66 just touch at a step of 132, and Hosomaki of radius 46
// keep a gap of 4 at 96.
void rolls(QPainter& p, const QPointF& c, Dish dish, const QStringList& t, const Topping& top,
           const QString& key) {
    const bool io = dish == Dish::Uramaki;
    const double r = dish == Dish::Futomaki ? 66 : (io ? 58 : 46);
    const int n = dish == Dish::Hosomaki ? 4 : 3;
    const double step = dish == Dish::Hosomaki ? 96 : 132;
    const QList<QColor> fill = fillingsOf(t, top);
    for (int i = 0; i < n; ++i) {
        // Centres the row on c: four slices at a step of 96 land at -144, -48, 48 and 144, three
        // at 132 land at -132, 0 and 132. Every second slice sits 14 lower.
        const QPointF at = c + QPointF((i - (n - 1) / 2.0) * step, -22 + (i % 2) * 14);
        makiSlice(p, at, r, io, dish == Dish::Hosomaki ? QList<QColor>{top.color} : fill, key, i);
        // These rolls carry their topping on the outside, so a cap goes over the upper edge of the
        // finished slice.
        if (io && hasToken(t, {"rainbow", "dragon", "alaska", "volcano"})) {
            const QRectF cap(at.x() - r, at.y() - r * 0.95, 2 * r, r * 0.5);
            roundBlob(p, cap, top.color, 14);
            if (top.stripes) stripes(p, cap, top.color);
        }
    }
}

// Paints two pieces, each with a seaweed wall built from a rectangle between two ellipses; the
// upper ellipse closes the rectangle's straight top edge. The topping heap comes last and hides
// most of that ellipse.
void gunkan(QPainter& p, const QPointF& c, const Topping& t, const QString& key) {
    for (int i = 0; i < 2; ++i) {
        const QPointF at = c + QPointF(i == 0 ? -84 : 84, i == 0 ? -4 : 8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x17211A));
        p.drawRect(QRectF(at.x() - 62, at.y() - 10, 124, 52));
        ellipse(p, at + QPointF(0, 42), 62, 24, QColor(0x121A14));
        ellipse(p, at - QPointF(0, 10), 62, 26, QColor(0x1C281E));
        const QRectF heap(at.x() - 56, at.y() - 44, 112, 46);
        if (t.dots) {
            // The appended index gives the two heaps different beads; with the bare key both would
            // look alike.
            dots(p, heap, t.color, key + QString::number(i), 46, 7);
        } else {
            roundBlob(p, heap, t.color, 20);
            dots(p, heap.adjusted(8, 6, -8, -10), QColor(0x3E8E3A), key, 10, 3);  // spring onion
        }
    }
}

// Builds the plate from the back: radish shreds, a leaf over them, then five slices of fish. The
// key affects only the shreds.
void sashimi(QPainter& p, const QPointF& c, const Topping& t, const QString& key) {
    p.setPen(QPen(QColor(0xF6F6F0), 2));
    for (int i = 0; i < 30; ++i) {  // shredded radish
        const double x = c.x() - 150 + jitter(key, i) * 90;
        p.drawLine(QPointF(x, c.y() - 40), QPointF(x + 20, c.y() + 40));
    }
    QPainterPath leaf;
    leaf.moveTo(c + QPointF(-140, 10));
    leaf.cubicTo(c + QPointF(-120, -70), c + QPointF(-40, -70), c + QPointF(-20, -10));
    leaf.cubicTo(c + QPointF(-60, 30), c + QPointF(-120, 40), c + QPointF(-140, 10));
    p.setPen(QPen(QColor(0x2F6B28), 2));
    p.setBrush(QColor(0x4C9A3A));
    p.drawPath(leaf);
    for (int i = 0; i < 5; ++i) {
        p.save();
        // The slices advance by 38 and turn from -28 to -4 degrees; each overlaps the one before,
        // so the loop order decides which lies on top. Drawing around the origin lets stripes()
        // follow the rotation.
        p.translate(c + QPointF(-10 + i * 38, 6 - i * 4));
        p.rotate(-28 + i * 6);
        const QRectF slice(-30, -58, 60, 116);
        roundBlob(p, slice, t.color, 20);
        if (t.stripes) stripes(p, slice, t.color);
        p.restore();
    }
}

// The seaweed cone is painted first and the rice and fillings cover its open upper end. The two
// green strips are the same for every key; only the rice grains and the topping's colour vary.
void temaki(QPainter& p, const QPointF& c, const Topping& t, const QString& key) {
    QPainterPath cone;
    cone.moveTo(c + QPointF(110, 80));
    cone.lineTo(c + QPointF(-150, -40));
    cone.quadTo(c + QPointF(-90, -120), c + QPointF(-10, -110));
    cone.closeSubpath();
    p.setPen(QPen(QColor(0x0E150F), 2));
    p.setBrush(QColor(0x1C281E));
    p.drawPath(cone);
    rice(p, QRectF(c.x() - 140, c.y() - 110, 130, 60), key, 7);
    roundBlob(p, QRectF(c.x() - 130, c.y() - 140, 60, 40), t.color, 12);
    roundBlob(p, QRectF(c.x() - 80, c.y() - 150, 26, 60), QColor(0x8DB84A), 8);
    roundBlob(p, QRectF(c.x() - 54, c.y() - 138, 24, 44), QColor(0x6FA83A), 8);
}

// Paints the shadow, the bowl and its red lining for all three forms, then the contents. Ramen and
// Soup return early, so the code at the end serves only Dish::Bowl.
void bowl(QPainter& p, const QPointF& c, Dish dish, const QStringList& t, const Topping& top,
          const QString& key) {
    ellipse(p, c + QPointF(0, 22), 190, 96, QColor(0, 0, 0, 120));
    ellipse(p, c, 186, 92, QColor(0x1D2226), QPen(QColor(0x0F1214), 2));
    ellipse(p, c, 170, 82, QColor(0x8A2A1E));
    QColor soup = dish == Dish::Ramen
                      ? (hasToken(t, {"miso"}) ? QColor(0xC98B3C) : QColor(0xD9A35A))
                      : QColor(0xB8844A);
    // Here the inner ellipse stands for a bed of rice instead of broth.
    if (dish == Dish::Bowl) soup = QColor(0xF3EFE6);
    ellipse(p, c, 158, 74, soup);
    if (dish == Dish::Ramen) {
        p.setPen(QPen(QColor(0xF2D58A), 5));
        for (int i = 0; i < 9; ++i) {
            // Each noodle is a zigzag of eight segments, 30 wide and swinging by 8 up and down;
            // the nine noodles lie 10 apart.
            QPainterPath n(c + QPointF(-120, -40 + i * 10));
            for (int k = 1; k <= 8; ++k)
                n.lineTo(c + QPointF(-120 + k * 30, -40 + i * 10 + ((k % 2) ? 8 : -8)));
            p.drawPath(n);
        }
        for (int i = 0; i < 2; ++i) {  // egg halves
            const QPointF e = c + QPointF(40 + i * 56, -10);
            ellipse(p, e, 26, 20, QColor(0xFAF8F0), QPen(QColor(0xDDD5C0), 1));
            ellipse(p, e, 12, 9, QColor(0xF0A526));
        }
        ellipse(p, c + QPointF(-70, 20), 40, 26, QColor(0xB46A55), QPen(QColor(0x7A3E2E), 2));
        dots(p, QRectF(c.x() - 120, c.y() - 50, 240, 100), QColor(0x4FA83A), key, 18, 5);
        return;
    }
    if (dish == Dish::Soup) {
        for (int i = 0; i < 8; ++i)
            roundBlob(p,
                      QRectF(c.x() - 100 + jitter(key, i) * 180,
                             c.y() - 40 + jitter(key, 20 + i) * 60, 20, 20),
                      QColor(0xF1EBD8), 3);
        dots(p, QRectF(c.x() - 120, c.y() - 50, 240, 100), QColor(0x2E6B2E), key, 14, 9);
        return;
    }
    // a poke bowl or a donburi: toppings in sectors on rice
    const QList<QColor> parts{top.color, QColor(0x8DB84A), QColor(0xFFB22E), QColor(0x3E8E3A),
                              QColor(0xE9D9A8)};
    for (int i = 0; i < parts.size(); ++i) {
        // Five groups, 72 degrees apart on a flattened ellipse, with the key's own topping first,
        // on the right. Within a group, i * 10 + k stays below 45 for x, and y starts at 70, so no
        // two positions share an index.
        const double a = 2 * kPi * i / parts.size();
        const QPointF at = c + QPointF(std::cos(a) * 80, std::sin(a) * 36);
        for (int k = 0; k < 5; ++k)
            roundBlob(p,
                      QRectF(at.x() - 30 + jitter(key, i * 10 + k) * 36,
                             at.y() - 16 + jitter(key, 70 + i * 10 + k) * 18, 24, 18),
                      parts[i], 4);
    }
}

// Three looks: folded dumplings for "gyoza", five round balls, or four long pieces for anything
// else. The dumplings are regular and use no jitter.
void fried(QPainter& p, const QPointF& c, Dish dish, const QStringList& t, const QString& key) {
    if (hasToken(t, {"gyoza"})) {
        for (int i = 0; i < 5; ++i) {
            QPainterPath g;
            const QPointF at = c + QPointF(-150 + i * 72, (i % 2) * 10);
            g.moveTo(at + QPointF(-34, 20));
            g.cubicTo(at + QPointF(-30, -40), at + QPointF(30, -40), at + QPointF(34, 20));
            g.closeSubpath();
            QLinearGradient lg(at + QPointF(0, -30), at + QPointF(0, 22));
            lg.setColorAt(0, QColor(0xF1DDB0));
            lg.setColorAt(1, QColor(0xB8742E));
            p.setPen(QPen(QColor(0x9A6A30), 1.5));
            p.setBrush(lg);
            p.drawPath(g);
        }
        return;
    }
    const bool balls = hasToken(t, {"takoyaki", "karaage", "onigiri"});
    const int n = balls ? 5 : 4;
    for (int i = 0; i < n; ++i) {
        // Spreads the pieces over a width of 280 whatever their number: 70 apart for five, about
        // 93 for four.
        const QPointF at = c + QPointF(-140 + i * (280.0 / (n - 1)), (i % 2) * 16 - 8);
        QPainterPath piece;
        const int pts = 18;
        for (int k = 0; k < pts; ++k) {
            const double a = 2 * kPi * k / pts;
            // Varies the radius between 0.875 and 1.125 for a rough crust. Each piece has 40
            // indices to itself and uses 18, so no two share an outline.
            const double rr = 1 + (jitter(key, i * 40 + k) - 0.5) * 0.25;
            const QPointF q = at + QPointF(std::cos(a) * (balls ? 40 : 30) * rr,
                                           std::sin(a) * (balls ? 34 : 70) * rr);
            k == 0 ? piece.moveTo(q) : piece.lineTo(q);
        }
        piece.closeSubpath();
        QRadialGradient g(at - QPointF(10, 16), 80);
        g.setColorAt(0, QColor(0xF6D37E));
        g.setColorAt(1, QColor(0xC07A26));
        p.setPen(QPen(QColor(0xA0621C), 1.5));
        p.setBrush(g);
        p.save();
        // The path is in canvas coordinates, so the rotation has to be wrapped in a move to the
        // origin and back; otherwise the piece would swing about the canvas corner.
        if (!balls) {
            p.translate(at);
            p.rotate(-35);
            p.translate(-at);
        }
        p.drawPath(piece);
        p.restore();
        if (hasToken(t, {"takoyaki"})) {
            p.setPen(QPen(QColor(0xFFF8E8), 3));
            p.drawLine(at + QPointF(-24, -8), at + QPointF(24, 4));
        }
    }
    Q_UNUSED(dish);
}

// Paints two skewers, 60 apart and rising by 30 to the right. The stick comes before the pieces so
// that they seem to be threaded on it, and the pale specks are strewn over both at the end.
void grill(QPainter& p, const QPointF& c, const Topping& t, const QString& key) {
    for (int s = 0; s < 2; ++s) {
        const QPointF a = c + QPointF(-190, -30 + s * 60), b = c + QPointF(190, -60 + s * 60);
        p.setPen(QPen(QColor(0xC9A46A), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        for (int i = 0; i < 4; ++i) {
            // Places the pieces at 0.22, 0.40, 0.58 and 0.76 of the stick, which leaves both its
            // ends bare.
            const QPointF at = a + (b - a) * (0.22 + i * 0.18);
            roundBlob(p, QRectF(at.x() - 28, at.y() - 24, 56, 48), t.color.darker(115), 14);
            ellipse(p, at - QPointF(8, 10), 10, 5, QColor(255, 255, 255, 70));
        }
    }
    dots(p, QRectF(c.x() - 160, c.y() - 70, 320, 120), QColor(0xF3EFE6), key, 20, 2.4);
}

// "edamame" gets a heap of pods and returns; other keys get 40 curled strands, and "avocado"
// changes the strands' colour and adds four red pieces on top.
void salad(QPainter& p, const QPointF& c, const QStringList& t, const QString& key) {
    if (hasToken(t, {"edamame"})) {
        for (int i = 0; i < 9; ++i) {
            p.save();
            p.translate(c + QPointF(-120 + jitter(key, i) * 240, -40 + jitter(key, 20 + i) * 80));
            // Half a turn is enough, as a pod looks the same after 180 degrees.
            p.rotate(jitter(key, 40 + i) * 180);
            roundBlob(p, QRectF(-44, -14, 88, 28), QColor(0x6DAA3A), 14);
            for (int k = 0; k < 3; ++k)
                ellipse(p, QPointF(-24 + k * 24, 0), 9, 8, QColor(0x8CC850));
            p.restore();
        }
        return;
    }
    const QColor leaf = hasToken(t, {"avocado"}) ? QColor(0x8DB84A) : QColor(0x2F7A34);
    p.setPen(QPen(leaf, 7, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 40; ++i) {
        const QPointF a = c + QPointF(-120 + jitter(key, i) * 240, -50 + jitter(key, 60 + i) * 100);
        QPainterPath s(a);
        s.cubicTo(a + QPointF(20, -30), a + QPointF(40, 30), a + QPointF(60, 0));
        p.drawPath(s);
    }
    if (hasToken(t, {"avocado"}))
        for (int i = 0; i < 4; ++i)
            roundBlob(p, QRectF(c.x() - 90 + i * 44, c.y() - 20, 36, 36), QColor(0xE0452B), 10);
    dots(p, QRectF(c.x() - 120, c.y() - 50, 240, 100), QColor(0xF3EFE6), key, 30, 2.4);
}

// A lacquered box with fixed contents: the key changes only details such as rice grains, not what
// is inside.
void box(QPainter& p, const QPointF& c, const QString& key) {
    const QRectF r(c.x() - 220, c.y() - 100, 440, 200);
    p.setPen(QPen(QColor(0x050505), 3));
    p.setBrush(QColor(0x161616));
    p.drawRoundedRect(r, 14, 14);
    const QRectF in = r.adjusted(12, 12, -12, -12);
    p.setBrush(QColor(0x7E1A14));
    p.drawRoundedRect(in, 8, 8);
    const QList<Topping> tops{{QColor(0xF5793B), true}, {QColor(0xC21F36)},
                              {QColor(0x8DB84A)},       {QColor(0xF5CF45)},
                              {QColor(0xFF9470), true}, {QColor(0xF5793B), true}};
    for (int i = 0; i < 6; ++i) {
        // Fills a grid of three columns and two rows: i = 4 falls in the second column of the
        // second row. Even cells hold two small roll slices, odd ones a piece on rice. The list of
        // toppings is indexed by i, so it needs an entry for each of the six cells.
        const QPointF at(in.left() + 50 + (i % 3) * 136, in.top() + 44 + (i / 3) * 88);
        if (i % 2 == 0) {
            makiSlice(p, at - QPointF(26, 8), 26, false, {tops[i].color}, key, i);
            makiSlice(p, at + QPointF(30, -8), 26, false, {tops[i].color}, key, i + 9);
        } else {
            rice(p, QRectF(at.x() - 46, at.y() - 8, 92, 34), key, i * 11);
            roundBlob(p, QRectF(at.x() - 52, at.y() - 26, 104, 34), tops[i].color, 15);
            if (tops[i].stripes)
                stripes(p, QRectF(at.x() - 52, at.y() - 26, 104, 34), tops[i].color);
        }
    }
}

// Goes from the special to the general: cake or pancake, then fruit, then round balls for all
// other keys. The first two return before the balls' colours are worked out.
void dessert(QPainter& p, const QPointF& c, const QStringList& t, const QString& key) {
    if (hasToken(t, {"cheesecake", "dorayaki"})) {
        const bool cake = hasToken(t, {"cheesecake"});
        if (cake) {
            QPainterPath slice;
            slice.moveTo(c + QPointF(-130, 40));
            slice.lineTo(c + QPointF(120, 10));
            slice.lineTo(c + QPointF(110, -60));
            slice.closeSubpath();
            p.setPen(QPen(QColor(0x6F8A2A), 2));
            p.setBrush(QColor(0xA8C45A));
            p.drawPath(slice);
            p.setBrush(QColor(0x7A4A22));
            p.drawRect(QRectF(c.x() - 130, c.y() + 30, 250, 16));
        } else {
            for (int i = 0; i < 2; ++i)
                ellipse(p, c + QPointF(0, -20 + i * 34), 120, 42, QColor(0xB8742E),
                        QPen(QColor(0x7A4A1C), 2));
            ellipse(p, c + QPointF(0, -4), 110, 14, QColor(0x5A2A2A));
        }
        return;
    }
    if (hasToken(t, {"fruit"})) {
        const QList<QColor> f{QColor(0xFFB22E), QColor(0xE0452B), QColor(0x8DB84A),
                              QColor(0xF5CF45), QColor(0xC2185B)};
        for (int i = 0; i < 10; ++i)
            roundBlob(p, QRectF(c.x() - 140 + (i % 5) * 58, c.y() - 50 + (i / 5) * 56, 48, 40),
                      f[i % 5], 12);
        return;
    }
    QColor c1 = QColor(0xA8C45A);
    // Later matches overwrite earlier ones, so "mango-chocolate" comes out brown; without a match
    // the green stays.
    if (hasToken(t, {"mango", "yuzu"})) c1 = QColor(0xFFC857);
    if (hasToken(t, {"chocolate"})) c1 = QColor(0x6B4128);
    if (hasToken(t, {"sesame"})) c1 = QColor(0x55504A);
    const int n = hasToken(t, {"mochi"}) ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        // Centres the row: three balls at -110, 0 and 110, two at -55 and 55.
        const QPointF at = c + QPointF((i - (n - 1) / 2.0) * 110, (i % 2) * 12 - 10);
        ellipse(p, at + QPointF(0, 40), 52, 16, QColor(0, 0, 0, 90));
        QRadialGradient g(at - QPointF(18, 22), 80);
        g.setColorAt(0, c1.lighter(150));
        g.setColorAt(1, c1.darker(120));
        ellipse(p, at, 56, 48, g);
    }
    dots(p, QRectF(c.x() - 150, c.y() - 60, 300, 110), QColor(0xF4EEE0), key, 12, 2);
}

// Takes no key and uses no jitter, so drinks with the same words look identical. The colour tests
// overwrite each other, the reverse of toppingOf(): "matcha-latte" passes through cream and ends
// green, because "matcha" is tested last.
void drink(QPainter& p, const QPointF& c, const QStringList& t) {
    QColor liquid(0x6E9E3A);
    if (hasToken(t, {"cola", "zero"})) liquid = QColor(0x3A1A0E);
    if (hasToken(t, {"asahi", "kirin", "sapporo", "lager"})) liquid = QColor(0xE2A42A);
    if (hasToken(t, {"ramune", "water", "still", "sparkling"})) liquid = QColor(0xBFE3F0);
    if (hasToken(t, {"calpis", "sake", "latte"})) liquid = QColor(0xF2EEE2);
    if (hasToken(t, {"icetea", "umeshu", "espresso"})) liquid = QColor(0xB0622A);
    if (hasToken(t, {"yuzu"})) liquid = QColor(0xF5D85A);
    if (hasToken(t, {"matcha"})) liquid = QColor(0x9CC25A);
    // These words choose a cup with a saucer instead of a glass. Only whole words count, so
    // "icetea" is served in a glass.
    const bool cup = hasToken(t, {"tea", "genmaicha", "jasmine", "espresso", "latte", "hot"});
    if (cup) {
        ellipse(p, c + QPointF(0, 70), 130, 36, QColor(0xEDE7DA),
                QPen(QColor(0xBDB4A2), 2));  // saucer
        QPainterPath body;
        body.moveTo(c + QPointF(-86, -50));
        body.lineTo(c + QPointF(86, -50));
        body.cubicTo(c + QPointF(86, 40), c + QPointF(50, 70), c + QPointF(0, 70));
        body.cubicTo(c + QPointF(-50, 70), c + QPointF(-86, 40), c + QPointF(-86, -50));
        QLinearGradient g(c + QPointF(-86, 0), c + QPointF(86, 0));
        g.setColorAt(0, QColor(0x3B4A3E));
        g.setColorAt(0.4, QColor(0x5E7362));
        g.setColorAt(1, QColor(0x26302A));
        p.setPen(QPen(QColor(0x1A211C), 2));
        p.setBrush(g);
        p.drawPath(body);
        ellipse(p, c + QPointF(0, -50), 86, 22, QColor(0x26302A));
        ellipse(p, c + QPointF(0, -48), 76, 17, liquid);
        return;
    }
    // The outline is prepared here but drawn near the end, over the liquid and the foam. The
    // liquid stops 50 below the rim, which leaves room for the foam.
    QPainterPath glass;
    glass.moveTo(c + QPointF(-70, -130));
    glass.lineTo(c + QPointF(70, -130));
    glass.lineTo(c + QPointF(56, 90));
    glass.lineTo(c + QPointF(-56, 90));
    glass.closeSubpath();
    ellipse(p, c + QPointF(0, 92), 70, 14, QColor(0, 0, 0, 110));
    QPainterPath fill;
    fill.moveTo(c + QPointF(-64, -80));
    fill.lineTo(c + QPointF(64, -80));
    fill.lineTo(c + QPointF(55, 86));
    fill.lineTo(c + QPointF(-55, 86));
    fill.closeSubpath();
    QLinearGradient g(c + QPointF(-64, 0), c + QPointF(64, 0));
    g.setColorAt(0, liquid.darker(120));
    g.setColorAt(0.35, liquid.lighter(125));
    g.setColorAt(1, liquid.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(fill);
    if (hasToken(t, {"asahi", "kirin", "sapporo", "lager"}))
        p.fillRect(QRectF(c.x() - 66, c.y() - 112, 132, 34), QColor(0xFBF6E8));
    p.setPen(QPen(QColor(255, 255, 255, 150), 3));
    // The brush still holds the liquid's gradient. Without clearing it, drawing the glass would
    // fill it to the rim and cover the foam.
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
    p.setPen(QPen(QColor(255, 255, 255, 90), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-44, -110), c + QPointF(-36, 70));
}

// Paints the background, an optional plate, the dish, the garnish and the vignette, in that order.
// The key is passed apart from spec because a category's key has its prefix removed first. The
// dish itself is painted the same way for both uses.
void drawDish(QPainter& p, const QSizeF& canvas, const PictureSpec& spec, const QString& key,
              bool category) {
    const QRectF all(QPointF(0, 0), canvas);
    const QStringList tokens = key.split('-', Qt::SkipEmptyParts);
    const Dish dish = dishOf(tokens);
    const Topping top = toppingOf(tokens, key);
    if (category) {
        // A category: a coloured field with the dish as its emblem.
        const QColor hue = QColor::fromHsvF(jitter(key, 1), 0.55, 0.42);
        QLinearGradient g(all.topLeft(), all.bottomRight());
        g.setColorAt(0, hue.lighter(130));
        g.setColorAt(1, hue.darker(200));
        p.fillRect(all, g);
        p.setPen(QPen(QColor(255, 255, 255, 18), 18));
        // Starting one canvas height to the left lets the diagonals, which run that far to the
        // right, cover the upper left corner too.
        for (double x = -canvas.height(); x < canvas.width(); x += 60)
            p.drawLine(QPointF(x, canvas.height()), QPointF(x + canvas.height(), 0));
    } else {
        table(p, all, QColor(0x4A3426));
    }
    // The centre lies a little below the middle, at (309, 194) on the dish canvas, since most
    // dishes are painted upwards from it.
    const QPointF c(canvas.width() / 2, canvas.height() * 0.56);
    // The forms left out here bring their own vessel.
    const bool onPlate = dish != Dish::Bowl && dish != Dish::Ramen && dish != Dish::Soup &&
                         dish != Dish::Box && dish != Dish::Drink;
    if (onPlate) {
        // An id of 0 or less stands for no colour and gives the dark ceramic.
        const QColor plateCol = spec.colorId > 0 ? plateColor(spec.colorId) : QColor(0x2E3236);
        plate(p, c + QPointF(0, 14), 270, 128, plateCol);
    }
    switch (dish) {
        case Dish::Nigiri:
            // Only "tamago" and "unagi" get the seaweed band; a key that also contains "inari"
            // never does.
            nigiri(p, c, top, key,
                   hasToken(tokens, {"tamago", "unagi", "inari"}) && !hasToken(tokens, {"inari"}));
            break;
        case Dish::Hosomaki:
        case Dish::Futomaki:
        case Dish::Uramaki:
            rolls(p, c, dish, tokens, top, key);
            break;
        case Dish::Gunkan:
            gunkan(p, c, top, key);
            break;
        case Dish::Sashimi:
            sashimi(p, c, top, key);
            break;
        case Dish::Temaki:
            temaki(p, c + QPointF(30, 20), top, key);
            break;
        case Dish::Bowl:
        case Dish::Ramen:
        case Dish::Soup:
            bowl(p, c, dish, tokens, top, key);
            break;
        case Dish::Fried:
            fried(p, c, dish, tokens, key);
            break;
        case Dish::Grill:
            grill(p, c, top, key);
            break;
        case Dish::Salad:
            salad(p, c, tokens, key);
            break;
        case Dish::Box:
            box(p, c, key);
            break;
        case Dish::Dessert:
            dessert(p, c, tokens, key);
            break;
        case Dish::Drink:
            drink(p, c + QPointF(0, 10), tokens);
            break;
    }
    // Temaki, fried, grilled, salad and dessert plates go without garnish. It is painted after the
    // dish, as it may overlap the dish's lower right part.
    if (onPlate && (dish == Dish::Nigiri || dish == Dish::Sashimi || dish == Dish::Gunkan ||
                    dish == Dish::Hosomaki || dish == Dish::Uramaki || dish == Dish::Futomaki))
        garnish(p, c + QPointF(150, 78));
    vignette(p, all);
}

// A single plate seen straight from above, hence circles where plate() uses ellipses. Shadow, rim,
// well and highlight are layered in that order.
void drawPlate(QPainter& p, const QSizeF& canvas, int colorId) {
    p.fillRect(QRectF(QPointF(0, 0), canvas), QColor(0x1E1E1E));
    const QPointF c(canvas.width() / 2, canvas.height() / 2);
    // An id without a colour falls back to grey, as the shades below are all derived from this
    // one.
    const QColor col = plateColor(colorId).isValid() ? plateColor(colorId) : QColor(0x888888);
    ellipse(p, c + QPointF(0, 10), 176, 176, QColor(0, 0, 0, 140));
    QRadialGradient rim(c - QPointF(60, 70), 260);
    rim.setColorAt(0, col.lighter(130));
    rim.setColorAt(1, col.darker(150));
    ellipse(p, c, 170, 170, rim, QPen(col.darker(180), 3));
    QRadialGradient well(c, 130);
    well.setColorAt(0, col.lighter(112));
    well.setColorAt(1, col.darker(118));
    ellipse(p, c, 120, 120, well, QPen(QColor(0, 0, 0, 50), 2));
    ellipse(p, c - QPointF(62, 78), 48, 16, QColor(255, 255, 255, 60));
}

// The size is in canvas units and grows with the painter's scale, so text keeps its proportion to
// the picture. Fractions are cut off: 46.2 becomes 46.
QFont font(double px, int weight) {
    QFont f(u"Noto Sans"_s);
    f.setPixelSize(int(px));
    f.setWeight(QFont::Weight(weight));
    return f;
}

// Sizes its lettering from the height of the board: at 110 the name is 46 pixels high and the line
// below it 22.
void sign(QPainter& p, const QRectF& r, const QString& sub) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x111111));
    p.drawRoundedRect(r, 10, 10);
    p.setPen(QColor(0xC1C241));
    p.setFont(font(r.height() * 0.42, QFont::Black));
    p.drawText(r.adjusted(0, 4, 0, -r.height() * 0.38), Qt::AlignCenter, u"KORVEL'S"_s);
    p.setPen(QColor(0xF5984E));
    p.setFont(font(r.height() * 0.2, QFont::Bold));
    p.drawText(r.adjusted(0, r.height() * 0.55, 0, -4), Qt::AlignCenter, sub.toUpper());
}

// Draws from x = 0 to width, so a caller that wants the belt elsewhere must translate the painter.
// The last plate can lie beyond width: at 350 the fourth is centred on 390, so such a caller also
// has to clip.
void belt(QPainter& p, double y, double width, const QString& key) {
    p.fillRect(QRectF(0, y, width, 70), QColor(0x9A9A9A));
    p.fillRect(QRectF(0, y + 6, width, 58), QColor(0x5E5E5E));
    p.setPen(QPen(QColor(0x4A4A4A), 2));
    for (double x = 0; x < width; x += 24) p.drawLine(QPointF(x, y + 6), QPointF(x, y + 64));
    for (int i = 0; i * 110 < width; ++i) {
        const QPointF c(60 + i * 110, y + 30);
        ellipse(p, c + QPointF(0, 4), 42, 16, QColor(0, 0, 0, 100));
        // The jitter picks the first colour, and the plates then run through ids 1 to 7 in order.
        // With a shift of 3 they begin 4, 5, 6, 7, 1.
        ellipse(p, c, 40, 15, plateColor(1 + (i + int(jitter(key, 3) * 7)) % 7),
                QPen(QColor(0, 0, 0, 80), 1));
        ellipse(p, c - QPointF(0, 6), 20, 8, QColor(0xF3EFE6));
        ellipse(p, c - QPointF(0, 10), 22, 7, i % 2 ? QColor(0xF5793B) : QColor(0xC21F36));
    }
}

// Layers the street scene from the sky forwards. Much of it is placed with fixed offsets that fit
// the 450 by 800 canvas, where the front starts at (30, 250) and is 390 wide.
void drawRestaurant(QPainter& p, const QSizeF& canvas, const PictureSpec& spec) {
    const double w = canvas.width(), h = canvas.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(0x0E1A2E));
    sky.setColorAt(0.6, QColor(0x27344F));
    sky.setColorAt(1, QColor(0x1B1B1B));
    p.fillRect(QRectF(0, 0, w, h), sky);
    p.setPen(Qt::NoPen);
    // Indices 0 to 39 and 50 to 89 place the stars, and the houses continue at 90, so their
    // heights do not follow the stars.
    for (int i = 0; i < 40; ++i)  // stars
        ellipse(p, QPointF(jitter(spec.key, i) * w, jitter(spec.key, 50 + i) * h * 0.3), 1.5, 1.5,
                QColor(255, 255, 255, 120));
    // neighbouring houses
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(i * 170 - 30, 160 + jitter(spec.key, 90 + i) * 80, 160, h),
                   QColor(0x1A2233));
    const QRectF front(30, 250, w - 60, h - 250);
    p.fillRect(front, QColor(0x2B2B2B));
    p.fillRect(QRectF(front.left(), front.top(), front.width(), 14), QColor(0x3A3A3A));
    // upper windows
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k) {
            // Lights about three windows in five, and the same ones each time for a given key.
            const bool lit = jitter(spec.key, r * 3 + k) > 0.4;
            p.fillRect(QRectF(front.left() + 30 + k * 125, front.top() + 40 + r * 90, 80, 60),
                       lit ? QColor(0xE8C27A) : QColor(0x1F2630));
        }
    sign(p, QRectF(front.left() + 20, front.top() + 230, front.width() - 40, 110),
         spec.title.section(' ', 1));
    // the big shop window with the belt inside
    const QRectF shop(front.left() + 20, front.top() + 370, front.width() - 40, 150);
    QLinearGradient warm(shop.topLeft(), shop.bottomLeft());
    warm.setColorAt(0, QColor(0xF5C26B));
    warm.setColorAt(1, QColor(0xC9803A));
    p.fillRect(shop, warm);
    p.save();
    // Clipped before the translation, while the rectangle is still in canvas coordinates. The clip
    // is needed because belt() can place a plate past the window's edge.
    p.setClipRect(shop);
    p.translate(shop.left(), 0);
    belt(p, shop.top() + 70, shop.width(), spec.key);
    p.restore();
    p.setPen(QPen(QColor(0x151515), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(shop);
    // door and awning
    p.fillRect(QRectF(w / 2 - 45, shop.bottom() + 10, 90, h - shop.bottom() - 10),
               QColor(0x6B3A1E));
    p.fillRect(QRectF(w / 2 - 36, shop.bottom() + 20, 72, 60), QColor(0xE8C27A));
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(front.left() + i * (front.width() / 8), front.top() + 200,
                          front.width() / 8, 22),
                   i % 2 ? QColor(0xC1C241) : QColor(0x1E1E1E));
    vignette(p, QRectF(0, 0, w, h));
}

// Chooses the scene by searching the key for a substring, not for whole words as the dishes do.
// The first match wins, so a key with both "belt" and "plates" shows the belt, and any other key
// gets the welcome screen.
void drawIntro(QPainter& p, const QSizeF& canvas, const PictureSpec& spec) {
    const double w = canvas.width(), h = canvas.height();
    const QRectF all(0, 0, w, h);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(0x2A2A2A));
    g.setColorAt(1, QColor(0x0A0A0A));
    p.fillRect(all, g);
    p.setPen(QPen(QColor(0xC1C241).darker(300), 40));
    // No brush has been set yet, so only a broad ring appears. It runs off the canvas at the top
    // and on the right.
    p.drawEllipse(QPointF(w * 0.82, h * 0.2), 300, 300);
    QString title, sub;
    if (spec.key.contains(u"belt"_s)) {
        title = u"Frisch vom Band"_s;
        sub = u"Frais du tapis  ·  Fresh off the belt"_s;
        belt(p, h * 0.62, w, spec.key);
    } else if (spec.key.contains(u"plates"_s)) {
        title = u"Jede Farbe, ein Preis"_s;
        sub = u"Une couleur, un prix  ·  One colour, one price"_s;
        for (int i = 0; i < 7; ++i) {
            // Centres seven plates in seven equal columns, one for each id that plateColor()
            // knows.
            const QPointF c(w * (i + 0.5) / 7, h * 0.68);
            ellipse(p, c + QPointF(0, 8), 72, 30, QColor(0, 0, 0, 140));
            ellipse(p, c, 70, 28, plateColor(i + 1), QPen(QColor(0, 0, 0, 90), 2));
            ellipse(p, c, 44, 16, plateColor(i + 1).lighter(115));
        }
    } else if (spec.key.contains(u"games"_s)) {
        title = u"Spielen am Tisch"_s;
        sub = u"Jouer à table  ·  Play at your table"_s;
        for (int i = 0; i < 5; ++i) {
            // Five tiles 0.14 wide at steps of 0.165 run from 0.1 to 0.9 of the width, so the
            // margins are equal.
            const QRectF tile(w * 0.1 + i * w * 0.165, h * 0.56, w * 0.14, w * 0.14);
            p.setPen(Qt::NoPen);
            p.setBrush(i % 2 ? QColor(0xF5984E) : QColor(0xC1C241));
            p.drawRoundedRect(tile, 18, 18);
            p.setBrush(QColor(0x1E1E1E));
            p.drawEllipse(tile.center(), tile.width() * 0.22, tile.width() * 0.22);
        }
    } else {
        title = u"Willkommen bei Korvel's"_s;
        sub = u"Bienvenue  ·  Welcome"_s;
        const QRectF dishArea(w * 0.25, h * 0.48, w * 0.5, h * 0.5);
        p.save();
        p.translate(dishArea.topLeft());
        // Maps the dish canvas onto an area of 640 by 400. The factors, about 1.04 and 1.16,
        // differ slightly, so the dish is stretched a little in height.
        p.scale(dishArea.width() / 618, dishArea.height() / 346);
        PictureSpec d{PictureSpec::Kind::Dish, u"nigiri-sake"_s, {}, 1};
        // Keeps the embedded dish within its own canvas, as the painter is shared with the rest of
        // the screen.
        p.setClipRect(QRectF(0, 0, 618, 346));
        drawDish(p, QSizeF(618, 346), d, d.key, false);
        p.restore();
    }
    // The lettering follows the scene, so nothing painted there can cover it.
    p.setPen(QColor(0xFFFFFF));
    p.setFont(font(84, QFont::Black));
    p.drawText(QRectF(0, h * 0.12, w, 120), Qt::AlignCenter, title);
    p.setPen(QColor(0xC1C241));
    p.setFont(font(40, QFont::Bold));
    p.drawText(QRectF(0, h * 0.12 + 130, w, 60), Qt::AlignCenter, sub);
    vignette(p, all);
}

}  // namespace

// Ids run from 1 to 7, and belt() and drawIntro() count on exactly that range. Any other id gives
// an invalid QColor, which a caller can detect with isValid().
QColor plateColor(int colorId) {
    switch (colorId) {
        case 1:
            return QColor(0xFFA500);
        case 2:
            return QColor(0x48D1CC);
        case 3:
            return QColor(0xDA70D6);
        case 4:
            return QColor(0xDC143C);
        case 5:
            return QColor(0xFFE135);
        case 6:
            return QColor(0xF4F4F0);
        case 7:
            return QColor(0xD2691E);
        default:
            return {};
    }
}

// Keeps the canvas's proportions: a dish 309 wide is 173 high, an intro 640 wide is 400 high. The
// result is at least 1, so a very small width does not round down to an empty image.
int MediaPainter::heightFor(PictureSpec::Kind kind, int width) {
    const QSizeF c = canvasFor(kind);
    return std::max(1, int(std::lround(width * c.height() / c.width())));
}

// Needs a positive width, since QImage is null without one. The format has no alpha channel, which
// suits the JPEG that jpeg() writes.
QImage MediaPainter::draw(const PictureSpec& spec, int width) {
    const QSizeF canvas = canvasFor(spec.kind);
    QImage image(width, heightFor(spec.kind, width), QImage::Format_RGB32);
    image.fill(QColor(0x1E1E1E));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Each axis gets its own factor, taken from the real image size. The height was rounded, so a
    // single factor could leave a thin strip at the lower edge unpainted.
    p.scale(image.width() / canvas.width(), image.height() / canvas.height());
    switch (spec.kind) {
        case PictureSpec::Kind::Dish:
            drawDish(p, canvas, spec, spec.key, false);
            break;
        case PictureSpec::Kind::Category:
            // A category key starts with a prefix of nine characters, and the rest names the dish
            // used as its emblem. A key no longer than that leaves nothing, and dishOf() falls
            // back to its default.
            drawDish(p, canvas, spec, spec.key.mid(9), true);
            break;
        case PictureSpec::Kind::Plate:
            drawPlate(p, canvas, spec.colorId);
            break;
        case PictureSpec::Kind::Restaurant:
            drawRestaurant(p, canvas, spec);
            break;
        case PictureSpec::Kind::Intro:
            drawIntro(p, canvas, spec);
            break;
    }
    // Ends the painting before the image is returned, since the painter would otherwise still be
    // active on it at that moment.
    p.end();
    return image;
}

// Encodes into memory, with no temporary file. Quality follows QImage::save(): 0 to 100, or -1 for
// Qt's default. If Qt has no JPEG writer the array comes back empty.
QByteArray MediaPainter::jpeg(const QImage& image, int quality) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    return out;
}

}  // namespace backend
