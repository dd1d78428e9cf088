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
    bool enabled() const { return _enabled; }
    void setEnabled(bool on);
    // Resizes the background and keeps the caption centred.
    void setSize(double width, double height);
    std::shared_ptr<TextField> textField() const { return _label; }

private:
    std::shared_ptr<TextField> _label;
    bool _enabled = true;
    Scope _scope;
};

// A box with a tick and a label; a tap toggles it.
class CheckBox : public SymbolClip {
public:
    CheckBox();
    bool selected() const { return _selected; }
    void setSelected(bool on);
    QString label() const;
    void setLabel(const QString& text);
    std::shared_ptr<TextField> textField() const { return _label; }

private:
    std::shared_ptr<TextField> _label;
    std::shared_ptr<DisplayObject> _check;
    bool _selected = false;
    Scope _scope;
};

// A one-line input field on a drawn background.
class TextInput : public SymbolClip {
public:
    TextInput();
    QString text() const { return _field->text(); }
    void setText(const QString& text);
    const QString& restrict() const { return _field->restrict(); }
    void setRestrict(const QString& chars) { _field->setRestrict(chars); }
    int maxChars() const { return _field->maxChars(); }
    void setMaxChars(int n) { _field->setMaxChars(n); }
    void setSize(double width, double height);
    std::shared_ptr<TextField> textField() const { return _field; }

private:
    std::shared_ptr<TextField> _field;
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
    int length() const { return int(_items.size()); }
    const Item& itemAt(int index) const { return _items.at(std::size_t(index)); }
    // -1 when nothing is selected.
    int selectedIndex() const { return _selected; }
    void setSelectedIndex(int index);
    const Item* selectedItem() const;
    QString selectedLabel() const { return selectedItem() ? selectedItem()->label : QString(); }
    QVariant selectedData() const { return selectedItem() ? selectedItem()->data : QVariant(); }

    void setSize(double width, double height);
    double rowHeight() const { return _rowHeight; }
    void setRowHeight(double h) { _rowHeight = h; }
    void setTextFormat(const TextFormat& format);

    bool isOpen() const { return bool(_list); }
    void open();
    void close();
    // The drop-down list while open (for tests and the tree dump).
    std::shared_ptr<Sprite> dropDown() const { return _list; }

private:
    void showSelection();
    void pick(int index);

    std::vector<Item> _items;
    int _selected = -1;
    double _width = 530;
    double _height = 30;
    double _rowHeight = 40;
    TextFormat _rowFormat;
    std::shared_ptr<TextField> _label;
    std::shared_ptr<Sprite> _list;
    Scope _scope;
    Scope _listScope;
};

}  // namespace platform::library
