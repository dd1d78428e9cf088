/*
 * Fills the texts of a restaurant in two steps: the constructor writes the name, the address block
 * and the categories, and update() writes the description, which stays unwritten until update() is
 * first called. With a null location neither step writes a text.
 */
#include "views/components/lists/LocationDetail.h"

#include "core/FontManager.h"

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace data;

namespace views {

namespace {
constexpr std::uint32_t INFO_COLOR = 0xCCCCCC;
constexpr std::uint32_t DESCRIPTION_COLOR = 0xFFFFFF;
}  // namespace

LocationDetail::LocationDetail(std::shared_ptr<Location> location)
    : SymbolClip(u"mcLocationDetail"_s), _location(std::move(location)) {
    setMouseChildren(false);
    _tfName = child<TextField>(u"tfName"_s);
    _tfAddress = child<TextField>(u"tfAddress"_s);
    _tfDescription = child<TextField>(u"tfDescription"_s);
    // Auto-size is on before buildCategories() reads the address field's height, so the categories
    // start below the block however many lines it takes.
    for (const auto& field : {_tfName, _tfAddress, _tfDescription})
        field->setAutoSize(TextFieldAutoSize::Left);
    if (!_location) return;
    _tfName->setText(_location->name);
    // An empty part still takes its line: without a phone number, an empty line stands between
    // address and email.
    _tfAddress->setText(QStringList{_location->address, _location->phone, _location->email}.join(
        QLatin1Char('\n')));
    buildCategories();
}

void LocationDetail::buildCategories() {
    const double top = _tfAddress->y() + _tfAddress->height() + CATEGORY_GAP;
    for (const QString& text : _location->getCategories()) {
        auto row = library::Library::instance().createClip(u"mcLocationCategory"_s);
        row->setName(u"mcLocationCategory"_s);
        library::childOf<TextField>(*row, u"mcLocationCategory"_s, u"tfCategory"_s)->setText(text);
        // The size counts the rows already placed: with the address block ending at y 200, the
        // rows stand at 220, 256 and 292.
        row->setPosition(_tfAddress->x(), top + double(_categories.size()) * CATEGORY_STEP);
        addChild(row);
        _categories.push_back(row);
    }
}

void LocationDetail::update() {
    if (!_location) return;
    const QString description = _location->getDescription();
    const QString info = _location->getInfo();
    _tfDescription->setText(info.isEmpty() ? description : description + u"\n\n"_s + info);
    // The body format covers the whole text first, and the caption format then overrides the tail,
    // so the order matters. The tail starts at the two line breaks: 100 characters of description
    // and 30 of information give the range 100 to 132.
    _tfDescription->setTextFormat(
        TextFormat(FontManager::META_REGULAR, FontManager::FONT_BODY, DESCRIPTION_COLOR));
    if (!info.isEmpty())
        _tfDescription->setTextFormat(
            TextFormat(FontManager::META_REGULAR, FontManager::FONT_CAPTION, INFO_COLOR),
            int(description.size()), _tfDescription->length());
}

}  // namespace views
