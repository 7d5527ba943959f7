#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

enum class TextureFormat
{
    RGBA8,
    R8,
};

enum class TextureFilter
{
    Nearest,
    Linear,
    Mipmapped,
};

enum class TextureWrap
{
    Clamp,
    Repeat,
};

/// A picture in main memory that is uploaded to the GL on first draw, so that it can be made without a context.
/// Row 0 of the pixels is the top of the picture; texture v = 0 is the bottom row.
class Texture
{
public:
    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::RGBA8,
                                           TextureFilter filter = TextureFilter::Linear,
                                           TextureWrap wrap = TextureWrap::Clamp);
    /// PNG or JPEG bytes; null with an error logged when they do not decode.
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& bytes, const std::string& nameForErrors,
                                           TextureFilter filter = TextureFilter::Mipmapped,
                                           TextureWrap wrap = TextureWrap::Clamp);
    /// A texture whose picture lives only on the GL side (the colour of a render texture); Pixels() stays empty.
    static std::shared_ptr<Texture> CreateRenderTarget(int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    TextureFormat Format() const { return m_Format; }
    TextureFilter Filter() const { return m_Filter; }
    TextureWrap Wrap() const { return m_Wrap; }

    /// Replaces all pixels (tightly packed rows, top row first).
    void SetPixels(const std::uint8_t* pixels);
    void SetRegion(int x, int y, int width, int height, const std::uint8_t* pixels);
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }
    bool IsRenderTarget() const { return m_RenderTarget; }

    /// The GL name, uploading pending changes first; needs a current context.
    unsigned Bind();

private:
    friend class RenderTexture;
    Texture() = default;
    void Upload();
    void Release();
    int BytesPerPixel() const { return m_Format == TextureFormat::R8 ? 1 : 4; }

    int m_Width = 0;
    int m_Height = 0;
    TextureFormat m_Format = TextureFormat::RGBA8;
    TextureFilter m_Filter = TextureFilter::Linear;
    TextureWrap m_Wrap = TextureWrap::Clamp;
    std::vector<std::uint8_t> m_Pixels;
    unsigned m_GlName = 0;
    bool m_Dirty = true;
    bool m_RenderTarget = false;
    unsigned m_Generation = 0;
    /// Rows changed by SetRegion since the last upload, as x0, y0, x1, y1 (top-row-first); empty when x1 <= x0.
    int m_DirtyRect[4] = {0, 0, 0, 0};
};

} // namespace Engine
