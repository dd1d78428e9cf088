#pragma once

#include <QString>

namespace games {

// One cell text of a cube level, "k_a_b_c", taken apart. The texts stay the
// truth (a hole is the whole text "0_0_0_0"); this is only how their numbers are read.
struct CubeCell {
    enum Kind { Hole = 0, Plain = 1, Start = 2, Target = 3, Purple = 4, Blue = 5, Portal = 6 };

    static inline const QString HOLE = QStringLiteral("0_0_0_0");
    static inline const QString PLAIN = QStringLiteral("1_0_0_0");

    int kind = Hole;
    int a = 0;  // start: the plate under it; portal: the partner's row
    int b = 0;  // portal: the partner's column
    int c = 0;  // portal: the pair's look, 1 to 4

    // Missing or unreadable parts read as 0.
    static CubeCell parse(const QString& text);

    // The plate kind drawn for this cell: a start shows the plate under it.
    int plateKind() const { return kind == Start ? a : kind; }
};

}  // namespace games
