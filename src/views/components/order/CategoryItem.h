#pragma once

#include "data/models/vo/Category.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

#include <memory>
#include <optional>

namespace views {

class HeaderItem;

// A category tile: picture and the name in capitals, lit while selected.
class CategoryItem : public platform::library::SymbolClip {
public:
    static constexpr unsigned ITEM_WIDTH = 309;
    static constexpr unsigned ITEM_HEIGHT = 236;
    static constexpr unsigned IMAGE_HEIGHT = 173;

    explicit CategoryItem(data::CategoryPtr category);
    QString typeName() const override { return QStringLiteral("CategoryItem"); }

    // Writing does not repaint; changeColor() does.
    bool isSelected() const { return _selected; }
    void setSelected(bool on) { _selected = on; }
    const data::CategoryPtr& category() const { return _category; }
    QString id() const { return _category ? _category->id() : QString(); }
    std::optional<QString> parentId() const {
        return _category ? _category->parentId : std::nullopt;
    }

    // Takes the model's current record of its id and writes the name again.
    void update();
    void changeColor();
    void moveTo(double x, double y) { setPosition(x, y); }

private:
    void updateName();

    data::CategoryPtr _category;
    bool _selected = false;
    std::shared_ptr<platform::Sprite> _background;
    std::shared_ptr<HeaderItem> _pictureBox;
    std::shared_ptr<platform::TextField> _tfCategory;
};

}  // namespace views
