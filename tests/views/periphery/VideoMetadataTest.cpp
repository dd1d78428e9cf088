// The recogniser over many addresses: each service's detection and id rules,
// the normalising steps before them (iframe, no-cookie, www, search-engine
// redirects), and the case they heed.
#include "core/enum/VideoServiceEnum.h"
#include "support/ContextFixture.h"
#include "views/periphery/VideoMetadata.h"

#include <gtest/gtest.h>

#include <optional>

using namespace core;
using namespace views;

namespace {

using namespace Qt::StringLiterals;

struct Case {
    const char* text;
    const VideoServiceEnum* service;  // null: no answer
    const char* id;                   // null: an answer without an id
};

const VideoServiceEnum* const YT = &VideoServiceEnum::YOUTUBE;
const VideoServiceEnum* const VM = &VideoServiceEnum::VIMEO;
const VideoServiceEnum* const VN = &VideoServiceEnum::VINE;

class VideoMetadataTest : public testsupport::ContextTest {
protected:
    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            const std::optional<VideoData> answer =
                VideoMetadata::instance().getVideoData(QString::fromUtf8(c.text));
            if (!c.service) {
                EXPECT_FALSE(answer.has_value());
                continue;
            }
            ASSERT_TRUE(answer.has_value());
            EXPECT_EQ(answer->service, c.service);
            if (c.id) {
                ASSERT_TRUE(answer->id.has_value());
                EXPECT_EQ(answer->id->toStdString(), c.id);
            } else {
                EXPECT_FALSE(answer->id.has_value()) << answer->id->toStdString();
            }
        }
    }
};

TEST_F(VideoMetadataTest, YoutubeIdsFollowTheFirstRuleThatApplies) {
    check({
        // the app scheme and the short link, stripped at "?" or else at "/"
        {"youtube://dQw4w9WgXcQ", YT, "dQw4w9WgXcQ"},
        {"https://youtu.be/dQw4w9WgXcQ?t=42", YT, "dQw4w9WgXcQ"},
        {"http://youtu.be/dQw4w9WgXcQ/extra", YT, "dQw4w9WgXcQ"},
        {"https://youtu.be/abc?x=https://youtu.be/def", YT, "abc"},
        // "/v/" and "/vi/", up to a further one
        {"https://www.youtube.com/v/abc123?version=3", YT, "abc123"},
        {"https://i.ytimg.com/vi/abc123/hqdefault.jpg", YT, "abc123"},
        {"https://img.youtube.com/vi/abc123/0.jpg", YT, "abc123"},
        // "v=" and "vi=", up to a further one and to the first "&"
        {"https://www.youtube.com/watch?v=dQw4w9WgXcQ", YT, "dQw4w9WgXcQ"},
        {"https://www.youtube.com/watch?feature=player&v=abc123&list=PL1", YT, "abc123"},
        {"https://m.youtube.com/watch?vi=abc123", YT, "abc123"},
        {"https://www.youtube.com/watch?v=abc&vi=def", YT, "abc"},
        // animated previews, embeds, user pages
        {"https://i.ytimg.com/an_webp/abc123/mqdefault_6s.webp", YT, "abc123"},
        {"https://www.youtube.com/embed/abc123?rel=0", YT, "abc123"},
        {"https://www.youtube.com/embed/abc123/more", YT, "abc123"},
        // stripping cuts at a "?" before it looks for a "/"
        {"https://www.youtube.com/embed/abc123/more?x=1", YT, "abc123/more"},
        {"https://www.youtube.com/user/Korvels#p/u/1/abc123", YT, "abc123"},
        {"https://www.youtube.com/user/Korvels#p/u/1/abc123?x=1", YT, "abc123"},
        // attribution links: the value after the last "v%3D" that fits
        {"https://www.youtube.com/attribution_link?a=xyz&u=/watch%3Fv%3DabcDEF%26feature%3Dshare",
         YT, "abcDEF"},
        {"https://www.youtube.com/attribution_link?u=%2Fwatch%3Fv%3Dfirst%26v%3Dlast", YT, "last"},
        {"https://www.youtube.com/attribution_link?a=1&u=/watch%3Fv%3Dabc", YT, "abc"},
        // named, but no rule reads an id
        {"https://www.youtube.com/", YT, nullptr},
        {"https://www.youtube.com/results?search_query=sushi", YT, nullptr},
        {"youtube://", YT, nullptr},
        {"https://www.youtube.com/watch?v=", YT, nullptr},
        // the picture host: any character for its first dot
        {"https://iXytimg.com/vi/abc123/0.jpg", YT, "abc123"},
    });
}

TEST_F(VideoMetadataTest, VimeoIdsComeFromItsAddressForms) {
    check({
        {"https://vimeo.com/123456789", VM, "123456789"},
        {"http://vimeo.com/123456789", VM, "123456789"},
        {"https://www.vimeo.com/123456789#t=30s", VM, "123456789"},
        {"https://vimeo.com/123456789?autoplay=1", VM, "123456789"},
        {"https://player.vimeo.com/video/76979871?h=8272103f6e", VM, "76979871"},
        {"https://vimeo.com/channels/staffpicks/123456", VM, "123456"},
        {"https://vimeo.com/Channels/staffpicks/55", VM, "55"},
        {"https://vimeo.com/groups/shortfilms/videos/1234", VM, "1234"},
        {"https://vimeo.com/album/2222/video/3333", VM, "3333"},
        // named, no id: not digits only, or another page of the service
        {"https://vimeo.com/123abc", VM, nullptr},
        {"https://vimeo.com/korvels", VM, nullptr},
        {"https://vimeo.com/ondemand/sushi", VM, nullptr},
    });
}

TEST_F(VideoMetadataTest, VineIsAnyTextThatHoldsTheWord) {
    check({
        {"https://vine.co/v/bOd3Ej2xwFY", VN, "bOd3Ej2xwFY"},
        {"https://vine.co/v/abc/embed/simple", VN, "abc"},
        {"https://vine.co/v/", VN, nullptr},
        {"http://vine.co/v/abc", VN, nullptr},
        // in a path word or a search query: a service all the same
        {"https://de.wikipedia.org/wiki/Divine_Comedy", VN, nullptr},
        {"https://www.example.ch/wine-and-vinegar", VN, nullptr},
        {"https://www.bing.com/search?q=vine", VN, nullptr},
        // vimeo is tested before vine, youtube before both
        {"https://vimeo.com/123?ref=vine", VM, "123"},
        {"https://www.youtube.com/watch?v=vine1&x=vimeo", YT, "vine1"},
    });
}

TEST_F(VideoMetadataTest, OtherAddressesAndCaseGiveNoAnswer) {
    check({
        {"https://www.srf.ch/news", nullptr, nullptr},
        {"", nullptr, nullptr},
        {"about:blank", nullptr, nullptr},
        // the tests heed case
        {"https://www.YouTube.com/watch?v=abc", nullptr, nullptr},
        {"HTTPS://YOUTU.BE/abc", nullptr, nullptr},
        {"https://VIMEO.com/123", nullptr, nullptr},
        {"https://Vine.co/v/abc", nullptr, nullptr},
        // the short-link host's dot is a dot
        {"https://youtuXbe/abc", nullptr, nullptr},
    });
}

TEST_F(VideoMetadataTest, NoCookieAndWwwFormsAreReadAsThePlainAddress) {
    check({
        {"https://www.youtube-nocookie.com/embed/abc123", YT, "abc123"},
        {"https://youtube-nocookie.com/embed/abc123?start=5", YT, "abc123"},
        // only the first "/www." becomes "/"
        {"https://www.vimeo.com/123", VM, "123"},
        {"https://www.player.vimeo.com/video/77", VM, "77"},
    });
}

TEST_F(VideoMetadataTest, AnIframeIsJudgedByItsFirstSource) {
    check({
        {R"(<iframe width="560" height="315" src="https://www.youtube-nocookie.com/embed/abc123" frameborder="0"></iframe>)",
         YT, "abc123"},
        {R"(<IFRAME src="https://player.vimeo.com/video/76979871?h=abc"></IFRAME>)", VM,
         "76979871"},
        {R"(<iframe src="https://www.srf.ch/play/embed"></iframe> <iframe src="https://youtu.be/x">)",
         nullptr, nullptr},
        {R"(<iframe title="youtube"></iframe>)", nullptr, nullptr},
        {R"(<iframe SRC="https://youtu.be/abc"></iframe>)", nullptr, nullptr},
        {R"(<iframe src=""></iframe>)", nullptr, nullptr},
    });
}

TEST_F(VideoMetadataTest, ASearchEngineRedirectIsJudgedByItsTarget) {
    check({
        // "url=" with a value and then "&": the value, decoded
        {"https://www.google.com/url?sa=t&url=https%3A%2F%2Fwww.youtube.com%2Fwatch%3Fv%3Dabc123&"
         "usg=AOv",
         YT, "abc123"},
        {"https://www.google.ch/url?url=https%3A%2F%2Fvimeo.com%2F4242&sa=D", VM, "4242"},
        {"https://google.com/url?url=https%3A%2F%2Fwww.srf.ch%2Fnews&sa=D", nullptr, nullptr},
        // "url=" as the last parameter: the redirect's own text
        {"https://www.google.com/url?sa=t&url=https%3A%2F%2Fwww.youtube.com%2Fwatch%3Fv%3Dabc", YT,
         nullptr},
        {"https://www.google.com/url?sa=t&url=https%3A%2F%2Fwww.srf.ch", nullptr, nullptr},
        // a value that is not valid URL encoding is no video address
        {"https://www.google.com/url?url=https%3A%2F%2Fyoutu.be%2Fab%ZZ&sa=D", nullptr, nullptr},
        {"https://www.google.com/url?url=https%3A%2F%2Fyoutu.be%2F%E0%A4&sa=D", nullptr, nullptr},
        {"https://www.google.com/url?url=youtube%&sa=D", nullptr, nullptr},
        // another search engine's redirect is judged as it stands
        {"https://www.bing.com/ck/a?url=https%3A%2F%2Fyoutu.be%2Fabc&x=1", YT, nullptr},
    });
}

TEST_F(VideoMetadataTest, IsASingleInstance) {
    VideoMetadata::instance();
    try {
        VideoMetadata second;
        FAIL() << "a second recogniser was made";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"Singleton"_s)) << e.what();
    }
}

}  // namespace
