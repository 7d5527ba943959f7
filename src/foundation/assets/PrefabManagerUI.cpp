/*
 * Keeps the widget pools in one static bundle, keyed by the enum's name, which is also the
 * resource's file name. Awake creates the bundle and fills it with the battle labels; other pools
 * appear on the first request for their widget. Requests work only between Awake and OnDestroy.
 * Label texts are written separately by LocalizeBattleLabels, which must run again whenever the
 * language changes.
 */
#include "foundation/assets/PrefabManagerUI.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/util/EnumNames.h"

namespace
{

constexpr std::string_view PREFAB_FOLDER = "UI/Prefabs/";

// "ArrowBtn" is read from "UI/Prefabs/ArrowBtn". Without a reader the result is null, the same as
// for a failed read.
std::shared_ptr<AssetPrototype> ReadWidget(std::string_view name)
{
    IAssetReader* reader = PrefabManager::Reader();
    return reader ? reader->ReadResource(std::string(PREFAB_FOLDER) + std::string(name), LoadObjType::Prefab) : nullptr;
}

void ApplyLabelText(Engine::Node* node, int flag)
{
    if (!node)
        return;
    if (auto* label = node->GetComponent<IBattleLabelText>())
        label->ApplyText(flag);
}

} // namespace

// The instance must be made first, since the rectangle is looked up on it.
bool PrefabManagerUI::PrefabInfoUI::MakeWidget(const AssetPrototype& prototype)
{
    if (!MakeInstanceWithInitializer(prototype))
        return false;
    m_RectTransform = m_GameObject->GetComponent<Engine::RectTransform>();
    return true;
}

std::shared_ptr<::PrefabInfo> PrefabManagerUI::PrefabInfoUI::Make(const std::shared_ptr<AssetPrototype>& prototype)
{
    auto info = std::make_shared<PrefabInfoUI>();
    if (!prototype || !info->MakeWidget(*prototype))
        return nullptr;
    return info;
}

void PrefabManagerUI::Awake()
{
    PrefabManager::Awake();
    // The bundle must exist before PrepareBattleLabels stores pools in it. It has no asset bundle
    // behind it, because widgets come from the reader.
    m_UIBundle = std::make_unique<PrefabsInBundle>("UI", nullptr);
    PrepareBattleLabels();
}

void PrefabManagerUI::OnDestroy()
{
    // From here on widget requests log an error and return null, and LocalizeBattleLabels does
    // nothing.
    m_UIBundle.reset();
    PrefabManager::OnDestroy();
}

const std::string& PrefabManagerUI::GetStringFromEnum(GUIPrefabs pref)
{
    return Game::Utils::ToStringCached(pref);
}

void PrefabManagerUI::PrepareBattleLabels()
{
    const std::shared_ptr<AssetPrototype> label = ReadWidget(GetStringFromEnum(GUIPrefabs::BattleLabel));
    if (!label)
    {
        Engine::Log::Error(">>no IP {}", GetStringFromEnum(GUIPrefabs::BattleLabel));
        return;
    }
    for (int i = 0; i < LABEL_COUNT; ++i)
    {
        // The labels must stay consecutive in the enum: i = 0 is Absorb (25) and i = 12 is Missed
        // (37). Inserting another value between them would give it a label pool and push Missed
        // out.
        const std::string& name = GetStringFromEnum(static_cast<GUIPrefabs>(FIRST_LABEL + i));
        // Each kind gets its own node to copy from; with one shared template, a text written for
        // one label would show on all of them.
        Engine::Node* copy = label->Instantiate(InactiveBuffer());
        if (!copy)
            continue;
        copy->SetName(name);
        // Stored under the label's own name, so GetInstantiatedPrefab finds this pool and does not
        // try to read a resource called "Absorb". Running this again replaces the pools.
        m_UIBundle->m_Prefabs[name] = std::make_unique<InstantiatedPrefabs>(std::make_shared<NodePrototype>(copy));
    }
}

void PrefabManagerUI::LocalizeBattleLabels()
{
    if (!m_UIBundle)
        return;
    for (int i = 0; i < LABEL_COUNT; ++i)
    {
        const auto pool = m_UIBundle->m_Prefabs.find(GetStringFromEnum(static_cast<GUIPrefabs>(FIRST_LABEL + i)));
        if (pool == m_UIBundle->m_Prefabs.end())
            continue;
        // The prototype is updated for labels still to be made, and both lists below for those
        // that exist already. The index i doubles as the flag that selects the text.
        ApplyLabelText(pool->second->m_Prefab->GetNode(), i);
        for (const auto* list : {&pool->second->m_ActivatedPrefabs, &pool->second->m_DisabledPrefabs})
            for (const auto& info : *list)
                if (auto* object = dynamic_cast<PrefabInfoGameObject*>(info.get()))
                    ApplyLabelText(object->m_GameObject.Get(), i);
    }
}

std::shared_ptr<::PrefabInfo> PrefabManagerUI::GetInstantiatedPrefab(GUIPrefabs guiPrefab,
                                                                     const PrefabInfoConstructor& constructor,
                                                                     const GUIPrefabWasLoaded& callback,
                                                                     const AssetOwner& owner, Engine::Node* parent,
                                                                     LoadObjType)
{
    if (!m_UIBundle)
    {
        Engine::Log::Error("m_UIBundle wasn't initialized");
        return nullptr;
    }
    const std::string& name = GetStringFromEnum(guiPrefab);
    auto pool = m_UIBundle->m_Prefabs.find(name);
    // The first request for a widget reads it and creates its pool. A failed read leaves no entry,
    // so the next request tries again.
    if (pool == m_UIBundle->m_Prefabs.end())
    {
        if (std::shared_ptr<AssetPrototype> prototype = ReadWidget(name))
            pool = m_UIBundle->m_Prefabs.emplace(name, std::make_unique<InstantiatedPrefabs>(prototype)).first;
        else
            Engine::Log::Error(">>no IP {}", name);
    }
    if (pool == m_UIBundle->m_Prefabs.end())
    {
        Engine::Log::Error("Inst Prefabs not found, name = {}", name);
        return nullptr;
    }
    // The pool makes or reuses the instance; the constructor decides which handle type the caller
    // can cast the result to.
    std::shared_ptr<::PrefabInfo> info = pool->second->GetInstatiatedPrefab(constructor, owner, parent);
    if (!info)
    {
        Engine::Log::Error("UI Asset wasn't found, name = {}", name);
        return nullptr;
    }
    if (callback)
        callback(guiPrefab, info);
    return info;
}
