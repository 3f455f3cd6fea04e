// The manual in each language: its pictures with words drawn again in every language
// (same size, other words), the window showing them for the coach's language, and the
// page's headings and notes kept clear of the pictures and inside the page however long
// their translation is.
#include "base/Assets.h"
#include "base/Language.h"
#include "base/MainState.h"
#include "manual/Unit_Manual.h"
#include "setup/Unit_System.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <QtTest>

using namespace kel;

namespace {

// The one picture of the page without words: the four arrow keys.
const QStringList kWordless = {QStringLiteral("Img_AllSides")};

const QStringList kMarkers = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"), QStringLiteral("④"),
                              QStringLiteral("⑤")};

// Stand-ins for translations longer than any real one: a long word in every heading
// (one that cannot break), every note three times over; or Japanese with no blank to
// break at.
class LongTranslator : public QTranslator {
public:
    explicit LongTranslator(bool japanese) : japanese_(japanese) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "kel::TFrm_Manual") != 0) return {};
        const QString text = QString::fromUtf8(source);
        const bool heading = text.endsWith(QLatin1String("  ")) && !text.contains(QLatin1Char('"'));
        if (japanese_)
            return heading ? QStringLiteral("選手の名前を変更する  ")
                           : QStringLiteral("以下は「%1」の説明です。").arg(text).repeated(2);
        if (heading) return QStringLiteral("Spielerwechsel und Ballannahme ") + text;
        return (text + QLatin1Char(' ')).repeated(3).trimmed();
    }

private:
    bool japanese_;
};

QString SourcePicture(const QString& language, const QString& name)
{
    QDir dir(QStringLiteral(KELVARO_SOURCE_ASSETS));
    if (language != QLatin1String("en")) dir.cd(language);
    return dir.filePath(name + QStringLiteral(".png"));
}

} // namespace

class TestManualLanguages : public QObject {
    Q_OBJECT

    MainState state_;

    // The manual as it opens with the locale `locale` (the coach's desktop language).
    static TFrm_Manual* Open(MainState& state, const char* locale)
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        auto* manual = new TFrm_Manual(state);
        manual->show();
        return manual;
    }

    // The picture the label shows, as an RGB image, against assets/<shown>/NAME.png
    // (assets/NAME.png for "en"); false with the reason when they differ.
    static bool ShowsAsset(const QLabel* picture, const QString& name, const QString& shown, QString* why)
    {
        const QString file = name + QStringLiteral(".png");
        const QImage expected(AssetPath(shown == QLatin1String("en") ? file : shown + QLatin1Char('/') + file));
        if (expected.isNull()) return *why = file + QStringLiteral(" is missing for ") + shown, false;
        if (picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32) !=
            expected.convertToFormat(QImage::Format_RGB32))
            return *why = name + QStringLiteral(" is not the ") + shown + QStringLiteral(" picture"), false;
        return true;
    }

    static QWidget* Page(TFrm_Manual* manual) { return manual->findChild<QWidget*>(QStringLiteral("Pnl_Manual")); }

    static QList<QLabel*> Pictures(QWidget* page)
    {
        QList<QLabel*> pictures;
        for (QLabel* label : page->findChildren<QLabel*>())
            if (!label->objectName().isEmpty()) pictures.append(label);
        return pictures;
    }

    // The headings and notes (not the markers, which sit on their picture's edge).
    static QList<QLabel*> Texts(QWidget* page)
    {
        QList<QLabel*> texts;
        for (QLabel* label : page->findChildren<QLabel*>())
            if (label->objectName().isEmpty() && !kMarkers.contains(label->text())) texts.append(label);
        return texts;
    }

    // Every text whole in its place: inside the page, clear of every picture and other
    // text, with room for all its lines.
    static void CheckTexts(QWidget* page)
    {
        const QList<QLabel*> texts = Texts(page);
        QCOMPARE(texts.size(), 25);
        const QList<QLabel*> pictures = Pictures(page);
        for (QLabel* text : texts) {
            const QRect at = text->geometry();
            const QByteArray what = text->text().toUtf8();
            QVERIFY2(page->rect().contains(at), what.constData());
            for (QLabel* picture : pictures)
                QVERIFY2(!at.intersects(picture->geometry()), (what + " over " + picture->objectName().toUtf8()).constData());
            for (QLabel* other : texts)
                QVERIFY2(other == text || !at.intersects(other->geometry()), (what + " over " + other->text().toUtf8()).constData());
            if (text->wordWrap()) {
                QVERIFY2(text->heightForWidth(at.width()) <= at.height(), what.constData());
                const QRect wrapped = QFontMetrics(text->font()).boundingRect(QRect(0, 0, at.width(), 100000),
                                                                             Qt::TextWordWrap, text->text());
                QVERIFY2(wrapped.width() <= at.width(), what.constData());
            } else {
                QVERIFY2(text->sizeHint().width() <= at.width(), what.constData());
            }
        }
    }

private Q_SLOTS:
    void cleanup()
    {
        QLocale::setDefault(QLocale::c());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each picture with words is there in every language, the English one's size, and
    // not a copy of it: a word left in English would show as the same picture.
    void picturesInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QPointer<TFrm_Manual> manual = Open(state_, "en_US");
        const QList<QLabel*> pictures = Pictures(Page(manual));
        QCOMPARE(pictures.size(), 37);
        for (const QString& language : TranslatedLanguages())
            for (QLabel* picture : pictures)
                if (!kWordless.contains(picture->objectName()))
                    QTest::addRow("%s %s", qPrintable(language), qPrintable(picture->objectName()))
                        << language << picture->objectName();
        manual->close();
    }

    void picturesInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        const QImage english(SourcePicture(QStringLiteral("en"), name));
        const QImage translated(SourcePicture(language, name));
        QVERIFY2(!english.isNull(), qPrintable(name));
        QVERIFY2(!translated.isNull(), qPrintable(SourcePicture(language, name) + QStringLiteral(" is missing")));
        QCOMPARE(translated.size(), english.size());
        QVERIFY2(translated.convertToFormat(QImage::Format_RGB32) != english.convertToFormat(QImage::Format_RGB32),
                 qPrintable(name + QStringLiteral(" is the English picture")));
    }

    // The window shows the coach's language's pictures, the English one where a picture
    // has no words, and English pictures for a language it has none for.
    void windowShowsTheLanguagesPictures_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << "de_DE" << "Img_Run1" << "de";
        QTest::newRow("Japanese") << "ja_JP" << "Img_Member1" << "ja";
        QTest::newRow("Brazilian") << "pt_BR" << "Img_System3" << "pt_BR";
        QTest::newRow("Portuguese of Portugal") << "pt_PT" << "Img_Kick1" << "pt_BR";
        QTest::newRow("German, no words") << "de_DE" << "Img_AllSides" << "en";
        QTest::newRow("English") << "en_GB" << "Img_Run1" << "en";
        QTest::newRow("Dutch") << "nl_NL" << "Img_Loop1" << "en";
    }

    void windowShowsTheLanguagesPictures()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QPointer<TFrm_Manual> manual = Open(state_, locale.toLatin1().constData());
        auto* picture = Page(manual)->findChild<QLabel*>(name);
        QVERIFY(picture);
        QString why;
        QVERIFY2(ShowsAsset(picture, name, shown, &why), qPrintable(why));
        manual->close();
    }

    // The formation chooser names a midfield's shape in the coach's words ("Raute" for
    // the diamond); a shape in numbers, or a word the language shares, stays English.
    void formationsShowTheLanguagesShapes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German diamond") << "de_DE" << "Img_442_Diamond" << "de";
        QTest::newRow("German box, the same word") << "de_DE" << "Img_442_JPN" << "en";
        QTest::newRow("Japanese box") << "ja_JP" << "Img_442_JPN" << "ja";
        QTest::newRow("French 3-4-3 diamond") << "fr_FR" << "Img_343" << "fr";
        QTest::newRow("Italian numbers") << "it_IT" << "Img_451_JPN" << "en";
        QTest::newRow("English") << "en_US" << "Img_442_Diamond" << "en";
    }

    void formationsShowTheLanguagesShapes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QLocale::setDefault(QLocale(locale));
        MainState main;
        TFrm_System chooser(main);
        auto* picture = chooser.findChild<QLabel*>(name);
        QVERIFY(picture);
        QString why;
        QVERIFY2(ShowsAsset(picture, name, shown, &why), qPrintable(why));
        // A translated shape is not the English picture under another name.
        if (shown != QLatin1String("en")) QVERIFY(!ShowsAsset(picture, name, QStringLiteral("en"), &why));
    }

    // English: every text on its one line at its own size, clear of the pictures.
    void englishTextsInPlace()
    {
        QPointer<TFrm_Manual> manual = Open(state_, "en_US");
        CheckTexts(Page(manual));
        for (QLabel* text : Texts(Page(manual))) {
            QVERIFY(!text->wordWrap());
            QCOMPARE(text->size(), text->sizeHint());
        }
        manual->close();
    }

    // Long translations wrap within their room, smaller where they must.
    void longTextsStayInTheirRoom_data()
    {
        QTest::addColumn<bool>("japanese");
        QTest::newRow("long words") << false;
        QTest::newRow("Japanese") << true;
    }

    void longTextsStayInTheirRoom()
    {
        QFETCH(bool, japanese);
        LongTranslator translator(japanese);
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QPointer<TFrm_Manual> manual = Open(state_, japanese ? "ja_JP" : "de_DE");
        QWidget* page = Page(manual);
        CheckTexts(page);
        int wrapped = 0;
        for (QLabel* text : Texts(page)) wrapped += text->wordWrap() ? 1 : 0;
        QVERIFY2(wrapped > 5, "the stand-ins are long enough to wrap");
        manual->close();
        QCoreApplication::removeTranslator(&translator);
    }
};

QTEST_MAIN(TestManualLanguages)
#include "tst_manual_languages.moc"
