#pragma once

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

/// A fresh world for every test: no scenes, frame 0, time scale 1, no input, a fixed random seed and a manual
/// clock (2026-01-01 00:00 UTC) that Step moves by one frame's worth of real time.
class WorldFixture : public ::testing::Test
{
protected:
    static constexpr std::int64_t START_UTC = 1767225600;

    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    /// Steps the world `frames` times, moving the real clock by one step before each.
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
        {
            m_Clock->Advance(Engine::Time::STEP);
            Engine::World::Get().Step();
        }
    }

    /// Steps frames until pred holds, giving worker threads (the bundle reader) time; false after maxFrames.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 300)
    {
        for (int i = 0; i < maxFrames; ++i)
        {
            if (pred())
                return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return pred();
    }

    Engine::World& GetWorld() { return Engine::World::Get(); }
    Engine::ManualClock& Clock() { return *m_Clock; }

private:
    void ResetAll()
    {
        Engine::World::Reset();
        m_Clock = std::make_shared<Engine::ManualClock>(START_UTC);
        Engine::Time::SetClock(m_Clock);
        Engine::Time::Reset();
        Engine::Input::Reset();
        Engine::Screen::SetSize(1500, 900);
        Engine::Random::Seed(1);
    }

    std::shared_ptr<Engine::ManualClock> m_Clock;
};
