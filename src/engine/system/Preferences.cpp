/*
 * Keeps settings in an in-memory JSON object and copies it to and from one file. Open replaces the
 * whole object, the getters check the stored type before converting, and the changing methods set
 * a dirty flag that Save tests and clears. Once AttachTo has registered handlers on a world, its
 * pause and quit signals call Save too. Those handlers hold a bare pointer to the store, so Detach
 * has to run before either side goes away.
 */
#include "engine/system/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

namespace Engine
{

using Json = nlohmann::ordered_json;

struct Preferences::Impl
{
    // Starts as an object because a default Json is null, which would be written as "null" and
    // then refused by Open.
    Json values = Json::object();

    const Json* Find(std::string_view key) const
    {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &*it;
    }
};

Preferences::Preferences() : m_Impl(std::make_unique<Impl>()) {}

Preferences::~Preferences()
{
    Detach();
}

Preferences& Preferences::Main()
{
    // Never destroyed: it may be saved from the world's quit signal while statics go away.
    static Preferences* main = new Preferences;
    return *main;
}

FileStatus Preferences::Open(const std::filesystem::path& path)
{
    // The state is reset before anything can fail, so after an error the store is empty, tied to
    // the new path and not dirty. Unsaved changes from before are dropped, and Save writes nothing
    // until a value changes.
    m_Path = path;
    m_Impl->values = Json::object();
    m_Dirty = false;
    std::string error;
    if (!Files::Exists(path))
        return {};
    std::optional<std::string> text = Files::Read(path, &error);
    if (text)
    {
        // With exceptions off, bad syntax yields a discarded value. That is not an object, so it
        // takes the same path as valid JSON of another kind, such as an array.
        Json parsed = Json::parse(*text, nullptr, false);
        if (parsed.is_object())
        {
            m_Impl->values = std::move(parsed);
            return {};
        }
        error = fmt::format("{} is not a preferences file", path.string());
        // Keep the unreadable file for whoever wants to look, rather than overwrite it at the next save.
        std::filesystem::path aside = path;
        aside += ".broken";
        if (FileStatus kept = Files::WriteAtomic(aside, *text); !kept)
            error += "; " + kept.error;
        else
            error += fmt::format(" (kept as {})", aside.string());
    }
    return FileStatus::Failure(error);
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const Json* v = m_Impl->Find(key);
    if (!v || !v->is_number_integer())
        return fallback;
    // Read wide first so that a number too big for int gives the fallback instead of being cut:
    // 3000000000 is above INT_MAX.
    const auto wide = v->get<std::int64_t>();
    return wide < INT_MIN || wide > INT_MAX ? fallback : static_cast<int>(wide);
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const Json* v = m_Impl->Find(key);
    // A whole number such as 1 in the file is an integer and gives the fallback; SetFloat stores a
    // double, which is written as 1.0 and reads back as a float.
    return v && v->is_number_float() ? v->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const Json* v = m_Impl->Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

bool Preferences::GetBool(std::string_view key, bool fallback) const
{
    const Json* v = m_Impl->Find(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

void Preferences::SetInt(std::string_view key, int value)
{
    m_Impl->values[std::string(key)] = value;
    m_Dirty = true;
}

void Preferences::SetFloat(std::string_view key, float value)
{
    // The double nearest the float's shortest decimal: the file shows 0.3 rather than 0.30000001192092896, and the
    // value still reads back as the same float.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // Preset because from_chars leaves its output unchanged when it fails.
    double shortest = static_cast<double>(value);
    std::from_chars(text, end, shortest);
    m_Impl->values[std::string(key)] = shortest;
    m_Dirty = true;
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    m_Impl->values[std::string(key)] = std::string(value);
    m_Dirty = true;
}

void Preferences::SetBool(std::string_view key, bool value)
{
    m_Impl->values[std::string(key)] = value;
    m_Dirty = true;
}

bool Preferences::HasKey(std::string_view key) const
{
    return m_Impl->Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key)
{
    const auto it = m_Impl->values.find(key);
    // Removing a missing key does not mark the store dirty, so it causes no write.
    if (it == m_Impl->values.end())
        return;
    m_Impl->values.erase(it);
    m_Dirty = true;
}

void Preferences::DeleteAll()
{
    if (m_Impl->values.empty())
        return;
    m_Impl->values = Json::object();
    m_Dirty = true;
}

FileStatus Preferences::Save()
{
    // A store without a path reports success here but stays dirty, so IsDirty still shows the
    // unsaved changes.
    if (!m_Dirty || m_Path.empty())
        return {};
    FileStatus status = Files::WriteAtomic(m_Path, m_Impl->values.dump(2) + "\n");
    // The flag is cleared only after a successful write, so a failed save is tried again at the
    // next call.
    if (status)
        m_Dirty = false;
    else
        Log::Error("Preferences not saved: {}", status.error);
    return status;
}

void Preferences::AttachTo(World& world)
{
    // Leaves the previous world first, so at most one world triggers saves and attaching twice
    // does not register the handlers twice.
    Detach();
    m_World = &world;
    world.OnPause.Add(this, [this] { Save(); });
    world.OnQuit.Add(this, [this] { Save(); });
}

void Preferences::Detach()
{
    if (!m_World)
        return;
    // The world is used here, so it must still exist when the store is detached, destroyed or
    // attached elsewhere.
    m_World->OnPause.RemoveAll(this);
    m_World->OnQuit.RemoveAll(this);
    m_World = nullptr;
}

} // namespace Engine
