/*
 * Keeps the avatar id in memory and in the device preferences, and publishes the latest profile
 * through a pointer that the static getters read.
 */
#include "social/overlay/VeskNetProfile.h"

#include "foundation/prefs/PlayerPrefsHelper.h"

namespace VeskNet
{

namespace
{
VeskNetProfile* g_Instance = nullptr;
}

VeskNetProfile::VeskNetProfile() : m_IconId(static_cast<int>(Game::Utils::PlayerPrefsHelper::GetLong(IconKey, 0)))
{
    g_Instance = this;
}

VeskNetProfile::~VeskNetProfile()
{
    // Destroying an older profile must not unpublish a newer one.
    if (g_Instance == this)
        g_Instance = nullptr;
}

VeskNetProfile* VeskNetProfile::GetProfile()
{
    return g_Instance;
}

int VeskNetProfile::CurrentIconId()
{
    return g_Instance ? g_Instance->m_IconId : 0;
}

void VeskNetProfile::ChangeIcon(int iconId)
{
    m_IconId = iconId;
    Game::Utils::PlayerPrefsHelper::SetLong(IconKey, iconId);
}

} // namespace VeskNet
