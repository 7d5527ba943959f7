#pragma once

namespace VeskNet
{

/// The player's avatar in the chat, kept in the device preferences under "VN_Icon".
class VeskNetProfile
{
public:
    static constexpr const char* IconKey = "VN_Icon";

    /// Reads the stored id (0 when absent) and becomes the current profile.
    VeskNetProfile();
    ~VeskNetProfile();
    VeskNetProfile(const VeskNetProfile&) = delete;
    VeskNetProfile& operator=(const VeskNetProfile&) = delete;

    /// The last profile made, or null.
    static VeskNetProfile* GetProfile();
    /// The current profile's icon, 0 without one.
    static int CurrentIconId();

    int IconId() const { return m_IconId; }
    /// Keeps and stores the id.
    void ChangeIcon(int iconId);

private:
    int m_IconId = 0;
};

} // namespace VeskNet
