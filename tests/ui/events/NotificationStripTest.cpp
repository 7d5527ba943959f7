/*
 * Starts a home page for a player of a chosen level, drives it through the event bus and frame
 * steps, and reads the strip's children back. The fixture reaches the strip through the main page,
 * so a test calls StartAtLevel before any helper that touches m_Strip. What has to be there from
 * the start, such as the server version, is set before that call. Level changes made later are
 * followed by Step before they are checked, while bus events are checked at once.
 */
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "foundation/types/SocialNetwork.h"
#include "gamedata/loader/Loader.h"
#include "player/balance/BasicParams.h"
#include "player/balance/BasicParamsMeta.h"
#include "player/events/EventTiming.h"
#include "player/events/GameEventInfo.h"
#include "player/events/PlayerEvent.h"
#include "presentation/icons/IconTablesFile.h"
#include "services/orvandel/OrvandelResponses.h"
#include "ui/HomeScene.h"
#include "ui/events/GUIEventsNotifications.h"
#include "ui/framework/TextButton.h"
#include "ui/home/GUIPageMain.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

// The notification strip of the real home page: notices for a newer version and for an e-mail account, and one
// button per running event, driven by the bus and by real taps.

using namespace RUI;
using Game::Network::Loader;
using Game::Network::VersionState;
using Game::Network::Orvandel::BindNetworkServiceResponse;

namespace
{

class NotificationStrip : public HomeScene
{
protected:
    void SetUp() override
    {
        HomeScene::SetUp();
        BasicParams::InitParams(std::make_shared<BasicParamsMeta>());
        m_Player->MakeNewProfile();
        std::ifstream icons(std::string(ORV_CONTENT_ROOT) + "/icons/tables.json");
        // The extra parentheses round the first iterator keep this from being parsed as the
        // declaration of a function named text.
        const std::string text((std::istreambuf_iterator<char>(icons)), std::istreambuf_iterator<char>());
        std::string error;
        m_Icons = IconTablesFile::Parse(
            text, [](const std::string& name) { return Engine::SpriteRegistry::Find(name); }, error);
        // A fatal failure here makes gtest skip the test body but still run TearDown, with m_Strip
        // still null.
        ASSERT_TRUE(m_Icons) << error;
    }
    void TearDown() override
    {
        m_Icons.reset();
        // The version is set through a static call and would outlive the test, so it is cleared
        // for the next one.
        Loader::SetVersionInfo(std::nullopt, VersionState::None);
        HomeScene::TearDown();
    }
    // The level is set before the home page starts, so the strip meets it on its first fill and
    // not as a change. Pages are indexed by PageType, and the casts and asserts stop here if the
    // main page or its strip is absent.
    void StartAtLevel(int level)
    {
        m_Player->SetPlayerLevel(level);
        StartHome();
        auto* page = dynamic_cast<GUIPageMain*>(m_Win->AllPages()[static_cast<std::size_t>(PageType::Game)]);
        ASSERT_NE(page, nullptr);
        m_Strip = page->m_Notifications.Get();
        ASSERT_NE(m_Strip, nullptr);
    }
    // Looks the notice up by name on each call, so a test can ask again after the notice was
    // removed and made anew.
    bool HasRegistration() const { return m_Strip->GetNotice(GUIEventsNotifications::RegistrationName) != nullptr; }
    // A failed bind travels through the same connected event as a good one and differs only in the
    // error inside the response. The strip therefore has to read that error and can't rely on
    // which event arrived.
    void Bind(bool bound, VeskErrors error = VeskErrors::NoError)
    {
        auto response = std::make_shared<BindNetworkServiceResponse>(SocialNetwork::email, error);
        if (bound)
            m_Home.m_Bus.OnSocialNetworkConnected(m_Player.get(), response);
        else
            m_Home.m_Bus.OnSocialNetworkDisonnected(m_Player.get(), response);
    }
    /// A running event of the player, one day long, with an icon of the general table when iconName is given.
    std::shared_ptr<Game::Events::PlayerEvent> Running(const std::string& name, std::optional<std::string> iconName)
    {
        auto info = std::make_shared<Game::Events::GameEventInfo>(Game::Events::GameEventType::Multiplier);
        info->EventName = name;
        info->m_IconName = std::move(iconName);
        // The time is taken once so that both bounds are measured from the same moment: the event
        // began an hour ago and ends 26 hours from now, so it is already running when a test
        // announces it.
        const auto now = VeskTime::GetTimeNow();
        info->Timing = std::make_shared<Game::Events::OneTimeEventTiming>(now - std::chrono::hours(1),
                                                                          now + std::chrono::hours(26), 0.0f, false);
        auto ev = std::make_shared<Game::Events::PlayerEvent>();
        ev->SetInfo(info, m_Player.get());
        // The fixture keeps an owner of each info until it is destroyed itself.
        m_Infos.push_back(info);
        return ev;
    }

    std::unique_ptr<IconTablesFile> m_Icons;
    GUIEventsNotifications* m_Strip = nullptr;
    std::vector<std::shared_ptr<Game::Events::GameEventInfo>> m_Infos;
};

TEST_F(NotificationStrip, RegistrationNoticeFollowsLevelAndAccount)
{
    // The notice needs a level above 3: levels 2 and 3 give none, and 4 gives the first.
    StartAtLevel(2);
    EXPECT_FALSE(HasRegistration());
    m_Player->SetPlayerLevel(3);
    Step(2);
    EXPECT_FALSE(HasRegistration()) << "level 3 is not above 3";
    m_Player->SetPlayerLevel(4);
    Step(2);
    ASSERT_TRUE(HasRegistration());

    // A failed bind changes nothing; a bound account removes the notice, an unbound one brings it back.
    Bind(true, VeskErrors::UnknownError);
    EXPECT_TRUE(HasRegistration());
    Bind(true);
    EXPECT_FALSE(HasRegistration());
    Bind(false);
    EXPECT_TRUE(HasRegistration());
    // A second unbind arrives while the notice is already there. The grid must still have one
    // child, so the strip has to look for an existing notice of that name before adding one.
    Bind(false);
    EXPECT_EQ(m_Strip->m_GridTrm->GetNode().ChildCount(), 1) << "one notice per name";
}

TEST_F(NotificationStrip, RegistrationNoticeAtOnceAboveLevelThreeWithoutCaption)
{
    // No level change follows, so the notice must come from the strip's first fill. Its caption
    // object is switched off, unlike that of the update notice, which shows a version.
    StartAtLevel(5);
    TextButton* notice = m_Strip->GetNotice(GUIEventsNotifications::RegistrationName);
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->m_Header->GetNode().ActiveSelf());
}

TEST_F(NotificationStrip, UpdateNoticeForANewerServerVersionOnce)
{
    // Set before the page starts, so the notice is there without a bus event. The caption puts "v"
    // before the given text: "1.2.0" becomes "v1.2.0". At level 1 there is no registration notice,
    // so the child count of 1 further down is the update notice alone.
    Loader::SetVersionInfo("1.2.0", VersionState::Compatible, true);
    StartAtLevel(1);
    TextButton* notice = m_Strip->GetNotice(GUIEventsNotifications::UpdateName);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->m_Header->GetNode().ActiveSelf());
    EXPECT_EQ(notice->m_Header->GetText(), "v1.2.0");
    m_Home.m_Bus.OnUpdateAvailable(true);
    EXPECT_EQ(m_Strip->m_GridTrm->GetNode().ChildCount(), 1);
}

TEST_F(NotificationStrip, NoUpdateNoticeForAClientNewerThanTheServer)
{
    // The state of a newer client is Compatible too.
    Loader::SetVersionInfo("1.0.0", VersionState::Compatible);
    // The state is the same as in the test above, but the third argument is left out, so
    // Compatible alone must not bring the notice.
    StartAtLevel(1);
    EXPECT_EQ(m_Strip->GetNotice(GUIEventsNotifications::UpdateName), nullptr);
}

TEST_F(NotificationStrip, HiddenAtLevelZeroShownFromLevelOne)
{
    StartAtLevel(0);
    // The strip's own node is switched off at level 0, not just its buttons, and the level change
    // alone has to switch it on again.
    EXPECT_FALSE(m_Strip->GetNode().ActiveSelf());
    m_Player->SetPlayerLevel(1);
    Step(2);
    EXPECT_TRUE(m_Strip->GetNode().ActiveSelf());
}

TEST_F(NotificationStrip, EventButtonsShowTimeAtRefreshAndComeBackCleanFromThePool)
{
    StartAtLevel(1);
    const auto first = Running("x2_magic", "event_pack");
    const auto noIcon = Running("bundle_sale", std::nullopt);
    m_Home.m_Bus.PlayerGameEventStarted(m_Player.get(), first);
    m_Home.m_Bus.PlayerGameEventStarted(m_Player.get(), noIcon);
    m_Home.m_Bus.PlayerGameEventStarted(m_Player.get(), first);
    ASSERT_EQ(m_Strip->EventButtonCount(), 1u) << "no icon, no button; a second start adds none";
    TextButton* button = m_Strip->GetEventButton(first.get());
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->m_Background->Enabled()) << "a plain event has no mark";
    // The icon is scaled so that its sprite's width times the scale gives ICON_WIDTH, which makes
    // icons from sprites of different sizes equally wide.
    const float width = button->m_Icon->GetSprite()->size.x;
    EXPECT_FLOAT_EQ(button->m_Icon->GetNode().GetTransform().LocalScale().x * width,
                    GUIEventsNotifications::ICON_WIDTH);

    // A new button shows no time until the next refresh, which comes every 60 s of home-page time.
    m_Strip->UpdateNotifications(60.0f);
    EXPECT_FALSE(button->m_Header->GetText().empty());
    // Started after the refresh, so its caption stays empty although the first button already
    // shows a time.
    const auto second = Running("x2_exp", "magic_small");
    m_Home.m_Bus.PlayerGameEventStarted(m_Player.get(), second);
    TextButton* secondButton = m_Strip->GetEventButton(second.get());
    ASSERT_NE(secondButton, nullptr);
    EXPECT_TRUE(secondButton->m_Header->GetText().empty());

    // A button from the pool keeps neither the last event's time nor its mark nor its click.
    m_Strip->MarkEventAsComplete(first.get(), true);
    m_Home.m_Bus.PlayerGameEventEnded(m_Player.get(), first);
    // The second end finds no button for the event and must do no harm.
    m_Home.m_Bus.PlayerGameEventEnded(m_Player.get(), first);
    EXPECT_EQ(m_Strip->GetEventButton(first.get()), nullptr);
    // It has the same icon name as the first event, so a leftover time or mark would be the
    // visible difference.
    const auto third = Running("x3_magic", "event_pack");
    m_Home.m_Bus.PlayerGameEventStarted(m_Player.get(), third);
    TextButton* reused = m_Strip->GetEventButton(third.get());
    ASSERT_NE(reused, nullptr);
    EXPECT_TRUE(reused->m_Header->GetText().empty());
    EXPECT_FALSE(reused->m_Background->Enabled());

    // The day change turns every mark off.
    m_Strip->MarkEventAsComplete(third.get(), true);
    m_Home.m_Bus.OnDayChanged(2);
    EXPECT_FALSE(reused->m_Background->Enabled());
}

} // namespace
