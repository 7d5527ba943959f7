/*
 * Moves text between four input fields and a monster editor. Showing a monster loads the editor
 * and writes the fields; the button reads the fields back, applies them and writes them again.
 */
#include "ui/collection/GUICheat.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/ui/InputField.h"
#include "ui/framework/GUIButtonBase.h"

namespace RUI
{

ORV_REGISTER_COMPONENT(GUICheat);

void GUICheat::VisitFields(Engine::FieldVisitor& v)
{
    Component::VisitFields(v);
    v.Ref("m_Grade", m_Grade);
    v.Ref("m_Level", m_Level);
    v.Ref("m_Experience", m_Experience);
    v.Ref("m_Quality", m_Quality);
    v.Ref("m_BtnApply", m_BtnApply);
}

void GUICheat::Awake()
{
    if (m_BtnApply)
        m_BtnApply->m_OnBtnClickClbck.Add(this, &GUICheat::ApplyClicked);
}

void GUICheat::ShowMonster(MyMonster* monster)
{
    // Applying a field announces the change, and the hero bar shows the monster again: that must not overwrite
    // the fields not yet applied.
    if (m_Applying)
        return;
    m_Cheat.ShowMonster(monster);
    WriteFields();
}

void GUICheat::ApplyClicked(GUIButtonBase* /*button*/)
{
    auto read = [](const Engine::Handle<Engine::InputField>& field, std::string& value)
    {
        // A field that is not bound leaves the editor's value as it was.
        if (field)
            value = field->GetText();
    };
    read(m_Grade, m_Cheat.m_Fields.Grade);
    read(m_Level, m_Cheat.m_Fields.Level);
    read(m_Experience, m_Cheat.m_Fields.Experience);
    read(m_Quality, m_Cheat.m_Fields.Quality);
    // The flag covers the whole Apply call, because ShowMonster can be re-entered from inside it.
    m_Applying = true;
    m_Cheat.Apply();
    m_Applying = false;
    // ShowMonster was ignored during Apply, so the fields are brought in line with the editor
    // here.
    WriteFields();
}

void GUICheat::WriteFields()
{
    auto write = [](const Engine::Handle<Engine::InputField>& field, const std::string& value)
    {
        // Written without notifying, so filling a field does not count as an edit.
        if (field)
            field->SetTextWithoutNotify(value);
    };
    write(m_Grade, m_Cheat.m_Fields.Grade);
    write(m_Level, m_Cheat.m_Fields.Level);
    write(m_Experience, m_Cheat.m_Fields.Experience);
    write(m_Quality, m_Cheat.m_Fields.Quality);
}

} // namespace RUI
