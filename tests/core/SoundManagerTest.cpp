/*
 * Follows sound calls from the static functions to the audio sources and the mixer, and checks how
 * the sound table is read from disk. The fixture fills a SoundSettings by hand, and StartManager
 * binds it to a manager, after which the static calls reach the sources of its entries. Levels
 * raised through the events arrive at a physics step, so tests run a 21 ms frame before they read
 * the mixer. The tests of the table on disk call LoadSoundSettings directly and start no manager.
 */
#include "core/SoundManager.h"

#include <fstream>

#include <gtest/gtest.h>

#include "core/PreferenceHandler.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/TestSounds.h"
#include "support/GameServicesFixture.h"
#include "support/LogCapture.h"

namespace hr {
namespace {

constexpr int Rate = 48000;

// A sound manager over a loopback device with a small table: school music and two effects, one of
// them listed twice.
class SoundManagerTest : public testing::GameServicesTest {
protected:
    // Members are built in the order they are declared, so the device must stand above the module
    // that takes it. Both are made before SetUp runs, so the base class must already have its
    // world once it is constructed.
    std::shared_ptr<AudioDevice> device = AudioDevice::OpenLoopback(Rate);
    AudioModule& audio = world->AddModule<AudioModule>(device);
    std::shared_ptr<SoundSettings> settings = std::make_shared<SoundSettings>();

    void SetUp() override {
        GameServicesTest::SetUp();
        // A failed assertion here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(device) << "the sound library has no loopback device";
        // Tests refer to these entries by index; the two Cash entries are 1 and 3.
        settings->Sounds = {Entry("BgMain", SoundType::Music, true), Entry("Cash", SoundType::SFX, false),
                            Entry("ButtonClick1", SoundType::UI, false), Entry("Cash", SoundType::SFX, false)};
    }
    void TearDown() override {
        // The sound events are static and outlive a test, while the manager behind them lives in
        // this world, so the world is emptied before the base class is taken down.
        world->Clear();
        GameServicesTest::TearDown();
    }
    static Sound Entry(const char* name, SoundType type, bool loop) {
        Sound sound;
        sound.name = name;
        sound.type = type;
        sound.loop = loop;
        sound.audioClip = testing::Tone(440, 2, Rate);
        return sound;
    }
    SoundManager& StartManager() {
        auto& object = world->CreateObject("Sounds");
        // The object is hidden while the manager is added, because a manager binds when it is
        // shown and Settings must be in place by then.
        object.Hide();
        auto& manager = object.Add<SoundManager>();
        manager.Settings = settings;
        object.Show();
        return manager;
    }
    // Usable only after StartManager, which is what gives the entries their sources.
    AudioSource& Source(int index) { return *settings->Sounds[static_cast<std::size_t>(index)].source; }
    // A parameter the mixer does not know reads as 999, which no test expects, so it cannot pass
    // for 0 dB.
    float Decibels(const char* parameter) { return audio.Mixer().GetDecibels(parameter).value_or(999); }
};

TEST_F(SoundManagerTest, CallsDoNothingUntilAManagerIsBound) {
    testing::LogCapture log;
    SoundManager::InvokePlaySound("BgMain");
    SoundManager::InvokeStopAllSounds();
    EXPECT_FALSE(SoundManager::SetVolume.HasHandlers());
    // With nobody bound the calls are dropped silently, which differs from an unknown name under a
    // bound manager: that one warns.
    EXPECT_EQ(log.Count(spdlog::level::warn), 0);

    auto& manager = StartManager();
    EXPECT_TRUE(SoundManager::SetVolume.HasHandlers());
    // One source for each entry, the repeated Cash included.
    ASSERT_EQ(settings->instantiatedAudioSources.size(), 4u);
    EXPECT_EQ(settings->instantiatedAudioSources[0]->Parent(), &manager.object());
    EXPECT_EQ(Source(0).group, "Music");
    EXPECT_EQ(Source(2).group, "UI");

    manager.object().Hide();
    // Hiding the object unbinds the manager, so the next call is dropped although Cash is in the
    // table.
    EXPECT_FALSE(SoundManager::SetVolume.HasHandlers());
    SoundManager::InvokePlaySound("Cash");
    EXPECT_EQ(log.Count(spdlog::level::warn), 0);
}

TEST_F(SoundManagerTest, PlayingAgainRestartsAndStopAllSilencesMusicToo) {
    StartManager();
    SoundManager::InvokePlaySound("BgMain");
    SoundManager::InvokePlaySound("BgMain");
    SoundManager::InvokePlaySound("Cash");
    EXPECT_TRUE(Source(0).IsPlaying());
    EXPECT_TRUE(Source(1).IsPlaying());
    EXPECT_FALSE(Source(3).IsPlaying()) << "only the first entry of a name plays";

    SoundManager::InvokeStopAllSounds();
    EXPECT_FALSE(Source(0).IsPlaying());
    EXPECT_FALSE(Source(1).IsPlaying());
    // Renders a tenth of a second, 4800 frames, to check the output itself and not just the
    // playing flags.
    EXPECT_LT(testing::Loudness(device->Render(Rate / 10)), 0.05f);
}

TEST_F(SoundManagerTest, AnUnknownNameWarnsAndStoppingASilentSoundSaysNothing) {
    StartManager();
    testing::LogCapture log;
    SoundManager::InvokeStopSound("Cash");
    // Cash is in the table but not playing. The warning is for names that are not found, and
    // lower-case "cash" below is one of them.
    EXPECT_EQ(log.Count(spdlog::level::warn), 0);
    SoundManager::InvokePlaySound("cash");
    SoundManager::InvokeStopSound("Bell");
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "Sound: cash not found!"));
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "Sound: Bell not found!"));
}

TEST_F(SoundManagerTest, APitchChangeReachesEveryEntryOfTheNameButNotAPlayingSource) {
    StartManager();
    SoundManager::InvokePlaySound("Cash");
    SoundManager::InvokeSetPitch("Cash", 9);
    // The pitch is limited to 3, so 9 is stored as 3. Both Cash entries take it, but the source
    // that is already playing keeps the pitch it started with.
    EXPECT_FLOAT_EQ(settings->Sounds[1].pitch, 3);
    EXPECT_FLOAT_EQ(settings->Sounds[3].pitch, 3);
    EXPECT_FLOAT_EQ(Source(1).pitch, 1);
}

TEST_F(SoundManagerTest, LevelsReachTheMixerAtTheNextPhysicsStep) {
    StartManager();
    Frame(0.021f);
    EXPECT_FLOAT_EQ(Decibels("music"), 0);

    struct Case {
        float level;
        bool isMusic;
        float music, sfx, ui;
    };
    // A level becomes 80 * level - 80 decibels: 0.5 gives -40, 0 gives -80 and 1 gives 0. The rows
    // build on one another. The second moves sfx and ui together and leaves music at -40, and the
    // third moves music alone, so the other two stay at -80.
    const Case cases[] = {
        {0.5f, true, -40, 0, 0},
        {0, false, -40, -80, -80},
        {1, true, 0, -80, -80},
    };
    for (const Case& c : cases) {
        SoundManager::SetVolume.Raise(c.level, c.isMusic);
        Frame(0.021f);
        EXPECT_FLOAT_EQ(Decibels("music"), c.music);
        EXPECT_FLOAT_EQ(Decibels("sfx"), c.sfx);
        EXPECT_FLOAT_EQ(Decibels("ui"), c.ui);
    }
    // Raising SetVolume also stores the level, so the preferences hold the last one of each kind:
    // 1 for music, 0 for sound.
    EXPECT_FLOAT_EQ(PreferenceHandler::MusicVolume(), 1);
    EXPECT_FLOAT_EQ(PreferenceHandler::SoundVolume(), 0);

    // A negative level leaves its parameter alone.
    settings->SetVolume(-1, -1, -1, 0.5f);
    // No frame runs in between: a direct call on the settings acts at once, unlike the event. Its
    // fourth argument is the music level, and 0.5 gives -40.
    EXPECT_FLOAT_EQ(Decibels("sfx"), -80);
    EXPECT_FLOAT_EQ(Decibels("music"), -40);
}

TEST_F(SoundManagerTest, AStoredMusicOffMutesMusicAtTheFirstPhysicsStep) {
    PreferenceHandler::MusicVolume(0);
    StartManager();
    // Starting the manager does not touch the mixer yet; the stored level of 0 arrives with the
    // step in the next frame.
    EXPECT_FLOAT_EQ(Decibels("music"), 0);
    Frame(0.021f);
    EXPECT_FLOAT_EQ(Decibels("music"), -80);
    EXPECT_FLOAT_EQ(Decibels("sfx"), 0);
}

TEST_F(SoundManagerTest, TheConnectivityLevelIsNotStored) {
    StartManager();
    SoundManager::SetNoInternetGameSound.Raise(0);
    Frame(0.021f);
    EXPECT_FLOAT_EQ(Decibels("sfx"), -80);
    // The event silences the effects just as a level of 0 would, but it writes no key, so the
    // player's own choice is not overwritten.
    EXPECT_FALSE(store->HasKey("SoundVolume"));
}

TEST_F(SoundManagerTest, TheBakedTableLoadsWithItsClipsAndSkipsEntriesWithout) {
    auto assets = folder / "assets";
    std::filesystem::create_directories(assets / "sounds");
    {
        // Cash asks for a volume above 1, and no file is written for Missing. The block ends
        // before the copy below, which closes both streams and puts their data on disk.
        std::ofstream(assets / "sounds.json") << R"({"sounds": [
            {"name": "BgMain", "file": "sounds/BgMain.wav", "group": "Music", "volume": 0.8, "loop": true},
            {"name": "Cash", "file": "sounds/Cash.wav", "group": "SFX", "volume": 1.5},
            {"name": "Missing", "file": "sounds/Missing.wav", "group": "UI"}]})";
        // The smallest 16-bit mono file: a header and four samples.
        std::ofstream wav(assets / "sounds" / "BgMain.wav", std::ios::binary);
        const unsigned char header[] = {'R', 'I', 'F',  'F',  44, 0, 0, 0, 'W', 'A', 'V', 'E',  'f',
                                        'm', 't', ' ',  16,   0,  0, 0, 1, 0,   1,   0,   0x44, 0xAC,
                                        0,   0,   0x88, 0x58, 1,  0, 2, 0, 16,  0,   'd', 'a',  't',
                                        'a', 8,   0,    0,    0,  0, 1, 0, 2,   0,   3,   0,    4};
        wav.write(reinterpret_cast<const char*>(header), sizeof(header));
    }
    std::filesystem::copy_file(assets / "sounds" / "BgMain.wav", assets / "sounds" / "Cash.wav");
    testing::LogCapture log;

    auto loaded = LoadSoundSettings(assets);
    // Three rows give two sounds: the one without a file is left out and logged as an error.
    ASSERT_EQ(loaded->Sounds.size(), 2u);
    EXPECT_EQ(loaded->Sounds[0].type, SoundType::Music);
    EXPECT_TRUE(loaded->Sounds[0].loop);
    EXPECT_FLOAT_EQ(loaded->Sounds[0].volume, 0.8f);
    // The 1.5 in the table is limited to 1.
    EXPECT_FLOAT_EQ(loaded->Sounds[1].volume, 1);
    EXPECT_EQ(loaded->Sounds[1].audioClip->Frames(), 4u);
    EXPECT_TRUE(log.Contains(spdlog::level::err, "Missing"));
    // A folder without a table still gives a settings object, only an empty one, so the result can
    // be used without a null check.
    EXPECT_TRUE(LoadSoundSettings(folder / "nowhere")->Sounds.empty());
}

TEST(ShippedSoundTableTest, EverySoundTheGameUsesLoadsWithItsClip) {
    const char* dir = std::getenv("HOMEROOM_ASSETS");
    // Without the variable, the assets folder beside the running program is used. It is found
    // through Linux's /proc/self/exe, and read_symlink throws if that link cannot be read.
    auto assets =
        dir ? std::filesystem::path(dir) : std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    auto settings = LoadSoundSettings(assets);
    // This number must change along with the shipped table. Rows without a clip are skipped, so a
    // lost file lowers the count even if its name is not in the list below.
    EXPECT_EQ(settings->Sounds.size(), 45u);
    for (const char* name : {"BgMain", "ButtonClick", "ButtonClick1", "Cash", "LevelPassed", "yuhooMale"}) {
        Sound* sound = settings->Find(name);
        ASSERT_TRUE(sound) << name;
        EXPECT_GT(sound->audioClip->Seconds(), 0) << name;
    }
    EXPECT_EQ(settings->Find("BgMain")->type, SoundType::Music);
    EXPECT_TRUE(settings->Find("BgMain")->loop);
    EXPECT_EQ(settings->Find("ButtonClick1")->type, SoundType::UI);
}

} // namespace
} // namespace hr
