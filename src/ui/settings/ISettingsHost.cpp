/*
 * Keeps one plain, non-owning pointer to the host: null at first, replaced by each SetCurrent.
 */
#include "ui/settings/ISettingsHost.h"

namespace RUI
{

namespace
{
ISettingsHost* g_SettingsHost = nullptr;
}

ISettingsHost* ISettingsHost::Current()
{
    return g_SettingsHost;
}

void ISettingsHost::SetCurrent(ISettingsHost* host)
{
    g_SettingsHost = host;
}

} // namespace RUI
