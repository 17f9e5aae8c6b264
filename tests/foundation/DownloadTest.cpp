/*
 * Downloads from a `LoopbackServer` through `LoaderCluster` and `AssetFileUtil`, over real
 * sockets. Callbacks made by `Collect` put each result into `answers`, where a failure is
 * `nullopt`, and `Await` runs frames until enough have come. The server's own list of requests
 * then shows what was really sent.
 */
#include "foundation/FoundationTest.h"
#include "foundation/LoopbackServer.h"
#include "foundation/bundle/AssetFileUtil.h"
#include "foundation/bundle/LoaderCluster.h"

namespace pumvale {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using Clock = std::chrono::steady_clock;

struct Downloads : FoundationTest {
    LoopbackServer server;
    LoaderCluster& cluster = LoaderCluster::inst();
    std::vector<Bytes> answers;

    Downloads() { LoaderCluster::Init(Core::inst()); }

    calleeBytes2Void Collect() {
        return calleeBytes2Void::Unowned([this](const Bytes& bytes) { answers.push_back(bytes); });
    }

    /// Returns how many frames it took.
    int Await(std::size_t count) {
        // Engine frames alone take hardly any real time, so the sleep gives the server's thread a
        // chance to answer. The deadline ends a wait for an answer that does not come, and `count`
        // is the size of `answers` as a whole, not the number of new ones.
        int frames = 0;
        for (const auto deadline = Clock::now() + 20s; answers.size() < count && Clock::now() < deadline; ++frames) {
            Frames(1);
            std::this_thread::sleep_for(1ms);
        }
        return frames;
    }
};

TEST_F(Downloads, RunTwoAtATimeInOrderAndShareAnAddress) {
    const calleeBytes2Void cancelled = Collect();
    for (const char* path : {"/a", "/b", "/c", "/d", "/a", "/d"}) cluster.Load(server.Url(path), Collect());
    cluster.Load(server.Url("/e"), cancelled);
    cluster.Cancel(server.Url("/e"), cancelled);
    EXPECT_TRUE(cluster.IsLoading(server.Url("/b")));
    // Only two loaders run at once, so "/c" has to wait until "/a" or "/b" is done.
    EXPECT_FALSE(cluster.IsLoading(server.Url("/c")));

    Await(1);
    EXPECT_TRUE(cluster.IsLoading(server.Url("/c")));
    Await(6);
    EXPECT_THAT(answers, testing::UnorderedElementsAre("/a", "/a", "/b", "/c", "/d", "/d"));
    EXPECT_FALSE(cluster.IsLoading(server.Url("/e")));
    // Seven loads make four requests: "/a" and "/d" are each fetched once for two callbacks, and
    // "/e" was cancelled while it waited.
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(Downloads, ThatAreRefusedFailAtOnceAndThoseCutOffAfterFourAttempts) {
    // The counts add up over both rounds: one request for "/missing", then four for "/cut" make
    // five.
    for (const auto& [path, requestsSoFar] : {std::pair{"/missing", 1u}, {"/cut", 5u}}) {
        answers.clear();
        AssetFileUtil::DownloadFile(server.Url(path), Collect(), "saved");
        Await(1);
        EXPECT_THAT(answers, ElementsAre(std::nullopt));
        EXPECT_EQ(server.requests().size(), requestsSoFar);
        EXPECT_TRUE(Warned("Fail 2 load"));
    }
    EXPECT_FALSE(AssetFileUtil::ReadRawBytesFromLocal("saved"));
}

TEST_F(Downloads, ThatStallOrCannotStartFailFreeTheirLoadersAndBlockNoFrame) {
    engine::HttpRequest::timeout = 1s;
    for (const std::string& url : {server.Url("/stall"), std::string("file:///etc/passwd"), std::string("http://127.0.0.1:1/")})
        cluster.Load(url, Collect());
    // A stalled request takes a second to time out. More than 20 frames in that time show that the
    // main thread was not held up.
    EXPECT_GT(Await(3), 20);
    // Three failures are more than there are loaders, so this one succeeds only if they were given
    // back.
    cluster.Load(server.Url("/next"), Collect());
    Await(4);
    EXPECT_THAT(answers, ElementsAre(std::nullopt, std::nullopt, std::nullopt, "/next"));
}

TEST_F(Downloads, CarryTheHeadersAskedForAndCanBeSaved) {
    LoaderCluster::Init(
        Core::inst(),
        [] {
            return engine::HttpHeaders{{"X-Channel", "beta"}};
        },
        [](const std::string& url) { return url.ends_with("news"); });
    AssetFileUtil::DownloadText(server.Url("/news"), Collect(), "cache/news.txt");
    // Waiting here fixes the order in which the server sees the two requests.
    Await(1);
    AssetFileUtil::DownloadText(server.Url("/plain"), Collect());
    Await(2);
    EXPECT_THAT(server.requests(), ElementsAre(HasSubstr("X-Channel: beta"), testing::Not(HasSubstr("X-Channel"))));
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("cache/news.txt"), "/news");
}

} // namespace
} // namespace pumvale
