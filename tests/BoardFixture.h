#pragma once
// A board opened on the virtual clock, with the program's pictures and a name list.
#include "TestFrames.h"
#include "base/Numbers.h"
#include "board/Unit_Kelvaro.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

struct RecordingReporter : kel::Reporter {
    QStringList messages;
    QList<int> kinds;
    void AplStop(const QString& message, int kind) override
    {
        messages << message;
        kinds << kind;
    }
};

struct RecordingHost : kel::BoardHost {
    int answerTag = 0;
    QString answerPath;
    QStringList errors;
    QString proposed;
    void ChoosePictureFormat(int& tag) override
    {
        if (answerTag) tag = answerTag;
    }
    QString AskSaveFileName(const QString& p) override
    {
        proposed = p;
        return answerPath;
    }
    void ShowError(const QString& m) override { errors << m; }
};

// The program's state as the tests start it: the pictures, both teams' labels shown and
// `names` members on each side ("Own0", "Ene0", ...).
inline void PrepareMain(kel::MainState& main, RecordingReporter& reporter, int names)
{
    main.Report = &reporter;
    main.Anim = TestFrames();
    main.PlyLblFlg = 1;
    main.EneLblFlg = 1;
    for (int i = 0; i < names; ++i) {
        main.MemberNames.Add(QStringLiteral("Own%1").arg(i));
        main.EnemyNames.Add(QStringLiteral("Ene%1").arg(i));
    }
}

struct BoardFixture {
    kel::MainState main;
    RecordingReporter reporter;
    RecordingHost host;
    kel::ui::Scheduler scheduler;
    std::unique_ptr<kel::TFrm_Kelvaro> board;

    explicit BoardFixture(int names = 20) { PrepareMain(main, reporter, names); }
    kel::TFrm_Kelvaro& open(int mode)
    {
        if (!main.Anim) qFatal("the pictures are missing");
        board.reset();
        board = std::make_unique<kel::TFrm_Kelvaro>(main, scheduler, &host);
        main.GameMode = mode;
        board->FormShow();
        return *board;
    }
    void advance(int ms) { scheduler.AdvanceBy(ms); }
};

// A player facing up with the ball against its front edge, where a kick finds it.
inline void ballAtFeet(kel::TFrm_Kelvaro& b, kel::TPlayer* p, int left, int top)
{
    p->Left = left;
    p->Top = top;
    p->Direction = 90;
    b.Ball->Left = left + p->Width / 2 - b.Ball->Width / 2;
    b.Ball->Top = top - b.Ball->Height;
}

// Runs `act` on the modal window of type T as soon as it shows (a dialog opened by the
// input the test sends next).
template <typename T>
void WhenModal(const std::function<void(T*)>& act)
{
    QTimer::singleShot(20, [act] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (w && w->isVisible()) act(w);
        else WhenModal<T>(act);
    });
}

// Answers the file dialog that shows next with `path`, as typed into its name field and
// confirmed; `seen` (if given) is told of the dialog first.
inline void AnswerFileDialog(const QString& path, const std::function<void(QFileDialog*)>& seen = {})
{
    WhenModal<QFileDialog>([path, seen](QFileDialog* dialog) {
        if (seen) seen(dialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
        // Refused while the dialog was still reading its folder: once more.
        if (dialog->isVisible()) AnswerFileDialog(path);
    });
}
