#pragma once

#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <QRectF>

#include <optional>

namespace testsupport {

// A field's text within its box, and its box within `within` (the part of its
// symbol it stands on, for a field that grows with its text).
inline void expectFits(const platform::TextField& field,
                       const std::optional<QRectF>& within = std::nullopt) {
    using platform::TextField;
    const double slack = 0.5;
    if (field.autoSize() == platform::TextFieldAutoSize::None) {
        EXPECT_LE(field.textHeight() + 2 * TextField::kGutter, field.boxHeight() + slack)
            << "cut below: " << field.numLines() << " lines";
        if (!field.wordWrap()) {
            EXPECT_LE(field.textWidth() + 2 * TextField::kGutter, field.boxWidth() + slack)
                << "cut at the side";
        }
    }
    if (within) {
        const QRectF box(field.x(), field.y(), field.boxWidth(), field.boxHeight());
        EXPECT_TRUE(within->adjusted(-slack, -slack, slack, slack).contains(box))
            << "runs out of its part: " << box.x() << ", " << box.y() << ", " << box.width()
            << " x " << box.height();
    }
}

}  // namespace testsupport
