/*
 * Drives the audio services over short generated tones, and in one test over the shipped sounds.
 * Results are judged in two ways: Playing reads which clips the players of a group hold, and
 * Listen measures the peaks that a loopback device renders while the harness steps the clock. A
 * test that listens opens the loopback before it asks for sound. Requests load asynchronously, so
 * a test awaits one to see it play and leaves one unawaited to make two overlap.
 */
#include "core/audio/audio_service.h"
#include "core/audio/audio_wrapper_service.h"
#include "core/audio/sound_group_names.h"
#include "core/game_services.h"
#include "platform/async/time.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/sound_libraries.h"
#include "platform/services/preferences.h"
#include "platform/system/application.h"
#include "storage/database_provider.h"
#include "support/game_test.h"

namespace vellmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A steady tone, in a format whose header is short enough to write here.
QByteArray Tone(double seconds) {
    constexpr int kRate = 22050;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    const int frames = static_cast<int>(seconds * kRate);
    // QDataStream writes big-endian by default and an int takes four bytes, so these six values
    // make the 24-byte header whose size the second one states. A frame is one qint16, hence two
    // bytes: Tone(0.5) has 11025 frames and 22050 bytes of samples.
    out << 0x2e736e64 << 24 << 2 * frames << 3 << kRate << 1;
    // One period of the sine is about 31 samples, 1.4 ms at this rate, so even a short stretch
    // holds a full swing and the peaks stay level. The amplitude of 16000 is about 0.49 of full
    // scale.
    for (int frame = 0; frame < frames; ++frame) out << static_cast<qint16>(16000 * std::sin(frame * 0.2));
    return bytes;
}

// Registers both audio services over a small library.
Ref<IAudioService> SetUpAudio(Harness& harness, int poolSize = 4) {
    // Noise has an entry like the others but bytes that are no sound, so it fails when it is read
    // and not when it is looked up.
    Archives::Provide(
        "tones", {{"Beep.ogg", Tone(0.5)}, {"Song.ogg", Tone(1)}, {"March.ogg", Tone(1)}, {"Noise.ogg", "no sound"}});
    const auto library = std::make_shared<SoundLibrary>();
    for (const char* name : {"Beep", "Song", "March", "Noise"})
        library->SoundCatalog.push_back({name, {name}, "tones"});
    library->SoundGroupInfos = {{.SoundGroupID = "BGM", .MixerGroup = "BGM"},
                                {.SoundGroupID = "SFX", .ChildGroupIds = {"Voices"}, .MixerGroup = "SFX"},
                                {.SoundGroupID = "Voices", .MixerGroup = "Voices"}};
    // Mixer levels are in decibels: -20 leaves a tenth of the amplitude, and Open changes nothing.
    library->AudioMixer.Snapshots = {{"Open", {}}, {"Muffled", {{"BGM", -20}}}};

    const auto service = std::make_shared<AudioService>();
    const auto provider =
        DatabaseProvider::Create("Audio", Application::DataFolder() + "/Audio.db", DataMigrationOptions::Ignore);
    harness.Await(service->Setup(provider, library, {.poolSize = poolSize, .startSnapshotName = "Open"}));
    GameServices::RegisterService<IAudioService>(service);
    GameServices::RegisterService<IAudioWrapperService>(std::make_shared<AudioWrapperService>());
    return service;
}

QStringList Playing(const QString& group) {
    QStringList names;
    for (const auto& player : Get<IAudioService>()->SoundGroups().at(group)->PlayingSounds())
        names << player->AudioNames().at(player->Index());
    return names;
}

// The loudest sample of each frame in that time, after a few frames for the last change to settle.
std::vector<float> Listen(Harness& harness, double seconds) {
    std::vector<float> peaks;
    // The first three frames are stepped and rendered like the others, so that their sound is used
    // up, but their peaks are dropped.
    for (int frame = -3; frame < seconds / Harness::kFrameSeconds; ++frame) {
        harness.Step();
        const float peak = std::ranges::max(AudioDevice::RenderLoopback(Harness::kFrameSeconds));
        if (frame >= 0) peaks.push_back(peak);
    }
    return peaks;
}

// A tone muffled to a tenth peaks near 0.05 and fails this. Each accepts an empty list, so Listen
// needs a time above zero.
const auto kAudible = testing::Each(testing::Gt(0.1f));
const auto kSilent = testing::Each(testing::Lt(0.0001f));

using Audio = EngineTest;
using AudioSettings = RestartFixture<Harness>;
using ShippedAudio = GameTest;

TEST_F(Audio, MusicLoopsWithoutAGapAndFollowsMutePauseAndSnapshots) {
    AudioDevice::OpenLoopback();
    const auto audio = SetUpAudio(*this);
    Await(PlayBgm("Song"));
    // Song lasts one second, so six seconds cross several loop seams, and a silent frame at one of
    // them would fail the check.
    const std::vector<float> full = Listen(*this, 6);
    EXPECT_THAT(full, kAudible);

    audio->MuteGroup("BGM", true);
    EXPECT_THAT(Listen(*this, 0.2), kSilent);
    audio->MuteGroup("BGM", false);
    audio->PauseAllSounds("BGM");
    EXPECT_THAT(Listen(*this, 2), kSilent);
    audio->UnPauseAllSounds("BGM");

    audio->TransitionAudioSnapshot("Muffled", 1);
    const std::vector<float> blend = Listen(*this, 1.2);
    // The level moves evenly in decibels, not in amplitude. With the three dropped frames, peak 27
    // comes 31 steps in, about halfway: -10 dB is a factor of 0.316, while an even change of
    // amplitude would give 0.55.
    EXPECT_NEAR(blend[27] / full[0], 0.316, 0.03);
    EXPECT_NEAR(blend.back() / full[0], 0.1, 0.01);
    audio->TransitionBackSnapshot(0);
    EXPECT_THAT(Listen(*this, 0.2), kAudible);

    Get<IAudioWrapperService>()->ToggleBgm();
    EXPECT_THAT(Listen(*this, 0.2), kSilent);
    Await(Get<IAudioWrapperService>()->ToggleBgm());
    EXPECT_THAT(Listen(*this, 0.2), kAudible);
}

TEST_F(Audio, WithoutADeviceASequenceKeepsRealTimeAtItsPitch) {
    const auto audio = SetUpAudio(*this);
    EXPECT_FALSE(AudioDevice::IsOpen());
    Time::SetScale(0);
    // Beep takes 0.5 s and Song, at pitch 2, half of its 1 s, so the sequence ends at 1.0 s. The
    // checks fall at 0.45, 0.95 and 1.05 s; at its plain pitch Song would still play at the last.
    // The time scale of zero must not hold any of it back.
    Await(audio->PlayAudio(QStringList{"Beep", "Song"}, std::vector<SoundPlayerProperties>{{}, {.PitchRange = {2, 2}}},
                           "SFX"));
    Advance(0.45);
    EXPECT_THAT(Playing("SFX"), ElementsAre("Beep"));
    Advance(0.5);
    EXPECT_THAT(Playing("SFX"), ElementsAre("Song"));
    Advance(0.1);
    EXPECT_THAT(Playing("SFX"), ElementsAre());
}

TEST_F(Audio, EffectsOverlapUpToThePoolUnlessTheyAreNotAdditive) {
    const auto audio = SetUpAudio(*this, 3);
    PlaySfx("Song", SoundAdditiviness::IsNotAdditive);
    Await(PlaySfx("Song", SoundAdditiviness::IsNotAdditive));
    ExpectError("There is no available SoundPlayer in queue");
    // Song holds one of the three players, so two Beeps fit and the third request logs the
    // expected error without throwing.
    for (int request = 0; request < 3; ++request) Await(PlaySfx("Beep"));
    EXPECT_THAT(Playing("SFX"), ElementsAre("Song", "Beep", "Beep"));

    audio->StopSound("SFX", "Beep");
    // March is not awaited before the stop, which must end only what already plays and not a
    // request on its way.
    const Task<> loading = PlaySfx("March");
    audio->StopAllSounds("SFX");
    Await(loading);
    EXPECT_THAT(Playing("SFX"), ElementsAre("March"));
}

TEST_F(Audio, OnlyTheLastMusicAskedForPlays) {
    const auto audio = SetUpAudio(*this);
    // Music switched back on before any was asked for has nothing to restart, and that is no failure.
    Preferences::SetString(SoundConstants::CurrentBGMName, SoundConstants::NoBGMName);
    Get<IAudioWrapperService>()->ToggleBgm();
    Await(Get<IAudioWrapperService>()->ToggleBgm());
    EXPECT_TRUE(Get<IAudioWrapperService>()->IsBgmEnabled());
    EXPECT_THAT(Playing("BGM"), ElementsAre());

    Await(PlayBgm("Song"));
    PlayBgm("March");
    Await(PlayBgm("Song"));
    EXPECT_THAT(Playing("BGM"), ElementsAre("Song"));

    SetBgmVolume(0.8f);
    // The second argument makes the change gradual: after 0.3 s both tracks play, after 0.6 s only
    // the new one. The group stays at 0.8, while the plain call further down leaves it at 1.
    PlayBgm("March", true);
    Advance(0.3);
    EXPECT_THAT(Playing("BGM"), ElementsAre("Song", "March"));
    Advance(0.3);
    EXPECT_THAT(Playing("BGM"), ElementsAre("March"));
    EXPECT_EQ(audio->GetSoundGroupProperties("BGM").Volume, 0.8f);
    Await(PlayBgm("Song"));
    EXPECT_EQ(audio->GetSoundGroupProperties("BGM").Volume, 1);
}

// A fade runs on the real clock to the group's volume and ends on its target, whatever its last frame's length.
TEST_F(Audio, FadesFollowTheGroupsVolumeInRealTimeAndEndOnTheirTarget) {
    const auto audio = SetUpAudio(*this);
    audio->UpdateSoundGroupVolume("BGM", 0.8f);
    Time::SetScale(0);
    const auto player = Await(audio->PlayAudio("Song", {.Loop = true}, "BGM"));
    const Task<> in = player->FadeIn(0.45f);
    Advance(0.2);
    EXPECT_GT(player->AudioSource().Volume, 0.2f);
    EXPECT_LT(player->AudioSource().Volume, 0.6f);
    Advance(0.25 + 0.1 + Harness::kFrameSeconds);
    EXPECT_TRUE(in.IsCompleted());
    EXPECT_EQ(player->AudioSource().Volume, 0.8f);

    Await(player->FadeOut(0.3f, false));
    EXPECT_EQ(player->AudioSource().Volume, 0.0f);
    EXPECT_THAT(Playing("BGM"), ElementsAre("Song"));
    // The flag decides what happens at the end of the fade: with false the player stays in its
    // group at zero volume, with true it stops. This fade starts from zero and still has to
    // finish.
    Await(player->FadeOut(0.3f, true));
    EXPECT_THAT(Playing("BGM"), ElementsAre());
}

TEST_F(Audio, AnUnknownOrDamagedSoundFailsOnlyItsOwnRequest) {
    const auto audio = SetUpAudio(*this);
    // Names are case-sensitive: the catalogue has Song, not song.
    ExpectError("no sound \"song\"");
    ExpectError("Noise.ogg cannot be read");
    EXPECT_THROW(Await(PlayBgm("song")), Error);
    EXPECT_THROW(Await(PlayBgm("Noise")), Error);
    // An additive sound is fetched before its group is looked for: the missing name is what fails.
    EXPECT_THAT([&] { Await(audio->PlayAudio("song", {}, "Nowhere")); },
                ThrowsMessage<Error>(HasSubstr("no sound \"song\"")));
    EXPECT_THAT([&] { Await(audio->PlayAudio("song", {.Additively = false}, "Nowhere")); },
                ThrowsMessage<Error>(HasSubstr("no sound group")));
    Await(PlayBgm("Song"));
    EXPECT_THAT(Playing("BGM"), ElementsAre("Song"));
}

// The game opens its sound libraries itself, so one that is missing is named, with the package that brings it.
TEST(SoundLibraries, OneThatCannotBeOpenedIsNamedWithItsPackage) {
    EXPECT_THAT([] { SoundLibraries::Open("libvellmoor-missing.so.1", "libvellmoor-missing1"); },
                testing::ThrowsMessage<Error>(testing::AllOf(testing::HasSubstr("libvellmoor-missing.so.1"),
                                                             testing::HasSubstr("apt install libvellmoor-missing1"))));
}

TEST_F(AudioSettings, SurviveARestart) {
    Launch([](Harness& game) {
        SetUpAudio(game);
        Get<IAudioWrapperService>()->ToggleSfx();
        SetBgmVolume(0.4f);
        SetBgmVolume(0.405f);
    });
    Launch([](Harness& game) {
        const auto audio = SetUpAudio(game);
        // The step from 0.4 to 0.405 is not kept, so the next launch reads exactly 0.4.
        EXPECT_EQ(audio->GetSoundGroupProperties("BGM").Volume, 0.4f);
        // Voices was never switched off itself: it gives no player because its parent SFX was, in
        // the launch before.
        EXPECT_EQ(game.Await(audio->PlayAudio("Beep", {}, "Voices")), nullptr);
    });
}

TEST_F(ShippedAudio, EveryNameHasItsClipsAndTheMenuMusicIsHeardAfterStartUp) {
    InstallDownloads();
    Preferences::SetString(SoundConstants::CurrentBGMName, SoundNames::UIBGM);  // as the last run left it
    AudioDevice::OpenLoopback();
    Boot();
    Await(PlayBgm(SoundNames::UIBGM));
    EXPECT_GT(std::ranges::max(Listen(*this, 2)), 0.02f);

    const auto library = Await(SoundLibrary::Load());
    for (const SoundEnum sound : EnumValues<SoundEnum>()) {
        EXPECT_THAT(Await(library->GetAudioClipsOfAName(EnumName(sound))), testing::Not(testing::IsEmpty()));
    }
    EXPECT_EQ(EnumName(static_cast<EnemySoundEnum>(138)), "PelicanDeath");

    std::size_t grouped = 0;
    const auto expectInArchiveOf = [&](const QString& group, const auto& sounds) {
        for (const auto sound : sounds)
            EXPECT_EQ(library->EntryOf(EnumName(sound)).BundleName, "sounds/clips/" + group.toLower());
        // The sizes are summed over the groups and compared with the catalogue, so an entry that
        // belongs to no group shows up as a difference.
        grouped += sounds.size();
    };
// One group name becomes both a string and an enum: Enemy would give the archive
// sounds/clips/enemy and the type EnemySoundEnum.
#define EXPECT_GROUP(group) expectInArchiveOf(#group, EnumValues<group##SoundEnum>());
    ALL_SOUND_GROUPS(EXPECT_GROUP)
    EXPECT_EQ(grouped, library->SoundCatalog.size());
}

}  // namespace

}  // namespace vellmoor
