/*
 * Follows asset bundles from bytes to an open window: digest and cipher, local files, the
 * asynchronous loader, embedded packs and a UI package that arrives enciphered. The helpers build
 * real zip archives and encrypt them, so the cases run the same reading path as stored assets.
 * Loading is spread over frames, so results are checked after some have run, and callbacks note
 * what they hear in lists whose order is compared. The cipher's key, vector and header are set
 * through a static call, which has to come before anything sealed is read.
 */
#include "engine/app/Application.h"
#include "foundation/FoundationTest.h"
#include "foundation/bundle/AssetFileUtil.h"
#include "foundation/bundle/AsyncABLoader.h"
#include "foundation/bundle/EmbeddedABBase.h"
#include "foundation/bundle/VemoSishimi.h"
#include "foundation/ui/UIABandleProxy.h"
#include "foundation/ui/WindowManager.h"

#include <openssl/evp.h>
#include <zip.h>

#include <fstream>

namespace pumvale {
namespace {

using engine::TextAsset;
using testing::ElementsAre;

// AES-128 in CBC mode takes a key and a vector of 16 bytes each, and both texts have exactly 16
// characters.
constexpr char KEY[] = "a key for a test", VECTOR[] = "0123456789abcdef", HEADER[] = "SEALED";

std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

std::string Sealed(std::string plain) {
    const auto raw = [](const char* text) { return reinterpret_cast<const unsigned char*>(text); };
    // Padding adds between 1 and 16 bytes, so 16 spare ones are enough: the 3 bytes of "new"
    // become one block of 16.
    std::vector<unsigned char> sealed(plain.size() + 16);
    int bulk = 0, tail = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_EncryptInit(context, EVP_aes_128_cbc(), raw(KEY), raw(VECTOR));
    EVP_EncryptUpdate(context, sealed.data(), &bulk, raw(plain.data()), static_cast<int>(plain.size()));
    EVP_EncryptFinal(context, sealed.data() + bulk, &tail);
    EVP_CIPHER_CTX_free(context);
    // Only the bytes actually written are kept, and the header goes in front unenciphered, as the
    // mark of a sealed text.
    return HEADER + std::string(sealed.begin(), sealed.begin() + bulk + tail);
}

std::string Zipped(const std::map<std::string, std::string>& files) {
    const std::filesystem::path file = engine::Application::dataFolder / "made.zip";
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // libzip does not copy these buffers and reads them only in zip_close, so the contents must
    // stay alive until then.
    for (const auto& [name, content] : files) zip_file_add(zip, name.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
    zip_close(zip);
    return engine::ReadFile(file);
}

using Bundles = FoundationTest;

TEST_F(Bundles, TheDigestAndTheCipherMatchPublishedVectors) {
    // RFC 1321 gives 900150983cd24fb0d6963f7d28e17f72 and d41d8cd98f00b204e9800998ecf8427e.
    EXPECT_EQ(AssetFileUtil::FetchMd5("abc"), "90150983cd24fb0d6963f7d28e17f72");
    // Each byte is written without a leading zero: here 00, 04 and 09 become 0, 4 and 9, which
    // leaves 29 characters instead of 32. Digests to compare with must be written the same way.
    EXPECT_EQ(AssetFileUtil::FetchMd5(""), "d41d8cd98f0b24e980998ecf8427e");

    // The first block is that of NIST SP 800-38A, F.2.1; the second is its padding.
    const std::string vector = FromHex("000102030405060708090a0b0c0d0e0f");
    // The plain text fills its block exactly, so the padding needs a whole second one.
    const std::string sealed = HEADER + FromHex("7649abac8119b246cee98e9b12e9197d8964e0b149c10b7b682e6e39aaeb731c");
    VemoSishimi::InitSushi(FromHex("2b7e151628aed2a6abf7158809cf4f3c"), vector, HEADER);
    EXPECT_EQ(VemoSishimi::Cuisine(sealed), FromHex("6bc1bee22e409f96e93d7e117393172a"));
    // Text without the full header counts as plain and comes back unchanged, even when it is
    // shorter than the header.
    EXPECT_EQ(VemoSishimi::Cuisine("SEAL"), "SEAL");
    VemoSishimi::InitSushi(KEY, vector, HEADER);
    // Under the wrong key the padding does not come out right, and that ends in an error instead
    // of garbage.
    EXPECT_THROW(VemoSishimi::Cuisine(sealed), engine::DataError);
}

TEST_F(Bundles, ALocalFileIsReplacedWholeAndDecipheredOnRequest) {
    VemoSishimi::InitSushi(KEY, VECTOR, HEADER);
    AssetFileUtil::Save2Local("notes/a.txt", "old");
    // Opened before the second save and read after it. Seeing the old text shows that the new one
    // was put in place as another file, not written over this one, so a reader never meets half of
    // each.
    std::ifstream openedBefore(engine::Application::dataFolder / "notes/a.txt");
    AssetFileUtil::Save2Local("notes/a.txt", Sealed("new"));

    std::string seenBefore;
    openedBefore >> seenBefore;
    EXPECT_EQ(seenBefore, "old");
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("notes/a.txt", false, true), "new");
    // Without the last argument the sealed bytes are returned as they are stored.
    EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("notes/a.txt"), Sealed("new"));
    // The folder made for a.txt already has this name, so the save cannot put a file there.
    EXPECT_THROW(AssetFileUtil::Save2Local("notes", "a folder is in the way"), std::system_error);
    AssetFileUtil::DelLocalFile("notes/a.txt");
    EXPECT_FALSE(AssetFileUtil::ReadRawBytesFromLocal("notes/a.txt"));
}

TEST_F(Bundles, ThatAreMissingTruncatedOrOversizedFailAndLetTheNextLoad) {
    const std::string good = Zipped({{"a.txt", "hello"}});
    // A zip keeps its directory at the end, so losing the last bytes makes it unreadable.
    WriteAsset("truncated", good.substr(0, good.size() - 10));
    // The spaces compress to very little, so it is the unpacked size that goes one byte over the
    // limit.
    WriteAsset("oversized", Zipped({{"a.txt", std::string(AssetBundle::MAX_BYTES + 1, ' ')}}));
    WriteAsset("good", good);

    std::vector<std::string> failed, loaded;
    AsyncABLoader::AnalysticError = {Core::inst(), [&](const std::string& path) { failed.push_back(path); }};
    const calleeStrAB2Void note{Core::inst(), [&](const std::string& path, auto bundle) { loaded.push_back(bundle ? path : "null"); }};
    // All five are asked for at once, and a failed one must not hold up those behind it.
    for (const char* path : {"missing", "truncated", "oversized", "good", "good"}) AsyncABLoader::Load(path, note);
    Frames(12);
    EXPECT_THAT(failed, ElementsAre("missing", "truncated", "oversized"));
    // A failure still calls back, with a null bundle. The last null belongs to the oversized one,
    // which reports after both loads of the good one although it was asked for earlier.
    EXPECT_THAT(loaded, ElementsAre("null", "null", "good", "good", "null"));
}

TEST_F(Bundles, ALoadersOwnStepsRunRoundItsCallbacksWhichMayAskAgain) {
    // Static because the methods of a local class cannot use the function's ordinary local
    // variables.
    static std::vector<std::string> steps;
    struct NotingLoader final : AsyncABLoader {
        void HandleABComplete(const std::shared_ptr<AssetBundle>& bundle) override {
            steps.push_back("complete");
            // The base method runs the callbacks, so whatever they do falls between "complete" and
            // "dispose".
            AsyncABLoader::HandleABComplete(bundle);
        }
        void Dispose() override { steps.push_back("dispose"); }
    };
    WriteAsset("good", Zipped({{"a.txt", "hello"}}));
    const calleeStrAB2Void again{Core::inst(), [] { steps.push_back("again"); }};
    // The callback asks for the same path while its own loader is still completing, and is
    // answered before that loader is disposed.
    AsyncABLoader::Load<NotingLoader>("good", {Core::inst(), [&] { AsyncABLoader::Load("good", again, true); }});
    Frames(2);
    EXPECT_THAT(steps, ElementsAre("complete", "again", "dispose"));
}

struct Embedded final : EmbeddedABBase<Embedded> {};

TEST_F(Bundles, AnEmbeddedPackServesItsAssetsAndAFailedOneEndsTheLoadingState) {
    WriteAsset("EmbedAssets/tips", Zipped({{"0.txt", "Lift"}, {"1.txt", "Rest"}}));
    std::vector<std::string> heard;
    // Packs reach the loader only through this hook, so it must be set before the first one is
    // asked for.
    EmbedABBridge::AsyncLoad = [](const std::string& path, calleeStrAB2Void onLoaded) { AsyncABLoader::Load(path, std::move(onLoaded)); };
    EmbedABBridge::OnABLoadBegin = Call([&] { heard.push_back("begin"); });
    EmbedABBridge::OnABLoadEnd = Call([&] { heard.push_back("end"); });
    Embedded& embedded = Spawn<Embedded>();
    embedded.LoadPack("lost", Call([&] { heard.push_back("over"); }), false);
    Frames(6);
    // The loading state ends before the caller hears that the load is over, even though the pack
    // does not exist.
    EXPECT_THAT(heard, ElementsAre("begin", "end", "over"));

    // The pack is named without its folder or the .txt ending; EmbedAssets/ is put in front of it.
    embedded.LoadAsset<TextAsset>("tips", "1", {&embedded, [&](auto tip) { heard.push_back(tip->text); }});
    Frames(4);
    EXPECT_EQ(heard.back(), "Rest");
    // The asset is in the cache, but as text, so asking for it as another type finds nothing.
    EXPECT_FALSE(embedded.FetchAssetInCache<engine::AudioClip>("tips", "1"));
    embedded.UnloadPack("tips", true);
    EXPECT_FALSE(embedded.FetchAssetInCache<TextAsset>("tips", "1"));
}

enum class Id { SHOP };

struct ShopSkin : ui::Binding<ShopSkin> {
    // Names the package and the component within it, and must agree with the GiftShop package and
    // the Frame.xml written below.
    static constexpr std::string_view URL = "ui://GiftShop/Frame";
};

TEST_F(Bundles, APackageInAnEncipheredBundleOpensAWindow) {
    // The file name is the package name in lower case, while the folder inside the archive keeps
    // the capitals and adds _fui.
    WriteAsset("UI/giftshop",
               Sealed(Zipped({{"GiftShop_fui/package.xml", R"(<package id="giftshop"/>)"},
                              {"GiftShop_fui/Frame.xml", R"(<panel size="500,500"><text name="txt" text="Gifts"/></panel>)"}})));
    VemoSishimi::InitSushi(KEY, VECTOR, HEADER);
    UIABandleProxy::inst().AppendSpecialKey("GiftShop");
    UITool::Init4ABMode(
        [] { return true; },
        [](const std::string& name, UITool::calleeBandleLoaded onLoaded) { UIABandleProxy::inst().LoadBandle(name, std::move(onLoaded)); });
    ui::Factory::Bind<ShopSkin>();
    WindowManager::Register(Id::SHOP, "GiftShop", nullptr, SkinClass::Of<ShopSkin>(), WindowClass::Of<WindowExtend>());

    // The package needs frames to arrive, so the window is still opening during the calls below. A
    // second open and a close are both refused with a warning, and the first request goes through.
    WindowManager::Open(Id::SHOP);
    WindowManager::Open(Id::SHOP);
    EXPECT_TRUE(Warned("@WindowManager can't open opening window SHOP"));
    WindowManager::Close(Id::SHOP);
    EXPECT_TRUE(Warned("@WindowManager can't close opening window SHOP"));
    int calls = 0;
    const engine::Action count = Call([&] { ++calls; });
    UITool::LoadUIPackage("GiftShop", count, true);
    // The same callback is handed in twice while the package is on its way, and is called once.
    UITool::LoadUIPackage("GiftShop", count, true);

    Frames(2);
    // An assertion that stops the case here, because the next line dereferences the window.
    ASSERT_TRUE(WindowManager::IsOpened(Id::SHOP));
    const ui::Widget* text = WindowManager::GetWindow(Id::SHOP)->contentPane()->GetChild("txt");
    EXPECT_EQ(text->text(), "Gifts");
    EXPECT_TRUE(text->isOnScreen());
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace pumvale
