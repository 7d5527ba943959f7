/*
 * Connects the hub to the social web client: the constructor of PlatformServices sets the address
 * and helper program, PrepareWebClient signs the player in as a guest, and the reports are passed
 * straight on.
 */
#include "app/Settings.h"
#include "app/game/PlatformServices.h"
#include "social/web/PipeWebView.h"
#include "social/web/VeskNet.h"

#include <filesystem>
#include <system_error>

namespace App
{

namespace
{

constexpr const char* WEB_VIEW_PROGRAM = "orvandel-webview";

} // namespace

void PlatformServices::ConfigureWebClient(const Settings& settings)
{
    VeskNet::VeskNetBase::SetSettings(
        {settings.networkReachable ? settings.socialWebApp : std::string(), settings.socialWebGameId});
    std::error_code error;
    // The link leads to the running program, so /opt/game/app gives /opt/game/orvandel-webview. A
    // failed read sets error instead of throwing, and the path is left empty.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    VeskNet::PipeWebView::SetProgram(error ? std::filesystem::path() : self.parent_path() / WEB_VIEW_PROGRAM);
}

void PlatformServices::PrepareWebClient(WebAuthorizedHandler onAuthorized, const std::string& guestName)
{
    // Set before the authorisation begins, so even an immediate answer finds the handler.
    VeskNet::VeskNetBase::m_OnPlayerAuthorized = std::move(onAuthorized);
    VeskNet::VeskNetBase::InitializeVeskNet();
    VeskNet::VeskNet::AuthorizeAsGuest(guestName);
}

void PlatformServices::ReportSocialLeaderboard(const std::string& name, float score)
{
    VeskNet::VeskNet::ReportLeaderboards(name, score);
}

void PlatformServices::ReportAchievement(int id, int progress)
{
    VeskNet::VeskNet::ReportAchievements(id, progress);
}

} // namespace App
