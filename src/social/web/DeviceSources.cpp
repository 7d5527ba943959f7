/*
 * Keeps the process-wide device source, made as the desktop one on first use or again after a null
 * was set, and gives that desktop source an id kept in the preferences.
 */
#include "social/web/DeviceSources.h"

#include "engine/crypto/SecureRandom.h"
#include "engine/system/Preferences.h"

namespace VeskNet
{

namespace
{

std::shared_ptr<IDeviceSources>& Installed()
{
    static std::shared_ptr<IDeviceSources> sources;
    return sources;
}

} // namespace

IDeviceSources& IDeviceSources::Current()
{
    if (!Installed())
        Installed() = std::make_shared<DesktopDeviceSources>();
    return *Installed();
}

void IDeviceSources::SetCurrent(std::shared_ptr<IDeviceSources> sources)
{
    Installed() = std::move(sources);
}

std::string DesktopDeviceSources::GetDeviceUniqueIdentifier()
{
    Engine::Preferences& store = Engine::Preferences::Main();
    std::string id = store.GetString(DEVICE_ID_KEY);
    // An empty stored text counts as no id yet, so a new one is made and stored for later calls to
    // return.
    if (id.empty())
    {
        id = Engine::Crypto::NewUuid();
        store.SetString(DEVICE_ID_KEY, id);
    }
    return id;
}

} // namespace VeskNet
