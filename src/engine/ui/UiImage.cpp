/*
 * Turns a sprite and its fill settings into textured quads for the UI mesh. Setters store a value
 * and mark the graphic dirty; Rebuild later reads all of that state, fits the rectangle to the
 * sprite's aspect if asked, and hands over to the sliced or filled builder or adds one plain quad.
 * The sprite's size also serves as the preferred size for layout, so changing the sprite concerns
 * layout as well as drawing.
 */
#include "engine/ui/UiImage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

namespace Engine
{

// The registered name has to match what TypeName returns.
ORV_REGISTER_COMPONENT_AS(UiImage, "Image");

namespace
{

constexpr EnumName IMAGE_TYPE_NAMES[] = {
    {"Simple", static_cast<int>(ImageType::Simple)},
    {"Sliced", static_cast<int>(ImageType::Sliced)},
    {"Filled", static_cast<int>(ImageType::Filled)},
};
constexpr EnumName FILL_METHOD_NAMES[] = {
    {"Horizontal", static_cast<int>(FillMethod::Horizontal)},
    {"Vertical", static_cast<int>(FillMethod::Vertical)},
};

} // namespace

void UiImage::SetSprite(std::shared_ptr<Sprite> sprite)
{
    if (sprite == m_Sprite)
        return;
    m_Sprite = std::move(sprite);
    SetDirty();
    // The preferred size comes from the sprite, so a new one needs a layout pass too; the other
    // setters leave that size alone.
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkDirty(*rect);
}

void UiImage::SetType(ImageType type)
{
    m_Type = type;
    SetDirty();
}

void UiImage::SetFillMethod(FillMethod method)
{
    m_FillMethod = method;
    SetDirty();
}

void UiImage::SetFillOrigin(int origin)
{
    m_FillOrigin = origin;
    SetDirty();
}

void UiImage::SetFillAmount(float amount)
{
    // Clamping comes before the comparison, so passing 1.5 to an image already at 1 counts as no
    // change and costs no rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == m_FillAmount)
        return;
    m_FillAmount = amount;
    SetDirty();
}

void UiImage::SetFillCenter(bool on)
{
    m_FillCenter = on;
    SetDirty();
}

void UiImage::SetPreserveAspect(bool on)
{
    m_PreserveAspect = on;
    SetDirty();
}

void UiImage::SetGreyscale(bool on)
{
    m_Greyscale = on;
    SetDirty();
}

void UiImage::SetNativeSize()
{
    RectTransform* rect = GetRectTransform();
    if (!rect || !m_Sprite)
        return;
    // With both anchors at one point the parent's size no longer stretches the rectangle, and the
    // size delta alone gives its size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(m_Sprite->size);
}

float UiImage::PreferredWidth() const
{
    return m_Sprite ? m_Sprite->size.x : 0.0f;
}

float UiImage::PreferredHeight() const
{
    return m_Sprite ? m_Sprite->size.y : 0.0f;
}

void UiImage::Rebuild(GraphicMesh& mesh)
{
    // Texture and greyscale are set before the rectangle test, so the state is filled in even when
    // no quad follows.
    mesh.state.texture = m_Sprite ? m_Sprite->texture.get() : nullptr;
    mesh.state.greyscale = m_Greyscale;
    const RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    RectTransform::Rect r = rect->ComputeRect();
    const glm::vec4 uv = m_Sprite ? m_Sprite->uv : glm::vec4(0, 0, 1, 1);
    // Sliced images skip the aspect fit because they are meant to stretch. The size tests keep the
    // divisions below away from zero.
    if (m_PreserveAspect && m_Sprite && m_Sprite->size.x > 0 && m_Sprite->size.y > 0 && m_Type != ImageType::Sliced &&
        r.width > 0 && r.height > 0)
    {
        const float spriteAspect = m_Sprite->size.x / m_Sprite->size.y;
        const glm::vec2 pivot = rect->Pivot();
        // Too wide: a 200x100 rectangle with a square sprite gets width 100, and the spare 100 is
        // split by the pivot, so x moves by 50 at pivot 0.5.
        if (r.width / r.height > spriteAspect)
        {
            const float width = r.height * spriteAspect;
            r.x += (r.width - width) * pivot.x;
            r.width = width;
        }
        else
        {
            const float height = r.width / spriteAspect;
            r.y += (r.height - height) * pivot.y;
            r.height = height;
        }
    }
    switch (m_Type)
    {
    case ImageType::Sliced:
        // A sliced image without a sprite or without borders has nothing to slice and falls
        // through to the plain quad.
        if (m_Sprite && m_Sprite->border != glm::vec4(0.0f))
        {
            BuildSliced(mesh, r);
            return;
        }
        break;
    case ImageType::Filled:
        BuildFilled(mesh, r, uv);
        return;
    case ImageType::Simple:
        break;
    }
    mesh.AddQuad(r.x, r.y, r.x + r.width, r.y + r.height, uv, Color());
}

void UiImage::BuildSliced(GraphicMesh& mesh, const RectTransform::Rect& r)
{
    const Sprite& sprite = *m_Sprite;
    // Borders in pixels (left, bottom, right, top); shrunk evenly when the rectangle is smaller than they are.
    glm::vec4 border = sprite.border;
    for (int axis = 0; axis < 2; ++axis)
    {
        // Axis 0 pairs left with right, axis 1 bottom with top. Borders of 30 and 30 in a width of
        // 40 are scaled by 40/60 to 20 each, so the inner edges meet instead of crossing.
        const float size = axis == 0 ? r.width : r.height;
        const float sum = border[axis] + border[axis + 2];
        if (sum > size && sum > 0.0f)
        {
            const float scale = std::max(size, 0.0f) / sum;
            border[axis] *= scale;
            border[axis + 2] *= scale;
        }
    }
    const glm::vec2 uvSize(sprite.uv.z - sprite.uv.x, sprite.uv.w - sprite.uv.y);
    const glm::vec2 perPixel(sprite.size.x > 0 ? uvSize.x / sprite.size.x : 0.0f,
                             sprite.size.y > 0 ? uvSize.y / sprite.size.y : 0.0f);
    const float xs[4] = {r.x, r.x + border.x, r.x + r.width - border.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + border.y, r.y + r.height - border.w, r.y + r.height};
    // Texture cuts use the sprite's own borders, not the shrunk ones, so a squeezed corner still
    // shows its whole picture, only smaller.
    const float us[4] = {sprite.uv.x, sprite.uv.x + sprite.border.x * perPixel.x,
                         sprite.uv.z - sprite.border.z * perPixel.x, sprite.uv.z};
    const float vs[4] = {sprite.uv.y, sprite.uv.y + sprite.border.y * perPixel.y,
                         sprite.uv.w - sprite.border.w * perPixel.y, sprite.uv.w};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
        {
            if (x == 1 && y == 1 && !m_FillCenter)
                continue;
            // Cells without area are left out, such as the left column when the left border is 0.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y])
                continue;
            mesh.AddQuad(xs[x], ys[y], xs[x + 1], ys[y + 1], {us[x], vs[y], us[x + 1], vs[y + 1]}, Color());
        }
}

void UiImage::BuildFilled(GraphicMesh& mesh, const RectTransform::Rect& r, const glm::vec4& uv)
{
    // Nothing filled means no quad at all, not one of zero width.
    if (m_FillAmount <= 0.0f)
        return;
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    glm::vec4 cut = uv;
    const float t = m_FillAmount;
    // Position and texture are cut by the same share, so the sprite is cropped, not squeezed. With
    // x 10, width 200 and amount 0.25, origin 0 covers 10 to 60 and any other origin covers 160 to
    // 210.
    if (m_FillMethod == FillMethod::Horizontal)
    {
        if (m_FillOrigin == 0)
            x1 = x0 + r.width * t, cut.z = uv.x + (uv.z - uv.x) * t;
        else
            x0 = x1 - r.width * t, cut.x = uv.z - (uv.z - uv.x) * t;
    }
    else
    {
        if (m_FillOrigin == 0)
            y1 = y0 + r.height * t, cut.w = uv.y + (uv.w - uv.y) * t;
        else
            y0 = y1 - r.height * t, cut.y = uv.w - (uv.w - uv.y) * t;
    }
    mesh.AddQuad(x0, y0, x1, y1, cut, Color());
}

void UiImage::VisitFields(FieldVisitor& visitor)
{
    Graphic::VisitFields(visitor);
    visitor.SpriteValue("m_Sprite", m_Sprite);
    visitor.Enum("m_Type", m_Type, IMAGE_TYPE_NAMES);
    visitor.Enum("m_FillMethod", m_FillMethod, FILL_METHOD_NAMES);
    visitor.Value("m_FillOrigin", m_FillOrigin);
    visitor.Value("m_FillAmount", m_FillAmount);
    visitor.Value("m_FillCenter", m_FillCenter);
    visitor.Value("m_PreserveAspect", m_PreserveAspect);
    visitor.Value("m_Greyscale", m_Greyscale);
}

} // namespace Engine
