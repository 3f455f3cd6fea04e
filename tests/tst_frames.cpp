// The frame store: the catalogue, shared duplicates, transparency, and the frame
// pack that the build writes so the program maps decoded pictures at start.
#include "actors/Unit_Anim.h"
#include "base/Assets.h"
#include "app/MenuPictures.h"

#include "base/SafeSave.h"

#include <QTemporaryDir>
#include <cstring>
#include <QtTest>

using namespace kel;

// Each test starts from one store decoded from the source PNG files. Qt Test runs initTestCase
// first, and if it fails the other tests are not run, so they can read fromPng_ without checking
// it again.
class TestFrames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void catalogueComplete();
    void duplicatesShared();
    void spritesKeyedPitchesOpaque();
    void packMatchesPictures();
    void brokenPackFallsBackToPictures_data();
    void brokenPackFallsBackToPictures();
    void failedLoadLeavesNothingLoaded();
    void menuPicturesMatchDecoding();
    void menuPicturesRefusedWhenDamagedOrStale_data();
    void menuPicturesRefusedWhenDamagedOrStale();

private:
    // Shared by the tests as the reference, so a test must only read it or save packs from it;
    // those that load another pack or folder do so into a store of their own.
    TFrm_Anim fromPng_;
    // Shared by the two matching tests, which write different names into it: frames.pack and
    // menu.pack. The damage tests make their own folder for each data row.
    QTemporaryDir dir_;
};

void TestFrames::initTestCase()
{
    QString why;
    QVERIFY2(fromPng_.LoadPictures(KELVARO_SOURCE_ASSETS, &why), qPrintable(why));
}

void TestFrames::catalogueComplete()
{
    // The groups add up to 495 names. Frames that share pixels are still counted once for each
    // name.
    QCOMPARE(fromPng_.NameCount(), 96 + 96 + 80 + 80 + 32 + 5 + 96 + 8 + 2);
    QCOMPARE(fromPng_.Player(96)->Name(), QString("Img_Player_96"));
    QCOMPARE(fromPng_.Neutral(96)->Name(), QString("Img_Neutral_96"));
    // Frame numbers start at 1 and end at the group's size, so 96 is the last neutral frame. A
    // number outside the range gives a null pointer, as 0 and 33 do below.
    QCOMPARE(fromPng_.Neutral(97), nullptr);
    // A drill's grounds are pitches: opaque, not keyed, at their pitch's size.
    QCOMPARE(fromPng_.Get("Img_BrdGrass")->Image().size(), QSize(1509, 1381));
    QCOMPARE(fromPng_.Get("Img_BrdGrass2")->Image().format(), QImage::Format_RGB32);
    QCOMPARE(fromPng_.Get("Img_Eq_Ladder")->Image().format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(fromPng_.Keeper(0), nullptr);
    QCOMPARE(fromPng_.Ball(33), nullptr);
    QCOMPARE(fromPng_.Img_Brd1->Image().size(), QSize(1509, 1381));
    QCOMPARE(fromPng_.Img_Brd2->Image().size(), QSize(1505, 1376));
}

void TestFrames::duplicatesShared()
{
    // Within a running block, frames 1=7, 2=6, 3=5, 8=12, 9=11; keeper drawings 6=10, 7=9.
    QVERIFY(fromPng_.Player(1)->SharesPixelsWith(*fromPng_.Player(7)));
    // Blocks of running frames are 12 long: 14 is 12 + 2 and 18 is 12 + 6, the pair 2=6 in the
    // second block. Likewise 32 and 36 are 24 + 8 and 24 + 12, the pair 8=12 in the third.
    QVERIFY(fromPng_.Enemy(14)->SharesPixelsWith(*fromPng_.Enemy(18)));
    QVERIFY(fromPng_.Player(32)->SharesPixelsWith(*fromPng_.Player(36)));
    // Keeper frames pair by their own rule: 46 is 40 + 6 and 50 is 40 + 10, so they are the pair
    // 6=10.
    QVERIFY(fromPng_.Keeper(46)->SharesPixelsWith(*fromPng_.Keeper(50)));
    QVERIFY(fromPng_.EKeeper(7)->SharesPixelsWith(*fromPng_.EKeeper(9)));
    QVERIFY(!fromPng_.Player(1)->SharesPixelsWith(*fromPng_.Player(2)));
    QVERIFY(fromPng_.Neutral(26)->SharesPixelsWith(*fromPng_.Neutral(30)));
    // Sharing follows the drawing, not the number: frame 1 of two different groups keeps separate
    // pixels.
    QVERIFY(!fromPng_.Neutral(1)->SharesPixelsWith(*fromPng_.Player(1)));
    QCOMPARE(fromPng_.Keeper(46)->Name(), QString("Img_Keeper_46"));
    QCOMPARE(fromPng_.Keeper(50)->Name(), QString("Img_Keeper_50")); // its own name
    QVERIFY(fromPng_.DistinctCount() < fromPng_.NameCount());
}

void TestFrames::spritesKeyedPitchesOpaque()
{
    const QImage& p = fromPng_.Player(25)->Image();
    QCOMPARE(p.format(), QImage::Format_ARGB32_Premultiplied);
    // The bottom left pixel gives the ground colour, so it must itself come out fully transparent.
    QCOMPARE(qAlpha(p.pixel(0, p.height() - 1)), 0);
    QCOMPARE(qAlpha(fromPng_.Img_Msg_Goal->Image().pixel(0, fromPng_.Img_Msg_Goal->Height() - 1)), 0);
    QCOMPARE(fromPng_.Img_Brd1->Image().format(), QImage::Format_RGB32);
    // A sprite drawn from a white-ground picture loses exactly its ground colour.
    QImage white(4, 4, QImage::Format_RGB32);
    white.fill(Qt::white);
    white.setPixel(1, 1, qRgb(200, 0, 0));
    const QImage keyed = ui::KeyOutBottomLeft(white);
    QCOMPARE(qAlpha(keyed.pixel(0, 0)), 0);
    // qRgb carries alpha 255, so this checks that the red pixel stays opaque as well as that its
    // colour is kept.
    QCOMPARE(keyed.pixel(1, 1), qRgb(200, 0, 0));
}

void TestFrames::packMatchesPictures()
{
    const QString pack = dir_.filePath("frames.pack");
    QString why;
    QVERIFY2(fromPng_.SavePack(pack, &why), qPrintable(why));
    TFrm_Anim mapped;
    QVERIFY2(mapped.LoadPack(pack, &why), qPrintable(why));
    QCOMPARE(mapped.NameCount(), fromPng_.NameCount());
    QCOMPARE(mapped.DistinctCount(), fromPng_.DistinctCount());
    for (const QString& n : TFrm_Anim::CatalogueNames()) {
        QCOMPARE(mapped.Get(n)->Name(), n);
        QVERIFY2(mapped.Get(n)->Image() == fromPng_.Get(n)->Image(), qPrintable(n));
    }
    // Equal pictures alone would not show this: the mapped store must also point both names at the
    // same pixels.
    QVERIFY(mapped.Keeper(46)->SharesPixelsWith(*mapped.Keeper(50)));
    // The pitch copy the pen draws into leaves the mapped pixels alone.
    QImage copy = mapped.Img_Brd1->Image().copy();
    copy.setPixel(0, 0, qRgb(1, 2, 3));
    QVERIFY(mapped.Img_Brd1->Image().pixel(0, 0) != qRgb(1, 2, 3));
}

void TestFrames::brokenPackFallsBackToPictures_data()
{
    QTest::addColumn<int>("cut");
    QTest::newRow("empty") << 0;
    QTest::newRow("magic only") << 8;
    QTest::newRow("header cut") << 300;
    // The cut must be shorter than the whole pack, or read() would return all of it and LoadPack
    // would succeed. One 1509 by 1381 pitch at 4 bytes a pixel is already 8335716 bytes.
    QTest::newRow("pixels cut") << 2000000;
}

void TestFrames::brokenPackFallsBackToPictures()
{
    QFETCH(int, cut);
    QTemporaryDir d;
    QString why;
    QVERIFY(fromPng_.SavePack(d.filePath("whole.pack"), &why));
    QFile whole(d.filePath("whole.pack"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QFile broken(d.filePath(TFrm_Anim::PackFileName()));
    // The damaged copy takes the name that Load() looks for in a folder; whole.pack keeps another
    // name so that it is not picked up instead.
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(whole.read(cut));
    // Closing writes out the buffered bytes, so LoadPack below sees the file at its full cut
    // length.
    broken.close();
    TFrm_Anim s;
    QVERIFY(!s.LoadPack(broken.fileName(), &why));
    // Load() with pictures beside the broken pack still succeeds from the PNG files.
    for (const QString& n : TFrm_Anim::CatalogueNames())
        QVERIFY(QFile::copy(QStringLiteral(KELVARO_SOURCE_ASSETS "/") + n + ".png", d.filePath(n + ".png")));
    QVERIFY2(s.Load(d.path(), &why), qPrintable(why));
    QCOMPARE(s.NameCount(), fromPng_.NameCount());
}

// A store that could not be filled says so, even when some pictures were read before
// the missing one: its owner must not hand it out.
void TestFrames::failedLoadLeavesNothingLoaded()
{
    QVERIFY(fromPng_.Loaded());
    QTemporaryDir d;
    const QStringList names = TFrm_Anim::CatalogueNames();
    // Copies the first half in catalogue order. Of 495 names, 0 to 246 are copied, so 247 is the
    // first one missing and the one the error has to name.
    for (qsizetype i = 0; i < names.size() / 2; ++i)
        QVERIFY(QFile::copy(QStringLiteral(KELVARO_SOURCE_ASSETS "/") + names.at(i) + ".png",
                            d.filePath(names.at(i) + ".png")));
    TFrm_Anim s;
    QString why;
    QVERIFY(!s.Load(d.path(), &why));
    QVERIFY2(why.contains(names.at(names.size() / 2)), qPrintable(why));
    QVERIFY(!s.Loaded());
    // A good pack afterwards fills it.
    QVERIFY(fromPng_.SavePack(d.filePath(TFrm_Anim::PackFileName()), &why));
    // The folder still lacks half of its pictures, so this can only succeed through the pack. It
    // also shows that a store can be filled after a failed Load().
    QVERIFY2(s.Load(d.path(), &why), qPrintable(why));
    QVERIFY(s.Loaded());
    QCOMPARE(s.NameCount(), fromPng_.NameCount());
}

void TestFrames::menuPicturesMatchDecoding()
{
    const QString pack = dir_.filePath("menu.pack");
    QString why;
    QVERIFY2(SaveMenuPictures(KELVARO_SOURCE_ASSETS, pack, &why), qPrintable(why));
    MenuPictureFile file;
    QVERIFY(file.Open(pack));
    const QString photo = QStringLiteral(KELVARO_SOURCE_ASSETS "/") + kMenuPhoto;
    // An invalid date skips the staleness check, so only the name and the size decide.
    const QImage ready = file.Find(kMenuPhoto, kMenuPhotoSize, QDateTime());
    QCOMPARE(ready.size(), kMenuPhotoSize);
    QCOMPARE(ready.convertToFormat(QImage::Format_RGB32), DecodeAtSize(photo, kMenuPhotoSize).convertToFormat(QImage::Format_RGB32));
    // An empty size asks for the picture as stored, here at the title's own size.
    const QImage title = file.Find(kMenuTitle, QSize(), QDateTime());
    QCOMPARE(title.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(QStringLiteral(KELVARO_SOURCE_ASSETS "/") + kMenuTitle).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    // A screen of another density needs another size: that one is decoded.
    QVERIFY(file.Find(kMenuPhoto, kMenuPhotoSize * 2, QDateTime()).isNull());
    QVERIFY(file.Find(QStringLiteral("Img_Brd1.png"), QSize(), QDateTime()).isNull());
    // The program's own menu shows the build's file, the same pixels.
    QCOMPARE(MenuPicture(kMenuPhoto, kMenuPhotoSize).convertToFormat(QImage::Format_RGB32),
             ready.convertToFormat(QImage::Format_RGB32));
}

void TestFrames::menuPicturesRefusedWhenDamagedOrStale_data()
{
    QTest::addColumn<QString>("damage");
    for (const char* d : {"header cut", "pixels cut", "foreign magic", "offset past the end", "huge count", "empty",
                          "stale"})
        QTest::newRow(d) << QString::fromLatin1(d);
}

void TestFrames::menuPicturesRefusedWhenDamagedOrStale()
{
    QFETCH(QString, damage);
    QTemporaryDir dir;
    const QString pack = dir.filePath("menu.pack");
    QString why;
    QVERIFY2(SaveMenuPictures(KELVARO_SOURCE_ASSETS, pack, &why), qPrintable(why));
    QFile f(pack);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    // The first entry's offset: after the magic, the count, the name and five numbers.
    const int offsetAt = 8 + 4 + 4 + int(kMenuPhoto.toUtf8().size()) + 4 * 4;
    // 30 bytes end inside the first entry: the magic, the count and the name's length take 16, and
    // the name and the numbers after it need more than the remaining 14.
    if (damage == "header cut") bytes.truncate(30);
    if (damage == "pixels cut") bytes.truncate(bytes.size() / 2);
    // Only the last of the 8 magic bytes changes, so a comparison of fewer bytes would miss it.
    if (damage == "foreign magic") bytes[7] = 'X';
    if (damage == "offset past the end") {
        // The file's size is the first position past its last byte, the smallest offset that is
        // out of range.
        const qint64 far = bytes.size();
        // The offset is 8 bytes wide and follows a name of any length, so it may be unaligned;
        // memcpy writes it without needing alignment.
        std::memcpy(bytes.data() + offsetAt, &far, 8);
    }
    if (damage == "huge count") {
        // 1073741824 is still positive as a qint32, so a test for negative counts does not catch
        // it, and multiplied by 4 it wraps to 0 in 32 bits.
        const qint32 many = 1 << 30;
        std::memcpy(bytes.data() + 8, &many, 4);
    }
    if (damage == "empty") bytes.clear();
    QVERIFY(SaveBytes(pack, bytes, &why));
    MenuPictureFile file;
    // This row leaves the bytes whole: the file opens, and only a source date later than the file
    // makes Find refuse the picture.
    if (damage == "stale") {
        QVERIFY(file.Open(pack));
        QVERIFY(!file.Find(kMenuPhoto, kMenuPhotoSize, QDateTime()).isNull());
        // The photo was replaced after the file was written.
        QVERIFY(file.Find(kMenuPhoto, kMenuPhotoSize, QDateTime::currentDateTime().addSecs(60)).isNull());
        // The checks below expect Open to fail, which does not hold for this row.
        return;
    }
    QVERIFY(!file.Open(pack));
    // After a failed Open the reader must act as if it held no pictures, giving a null image.
    QVERIFY(file.Find(kMenuPhoto, kMenuPhotoSize, QDateTime()).isNull());
}

QTEST_MAIN(TestFrames)
#include "tst_frames.moc"
