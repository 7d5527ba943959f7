#pragma once

#include "engine/core/Routine.h"

#include <string>
#include <variant>
#include <vector>

struct Talk;

namespace RUI
{

class GUIMan;

/// The talk player, which plays the talk lists of the dungeons in the story dialog, and the tutorial test.
class Tutorial
{
public:
    static constexpr int TutorialEnded = 30000;
    /// One entry of the flat pair form: a line key followed by its animation id.
    using PairEntry = std::variant<std::string, int>;

    /// Set while a conversation of the talk player is on screen; one flag for the whole program.
    static inline bool m_WaitingForTheMessage = false;

    /// Shows the first talk, queues the others and ends once the last line is tapped away, or once another
    /// conversation has replaced this one. An empty list ends at once.
    static Engine::Routine ShowVizeMessages(GUIMan* guiMan, std::vector<Talk> talks);
    /// The pair form: every line is spoken by Vize; a trailing key without an id is ignored.
    static Engine::Routine ShowVizeMessages(GUIMan* guiMan, std::vector<PairEntry> arg);
    static void StoryMessageWasClosed2() { m_WaitingForTheMessage = false; }
    static bool DoINeedTutorial(int lastPhase) { return lastPhase < TutorialEnded; }
};

/// The tutorial test of the short tutorial.
class TutorialNew
{
public:
    static bool DoINeedTutorial(int lastPhase) { return Tutorial::DoINeedTutorial(lastPhase); }
};

} // namespace RUI
