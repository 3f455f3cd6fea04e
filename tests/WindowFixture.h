#pragma once
// A board window with the tests' state (the pictures, names on both sides) on a virtual
// clock that a live driver brings up to the real one, as the program runs it.
#include "BoardFixture.h"
#include "story/Story.h"
#include "ui/LiveDriver.h"
#include "window/BoardWindow.h"

#include <cstdint>
#include <memory>

struct BoardWindowFixture {
    kel::MainState main;
    RecordingReporter reporter;
    kel::ui::Scheduler scheduler;
    kel::ui::LiveDriver driver;
    std::unique_ptr<kel::BoardWindow> window;

    // `names` members a side. The virtual clock starts at `clockStart`: far ahead of the
    // real one, the live driver never fires and syncing never moves it (only the test does).
    explicit BoardWindowFixture(int names, std::int64_t clockStart = 0)
        : driver((scheduler.AdvanceBy(clockStart), scheduler))
    {
        PrepareMain(main, reporter, names);
    }
    // A live board of `mode`, its window made (not shown).
    kel::BoardWindow& open(int mode)
    {
        main.GameMode = mode;
        window = std::make_unique<kel::BoardWindow>(main, scheduler, driver);
        return *window;
    }
    // A window playing `story` on the state it opened with (not shown).
    kel::BoardWindow& play(const kel::story::Story& story)
    {
        story.Open.ApplyTo(main);
        window = std::make_unique<kel::BoardWindow>(main, scheduler, driver);
        window->Play(std::make_unique<kel::story::Story>(story));
        return *window;
    }
    kel::TFrm_Kelvaro& board() { return window->Board(); }
    // The board's story time now, the virtual clock brought up to the real one first.
    std::int64_t now()
    {
        driver.Sync();
        return board().StoryTime();
    }
};
