/*
 * Runs WebRequest against a loopback server: a body arrives byte for byte, failures yield an error
 * and an empty body, and an unanswered request can be dropped unfinished.
 */
#include "engine/net/WebRequest.h"

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace test {
namespace {

using engine::WebRequest;
using WebRequestTest = EngineTest;

WebRequest Fetch(const std::string& url) {
    // The limit of 10 lets the 6-byte body through and refuses the 11-byte one.
    WebRequest request(url, 10);
    WebRequest::WaitForAll(std::chrono::seconds(30));
    EXPECT_TRUE(request.IsDone());
    return request;
}

TEST_F(WebRequestTest, GivesTheBodyUnchanged) {
    // The explicit length keeps the zero byte, at which a plain C string would end.
    const std::string body("a\0b\xFF\r\n", 6);
    const WebRequest request = Fetch(LoopbackServer(200, body).Url() + "/file");
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Body(), body);
}

TEST_F(WebRequestTest, FailuresGiveAnErrorAndNoBody) {
    const LoopbackServer missing(404, "missing");
    const LoopbackServer large(200, "eleven byte");
    // The temporary server is destroyed when this statement ends, so only its address is left.
    const std::string closed = LoopbackServer(200).Url();
    const std::string localFile = "file://" + data.Write("secret", "secret").string();
    for (const std::string& url : {missing.Url(), large.Url(), closed, localFile, std::string()}) {
        const WebRequest request = Fetch(url);
        EXPECT_NE(request.Error(), "") << url;
        EXPECT_EQ(request.Body(), "") << url;
    }
}

TEST_F(WebRequestTest, ARequestThatIsNeverAnsweredCanBeDropped) {
    const LoopbackServer server(0);
    const WebRequest request(server.Url());
    WebRequest::WaitForAll(std::chrono::milliseconds(50));
    EXPECT_FALSE(request.IsDone());
}

}  // namespace
}  // namespace test
