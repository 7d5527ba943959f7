#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VeskNet::Android
{

/// Told the outcome of a permission request: the permission's name and 0 granted, -2 denied, -4 denied for good.
class AndroidPermissionCallback
{
public:
    using Action = std::function<void(const std::string& permissionName, int result)>;

    explicit AndroidPermissionCallback(Action action) { m_OnPermissionResultAction.push_back(std::move(action)); }
    void OnPermissionResult(const std::string& permissionName, int res) const;

private:
    std::vector<Action> m_OnPermissionResultAction;
};

/// The platform's permission service, with its three operations; answers come later through the callback.
class IPermissionService
{
public:
    virtual ~IPermissionService() = default;
    virtual bool IsPermissionGranted(const std::string& permissionName) = 0;
    virtual void RequestPermissionAsync(const std::string& permissionName,
                                        std::shared_ptr<AndroidPermissionCallback> callback) = 0;
    virtual void RequestPermissionsAsync(const std::vector<std::string>& permissionNames,
                                         std::shared_ptr<AndroidPermissionCallback> callback) = 0;
    /// Once a frame, on the main thread: a service may answer here.
    virtual void Update() {}
};

/// The desktop has no such permissions: every request is granted, one frame later.
class DesktopPermissionService final : public IPermissionService
{
public:
    bool IsPermissionGranted(const std::string&) override { return true; }
    void RequestPermissionAsync(const std::string& permissionName,
                                std::shared_ptr<AndroidPermissionCallback> callback) override;
    void RequestPermissionsAsync(const std::vector<std::string>& permissionNames,
                                 std::shared_ptr<AndroidPermissionCallback> callback) override;
    void Update() override;

private:
    std::vector<std::pair<std::string, std::shared_ptr<AndroidPermissionCallback>>> m_Answers;
};

/// The game's way to the permission service; the desktop one unless another was installed.
class AndroidPermissions
{
public:
    static constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";

    static IPermissionService& GetPermissionsService();
    /// Installs a service (tests script refusals); null goes back to the desktop one.
    static void SetPermissionsService(std::shared_ptr<IPermissionService> service);

    static bool IsPermissionGranted(const std::string& permissionName);
    static void RequestPermission(const std::string& permissionName,
                                  std::shared_ptr<AndroidPermissionCallback> callback);
    static void RequestPermissions(const std::vector<std::string>& permissionNames,
                                   std::shared_ptr<AndroidPermissionCallback> callback);
};

} // namespace VeskNet::Android
