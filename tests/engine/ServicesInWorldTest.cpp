/*
 * Runs bundle loading, preferences and audio inside a live world, where frames, pause, resume and
 * quit drive them. The bundle test starts a routine on a component and steps frames until its flag
 * is set. The other two attach a service to the world, change the world's state and then check the
 * file or the mixer.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/io/Bundle.h"
#include "engine/system/Preferences.h"
#include "support/TempFolder.h"
#include "support/WavFile.h"
#include "support/WorldFixture.h"
#include "support/ZipWriter.h"

#include <SDL_mixer.h>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace
{

using Orv::Test::TempFolder;

/// Awaits a bundle as the asset manager's load routine does.
class BundleWaiter : public Engine::Component
{
public:
    std::shared_ptr<Engine::Bundle> bundle;
    std::string error;
    bool finished = false;

    // Both parameters are taken by value because the routine's frame must own them across the
    // suspension; references to the caller's temporaries would dangle.
    Engine::Routine Load(std::filesystem::path root, std::string folder)
    {
        const std::shared_ptr<Engine::BundleLoad> load = Engine::Bundle::LoadAsync(root, folder);
        co_await Engine::Await(load);
        bundle = load->Result();
        error = load->Error();
        // Set last, because the stepping loop polls this flag and the test then reads the result
        // and the error.
        finished = true;
    }
};

class ServicesInWorld : public WorldFixture
{
protected:
    /// Steps frames, with a little real time between them for the worker, until done or a few seconds passed.
    template <class F>
    void StepUntil(F done)
    {
        // The sleeps alone add up to 500 x 5 ms = 2.5 s. Running out of tries is not reported, so
        // callers must check the outcome themselves.
        for (int i = 0; i < 500 && !done(); ++i)
        {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST_F(ServicesInWorld, ARoutineAwaitsABundleLoadAndItsFailure)
{
    TempFolder root;
    Orv::Test::WriteZip(root / "visual.sd", {{"Hero.xml", "<Hero/>"}});
    auto* waiter = Engine::Node::Create("Loader")->AddComponent<BundleWaiter>();
    // The folder is asked for as "Visual" while the archive on disk is visual.sd, so this also
    // covers the mapping to a lower-case file name.
    waiter->StartRoutine(waiter->Load(root.Path(), "Visual"));
    StepUntil([&] { return waiter->finished; });
    ASSERT_TRUE(waiter->bundle) << waiter->error;
    EXPECT_TRUE(waiter->bundle->Has("Hero.xml"));

    // No story.sd was written, so this load must still finish, with a null bundle and an error
    // that names the file.
    auto* failing = Engine::Node::Create("Loader2")->AddComponent<BundleWaiter>();
    failing->StartRoutine(failing->Load(root.Path(), "Story"));
    StepUntil([&] { return failing->finished; });
    EXPECT_TRUE(failing->finished);
    EXPECT_FALSE(failing->bundle);
    EXPECT_NE(failing->error.find("story.sd"), std::string::npos) << failing->error;
}

TEST_F(ServicesInWorld, PreferencesAreSavedOnPauseAndOnQuit)
{
    TempFolder folder;
    const auto path = folder / "preferences.json";
    Engine::Preferences prefs;
    ASSERT_TRUE(prefs.Open(path));
    prefs.AttachTo(GetWorld());

    prefs.SetInt("PlaySpeed", 1);
    GetWorld().Pause();
    EXPECT_FALSE(prefs.IsDirty());
    GetWorld().Resume();

    // Changed after the resume, so the save made by the pause cannot contain it; only a later save
    // can.
    prefs.SetString("release_pref_blocks_to_save", "journal");
    GetWorld().Quit();
    Step();
    // A second object reads what is on disk while the first is still alive, so the first one's
    // destructor cannot have done the saving.
    Engine::Preferences reloaded;
    ASSERT_TRUE(reloaded.Open(path));
    EXPECT_EQ(reloaded.GetInt("PlaySpeed"), 1);
    EXPECT_EQ(reloaded.GetString("release_pref_blocks_to_save"), "journal");
}

TEST_F(ServicesInWorld, AnAudioSourcePausesWithTheWorldAndFallsSilentWithItsNode)
{
    // SDL reads the driver name when audio starts, so any running audio is shut down first and
    // started again without a real device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Audio::Shutdown();
    ASSERT_TRUE(Engine::Audio::Start());
    {
        // The inner block drops this reference to the clip before audio is shut down.
        const auto theme = Engine::AudioClip::FromBytes(Orv::Test::MakeWav(5.0f), "theme");
        ASSERT_TRUE(theme);
        Engine::Node* node = Engine::Node::Create("SoundManager");
        auto* music = node->AddComponent<Engine::AudioSource>();
        music->SetClip(theme);
        music->SetLoop(true);
        music->Play();
        music->PlayOneShot(theme);
        EXPECT_TRUE(music->IsPlaying());
        // Channel -1 makes SDL_mixer count over all channels: the looping clip and the one-shot
        // give 2. Five seconds of sound keep the one-shot from ending early.
        EXPECT_EQ(Mix_Playing(-1), 2);
        Engine::Audio::AttachTo(GetWorld());
        GetWorld().Pause();
        EXPECT_EQ(Mix_Paused(-1), 2);
        GetWorld().Resume();
        EXPECT_EQ(Mix_Paused(-1), 0);
        node->SetActive(false);
        // Mix_Playing counts paused channels too, so 0 means that both were halted, not just
        // paused.
        EXPECT_EQ(Mix_Playing(-1), 0);
        Engine::Node::Destroy(node);
        Step();
    }
    Engine::Audio::Shutdown();
}

} // namespace
