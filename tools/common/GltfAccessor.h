#pragma once

// Shared by the tools that write glTF binaries: raw floats or indices appended to the model's one buffer, four-byte
// aligned, and described as an accessor.
#include "engine/render/TinyGltf.h"

#include <vector>

namespace ToolGltf
{

inline int AddAccessor(tinygltf::Model& model, const void* data, std::size_t bytes, std::size_t count,
                       int componentType, int type, int target, std::vector<double> minimum = {},
                       std::vector<double> maximum = {})
{
    if (model.buffers.empty())
        model.buffers.emplace_back();
    auto& buffer = model.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = bytes;
    view.target = target;
    const auto* p = static_cast<const unsigned char*>(data);
    buffer.insert(buffer.end(), p, p + bytes);
    while (buffer.size() % 4 != 0)
        buffer.push_back(0);
    model.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(model.bufferViews.size()) - 1;
    accessor.componentType = componentType;
    accessor.count = count;
    accessor.type = type;
    accessor.minValues = std::move(minimum);
    accessor.maxValues = std::move(maximum);
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size()) - 1;
}

} // namespace ToolGltf
