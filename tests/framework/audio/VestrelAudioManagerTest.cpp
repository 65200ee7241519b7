// The audio manager: channel choice, sound off, the registry, the sound
// gallery in the store, clip loading and unloading, music fades and ambient sounds.
#include "AudioTestSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "framework/audio/AmbientSound.h"

#include <cstdio>

namespace {

// Drives the audio manager over a mixer that is rendered by hand and a device clock that the test
// sets, so channel choice, sound ends and fades come out the same on every run. A test usually
// builds a manager as a local variable, calls InitializeAudio, registers sounds, requests playback
// and then looks at the channels, the mixer's playing count or the store. The sound, music and
// ambience switches sit in the fixture's application object, and the last two are set before
// InitializeAudio. Gallery tests work on numbered records in the store, which are read from 0 up
// to the first incomplete one.
class VestrelAudioManagerTest : public AudioManagerTestBase {
protected:
    // Index of the channel now holding the clip, or -1.
    static int ChannelWith(const VestrelAudioManager& manager, const std::shared_ptr<engine::AudioClip>& clip) {
        const auto& channels = manager.GetCommonAudioChannels();
        for (size_t i = 0; i < channels.size(); ++i) {
            // Holding the clip is not enough: a channel that has stopped may still have it, so it
            // must be playing too.
            if (channels[i]->GetSource().GetClip() == clip && channels[i]->IsPlaying()) {
                return int(i);
            }
        }
        return -1;
    }
    // Registers a long sound per name so channels stay busy until rendered.
    void RegisterLong(VestrelAudioManager& manager, const std::vector<std::string>& ids) {
        for (const auto& id : ids) {
            // Ten seconds are 480000 frames at 48000 per second, far more than these tests render,
            // so no sound ends by itself.
            manager.RegisterStockStaticSoundEffect(id, Tone(id, 10.0), 1.0f);
        }
    }
    std::vector<std::string> StoredIds() const {
        std::vector<std::string> ids;
        std::string id, name, file;
        // Reading stops at the first index without a full record, so each id's position in the
        // list is also its index in the store, and records behind a gap do not show up.
        for (int i = 0; VestrelAudioManager::ReadSoundFromExternalGallery(i, id, name, file); ++i) {
            ids.push_back(id);
        }
        return ids;
    }
};

TEST_F(VestrelAudioManagerTest, BusyChannelsGiveWayToTheOldestStart) {
    VestrelAudioManager manager(3, &mixer);
    manager.InitializeAudio();
    RegisterLong(manager, {"a", "b", "c", "d", "e", "f"});
    auto clip = [&](const char* id) { return manager.FindAudioElementById(id)->GetClip(); };

    device.realtime = 1.0;
    // The first three sounds fill channels 0, 1 and 2 in order, with start times 1.0, 2.0 and 3.0.
    manager.PlaySoundEffect("a", 1);
    device.realtime = 2.0;
    manager.PlaySoundEffect("b", 1);
    device.realtime = 3.0;
    manager.PlaySoundEffect("c", 1);
    EXPECT_EQ(ChannelWith(manager, clip("c")), 2);

    // All busy: the one started at 1.0 is cut off, then the one from 2.0.
    device.realtime = 4.0;
    manager.PlaySoundEffect("d", 1);
    EXPECT_EQ(ChannelWith(manager, clip("d")), 0);
    // The channel of "a" now holds "d", so the cut-off sound is found nowhere.
    EXPECT_EQ(ChannelWith(manager, clip("a")), -1);
    device.realtime = 5.0;
    // Channel 0 was renewed at 4.0, which leaves channel 1 with 2.0 as the oldest start.
    manager.PlaySoundEffect("e", 1);
    EXPECT_EQ(ChannelWith(manager, clip("e")), 1);

    // A free channel is taken before any busy one, however old.
    manager.GetCommonAudioChannels()[2]->Stop();
    device.realtime = 6.0;
    manager.PlaySoundEffect("f", 1);
    EXPECT_EQ(ChannelWith(manager, clip("f")), 2);
    // Reusing the channel replaces its start time of 3.0, so it counts as the newest from now on.
    EXPECT_DOUBLE_EQ(manager.GetCommonAudioChannels()[2]->GetLastStartTimestamp(), 6.0);
}

TEST_F(VestrelAudioManagerTest, SameStartTimeFavoursTheFirstChannelInTheList) {
    VestrelAudioManager manager(3, &mixer);
    manager.InitializeAudio();
    RegisterLong(manager, {"a", "b", "c", "d"});
    device.realtime = 7.0;
    for (const char* id : {"a", "b", "c"}) {
        manager.PlaySoundEffect(id, 1);
    }
    // All three started at 7.0, and only a strictly earlier start beats a channel found before.
    // Asking does not reserve the channel: "d" below still gets channel 0.
    EXPECT_EQ(manager.GetAvailableCommonAudioChannel(), manager.GetCommonAudioChannels()[0].get());
    // A later channel that started earlier still wins.
    device.realtime = 8.0;
    manager.PlaySoundEffect("d", 1); // takes channel 0 at 8.0
    // The start times are now 8.0, 7.0 and 7.0, so channel 1 is the first of the two oldest.
    EXPECT_EQ(manager.GetAvailableCommonAudioChannel(), manager.GetCommonAudioChannels()[1].get());
}

TEST_F(VestrelAudioManagerTest, ChannelsComeFreeWhenTheirSoundEnds) {
    VestrelAudioManager manager(2, &mixer);
    manager.InitializeAudio();
    // 0.01 seconds at 48000 frames per second make 480 frames, exactly what is rendered below.
    manager.RegisterStockStaticSoundEffect("short", Tone("short", 0.01), 1.0f);
    manager.PlaySoundEffect("short", 1);
    // The same clip may sound twice at once, each time on its own channel.
    manager.PlaySoundEffect("short", 1);
    EXPECT_EQ(mixer.GetNumPlaying(), 2);
    mixer.Render(480);
    EXPECT_EQ(mixer.GetNumPlaying(), 0);
    EXPECT_EQ(manager.GetAvailableCommonAudioChannel(), manager.GetCommonAudioChannels()[0].get());
}

TEST_F(VestrelAudioManagerTest, RequestsThatCannotPlayAreDropped) {
    // No channels at all.
    VestrelAudioManager empty(0, &mixer);
    // A manager without channels must survive set-up and requests; its channel search answers
    // null.
    empty.InitializeAudio();
    empty.RegisterStockStaticSoundEffect("a", Tone("a", 1), 1.0f);
    EXPECT_EQ(empty.GetAvailableCommonAudioChannel(), nullptr);
    empty.PlaySoundEffect("a", 1);
    // PlaySound takes a bare clip and skips the registry, so this path is checked separately.
    empty.PlaySound(Tone("b", 1), 1, 1);

    VestrelAudioManager manager(2, &mixer);
    manager.InitializeAudio();
    // Unknown id, an element without a clip, a dynamic element with no path, an external one not loaded yet.
    manager.RegisterStockStaticSoundEffect("noclip", nullptr, 1.0f);
    manager.RegisterStockDynamicSoundEffect("dynamic", "Dynamic", "Sounds\\x", 1.0f);
    manager.RegisterAudioElement(AudioElement::CreateExternalSound("ext", "Ext", "/nowhere.wav"));
    for (const char* id : {"missing", "noclip", "dynamic", "ext"}) {
        manager.PlaySoundEffect(id, 1);
    }
    EXPECT_EQ(mixer.GetNumPlaying(), 0);
    // A dropped request must not stamp the channel either, or a channel that played nothing would
    // look recently used when the oldest is sought.
    EXPECT_DOUBLE_EQ(manager.GetCommonAudioChannels()[0]->GetLastStartTimestamp(), 0.0);
}

TEST_F(VestrelAudioManagerTest, SoundOffStopsNewSoundsOnly) {
    VestrelAudioManager manager(2, &mixer);
    manager.InitializeAudio();
    RegisterLong(manager, {"a", "b"});
    device.realtime = 1.0;
    manager.PlaySoundEffect("a", 1);

    // The switch is looked at when a sound is requested, so it is turned off only after "a" has
    // started.
    app->SetSoundEnabled(false);
    device.realtime = 2.0;
    manager.PlaySoundEffect("b", 1);
    manager.PlaySound(Tone("bare", 1), 1, 1);
    // The running sound goes on; nothing new started and no timestamp moved.
    EXPECT_EQ(mixer.GetNumPlaying(), 1);
    // A sample from the middle of ten rendered frames proves that "a" is really heard, not just
    // marked as playing.
    EXPECT_NE(mixer.Render(10)[5], 0.0f);
    EXPECT_DOUBLE_EQ(manager.GetCommonAudioChannels()[0]->GetLastStartTimestamp(), 1.0);
    EXPECT_DOUBLE_EQ(manager.GetCommonAudioChannels()[1]->GetLastStartTimestamp(), 0.0);

    app->SetSoundEnabled(true);
    // "a" still holds channel 0, so "b" takes channel 1 and two sounds play.
    manager.PlaySoundEffect("b", 1);
    EXPECT_EQ(mixer.GetNumPlaying(), 2);
}

TEST_F(VestrelAudioManagerTest, EffectPlaysWithItsPitchAndTheRequestedVolume) {
    VestrelAudioManager manager(1, &mixer);
    manager.InitializeAudio();
    manager.RegisterStockStaticSoundEffect("hi", Tone("hi", 0.1, 0.5f), 1.5f);
    manager.PlaySoundEffect("hi", 0.5f);
    const auto& source = manager.GetCommonAudioChannels()[0]->GetSource();
    EXPECT_FLOAT_EQ(source.GetPitch(), 1.5f);
    EXPECT_FLOAT_EQ(source.GetVolume(), 0.5f);
    EXPECT_FALSE(source.GetLoop());
    // Clip level 0.5 times volume 0.5 gives 0.25. The pitch does not disturb this, because a
    // constant level stays the same at any speed.
    EXPECT_FLOAT_EQ(mixer.Render(1)[0], 0.25f);

    manager.StopAllSounds();
    EXPECT_EQ(mixer.GetNumPlaying(), 0);
}

TEST_F(VestrelAudioManagerTest, RegistryFindsTheFirstAndRemovesAll) {
    VestrelAudioManager manager(1, &mixer);
    // The elements need no clip here, as only the registry is under test.
    auto first = manager.RegisterStockStaticSoundEffect("dup", "First", nullptr, 1.0f);
    manager.RegisterStockStaticSoundEffect("dup", "Second", nullptr, 1.0f);
    auto other = manager.RegisterStockStaticSoundEffect("other", nullptr, 2.0f);
    EXPECT_EQ(manager.GetAudioCollection().size(), 3u); // no duplicate check
    EXPECT_EQ(manager.FindAudioElementById("dup"), first);
    // Ids are compared with their case, so "Dup" is not "dup".
    EXPECT_EQ(manager.FindAudioElementById("Dup"), nullptr);
    // The overload without a friendly name uses the id in its place.
    EXPECT_EQ(other->GetFriendlyName(), "other");

    // Lookup returns the first match, but removal takes every element with the id, so only "other"
    // is left of the three.
    manager.RemoveAudioElement("dup");
    ASSERT_EQ(manager.GetAudioCollection().size(), 1u);
    EXPECT_EQ(manager.GetAudioCollection()[0], other);
}

TEST_F(VestrelAudioManagerTest, OnlyTheFirstManagerIsInstalled) {
    // A plain pointer is kept because ownership passes to Install, and the address is needed to
    // see which manager stayed.
    auto* first = new VestrelAudioManager(1, &mixer);
    EXPECT_TRUE(VestrelAudioManager::Install(std::unique_ptr<VestrelAudioManager>(first)));
    EXPECT_FALSE(VestrelAudioManager::Install(std::make_unique<VestrelAudioManager>(2, &mixer)));
    EXPECT_EQ(VestrelAudioManager::Instance(), first);
    VestrelAudioManager::Uninstall();
    EXPECT_EQ(VestrelAudioManager::Instance(), nullptr);
}

TEST_F(VestrelAudioManagerTest, FirstStartSetsUpTheInstalledManager) {
    // The record must be stored before Start, since the gallery is read during that first start.
    SaveRecord(0, "g0", "Rain", "/sounds/rain.wav");
    auto* manager = new VestrelAudioManager(3, &mixer);
    VestrelAudioManager::Install(std::unique_ptr<VestrelAudioManager>(manager));
    app->Start();
    EXPECT_EQ(manager->GetCommonAudioChannels().size(), 3u);
    EXPECT_EQ(manager->GetNumberOfSoundsInExternalGallery(), 1);
    // The application's music hook is off by default, so no music channel is created.
    EXPECT_EQ(manager->GetBackgroundMusicAudioChannel(), nullptr);
}

// --- Sound gallery ---

TEST_F(VestrelAudioManagerTest, GalleryStopsAtTheFirstGapAndSkipsIncompleteRecords) {
    SaveRecord(0, "g0", "Rain", "/sounds/rain.wav");
    SaveRecord(1, "g1", "", "/sounds/empty-name.wav"); // read, not registered
    SaveRecord(2, "g2", "Bell", "/sounds/bell.wav");
    SaveRecord(4, "g4", "Wind", "/sounds/wind.wav"); // behind the gap at 3
    prefs.SetString("SoundGallery/5/Id", "half");    // a record needs all three keys

    VestrelAudioManager manager(1, &mixer);
    manager.RegisterSoundsFromExternalGallery();
    const auto gallery = manager.GetExternalGallery();
    // Index 1 is complete but has an empty name, so it is skipped and reading goes on; index 3 is
    // missing, so reading ends there. That leaves "g0" and "g2".
    ASSERT_EQ(gallery.size(), 2u);
    EXPECT_EQ(gallery[0]->GetId(), "g0");
    EXPECT_EQ(gallery[0]->GetFriendlyName(), "Rain");
    EXPECT_EQ(gallery[0]->GetFilename(), "/sounds/rain.wav");
    EXPECT_TRUE(gallery[0]->IsLoadTypeDynamicExternal());
    // A record holds no pitch, so gallery sounds get the neutral 1.0.
    EXPECT_FLOAT_EQ(gallery[0]->GetPitch(), 1.0f);
    EXPECT_EQ(gallery[1]->GetId(), "g2");
    // This is the index in the store, not the place in the registered list, where "g2" comes
    // second.
    EXPECT_EQ(VestrelAudioManager::GetExternalGalleryIndex("g2"), 2);
    EXPECT_EQ(VestrelAudioManager::GetExternalGalleryIndex("g4"), -1);
}

TEST_F(VestrelAudioManagerTest, RemovingTheMiddleRecordMovesTheLaterOnesDown) {
    SaveRecord(0, "g0", "Rain", "/a.wav");
    SaveRecord(1, "g1", "Bell", "/b.wav");
    SaveRecord(2, "g2", "Wind", "/c.wav");
    VestrelAudioManager manager(1, &mixer);
    manager.RegisterSoundsFromExternalGallery();

    // The record at index 2 is moved to index 1 and the keys at 2 are deleted, so the numbering
    // stays without a gap. A gap would hide the records behind it.
    manager.RemoveSoundFromExternalGallery("g1");
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"g0", "g2"}));
    std::string id, name, file;
    ASSERT_TRUE(VestrelAudioManager::ReadSoundFromExternalGallery(1, id, name, file));
    EXPECT_EQ(name, "Wind");
    EXPECT_EQ(file, "/c.wav");
    // Keys left behind here would be read as a second copy of "g2".
    EXPECT_FALSE(HasAnyKeyAt(2));
    EXPECT_EQ(manager.FindAudioElementById("g1"), nullptr);
    EXPECT_EQ(manager.GetNumberOfSoundsInExternalGallery(), 2);

    // Unknown ids change nothing; removing the rest empties the store.
    manager.RemoveSoundFromExternalGallery("nope");
    EXPECT_EQ(StoredIds().size(), 2u);
    // Removes the last record first and then the only one left, so both ends of the move are
    // covered: neither case has a later record to bring down.
    manager.RemoveSoundFromExternalGallery("g2");
    manager.RemoveSoundFromExternalGallery("g0");
    EXPECT_TRUE(StoredIds().empty());
    EXPECT_FALSE(HasAnyKeyAt(0));
    EXPECT_FALSE(HasAnyKeyAt(1));
}

TEST_F(VestrelAudioManagerTest, RecordsThatWereNotRegisteredAreNeitherLostNorOverwritten) {
    // Record 0 has an empty name, so only record 1 is registered.
    SaveRecord(0, "g0", "", "/a.wav");
    SaveRecord(1, "g1", "Bell", "/b.wav");
    VestrelAudioManager manager(1, &mixer);
    manager.RegisterSoundsFromExternalGallery();
    // One sound is registered but two are stored. Taking this count as the next free index would
    // give 1 and overwrite "g1".
    ASSERT_EQ(manager.GetNumberOfSoundsInExternalGallery(), 1);

    // A new sound goes after every stored record, not over record 1.
    manager.AddNewSoundToExternalGallery("Wind", "/c.wav", "g2");
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"g0", "g1", "g2"}));

    // Removing record 0 moves both later records down: none is stranded behind a gap.
    manager.RemoveSoundFromExternalGallery("g0");
    // "g0" was never registered, so the removal has to search the store for it and not just the
    // registry.
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"g1", "g2"}));
    EXPECT_FALSE(HasAnyKeyAt(2));
}

TEST_F(VestrelAudioManagerTest, AddingASoundStoresItWithANewIdAndCountsIt) {
    VestrelAudioManager manager(1, &mixer);
    // The first id drawn ("000…0") is taken, so a second one is drawn.
    manager.RegisterAudioElement(AudioElement::CreateExternalSound(std::string(32, '0'), "Taken", "/t.wav"));
    SaveRecord(0, std::string(32, '0'), "Taken", "/t.wav");
    // An id is drawn one hexadecimal digit at a time, so these 32 values spell the id that is
    // already taken.
    for (int i = 0; i < 32; ++i) {
        random.script.push_back(0);
    }
    for (int i = 0; i < 32; ++i) {
        // The next 32 values run from 0 to 15 twice, which gives the digits 0 to f twice.
        random.script.push_back(i % 16);
    }
    // No id is passed, which is what makes the manager draw one.
    auto element = manager.AddNewSoundToExternalGallery("Bell", "/sounds/bell.wav");
    EXPECT_EQ(element->GetId(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(manager.FindAudioElementById(element->GetId()), element);
    // The taken sound is stored at index 0, so the new one goes to 1.
    EXPECT_EQ(VestrelAudioManager::GetExternalGalleryIndex(element->GetId()), 1);
    EXPECT_EQ(app->GetNumExternalAddedSounds(), 1);
    EXPECT_EQ(prefs.GetInt(VestrelApp::ROUTE_MISC_NUMEXTERNALADDEDSOUNDS), 1);
    // The taken sound and the new one are both external, so the chooser offers both.
    EXPECT_EQ(manager.GetSoundChooserExternalSounds().size(), 2u);
}

// --- Loading and unloading ---

class PackagedSound : public AudioElement {
public:
    // Starts without a clip and with the load type for packaged resources, so the manager has to
    // find the clip through GetSoundPath. The id also serves as the friendly name.
    PackagedSound(const std::string& id, std::string path_)
        : AudioElement(id, id, "", nullptr, eAudioType::SoundEffect, eLoadType::DynamicResources, 1.0f),
          path(std::move(path_)) {}
    std::string GetSoundPath() const override { return path; }
    std::string path;
};

TEST_F(VestrelAudioManagerTest, DynamicSoundsLoadOnDemandAndUnloadOnRequest) {
    int loads = 0;
    // The loader is registered with a backslash, while the element below names "Sounds/door"; the
    // load succeeds only if both spellings lead to the same entry. The counter shows how often the
    // clip is really produced.
    engine::AudioClipRegistry::RegisterLoader("Sounds\\door", [&] {
        ++loads;
        return Tone("door", 0.05);
    });
    VestrelAudioManager manager(1, &mixer);
    manager.InitializeAudio();
    auto packaged = std::static_pointer_cast<AudioElement>(std::make_shared<PackagedSound>("door", "Sounds/door"));
    manager.RegisterAudioElement(packaged);
    auto fixed = manager.RegisterStockStaticSoundEffect("fixed", Tone("fixed", 0.05), 1.0f);
    auto external = manager.RegisterAudioElement(AudioElement::CreateExternalSound("ext", "Ext", "/x.wav"));
    // The clip is set by hand, so unloading can be checked without a file.
    external->SetClip(Tone("ext", 0.05));

    // The first request loads the clip and plays it within the same call, so no earlier loading
    // step is needed.
    manager.PlaySoundEffect("door", 1);
    EXPECT_EQ(mixer.GetNumPlaying(), 1);
    EXPECT_NE(packaged->GetClip(), nullptr);
    EXPECT_EQ(loads, 1);

    // Only the selected kinds go; playing sounds stop first; the registry drops the unused clip.
    manager.UnloadDynamicSounds(true, false);
    // The first flag selects packaged sounds and the second external ones, so the external clip
    // survives this call and goes with the next.
    EXPECT_EQ(mixer.GetNumPlaying(), 0);
    EXPECT_EQ(packaged->GetClip(), nullptr);
    EXPECT_NE(external->GetClip(), nullptr);
    EXPECT_NE(fixed->GetClip(), nullptr);
    EXPECT_FALSE(engine::AudioClipRegistry::IsLoaded("Sounds\\door"));

    manager.UnloadDynamicSounds(true, true);
    EXPECT_EQ(external->GetClip(), nullptr);
    EXPECT_NE(fixed->GetClip(), nullptr); // static clips never unload

    manager.PlaySoundEffect("door", 1);
    // The registry had let the clip go, so this request runs the loader a second time.
    EXPECT_EQ(loads, 2);
}

TEST_F(VestrelAudioManagerTest, ExternalFilesLoadOnLaterFrames) {
    const std::string good = std::string(HALCYRA_BINARY_DIR) + "/audio-manager-test.wav";
    // Stops the test if the file cannot be written, as the loading below depends on it.
    ASSERT_TRUE(engine::WavFile::Save(*Tone("file", 0.01), good));
    VestrelAudioManager manager(1, &mixer);
    manager.InitializeAudio();
    auto ok = manager.AddNewSoundToExternalGallery("Good", good, "ok");
    // A path without a file is still accepted into the gallery; it fails only when the file is to
    // be read.
    auto bad = manager.AddNewSoundToExternalGallery("Bad", good + ".missing", "bad");
    // This call only queues the files. Update does the reading, which is why the clip is still
    // null on the next line.
    manager.LoadDynamicExternalSounds(manager.GetExternalGallery());
    EXPECT_EQ(ok->GetClip(), nullptr); // nothing is read in the same frame

    // Three frames must be enough for both entries; the failing one must not hold up the other.
    for (int frame = 0; frame < 3; ++frame) {
        manager.Update();
    }
    ASSERT_NE(ok->GetClip(), nullptr);
    // 0.01 seconds at 48000 frames per second, so the whole file came back.
    EXPECT_EQ(ok->GetClip()->GetFrameCount(), 480);
    EXPECT_EQ(bad->GetClip(), nullptr);
    manager.PlaySoundEffect("bad", 1);
    EXPECT_EQ(mixer.GetNumPlaying(), 0);
    manager.PlaySoundEffect("ok", 1);
    EXPECT_EQ(mixer.GetNumPlaying(), 1);
    std::remove(good.c_str());
}

// --- Music and ambient sounds, inactive in the game but kept working ---

TEST_F(VestrelAudioManagerTest, WithoutTheHooksThereIsNoMusicOrAmbience) {
    // The sound would start by itself in a scene, so silence below shows that the application's
    // hook keeps it from being collected.
    AmbientSound ambient(mixer, "birds", true);
    ambient.GetSource()->SetClip(Tone("birds", 1));
    VestrelAudioManager manager(1, &mixer);
    manager.InitializeAudio();
    manager.RegisterBackgroundMusic("theme", Tone("theme", 5), 1.0f);
    // Registering a track is allowed without the hook, but the request to play it must have no
    // effect.
    manager.PlayBackgroundMusic("theme", 1, 0);
    manager.Update();
    manager.OnSceneStarted();
    EXPECT_EQ(manager.GetBackgroundMusicAudioChannel(), nullptr);
    EXPECT_EQ(manager.GetMusicState(), VestrelAudioManager::BackgroundMusicState::NoMusic);
    // With no track playing there is no position to report, so the answer is 0.
    EXPECT_FLOAT_EQ(manager.StopBackgroundMusic(), 0.0f);
    EXPECT_TRUE(manager.GetAmbientAudioChannels().empty());
    EXPECT_EQ(mixer.GetNumPlaying(), 0);
}

TEST_F(VestrelAudioManagerTest, MusicFadesInAndOutOverHalfASecond) {
    using State = VestrelAudioManager::BackgroundMusicState;
    // The hook must be on before InitializeAudio, which creates the music channel only then.
    app->hasBackgroundMusic = true;
    VestrelAudioManager manager(1, &mixer);
    manager.InitializeAudio();
    ASSERT_NE(manager.GetBackgroundMusicAudioChannel(), nullptr);
    AudioChannel& music = *manager.GetBackgroundMusicAudioChannel();
    manager.RegisterBackgroundMusic("one", Tone("one", 5), 1.0f);
    manager.RegisterBackgroundMusic("two", Tone("two", 5), 1.0f);

    manager.PlayBackgroundMusic("one", 0.8f, 1.0f);
    EXPECT_EQ(manager.GetMusicState(), State::NoMusic); // starts on the next frame
    // Takes the seconds passed as its argument. The test calls it directly instead of Update to
    // have exact steps.
    manager.ControlBackgroundMusic(0.1f);
    EXPECT_EQ(manager.GetMusicState(), State::FadeIn);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(music.GetSource().GetLoop());
    // The last argument of the request is the position in seconds at which the track begins.
    EXPECT_NEAR(music.GetSource().GetTime(), 1.0f, 1e-4f);
    // The step that starts the track does not count towards the fade, so the volume is still 0
    // although 0.1 seconds were passed.
    EXPECT_FLOAT_EQ(music.GetVolume(), 0.0f);
    manager.ControlBackgroundMusic(0.25f);
    // 0.25 of 0.5 seconds is half the fade, and half of the requested 0.8 is 0.4.
    EXPECT_NEAR(music.GetVolume(), 0.4f, 1e-5f); // half way after a quarter second
    manager.ControlBackgroundMusic(0.25f);
    EXPECT_EQ(manager.GetMusicState(), State::Normal);

    // A new request fades the current track out first, then starts.
    manager.PlayBackgroundMusic("two", 0.5f, 0);
    manager.ControlBackgroundMusic(0.1f);
    EXPECT_EQ(manager.GetMusicState(), State::FadeOut);
    // The limit of ten steps makes a stuck fade fail instead of hanging. Half a second needs about
    // five steps of 0.1, with room for rounding.
    for (int i = 0; i < 10 && manager.GetMusicState() == State::FadeOut; ++i) {
        manager.ControlBackgroundMusic(0.1f);
    }
    EXPECT_EQ(manager.GetMusicState(), State::NoMusic);
    // The waiting track starts one step after the old one has gone silent, so NoMusic is seen in
    // between.
    manager.ControlBackgroundMusic(0.1f);
    EXPECT_EQ(manager.GetMusicState(), State::FadeIn);
    EXPECT_EQ(music.GetSource().GetClip(), manager.FindAudioElementById("two")->GetClip());

    // Stopping drops a waiting request and fades out.
    manager.PlayBackgroundMusic("one", 1, 0);
    mixer.Render(4800);
    // "two" began at position 0 and 4800 rendered frames are 0.1 seconds, so the call returns the
    // position reached in the track.
    EXPECT_NEAR(manager.StopBackgroundMusic(), 0.1f, 1e-3f);
    EXPECT_FALSE(manager.GetNextClipInfo().has_value());
    // Stopping does not cut the track off: it fades out, even from the middle of its fade-in.
    EXPECT_EQ(manager.GetMusicState(), State::FadeOut);

    // Sound off: no new music is queued.
    app->SetSoundEnabled(false);
    manager.PlayBackgroundMusic("one", 1, 0);
    EXPECT_FALSE(manager.GetNextClipInfo().has_value());
}

TEST_F(VestrelAudioManagerTest, AmbientSoundsOfTheSceneAreCollectedAndLoopingOnesStart) {
    app->hasAmbientSounds = true;
    // The last argument says whether the sound starts with the scene. Both sounds are declared
    // before the manager, so they are destroyed after it.
    AmbientSound birds(mixer, "birds", true);
    AmbientSound door(mixer, "door", false);
    birds.GetSource()->SetClip(Tone("birds", 1));
    door.GetSource()->SetClip(Tone("door", 1));
    VestrelAudioManager manager(1, &mixer);
    manager.InitializeAudio();
    device.realtime = 3.0;
    manager.OnSceneStarted();

    const auto& ambient = manager.GetAmbientAudioChannels();
    ASSERT_EQ(ambient.size(), 2u);
    // The sounds are collected in the order in which they were created.
    EXPECT_EQ(ambient[0].first, "birds");
    EXPECT_TRUE(ambient[0].second->IsPlaying());
    EXPECT_TRUE(birds.GetSource()->GetLoop());
    EXPECT_DOUBLE_EQ(ambient[0].second->GetLastStartTimestamp(), 3.0);
    // "door" is collected too but waits for PlayAmbientSound.
    EXPECT_FALSE(ambient[1].second->IsPlaying());
    EXPECT_FALSE(door.GetPlayOnStart());

    app->SetSoundEnabled(false);
    // Ambient requests obey the sound switch as effects do: dropped while it is off, not kept for
    // later.
    manager.PlayAmbientSound("door");
    EXPECT_FALSE(door.GetSource()->IsPlaying());
    app->SetSoundEnabled(true);
    manager.PlayAmbientSound("door");
    EXPECT_TRUE(door.GetSource()->IsPlaying());

    // The next scene collects afresh.
    manager.OnSceneStarted();
    // The old list is cleared first; otherwise the same two sounds would be listed twice, making
    // four.
    EXPECT_EQ(manager.GetAmbientAudioChannels().size(), 2u);
}

}
