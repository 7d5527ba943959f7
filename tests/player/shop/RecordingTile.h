/*
 * Stands in for both shop display interfaces and turns each call into one line of text, so a test
 * can compare a whole sequence of calls with a list of strings. Resource types are written as
 * their enum numbers, so expected lines have to be built from the same cast.
 */
#pragma once

#include "player/profile/ResourceType.h"
#include "player/shop/IPurchaseButton.h"

#include <string>
#include <vector>

/// A store button and panel line that write down what they were told, in order.
class RecordingTile : public IPurchaseButton, public IPurchaseElement
{
public:
    void SetTitle(const std::string& title) override { m_Lines.push_back("title " + title); }
    void SetPicture(const std::string& name) override { m_Lines.push_back("picture " + name); }
    void SetMaxAmount(bool on) override { m_Lines.push_back(on ? "max on" : "max off"); }
    // Gives the same "text " line as SetText, so the two calls can't be told apart in the record.
    void SetCustomText(const std::string& text) override { m_Lines.push_back("text " + text); }
    void SetAmount(int base, int extra) override
    {
        m_Lines.push_back("amount " + std::to_string(base) + "+" + std::to_string(extra));
    }
    void SetAmountShown(bool shown) override { m_Lines.push_back(shown ? "amount shown" : "amount hidden"); }
    void ShowPriceGroup() override { m_Lines.push_back("price group"); }
    void SetPrice(ResourceType icon, const std::string& text) override
    {
        m_Lines.push_back("price " + std::to_string(static_cast<int>(icon)) + " " + text);
    }
    void SetResourceIcon(ResourceType type) override
    {
        m_Lines.push_back("icon " + std::to_string(static_cast<int>(type)));
    }
    void SetMonsterIcon(const std::string& assetName) override { m_Lines.push_back("monster " + assetName); }
    void SetText(const std::string& text) override { m_Lines.push_back("text " + text); }

    // Nothing here clears it; a fresh tile is needed for a fresh record.
    std::vector<std::string> m_Lines;
};
