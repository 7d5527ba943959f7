#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <memory>

namespace Engine
{

struct Sprite;

enum class ImageType
{
    Simple, ///< the sprite stretched over the rectangle
    Sliced, ///< nine-slice: corners keep their size, edges and centre stretch
    Filled, ///< a part of the sprite, from one edge, by the fill amount
};

enum class FillMethod
{
    Horizontal,
    Vertical,
};

/// Draws a sprite (or plain colour without one), tinted by the colour. Files name it "Image".
class UiImage : public Graphic, public ILayoutElement
{
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    ImageType Type() const { return m_Type; }
    void SetType(ImageType type);
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    /// 0: fill from the left (bottom), 1: from the right (top).
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    bool FillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool on);
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool on);
    bool Greyscale() const { return m_Greyscale; }
    void SetGreyscale(bool on);
    /// Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Rebuild(GraphicMesh& mesh) override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "Image"; }

private:
    void BuildSliced(GraphicMesh& mesh, const RectTransform::Rect& r);
    void BuildFilled(GraphicMesh& mesh, const RectTransform::Rect& r, const glm::vec4& uv);

    std::shared_ptr<Sprite> m_Sprite;
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    int m_FillOrigin = 0;
    float m_FillAmount = 1.0f;
    bool m_FillCenter = true;
    bool m_PreserveAspect = false;
    bool m_Greyscale = false;
};

} // namespace Engine
