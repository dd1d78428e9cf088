#include "platform/library/Controls.h"

#include "platform/display/DisplayEvents.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform::library {

namespace {

void changed(DisplayObject& o) {
    Event e(DisplayEvent::CHANGE, true);
    o.dispatchEvent(e);
}

bool within(const DisplayObject* o, const DisplayObject* container) {
    for (; o; o = o->parent())
        if (o == container) return true;
    return false;
}

}  // namespace

void registerControls(Library& library) {
    library.registerClass(QStringLiteral("Button"), [] { return std::make_shared<Button>(); });
    library.registerClass(QStringLiteral("CheckBox"), [] { return std::make_shared<CheckBox>(); });
    library.registerClass(QStringLiteral("TextInput"),
                          [] { return std::make_shared<TextInput>(); });
    library.registerClass(QStringLiteral("ComboBox"), [] { return std::make_shared<ComboBox>(); });
}

// --- Button ---

Button::Button() : SymbolClip(QStringLiteral("Button")) {
    label_ = child<TextField>(QStringLiteral("tfLabel"));
    setMouseChildren(false);
    setButtonMode(true);
    auto up = [this](Event&) {
        if (enabled_) gotoAndStop(QStringLiteral("up"));
    };
    addEventListener(_scope, MouseEvent::MOUSE_DOWN, [this](Event&) {
        if (enabled_) gotoAndStop(QStringLiteral("down"));
    });
    addEventListener(_scope, MouseEvent::MOUSE_UP, up);
    addEventListener(_scope, MouseEvent::ROLL_OUT, up);
}

QString Button::label() const {
    return label_->text();
}

void Button::setLabel(const QString& text) {
    label_->setText(text);
}

void Button::setEnabled(bool on) {
    enabled_ = on;
    setMouseEnabled(on);
    gotoAndStop(on ? QStringLiteral("up") : QStringLiteral("disabled"));
}

void Button::setSize(double width, double height) {
    for (const char* name : {"mcBackground", "mcShade"}) {
        auto part = child(QString::fromLatin1(name));
        part->setWidth(width);
        part->setHeight(height);
    }
    label_->setWidth(width);
    label_->setY(std::round((height - label_->height()) / 2));
}

// --- CheckBox ---

CheckBox::CheckBox() : SymbolClip(QStringLiteral("CheckBox")) {
    label_ = child<TextField>(QStringLiteral("tfLabel"));
    check_ = child(QStringLiteral("mcCheck"));
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(_scope, MouseEvent::CLICK, [this](Event&) {
        setSelected(!selected_);
        changed(*this);
    });
}

void CheckBox::setSelected(bool on) {
    selected_ = on;
    check_->setVisible(on);
}

QString CheckBox::label() const {
    return label_->text();
}

void CheckBox::setLabel(const QString& text) {
    label_->setText(text);
}

// --- TextInput ---

TextInput::TextInput() : SymbolClip(QStringLiteral("TextInput")) {
    field_ = child<TextField>(QStringLiteral("tfInput"));
}

void TextInput::setText(const QString& text) {
    field_->setText(text);
    field_->setCaretIndex(field_->length());
}

void TextInput::setSize(double width, double height) {
    auto background = child(QStringLiteral("mcBackground"));
    background->setWidth(width);
    background->setHeight(height);
    field_->setWidth(std::max(0.0, width - 2 * field_->x()));
    field_->setHeight(std::max(0.0, height - 2 * field_->y()));
}

// --- ComboBox ---

ComboBox::ComboBox() : SymbolClip(QStringLiteral("ComboBox")) {
    label_ = child<TextField>(QStringLiteral("tfLabel"));
    rowFormat_ = label_->defaultTextFormat();
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(_scope, MouseEvent::CLICK, [this](Event&) {
        if (isOpen())
            close();
        else
            open();
    });
    addEventListener(_scope, DisplayEvent::REMOVED_FROM_STAGE, [this](Event& e) {
        if (e.target() == this) close();
    });
}

ComboBox::~ComboBox() {
    close();
}

void ComboBox::addItem(const QString& label, const QVariant& data) {
    items_.push_back(Item{label, data});
    if (selected_ < 0) setSelectedIndex(0);
}

void ComboBox::removeAll() {
    close();
    items_.clear();
    selected_ = -1;
    showSelection();
}

void ComboBox::setSelectedIndex(int index) {
    selected_ = (index >= 0 && index < length()) ? index : -1;
    showSelection();
}

const ComboBox::Item* ComboBox::selectedItem() const {
    return selected_ < 0 ? nullptr : &items_[std::size_t(selected_)];
}

void ComboBox::showSelection() {
    label_->setText(selectedLabel());
}

void ComboBox::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    auto background = child(QStringLiteral("mcBackground"));
    background->setWidth(width);
    background->setHeight(height);
    auto arrow = child(QStringLiteral("mcArrow"));
    arrow->setPosition(width - 25, height / 2);
    label_->setWidth(std::max(0.0, width - 50));
    label_->setY(std::round((height - label_->height()) / 2));
}

void ComboBox::setTextFormat(const TextFormat& format) {
    rowFormat_.merge(format);
    label_->setDefaultTextFormat(format);
    label_->setTextFormat(format);
}

void ComboBox::open() {
    Stage* stage = this->stage();
    if (isOpen() || !stage || items_.empty()) return;
    auto list = std::make_shared<Sprite>();
    list->setName(name() + QStringLiteral("List"));
    auto content = std::make_shared<Sprite>();
    list->addChild(content);
    auto& library = Library::instance();
    for (int i = 0; i < length(); ++i) {
        auto row = library.createClip(QStringLiteral("ComboBoxRow"));
        row->setName(QStringLiteral("row") + QString::number(i));
        row->setMouseChildren(false);
        for (const char* part : {"mcBackground", "mcMark"}) {
            auto shape = childOf(*row, QStringLiteral("ComboBoxRow"), QString::fromLatin1(part));
            shape->setWidth(width_);
            shape->setHeight(rowHeight_);
        }
        auto text = childOf<TextField>(*row, QStringLiteral("ComboBoxRow"), "tfLabel");
        text->setDefaultTextFormat(rowFormat_);
        text->setTextColor(0xFFFFFF);
        text->setWidth(width_ - 2 * text->x());
        text->setText(items_[std::size_t(i)].label);
        text->setY(std::round((rowHeight_ - text->height()) / 2));
        row->gotoAndStop(i == selected_ ? 2 : 1);
        row->setY(i * rowHeight_);
        content->addChild(row);
    }
    // Below the box, as far as the stage reaches; the rest scrolls.
    QPointF at = localToGlobal(QPointF(0, height_));
    double space = stage->stageHeight() - at.y();
    int shown = std::max(1, std::min(length(), int(std::floor(space / rowHeight_))));
    double shownHeight = shown * rowHeight_;
    double fullHeight = length() * rowHeight_;
    list->setPosition(at.x(), at.y());
    if (shown < length()) list->setScrollRect(QRectF(0, 0, width_, shownHeight));
    list_ = list;
    stage->addChild(list);

    struct Drag {
        double pressY = 0;
        double startOffset = 0;
        bool pressed = false;
        bool moved = false;
    };
    auto drag = std::make_shared<Drag>();
    list->on<MouseEvent>(_listScope, MouseEvent::MOUSE_DOWN, [this, drag](MouseEvent& e) {
        drag->pressed = true;
        drag->moved = false;
        drag->pressY = e.stageY();
        drag->startOffset = list_ && list_->scrollRect() ? list_->scrollRect()->y() : 0;
    });
    stage->on<MouseEvent>(
        _listScope, MouseEvent::MOUSE_MOVE, [this, drag, shownHeight, fullHeight](MouseEvent& e) {
            if (!drag->pressed || !list_ || !list_->scrollRect()) return;
            double dy = e.stageY() - drag->pressY;
            if (std::abs(dy) > 10) drag->moved = true;
            if (!drag->moved) return;
            double offset = std::clamp(drag->startOffset - dy, 0.0, fullHeight - shownHeight);
            list_->setScrollRect(QRectF(0, offset, width_, shownHeight));
        });
    stage->on<MouseEvent>(_listScope, MouseEvent::MOUSE_UP,
                          [drag](MouseEvent&) { drag->pressed = false; });
    list->on<MouseEvent>(_listScope, MouseEvent::CLICK, [this, drag](MouseEvent& e) {
        if (drag->moved) return;
        for (DisplayObject* o = e.targetObject(); o; o = o->parent()) {
            if (o->parent() && o->parent()->parent() == list_.get()) {
                pick(o->parent()->getChildIndex(o));
                return;
            }
        }
    });
    // A press anywhere else closes the list.
    stage->on<MouseEvent>(_listScope, MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) {
        DisplayObject* target = e.targetObject();
        if (!within(target, list_.get()) && !within(target, this)) close();
    });
}

void ComboBox::close() {
    _listScope.clear();
    if (!list_) return;
    auto list = std::move(list_);
    list_.reset();
    if (auto* parent = list->parent()) parent->removeChild(list.get());
}

void ComboBox::pick(int index) {
    bool differs = index != selected_;
    setSelectedIndex(index);
    close();
    if (differs) changed(*this);
}

}  // namespace platform::library
