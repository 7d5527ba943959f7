#include "GameJourneyFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "presentation/sound/SoundManager.h"
#include "support/WavFile.h"
#include "ui/framework/GUISmallMessage.h"

#include <cstdlib>

// The windows sound through the game's sound manager: a tap clicks, the error toast plays the failure clip and each
// of Vize's lines the message clip.

namespace
{

class InterfaceSounds : public GameJourneyFixture
{
protected:
    void SetUp() override
    {
        // The dummy driver mixes without a sound card, as on a build machine.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        WriteSettings("{}");
        StartGame();
        Profile().CompleteTutorial();
        Do({"wait 3"});
        CloseTheDaysCalendar();
        m_Sounds = SoundManager::m_Instance.Get();
        ASSERT_NE(m_Sounds, nullptr);
        // Clips long enough to be still sounding when counted.
        for (auto* clip : {&m_Sounds->m_ButtonClick, &m_Sounds->m_RuneUpgradeFailed, &m_Sounds->m_ShowMessage})
            *clip = Engine::AudioClip::FromBytes(Orv::Test::MakeWav(5.0f), "long");
    }
    int Sounding() const { return m_Sounds->SoundsSource()->Player().OneShotCount(); }

    SoundManager* m_Sounds = nullptr;
};

TEST_F(InterfaceSounds, ATapClicksAndTheToastAndVizesLinesPlayTheirClips)
{
    SoundManager::m_LastTimeClick = -1.0e9;
    int before = Sounding();
    Do({"tap Profile", "wait 0.1"});
    EXPECT_EQ(Sounding(), before + 1) << "the button's click";
    EXPECT_GT(SoundManager::m_LastTimeClick, -1.0e9);

    before = Sounding();
    Windows().SmallMessage()->ShowErrorMessage("No connection");
    EXPECT_EQ(Sounding(), before + 1) << "the toast's failure clip";

    before = Sounding();
    ASSERT_TRUE(Windows().ShowStoryMessage("tut_runes_1", nullptr, 0, PrefabManager::CharacterName::Vize));
    EXPECT_EQ(Sounding(), before + 1) << "Vize's line";
}

} // namespace
