#pragma once

#include "foundation/events/BusTypes.h"
#include "gamedata/json/JsonValue.h"
#include "ui/home/GUIPageWindow.h"

#include <string>

namespace Engine
{
class Node;
class RectTransform;
class Text;
} // namespace Engine

namespace RUI
{

class GUINotification;
class GUIToggleSwitcher;
class TextButton;

/// The social page: the chat overlay is shown while the page is, the overlay's texts of the global room are built
/// here, and the player's notable achievements are posted to the web app's "achievements" channel. Its buttons
/// lead to the account window (with the promo code) and to the friends window.
class GUIPageSocial final : public GUIPageWindow
{
public:
    enum class SocialState
    {
        NoConnection = 0,
        Normal = 1,
        NoVeskNet = 2,
    };
    enum class SocialMode
    {
        GlobalChat = 0,
    };
    /// The "id" of a system message of the global room.
    enum class SystemMessageType
    {
        Evolution = 0,
        Summon = 1,
        LevelUp = 2,
        RuneUpgrade = 3,
        Story = 4,
    };

    static constexpr const char* ChannelName = "achievements";
    static constexpr const char* BAD_MESSAGE = "Bad Message";

    /// The text of a system message from its data; anything malformed reads "Bad Message".
    static std::string GetSystemTextForChat(const Game::JsonValue* data);
    /// "level - name" when the sender's data holds a usable "Lvl", else the plain name.
    static std::string GetPlayerNameForChat(const Game::JsonValue* data, const std::string& playerName);

    // The writer side of the system messages, "id" first.
    static Game::JsonValue CreateMessage_Evolve(const std::string& monster, int grade);
    static Game::JsonValue CreateMessage_Summon(const std::string& monster, int grade);
    static Game::JsonValue CreateMessage_LevelUp(int level);
    static Game::JsonValue CreateMessage_RuneUpgrade(int rune, int grade, int level);
    static Game::JsonValue CreateMessage_Story(const std::string& story, int difficulty);

    void InInitPage() override;
    void InShow() override;
    void InHide() override;
    void Localize() override;

    void ConnectToVeskNetClicked(GUIButtonBase* button);
    void FriendsClicked(GUIButtonBase* button);
    void SetSocialState(SocialState state);
    void ApplySocialState();
    SocialState GetSocialState() const { return m_SocialState; }
    void SetNotification(int) {}

    // Bus listeners: the achievements posted to the channel.
    void MonsterEvolved(MyMonster* monster);
    void MonsterSummoned(const Game::Main::MonsterList& monsters, Summon* summon);
    void PlayerLevelUp(PlayerInfo* player, int deltaValue, int timeSec);
    void RuneWasUpgraded(PlayerInfo* player, MyMonster* monster, const Game::Main::RunePtr& rune);
    void OnStoryCompleteTheFirstTime(DungeonLevel* level);

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "GUIPageSocial"; }

protected:
    void OnDestroy() override;

private:
    static void Post(const std::string& text);
    /// Opens the account or friends window over the page, the overlay hidden until it closes.
    void OpenOverPage(WinType type);

    Engine::Handle<TextButton> m_ConnectVeskNetBtn;
    Engine::Handle<TextButton> m_FriendsBtn;
    Engine::Handle<Engine::Node> m_LockForConnection;
    Engine::Handle<Engine::Node> m_LockForVeskNet;
    Engine::Handle<GUINotification> m_BottomBarNotification1;
    Engine::Handle<GUINotification> m_BottomBarNotification2;
    Engine::Handle<GUIToggleSwitcher> m_ToggleSwitcher;
    Engine::Handle<GUINotification> m_GlobalChatNotifications;
    Engine::Handle<Engine::Text> m_NoVeskNetText;
    Engine::Handle<Engine::Text> m_NoConnectionText;
    Engine::Handle<Engine::Text> m_Title;
    Engine::Handle<Engine::Text> m_Description;
    /// Where the chat overlay's column sits while the page is on screen.
    Engine::Handle<Engine::RectTransform> m_ChatArea;
    SocialState m_SocialState = SocialState::NoConnection;
    SocialMode m_SocialMode = SocialMode::GlobalChat;
};

} // namespace RUI
