// Writes the seed corpus of every fuzz target from the stand-in back-end's
// sample data: the documents it serves and the hub frames it sends.
//   dorv-fuzz-seeds DATA_DIR OUT_DIR
#include "backend/Store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A value that is neither array nor object comes out as "{}", since toObject() gives an empty
// object for it. The compact form has no line breaks, which the hub seed relies on to keep one
// frame per line.
QByteArray compact(const QJsonValue& v) {
    return v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                       : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact);
}

// Missing parent folders are created and an existing file is overwritten, so the tool can run
// again over the same output folder. A short write counts as failure.
bool write(const QString& dir, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(dir);
    QFile f(dir + "/" + name);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(bytes) == bytes.size();
}

// Reading and rewriting the bytes replaces an existing target, which QFile::copy would refuse to
// do.
bool copy(const QString& from, const QString& dir, const QString& name) {
    QFile f(from);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return write(dir, name, f.readAll());
}

// A batch of one client call as the hub sends it.
QByteArray call(const QString& method, const QJsonValue& data, int n) {
    // The data is wrapped in one argument object, that in the call's argument list A, and the call
    // in the batch's message list M. With n = 3 the batch carries the cursor "d-cid,3".
    QJsonObject arg{{"data", data}, {"issuer", "098005"}, {"timeStamp", "2027-01-01T12:00:00Z"}};
    QJsonObject message{{"H", "RuzedazOzi"}, {"M", method}, {"A", QJsonArray{arg}}};
    return compact(QJsonObject{{"C", u"d-cid,%1"_s.arg(n)}, {"M", QJsonArray{message}}});
}

}  // namespace

// Exits with 2 for wrong arguments, 1 when the sample data cannot be loaded or a seed cannot be
// written, and 0 otherwise.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: dorv-fuzz-seeds DATA_DIR OUT_DIR\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    backend::Store store;
    QString error;
    if (!store.load(data, now, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Results are gathered with &=, which does not short-circuit, so one failed seed does not keep
    // the later ones from being written.
    bool ok = true;
    const QJsonObject all = store.masterData(std::nullopt);
    ok &= write(out + "/masterdata", "full.json", compact(all));

    // Hub: each client method with rows of the sample menu, a result, a
    // keep-alive, a groups token and the disconnect command.
    const QJsonArray products = all.value("products").toArray();
    const QJsonArray categories = all.value("categories").toArray();
    QByteArray frames;
    int n = 0;
    // A line feed ends each frame because the hub entry splits its input there. The one after the
    // last frame adds an empty frame to the session.
    frames += "{}\n";
    frames += call("keepAlive", QJsonValue(), ++n) + "\n";
    // If the sample has fewer than two products, at() gives an undefined value, which the array
    // stores as null, so the seed is still written.
    frames += call("productChanged", QJsonArray{products.at(0), products.at(1)}, ++n) + "\n";
    frames += call("categoryChanged", QJsonArray{categories.at(0)}, ++n) + "\n";
    const QString firstId = products.at(0).toObject().value("productId").toString();
    frames +=
        call("availabilityUpdate", QJsonObject{{"productId", firstId}, {"isActive", false}}, ++n) +
        "\n";
    frames += call("ssoLogin", QJsonObject{{"at", "token-of-a-guest"}}, ++n) + "\n";
    // This is the reply to invocation "0", with its result under R.
    frames += compact(QJsonObject{{"I", "0"}, {"R", true}}) + "\n";
    frames += compact(QJsonObject{{"C", "d-cid,9"}, {"G", "groups"}, {"M", QJsonArray{}}}) + "\n";
    ok &= write(out + "/hub", "session.txt", frames);
    // The disconnect command has a seed of its own, because it ends the connection and frames
    // following it in the session would no longer arrive in the same state.
    ok &= write(out + "/hub", "disconnect.txt",
                compact(QJsonObject{{"C", "d-cid,1"}, {"D", 1}, {"M", QJsonArray{}}}));

    const QString assets = data + "/static/dorv2_landscape_assets/";
    ok &= copy(assets + "locations.json", out + "/locations", "locations.json");
    ok &= copy(assets + "favorites.json", out + "/favorites", "favorites.json");
    ok &= copy(assets + "img_intro/config.json", out + "/intro", "config.json");
    for (const char* module : {"mc_guaranty.mvx", "mc_brisal.mvx"})
        ok &= copy(assets + "mvx/" + module, out + "/module", module);

    // The video-link recogniser: every favourite's address, and the forms of
    // the services' addresses, embed snippets and search-engine redirects.
    QStringList links{
        "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=PL1",
        "https://youtu.be/dQw4w9WgXcQ?t=42",
        "youtube://dQw4w9WgXcQ",
        "https://www.youtube-nocookie.com/embed/dQw4w9WgXcQ?rel=0",
        "https://i.ytimg.com/vi/dQw4w9WgXcQ/hqdefault.jpg",
        "https://i.ytimg.com/an_webp/dQw4w9WgXcQ/mqdefault_6s.webp",
        "https://www.youtube.com/user/Korvels#p/u/1/dQw4w9WgXcQ",
        "https://www.youtube.com/attribution_link?a=x&u=/watch%3Fv%3DdQw4w9WgXcQ%26feature%3Dshare",
        "https://vimeo.com/channels/staffpicks/123456#t=3",
        "https://player.vimeo.com/video/76979871?h=8272103f6e",
        "https://vine.co/v/bOd3Ej2xwFY/embed/simple",
        "<iframe width=\"560\" src=\"https://www.youtube.com/embed/dQw4w9WgXcQ\"></iframe>",
        "https://www.google.com/url?sa=t&url=https%3A%2F%2Fyoutu.be%2FdQw4w9WgXcQ&usg=A",
        "https://de.wikipedia.org/wiki/Divine_Comedy"};
    // A file that cannot be opened needs no error here, since the copy of the same file above has
    // already cleared ok.
    QFile favourites(assets + "favorites.json");
    if (favourites.open(QIODevice::ReadOnly)) {
        const QJsonObject doc = QJsonDocument::fromJson(favourites.readAll()).object();
        // The document is walked from language to section to the links under "data". A level that
        // is absent or of another type becomes an empty array and adds nothing, while a link
        // without a url adds an empty seed.
        for (const QJsonValue& language : doc)
            for (const QJsonValue& section : language.toArray())
                for (const QJsonValue& link : section.toObject().value("data").toArray())
                    links << link.toObject().value("url").toString();
    }
    // The 14 fixed links become link-0.txt to link-13.txt, and the favourites follow from
    // link-14.txt. A link inserted further up therefore shifts the names of those after it.
    for (int i = 0; i < links.size(); ++i)
        ok &= write(out + "/videolinks", u"link-%1.txt"_s.arg(i), links[i].toUtf8());

    // The settings file the set-up page writes for the sample branch.
    ok &= write(out + "/settings", "config_dorv.txt",
                compact(QJsonObject{{"version", "1.0"},
                                    {"debug", false},
                                    {"prodServer", "https://api.korvels.example"},
                                    {"devServer", "https://dev-api.korvels.example"},
                                    {"socketHub", "RuzedazOzi"},
                                    {"restaurant", "Probenau"},
                                    {"seatNumber", "5"},
                                    {"language", "fr"}}));
    if (!ok) std::fprintf(stderr, "dorv-fuzz-seeds: could not write every seed\n");
    return ok ? 0 : 1;
}
