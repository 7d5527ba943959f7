#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8
{

/// The replacement for every byte that does not start a well-formed sequence.
constexpr char32_t REPLACEMENT = 0xFFFD;

/// Decodes the code point at pos and moves pos past it. Malformed input (stray continuation bytes, overlong forms,
/// surrogates, truncated sequences) gives REPLACEMENT and skips one byte, so that decoding always moves on.
char32_t Next(std::string_view text, std::size_t& pos);
/// The byte offset where the code point before pos starts (0 at the start).
std::size_t PreviousStart(std::string_view text, std::size_t pos);
/// Decodes the whole text.
std::u32string Decode(std::string_view text);
void Append(std::string& out, char32_t codePoint);
std::string Encode(std::u32string_view codePoints);
/// The number of code points.
std::size_t Length(std::string_view text);
/// The byte offset of the index-th code point (the size when index is past the end).
std::size_t OffsetOf(std::string_view text, std::size_t index);

} // namespace Engine::Utf8
