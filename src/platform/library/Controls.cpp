/*
 * Builds four controls on library symbols, whose parts the constructors look up by name. Mouse
 * listeners change a control's state, and a click that changes a check box or picks another row
 * then sends CHANGE; setting the same values from code sends nothing. The combo box builds its
 * list anew at each opening and puts it on the stage rather than inside itself. The list's
 * listeners share one scope, which close() clears, so every way of closing goes through there.
 */
#include "platform/library/Controls.h"

#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace platform::library {

namespace {

void changed(DisplayObject& o) {
    Event e(DisplayEvent::CHANGE, true);
    o.dispatchEvent(e);
}

// An object counts as within itself, and a null object is within nothing.
bool within(const DisplayObject* o, const DisplayObject* container) {
    for (; o; o = o->parent())
        if (o == container) return true;
    return false;
}

}  // namespace

// The names are the ones the constructors pass to SymbolClip, so each class stays paired with its
// symbol.
void registerControls(Library& library) {
    library.registerClass(u"Button"_s, [] { return std::make_shared<Button>(); });
    library.registerClass(u"CheckBox"_s, [] { return std::make_shared<CheckBox>(); });
    library.registerClass(u"TextInput"_s, [] { return std::make_shared<TextInput>(); });
    library.registerClass(u"ComboBox"_s, [] { return std::make_shared<ComboBox>(); });
}

// --- Button ---

Button::Button() : SymbolClip(u"Button"_s) {
    _label = child<TextField>(u"tfLabel"_s);
    setMouseChildren(false);
    setButtonMode(true);
    // Serves both release and roll-out, so a pressed button comes back up when the pointer slides
    // off. The test keeps a button disabled in the middle of a press on its "disabled" frame.
    auto up = [this](Event&) {
        if (_enabled) gotoAndStop(u"up"_s);
    };
    addEventListener(_scope, MouseEvent::MOUSE_DOWN, [this](Event&) {
        if (_enabled) gotoAndStop(u"down"_s);
    });
    addEventListener(_scope, MouseEvent::MOUSE_UP, up);
    addEventListener(_scope, MouseEvent::ROLL_OUT, up);
}

QString Button::label() const {
    return _label->text();
}

void Button::setLabel(const QString& text) {
    _label->setText(text);
}

void Button::setEnabled(bool on) {
    _enabled = on;
    setMouseEnabled(on);
    gotoAndStop(on ? u"up"_s : u"disabled"_s);
}

void Button::setSize(double width, double height) {
    // The shapes are sized one by one instead of the whole clip, so the label is not stretched
    // with them.
    for (const char* name : {"mcBackground", "mcShade"}) {
        auto part = child(QString::fromLatin1(name));
        part->setWidth(width);
        part->setHeight(height);
    }
    _label->setWidth(width);
    // Centres the label on a whole pixel: a height of 45 with a label of 20 gives 12.5, rounded to
    // 13.
    _label->setY(std::round((height - _label->height()) / 2));
}

// --- CheckBox ---

CheckBox::CheckBox() : SymbolClip(u"CheckBox"_s) {
    _label = child<TextField>(u"tfLabel"_s);
    _check = child(u"mcCheck"_s);
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(_scope, MouseEvent::CLICK, [this](Event&) {
        // The state flips before the event goes out, so listeners read the new value.
        setSelected(!_selected);
        changed(*this);
    });
}

void CheckBox::setSelected(bool on) {
    _selected = on;
    _check->setVisible(on);
}

QString CheckBox::label() const {
    return _label->text();
}

void CheckBox::setLabel(const QString& text) {
    _label->setText(text);
}

// --- TextInput ---

TextInput::TextInput() : SymbolClip(u"TextInput"_s) {
    _field = child<TextField>(u"tfInput"_s);
}

void TextInput::setText(const QString& text) {
    _field->setText(text);
    // Puts the caret behind the new text, so typing continues at its end.
    _field->setCaretIndex(_field->length());
}

void TextInput::setSize(double width, double height) {
    auto background = child(u"mcBackground"_s);
    background->setWidth(width);
    background->setHeight(height);
    // The field's own offset serves as the margin on both sides: at x 8 in a width of 200 it gets
    // 184. A box smaller than its margins gives 0, not a negative size.
    _field->setWidth(std::max(0.0, width - 2 * _field->x()));
    _field->setHeight(std::max(0.0, height - 2 * _field->y()));
}

// --- ComboBox ---

ComboBox::ComboBox() : SymbolClip(u"ComboBox"_s) {
    _label = child<TextField>(u"tfLabel"_s);
    // Rows start from the label's format, and setTextFormat() merges later changes into this copy.
    _rowFormat = _label->defaultTextFormat();
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(_scope, MouseEvent::CLICK, [this](Event&) {
        if (isOpen())
            close();
        else
            open();
    });
    // The list hangs on the stage and would stay there after the box has left. The target test
    // ignores the event when it concerns another object.
    addEventListener(_scope, DisplayEvent::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target() == this) close();
    });
}

ComboBox::~ComboBox() {
    // Listeners on the stage and the list hold `this`, so they must be gone before the box is.
    close();
}

void ComboBox::addItem(const QString& label, const QVariant& data) {
    _items.push_back(Item{label, data});
    // With nothing selected, adding an item selects the first one, without a CHANGE.
    if (_selected < 0) setSelectedIndex(0);
}

void ComboBox::removeAll() {
    // Closed first, because the open rows stand for item numbers that are about to vanish.
    close();
    _items.clear();
    _selected = -1;
    showSelection();
}

void ComboBox::setSelectedIndex(int index) {
    // Any index out of range clears the selection: with 3 items, both 3 and -1 give -1.
    _selected = (index >= 0 && index < length()) ? index : -1;
    showSelection();
}

const ComboBox::Item* ComboBox::selectedItem() const {
    // Points into the item list, so don't keep it across addItem() or removeAll().
    return _selected < 0 ? nullptr : &_items[std::size_t(_selected)];
}

void ComboBox::showSelection() {
    _label->setText(selectedLabel());
}

void ComboBox::setSize(double width, double height) {
    // Kept for open(), which takes the row width and the list's position from them; a list already
    // open keeps its size.
    _width = width;
    _height = height;
    auto background = child(u"mcBackground"_s);
    background->setWidth(width);
    background->setHeight(height);
    auto arrow = child(u"mcArrow"_s);
    arrow->setPosition(width - 25, height / 2);
    // Leaves room for the arrow: a width of 300 puts the arrow at 275 and gives the label 250.
    _label->setWidth(std::max(0.0, width - 50));
    _label->setY(std::round((height - _label->height()) / 2));
}

void ComboBox::setTextFormat(const TextFormat& format) {
    _rowFormat.merge(format);
    // The default covers texts set later; the next call covers the text standing now.
    _label->setDefaultTextFormat(format);
    _label->setTextFormat(format);
}

void ComboBox::open() {
    Stage* stage = this->stage();
    if (isOpen() || !stage || _items.empty()) return;
    auto list = std::make_shared<Sprite>();
    list->setName(name() + u"List"_s);
    // The rows sit in `content` inside `list`. The click handler relies on these two levels to
    // recognise a row.
    auto content = std::make_shared<Sprite>();
    list->addChild(content);
    auto& library = Library::instance();
    for (int i = 0; i < length(); ++i) {
        auto row = library.createClip(u"ComboBoxRow"_s);
        row->setName(u"row"_s + QString::number(i));
        row->setMouseChildren(false);
        for (const char* part : {"mcBackground", "mcMark"}) {
            auto shape = childOf(*row, u"ComboBoxRow"_s, QString::fromLatin1(part));
            shape->setWidth(_width);
            shape->setHeight(_rowHeight);
        }
        auto text = childOf<TextField>(*row, u"ComboBoxRow"_s, "tfLabel");
        // The colour follows the format so that it wins over the format's own, and the height is
        // measured last, once the text is in.
        text->setDefaultTextFormat(_rowFormat);
        text->setTextColor(0xFFFFFF);
        text->setWidth(_width - 2 * text->x());
        text->setText(_items[std::size_t(i)].label);
        text->setY(std::round((_rowHeight - text->height()) / 2));
        row->gotoAndStop(i == _selected ? 2 : 1);
        row->setY(i * _rowHeight);
        // Rows are added in item order, so a row's child index is its item index, as pick()
        // expects.
        content->addChild(row);
    }
    // Below the box, as far as the stage reaches; the rest scrolls.
    QPointF at = localToGlobal(QPointF(0, _height));
    double space = stage->stageHeight() - at.y();
    // With rows 40 high, 10 items and 130 of space, 3 rows show, 120 of 400. At least one shows,
    // however little space is left.
    int shown = std::max(1, std::min(length(), int(std::floor(space / _rowHeight))));
    double shownHeight = shown * _rowHeight;
    double fullHeight = length() * _rowHeight;
    list->setPosition(at.x(), at.y());
    // Set only when rows are left over; the move handler takes a missing scroll rectangle to mean
    // there is nothing to scroll.
    if (shown < length()) list->setScrollRect(QRectF(0, 0, _width, shownHeight));
    _list = list;
    stage->addChild(list);

    struct Drag {
        double pressY = 0;
        double startOffset = 0;
        bool pressed = false;
        bool moved = false;
    };
    // Shared by the handlers below, and lives as long as they do.
    auto drag = std::make_shared<Drag>();
    list->on<MouseEvent>(_listScope, MouseEvent::MOUSE_DOWN, [this, drag](MouseEvent& e) {
        drag->pressed = true;
        drag->moved = false;
        drag->pressY = e.stageY();
        drag->startOffset = _list && _list->scrollRect() ? _list->scrollRect()->y() : 0;
    });
    stage->on<MouseEvent>(
        _listScope, MouseEvent::MOUSE_MOVE, [this, drag, shownHeight, fullHeight](MouseEvent& e) {
            if (!drag->pressed || !_list || !_list->scrollRect()) return;
            double dy = e.stageY() - drag->pressY;
            // Up to 10 of movement still counts as a tap. Once passed, the press stays a drag even
            // if the pointer returns.
            if (std::abs(dy) > 10) drag->moved = true;
            if (!drag->moved) return;
            // From offset 0, a drag up by 60 gives 60, held between 0 and 280 in the example of 3
            // rows out of 10.
            double offset = std::clamp(drag->startOffset - dy, 0.0, fullHeight - shownHeight);
            _list->setScrollRect(QRectF(0, offset, _width, shownHeight));
        });
    // Heard on the stage, so a release outside the list ends the drag too. `moved` stays set for
    // the click handler and is reset by the next press.
    stage->on<MouseEvent>(_listScope, MouseEvent::MOUSE_UP,
                          [drag](MouseEvent&) { drag->pressed = false; });
    list->on<MouseEvent>(_listScope, MouseEvent::CLICK, [this, drag](MouseEvent& e) {
        if (drag->moved) return;
        // Climbs from what was hit to the object whose grandparent is the list, which is the row.
        // It returns right after pick(), as that closes the list.
        for (DisplayObject* o = e.targetObject(); o; o = o->parent()) {
            if (o->parent() && o->parent()->parent() == _list.get()) {
                pick(o->parent()->getChildIndex(o));
                return;
            }
        }
    });
    // A press anywhere else closes the list.
    stage->on<MouseEvent>(_listScope, MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) {
        DisplayObject* target = e.targetObject();
        // A press on the box itself is left to its click handler; closing here would make that
        // click open the list again.
        if (!within(target, _list.get()) && !within(target, this)) close();
    });
}

void ComboBox::close() {
    // Cleared before the test for a list, so no listener outlasts this call.
    _listScope.clear();
    if (!_list) return;
    // Moved to a local, so `_list` is already empty while removeChild() runs and the list lives
    // until the end.
    auto list = std::move(_list);
    _list.reset();
    if (auto* parent = list->parent()) parent->removeChild(list.get());
}

void ComboBox::pick(int index) {
    // Compared before the selection changes. CHANGE goes out last, when the new item is set and
    // the list is gone; picking the same row only closes it.
    bool differs = index != _selected;
    setSelectedIndex(index);
    close();
    if (differs) changed(*this);
}

}  // namespace platform::library
