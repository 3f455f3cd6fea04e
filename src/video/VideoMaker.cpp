/*
 * Asks for a video's options and file name, then renders the story on a one-thread pool while the
 * window's event loop goes on. Start fills a job that the worker owns; the worker sends progress
 * and the result back as queued calls, so widgets are touched only in the maker's thread. cancel_
 * is the one member the worker reads while both threads run, hence atomic. A rendering ends in
 * done, which makes room for the next; Cancel ends it at once by waiting for the thread.
 */
#include "video/VideoMaker.h"

#include "base/ClockText.h"
#include "base/TimeStamp.h"
#include "widgets/FileDialogs.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kel::video {

namespace {

// The buttons' group ids are their positions in the labels, from 0. The dialog reads its answers
// back by these ids, so the order of the labels carries meaning. The group is a child of the box
// and goes with it.
QButtonGroup* choiceRow(QVBoxLayout* into, const QString& title, const QStringList& labels, int checked,
                        QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < labels.size(); ++i) {
        auto* b = new QRadioButton(labels.at(i), box);
        group->addButton(b, i);
        row->addWidget(b);
        b->setChecked(i == checked);
    }
    row->addStretch();
    into->addWidget(box);
    return group;
}

// Rounds up, so a last fraction of a second still reads 1 s: 61200 ms becomes 62 s and shows as 1
// min 02 s.
QString timeLeft(qint64 ms)
{
    const qint64 s = (ms + 999) / 1000;
    return s >= 60 ? QCoreApplication::translate("kel::video::VideoMaker", "%1 min %2 s")
                         .arg(s / 60)
                         .arg(s % 60, 2, 10, QLatin1Char('0'))
                   : QCoreApplication::translate("kel::video::VideoMaker", "%1 s").arg(s);
}

} // namespace

VideoOptionsDialog::VideoOptionsDialog(const Choice& initial, bool haveEnter, std::int64_t wholeMs,
                                       std::int64_t sinceEnterMs, bool toEnd, QWidget* parent, std::int64_t markedMs,
                                       bool haveGhosts)
    : QDialog(parent)
{
    setWindowTitle(tr("Make a video"));
    auto* layout = new QVBoxLayout(this);
    format_ = choiceRow(layout, tr("Format"), {tr("MP4 video"), tr("Animated GIF")},
                        initial.format == Format::Gif ? 1 : 0, this);
    fps_ = choiceRow(layout, tr("Frames per second"), {tr("25"), tr("50")}, initial.fps == 50 ? 1 : 0, this);
    size_ = choiceRow(layout, tr("Size"), {tr("719 × 640"), tr("1438 × 1280 (2×)")}, initial.scale == 2 ? 1 : 0,
                      this);
    const int ranges = markedMs >= 0 ? 3 : 2;
    // Id 2 exists only with a marked stretch; showLengths below fills in the labels. A remembered
    // choice of the last Enter falls back to the whole story when this one has no Enter.
    range_ = choiceRow(layout, tr("Range"), QStringList(ranges, QString()), initial.sinceLastEnter && haveEnter ? 1 : 0,
                       this);
    range_->button(1)->setEnabled(haveEnter);
    // Each range says how long its video is at the rate chosen.
    auto showLengths = [=, this] {
        const int fps = fps_->checkedId() == 1 ? 50 : 25;
        // The length is that of whole frames at the rate, not of the stretch: 1010 ms is 26 frames
        // or 1040 ms at 25 per second, 51 frames or 1020 ms at 50.
        auto length = [fps](std::int64_t ms) { return ClockText(VideoLengthMs(0, ms, fps)); };
        const QString sinceEnter = toEnd ? tr("From the last Enter to the end") : tr("From the last Enter to now");
        range_->button(0)->setText(tr("The whole story (%1)").arg(length(wholeMs)));
        range_->button(1)->setText(haveEnter ? tr("%1 (%2)").arg(sinceEnter, length(sinceEnterMs)) : sinceEnter);
        if (ranges > 2) range_->button(2)->setText(tr("The marked stretch, in to out (%1)").arg(length(markedMs)));
    };
    showLengths();
    connect(fps_, &QButtonGroup::idToggled, this, showLengths);
    if (haveGhosts) {
        ghosts_ = new QCheckBox(tr("With ghosts: what really happened, see-through"), this);
        ghosts_->setObjectName(QStringLiteral("video-ghosts"));
        ghosts_->setChecked(initial.ghosts);
        layout->addWidget(ghosts_);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Save video…"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

VideoOptionsDialog::Choice VideoOptionsDialog::Chosen() const
{
    Choice c;
    c.format = format_->checkedId() == 1 ? Format::Gif : Format::Mp4;
    c.fps = fps_->checkedId() == 1 ? 50 : 25;
    c.scale = size_->checkedId() == 1 ? 2 : 1;
    c.sinceLastEnter = range_->checkedId() == 1;
    c.marked = range_->checkedId() == 2;
    // Without the box the default, true, is returned; Start still requires haveGhosts.
    c.ghosts = !ghosts_ || ghosts_->isChecked();
    return c;
}

VideoMaker::VideoMaker(QWidget* window, const TFrm_Anim* frames, RunMemory* run)
    : window_(window), frames_(frames), run_(run)
{
    worker_.setMaxThreadCount(1);
    // The rendering's thread goes when it is done, with what it held.
    worker_.setExpiryTimeout(0);
}

VideoMaker::~VideoMaker()
{
    Cancel();
}

void VideoMaker::Cancel()
{
    // The flag comes first, then the wait, which blocks the caller until the worker has seen it
    // and returned. A done already queued may still arrive afterwards; it finds cancel_ set and
    // shows no warning.
    cancel_ = true;
    worker_.waitForDone();
    busy_ = false;
    if (dialog_) dialog_->deleteLater();
}

void VideoMaker::Outlive(QWidget* owner)
{
    orphan_ = true;
    window_ = owner;
    // A new parent, so that the old window's end does not take the maker with it.
    setParent(owner ? static_cast<QObject*>(owner) : QCoreApplication::instance());
    if (dialog_) {
        // A tool window of its new owner, or a window of its own.
        const Qt::WindowFlags kind = owner ? Qt::Tool : Qt::Dialog;
        const QRect where = dialog_->geometry();
        // QWidget::setParent hides the widget and may move it, hence the saved geometry and the
        // show. The old type bits are masked out because the kinds overlap: Qt::Dialog added to
        // Qt::Tool would still be Qt::Tool.
        dialog_->setParent(owner, (dialog_->windowFlags() & ~Qt::WindowType_Mask) | kind);
        dialog_->setGeometry(where);
        dialog_->show();
    }
    // Leaving, the program stops the rendering (its file is then not written).
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &VideoMaker::Cancel);
    if (!Busy()) deleteLater();
}

void VideoMaker::Raise()
{
    if (dialog_ && dialog_->isVisible()) dialog_->raise();
}

void VideoMaker::Start(const QString& story, std::int64_t now, std::int64_t lastEnter, bool haveEnter, bool toEnd,
                       std::int64_t markIn, std::int64_t markOut, bool haveGhosts)
{
    if (Busy()) {
        if (dialog_) {
            dialog_->raise();
            dialog_->activateWindow();
        }
        QMessageBox::information(window_, window_->windowTitle(), tr("A video is being made; wait for it or cancel it."));
        return;
    }
    // An unset stretch (-1, -1) or an empty one, such as 500 to 500, counts as none and is not
    // offered.
    const bool haveMarked = markIn >= 0 && markOut > markIn;
    // What a coach chose last, for the next F7 while the program runs.
    const auto* last = run_ ? std::any_cast<VideoOptionsDialog::Choice>(&run_->VideoChoice) : nullptr;
    VideoOptionsDialog options(last ? *last : VideoOptionsDialog::Choice(), haveEnter, now, now - lastEnter, toEnd,
                               window_, haveMarked ? markOut - markIn : -1, haveGhosts);
    if (options.exec() != QDialog::Accepted) return;
    const VideoOptionsDialog::Choice c = options.Chosen();
    if (run_) run_->VideoChoice = c;
    const QString ext = Extension(c.format);
    const QString proposed = FileStamp() + ext;
    const QString filter = c.format == Format::Gif ? tr("Animated GIF (*.gif)") : tr("MP4 video (*.mp4)");
    // The file dialog asks before replacing a file.
    QString* lastFolder = run_ ? &run_->DocumentFolder : nullptr;
    const QString path = AskSaveDocumentName(window_, lastFolder, proposed, filter + ";;" + tr("All files (*)"));
    if (path.isEmpty()) return;

    StoryVideo job;
    job.story = story;
    job.frames = frames_;
    job.from = c.marked && haveMarked ? markIn : c.sinceLastEnter ? lastEnter : 0;
    job.to = c.marked && haveMarked ? markOut : now;
    job.options = ClipOptions{c.format, c.fps, c.scale};
    job.path = path;
    job.ghosts = haveGhosts && c.ghosts;
    total_ = FrameCount(job.from, job.to, c.fps);

    // A tool window of the board: it stays over the board while the coach goes on.
    auto* dialog = new QProgressDialog(tr("Making the video…"), tr("Cancel"), 0, total_, window_, Qt::Tool);
    dialog->setWindowTitle(tr("Video"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The board goes on while the video renders: the dialog holds no input back.
    dialog->setWindowModality(Qt::NonModal);
    dialog->setMinimumDuration(0);
    // With these on, the dialog would reset and hide once the value reached total_, before done
    // has the result.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setValue(0);
    connect(dialog, &QProgressDialog::canceled, this, [this] { cancel_ = true; });
    dialog_ = dialog;
    dialog->show();

    // Cleared before the worker starts, since the last rendering may have left it set, even one
    // that succeeded (see done).
    cancel_ = false;
    clock_.start();
    busy_ = true;
    // The queued calls name the maker as their context: they run in its thread, and Qt drops those
    // still waiting when it is deleted. The destructor waits for the worker, so the captured
    // pointer holds while this runs.
    worker_.start([this, job = std::move(job)] {
        QString error;
        int reported = 0;
        const bool ok = RenderStoryVideo(job, [this, &reported](int frames) {
            // A few updates a second are plenty for the dialog.
            if (frames - reported >= 5) {
                reported = frames;
                QMetaObject::invokeMethod(this, [this, frames] { progress(frames); }, Qt::QueuedConnection);
            }
            return !cancel_.load();
        }, &error);
        QMetaObject::invokeMethod(this, [this, ok, error] { done(ok, error); }, Qt::QueuedConnection);
    });
}

void VideoMaker::progress(int frames)
{
    if (!dialog_) return;
    dialog_->setValue(std::min(frames, total_));
    const qint64 elapsed = clock_.elapsed();
    // Takes the average pace so far for the rest: 50 of 200 frames in 3000 ms leave 3000 * 150 /
    // 50 = 9000 ms.
    const qint64 left = frames > 0 ? elapsed * (total_ - frames) / frames : 0;
    dialog_->setLabelText(tr("Frame %1 of %2, about %3 left").arg(frames).arg(total_).arg(timeLeft(left)));
}

void VideoMaker::done(bool ok, const QString& error)
{
    // The worker queues this call as its last step; the wait lets that job end before Busy allows
    // another.
    worker_.waitForDone();
    busy_ = false;
    // Read before the dialog closes: closing a QProgressDialog emits canceled, which sets cancel_
    // and would hide the message of a real failure.
    const bool cancelled = cancel_.load();
    if (dialog_) dialog_->close();
    if (!ok && !cancelled) {
        const QString title = window_ ? window_->windowTitle() : tr("Video");
        QMessageBox::warning(window_, title, tr("The video cannot be made: %1").arg(error));
    }
    if (orphan_) deleteLater();
}

} // namespace kel::video
