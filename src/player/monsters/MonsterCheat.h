#pragma once

#include <string>

class MyMonster;

/// The developer panel's monster editor: four typed fields applied to the monster it shows. No player path
/// reaches it; the hero bar hides its panel.
class MonsterCheat
{
public:
    struct Fields
    {
        std::string Grade;
        std::string Level;
        std::string Experience;
        /// "1" for an awakened monster, "0" otherwise.
        std::string Quality;
    };

    /// Shows the monster's current values in the fields.
    void ShowMonster(MyMonster* monster);
    /// Applies grade (1 to 6), level, experience (0 to the next level's requirement, added as the difference)
    /// and quality (non-zero awakens), then shows the monster again. A field that is no number is logged and
    /// left alone.
    void Apply();

    MyMonster* GetMonster() const { return m_Monster; }
    Fields m_Fields;

private:
    MyMonster* m_Monster = nullptr;
};
