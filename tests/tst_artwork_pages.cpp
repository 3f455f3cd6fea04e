// The pictures of the formation chooser and of the manual: each is in the
// assets folder, loads, and has the size its window lays it out at.
#include <QDir>
#include <QImage>
#include <QSet>
#include <QtTest>

#include <iterator>

namespace {

// One expected picture: its file name without folder or extension, and the exact pixel size the
// file must have. The name also labels the picture's test row and its failure messages.
struct Picture {
    const char* name;
    int width, height;
};

// formationPicturesDiffer() loads these in order and uses the same index to name a clashing pair.
const Picture kFormations[] = {
    {"Img_442_Itly", 418, 313}, {"Img_442_Diamond", 418, 313}, {"Img_442_JPN", 418, 313},
    {"Img_433", 418, 313},      {"Img_352", 418, 313},         {"Img_451_JPN", 418, 313},
    {"Img_451", 418, 313},      {"Img_343", 418, 313},         {"Img_451_3Bla", 418, 313},
    {"Img_442_3Bla", 418, 313},
};

const Picture kManual[] = {
    {"Img_Run1", 425, 121},        {"Img_Run2", 392, 129},        {"Img_Run3", 392, 137},
    {"Img_Kick1", 392, 129},       {"Img_Kick2", 392, 145},       {"Img_Loop1", 425, 154},
    {"Img_Loop2", 425, 145},       {"Img_PSizeUp", 425, 169},     {"Img_PSizeDown", 425, 178},
    {"Img_BSizeUp", 425, 169},     {"Img_BSizeDown", 425, 169},   {"Img_North", 177, 169},
    {"Img_West", 177, 169},        {"Img_AllSides", 177, 169},    {"Img_East", 177, 169},
    {"Img_South", 177, 169},       {"Img_ZoomOut", 177, 169},     {"Img_Wheel", 106, 169},
    {"Img_ZoomIn", 177, 169},      {"Img_BallSpeed", 529, 169},   {"Img_DragAndDrop", 529, 169},
    {"Img_NameChange1", 217, 188}, {"Img_NameChange2", 217, 188}, {"Image1", 217, 188},
    {"Img_NameChange4", 217, 188}, {"Img_AllMove1", 529, 420},    {"Img_AllMove2", 529, 420},
    {"Img_Visible", 529, 187},     {"Img_Visible2", 529, 187},    {"Img_Member1", 258, 177},
    {"Img_Member2", 385, 177},     {"Img_Member3", 258, 177},     {"Img_Member4", 385, 177},
    {"Img_Member5", 258, 177},     {"Img_System1", 258, 229},     {"Img_System2", 221, 189},
    {"Img_System3", 258, 205},
};

QString pathOf(const char* name)
{
    // QStringLiteral needs KELVARO_SOURCE_ASSETS to be a string literal set by the build.
    // "Img_433" becomes Img_433.png inside that folder.
    return QDir(QStringLiteral(KELVARO_SOURCE_ASSETS)).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
}

// Number of distinct colours on a coarse grid: a picture left blank (or
// filled with one colour) has one.
int coloursSampled(const QImage& img)
{
    QSet<QRgb> seen;
    // Every seventh pixel each way keeps this quick: a 418 x 313 diagram gives 60 x 45 = 2700
    // samples, and the narrowest picture, 106 x 169, still gives 16 x 25 = 400.
    for (int y = 0; y < img.height(); y += 7)
        for (int x = 0; x < img.width(); x += 7)
            seen.insert(img.pixel(x, y));
    return int(seen.size());
}

} // namespace

class TestArtworkPages : public QObject {
    Q_OBJECT

private:
    // Columns have to exist before the first row, and each row streams its values in column order:
    // name, width, height.
    static void addRows(const Picture* pictures, int count)
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        for (int i = 0; i < count; ++i)
            QTest::newRow(pictures[i].name) << QString::fromLatin1(pictures[i].name) << pictures[i].width
                                            << pictures[i].height;
    }

    // Works on the row Qt Test has current. A failed check returns from this function only, so a
    // slot that calls it should do nothing afterwards that relies on success.
    static void checkPicture()
    {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(int, height);
        const QString path = pathOf(name.toLatin1().constData());
        // Checked before loading, so that a missing file and a damaged one give different
        // messages.
        QVERIFY2(QFileInfo::exists(path), qPrintable(path + QStringLiteral(" is missing")));
        const QImage img(path);
        QVERIFY2(!img.isNull(), qPrintable(path + QStringLiteral(" does not load")));
        QCOMPARE(img.width(), width);
        QCOMPARE(img.height(), height);
        // More than 16 distinct sampled colours are required, so a flat fill with a few stray
        // shades fails too.
        QVERIFY2(coloursSampled(img) > 16, qPrintable(name + QStringLiteral(" looks blank")));
    }

private Q_SLOTS:
    // Qt Test pairs this with formationPicture() by the _data suffix. The count comes from the
    // array, so a new entry is tested without further edits.
    void formationPicture_data() { addRows(kFormations, int(std::size(kFormations))); }
    void formationPicture() { checkPicture(); }

    void manualPicture_data() { addRows(kManual, int(std::size(kManual))); }
    void manualPicture() { checkPicture(); }

    // Ten different formations need ten different diagrams: a slip that
    // draws one formation for all numbers shows here.
    void formationPicturesDiffer()
    {
        QList<QImage> images;
        for (const Picture& p : kFormations) {
            const QImage img(pathOf(p.name));
            QVERIFY2(!img.isNull(), p.name);
            // QImage counts images of different formats as unequal, so without one common format
            // two identical diagrams stored differently would pass as distinct.
            images.append(img.convertToFormat(QImage::Format_RGB32));
        }
        // Starting j at i + 1 compares each pair once and no picture with itself: 45 comparisons
        // for ten pictures.
        for (int i = 0; i < images.size(); ++i)
            for (int j = i + 1; j < images.size(); ++j)
                QVERIFY2(images[i] != images[j],
                         qPrintable(QStringLiteral("%1 and %2 are the same picture")
                                        .arg(QString::fromLatin1(kFormations[i].name),
                                             QString::fromLatin1(kFormations[j].name))));
    }
};

// Loading and comparing QImage needs no GUI application, so this runs without a display.
QTEST_GUILESS_MAIN(TestArtworkPages)
#include "tst_artwork_pages.moc"
