// kelvaro-soak: a monkey plays every board for minutes of board time on the virtual
// clock: random keys (the export included), clicks and drags on actors and the pitch,
// wheel steps, pen strokes, resets, double clicks on name labels and choosers. After
// every batch of events the actors must still be sane; at the end memory must be flat.
// Built with AddressSanitizer and UndefinedBehaviorSanitizer by scripts/soak.sh.
//
//   kelvaro-soak [--seed N] [--minutes M]
//
// The seed comes from the clock unless given, and is printed first: a failing run is
// replayed with the same --seed.
#include "actors/Unit_Anim.h"
#include "base/MainState.h"
#include "board/Unit_Kelvaro.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <climits>
#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <random>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define KELVARO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVARO_ASAN 1
#endif
#endif
#ifdef KELVARO_ASAN
// From the sanitizer runtime (sanitizer/allocator_interface.h, not shipped with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace kel;

namespace {

[[noreturn]] void fail(const QString& what)
{
    std::fprintf(stderr, "kelvaro-soak: FAILED: %s\n", qPrintable(what));
    std::fflush(stderr);
    std::exit(1);
}

// Bytes the program holds on the heap now. Under AddressSanitizer its own allocator
// answers (freed blocks waiting in its quarantine do not count); else glibc's.
std::size_t liveHeap()
{
#ifdef KELVARO_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

long rssKb()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

struct SoakReporter : Reporter {
    void AplStop(const QString& message, int kind) override
    {
        // Random play must never make the program give up.
        fail(QStringLiteral("AplStop(kind %1): %2").arg(kind).arg(message));
    }
};

// Answers the picture chooser and the save dialog like a user: either format, a good
// file, a cancel, or a place that cannot be written.
struct SoakHost : BoardHost {
    std::mt19937_64* rng = nullptr;
    QString dir;
    int lastAnswer = 0; // 0 cancel, 1 writable, 2 unwritable
    QString lastPath;
    QStringList errors;
    int saves = 0, failures = 0;

    void ChoosePictureFormat(int& tag) override
    {
        const int r = int((*rng)() % 5);
        if (r < 2) tag = 1;
        else if (r < 4) tag = 2;
        // else: closed without a choice, the tag stays
    }
    QString AskSaveFileName(const QString& proposed) override
    {
        const int r = int((*rng)() % 6);
        if (r == 0) {
            lastAnswer = 0;
            lastPath.clear();
        } else if (r == 1) {
            lastAnswer = 2;
            lastPath = dir + "/no such folder/" + proposed;
        } else if (r == 2) {
            lastAnswer = 2;
            lastPath = dir; // a folder, not a file
        } else {
            lastAnswer = 1;
            lastPath = dir + "/" + proposed;
        }
        return lastPath;
    }
    void ShowError(const QString& message) override { errors << message; }
};

const char* modeName(int mode)
{
    switch (mode) {
    case gmDribbleShoot: return "DribbleShoot";
    case gmThreeOnOne: return "3 : 1";
    case gmFiveOnTwo: return "5 : 2";
    case gmThreeOnThree: return "3 : 3";
    case gmTactics1: return "Kelvaro1";
    case gmTactics2: return "Kelvaro2";
    default: return "?";
    }
}

class Monkey {
public:
    Monkey(std::uint64_t seed, int minutes, const QString& dir) : rng_(seed), minutes_(minutes)
    {
        main_.Report = &reporter_;
        if (!frames_.LoadInstalled(nullptr)) fail("the pictures cannot be loaded");
        main_.Anim = &frames_;
        // Names as a coach may type them: markup-like, entities, very long, Japanese, empty.
        const QStringList names{"佐藤", "<b>x</b>", "&amp;", QString(300, QChar('W')), "Müller", "", "鈴木",
                                "a\tb", "<img src=x>", "Silva", "高橋", "%1%2", "\u202Eevil", "Rossi"};
        for (const QString& n : names) {
            main_.MemberNames.Add(n);
            main_.EnemyNames.Add(n + "e");
        }
        main_.MemCount = main_.MemberNames.Count();
        main_.EneCount = main_.EnemyNames.Count();
        main_.PlyLblFlg = 1;
        main_.EneLblFlg = 1;
        main_.MySystemFlg = 1;
        main_.EneSystemFlg = 2;
        host_.rng = &rng_;
        host_.dir = dir;
    }

    // Plays one board; returns false when memory did not stay flat.
    bool Play(int mode)
    {
        open(mode);
        const std::int64_t end = scheduler_.Now() + std::int64_t(minutes_) * 60000;
        const std::int64_t firstMinute = scheduler_.Now() + 60000;
        std::size_t heapAtMinute = 0;
        long rssAtMinute = 0;
        long batches = 0;
        while (scheduler_.Now() < end) {
            batch();
            ++batches;
            scheduler_.AdvanceBy(int(pick(300)) + 1);
            check();
            if (!heapAtMinute && scheduler_.Now() >= firstMinute) {
                heapAtMinute = boardHeap();
                rssAtMinute = rssKb();
            }
        }
        const std::size_t heapEnd = boardHeap();
        const long rssEnd = rssKb();

        // Half a minute with nobody at the board: the timers alone must not gain memory.
        const std::size_t quiet0 = boardHeap();
        scheduler_.AdvanceBy(30000);
        check();
        const std::size_t quiet1 = boardHeap();

        const double growth = (double(heapEnd) - double(heapAtMinute)) / 1048576.0;
        const double quiet = (double(quiet1) - double(quiet0)) / 1024.0;
        std::printf("%-12s %6ld batches, %4d exports (%d refused), heap %7.2f -> %7.2f MB (%+.2f MB), "
                    "quiet 30 s %+.1f kB, RSS %ld -> %ld MB\n",
                    modeName(mode), batches, host_.saves, host_.failures, heapAtMinute / 1048576.0,
                    heapEnd / 1048576.0, growth, quiet, rssAtMinute / 1024, rssEnd / 1024);
        std::fflush(stdout);
        host_.saves = host_.failures = 0;
        board_.reset();

        bool ok = true;
        // Scaled sprite copies are cached per picture and size (a few per picture), so a
        // first minute has not met every size the later minutes meet; past that bound
        // growth means something piles up.
        if (growth > kGrowthToleranceMB) {
            std::printf("  memory grew %.2f MB after the first minute (tolerance %.1f MB)\n", growth,
                        kGrowthToleranceMB);
            ok = false;
        }
        if (quiet > kQuietToleranceKB) {
            std::printf("  memory grew %.1f kB in 30 s without input (tolerance %.0f kB)\n", quiet,
                        kQuietToleranceKB);
            ok = false;
        }
        return ok;
    }

    // Live heap less the board's own copy of the pitch: that copy is made at the first
    // pen stroke and dropped by C (the pixels are shared with the frame store until
    // drawn on), so it comes and goes by 8 MB without anything piling up.
    std::size_t boardHeap() const
    {
        std::size_t heap = liveHeap();
        if (board_ && board_->Img_Brd && main_.Anim) {
            const QImage& own = board_->Img_Brd->Bitmap;
            const ui::Picture* shared = main_.CoatGreen ? main_.Anim->Img_Brd1 : main_.Anim->Img_Brd2;
            if (!own.isNull() && shared && own.constBits() != shared->Image().constBits()) {
                const std::size_t copy = std::size_t(own.sizeInBytes());
                heap = heap > copy ? heap - copy : 0;
            }
        }
        return heap;
    }

    static constexpr double kGrowthToleranceMB = 8.0;
    static constexpr double kQuietToleranceKB = 64.0;

private:
    std::uint64_t pick(std::uint64_t n) { return n ? rng_() % n : 0; }
    bool chance(int percent) { return int(pick(100)) < percent; }

    void open(int mode)
    {
        board_.reset();
        board_ = std::make_unique<TFrm_Kelvaro>(main_, scheduler_, &host_);
        main_.GameMode = mode;
        board_->FormShow();
        check();
    }

    // Every key the board answers, and a few it does not.
    int randomKey()
    {
        static const int keys[] = {vk::Left,  vk::Up,    vk::Right, vk::Down, vk::Return, vk::Space, vk::Plus,
                                   vk::Minus, vk::Comma, vk::Period, 'X', 'D', 'R', 'E', 'Z', 'A', 'W', 'Q',
                                   'V',       'B',       'P',       'C', 'M', 'N', '1', '2', '3', '4', '5', '6',
                                   '7',       '8',       '9',       '0', 'K', 27,  vk::F1, 0,
                                   vk::F5,    vk::F6,    vk::Back};
        return keys[pick(std::size(keys))];
    }

    // A point on a visible control of the board (an actor, a label, a chooser, the
    // pitch), or anywhere in the window.
    QPoint randomPoint()
    {
        const auto& controls = board_->Surface.Controls();
        if (!controls.empty() && chance(70)) {
            for (int tries = 0; tries < 8; ++tries) {
                const ui::Control* c = controls[pick(controls.size())];
                if (!c->Visible || c->Width <= 0 || c->Height <= 0) continue;
                const QPoint p(c->Left + int(pick(std::uint64_t(std::min(c->Width, 4000)))),
                               c->Top + int(pick(std::uint64_t(std::min(c->Height, 4000)))));
                if (p.x() >= 0 && p.y() >= 0 && p.x() < TFrm_Kelvaro::ClientWidth &&
                    p.y() < TFrm_Kelvaro::ClientHeight)
                    return p;
            }
        }
        return QPoint(int(pick(TFrm_Kelvaro::ClientWidth)), int(pick(TFrm_Kelvaro::ClientHeight)));
    }

    ui::MouseButton randomButton()
    {
        const int r = int(pick(10));
        return r < 6 ? ui::MouseButton::Left : r < 9 ? ui::MouseButton::Right : ui::MouseButton::Middle;
    }

    void drag(ui::MouseButton b, QPoint from, int steps)
    {
        ui::Surface& s = board_->Surface;
        s.MouseDown(b, from.x(), from.y());
        QPoint at = from;
        for (int i = 0; i < steps; ++i) {
            at += QPoint(int(pick(41)) - 20, int(pick(41)) - 20);
            s.MouseMove(at.x(), at.y());
            if (chance(20)) scheduler_.AdvanceBy(int(pick(60)));
        }
        s.MouseUp(b, at.x(), at.y());
    }

    // What the window does with a wheel step: the board zooms wherever the pointer is.
    // Deep zoom is visited, but the walk is kept within reach of the start so all sizes
    // get played.
    void wheel()
    {
        const bool deep = board_->Img_Brd->Height > 677 + 10 * 80;
        const int steps = deep || chance(50) ? -1 : 1;
        if (steps > 0) board_->FormMouseWheelUp();
        else board_->FormMouseWheelDown();
    }

    void exportPicture()
    {
        host_.errors.clear();
        board_->FormKeyDown('S');
        ++host_.saves;
        if (host_.lastAnswer == 1) {
            if (!host_.errors.isEmpty()) fail("export to " + host_.lastPath + " reported: " + host_.errors.join("; "));
            if (QFileInfo(host_.lastPath).size() <= 0) fail("export to " + host_.lastPath + " left no file");
            QFile::remove(host_.lastPath);
        } else if (host_.lastAnswer == 2) {
            ++host_.failures;
            if (host_.errors.size() != 1 || host_.errors.at(0).isEmpty())
                fail("export to " + host_.lastPath + " gave " + QString::number(host_.errors.size()) + " messages");
        } else if (!host_.errors.isEmpty()) {
            fail("a cancelled export reported: " + host_.errors.join("; "));
        }
    }

    void batch()
    {
        const int events = 1 + int(pick(3));
        for (int e = 0; e < events; ++e) {
            const int r = int(pick(1000));
            ui::Surface& s = board_->Surface;
            if (r < 300) {
                const int k = randomKey();
                board_->FormKeyDown(k);
                if (chance(70)) board_->FormKeyUp(k);
            } else if (r < 520) {
                const QPoint p = randomPoint();
                const ui::MouseButton b = randomButton();
                s.MouseDown(b, p.x(), p.y());
                if (chance(50)) s.MouseMove(p.x() + int(pick(5)) - 2, p.y() + int(pick(5)) - 2);
                s.MouseUp(b, p.x(), p.y());
            } else if (r < 640) {
                drag(randomButton(), randomPoint(), 1 + int(pick(12)));
            } else if (r < 760) {
                wheel();
            } else if (r < 820) {
                // A pen stroke: pen on, a drag with the left button, sometimes pen off again.
                if (board_->PenMode == 0) board_->FormKeyDown('P');
                drag(ui::MouseButton::Left, randomPoint(), 2 + int(pick(20)));
                if (chance(50)) board_->FormKeyDown('P');
            } else if (r < 900) {
                // A double click, as it arrives: press, release, press, double click, release.
                const QPoint p = randomPoint();
                s.MouseDown(ui::MouseButton::Left, p.x(), p.y());
                s.MouseUp(ui::MouseButton::Left, p.x(), p.y());
                s.MouseDown(ui::MouseButton::Left, p.x(), p.y());
                s.DblClick(p.x(), p.y());
                s.MouseUp(ui::MouseButton::Left, p.x(), p.y());
            } else if (r < 930) {
                board_->FormKeyDown(vk::Return);
            } else if (r < 955) {
                (void)board_->GrabClient();
            } else if (r < 965) {
                exportPicture();
            } else if (r < 968) {
                // Closed and opened again, as from the main menu.
                const int mode = main_.GameMode;
                board_->FormClose();
                open(mode);
            } else {
                s.MouseMove(int(pick(TFrm_Kelvaro::ClientWidth)), int(pick(TFrm_Kelvaro::ClientHeight)));
            }
        }
    }

    // Positions and sizes stay plain numbers of a sane range; ratios and steps finite.
    void check()
    {
        constexpr long long kFar = 100000000; // far beyond any zoom the board reaches
        auto sane = [&](const ui::Control& c, const char* what) {
            const bool ok = std::llabs(c.Left) < kFar && std::llabs(c.Top) < kFar && c.Width >= 0 &&
                            c.Height >= 0 && c.Width < kFar && c.Height < kFar;
            if (!ok)
                fail(QStringLiteral("%1 at t=%2: Left %3 Top %4 Width %5 Height %6")
                         .arg(what)
                         .arg(scheduler_.Now())
                         .arg(c.Left)
                         .arg(c.Top)
                         .arg(c.Width)
                         .arg(c.Height));
        };
        auto finite = [&](double v, const char* what) {
            if (!std::isfinite(v)) fail(QStringLiteral("%1 is %2 at t=%3").arg(what).arg(v).arg(scheduler_.Now()));
        };
        const TFrm_Kelvaro& b = *board_;
        for (const ui::Control* c : b.Surface.Controls()) sane(*c, "a control");
        if (b.Img_Brd->Width <= 0 || b.Img_Brd->Height <= 0) fail("the pitch has no size");
        finite(b.ClickRatioX, "ClickRatioX");
        finite(b.ClickRatioY, "ClickRatioY");
        finite(b.GoalRatioX, "GoalRatioX");
        finite(b.GoalRatioY, "GoalRatioY");
        for (const TPlayer* p : b.AllPlayerLike()) {
            sane(*p, "an actor");
            sane(*p->Shape_Player, "an actor's target");
            finite(p->RatioX, "RatioX");
            finite(p->RatioY, "RatioY");
            finite(p->StepX, "StepX");
            finite(p->StepY, "StepY");
            if (p->Label_Prayer) sane(*p->Label_Prayer, "a name label");
        }
        if (const TBall* ball = b.Ball) {
            sane(*ball, "the ball");
            sane(*ball->Shape_Ball, "the ball's target");
            finite(ball->RatioX, "ball RatioX");
            finite(ball->RatioY, "ball RatioY");
            finite(ball->StepX, "ball StepX");
            finite(ball->StepY, "ball StepY");
        }
    }

    std::mt19937_64 rng_;
    int minutes_;
    TFrm_Anim frames_; // the run's pictures, outliving the board
    MainState main_;
    SoakReporter reporter_;
    SoakHost host_;
    ui::Scheduler scheduler_;
    std::unique_ptr<TFrm_Kelvaro> board_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::uint64_t seed = std::uint64_t(QDateTime::currentMSecsSinceEpoch());
    int minutes = 10;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        bool ok = i + 1 < args.size();
        if (args.at(i) == "--seed" && ok) seed = args.at(++i).toULongLong(&ok);
        else if (args.at(i) == "--minutes" && ok) minutes = args.at(++i).toInt(&ok);
        else ok = false;
        if (!ok || minutes < 2) {
            std::fprintf(stderr, "usage: kelvaro-soak [--seed N] [--minutes M (2 or more)]\n");
            return 2;
        }
    }
    std::printf("kelvaro-soak seed %llu (replay: kelvaro-soak --seed %llu --minutes %d)\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed), minutes);
    std::fflush(stdout);

    QTemporaryDir dir;
    if (!dir.isValid()) fail("no temporary folder");
    bool flat = true;
    {
        Monkey monkey(seed, minutes, dir.path());
        for (int mode : {gmDribbleShoot, gmThreeOnOne, gmFiveOnTwo, gmThreeOnThree, gmTactics1, gmTactics2})
            flat = monkey.Play(mode) && flat;
    }
    if (!flat) fail("memory was not flat (seed " + QString::number(seed) + ")");
    std::printf("kelvaro-soak: every board played %d minutes, no failure\n", minutes);
    return 0;
}
