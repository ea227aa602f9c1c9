/*
 * Exercises assets from both ends: loading them by name out of archives, drawing pictures into a
 * byte-counted raster cache, and running the packer program on a temporary source tree and reading
 * back what it wrote. The Assets and Pictures tests hand file contents straight to
 * Archives::Provide, while the Packer tests work on real files through Pack and Archive::Read.
 * Expectations build on what earlier lines left behind, such as loaded bundles, cached rasters or
 * a previous Pack, so statements can't be reordered freely.
 */
#include <random>

#include "content/archives/asset_loader_serialized.h"
#include "platform/assets/archive_format.h"
#include "platform/assets/asset_types.h"
#include "platform/assets/picture.h"
#include "platform/assets/rasters.h"
#include "platform/scene/stage.h"
#include "platform/system/files.h"
#include "support/engine_test.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Waypoint : Asset {
    int Miles = 0;
    Ref<Waypoint> Next;
    RECORD(Waypoint, Miles, Next)
};
REGISTER_ASSETS(Waypoint);

// The text goes in unescaped, so it must need no JSON escaping. It carries its own "@": "@B" names
// an asset of the same archive, "@south/C" one of the archive south.
QByteArray WaypointTo(const QByteArray& next) {
    return R"({"type": "Waypoint", "Next": ")" + next + "\"}";
}

const QByteArray kLastWaypoint = R"({"type": "Waypoint", "Miles": 7})";

using Assets = EngineTest;

TEST_F(Assets, KeepTheirIdentityAndMayReferInACircle) {
    // A leads to B, B to C in the other archive, and C back to A, so neither archive can be filled
    // completely before the other.
    Archives::Provide("road/north",
                      {{"A.json", WaypointTo("@B")}, {"B.json", WaypointTo("@south/C")}, {"map.svg", "x"}});
    Archives::Provide("south", {{"C.json", WaypointTo("@road/north/A")}});

    const auto a = BundleResources::LoadAsset<Waypoint>("road/north", "A");
    EXPECT_EQ(a->Next->Next->AssetName(), "C");
    EXPECT_EQ(a->Next->Next->Next, a);
    // C was reached through B but belongs to south, and map is no Waypoint, so neither is listed.
    EXPECT_THAT(Await(BundleResources::LoadAllAssetsAsync<Waypoint>("road/north")), testing::ElementsAre(a, a->Next));
    EXPECT_EQ(BundleResources::LoadAsset<Waypoint>("road/north", "map"), nullptr);
    EXPECT_EQ(Archives::Bytes("road/north/map"), "x");
}

TEST_F(Assets, ABrokenOneIsNamedAndLeavesNothingHalfFilled) {
    // A has a good reference beside its unknown field, and B refers back to A, so B has to fail
    // along with it although B's own text is in order.
    Archives::Provide("road", {{"A.json", R"({"type": "Waypoint", "Next": "@B", "Leagues": 3})"},
                               {"B.json", WaypointTo("@A")},
                               {"Cut.json", "{\"type\": "},
                               {"Lost.json", WaypointTo("@nowhere/C")}});
    for (const char* name : {"A", "B", "A", "Cut", "Lost"}) {
        EXPECT_EQ(BundleResources::LoadAsset<Waypoint>("road", name), nullptr) << name;
    }
    EXPECT_EQ(Await(BundleResources::LoadAssetAsync<Waypoint>("sea", "A")), nullptr);
    for (const char* error : {"road/A, Leagues: unknown field", "road/Cut, line 1", "road/Lost, Next: .*nowhere/C",
                              "There is no archive \"sea\""}) {
        ExpectError(error);
    }
}

TEST_F(Assets, AnArchiveStaysWhileAnotherNeedsItAndSoDoItsOwnDependencies) {
    Archives::Provide("base", {});
    Archives::Provide("middle", {}, {"base"});
    Archives::Provide("top", {}, {"middle", "base"});
    const auto first = BundleResources::LoadAllAssetsAsync<Asset>("middle");
    Await(BundleResources::LoadAllAssetsAsync<Asset>("middle"));
    BundleResources::LoadAllAssets<Asset>("top");
    EXPECT_EQ(Logged("Loading bundle: "), QStringList{"Loading bundle: top"}) << "only a load that waits says so";

    // top still needs middle, and middle needs base, so nothing goes yet. Unloading top then
    // releases all three: middle's own unload was already asked for and does not have to be
    // repeated.
    BundleResources::UnloadBundle("middle");
    EXPECT_TRUE(BundleResources::IsBundleLoaded("middle"));
    EXPECT_TRUE(BundleResources::IsBundleLoaded("base"));
    BundleResources::UnloadBundle("top");
    for (const char* name : {"top", "middle", "base"}) EXPECT_FALSE(BundleResources::IsBundleLoaded(name)) << name;
    BundleResources::UnloadBundle("top");
    EXPECT_EQ(Logged("is already unloaded!"), QStringList{"top is already unloaded!"});
}

TEST_F(Assets, ASerializedLoaderHandsOutWhatItCachedOnce) {
    Archives::Provide("road/end", {{"Inn.json", kLastWaypoint}});
    const auto inn = FromJson<AssetLoaderSerialized>("road/end/Inn", {"test", true});
    Await(inn.LoadAndCache<Waypoint>());
    EXPECT_EQ(inn.GetCachedAndClear<Waypoint>()->Miles, 7);
    EXPECT_EQ(inn.GetCachedAndClear<Waypoint>(), nullptr);

    // The take above emptied the cache, so it has to be filled again. Asking for the wrong type
    // gives null and also drops the cached Waypoint, so the right type finds nothing afterwards.
    Await(inn.LoadAndCache<Waypoint>());
    EXPECT_EQ(inn.GetCachedAndClear<FileAsset>(), nullptr);
    EXPECT_EQ(inn.GetCachedAndClear<Waypoint>(), nullptr);
    EXPECT_EQ(Logged("not of type FileAsset. Clearing cached").size(), 1);

    EXPECT_EQ(Await(inn.Load<FileAsset>()), nullptr);
    ExpectError("Cant load Inn in road/end bundle");
}

class Pictures : public EngineTest {
protected:
    // Red on the left, blue on the right.
    Pictures() {
        // The viewBox starts at x = -20, so the drawing spans -20 to 20 and is 40 by 20. With the
        // origin ignored, blue would begin at the left edge instead of the middle.
        Archives::Provide("art", {{"flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 0 40 20">
            <rect x="-20" width="20" height="20" fill="red"/><rect width="20" height="20" fill="blue"/></svg>)"}});
    }

    QString ColourAt(int x, int y) { return Screenshot().pixelColor(x, y).name(); }
};

TEST_F(Pictures, AreFittedAndRestyled) {
    LoadQml("Rectangle { width: 100; height: 100 }");
    const auto picture = LoadQml<Picture>(R"(Picture { source: "art/flag"; width: 100; height: 100 })");
    EXPECT_EQ(picture->implicitWidth(), 40);
    // Fitting 40 by 20 into 100 by 100 scales by 2.5 to 100 by 50, centred from y = 25 to 75: row
    // 20 misses the picture and row 30 hits it.
    EXPECT_EQ(ColourAt(10, 20), "#ffffff");
    EXPECT_EQ(ColourAt(10, 30), "#ff0000");
    picture->SetMirror(true);
    EXPECT_EQ(ColourAt(10, 30), "#0000ff");
    picture->SetTint(QColor("#ff8080"));
    EXPECT_EQ(ColourAt(10, 30), "#000080");
    picture->SetGreyed(true);
    // Mirrored, x = 90 is the red half. Greying comes before the tint: red becomes an even grey of
    // 57, then ff8080 halves its green and blue to 2b. The other order would leave three equal
    // channels.
    EXPECT_EQ(ColourAt(90, 30), "#572b2b");

    picture->SetSource("art/banner");
    ExpectError("art/banner");
    EXPECT_EQ(ColourAt(10, 30), "#ffffff");
}

// Once a picture is a texture its image is let go, so that it is held once; code that paints it itself still gets its
// pixels, and a new look of it is made from the drawing.
TEST_F(Pictures, AreHeldOnceAsTexturesAndStillGiveTheirPixels) {
    constexpr int kBytes = 40 * 20 * 4;
    const auto picture = LoadQml<Picture>(R"(Picture { source: "art/flag" })");
    EXPECT_EQ(ColourAt(10, 10), "#ff0000");
    const QSize pixels = Rasters::PixelsFor({40, 20});
    // Asks for the size already drawn, so the cache must still count 40 * 20 * 4 = 3200 bytes
    // afterwards; an image counted beside the texture would make it 6400.
    EXPECT_EQ(Picture::Rasterise("art/flag", pixels)->Size(), pixels);
    EXPECT_EQ(Rasters::CachedBytes(), kBytes) << "the texture is counted against the budget";

    const QImage painted = Picture::Pixels("art/flag", pixels);
    ASSERT_EQ(painted.size(), pixels);
    EXPECT_EQ(painted.pixelColor(5, 10).name(), "#ff0000");
    EXPECT_EQ(painted.pixelColor(35, 10).name(), "#0000ff");
    EXPECT_EQ(ColourAt(30, 10), "#0000ff") << "the texture still shows it";
    picture->SetGreyed(true);
    EXPECT_EQ(ColourAt(30, 10), "#272727") << "greyed from the drawing";
}

TEST_F(Pictures, AreRasterisedOnlyWhenDrawnAndAgainForANewScale) {
    constexpr int kBytes = 40 * 20 * 4;
    const auto row = LoadQml(R"(Row { Picture { source: "art/flag" } Picture { source: "art/flag" }
                                      Picture { source: "art/flag"; oversampling: 3; visible: false } })");
    Step(3);
    EXPECT_EQ(Rasters::CachedBytes(), 0);
    Screenshot();
    EXPECT_EQ(Rasters::CachedBytes(), kBytes);

    Stage::Root()->setScale(2);
    Screenshot();
    // At scale 2 the flag needs 80 by 40 pixels, four times the bytes, and the old raster stays
    // beside it until the budget is cut.
    EXPECT_EQ(Rasters::CachedBytes(), kBytes + 4 * kBytes);
    Rasters::SetBudget(1);
    EXPECT_EQ(Rasters::CachedBytes(), 4 * kBytes) << "Only what is on the screen is kept";
    // Scale 2 times oversampling 3 is 6 each way, so 36 times the bytes. Both rasters are on the
    // screen and are kept despite a budget of one byte.
    row->childItems().last()->setVisible(true);
    Screenshot();
    EXPECT_EQ(Rasters::CachedBytes(), 4 * kBytes + 36 * kBytes);
}

// A screen that prepares its pictures does not draw them as it asks: the end of a frame does, unless one is shown
// first, which draws it then, and once.
TEST_F(Pictures, ArePreloadedInTheFollowingFramesOrWhenShownSooner) {
    Stage::Window().show();
    Screenshot();
    QStringList made;
    // Declared after made and so destroyed before it, which matters because the handler writes to
    // made by reference.
    const Lifetime watching;
    Rasters::OnMade.Subscribe(watching, [&](const QString& key) { made << key; });
    const auto key = [](QSizeF size) {
        const QSize pixels = Rasters::PixelsFor(size);
        return QString("art/flag|%1x%2").arg(pixels.width()).arg(pixels.height());
    };

    // The flag fits a box of 80 by 80 as 80 by 40, and with no size given it is 40 by 20. The
    // missing banner is reported and not queued, which leaves two waiting.
    Picture::Preload("art/flag", {80, 80});
    Picture::Preload("art/flag");
    Picture::Preload("art/banner");
    ExpectError("art/banner");
    EXPECT_THAT(made, IsEmpty());
    EXPECT_EQ(Rasters::WaitingToBeDrawn(), 2);

    // Showing the small flag draws it ahead of the larger one, which was asked for first. The next
    // Step draws only what is left, so the small key appears once.
    LoadQml<Picture>(R"(Picture { source: "art/flag" })");
    EXPECT_EQ(ColourAt(30, 10), "#0000ff");
    EXPECT_THAT(made, ElementsAre(key({40, 20})));
    Step();
    EXPECT_THAT(made, ElementsAre(key({40, 20}), key({80, 40})));
    EXPECT_EQ(Rasters::WaitingToBeDrawn(), 0);
    Picture::Preload("art/flag", {80, 80});
    EXPECT_EQ(Rasters::WaitingToBeDrawn(), 0) << "what is drawn already does not wait";
}

// The real packer on a small source tree.
class Packer : public EngineTest {
protected:
    // The tests build on these: far/land and far/sea are downloadable, red is the one palette, and
    // the cached icon set holds only axe. Without that cache file the packer turns to npm.
    Packer() {
        Write("_packer/downloads.json", R"({"Far": {"far/land": 3, "far/sea": 1}})");
        Write("_packer/palettes.json", R"({"red": {"top": "#ff0000", "bottom": "#800000"}})");
        Write("dlc/config/DLCConfig.json", R"({"dlcInfo": {"applicationName": "app", "bundleDirectoryPath": "b"}})");
        WriteWholeFile(tree.filePath("cache/game-icons-1.2.4.json"), R"({"icons": {"axe": {"body": "<path/>"}}})");
    }

    void Write(const QString& path, const QByteArray& bytes) { WriteWholeFile(tree.filePath("assets/" + path), bytes); }

    // Gives what it complained of.
    std::string Pack() {
        qputenv("VELLMOOR_ASSET_CACHE", tree.filePath("cache").toUtf8());
        QProcess packer;
        // The state folder outlives a run, so a second Pack in the same test starts from what the
        // first one left.
        packer.start(QCoreApplication::applicationDirPath() + "/vellmoor-packer",
                     {"--source", tree.path(), "--out", tree.filePath("out"), "--state", tree.filePath("state")});
        EXPECT_TRUE(packer.waitForFinished());
        const QByteArray complaint = packer.readAllStandardError();
        EXPECT_EQ(packer.exitCode() == 0, complaint.isEmpty());
        return complaint.toStdString();
    }

    QString PathOf(const QString& archive) const { return tree.filePath("out/Bundles/Android/" + archive + ".vma"); }
    QByteArray Packed(const QString& archive, const QString& name) const {
        return Archive::Read(archive, PathOf(archive))->Load<FileAsset>(name)->Bytes;
    }

    QTemporaryDir tree;
};

TEST_F(Packer, PacksEveryKindOfSourceAndFollowsChanges) {
    // One, Two and Three refer to each other in a circle through a, b/c and d. The manifest entry
    // for a is expected to list b/c and d: indirect needs are included, a itself is not.
    Write("a/all.assets.json", R"({"One": {"Next": ["@b/c/Two"]}, "Inn": )" + kLastWaypoint + "}");
    Write("b/c/Two.json", WaypointTo("@d/Three"));
    Write("d/Three.json", WaypointTo("@a/One"));
    Write("d/tools.icons.json", R"({"hatchet": "axe red"})");
    Write("localization/menu.en.json", R"({"play": "Play"})");
    Write("localization/menu.es.json", R"({"play": "Jugar"})");
    Write("localization/cards_witch.en.json", R"({"hex": "Hex"})");
    ASSERT_EQ(Pack(), "");

    EXPECT_EQ(Archive::Read("a", PathOf("a"))->Load<Waypoint>("Inn")->Miles, 7);
    EXPECT_EQ(JsonText(ParseJson(Packed("Android", "Manifest"), "")["a"]), R"(["b/c","d"])");
    EXPECT_THAT(Packed("d", "hatchet").toStdString(), HasSubstr("#800000"));
    EXPECT_EQ(Packed("localization", "General"), R"({"en":{"play":"Play"},"es":{"play":"Jugar"}})");
    EXPECT_EQ(Packed("localization", "Cards"), R"({"en":{"hex":"Hex"}})");
    // far/land has no sources, yet an empty archive is written for it. Its path takes app and b
    // from DLCConfig.json and the 3 from downloads.json, and the slash in its name becomes an
    // underscore.
    EXPECT_THAT(Archive::Read("far/land", tree.filePath("out/store/app/b/Android/far_land/3/far_land"))->AssetNames(),
                testing::IsEmpty());

    Write("_packer/palettes.json", R"({"red": {"top": "#ff0000", "bottom": "#900000"} })");
    QFile::remove(tree.filePath("assets/b/c/Two.json"));
    // Nothing under a has changed, so the next Pack must not write its archive again; this marker
    // would be lost if it did.
    WriteWholeFile(PathOf("a"), "untouched");
    ASSERT_EQ(Pack(), "");
    EXPECT_THAT(Packed("d", "hatchet").toStdString(), HasSubstr("#900000"));
    EXPECT_FALSE(QFile::exists(PathOf("b/c")));
    EXPECT_EQ(ReadWholeFile(PathOf("a")), "untouched");
}

TEST_F(Packer, NamesTheFileThatIsWrong) {
    Write("a/Inn.json", kLastWaypoint);
    Write("localization/menu.en.json", R"({"play": "Play"})");
    // Each row is a path, its contents and part of the expected complaint. In the "buy" row the
    // first value contains an escaped quote and a colon, which must not be taken for the end of a
    // key.
    const std::array<const char*, 3> cases[] = {
        {"a/Cut.json", "{\n\"Miles\": }", "a/Cut.json, line 2"},
        {"a/more.assets.json", R"({"Inn": {}})", "\"Inn\" is already in"},
        {"a/x.icons.json", R"({"saw": "sav red"})", "a/x.icons.json, saw: there is no icon \"sav\""},
        {"a/x.icons.json", R"({"saw": "axe mauve"})", "there is no palette \"mauve\""},
        {"localization/shop.en.json", R"({"play": "Go"})", "shop.en.json: \"play\" is already in menu.en.json"},
        {"localization/shop.en.json", R"({"buy": "a\":", "buy": "b"})", "\"buy\" is written twice"},
        {"a/Port.json", R"({"Next": "@far/sea/Isle"})", "\"a\" refers with \"@\" to the downloadable \"far/sea\""},
    };
    for (const auto& [path, bytes, complaint] : cases) {
        Write(path, bytes);
        EXPECT_THAT(Pack(), HasSubstr(complaint));
        // Removed so that the next row meets a tree with one fault only. The last Pack shows that
        // failed runs leave nothing behind that spoils a good one.
        QFile::remove(tree.filePath("assets/") + path);
    }
    EXPECT_EQ(Pack(), "");
}

TEST_F(Packer, TriesAFailedIconDownloadOnceAndSaysSoOnce) {
    QFile::remove(tree.filePath("cache/game-icons-1.2.4.json"));
    const QString npm = tree.filePath("bin/npm");
    WriteWholeFile(npm, "#!/bin/sh\necho tried >>\"$0.log\"\necho 'no network' >&2\nexit 1\n");
    QFile::setPermissions(npm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", tree.filePath("bin").toUtf8() + ':' + qgetenv("PATH"));
    for (const char* path : {"a/x.icons.json", "b/y.icons.json", "c/z.icons.json"})
        Write(path, R"({"saw": "axe red"})");

    const std::string complaint = Pack();
    EXPECT_THAT(complaint, HasSubstr("no network"));
    // First and last occurrence are the same when there is only one. The two searches would also
    // agree on a text without it, which the expectation above rules out.
    EXPECT_EQ(complaint.find("no network"), complaint.rfind("no network")) << complaint;
    EXPECT_EQ(ReadWholeFile(npm + ".log"), "tried\n");
}

TEST_F(Packer, ItsArchivesAreRefusedWhenCutOrDamaged) {
    Write("a/Inn.json", kLastWaypoint);
    ASSERT_EQ(Pack(), "");
    const QByteArray whole = ReadWholeFile(PathOf("a"));
    QByteArray flipped = whole;
    // XOR changes one bit whatever the byte was, and the length stays right, so the damage shows
    // in the contents alone.
    flipped[ArchiveFormat::kHeaderSize + 9] ^= 0x40;
    for (const QByteArray& bytes : {QByteArray(), whole.first(10), whole.chopped(1), flipped}) {
        WriteWholeFile(PathOf("a"), bytes);
        EXPECT_THAT([&] { Archive::Read("a", PathOf("a")); }, ThrowsMessage<Error>(HasSubstr("\"a\" is damaged")));
    }
}

// A file stored as it is (a sound) is handed out as a view of the archive's file, and one compressed is inflated when
// it is asked for: both must stay what was packed after their memory is let go, the archive goes and its file is
// replaced, as a download is. Letting go of bytes that are no view of an archive leaves them be.
TEST_F(Packer, ItsFilesStayWhatWasPackedAfterTheArchiveGoesAndItsFileIsReplaced) {
    const auto makeNoise = [] {
        QByteArray noise(100'000, Qt::Uninitialized);
        std::mt19937 random(7);
        for (char& byte : noise) byte = static_cast<char>(random());
        return noise;
    };
    const QByteArray noise = makeNoise();
    const QByteArray text(50'000, 'x');
    Write("a/noise.ogg", noise);
    Write("a/story.txt", text);
    Write("a/Inn.json", kLastWaypoint);
    ASSERT_EQ(Pack(), "");
    const QByteArray whole = ReadWholeFile(PathOf("a"));
    // 100,000 bytes of noise plus half the text is 125,000. Random bytes hardly shrink, so staying
    // below that means the text did.
    ASSERT_LT(whole.size(), noise.size() + text.size() / 2) << "the text is not compressed";

    QByteArray sound;
    QByteArray story;
    {
        const Ref<Archive> archive = Archive::Read("a", PathOf("a"));
        sound = archive->Load<FileAsset>("noise")->Bytes;
        story = archive->FileBytes("story");
        EXPECT_EQ(archive->Load<Waypoint>("Inn")->Miles, 7);
        EXPECT_EQ(sound, noise);
        Archives::LetGo(sound);
    }
    Archives::LetGo(noise);
    Archives::LetGo(story);
    EXPECT_EQ(noise, makeNoise());
    // Puts a cut file in the archive's place, so sound and story are compared while the file on
    // disk no longer holds all of them.
    WriteWholeFile(PathOf("a"), whole.first(ArchiveFormat::kHeaderSize + 100));
    EXPECT_THAT([&] { Archive::Read("a", PathOf("a")); }, ThrowsMessage<Error>(HasSubstr("\"a\" is damaged")));
    EXPECT_EQ(sound, noise);
    EXPECT_EQ(story, text);

    WriteWholeFile(PathOf("a"), whole);
    const Ref<Archive> again = Archive::Read("a", PathOf("a"));
    EXPECT_EQ(again->Load<FileAsset>("story")->Bytes, text);
    EXPECT_EQ(again->FileBytes("noise"), noise);
}

}  // namespace
}  // namespace vellmoor
