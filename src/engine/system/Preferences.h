#pragma once

#include "engine/io/Files.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

class World;

/// A typed key-value store that survives restarts: integers, floats, strings and flags, kept as one JSON file in
/// the order the keys were first set. Changes stay in memory until Save, which the game calls when it wants and
/// which runs by itself on pause and quit once attached to the world. A value read as another type than it was
/// stored gives the default.
class Preferences
{
public:
    Preferences();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// The store of the running game.
    static Preferences& Main();

    /// Loads path and saves there from now on. A missing file is an empty store. A file that does not read is kept
    /// beside as path + ".broken", the store starts empty and the reason is returned.
    FileStatus Open(const std::filesystem::path& path);
    const std::filesystem::path& Path() const { return m_Path; }

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetBool(std::string_view key, bool value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file atomically when something changed (and a path is set).
    FileStatus Save();
    bool IsDirty() const { return m_Dirty; }

    /// Saves on the world's pause and quit.
    void AttachTo(World& world);
    void Detach();

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    std::filesystem::path m_Path;
    World* m_World = nullptr;
    bool m_Dirty = false;
};

} // namespace Engine
