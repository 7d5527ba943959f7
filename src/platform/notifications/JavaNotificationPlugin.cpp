/*
 * Turns each reminder call into a static call on the Java manager class, with the arguments
 * matched by position. Both ways of setting a notification share one path: the id and the times
 * first, then AddCommon's ten values, then the action list or null from SetWithActions. Each
 * public method does its work inside Guarded, so a std::exception from building the arguments or
 * from the call ends as a log line.
 */
#include "platform/notifications/JavaNotificationPlugin.h"

#include "engine/core/Log.h"
#include "platform/android/wrappers/JavaLang.h"
#include "platform/notifications/VeskNotifications.h"

#include <memory>
#include <vector>

namespace Game
{
namespace
{
using AndroidNative::Private::JavaArg;
using AndroidNative::Private::JavaArgs;
using AndroidNative::Private::JavaObject;

// A null reference has no class of its own, so the parameter type is given with the argument, for
// a real list and for null alike.
constexpr const char* LIST_SIGNATURE = "Ljava/util/ArrayList;";

class ArrayList : public AndroidNative::Java::Lang::Object
{
    ORV_JAVA_WRAPPER(ArrayList, AndroidNative::Java::Lang::Object, "AndroidNative.Java.Util.ArrayList")
    ArrayList() : Object(AndroidNative::Private::NewOf<ArrayList>(), {}) {}
};

/// One object of the plugin's action class, filled by its setters in the plugin's order.
class NotificationAction : public AndroidNative::Java::Lang::Object
{
    ORV_JAVA_WRAPPER(NotificationAction, AndroidNative::Java::Lang::Object,
                     "AndroidNative.Com.Brisklow.Ovplugins.NotificationAction")
    explicit NotificationAction(const INotificationPlugin::Action& action)
        : Object(AndroidNative::Private::NewOf<NotificationAction>(), {})
    {
        CallVoid("setIdentifier", {action.Identifier});
        CallVoid("setTitle", {action.Title});
        CallVoid("setIcon", {action.Icon});
        CallVoid("setForeground", {action.Foreground});
        CallVoid("setHandlerObject", {action.HandlerObject});
        CallVoid("setHandlerMethod", {action.HandlerMethod});
    }
};

/// The plugin's arguments after the id (and the delays): package, texts, switches, colour and channel.
void AddCommon(JavaArgs& args, const INotificationPlugin::Notification& n)
{
    // Java finds a method by its parameter types, so this order and the switches as ints 1 or 0
    // are part of the call; setForeground, by contrast, is given a bool.
    args.insert(args.end(), {JavaArg(n.packageId), JavaArg(n.title), JavaArg(n.message), JavaArg(n.ticker),
                             JavaArg(n.soundName), JavaArg(n.sound ? 1 : 0), JavaArg(n.vibrate ? 1 : 0),
                             JavaArg(n.lights ? 1 : 0), JavaArg(n.color), JavaArg(n.channel)});
}

/// Runs a plugin call; an error of Java or of a missing plugin is logged instead of reaching the game.
template <class F>
void Guarded(const char* call, F&& f)
{
    // Stops std::exception and types derived from it, nothing else. The caller gets no result, so
    // a failed call shows only in the log.
    try
    {
        f();
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("Notifications: {} failed: {}", call, e.what());
    }
}

void CallStatic(const char* name, const JavaArgs& args)
{
    JavaObject::CallStaticVoid(VeskNotifications::fullClassName, name, args);
}

/// Sets the notification with its actions as a Java list, or null without any.
void SetWithActions(const char* name, JavaArgs args, const INotificationPlugin::Notification& n)
{
    if (n.actions.empty())
    {
        // The last argument is passed even without actions, which keeps the count fixed: 2 + 10 +
        // 1 = 13 for SetNotification and 14 for the repeating form.
        args.push_back(JavaArg::Reference(nullptr, LIST_SIGNATURE));
        CallStatic(name, args);
        return;
    }
    ArrayList list;
    // Keeps the wrappers until the function returns, so the raw objects handed on below stay valid
    // through the static call.
    std::vector<std::unique_ptr<NotificationAction>> actions;
    for (const INotificationPlugin::Action& action : n.actions)
    {
        actions.push_back(std::make_unique<NotificationAction>(action));
        // The element type of a Java list is erased, so add is declared with Object and not with
        // the action class. Its boolean result must be named for the lookup and is then dropped.
        list.Call<bool>("add", JavaArg::Reference(actions.back()->RawObject(), "Ljava/lang/Object;"));
    }
    args.push_back(JavaArg::Reference(list.RawObject(), LIST_SIGNATURE));
    CallStatic(name, args);
}

} // namespace

void JavaNotificationPlugin::SetNotification(const Notification& n)
{
    Guarded("SetNotification",
            [&]
            {
                JavaArgs args{JavaArg(n.id), JavaArg(n.delayMs)};
                AddCommon(args, n);
                SetWithActions("SetNotification", std::move(args), n);
            });
}

void JavaNotificationPlugin::SetRepeatingNotification(const Notification& n, std::int64_t repeatMs)
{
    Guarded("SetRepeatingNotification",
            [&]
            {
                // The repeat interval goes third, between the delay and the package, and is in
                // milliseconds like the delay.
                JavaArgs args{JavaArg(n.id), JavaArg(n.delayMs), JavaArg(repeatMs)};
                AddCommon(args, n);
                SetWithActions("SetRepeatingNotification", std::move(args), n);
            });
}

void JavaNotificationPlugin::CancelPendingNotification(int id)
{
    Guarded("CancelPendingNotification", [&] { CallStatic("CancelPendingNotification", {JavaArg(id)}); });
}

void JavaNotificationPlugin::ClearShowingNotifications()
{
    Guarded("ClearShowingNotifications", [&] { CallStatic("ClearShowingNotifications", {}); });
}

void JavaNotificationPlugin::ClearPendingNotifications(int id)
{
    Guarded("ClearPendingNotifications", [&] { CallStatic("ClearPendingNotifications", {JavaArg(id)}); });
}

void JavaNotificationPlugin::RestartGame()
{
    // Java names are case-sensitive, and this one starts with a small letter, unlike the others.
    Guarded("restartGame", [&] { CallStatic("restartGame", {}); });
}

} // namespace Game
