#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Game::Android
{

/// What the game needs of the phone beyond the engine: the share chooser, the app's folders and the check for
/// game services. Every member reaches Java through the bridge; without Java the storage paths and the check
/// answer "none".
class Utils
{
public:
    /// The result codes of the game-services availability check; only SUCCESS is read.
    struct GMS
    {
        static constexpr int SUCCESS = 0;
        static constexpr int SERVICE_MISSING = 1;
        static constexpr int SERVICE_VERSION_UPDATE_REQUIRED = 2;
        static constexpr int SERVICE_DISABLED = 3;
        static constexpr int SIGN_IN_REQUIRED = 4;
        static constexpr int INVALID_ACCOUNT = 5;
        static constexpr int RESOLUTION_REQUIRED = 6;
        static constexpr int NETWORK_ERROR = 7;
        static constexpr int INTERNAL_ERROR = 8;
        static constexpr int SERVICE_INVALID = 9;
        static constexpr int DEVELOPER_ERROR = 10;
        static constexpr int LICENSE_CHECK_FAILED = 11;
        static constexpr int CANCELED = 13;
        static constexpr int TIMEOUT = 14;
        static constexpr int INTERRUPTED = 15;
        static constexpr int API_UNAVAILABLE = 16;
        static constexpr int SIGN_IN_FAILED = 17;
        static constexpr int SERVICE_UPDATING = 18;
        static constexpr int SERVICE_MISSING_PERMISSION = 19;
        static constexpr int DRIVE_EXTERNAL_STORAGE_REQUIRED = 1500;
    };

    /// Opens the chooser for a text: the installed apps whose package contains one of the fragments, then the mail
    /// apps, each once; the first is the main target. With none it logs and opens nothing. Java errors reach the
    /// caller.
    static void Share(const std::string& body, const std::string& subject, const std::vector<std::string>& apps,
                      const std::string& mimeType, const std::string& chooserTitle);
    /// The app's files folder, where the save lives; none on any error (logged).
    static std::optional<std::string> GetInternalStoragePath();
    static std::optional<std::vector<std::string>> GetExternalStoragePath();
    /// True only for the check's SUCCESS; any error gives false.
    static bool IsPlayServicesAvailable();

    static constexpr const char* AVAILABILITY_CLASS = "com.google.android.gms.common.GoogleApiAvailability";

private:
    static void _Share(const std::string& body, const std::string& subject, const std::vector<std::string>& apps,
                       const std::string& mimeType, const std::string& chooserTitle);
};

} // namespace Game::Android
