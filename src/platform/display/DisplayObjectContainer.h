#pragma once

#include "platform/display/DisplayObject.h"

#include <vector>

namespace platform {

// A display object with children, drawn back to front (the last child on top).
// Owns its children; adding a child that has another parent moves it.
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    QString typeName() const override { return QStringLiteral("DisplayObjectContainer"); }
    bool isInteractive() const override { return true; }

    int numChildren() const { return int(_children.size()); }
    // Throws std::invalid_argument for a null child, the object itself, an
    // ancestor or a stage; std::out_of_range for a bad index.
    virtual std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    virtual std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child,
                                                      int index);
    template <class T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        addChild(child);
        return child;
    }
    // Returns the removed child, or null when it is not a child of this one.
    virtual std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child) {
        return removeChild(child.get());
    }
    virtual std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes children [begin, end] (inclusive, like the display platform does).
    void removeChildren(int begin = 0, int end = 0x7fffffff);

    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first child of that name, or null.
    std::shared_ptr<DisplayObject> getChildByName(const QString& name) const;
    // The child of that name as T, or null when missing or of another type.
    template <class T>
    std::shared_ptr<T> childAs(const QString& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    // Whether `object` is this container or one of its descendants.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool v) { _mouseChildren = v; }

    void forEachChild(const std::function<void(const DisplayObject&)>& fn) const override;

private:
    void detach(int index);
    std::vector<std::shared_ptr<DisplayObject>> _children;
    bool _mouseChildren = true;
};

}  // namespace platform
