// The translations: every .ts file finished and holding every text of the sources, the
// same placeholders in each translation as in its source, the language chosen and its
// translators installed (none for English), the script driver English whatever the
// locale, and the windows' texts fitting their places in every language.
#include "WindowFixture.h"
#include "actors/Unit_Anim.h"
#include "app/AboutDialog.h"
#include "app/Unit_Main.h"
#include "base/Language.h"
#include "designer/DesignerPanel.h"
#include "plan/Handout.h"
#include "plan/PlanWindow.h"
#include "setup/Unit_Member.h"
#include "setup/Unit_System.h"
#include "TestFrames.h"
#include "TsFiles.h"
#include "video/VideoMaker.h"
#include "widgets/HelpOverlay.h"
#include "widgets/LanguageFonts.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace kel;

namespace {

// The placeholders a text fills (%1..%99, %L1.., %n), sorted: the order may change.
QStringList Placeholders(const QString& text)
{
    // One or two digits are taken greedily, as QString::arg() reads them, so "%12" is one
    // placeholder and not "%1" with a 2 after it. The L belongs to the match: "%L1" and "%1" count
    // as different.
    static const QRegularExpression re(QStringLiteral("%(L?[0-9]{1,2}|n)"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();) out << it.next().captured(0);
    // Repeats are kept, so a translation must also use each placeholder as many times as its
    // source does.
    out.sort();
    return out;
}

// The finished translations whose placeholders are not their source's.
QStringList WrongPlaceholders(const QString& path)
{
    QString error;
    const std::vector<TsMessage> messages = ReadTs(path, &error);
    // The read error is returned as if it were a finding, so a caller that only tests for an empty
    // list fails on an unreadable file instead of passing it.
    if (!error.isEmpty()) return {error};
    QStringList out;
    for (const TsMessage& m : messages) {
        // A type marks the entry as unfinished, vanished or obsolete. Those are reported by
        // Unfinished(); a draft is not judged here as well.
        if (!m.type.isEmpty()) continue;
        QStringList want = Placeholders(m.source);
        for (const QString& t : m.translations) {
            // An empty translation would only show up as having lost all its placeholders, while
            // Unfinished() already lists it as empty.
            if (t.isEmpty()) continue;
            QStringList got = Placeholders(t);
            // A plural form may leave the number out ("one goal"), never put another in.
            if (m.translations.size() > 1) got.removeAll(QStringLiteral("%n")), want.removeAll(QStringLiteral("%n"));
            // Both lists are sorted, so "%2 von %1" matches "%1 of %2", while "Zeile %1" for "line
            // %1: %2" gives [%1] against [%1, %2] and is reported. Each plural form is compared on
            // its own, so one entry can be listed more than once.
            if (got != want)
                out << QStringLiteral("%1: \"%2\" -> \"%3\" (%4 for %5)")
                           .arg(m.context, m.source, t, got.join(','), want.join(','));
        }
    }
    return out;
}

using Pairs = std::set<std::pair<QString, QString>>;

// The type of an entry is ignored here: a vanished one would count as present. LupdateDifference
// relies on lupdate having removed such entries from the copy. Entries with the same context and
// source fall together into one pair.
Pairs PairsOf(const QString& path, QString* error)
{
    Pairs out;
    for (const TsMessage& m : ReadTs(path, error)) out.insert({m.context, m.source});
    return out;
}

// lupdate run as scripts/update-translations.sh runs it, in the folder `root` (holding
// src/), into a copy of `ts`: the texts it would add ("+ context: source") and drop
// ("- context: source").
QStringList LupdateDifference(const QString& root, const QString& ts)
{
    // lupdate rewrites the file it is given, so it works on a copy and the .ts file in the sources
    // stays untouched. The folder goes with the copy when the function returns.
    QTemporaryDir tmp;
    // Everything after the first underscore is the language, so "kelvaro_pt_BR.ts" gives "pt_BR"
    // and not just "BR". A file name without an underscore would give an empty language.
    const QString lang = QFileInfo(ts).completeBaseName().section(QLatin1Char('_'), 1);
    const QString copy = tmp.filePath(QFileInfo(ts).fileName());
    if (!QFile::copy(ts, copy)) return {QStringLiteral("cannot copy ") + ts};
    QProcess p;
    // The arguments name "src" relative to this folder, which lets the same call run on the real
    // sources and on a small tree made by a test.
    p.setWorkingDirectory(root);
    p.setProcessChannelMode(QProcess::MergedChannels);
    // With -no-obsolete a text gone from the sources is dropped from the copy. Without it lupdate
    // would keep the entry marked as vanished, PairsOf would still find it, and no "- " line would
    // ever appear.
    p.start(QStringLiteral(KELVARO_LUPDATE),
            {"-I", "src", "src", "-locations", "none", "-no-obsolete", "-source-language", "en",
             "-target-language", lang, "-ts", copy});
    // waitForFinished is also false when lupdate could not be started, so a missing tool is
    // reported as a difference and does not pass for "nothing new". The limit is two minutes.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(p.readAll())};
    QString error;
    const Pairs before = PairsOf(ts, &error), after = PairsOf(copy, &error);
    if (!error.isEmpty()) return {error};
    QStringList out;
    // The sets iterate in sorted order, so the result is stable: first the added texts by context
    // and source, then the dropped ones. lupdateFindsANewText compares the whole list and depends
    // on that.
    for (const auto& [c, s] : after)
        if (!before.count({c, s})) out << QStringLiteral("+ %1: %2").arg(c, s);
    for (const auto& [c, s] : before)
        if (!after.count({c, s})) out << QStringLiteral("- %1: %2").arg(c, s);
    return out;
}

// Makes the parent folders first, so "src/a.cpp" can be written into an empty temporary folder.
// The file is closed on return, which flushes it before another process is started to read it.
bool WriteText(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A small .ts file of `messages`: (context, source, translation element).
QByteArray TsFixture(const QList<std::tuple<const char*, const char*, QByteArray>>& messages)
{
    // Nothing is escaped, so the texts must already be valid XML content. The translation is
    // passed as a whole element so that a test can set its type attribute or plural forms. Every
    // message gets a context element of its own, even when the context name repeats.
    QByteArray s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                   "<TS version=\"2.1\" language=\"de\" sourcelanguage=\"en\">\n";
    for (const auto& [context, source, translation] : messages)
        s += QByteArray("<context><name>") + context + "</name><message><source>" + source + "</source>" +
             translation + "</message></context>\n";
    return s + "</TS>\n";
}

// A translation with two plural forms.
QByteArray Plural(const char* one, const char* many)
{
    return QByteArray("<translation numerus=\"yes\"><numerusform>") + one + "</numerusform><numerusform>" + many +
           "</numerusform></translation>";
}

} // namespace

// ---- the windows, measured

namespace {

// A text and the room it has: a line's width (a wrapped text: its height) against the
// widget's own size hint.
struct Place {
    QString text;
    // In pixels, widths for a single line and heights for wrapped text. A text that needs exactly
    // the room it has still fits.
    int need = 0, room = 0;
    bool Fits() const { return need <= room; }
};
using Places = std::map<QString, Place>;

// Where a widget is in its window: its object names, or its class and place among its
// siblings of that class, from the window down. The same in every language.
QString PathOf(const QWidget* w, const QWidget* top)
{
    QStringList parts;
    for (const QObject* o = w; o && o != top; o = o->parent()) {
        QString part = o->objectName();
        // An unnamed widget is counted among the earlier siblings of exactly its class, subclasses
        // not included: the third QLabel of a parent becomes "QLabel#2". Neither the text nor the
        // size goes into the path, so the English and the translated run give the same key for the
        // same widget.
        if (part.isEmpty()) {
            int index = 0;
            if (o->parent())
                for (const QObject* sibling : o->parent()->children()) {
                    if (sibling == o) break;
                    if (sibling->metaObject() == o->metaObject()) ++index;
                }
            part = QStringLiteral("%1#%2").arg(QLatin1String(o->metaObject()->className())).arg(index);
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

// Adds at most one place for a widget, and none for a kind that is not handled here. Two widgets
// with the same path would share a key, and the later one would replace the earlier.
void MeasureWidget(QWidget* w, const QWidget* top, const QString& window, Places& out)
{
    const QString at = window + QLatin1Char('/') + PathOf(w, top);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // A label showing a picture, or nothing, has no text that could be cut off.
        if (l->text().isEmpty() || !l->pixmap().isNull()) return;
        // A wrapped text can always be broken to its width, so what may run out is the height: the
        // lines needed at the present width against the height the label got.
        if (l->wordWrap()) out[at] = {l->text(), l->heightForWidth(l->width()), l->height()};
        else out[at] = {l->text(), l->sizeHint().width(), l->width()};
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        auto* tool = qobject_cast<QToolButton*>(w);
        // An icon-only tool button keeps its text without drawing it, so a long translation there
        // takes no room.
        if (b->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) return;
        out[at] = {b->text(), b->sizeHint().width(), b->width()};
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        // The minimum size hint of a group box takes its title into account, unlike its ordinary
        // size hint, which comes from the layout inside.
        if (!g->title().isEmpty()) out[at] = {g->title(), g->minimumSizeHint().width(), g->width()};
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        // Menus that do not fit the bar hide behind its extension button.
        out[at] = {QStringLiteral("(menu bar)"), bar->sizeHint().width(), bar->width()};
    }
}

// Every visible text of `top` and of its menus (a menu as wide as it needs, up to the screen).
void Measure(QWidget* top, const QString& window, Places& out)
{
    // Layout requests still waiting in the event queue are carried out first; otherwise the widths
    // read below could be those from before the last layout.
    QCoreApplication::processEvents();
    // isVisibleTo leaves out what is hidden inside the window, such as the page of a tab not
    // selected. Closed menus are hidden too, which is why they are measured separately below.
    for (QWidget* w : top->findChildren<QWidget*>())
        if (w->isVisibleTo(top)) MeasureWidget(w, top, window, out);
    // Without a screen to ask, a width of 800 pixels is assumed for the menus.
    const int screen = top->screen() ? top->screen()->availableGeometry().width() : 800;
    for (QMenu* m : top->findChildren<QMenu*>())
        out[window + QStringLiteral("/menu ") + PathOf(m, top)] = {m->title(), m->sizeHint().width(), screen};
}

// The windows, each made as the program makes it, shown, measured and closed.
struct Windows {
    // The order of the members matters: the driver takes the scheduler, so it is made after it and
    // destroyed before it. The state and the reporter exist by the time the constructor's body
    // hands them to PrepareMain.
    QTemporaryDir dir;
    MainState state;
    RecordingReporter reporter;
    ui::Scheduler scheduler;
    ui::LiveDriver driver{scheduler};
    TFrm_Anim frames;

    Windows() { PrepareMain(state, reporter, 11); }

    // A failing QVERIFY returns only from this function, or from All() when it stands there; the
    // caller goes on regardless. Whoever calls All() must therefore ask QTest::currentTestFailed()
    // afterwards.
    template <class W> void Shown(W& w, const QString& name, Places& out)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Measure(&w, name, out);
    }

    // Each window lives in a block of its own, so it is gone before the next one is made. The name
    // given to Shown() starts the keys of that window and keeps its places apart from those of the
    // others.
    void All(Places& out)
    {
        {
            TFrm_Main menu(state, scheduler, driver, frames);
            Shown(menu, QStringLiteral("main menu"), out);
        }
        {
            BoardWindowFixture f(4);
            f.open(gmTactics2);
            // The board is measured before the key help opens, so the help panel does not mix with
            // the board's own places. Only its title is added afterwards, by hand.
            Shown(*f.window, QStringLiteral("board"), out);
            f.window->ShowKeyHelp();
            const HelpOverlay& help = *f.window->KeyHelpPanel();
            // The F1 panel's title on one line of the window.
            out[QStringLiteral("board/F1 title")] = {help.Title(), help.fontMetrics().horizontalAdvance(help.Title()),
                                                     f.window->width()};
        }
        {
            BoardWindowFixture f(4);
            f.open(gmDrill);
            story::DrillLayout d;
            d.People = {{story::DrillRole::Own, 0.3, 0.4, 7, {}}, {story::DrillRole::Keeper, 0.5, 0.9, 0, {}}};
            QVERIFY(f.window->Board().SetDrillLayout(d));
            Shown(*f.window, QStringLiteral("designer"), out);
            // Without this check a board that opened without its designer panel would be measured
            // all the same, and the panel's texts would silently go untested.
            QVERIFY(f.window->Designer()); // measured with its window
        }
        for (int which = 0; which < 2; ++which) {
            QWidget* w = which ? static_cast<QWidget*>(new TFrm_System(state)) : new TFrm_Member(state);
            // The window is deleted by hand below, so closing must not delete it as well.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            Shown(*w, which ? QStringLiteral("formation chooser") : QStringLiteral("member editor"), out);
            delete w;
        }
        {
            PlanWindow w(state, scheduler, driver, plan::PlayedPictures(TestFrames()));
            Shown(w, QStringLiteral("plan window"), out);
        }
        {
            video::VideoOptionsDialog w({}, true, 20000, 5000, true, nullptr, 3000);
            Shown(w, QStringLiteral("video dialog"), out);
        }
        {
            AboutDialog w(dir.filePath("Kelvaro.ini"), dir.filePath("recent"));
            Shown(w, QStringLiteral("about dialog"), out);
        }
    }
};

} // namespace

// The tests come in two sorts. Some run the checks on the real .ts files, one row per file from
// AddTsRows(); others feed the same helpers small files with known faults, to prove that an empty
// result means no fault was found and not that the helper is blind.
class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anUnfinishedEntryIsFound();
    void lupdateFindsNothingNew_data() { AddTsRows(); }
    void lupdateFindsNothingNew();
    void lupdateFindsANewText();
    void placeholdersAreTheSources_data() { AddTsRows(); }
    void placeholdersAreTheSources();
    void aLostPlaceholderIsFound();
    void everyLanguageHasItsFiles();
    void theLanguageComesFromTheLocale_data();
    void theLanguageComesFromTheLocale();
    void englishInstallsNoTranslator();
    void germanInstallsOursAndQts();
    void theScriptDriverStaysEnglish();
    void languageFontsShrinkOnlyTheirWidgets();
    void textsFitTheirPlaces_data();
    void textsFitTheirPlaces();
};

void TestTranslations::anUnfinishedEntryIsFound()
{
    // One entry for each state a translation can be in. "Done" and the plural with both forms
    // filled must stay out of the result, and "Blank" has no type at all, so it is caught by its
    // empty text alone.
    QTemporaryDir dir;
    const QString ts = dir.filePath("kelvaro_de.ts");
    QVERIFY(WriteText(ts, TsFixture({{"A", "Done", "<translation>Fertig</translation>"},
                                     {"A", "Draft", "<translation type=\"unfinished\">Entwurf</translation>"},
                                     {"B", "Gone", "<translation type=\"vanished\">Weg</translation>"},
                                     {"B", "Old", "<translation type=\"obsolete\">Alt</translation>"},
                                     {"B", "Blank", "<translation></translation>"},
                                     {"C", "%n goals", Plural("%n Tor", "%n Tore")}})));
    QCOMPARE(Unfinished(ts), QStringList({"A: Draft (unfinished)", "B: Gone (vanished)", "B: Old (obsolete)",
                                          "B: Blank (empty)"}));
}

void TestTranslations::lupdateFindsNothingNew()
{
    QFETCH(QString, ts);
    const QStringList difference = LupdateDifference(kSource, ts);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("refresh with scripts/update-translations.sh:\n") +
                                              difference.mid(0, 10).join(QLatin1Char('\n'))));
}

void TestTranslations::lupdateFindsANewText()
{
    QTemporaryDir dir;
    // "kept" stands in both the source and the .ts file, "new" only in the source and "gone" only
    // in the .ts file, so exactly one line of each sign is expected.
    QVERIFY(WriteText(dir.filePath("src/a.cpp"), "#include <QCoreApplication>\n"
                                                 "QString a() { return QCoreApplication::translate(\"Ctx\", \"kept\"); }\n"
                                                 "QString b() { return QCoreApplication::translate(\"Ctx\", \"new\"); }\n"));
    // The name needs its "_de": LupdateDifference takes the target language from it.
    const QString ts = dir.filePath("kelvaro_de.ts");
    QVERIFY(WriteText(ts, TsFixture({{"Ctx", "kept", "<translation>behalten</translation>"},
                                     {"Ctx", "gone", "<translation>weg</translation>"}})));
    QCOMPARE(LupdateDifference(dir.path(), ts), QStringList({"+ Ctx: new", "- Ctx: gone"}));
}

void TestTranslations::placeholdersAreTheSources()
{
    QFETCH(QString, ts);
    const QStringList wrong = WrongPlaceholders(ts);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestTranslations::aLostPlaceholderIsFound()
{
    QTemporaryDir dir;
    const QString ts = dir.filePath("kelvaro_de.ts");
    // Three of the seven entries must pass: the swapped order, the unfinished draft, and "ein
    // Tor", which leaves out only %n. In the last entry %n is taken off both sides, which leaves
    // nothing against %1 for its first form; its second form is right.
    QVERIFY(WriteText(ts, TsFixture({{"A", "%1 of %2", "<translation>%2 von %1</translation>"},
                                     {"A", "line %1: %2", "<translation>Zeile %1</translation>"},
                                     {"A", "%L1 m", "<translation>%1 m</translation>"},
                                     {"A", "page %1", "<translation>Seite %1 %3</translation>"},
                                     {"A", "draft %1", "<translation type=\"unfinished\">Entwurf</translation>"},
                                     {"B", "%n goals", Plural("ein Tor", "%n Tore")},
                                     {"B", "%n of %1", Plural("%n von", "%n von %1")}})));
    const QStringList wrong = WrongPlaceholders(ts);
    QCOMPARE(wrong.size(), 4);
    QVERIFY(wrong[0].startsWith("A: \"line %1: %2\""));
    QVERIFY(wrong[1].startsWith("A: \"%L1 m\""));
    QVERIFY(wrong[2].startsWith("A: \"page %1\""));
    QVERIFY(wrong[3].startsWith("B: \"%n of %1\" -> \"%n von\""));
}

// A .ts file in the sources and a .qm in the resources for each language, and no other.
void TestTranslations::everyLanguageHasItsFiles()
{
    QStringList ts;
    for (const QString& f : TsFiles()) ts << QFileInfo(f).completeBaseName().section(QLatin1Char('_'), 1);
    QStringList languages = TranslatedLanguages();
    ts.sort();
    languages.sort();
    QCOMPARE(ts, languages);
    for (const QString& l : languages) {
        // Opening and loading are checked apart, so the report tells a file missing from the
        // resources from one that is there but cannot be loaded as a translation.
        QFile qm(QStringLiteral(":/i18n/kelvaro_%1.qm").arg(l));
        QVERIFY2(qm.open(QIODevice::ReadOnly), qPrintable(qm.fileName()));
        QTranslator t;
        QVERIFY2(t.load(qm.fileName()), qPrintable(qm.fileName()));
    }
}

void TestTranslations::theLanguageComesFromTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    // A country without a translation of its own gets that of its language, so pt_PT ends at
    // pt_BR. A language with none, such as Swedish, and the C locale fall back to English.
    const char* rows[][2] = {{"de_DE", "de"}, {"de_AT", "de"}, {"ja_JP", "ja"}, {"es_MX", "es"},
                             {"fr_CA", "fr"}, {"it_CH", "it"},  {"pt_BR", "pt_BR"}, {"pt_PT", "pt_BR"},
                             {"en_US", "en"}, {"en_GB", "en"},  {"C", "en"},        {"sv_SE", "en"}};
    for (const auto& r : rows) QTest::newRow(r[0]) << r[0] << r[1];
}

void TestTranslations::theLanguageComesFromTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    // A default-made QLocale is a copy of the present default. It is put back before the
    // comparison, because a failing QCOMPARE leaves the function at once and the rows and tests
    // after it would run in the wrong locale.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString got = UiLanguage();
    QLocale::setDefault(before);
    QCOMPARE(got, language);
}

void TestTranslations::englishInstallsNoTranslator()
{
    // With no translator installed translate() returns the source text itself, so this also shows
    // that no earlier test left one behind.
    const QString open = QCoreApplication::translate("QFileDialog", "&Open");
    QCOMPARE(open, QStringLiteral("&Open"));
    const UiTranslation english(QStringLiteral("en"));
    QVERIFY(english.OwnFile().isEmpty());
    QVERIFY(english.QtFile().isEmpty());
    QCOMPARE(InstalledLanguage(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), open);
}

void TestTranslations::germanInstallsOursAndQts()
{
    {
        // The translators last as long as this object. The block ends it, and the checks after the
        // block see English again.
        const UiTranslation german(QStringLiteral("de"));
        QCOMPARE(german.OwnFile(), QStringLiteral(":/i18n/kelvaro_de.qm"));
        // Qt's own texts come from a file of the Qt installation, not from our resources, so this
        // fails on a machine without Qt's translations. The message names the package to install.
        QVERIFY2(QFile::exists(german.QtFile()), qPrintable("Qt's German (qt6-translations-l10n): " + german.QtFile()));
        QCOMPARE(InstalledLanguage(), QStringLiteral("de"));
        // Qt's file dialog speaks German.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Öffnen"));
    }
    QCOMPARE(InstalledLanguage(), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "&Open"), QStringLiteral("&Open"));
}

// A German translation of one of the story reader's messages, which the program shows in
// its language: the script driver prints it in English all the same.
void TestTranslations::theScriptDriverStaysEnglish()
{
    QTemporaryDir dir;
    const QString ts = dir.filePath("kelvaro_de.ts");
    QVERIFY(WriteText(ts, TsFixture({{"StoryTr", "the board is never opened",
                                      "<translation>die Tafel wird nie geöffnet</translation>"}})));
    // lrelease writes kelvaro_de.qm beside the .ts file. Its result is 0 only on success;
    // execute() gives a negative number if the program crashes or cannot be started.
    QCOMPARE(QProcess::execute(QStringLiteral(KELVARO_LRELEASE), {"-silent", ts}), 0);
    // The variable has to be set while the UiTranslation is made and is removed straight after, so
    // that later tests in this process get their translations from the resources again.
    qputenv("KELVARO_TRANSLATIONS", dir.path().toLocal8Bit());
    {
        const UiTranslation german(QStringLiteral("de"));
        qunsetenv("KELVARO_TRANSLATIONS");
        QCOMPARE(german.OwnFile(), dir.filePath("kelvaro_de.qm"));
        // Shows that the German text can be found at all. Without this, the English output of the
        // script driver below would prove nothing.
        QCOMPARE(QCoreApplication::translate("StoryTr", "the board is never opened"),
                 QStringLiteral("die Tafel wird nie geöffnet"));
    }
    const QString board = dir.filePath("empty.kelvaro");
    // A story with its heading and nothing else never opens a board, which brings up exactly the
    // message translated above.
    QVERIFY(WriteText(board, "# kelvaro story 1\n"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The driver is given every reason to speak German: the language, the locale and the folder
    // with the translation. English output is then its own doing and not a lack of German.
    env.insert("LANGUAGE", "de");
    env.insert("LC_ALL", "de_DE.UTF-8");
    env.insert("KELVARO_TRANSLATIONS", dir.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KELVARO_BUILD_DIR "/kelvaro-script"), {board});
    QVERIFY(p.waitForFinished(30000));
    // Both streams are read, so the test does not depend on which of them the driver prints its
    // messages to.
    const QString said = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
    QVERIFY2(said.contains("line 1: the board is never opened"), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("geöffnet")), qPrintable(said));
}

void TestTranslations::languageFontsShrinkOnlyTheirWidgets()
{
    QWidget window;
    window.setObjectName("Frm_Test");
    QFont f = window.font();
    // The size is fixed before the labels are made, and they take it over from the window. The
    // sizes below are then known: 8 points, and 7 where the German rule takes one off.
    f.setPointSize(8);
    window.setFont(f);
    auto* a = new QLabel("a", &window);
    a->setObjectName("Lbl_A");
    auto* b = new QLabel("b", &window);
    b->setObjectName("Lbl_B");
    const LanguageFontRule rules[] = {{"de", "Frm_Test", "Lbl_A", 1}, {"ja", "Frm_Other", "Lbl_B", 2}};
    ApplyLanguageFonts(window, QStringLiteral("fr"), rules);
    QCOMPARE(a->font().pointSize(), 8);
    ApplyLanguageFonts(window, QStringLiteral("ja"), rules); // a rule of another window
    QCOMPARE(b->font().pointSize(), 8);
    // The matching language comes last because it changes the font; the two calls before it have
    // to leave both labels at 8 points.
    ApplyLanguageFonts(window, QStringLiteral("de"), rules);
    QCOMPARE(a->font().pointSize(), 7);
    QCOMPARE(a->font().family(), window.font().family());
    QCOMPARE(b->font().pointSize(), 8);
}

void TestTranslations::textsFitTheirPlaces_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& l : TranslatedLanguages()) QTest::newRow(qPrintable(l)) << l;
}

// Each window in English and in a language: a text that fits its place in English fits it
// in the language too (a text already tight in English is the design's, not the
// translation's).
void TestTranslations::textsFitTheirPlaces()
{
    QFETCH(QString, language);
    Places english, translated;
    // English goes first and without a translator, as the measure for the other run. The Windows
    // object is a temporary, so all its windows are gone before the translation is installed.
    Windows().All(english);
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(english.size() > 100); // the windows were made and measured
    {
        // Installed before the windows are made, since they may look their texts up while being
        // built, and removed only after they are destroyed.
        const UiTranslation t(language);
        Windows().All(translated);
    }
    QVERIFY(!QTest::currentTestFailed());
    QStringList over;
    for (const auto& [at, place] : translated) {
        const auto e = english.find(at);
        // A place needing 120 of 100 pixels is reported if English needed 90 there, and passed
        // over if English already needed 105. A place that does not exist in English has nothing
        // to excuse it and is reported whenever it does not fit.
        if (place.Fits() || (e != english.end() && !e->second.Fits())) continue;
        over << QStringLiteral("%1: \"%2\" needs %3, has %4").arg(at, place.text).arg(place.need).arg(place.room);
    }
    // Every text that is too long is printed, as the failure message below gives only their
    // number.
    for (const QString& o : over) qWarning("%s: %s", qPrintable(language), qPrintable(o));
    QVERIFY2(over.isEmpty(), qPrintable(QStringLiteral("%1 texts do not fit in %2").arg(over.size()).arg(language)));
}

// The windows need a full QApplication, which this macro makes; the guiless one would not do.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
