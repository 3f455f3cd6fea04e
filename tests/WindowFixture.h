#pragma once
// A board window with the tests' state (the pictures, names on both sides) on a virtual
// clock that a live driver brings up to the real one, as the program runs it.
#include "BoardFixture.h"
#include "story/Story.h"
#include "ui/LiveDriver.h"
#include "window/BoardWindow.h"

#include <cstdint>
#include <memory>

// The window pixel where the board's unit `unit` is drawn: below the toolbar, through the
// window's view, as every mouse point comes back.
inline QPoint OnBoard(const kel::BoardWindow& w, QPoint unit)
{
    return w.View().ToWindow(QPointF(unit)).toPoint();
}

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
    QPoint at(QPoint unit) const { return OnBoard(*window, unit); }
    // The window's pixels where the board is drawn (the toolbar and any bars left out).
    QImage boardShown() const
    {
        return window->grab(window->View().BoardArea().toAlignedRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The board's story time now, the virtual clock brought up to the real one first.
    std::int64_t now()
    {
        driver.Sync();
        return board().StoryTime();
    }
};
