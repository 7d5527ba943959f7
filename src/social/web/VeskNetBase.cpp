/*
 * Runs the client of the social page from waking to destruction: it builds the page's address,
 * shows and hides the view, and turns the page's messages into calls of the class-wide handlers.
 * The static entry points work through one shared instance, and opening the page makes that
 * instance when it or its view is missing. Awake reads the configuration before it builds the
 * address, because the game id, the public key and the login flag are parts of it. Update drives
 * the timed work: the shake gesture, the frame following the screen, the permission service and
 * the periodic check of the command queue. Script commands for the page go through that queue, so
 * they are sent some time after the call that made them.
 */
#include "social/web/VeskNetBase.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/system/Links.h"
#include "engine/system/Preferences.h"
#include "gamedata/localization/LocalizeHelper.h"
#include "social/web/AndroidPermissions.h"
#include "social/web/DeviceSources.h"
#include "social/web/RequestsManager.h"
#include "social/web/WebViewAndroidStaticListener.h"
#include "social/web/WebViewMessage.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <nlohmann/json.hpp>
#include <vector>

namespace VeskNet
{

ORV_REGISTER_COMPONENT(VeskNetBase);

namespace
{

using Json = nlohmann::ordered_json;

// Compared with the squared length of the acceleration, which saves the square root: 20 is reached
// at a length of about 4.47.
constexpr float SHAKE_THRESHOLD = 20.0f;
constexpr float TRANSITION_SECONDS = 0.4f;
constexpr const char* ERROR_PAGE_BASE = "error";

// A local static is built at the first call, so the settings, and likewise the two hooks below,
// can be set during another file's static initialisation whatever the order.
VeskNetBase::Settings& SharedSettings()
{
    static VeskNetBase::Settings settings;
    return settings;
}

VeskNetBase::ClientFactory& Factory()
{
    static VeskNetBase::ClientFactory factory;
    return factory;
}

VeskNetBase::UrlOpener& Opener()
{
    static VeskNetBase::UrlOpener opener;
    return opener;
}

Engine::Node* MakeFromTemplate()
{
    Engine::SceneLoader loader(Engine::Resources::Root());
    return loader.Instantiate(VeskNetBase::TEMPLATE);
}

/// A local file or path: never handed to the system from the page.
bool IsLocalAddress(const std::string& url)
{
    std::string lower(url.size(), '\0');
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // the bytes of non-ASCII text can have.
    std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // A scheme is one or more letters, digits, '+', '-' or '.' before the first colon. "https:x"
    // has one; "/data/a:b" has none because of the slashes, and ":x" has none because nothing
    // stands before the colon.
    const std::size_t colon = lower.find(':');
    const bool hasScheme =
        colon != std::string::npos && colon > 0 &&
        std::all_of(lower.begin(), lower.begin() + static_cast<long>(colon),
                    [](char c)
                    { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; });
    // Text without a scheme counts as a path, so "page.html" and an empty string are local too.
    // "FILE:a" is caught as well, since the comparison uses the lowered copy.
    return !hasScheme || lower.starts_with("file:");
}

// The local check comes before the replaced opener, so an installed hook does not get an address
// that the check refuses.
void OpenOutside(const std::string& url)
{
    if (IsLocalAddress(url))
    {
        Engine::Log::Warning("VeskNet: the page asked to open a local address; refused");
        return;
    }
    if (const VeskNetBase::UrlOpener opener = Opener())
        return opener(url);
    std::string error;
    if (!Engine::Links::Open(url, &error))
        Engine::Log::Warning("VeskNet: could not open the page's address: {}", error);
}

// Makes one pass over the input, so the ampersands that begin the entities are not escaped in
// turn.
std::string EscapeHtml(const std::string& text)
{
    std::string out;
    for (const char c : text)
        switch (c)
        {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    return out;
}

/// The offline page in the player's language: each "{{key}}" becomes that key's text.
std::string FillTexts(const std::string& page)
{
    std::string out;
    std::size_t at = 0;
    // Everything before "at" is already in "out". For "A{{k}}B" the opening is at 1 and the
    // closing at 4: "A" and the text of "k" are appended, "at" becomes 6, and the append after the
    // loop adds "B".
    for (std::size_t open = page.find("{{"); open != std::string::npos; open = page.find("{{", at))
    {
        // An opening without a closing ends the search, and the rest of the page is copied as it
        // stands, braces included.
        const std::size_t close = page.find("}}", open + 2);
        if (close == std::string::npos)
            break;
        out.append(page, at, open - at);
        // The text is escaped because it lands in HTML. Braces inside a translated text are not
        // expanded, as the search goes on in the page and not in the output.
        out += EscapeHtml(Game::LocalizeHelper::LocalizeString(page.substr(open + 2, close - open - 2)));
        at = close + 2;
    }
    out.append(page, at, std::string::npos);
    return out;
}

// Tells a missing key from an empty value through "present", which each call overwrites.
std::string ArgOr(const VeskNetBase::Properties& args, const char* key, bool& present)
{
    const auto found = args.find(key);
    present = found != args.end();
    return present ? found->second : std::string();
}

} // namespace

// A living client sees a new base address at its next Init, since StartAddress reads it afresh.
// The game id is copied in Awake, so a new one reaches only clients that wake later.
void VeskNetBase::SetSettings(Settings settings)
{
    SharedSettings() = std::move(settings);
}

const VeskNetBase::Settings& VeskNetBase::GetSettings()
{
    return SharedSettings();
}

void VeskNetBase::SetClientFactory(ClientFactory factory)
{
    Factory() = std::move(factory);
}

void VeskNetBase::SetUrlOpener(UrlOpener opener)
{
    Opener() = std::move(opener);
}

// The instance is forgotten, not destroyed, and the shared settings keep their values.
void VeskNetBase::ResetShared()
{
    m_Instance = nullptr;
    m_DefaultFrame.reset();
    m_OnPlayerAuthorized = nullptr;
    m_OnPlayerLoggedOut = nullptr;
    m_OnVeskNetClosed = nullptr;
    m_OnPlayerNameChanged = nullptr;
    m_OnRankChanged = nullptr;
    m_OnNewGuild = nullptr;
    m_OnAchievementCompleted = nullptr;
    m_OnNewMessageReceived = nullptr;
    m_OnGameLoginRequest = nullptr;
    m_OnNewGuildRequest = nullptr;
    m_OnWebViewUnavailable = nullptr;
    Factory() = nullptr;
    Opener() = nullptr;
    RequestsManager::Reset();
}

void VeskNetBase::VisitFields(Engine::FieldVisitor& v)
{
    v.Value("m_ActivateOnShake", m_ActivateOnShake);
    v.Value("m_LoginWithCredentials", m_LoginWithCredentials);
    v.Value("m_OpenWithFade", m_OpenWithFade);
    v.Value("m_AutoUpdateFrame", m_AutoUpdateFrame);
}

// Accepts null. A client is usable while its view component exists, even if that view cannot run;
// ShowWebView asks about that separately.
bool VeskNetBase::IsUsable(VeskNetBase* client)
{
    return client && client->m_WebView.Get();
}

// Does nothing while a usable client exists. One that lost its view is destroyed and the handle
// cleared first, because the replacement's Awake would otherwise find another instance and destroy
// itself as a duplicate. A standard exception from the factory is logged and not passed on, so
// callers must look at m_Instance afterwards.
void VeskNetBase::InitializeVeskNet()
{
    if (VeskNetBase* client = m_Instance.Get())
    {
        if (client->m_WebView.Get())
            return;
        Engine::Node::Destroy(&client->GetNode());
        m_Instance = nullptr;
    }
    try
    {
        const ClientFactory factory = Factory() ? Factory() : ClientFactory(MakeFromTemplate);
        factory();
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("VeskNet: the web client could not be made: {}", e.what());
    }
}

VeskNetBase* VeskNetBase::Revive()
{
    if (VeskNetBase* client = m_Instance.Get(); IsUsable(client))
        return client;
    Engine::Log::Error("VeskNet wasn't properly initialized");
    InitializeVeskNet();
    return IsUsable(m_Instance.Get()) ? m_Instance.Get() : nullptr;
}

// Makes a client on demand and reads the handle again afterwards; when none can be made, nothing
// is shown. The queue calls this too, once a command that asks for the window has been dealt with.
void VeskNetBase::OpenVeskNet()
{
    VeskNetBase* client = m_Instance.Get();
    if (!client)
        Engine::Log::Error("VeskNet Error: you should call VeskNet.VeskNet.InitializeVeskNet();");
    if (!IsUsable(client))
    {
        InitializeVeskNet();
        client = m_Instance.Get();
    }
    if (IsUsable(client))
        client->ShowWebView();
}

// Unlike opening, closing makes no client: with none usable it does nothing, and m_OnVeskNetClosed
// is not called.
void VeskNetBase::CloseVeskNet()
{
    if (VeskNetBase* client = m_Instance.Get(); IsUsable(client))
        client->HideWebView();
}

// Without a usable client the frame is kept for the next one, whose Awake applies it if its
// m_AutoUpdateFrame is off. With a client, the following of the screen size is switched off first,
// as UpdateWebFrame would overwrite the given frame at the next change of size.
void VeskNetBase::SetFrame(const WebViewFrame& frame)
{
    VeskNetBase* client = m_Instance.Get();
    if (!IsUsable(client))
    {
        m_DefaultFrame = frame;
        return;
    }
    client->m_AutoUpdateFrame = false;
    client->m_WebView->SetFrame(frame);
    client->m_WebView->UpdateFrame();
}

void VeskNetBase::Awake()
{
    if (m_Instance.Get() && m_Instance.Get() != this)
    {
        Engine::Log::Warning("VeskNet: a second web client object destroys itself");
        // The duplicate leaves before it registers any handler, and the flag makes its OnDestroy
        // skip the clean-up.
        m_IsDuplicate = true;
        Engine::Node::Destroy(&GetNode());
        return;
    }
    // This may start before m_Instance is set: when commands are stored, LoadQueue waits until a
    // usable instance exists.
    StartRoutine(LoadQueue());
    ReadConfiguration();
    // The configuration's id wins; the shared settings fill in only when it gave none.
    if (m_GameId.empty())
        m_GameId = SharedSettings().gameId;
    WebViewLogger::SetEnabled(false);
    m_WebView = GetComponent<WebView>();
    // A stored choice overrides the object's own field, which serves as the default. Only the
    // value 1 switches the gesture on.
    m_ActivateOnShake = Engine::Preferences::Main().GetInt(ActivateOnShakeKey, m_ActivateOnShake ? 1 : 0) == 1;
    // Must be set before the frame is applied below: SetFrame is static and finds the client
    // through this handle. Without it the frame would merely be put back into m_DefaultFrame.
    m_Instance = this;
    // Each pause stores the waiting commands and each resume reads them back; RestoreCommands
    // keeps those still queued from being doubled.
    Engine::World::Get().OnPause.Add(this, [this] { SaveQueue(); });
    Engine::World::Get().OnResume.Add(this, [this] { StartRoutine(LoadQueue()); });
    if (WebView* view = m_WebView.Get())
    {
        view->OnMessageReceived.Add(this, &VeskNetBase::OnPageMessage);
        view->OnPageErrorReceived.Add(this, &VeskNetBase::OnPageError);
    }
    ApplyStartAddress();
    if (!m_AutoUpdateFrame && m_DefaultFrame)
        SetFrame(*m_DefaultFrame);
    else
        UpdateWebFrame();
    m_WebViewVisible = false;
    // The view takes each colour part as a fraction of 1, so the byte values are divided by 255:
    // 54 becomes about 0.21.
    if (WebView* view = m_WebView.Get())
        view->SetBackgroundColor(54.0f / 255.0f, 57.0f / 255.0f, 63.0f / 255.0f, 1.0f);
}

void VeskNetBase::OnDestroy()
{
    if (m_IsDuplicate)
        return;
    Engine::World::Get().OnPause.RemoveAll(this);
    Engine::World::Get().OnResume.RemoveAll(this);
    // Cleared only while it still points here, so that a replacement which is already awake stays
    // registered.
    if (m_Instance.Get() == this)
        m_Instance = nullptr;
}

// Overwrites just the members whose keys are there with the expected JSON type; a missing or
// mistyped key leaves the earlier value. An unreadable resource is passed over without a log line,
// while malformed text is logged.
void VeskNetBase::ReadConfiguration()
{
    std::string error;
    const std::optional<std::string> text = Engine::Resources::Read(CONFIG_RESOURCE, &error);
    if (!text)
        return;
    // With exceptions switched off, bad text gives a discarded value, which the next check
    // catches.
    const Json config = Json::parse(*text, nullptr, false);
    if (config.is_discarded() || !config.is_object())
    {
        Engine::Log::Error("VeskNet: {} is no JSON object; its defaults apply", CONFIG_RESOURCE);
        return;
    }
    const auto text_of = [&](const char* key, std::string& out)
    {
        if (const auto found = config.find(key); found != config.end() && found->is_string())
            out = found->get<std::string>();
    };
    const auto flag_of = [&](const char* key, bool& out)
    {
        if (const auto found = config.find(key); found != config.end() && found->is_boolean())
            out = found->get<bool>();
    };
    text_of(JSON_GAME_ID, m_GameId);
    text_of(JSON_PUBLIC_KEY, m_PublicKey);
    flag_of(JSON_GAME_LOGIN, m_LoginWithCredentials);
    text_of(JSON_DEFAULT_CHANNEL, m_DefaultChannel);
    flag_of(JSON_OPEN_WITH_FADE, m_OpenWithFade);
    // Limited to 0 to 4, so 9 becomes 4 and -1 becomes 0; a fraction such as 2.7 is cut to 2 by
    // the conversion.
    if (const auto found = config.find(JSON_OPEN_WITH_ANIMATION); found != config.end() && found->is_number())
        m_OpenAnimationDirection = std::clamp(found->get<int>(), 0, 4);
}

// An empty base gives an empty address. With base "b", game id "g", no device id, the login flag
// set and no public key the result is "b/#/plugin/g?version=2&game_login=1". The version is added
// unconditionally, so the question mark is followed by at least one parameter.
std::string VeskNetBase::StartAddress() const
{
    const std::string& base = SharedSettings().baseAddress;
    if (base.empty())
        return {};
    std::vector<std::string> parameters;
    const std::string device = IDeviceSources::Current().GetDeviceUniqueIdentifier();
    if (!device.empty() && device != "n/a")
        parameters.push_back("device_id=" + device);
    parameters.push_back("version=" + std::to_string(VeskNetPluginVersion));
    if (m_LoginWithCredentials)
        parameters.push_back("game_login=1");
    if (!m_PublicKey.empty())
        parameters.push_back("public_key=" + m_PublicKey);
    std::string address = base + "/#/plugin/" + m_GameId + "?";
    for (std::size_t i = 0; i < parameters.size(); ++i)
        address += (i ? "&" : "") + parameters[i];
    return address;
}

// The address is set first because Load takes none. The page's "retry" action later calls Load
// alone and relies on the address set here.
void VeskNetBase::ApplyStartAddress()
{
    if (WebView* view = m_WebView.Get())
    {
        view->SetStartUrl(StartAddress());
        view->Load();
    }
}

void VeskNetBase::Init()
{
    ApplyStartAddress();
}

// Remembers the size it applied, which Update compares with the screen to notice a change. The
// insets are sent again as well, since a turned screen can move them.
void VeskNetBase::UpdateWebFrame()
{
    m_LastWinWidth = Engine::Screen::Width();
    m_LastWinHeight = Engine::Screen::Height();
    if (WebView* view = m_WebView.Get())
        view->SetFrame({0, 0, m_LastWinWidth, m_LastWinHeight});
    UpdateSafeArea();
}

// Reads four whole numbers split by commas, in the order top, right, bottom, left: "10,0,20,0"
// calls SetSafeArea(10, 0, 20, 0). "10,0,20" is too short, and "10, 0,20,0" fails because
// from_chars skips no spaces. On such input nothing is sent, not even the numbers already read.
void VeskNetBase::UpdateSafeArea()
{
    WebView* view = m_WebView.Get();
    if (!view)
        return;
    const std::string insets = view->GetSafeAreaInsets();
    if (insets.empty())
        return;
    int values[4] = {};
    std::size_t count = 0;
    std::string_view rest = insets;
    while (count < 4)
    {
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), values[count]);
        // The number must fill the whole part, so "10px" is refused and not read as 10.
        if (error != std::errc() || end != part.data() + part.size() || part.empty())
            return;
        ++count;
        if (comma == std::string_view::npos)
            break;
        rest = rest.substr(comma + 1);
    }
    if (count < 4)
        return;
    SetSafeArea(values[0], values[1], values[2], values[3]);
}

void VeskNetBase::Update()
{
    // Shakes within 3 seconds of the last accepted one are ignored, or one long shake would open
    // and close the view in turn. The start value lies far in the past, so the first shake counts
    // at once.
    if (m_ActivateOnShake && Engine::Time::RealtimeSinceStartup() - m_LastShakeActivation > ShakeActivationDelay)
    {
        const IDeviceSources::Acceleration a = IDeviceSources::Current().GetAcceleration();
        if (a.x * a.x + a.y * a.y + a.z * a.z >= SHAKE_THRESHOLD)
        {
            m_LastShakeActivation = Engine::Time::RealtimeSinceStartup();
            if (m_WebViewVisible)
                HideWebView();
            else
                ShowWebView();
        }
    }
    if (m_AutoUpdateFrame && (Engine::Screen::Width() != m_LastWinWidth || Engine::Screen::Height() != m_LastWinHeight))
    {
        UpdateWebFrame();
        if (WebView* view = m_WebView.Get())
            view->UpdateFrame();
    }
    Android::AndroidPermissions::GetPermissionsService().Update();
    // Unscaled: the battle's speed-up must not hurry the page, nor a stopped clock stall it.
    m_Current += Engine::Time::UnscaledDeltaTime();
    // The count restarts at zero without keeping the remainder, so a long frame leads to one check
    // and not to several in a row.
    if (m_Current > CHECK_PERIOD)
    {
        m_Current = 0.0f;
        CheckQueue();
    }
}

void VeskNetBase::ShowWebView()
{
    WebView* view = m_WebView.Get();
    if (!view)
        return;
    if (!view->IsAvailable())
    {
        // The handler is copied before the call, here and in the other events, so it stays alive
        // even if it replaces or clears the class-wide one while running.
        if (const auto unavailable = m_OnWebViewUnavailable)
            unavailable();
        return;
    }
    m_WebViewVisible = true;
    view->Show(m_OpenWithFade, m_OpenAnimationDirection, TRANSITION_SECONDS);
}

// The handler runs first, while IsWebViewVisible still tells the state before closing, and it runs
// even when the view is hidden already or missing.
void VeskNetBase::HideWebView()
{
    if (const auto closed = m_OnVeskNetClosed)
        closed();
    m_WebViewVisible = false;
    if (WebView* view = m_WebView.Get())
        view->Hide(false, 0, TRANSITION_SECONDS);
}

// Chooses by the message's path; an unknown path is ignored. A rename without "name" or an address
// request without "url" has no effect, while events that take the whole map leave such checks to
// their handlers.
void VeskNetBase::OnPageMessage(const WebViewMessage& message)
{
    const Properties& args = message.args;
    const std::string& path = message.path;
    bool present = false;
    if (path == "action")
        OnAction(args);
    else if (path == "authorised")
    {
        // These calls only queue commands. The default channel is set after the handler, so
        // commands that the handler appends stand before it.
        SetConfig("{\"webView\": true}");
        SetAttachmentsPermissionStatus(
            Engine::Preferences::Main().GetInt(ExtStoragePermissionStatus, DEF_PERMISSION_STATUS));
        if (const auto handler = m_OnPlayerAuthorized)
            handler(args);
        SetDefaultChannel(m_DefaultChannel);
    }
    else if (path == "logged_out")
    {
        if (const auto handler = m_OnPlayerLoggedOut)
            handler();
    }
    else if (path == "renamed")
    {
        const std::string name = ArgOr(args, "name", present);
        if (const auto handler = m_OnPlayerNameChanged; handler && present)
            handler(name);
    }
    else if (path == "rank_changed" || path == "new_guild" || path == "ach_completed" || path == "new_message")
    {
        const auto& handler = path == "rank_changed"    ? m_OnRankChanged
                              : path == "new_guild"     ? m_OnNewGuild
                              : path == "ach_completed" ? m_OnAchievementCompleted
                                                        : m_OnNewMessageReceived;
        if (const auto copy = handler)
            copy(args);
    }
    else if (path == "ask_new_guild")
        OnAskNewGuild(args);
    else if (path == "game_login_request")
    {
        if (const auto handler = m_OnGameLoginRequest)
            handler();
    }
    else if (path == "request_reply")
    {
        const std::string id = ArgOr(args, "id", present);
        // Only a missing id drops the reply; missing data is passed on as an empty string.
        if (present)
            RequestsManager::ReplyReceived(id, ArgOr(args, "data", present));
    }
    else if (path == "open_url")
    {
        // The message's arguments are decoded already: decoding again would turn "%2520" into a space.
        const std::string url = ArgOr(args, "url", present);
        if (present)
            OpenOutside(url);
    }
}

// The keys are tested independently, so one message can ask for several things. Their presence
// alone counts: "exit" closes the view whatever its value.
void VeskNetBase::OnAction(const Properties& args)
{
    if (args.contains("exit"))
        HideWebView();
    if (args.contains("askpermission"))
        OnAttachmentPermissionAsked(args.contains("force"));
    if (args.contains("retry"))
        if (WebView* view = m_WebView.Get())
            view->Load();
}

// The answer is sent under the page's own sys_id, so without one the handler is not even asked.
// With no handler set the guild is allowed.
void VeskNetBase::OnAskNewGuild(const Properties& args)
{
    bool present = false;
    const std::string sysId = ArgOr(args, "sys_id", present);
    if (!present)
        return;
    std::optional<std::string> error;
    if (const VeskRequest handler = m_OnNewGuildRequest)
        error = handler(args);
    // The presence of a text decides, not its content: an empty error text is still a refusal.
    if (error)
        SendRequestFailed(sysId, *error);
    else
        SendRequestSucceeded(sysId);
}

// Shows the offline page whatever the error was. Its texts are looked up anew each time.
void VeskNetBase::OnPageError(int /*code*/, const std::string& /*message*/)
{
    WebView* view = m_WebView.Get();
    if (!view)
        return;
    const std::optional<std::string> page = Engine::Resources::Read(ERROR_PAGE_RESOURCE);
    if (!page)
    {
        WebViewLogger::Debug("No error page");
        return;
    }
    view->LoadHTMLString(FillTexts(*page), ERROR_PAGE_BASE);
}

void VeskNetBase::SetIsAttachmentsEnabled(bool enabled)
{
    SetConfig(enabled ? "{\"attachmentsEnabled\": true}" : "{\"attachmentsEnabled\": false}");
}

void VeskNetBase::SetAttachmentsPermissionStatus(int status)
{
    SetConfig("{\"attachmentsPermissionStatus\": " + std::to_string(status) + "}");
}

// Decides by the stored result. Denied (-2, also the default when nothing is stored) asks the
// system, and granted (0) only reports to the page. Denied for good (-4) is reported too, unless
// "force" demands a new request. Other values do nothing.
void VeskNetBase::OnAttachmentPermissionAsked(bool force)
{
    const int status = Engine::Preferences::Main().GetInt(ExtStoragePermissionStatus, DEF_PERMISSION_STATUS);
    const auto request = [this]
    {
        // The answer can come after the client is gone, so the callback holds a handle and does
        // nothing once that yields null.
        auto callback = std::make_shared<Android::AndroidPermissionCallback>(
            [handle = Engine::Handle<VeskNetBase>(this)](const std::string& permission, int result)
            {
                if (VeskNetBase* client = handle.Get())
                    client->OnExtStoragePermissionResult(permission, result);
            });
        Android::AndroidPermissions::RequestPermission(Android::AndroidPermissions::WRITE_EXTERNAL_STORAGE, callback);
    };
    switch (status)
    {
    case PERMISSION_DENIED_AND_NEVER_AGAIN:
        if (force)
            request();
        else
            SetAttachmentsPermissionStatus(PERMISSION_DENIED_AND_NEVER_AGAIN);
        break;
    case PERMISSION_DENIED:
        request();
        break;
    case PERMISSION_GRANTED:
        SetAttachmentsPermissionStatus(PERMISSION_GRANTED);
        break;
    default:
        break;
    }
}

// The result is stored as well as reported, because the next permission question and the next
// authorisation start from the stored value.
void VeskNetBase::OnExtStoragePermissionResult(const std::string& /*permission*/, int result)
{
    Engine::Preferences::Main().SetInt(ExtStoragePermissionStatus, result);
    SetAttachmentsPermissionStatus(result);
}

} // namespace VeskNet
