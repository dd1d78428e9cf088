#pragma once

#include "platform/display/TextField.h"
#include "platform/library/Library.h"

#include <QVariant>

#include <vector>

namespace platform::library {

// The form controls, each built on its drawn symbol in assets/library/controls.
// Library registers them, so instances of "Button", "CheckBox", "ComboBox" and
// "TextInput" inside other symbols are these classes. Each takes taps as one
// object (its children take none) and reports a change of its value with a
// bubbling "change".
void registerControls(Library& library);

// A push button with a caption; frames "up", "down" (pressed) and "disabled".
class Button : public SymbolClip {
public:
    Button();
    QString label() const;
    void setLabel(const QString& text);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Resizes the background and keeps the caption centred.
    void setSize(double width, double height);
    std::shared_ptr<TextField> textField() const { return label_; }

private:
    std::shared_ptr<TextField> label_;
    bool enabled_ = true;
    Scope _scope;
};

// A box with a tick and a label; a tap toggles it.
class CheckBox : public SymbolClip {
public:
    CheckBox();
    bool selected() const { return selected_; }
    void setSelected(bool on);
    QString label() const;
    void setLabel(const QString& text);
    std::shared_ptr<TextField> textField() const { return label_; }

private:
    std::shared_ptr<TextField> label_;
    std::shared_ptr<DisplayObject> check_;
    bool selected_ = false;
    Scope _scope;
};

// A one-line input field on a drawn background.
class TextInput : public SymbolClip {
public:
    TextInput();
    QString text() const { return field_->text(); }
    void setText(const QString& text);
    const QString& restrict() const { return field_->restrict(); }
    void setRestrict(const QString& chars) { field_->setRestrict(chars); }
    int maxChars() const { return field_->maxChars(); }
    void setMaxChars(int n) { field_->setMaxChars(n); }
    void setSize(double width, double height);
    std::shared_ptr<TextField> textField() const { return field_; }

private:
    std::shared_ptr<TextField> field_;
};

// A closed box showing the selected entry; a tap opens a drop-down list of all
// entries on top of the stage, a tap on a row selects it and closes the list, a
// tap elsewhere closes it. A list longer than the space below scrolls by drag.
class ComboBox : public SymbolClip {
public:
    struct Item {
        QString label;
        QVariant data;
    };
    ComboBox();
    ~ComboBox() override;

    void addItem(const QString& label, const QVariant& data = {});
    void removeAll();
    int length() const { return int(items_.size()); }
    const Item& itemAt(int index) const { return items_.at(std::size_t(index)); }
    // -1 when nothing is selected.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    const Item* selectedItem() const;
    QString selectedLabel() const { return selectedItem() ? selectedItem()->label : QString(); }
    QVariant selectedData() const { return selectedItem() ? selectedItem()->data : QVariant(); }

    void setSize(double width, double height);
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double h) { rowHeight_ = h; }
    void setTextFormat(const TextFormat& format);

    bool isOpen() const { return bool(list_); }
    void open();
    void close();
    // The drop-down list while open (for tests and the tree dump).
    std::shared_ptr<Sprite> dropDown() const { return list_; }

private:
    void showSelection();
    void pick(int index);

    std::vector<Item> items_;
    int selected_ = -1;
    double width_ = 530;
    double height_ = 30;
    double rowHeight_ = 40;
    TextFormat rowFormat_;
    std::shared_ptr<TextField> label_;
    std::shared_ptr<Sprite> list_;
    Scope _scope;
    Scope _listScope;
};

}  // namespace platform::library
