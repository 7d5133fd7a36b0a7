// The sound system in a roster of its own: one-shot sounds from per-clip pools of copies of a model
// source, the repeat guard, the volumes, and spawn sounds, through a recording audio output.
#include "framework/sound/SoundSystem.h"

#include <gtest/gtest.h>

#include "ServicesWorld.h"
#include "framework/sound/SpawnSoundComponent.h"

using Kelbrin::SoundSystem;
using Platform::AudioClip;
using Platform::AudioSource;
using Platform::Vec3;

namespace {

// One frame is half of the 0.1 s repeat guard, so the cases can land on either side of it.
constexpr float FRAME = 0.05f;

// The clips last 0.3 s, longer than the repeat guard, so a clip can be due for a repeat while its
// first source still sounds.
struct SoundWorld : KelbrinTest::ServicesWorld {
    AudioClip hit;
    AudioClip coin;
    AudioClip music;
    AudioSource* bgm = nullptr;
    AudioSource* ambient = nullptr;
    AudioSource* model = nullptr;
    SoundSystem* sound = nullptr;

    SoundWorld() {
        hit.duration = 0.3f;
        coin.duration = 0.3f;
        music.duration = 4.0f;
        bgm = &Source("bgm");
        bgm->clip = &music;
        bgm->loop = true;
        ambient = &Source("ambient");
        // The one-shot model waits switched off; its copies switch themselves off when their sound ends.
        model = &Source("sfx_model");
        model->switchOffWhenDone = true;
        model->GetSceneObject().SetActive(false);
        auto system = std::make_unique<SoundSystem>(bgm, ambient, model);
        // The pointer is kept because Start takes over ownership; the cases need it to call the
        // system directly.
        sound = system.get();
        Start(std::move(system));
    }
    AudioSource& Source(const char* name) { return scene.CreateObject(name).AddBehaviour<AudioSource>(); }
    // Compares clips by address, so two clips with equal durations are still counted apart.
    int PlaysOf(const AudioClip& clip) const {
        int n = 0;
        for (const auto& p : audio.played) {
            n += p.clip == &clip ? 1 : 0;
        }
        return n;
    }
};

} // namespace

TEST_F(SoundWorld, TheSameClipIsNotStartedAgainWithinATenthOfASecond) {
    sound->PlaySoundOneShot(hit, {1, 0, 0});
    Frame(FRAME);
    sound->PlaySoundOneShot(hit, {2, 0, 0});
    EXPECT_EQ(PlaysOf(hit), 1) << "0.05 s apart";
    // Two more frames bring the time since the first start to 0.15 s, clear of the boundary at
    // 0.1.
    Frame(FRAME);
    Frame(FRAME);
    sound->PlaySoundOneShot(hit, {3, 0, 0});
    EXPECT_EQ(PlaysOf(hit), 2) << "0.15 s apart";
    sound->PlaySoundOneShot(coin, {4, 0, 0});
    EXPECT_EQ(PlaysOf(coin), 1) << "another clip has a pool of its own";
    // The coin is the latest play recorded, so the guard on the hit clip did not hold it back.
    EXPECT_EQ(audio.played.back().position, Vec3(4, 0, 0));
}

TEST_F(SoundWorld, ASourceIsReusedOnceItsObjectHasSwitchedItselfOff) {
    sound->PlaySoundOneShot(hit, {});
    // Three frames make 0.15 s: past the repeat guard, but short of the clip's 0.3 s, so the first
    // copy is still busy.
    Frames(3, FRAME);
    // The first copy still sounds: a second one is made.
    sound->PlaySoundOneShot(hit, {});
    const SoundSystem::SoundFXPool& pool = sound->soundFXPools.at(&hit);
    ASSERT_EQ(pool.sources.size(), 2u);
    EXPECT_NE(pool.sources[0].Get(), pool.sources[1].Get());
    EXPECT_NE(pool.sources[0].Get(), model) << "copies, never the model itself";
    // Both end; the next sound takes the first copy again.
    Frames(10, FRAME);
    EXPECT_FALSE(pool.sources[0]->GetSceneObject().ActiveSelf());
    sound->PlaySoundOneShot(hit, {7, 0, 0});
    // No third copy is made, and the first one is switched on again and moved to the new position.
    EXPECT_EQ(pool.sources.size(), 2u);
    EXPECT_TRUE(pool.sources[0]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.sources[0]->GetSceneObject().Position(), Vec3(7, 0, 0));
}

TEST_F(SoundWorld, VolumeChangesApplyToLaterSoundsAndToTheMusicAndAmbienceAtOnce) {
    // The music starts first, which makes it the front entry of the recorded plays and the
    // one-shot sound the back one.
    bgm->Play();
    bus().onChangeSoundFXVolume.Raise(0.5f);
    bus().onChangeBGMVolume.Raise(0.3f);
    bus().onChangeAmbientSoundVolume.Raise(0.2f);
    sound->PlaySoundOneShot(hit, {});
    EXPECT_FLOAT_EQ(audio.played.back().volume, 0.5f);
    // The entry was recorded before the change, so the new volume must have reached a sound that
    // was already playing.
    EXPECT_FLOAT_EQ(audio.played.front().volume, 0.3f) << "the playing music";
    EXPECT_FLOAT_EQ(bgm->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(ambient->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(sound->bgmSoundVolume, 0.3f);
}

TEST_F(SoundWorld, ARegisteredEntityWithASpawnSoundPlaysItWhereItStands) {
    Kelbrin::Entity& entity = MakeEntity<Kelbrin::SpawnSoundComponent>({5, 0, 2});
    // Has to be set before the spawn event, since that event is what triggers the sound.
    entity.GetComponent<Kelbrin::SpawnSoundComponent>()->spawnSound = &coin;
    bus().OnSpawnedEntity.Raise(entity);
    ASSERT_EQ(PlaysOf(coin), 1);
    EXPECT_EQ(audio.played.back().position, Vec3(5, 0, 2));
    // Without a sound, or without the component, nothing plays.
    Kelbrin::Entity& silent = MakeEntity<Kelbrin::SpawnSoundComponent>();
    // This entity has the component but no clip assigned, so the count must stay at the one coin
    // sound.
    bus().OnSpawnedEntity.Raise(silent);
    EXPECT_EQ(audio.played.size(), 1u);
}

using SoundSystemWithoutSources = KelbrinTest::ServicesWorld;

// With all three sources null, neither a one-shot sound nor a volume change may fail.
TEST_F(SoundSystemWithoutSources, KeepsThePoolButPlaysNothing) {
    auto system = std::make_unique<SoundSystem>(nullptr, nullptr, nullptr);
    SoundSystem& sound = *system;
    Start(std::move(system));
    AudioClip clip;
    sound.PlaySoundOneShot(clip, {});
    bus().onChangeBGMVolume.Raise(0.4f);
    EXPECT_TRUE(audio.played.empty());
    // The clip gets its pool entry even so, but the entry stays empty because there is no model to
    // copy.
    EXPECT_TRUE(sound.soundFXPools.at(&clip).sources.empty());
}
