#pragma once

#include "data/models/vo/Category.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

#include <memory>
#include <optional>

class HeaderItem;

// A category tile: picture and the name in capitals, lit while selected.
class CategoryItem : public platform::library::SymbolClip {
public:
    static constexpr unsigned ITEM_WIDTH = 309;
    static constexpr unsigned ITEM_HEIGHT = 236;
    static constexpr unsigned IMAGE_HEIGHT = 173;

    explicit CategoryItem(CategoryPtr category);
    QString typeName() const override { return QStringLiteral("CategoryItem"); }

    // Writing does not repaint; changeColor() does.
    bool isSelected() const { return selected_; }
    void setSelected(bool on) { selected_ = on; }
    const CategoryPtr& category() const { return category_; }
    QString id() const { return category_ ? category_->id() : QString(); }
    std::optional<QString> parentId() const {
        return category_ ? category_->parentId : std::nullopt;
    }

    // Takes the model's current record of its id and writes the name again.
    void update();
    void changeColor();
    void moveTo(double x, double y) { setPosition(x, y); }

private:
    void updateName();

    CategoryPtr category_;
    bool selected_ = false;
    std::shared_ptr<platform::Sprite> background_;
    std::shared_ptr<HeaderItem> pictureBox_;
    std::shared_ptr<platform::TextField> tfCategory_;
};
