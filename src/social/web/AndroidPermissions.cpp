/*
 * Routes permission requests to one process-wide service and brings the answers back through
 * callbacks. The static methods of AndroidPermissions forward to whichever service is installed,
 * and a desktop one is made on first need. The desktop service only queues what is asked; its
 * Update must run for the callbacks to fire, with every name reported as granted.
 */
#include "social/web/AndroidPermissions.h"

namespace VeskNet::Android
{

namespace
{

constexpr int PERMISSION_GRANTED = 0;

std::shared_ptr<IPermissionService>& Service()
{
    static std::shared_ptr<IPermissionService> service;
    return service;
}

} // namespace

void AndroidPermissionCallback::OnPermissionResult(const std::string& permissionName, int res) const
{
    // Copied so that the loop stays valid even if an action releases the last reference to this
    // callback object.
    const std::vector<Action> actions = m_OnPermissionResultAction;
    for (const Action& action : actions)
        if (action)
            action(permissionName, res);
}

void DesktopPermissionService::RequestPermissionAsync(const std::string& permissionName,
                                                      std::shared_ptr<AndroidPermissionCallback> callback)
{
    m_Answers.emplace_back(permissionName, std::move(callback));
}

void DesktopPermissionService::RequestPermissionsAsync(const std::vector<std::string>& permissionNames,
                                                       std::shared_ptr<AndroidPermissionCallback> callback)
{
    for (const std::string& name : permissionNames)
        m_Answers.emplace_back(name, callback);
}

void DesktopPermissionService::Update()
{
    // The queue is emptied before the first callback runs: a request made inside a callback goes
    // into m_Answers and waits for the next Update instead of changing the vector being walked.
    auto answers = std::move(m_Answers);
    m_Answers.clear();
    for (const auto& [name, callback] : answers)
        if (callback)
            callback->OnPermissionResult(name, PERMISSION_GRANTED);
}

// The returned reference must not be kept across SetPermissionsService, which may destroy the
// service.
IPermissionService& AndroidPermissions::GetPermissionsService()
{
    if (!Service())
        Service() = std::make_shared<DesktopPermissionService>();
    return *Service();
}

void AndroidPermissions::SetPermissionsService(std::shared_ptr<IPermissionService> service)
{
    Service() = std::move(service);
}

bool AndroidPermissions::IsPermissionGranted(const std::string& permissionName)
{
    return GetPermissionsService().IsPermissionGranted(permissionName);
}

void AndroidPermissions::RequestPermission(const std::string& permissionName,
                                           std::shared_ptr<AndroidPermissionCallback> callback)
{
    GetPermissionsService().RequestPermissionAsync(permissionName, std::move(callback));
}

void AndroidPermissions::RequestPermissions(const std::vector<std::string>& permissionNames,
                                            std::shared_ptr<AndroidPermissionCallback> callback)
{
    GetPermissionsService().RequestPermissionsAsync(permissionNames, std::move(callback));
}

} // namespace VeskNet::Android
