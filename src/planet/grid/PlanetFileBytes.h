#pragma once

#include <bit>
#include <cstdint>
#include <glm/vec3.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Game
{

/// The little-endian words of the binary planet and scene files.
class PlanetFileWriter
{
public:
    void Int(std::int32_t value) { Raw(static_cast<std::uint32_t>(value)); }
    void Float(float value) { Raw(std::bit_cast<std::uint32_t>(value)); }
    void Byte(std::uint8_t value) { m_Bytes.push_back(static_cast<char>(value)); }
    void Vec3(const glm::vec3& v)
    {
        Float(v.x);
        Float(v.y);
        Float(v.z);
    }
    /// A count, then the keys.
    template <class List>
    void Keys(const List& keys)
    {
        Int(static_cast<std::int32_t>(keys.size()));
        for (const std::int32_t key : keys)
            Int(key);
    }
    /// The byte length as 7-bit groups, lowest first, then the bytes.
    void String(std::string_view text)
    {
        auto n = static_cast<std::uint32_t>(text.size());
        do
        {
            const auto low = static_cast<std::uint8_t>(n & 0x7F);
            n >>= 7;
            Byte(n ? static_cast<std::uint8_t>(low | 0x80) : low);
        } while (n);
        m_Bytes.append(text);
    }
    std::string Take() { return std::move(m_Bytes); }

private:
    void Raw(std::uint32_t v)
    {
        for (int shift = 0; shift < 32; shift += 8)
            m_Bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
    std::string m_Bytes;
};

/// A file that ends before a field it should hold.
class PlanetFileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Reads the words PlanetFileWriter writes; every read past the end throws PlanetFileError.
class PlanetFileReader
{
public:
    explicit PlanetFileReader(std::string_view bytes) : m_Bytes(bytes) {}

    std::int32_t Int() { return static_cast<std::int32_t>(Raw()); }
    float Float() { return std::bit_cast<float>(Raw()); }
    std::uint8_t Byte()
    {
        Need(1);
        return static_cast<std::uint8_t>(m_Bytes[m_At++]);
    }
    glm::vec3 Vec3()
    {
        const float x = Float();
        const float y = Float();
        return {x, y, Float()};
    }
    /// A count that must fit in what is left of the file, `size` bytes an item.
    std::int32_t Count(std::size_t size)
    {
        const std::int32_t n = Int();
        if (n < 0 || static_cast<std::size_t>(n) * size > m_Bytes.size() - m_At)
            throw PlanetFileError("a count of " + std::to_string(n) + " does not fit the file");
        return n;
    }
    std::string String()
    {
        std::uint32_t n = 0;
        for (int shift = 0;; shift += 7)
        {
            if (shift > 28)
                throw PlanetFileError("a text length runs on too long");
            const std::uint8_t b = Byte();
            n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80))
                break;
        }
        Need(n);
        std::string text(m_Bytes.substr(m_At, n));
        m_At += n;
        return text;
    }
    void Skip(std::size_t bytes)
    {
        Need(bytes);
        m_At += bytes;
    }

private:
    void Need(std::size_t bytes) const
    {
        if (bytes > m_Bytes.size() - m_At)
            throw PlanetFileError("the file ends early, at byte " + std::to_string(m_At));
    }
    std::uint32_t Raw()
    {
        Need(4);
        std::uint32_t v = 0;
        for (int b = 3; b >= 0; --b)
            v = (v << 8) | static_cast<unsigned char>(m_Bytes[m_At + static_cast<std::size_t>(b)]);
        m_At += 4;
        return v;
    }

    std::string_view m_Bytes;
    std::size_t m_At = 0;
};

} // namespace Game
