/*
 * Lets the player settle which of two accounts goes on. ShowConflictWindow keeps the conflict
 * data, reads the other account's JSON summary and fills both columns. Each button then starts a
 * ProfileSync call with the stored network id and key, and both answers end in Finished, which
 * unlocks, closes and reports an error. ShowConflictWindow has to run before a button is used,
 * since the calls take m_Info and m_OtherLogin from it.
 */
#include "ui/account/WinConflict.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/time/VeskTime.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "gamedata/localization/TextFormat.h"
#include "player/PlayerInfo.h"
#include "player/profile/ResourceType.h"
#include "services/sync/ProfileSync.h"
#include "ui/account/AccountLock.h"
#include "ui/account/GUIAccountInfo.h"
#include "ui/framework/GUIMan.h"
#include "ui/framework/TextButton.h"

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

namespace RUI
{

ORV_REGISTER_COMPONENT(WinConflict);

using Game::LocalizeHelper;

namespace
{
// The enum value serves as the index into the summary's resourcesCount array, so the two orders
// have to agree.
constexpr std::size_t GEMS = static_cast<std::size_t>(ResourceType::Gems);

std::string LastUpdate(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    // Converts to UTC, so the times of both accounts compare directly whatever the device's time
    // zone; 0 gives 1970-01-01 00:00:00.
    gmtime_r(&time, &utc);
    return LocalizeHelper::LocalizeString("last_update") + "\n" + fmt::format("{:%Y-%m-%d %H:%M:%S}", utc);
}

} // namespace

void WinConflict::VisitFields(Engine::FieldVisitor& v)
{
    GUIWindow::VisitFields(v);
    v.Ref("m_Header", m_Header);
    v.Ref("m_Description", m_Description);
    v.Ref("m_BtnUse", m_BtnUse);
    v.Ref("m_BtnLoad", m_BtnLoad);
    v.Ref("m_OldAccount", m_OldAccount);
    v.Ref("m_CurrentAccount", m_CurrentAccount);
}

void WinConflict::InInitWindow()
{
    if (m_BtnUse)
        m_BtnUse->m_OnBtnClickClbck.Add(this, &WinConflict::ButtonClickedUse);
    if (m_BtnLoad)
        m_BtnLoad->m_OnBtnClickClbck.Add(this, &WinConflict::ButtonClickedLoad);
}

void WinConflict::Localize()
{
    if (m_Header)
        m_Header->SetText(LocalizeHelper::LocalizeString("Warning"));
    if (m_BtnUse)
        m_BtnUse->SetLocalizedText("conflict_use");
    if (m_BtnLoad)
        m_BtnLoad->SetLocalizedText("conflict_load");
    if (m_OldAccount)
        m_OldAccount->SetHeader(LocalizeHelper::LocalizeString("acc_old"));
    if (m_CurrentAccount)
        m_CurrentAccount->SetHeader(LocalizeHelper::LocalizeString("acc_cur"));
}

void WinConflict::ShowConflictWindow(const BindConflict& data)
{
    // Copied because the buttons need the network id and key after this call has returned.
    m_Info = data;
    // The summary is the other back end's text: anything it lacks reads as empty or 0.
    const Game::JsonValue summary = Game::JsonValue::parse(data.m_OtherAccount, nullptr, false);
    // Parsing runs without exceptions, so malformed text yields a value that is not an object;
    // that and a missing name both give null here. The name is indexed only after contains, since
    // a const object must not be indexed by an absent key.
    const auto member = [&summary](const char* name)
    { return summary.is_object() && summary.contains(name) ? summary[name] : Game::JsonValue(); };
    const Game::JsonValue id = member("id");
    const Game::JsonValue level = member("level");
    const Game::JsonValue resources = member("resourcesCount");
    const Game::JsonValue updated = member("time_upt");
    // The type is tested before get, which would throw on another type; a missing id leaves the
    // login empty.
    m_OtherLogin = id.is_string() ? id.get<std::string>() : std::string();
    if (m_Description)
        m_Description->SetText(Game::FormatText(LocalizeHelper::LocalizeString("Conflict_d"), {m_OtherLogin}));
    // Needs an integer at the gems index: if that index were 1, [50, 300] would give 300 and [50]
    // would give 0.
    const long long gems = resources.is_array() && resources.size() > GEMS && resources[GEMS].is_number_integer()
                               ? resources[GEMS].get<long long>()
                               : 0;
    if (m_OldAccount)
        m_OldAccount->Fill(level.is_string() ? level.get<std::string>() : std::string(), gems,
                           LastUpdate(updated.is_number_integer() ? updated.get<std::int64_t>() : 0));
    // The current column comes from the live player; without one it keeps its previous texts.
    if (PlayerInfo* player = GetPlayerInfo(); player && m_CurrentAccount)
        m_CurrentAccount->Fill(std::to_string(player->GetPlayerLevelForUI()), player->GetResources(ResourceType::Gems),
                               LastUpdate(player->GetLastUpdateTime()));
}

void WinConflict::ButtonClickedUse(GUIButtonBase*)
{
    Engine::Log::Warning("ButtonClickedUse");
    auto* ov = AccountBackEnd();
    // No call is started in this case, so the failure is reported at once instead of through an
    // answer.
    if (!ov)
        return Finished(VeskErrors::ConnectionError);
    LockForAccountCall();
    // A handle rather than this, since the window may be gone when the answer comes.
    Engine::Handle<WinConflict> self(this);
    Game::Main::ProfileSync::Resolve(*ov, m_Info.m_NetworkId, m_Info.m_NetworkKey,
                                     [self](const Game::Main::ProfileSync::BindInfo& info)
                                     {
                                         if (WinConflict* window = self.Get())
                                             window->OnResolve(info);
                                     });
}

void WinConflict::ButtonClickedLoad(GUIButtonBase*)
{
    Engine::Log::Warning("ButtonClickedLoad");
    auto* ov = AccountBackEnd();
    if (!ov)
        return Finished(VeskErrors::ConnectionError);
    LockForAccountCall();
    Engine::Handle<WinConflict> self(this);
    // Unlike Resolve, this also passes the login read from the summary, which tells the two
    // accounts apart.
    Game::Main::ProfileSync::Load(*ov, m_OtherLogin, m_Info.m_NetworkId, m_Info.m_NetworkKey,
                                  [self](const Game::Main::ProfileSync::BindInfo& info)
                                  {
                                      if (WinConflict* window = self.Get())
                                          window->OnLoad(info);
                                  });
}

void WinConflict::OnResolve(const Game::Main::ProfileSync::BindInfo& response)
{
    Finished(response.m_VeskError);
}

void WinConflict::OnLoad(const Game::Main::ProfileSync::BindInfo& response)
{
    Finished(response.m_VeskError);
}

void WinConflict::Finished(VeskErrors error)
{
    UnlockAfterAccountCall();
    CloseWindow();
    if (GUIMan* manager = m_MyManager(); manager && error != VeskErrors::NoError)
        manager->ShowError(error);
}

} // namespace RUI
