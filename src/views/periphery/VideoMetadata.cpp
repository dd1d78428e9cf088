/*
 * Recognises video services by matching patterns in a text, without any network access.
 * getVideoData() unwraps an embed snippet, normalises the address, follows an encoded redirect
 * target, then picks the service and passes the text to that service's id rule. Recognising the
 * service and reading the id are separate steps, so a result can name a service and carry no id.
 * Order matters throughout, because the first test that matches decides.
 */
#include "views/periphery/VideoMetadata.h"

#include "core/enum/VideoServiceEnum.h"
#include "platform/net/UrlEncoding.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

namespace {

using Re = QRegularExpression;

// Turns an empty string into none, so that an id, where there is one, has at least one character.
std::optional<QString> nonEmpty(const QString& id) {
    if (id.isEmpty()) return std::nullopt;
    return id;
}

// Cut at the first "?" when there is one, else at the first "/".
QString stripped(const QString& text) {
    // "abc?t=1" and "abc/x" both give "abc", but "abc/x?t=1" gives "abc/x", because a "?" takes
    // precedence wherever it stands.
    qsizetype cut = text.indexOf(u'?');
    if (cut < 0) cut = text.indexOf(u'/');
    return cut < 0 ? text : text.left(cut);
}

// The text between the first match of `re` and the next one (or the end).
std::optional<QString> afterFirst(const QString& text, const Re& re) {
    const QRegularExpressionMatch first = re.match(text);
    if (!first.hasMatch()) return std::nullopt;
    const qsizetype from = first.capturedEnd();
    const QRegularExpressionMatch next = re.match(text, from);
    // A length of -1 makes mid() take the rest of the text. With "/v/" as the pattern, "a/v/b" and
    // "a/v/b/v/c" both give "b".
    return text.mid(from, next.hasMatch() ? next.capturedStart() - from : -1);
}

void replaceFirst(QString& text, const QString& what, const QString& with) {
    const qsizetype at = text.indexOf(what);
    if (at >= 0) text.replace(at, what.size(), with);
}

}  // namespace

std::optional<VideoData> VideoMetadata::getVideoData(const QString& input) const {
    static const Re kSrc(uR"re(src="(.*?)")re"_s);
    static const Re kRedirect(u"url=([^&]+)&"_s);
    // The service's name, its short-link host, or its picture host.
    static const Re kYoutube(uR"(youtube|youtu\.be|i.ytimg\.)"_s);

    QString text = input;
    if (text.contains(u"<iframe"_s, Qt::CaseInsensitive)) {
        const QRegularExpressionMatch src = kSrc.match(text);
        if (!src.hasMatch()) return std::nullopt;
        // From here on only the frame's address counts; a service named elsewhere in the snippet
        // has no effect.
        text = src.captured(1);
    }
    replaceFirst(text, u"-nocookie"_s, QString());
    replaceFirst(text, u"/www."_s, u"/"_s);
    if (text.contains(u"//google"_s)) {
        const QRegularExpressionMatch redirect = kRedirect.match(text);
        if (redirect.hasMatch()) {
            std::optional<QString> target = platform::net::decodeComponent(redirect.captured(1));
            if (!target) return std::nullopt;
            text = *target;
        }
    }
    // YouTube is tested first, so a text that names it along with another service counts as
    // YouTube.
    if (kYoutube.match(text).hasMatch())
        return VideoData{youtubeId(text), &VideoServiceEnum::YOUTUBE};
    if (text.contains(u"vimeo"_s)) return VideoData{vimeoId(text), &VideoServiceEnum::VIMEO};
    if (text.contains(u"vine"_s)) return VideoData{vineId(text), &VideoServiceEnum::VINE};
    return std::nullopt;
}

std::optional<QString> VideoMetadata::youtubeId(const QString& text) {
    static const Re kShortLink(uR"(youtube://|https?://youtu\.be/)"_s);
    static const Re kInline(u"/v/|/vi/"_s);
    static const Re kParameter(u"v=|vi="_s);
    static const Re kWebp(u"/an_webp/"_s);
    static const Re kEmbed(u"/embed/"_s);
    // Greedy, so the last "v%3D" that is followed by a whole value wins.
    static const Re kAttribution(uR"(/attribution_link\?.*v%3D([^%&]*)(?:%26|&|\z))"_s);

    // The first pattern found settles the result even if nothing follows it: the answer is then
    // none, and the later rules are not tried.
    if (auto piece = afterFirst(text, kShortLink)) return nonEmpty(stripped(*piece));
    if (auto piece = afterFirst(text, kInline)) return nonEmpty(stripped(*piece));
    // "watch?v=abc&t=5" leaves "abc&t=5" after the match, and the part before the "&" is "abc".
    if (auto piece = afterFirst(text, kParameter)) return nonEmpty(piece->section(u'&', 0, 0));
    if (auto piece = afterFirst(text, kWebp)) return nonEmpty(stripped(*piece));
    if (auto piece = afterFirst(text, kEmbed)) return nonEmpty(stripped(*piece));
    if (text.contains(u"/user/"_s)) return nonEmpty(stripped(text.section(u'/', -1)));
    // Here the watch address is itself percent-encoded, so the "v=" rule above does not see it:
    // "/attribution_link?u=%2Fwatch%3Fv%3Dabc%26x" gives "abc".
    const QRegularExpressionMatch attribution = kAttribution.match(text);
    if (attribution.hasMatch()) return nonEmpty(attribution.captured(1));
    return std::nullopt;
}

std::optional<QString> VideoMetadata::vimeoId(const QString& input) {
    static const Re kAddress(
        uR"(https?://vimeo\.com/[0-9]+\z|)"
        uR"(https?://player\.vimeo\.com/video/[0-9]+\z|)"
        uR"(https?://vimeo\.com/channels|groups|album)"_s,
        Re::CaseInsensitiveOption);
    // The numeric patterns are anchored to the end of the text, so fragment and query are cut off
    // first: a path "/12?t=3" becomes "/12" and yields "12".
    const QString text = input.section(u'#', 0, 0).section(u'?', 0, 0);
    if (!kAddress.match(text).hasMatch()) return std::nullopt;
    // A trailing slash leaves an empty last section, which becomes none.
    return nonEmpty(text.section(u'/', -1));
}

std::optional<QString> VideoMetadata::vineId(const QString& text) {
    // The capture ends at the first character that is not a letter or digit, so a query needs no
    // stripping here.
    static const Re kVine(uR"(https://vine\.co/v/([a-zA-Z0-9]+))"_s);
    const QRegularExpressionMatch m = kVine.match(text);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1);
}

}  // namespace views
