#pragma once

#include "engine/render/Image.h"

#include <memory>

namespace Engine
{

class Texture;

/// A texture that cameras draw into (with its own depth buffer) and that images and materials show like any
/// other Texture. Its picture lives only on the GL side.
class RenderTexture
{
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    /// Changes the size; the picture is lost. The colour texture stays the same object.
    void Resize(int width, int height);
    const std::shared_ptr<Texture>& ColorTexture() const { return m_Color; }

    /// Makes it the draw target; needs a current context.
    void Bind();
    /// The picture, top row first.
    Image ReadPixels();

private:
    RenderTexture() = default;
    void Release();
    int m_Width = 0;
    int m_Height = 0;
    std::shared_ptr<Texture> m_Color;
    unsigned m_Framebuffer = 0;
    unsigned m_Depth = 0;
    unsigned m_Generation = 0;
};

} // namespace Engine
