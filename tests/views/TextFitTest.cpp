// Every built-in text of the three languages, laid out in each field that
// shows it: none may be cut by its box or run out of the part it stands on.

#include "core/enum/ActionEnum.h"
#include "core/enum/LanguageEnum.h"
#include "core/i18n/Index.h"
#include "core/i18n/L.h"
#include "data/models/vo/Product.h"
#include "games/superpong/sp_gameset.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "views/components/order/OrderWidget.h"
#include "views/components/promotions/Promotion.h"

#include "support/ContextFixture.h"
#include "support/TextFit.h"

#include <QJsonObject>
#include <QTimeZone>

#include <functional>
#include <optional>

using namespace platform;
using namespace core;
using namespace data;
using namespace views;
using namespace games;

using testsupport::expectFits;

namespace {

// One field that shows built-in texts: the symbol it belongs to, the texts it
// shows in the current language, and, for a field that grows with its text,
// the part of the symbol it must stay on.
struct Site {
    QString symbol;
    QString field;
    std::function<QStringList()> texts;
    std::optional<QRectF> within = std::nullopt;
};

QStringList upper(const QStringList& ids) {
    QStringList out;
    for (const auto& id : ids) out << L::i18n(id).toUpper();
    return out;
}

QStringList plain(const QStringList& ids) {
    QStringList out;
    for (const auto& id : ids) out << L::i18n(id);
    return out;
}

// Super pong's lines that begin with the name of a side: the guest's or the computer's.
QStringList bySide(const QStringList& ids) {
    QStringList out;
    for (const QString& name : {L::i18n(Index::TEXT_PLAYER_IDENTITY), sp_gameset::OPPONENT})
        for (const auto& id : ids) out << name + u' ' + L::i18n(id);
    return out;
}

// The arms' panels run from 349 to 685 px out; a caption starts 645 px out,
// or 605 behind an icon.
const QRectF kArmPanel(-685, -60, 685 - 349, 120);
const QRectF kLanguagePanel(-330, -40, 330 - 54, 80);

std::vector<Site> sites() {
    return {
        {"mcProductNotIdentified", "tfBody",
         [] { return plain({Index::DIALOG_ERROR_API_PRODUCT_IDENTIFICATION}); }},
        {"mcProductConfirm", "tfInfo",
         [] {
             return plain({Index::LABEL_PLACE_ORDER, Index::LABEL_PLACED_ORDER});
         }},
        {"mcProductDetail", "tfUnavailable",
         [] { return plain({Index::LABEL_PRODUCT_UNAVAILABLE}); }},
        {"mcMainLoadingBar", "tfInfo",
         [] {
             return QStringList{L::i18n(Index::LABEL_LOADING_PRODUCTS).toUpper(),
                                L::i18n(Index::LABEL_LOADING_ASSETS).toUpper() + " 100%"};
         }},
        {"btnAction", "tfAction",
         [] {
             QStringList ids;
             for (const ActionEnum* action : ActionEnum::values()) ids << action->label;
             return upper(ids);
         },
         kArmPanel},
        {"btnLanguageButton", "tfLanguage",
         [] {
             QStringList names;
             for (const LanguageEnum* language : LanguageEnum::values())
                 names << language->name.toUpper();
             return names;
         },
         kLanguagePanel},
        {"mcNavigation", "tfHelp", [] { return plain({Index::LABEL_NAVIGATION_REQUEST_BILL}); }},
        {"sp_matchupScreen", "matchupTxt",
         [] {
             return plain({Index::TEXT_SUPERPONG_ROUND, Index::TEXT_SUPERPONG_FINAL});
         }},
        {"sp_pointwonScreen", "pointwonmessageTxt",
         [] {
             return bySide({Index::TEXT_SUPERPONG_POINT_WON, Index::TEXT_SUPERPONG_POINT_WON_ALT});
         }},
        {"sp_roundwonScreen", "roundwonmessageTxt",
         [] {
             return bySide(
                 {Index::TEXT_SUPERPONG_WINNER, Index::TEXT_SUPERPONG_WINNER_ALT,
                  Index::TEXT_SUPERPONG_ROUND_WINNER, Index::TEXT_SUPERPONG_ROUND_WINNER_ALT,
                  Index::TEXT_SUPERPONG_FINALE_WINNER, Index::TEXT_SUPERPONG_FINALE_WINNER_ALT});
         }},
        {"sp_roundwonScreen", "roundwonmessageTxt2",
         [] {
             return plain({Index::TEXT_SUPERPONG_GAME_OVER, Index::TEXT_SUPERPONG_FINAL,
                           Index::TEXT_SUPERPONG_CHAMPION});
         }},
    };
}

class TextFitTest : public testsupport::ContextTest {
protected:
    ~TextFitTest() override { context.dropSingles(); }
};

TEST_F(TextFitTest, EveryBuiltInTextFitsEveryFieldThatShowsIt) {
    for (const LanguageEnum* language : LanguageEnum::values()) {
        L::instance().setLocale(language);
        for (const Site& site : sites()) {
            auto symbol = library::Library::instance().createClip(site.symbol);
            auto field = library::childOf<TextField>(*symbol, site.symbol, site.field);
            for (const QString& text : site.texts()) {
                SCOPED_TRACE((language->code + " " + site.symbol + "." + site.field + ": " + text)
                                 .toStdString());
                field->setText(text);
                expectFits(*field, site.within);
            }
        }
    }
}

TEST_F(TextFitTest, TheOrderCaptionFitsAtAnyQuantity) {
    for (const LanguageEnum* language : LanguageEnum::values()) {
        L::instance().setLocale(language);
        for (auto [price, quantity] : {std::pair{4.5, 0u}, {4.5, 1u}, {24.5, 20u}, {99.5, 999u}}) {
            OrderWidget widget(price, quantity);
            auto field = widget.childAs<TextField>("tfOrderInfo");
            SCOPED_TRACE((language->code + " " + field->text()).toStdString());
            expectFits(*field, std::nullopt);
            EXPECT_GE(field->getTextFormat().size.value_or(0), 14);
        }
    }
}

TEST_F(TextFitTest, EveryPromotionPageFits) {
    const QDateTime now = scheduler().wallNow();
    const auto at = [&](int days) { return now.addDays(days).toString(Qt::ISODate); };
    for (const LanguageEnum* language : LanguageEnum::values()) {
        L::instance().setLocale(language);
        for (int type : {0, 1, 2, 3, 25, 30, 40}) {
            for (bool running : {true, false}) {
                ProductPromotion promotion(QJsonObject{{"validFrom", running ? at(-3) : at(2)},
                                                       {"validTo", at(9)},
                                                       {"promotionType", type},
                                                       {"promotionValue", 100},
                                                       {"additionalText", "Jeden Dienstag"}});
                promotion.evaluate(now);
                Promotion page(0, promotion);
                auto field = page.childAs<TextField>("txtPromo");
                SCOPED_TRACE((language->code + " " + field->text()).toStdString());
                expectFits(*field, std::nullopt);
            }
        }
    }
}

}  // namespace
