/*
 * Checks how a content module is read from a JSON document, shown in a language, kept apart from
 * the shared symbol library, and refused when it is malformed or too large. Most cases take one
 * small valid document, change a single part of it and pass the bytes through the fixture's
 * reader, which yields either a module or null with a reason in the shared error string.
 * Successful modules are then inspected through their display tree, where dotted paths lead to
 * nested text fields. Refusals are matched by a fragment of their reason, and the library's own
 * error list must stay empty alongside.
 */
#include "platform/display/TextField.h"
#include "platform/library/ContentModule.h"
#include "platform/library/Library.h"
#include "support/ContextFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::TextField;
using platform::library::ContentModule;
using platform::library::Library;

namespace {

// A small module: a card with a title and an HTML body, nested one level.
QJsonObject goodModule() {
    // The card is the second entry of the symbols array although the page refers to it, so reading
    // must not depend on a symbol standing before its use. Other tests rely on this order too:
    // index 0 is the page and index 1 the card.
    const QJsonObject card = QJsonDocument::fromJson(R"({"name": "mcTestCard", "children": [
        {"name": "mcBox", "type": "shape", "draw": [{"rect": [0, 0, 400, 200], "fill": "#2B2B2B"}]},
        {"name": "tfBody", "type": "text", "width": 380, "height": 100, "html": true}]})")
                                 .object();
    const QJsonObject main = QJsonDocument::fromJson(R"({"name": "mcTestPage", "children": [
        {"name": "tfTitle", "type": "text", "x": 80, "y": 60, "width": 800, "height": 50,
         "text": "drawn"},
        {"name": "mcCard", "type": "instance", "symbol": "mcTestCard", "x": 80, "y": 200},
        {"name": "mcSpinner", "type": "instance", "symbol": "mcLoadingBar"}]})")
                                 .object();
    // Keys of the texts are paths from the main symbol, with a dot between instance names:
    // mcCard.tfBody is the field tfBody inside the instance mcCard, not inside the symbol name
    // mcTestCard. A value is either a plain string or an object with an html entry.
    return QJsonObject{
        {"module", "mc_test"},
        {"main", "mcTestPage"},
        {"symbols", QJsonArray{main, card}},
        {"texts",
         QJsonObject{
             {"de", QJsonObject{{"tfTitle", "Garantie"},
                                {"mcCard.tfBody", QJsonObject{{"html", "<b>frisch</b>"}}}}},
             {"fr", QJsonObject{{"tfTitle", "Garantie fraîcheur"},
                                {"mcCard.tfBody", QJsonObject{{"html", "<b>frais</b>"}}}}}}}};
}

QByteArray bytes(const QJsonObject& o) {
    return QJsonDocument(o).toJson();
}

class ContentModuleTest : public testsupport::ContextTest {
protected:
    // Clears the error first, because one fixture reads many documents in a loop and a reason left
    // from the previous one could otherwise satisfy the next check.
    std::shared_ptr<ContentModule> read(const QByteArray& document) {
        error.clear();
        return ContentModule::read(document, &error);
    }
    // Walks the path one container at a time and returns null when the last object is not a
    // TextField. Each name before the last must lead to an existing container, since the next step
    // looks for its child through that pointer.
    static std::shared_ptr<TextField> field(ContentModule& m, const QString& path) {
        std::shared_ptr<platform::DisplayObject> o;
        const platform::DisplayObjectContainer* at = &m;
        for (const QString& name : path.split('.')) {
            o = at->getChildByName(name);
            at = dynamic_cast<const platform::DisplayObjectContainer*>(o.get());
        }
        return std::dynamic_pointer_cast<TextField>(o);
    }
    QString error;
};

// The page has three sources of text in turn: the drawn one until init is called, then those of
// the language given, then those of the next language. Each init replaces the texts of the one
// before, in nested fields as well as on the page.
TEST_F(ContentModuleTest, AModuleShowsTheTextsOfTheLanguageNamedLast) {
    auto module = read(bytes(goodModule()));
    ASSERT_TRUE(module) << error.toStdString();
    EXPECT_EQ(module->moduleName(), "mc_test");
    EXPECT_EQ(module->languages(), (QStringList{"de", "fr"}));
    EXPECT_TRUE(module->problems().isEmpty());
    EXPECT_EQ(field(*module, "tfTitle")->text(), "drawn") << "nothing before init";
    EXPECT_TRUE(module->getChildByName("mcSpinner")) << "the library's own symbols are there";

    module->init("fr");
    EXPECT_EQ(module->language(), "fr");
    EXPECT_EQ(field(*module, "tfTitle")->text(), "Garantie fraîcheur");
    // The HTML <b>frais</b> reads back as plain text, so the markup was parsed and not shown
    // literally.
    EXPECT_EQ(field(*module, "mcCard.tfBody")->text(), "frais");
    module->init("de");
    EXPECT_EQ(field(*module, "tfTitle")->text(), "Garantie");
    EXPECT_EQ(field(*module, "mcCard.tfBody")->text(), "frisch");
    // A code the module lacks keeps what it shows.
    module->init("en");
    // The language is recorded even though the module has no texts for it, so language() alone
    // does not tell which texts are visible: here it says en over German ones.
    EXPECT_EQ(module->language(), "en");
    EXPECT_EQ(field(*module, "tfTitle")->text(), "Garantie");
}

// Name lookup inside a module prefers the module's symbols over the library's, and reading a
// module adds nothing to the library. Both directions are checked with mcLoadingBar, a name that
// exists in both.
TEST_F(ContentModuleTest, TheModulesSymbolsStayItsOwn) {
    Library& library = Library::instance();
    // A module symbol of a library name is the module's, for the module only.
    QJsonObject doc = goodModule();
    QJsonArray symbols = doc.value("symbols").toArray();
    symbols.append(QJsonDocument::fromJson(R"({"name": "mcLoadingBar", "children": [
        {"name": "tfOwn", "type": "text", "text": "own"}]})")
                       .object());
    doc["symbols"] = symbols;
    auto module = read(bytes(doc));
    ASSERT_TRUE(module) << error.toStdString();
    auto spinner = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        module->getChildByName("mcSpinner"));
    ASSERT_TRUE(spinner);
    // The page's mcSpinner is an instance of mcLoadingBar; the child tfOwn exists just in the
    // module's version, so finding it shows which of the two was built.
    EXPECT_TRUE(spinner->getChildByName("tfOwn"));

    EXPECT_FALSE(library.has("mcTestPage"));
    EXPECT_FALSE(library.has("mcTestCard"));
    // The library still builds its own drawing under the same name after the module has been read.
    auto bar = library.createClip("mcLoadingBar");
    EXPECT_TRUE(bar->getChildByName("mcLoadingAni"));
    EXPECT_FALSE(bar->getChildByName("tfOwn"));
}

// A bad drawing inside an otherwise valid module is a problem, not a refusal: the module is still
// returned, keeps the message in its own list and logs it under its name.
TEST_F(ContentModuleTest, ProblemsOfTheDrawingAreTheModulesNotTheLibrarys) {
    QJsonObject doc = goodModule();
    QJsonArray symbols = doc.value("symbols").toArray();
    QJsonObject main = symbols.at(0).toObject();
    QJsonArray children = main.value("children").toArray();
    children.append(QJsonObject{
        {"name", "mcOdd"},
        {"type", "shape"},
        {"draw", QJsonArray{QJsonObject{{"rect", QJsonArray{0, 0, 1, 1}}, {"fill", "blue"}}}}});
    // The JSON values taken out above are copies, so the change has to be written back from the
    // inside out: children into main, main into symbols, symbols into the document. Leaving out
    // one step would read the unchanged module.
    main["children"] = children;
    symbols[0] = main;
    doc["symbols"] = symbols;
    auto module = read(bytes(doc));
    ASSERT_TRUE(module) << error.toStdString();
    ASSERT_EQ(module->problems().size(), 1);
    EXPECT_TRUE(module->problems().first().contains("bad fill colour"));
    EXPECT_TRUE(Library::instance().errors().isEmpty());
    EXPECT_TRUE(logContains("*** module mc_test: "));
}

// Each case breaks one thing in the valid document, so the reason can come from that change alone.
// The reasons are matched as fragments, which leaves the rest of the wording free.
TEST_F(ContentModuleTest, ADocumentThatIsNoModuleIsRefusedWithItsReason) {
    auto with = [](const char* key, const QJsonValue& v) {
        QJsonObject o = goodModule();
        // An undefined value stands for a missing key, which is a different case from a key with
        // an empty or wrong value.
        if (v.isUndefined())
            o.remove(key);
        else
            o[key] = v;
        return bytes(o);
    };
    QJsonArray twice = goodModule().value("symbols").toArray();
    // Entry 1 is the card, so mcTestCard is the name that occurs twice.
    twice.append(twice.at(1));
    const QJsonObject badText{{"de", QJsonObject{{"tfTitle", 5}}}};
    const QJsonObject noField{{"de", QJsonObject{{"mcCard.tfNone", "x"}}}};
    // The path mcCard does lead to an object, but to a clip, and is refused just like a path that
    // leads nowhere.
    const QJsonObject notText{{"de", QJsonObject{{"mcCard", "x"}}}};
    struct Case {
        const char* what;
        QByteArray document;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a JSON object"},
        {"not JSON", "\x89PNG\r\n\x1a\n", "not a JSON object"},
        {"an array", "[1, 2]", "not a JSON object"},
        {"no name", with("module", QJsonValue::Undefined), "no \"module\" name"},
        {"no main", with("main", QJsonValue::Undefined), "no \"main\" symbol"},
        {"main not among the symbols", with("main", "mcOther"), "no clip symbol mcOther"},
        {"no symbols", with("symbols", QJsonArray{}), "no \"symbols\""},
        {"symbols not a list", with("symbols", "mcTestPage"), "no \"symbols\""},
        {"a symbol twice", with("symbols", twice), "mcTestCard stands twice"},
        {"a nameless symbol", with("symbols", QJsonArray{QJsonObject{}}), "without a name"},
        {"no texts", with("texts", QJsonValue::Undefined), "no \"texts\""},
        {"texts of a language not an object", with("texts", QJsonObject{{"de", "x"}}),
         "the texts of de are no object"},
        {"a text that is no text", with("texts", badText), "tfTitle of de is no text"},
        {"a text of no field", with("texts", noField), "mcCard.tfNone of de names no text field"},
        {"a text of a clip", with("texts", notText), "mcCard of de names no text field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(read(c.document));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
    }
    // Checked once after the loop, so an error that any of the refused documents left in the
    // library would show here.
    EXPECT_TRUE(Library::instance().errors().isEmpty());
}

// A module of one page symbol with these children and one text field tfTitle,
// besides the symbols given.
QByteArray moduleOf(QJsonArray children, const QJsonArray& others = {},
                    const QJsonValue& title = QString("Titel")) {
    // The title field is appended to the caller's children, so it is the last object of the page
    // and counts towards the object budget. The texts entry needs it, because a text that names no
    // field is itself a reason for refusal.
    children.append(QJsonObject{{"name", "tfTitle"}, {"type", "text"}});
    QJsonArray symbols{QJsonObject{{"name", "mcPage"}, {"children", children}}};
    for (const QJsonValue& o : others) symbols.append(o);
    return bytes(QJsonObject{{"module", "mc_big"},
                             {"main", "mcPage"},
                             {"symbols", symbols},
                             {"texts", QJsonObject{{"de", QJsonObject{{"tfTitle", title}}}}}});
}

// The instance has no name, as these tests never look it up; what counts is that it is built.
QJsonObject instanceOf(const QString& symbol) {
    return QJsonObject{{"type", "instance"}, {"symbol", symbol}};
}

// What a module would build is bounded: past the budget it is refused with
// the reason, nothing of it is logged on the way, and the library is as it was.
TEST_F(ContentModuleTest, AModuleThatWouldBuildMoreThanItsBudgetIsRefused) {
    // The documents are sized from these constants, but the expected reasons spell the numbers out
    // as 10000 and 200000. A changed limit therefore needs the reason strings changed with it.
    const int objects = Library::MAX_DOCUMENT_OBJECTS;
    const qint64 characters = Library::MAX_DOCUMENT_CHARACTERS;
    // Makes n bare children of one type. With the title field added by moduleOf, n = 9999 gives
    // exactly 10000 objects and is read, while n = 10000 gives 10001 and is refused.
    auto shapes = [](int n, const char* type = "shape") {
        QJsonArray list;
        for (int i = 0; i < n; ++i) list.append(QJsonObject{{"type", type}});
        return list;
    };
    // Four instances of itself, nested to the depth limit: 4^16 objects.
    const QJsonObject fourfold{
        {"name", "mcFour"},
        {"children", QJsonArray{instanceOf("mcFour"), instanceOf("mcFour"), instanceOf("mcFour"),
                                instanceOf("mcFour")}}};
    // One character past the budget, shared by the cases that go over it with a single string.
    const QString many(int(characters) + 1, u'x');
    // The sums behind the combined cases: a drawn text of 2 and a title of 199999 make 200001
    // characters. A line of 200000 / 3 + 1 = 66667, built by three instances, makes 200001 as
    // well, so a symbol's text counts once per instance and not once per definition.
    struct Case {
        const char* what;
        QByteArray document;
        const char* reason;  // none: the module is read
    } cases[] = {
        {"a symbol of four instances of itself", moduleOf({instanceOf("mcFour")}, {fourfold}),
         "more than 10000 objects"},
        // The page's title field is the last of its objects.
        {"objects up to the budget", moduleOf(shapes(objects - 1)), nullptr},
        {"one object more", moduleOf(shapes(objects)), "more than 10000 objects"},
        {"children of no known kind count too", moduleOf(shapes(objects, "hologram")),
         "more than 10000 objects"},
        {"texts up to the budget", moduleOf({}, {}, QString(int(characters), u'x')), nullptr},
        {"a text one character over", moduleOf({}, {}, many), "more than 200000 characters"},
        {"an HTML text one character over", moduleOf({}, {}, QJsonObject{{"html", many}}),
         "more than 200000 characters"},
        {"a drawn text over",
         moduleOf({QJsonObject{{"name", "tfBig"}, {"type", "text"}, {"text", many}}}),
         "more than 200000 characters"},
        {"the drawn texts and the texts together over",
         moduleOf({QJsonObject{{"type", "text"}, {"text", "xx"}}}, {},
                  QString(int(characters) - 1, u'x')),
         "more than 200000 characters"},
        {"a drawn text repeated past the budget",
         moduleOf(
             {instanceOf("mcLine"), instanceOf("mcLine"), instanceOf("mcLine")},
             {QJsonObject{{"name", "mcLine"},
                          {"children", QJsonArray{QJsonObject{
                                           {"type", "text"},
                                           {"text", QString(int(characters) / 3 + 1, u'y')}}}}}}),
         "more than 200000 characters"},
        {"inline art over", moduleOf({QJsonObject{{"type", "svg"}, {"svg", many}}}),
         "more than 200000 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the check for a silent refusal sees only the lines of
        // this document.
        context.clearLog();
        auto module = read(c.document);
        // Cases exactly at a limit carry no reason and must be read; they fix the bound as
        // inclusive. Their log is not checked.
        if (!c.reason) {
            EXPECT_TRUE(module) << error.toStdString();
            continue;
        }
        EXPECT_FALSE(module);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
        EXPECT_TRUE(context.logLines().isEmpty()) << "the caller says it, once";
    }
    EXPECT_TRUE(Library::instance().errors().isEmpty());
}

// A bitmap symbol drawn of itself ends at the depth limit, in place of the stack.
TEST_F(ContentModuleTest, ABitmapDrawnOfItselfIsRefused) {
    // The symbol's one child is a bitmap of the same symbol, so drawing it would need its own
    // finished picture first. Recursion through bitmaps is reported by name here, unlike the
    // fourfold clip above, which runs into the object budget.
    const QJsonObject mirror{
        {"name", "bmMirror"},
        {"type", "bitmap"},
        {"width", 10},
        {"height", 10},
        {"children", QJsonArray{QJsonObject{{"type", "bitmap"}, {"symbol", "bmMirror"}}}}};
    auto module =
        read(moduleOf({QJsonObject{{"type", "bitmap"}, {"symbol", "bmMirror"}}}, {mirror}));
    EXPECT_FALSE(module);
    EXPECT_TRUE(error.contains("bmMirror contains itself")) << error.toStdString();
}

}  // namespace
