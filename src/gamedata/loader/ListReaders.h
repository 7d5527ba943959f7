#pragma once

#include "gamedata/json/JsonValue.h"
#include "gamedata/loader/ListObject.h"
#include "gamedata/loader/ListType.h"

#include <array>
#include <functional>

namespace Game::Network
{

/// Reads one list's parsed JSON into the list's object; throws when it does not read as the list.
using ListReader = std::function<ListObject(const JsonValue&)>;

/// The loader's table of readers, one per list. The versions list and the language tables have readers of this
/// layer; the others come from the layers that own their catalogues.
class ListReaders
{
public:
    /// The versions and language-table readers set, the rest empty.
    ListReaders();

    ListReader& operator[](ListType type) { return m_Readers[static_cast<std::size_t>(type)]; }
    const ListReader& operator[](ListType type) const { return m_Readers[static_cast<std::size_t>(type)]; }

    static ListObject ReadVersions(const JsonValue& value);
    /// A flat object of texts.
    static ListObject ReadLocalTable(const JsonValue& value);

private:
    std::array<ListReader, LIST_COUNT> m_Readers;
};

} // namespace Game::Network
