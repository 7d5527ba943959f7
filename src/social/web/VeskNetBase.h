#pragma once

#include "engine/core/Component.h"
#include "social/web/CommandInfo.h"
#include "social/web/WebView.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Engine
{
class Node;
}

namespace VeskNet
{

struct WebViewMessage;

/// The client of the social web app: one object for the whole run that owns the web view, builds the app's start
/// address, shows and hides the view, sends the game's calls to the page through a queue of script commands and
/// turns the page's messages into the events below. VeskNet (VeskNet.h) is its static API.
class VeskNetBase : public Engine::Component
{
public:
    using Properties = std::map<std::string, std::string>;
    /// Answers the page's question whether a guild may be made: an error text, or nothing to allow it.
    using VeskRequest = std::function<std::optional<std::string>(const Properties&)>;

    static constexpr const char* JSON_GAME_ID = "gameId";
    static constexpr const char* JSON_PUBLIC_KEY = "public_key";
    static constexpr const char* JSON_GAME_LOGIN = "game_login";
    static constexpr const char* JSON_DEFAULT_CHANNEL = "default_channel";
    static constexpr const char* JSON_OPEN_WITH_FADE = "open_fade";
    static constexpr const char* JSON_OPEN_WITH_ANIMATION = "open_animation";
    static constexpr int DEFAULT_ANIMATION = 2;
    static constexpr int VeskNetPluginVersion = 2;
    static constexpr float ShakeActivationDelay = 3.0f;
    static constexpr float CHECK_PERIOD = 0.3f;
    static constexpr double SEND_REQUEST_RETRY_DELAY = 1.0;
    static constexpr const char* Error_NotInitialized = "VeskNet wasn't initialized";
    static constexpr const char* PrefsKey = "VN_commands";
    static constexpr const char* ExtStoragePermissionStatus = "ExtStoragePermissionStatus";
    static constexpr const char* ActivateOnShakeKey = "VeskNet_ActivateOnShake";
    static constexpr int PERMISSION_GRANTED = 0;
    static constexpr int PERMISSION_DENIED = -2;
    static constexpr int PERMISSION_DENIED_AND_NEVER_AGAIN = -4;
    static constexpr int DEF_PERMISSION_STATUS = -2;
    static constexpr const char* CONFIG_RESOURCE = "social/vesknet.data";
    static constexpr const char* ERROR_PAGE_RESOURCE = "social/vesknet.error";
    static constexpr const char* TEMPLATE = "social/VeskNet.xml";

    /// Where the app lives and who the game is there: settings of the run, read when a client wakes.
    struct Settings
    {
        /// The app's base address ("https://host/path"); empty: unset, and the view shows the offline page.
        std::string baseAddress;
        /// The game's id at the app, used when the configuration names none.
        std::string gameId = "orvandel";
    };
    static void SetSettings(Settings settings);
    static const Settings& GetSettings();

    /// Makes the client's object; by default a copy of the template TEMPLATE. Tests install their own.
    using ClientFactory = std::function<Engine::Node*()>;
    static void SetClientFactory(ClientFactory factory);
    /// Opens an address outside the game; the system's opener unless replaced.
    using UrlOpener = std::function<void(const std::string&)>;
    static void SetUrlOpener(UrlOpener opener);

    static void InitializeVeskNet();
    static void OpenVeskNet();
    static void CloseVeskNet();
    static void SetFrame(const WebViewFrame& frame);
    static VeskNetBase* Instance() { return m_Instance.Get(); }

    // Class-wide events, each empty until set.
    static inline std::function<void(const Properties&)> m_OnPlayerAuthorized;
    static inline std::function<void()> m_OnPlayerLoggedOut;
    static inline std::function<void()> m_OnVeskNetClosed;
    static inline std::function<void(const std::string&)> m_OnPlayerNameChanged;
    static inline std::function<void(const Properties&)> m_OnRankChanged;
    static inline std::function<void(const Properties&)> m_OnNewGuild;
    static inline std::function<void(const Properties&)> m_OnAchievementCompleted;
    static inline std::function<void(const Properties&)> m_OnNewMessageReceived;
    static inline std::function<void()> m_OnGameLoginRequest;
    static inline VeskRequest m_OnNewGuildRequest;
    /// The view was to be shown where it cannot run (no web engine or no display); the game tells the player.
    static inline std::function<void()> m_OnWebViewUnavailable;
    /// Forgets the instance, the default frame, the events and the hooks (tests).
    static void ResetShared();

    void ShowWebView();
    void HideWebView();
    bool IsWebViewVisible() const { return m_WebViewVisible; }
    /// Applies the start address again.
    void Init();
    void SetIsAttachmentsEnabled(bool enabled);
    void OnAttachmentPermissionAsked(bool force);
    void SetAttachmentsPermissionStatus(int status);

    // The queue (VeskNetBaseQueue.cpp).
    void EvaluateCommand(VesknetCommand::Command command, bool openWindow, CommandInfo::Callback doneCallback);
    void EvaluateCodeInJavaScript(std::shared_ptr<CommandInfo> info, bool highPriority);
    void SetConfig(const std::string& config);
    void SetDefaultChannel(const std::string& channelName);
    void SendRequestFailed(const std::string& sysId, const std::string& err);
    void SendRequestSucceeded(const std::string& sysId);
    void SetSafeArea(int top, int right, int bottom, int left);
    void CheckQueue();
    void SaveQueue();
    const CommandList& Queue() const { return m_Queue; }

    /// The start address of the app from the settings, the configuration and the device.
    std::string StartAddress() const;
    WebView* GetWebView() const { return m_WebView.Get(); }

    void VisitFields(Engine::FieldVisitor& visitor) override;
    const char* TypeName() const override { return "VeskNetBase"; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool IsUsable(VeskNetBase* client);
    friend class VeskNet;
    /// The client with a web view, made again when it is missing (logged); null when none can be made.
    static VeskNetBase* Revive();

    void ReadConfiguration();
    void ApplyStartAddress();
    void UpdateWebFrame();
    void UpdateSafeArea();
    void OnPageMessage(const WebViewMessage& message);
    void OnPageError(int code, const std::string& message);
    void OnAction(const Properties& args);
    void OnAskNewGuild(const Properties& args);
    void OnExtStoragePermissionResult(const std::string& permission, int result);

    void SendCallback(const WebViewResult& payload, const std::shared_ptr<CommandInfo>& info, double sentAt);
    void RemoveCommand(const std::shared_ptr<CommandInfo>& info);
    bool CheckWebView(const std::shared_ptr<CommandInfo>& info);
    Engine::Routine LoadQueue();
    void RestoreCommands(CommandList commands);

    static inline Engine::Handle<VeskNetBase> m_Instance;
    static inline std::optional<WebViewFrame> m_DefaultFrame;

    float m_Current = 0.0f;
    std::string m_GameId;
    std::string m_PublicKey;
    bool m_ActivateOnShake = false;
    bool m_LoginWithCredentials = false;
    std::string m_DefaultChannel = "general";
    bool m_OpenWithFade = true;
    int m_OpenAnimationDirection = DEFAULT_ANIMATION;
    bool m_AutoUpdateFrame = true;
    Engine::Handle<WebView> m_WebView;
    int m_LastWinWidth = 0;
    int m_LastWinHeight = 0;
    bool m_WebViewVisible = false;
    double m_LastShakeActivation = -1.0e9;
    CommandList m_Queue;
    bool m_IsDuplicate = false;
};

} // namespace VeskNet
