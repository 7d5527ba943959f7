#pragma once

#include <memory>
#include <string>

namespace VeskNet
{

/// The phone features the web client reads, behind a small source that tests and other platforms replace.
class IDeviceSources
{
public:
    struct Acceleration
    {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };

    virtual ~IDeviceSources() = default;
    virtual Acceleration GetAcceleration() const = 0;
    /// The device's identifier for the web app; empty or "n/a" when there is none.
    virtual std::string GetDeviceUniqueIdentifier() = 0;

    /// The installed source; the desktop one unless another was set.
    static IDeviceSources& Current();
    static void SetCurrent(std::shared_ptr<IDeviceSources> sources);
};

/// A desktop has no accelerometer; its device id is a random one made on first use and kept in the preferences,
/// never anything taken from the machine.
class DesktopDeviceSources final : public IDeviceSources
{
public:
    static constexpr const char* DEVICE_ID_KEY = "VN_device_id";

    Acceleration GetAcceleration() const override { return {}; }
    std::string GetDeviceUniqueIdentifier() override;
};

} // namespace VeskNet
