#include "ui/tutorial/Tutorial.h"

#include "player/dungeons/Dungeon.h"
#include "ui/framework/GUIMan.h"
#include "ui/tutorial/WinStoryMessage.h"

namespace RUI
{

namespace
{

struct Line
{
    std::string key;
    int animId = 0;
    PrefabManager::CharacterName speaker = PrefabManager::CharacterName::Vize;
};

/// Shows the first line, queues the rest and returns the serial of the conversation it started (0 without a
/// dialog).
int StartConversation(GUIMan& guiMan, const std::vector<Line>& lines)
{
    Tutorial::m_WaitingForTheMessage = true;
    guiMan.ShowStoryMessage(lines.front().key, &Tutorial::StoryMessageWasClosed2, lines.front().animId,
                            lines.front().speaker);
    for (std::size_t i = 1; i < lines.size(); ++i)
        guiMan.AddStoryMessage(lines[i].key, lines[i].animId, lines[i].speaker);
    auto* dialog = dynamic_cast<WinStoryMessage*>(guiMan.GetWindowByType(WinType::WinStoryMessage));
    return dialog ? dialog->ConversationSerial() : 0;
}

Engine::Routine PlayLines(GUIMan* guiMan, std::vector<Line> lines)
{
    if (!guiMan || lines.empty())
        co_return;
    const int serial = StartConversation(*guiMan, lines);
    auto* found = dynamic_cast<WinStoryMessage*>(guiMan->GetWindowByType(WinType::WinStoryMessage));
    const Engine::Handle<WinStoryMessage> dialog(found);
    // A conversation prepared over this one drops its close callback; the player then ends too, or the hub would
    // wait for good.
    while (Tutorial::m_WaitingForTheMessage && dialog && dialog->ConversationSerial() == serial)
        co_await Engine::EndOfFrame();
}

} // namespace

Engine::Routine Tutorial::ShowVizeMessages(GUIMan* guiMan, std::vector<Talk> talks)
{
    std::vector<Line> lines;
    for (const Talk& talk : talks)
        lines.push_back({talk.Message, talk.AnimId, talk.Talker});
    return PlayLines(guiMan, std::move(lines));
}

Engine::Routine Tutorial::ShowVizeMessages(GUIMan* guiMan, std::vector<PairEntry> arg)
{
    std::vector<Line> lines;
    for (std::size_t i = 0; i + 1 < arg.size(); i += 2)
    {
        const auto* key = std::get_if<std::string>(&arg[i]);
        const auto* id = std::get_if<int>(&arg[i + 1]);
        if (key && id)
            lines.push_back({*key, *id, PrefabManager::CharacterName::Vize});
    }
    return PlayLines(guiMan, std::move(lines));
}

} // namespace RUI
