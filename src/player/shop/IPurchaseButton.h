#pragma once

#include <string>

enum class ResourceType : int;

/// What a shop offer writes on its purchase button; the store screens implement it over their widgets.
class IPurchaseButton
{
public:
    virtual ~IPurchaseButton() = default;
    virtual void SetTitle(const std::string& title) = 0;
    /// The picture of the bundle, a sprite of the gestures icon database.
    virtual void SetPicture(const std::string& spriteName) = 0;
    /// The mark of a full refill.
    virtual void SetMaxAmount(bool on) = 0;
    virtual void SetCustomText(const std::string& text) = 0;
    /// Shows the amount as a base and a bonus part.
    virtual void SetAmount(int baseAmount, int extraAmount) = 0;
    virtual void SetAmountShown(bool shown) = 0;
    /// Shows the price-and-icon group and hides the long price text.
    virtual void ShowPriceGroup() = 0;
    virtual void SetPrice(ResourceType icon, const std::string& text) = 0;
};

/// One line of a bundle's information panel.
class IPurchaseElement
{
public:
    virtual ~IPurchaseElement() = default;
    virtual void SetResourceIcon(ResourceType type) = 0;
    /// A monster's icon by its kind's asset name.
    virtual void SetMonsterIcon(const std::string& assetName) = 0;
    virtual void SetText(const std::string& text) = 0;
};
