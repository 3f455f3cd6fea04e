// Saving the board picture: BMP and JPEG files, failing writes, and the format chooser.
#include "TestFiles.h"
#include "board/PictureWriter.h"
#include "board/Unit_PictureSave.h"
#include "FileSizeLimit.h"
#include "ShoutingTranslator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace kel;

namespace {

// The cast to quint8 comes before widening because char may be signed. The 7 x 5 bitmap is 174
// bytes long, so its size field starts with 0xAE; sign-extended, that byte would set all the
// higher bits too. The caller must make sure that at + 3 lies inside the array.
quint32 le32(const QByteArray& b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
           | quint32(quint8(b[at + 3])) << 24;
}

quint16 le16(const QByteArray& b, int at)
{
    // Both bytes are promoted to int, so the shift by 8 loses nothing before the result is
    // narrowed to 16 bits.
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// Every pixel different, so a swapped channel, a flipped row or a shifted column shows.
QImage pattern(int w, int h)
{
    // 37 and 53 are odd, so red does not repeat within 256 columns of a row and green tells 256
    // rows apart. Blue mixes both coordinates.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 37 + y) & 255, (y * 53 + 7) & 255, (x * y * 11 + 3) & 255));
    return img;
}

// Four flat colour blocks that a JPEG keeps close to their values.
QImage blocks(int w, int h)
{
    // A new QImage holds undefined pixels, so the four rectangles must cover it completely. The
    // right and lower blocks therefore take w - w / 2 and h - h / 2: a width of 33 splits into 16
    // and 17.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, QColor(200, 30, 40));
    p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(20, 160, 60));
    p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(30, 60, 210));
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(240, 230, 90));
    return img;
}

// Anything other than "bmp" goes to the JPEG writer at quality 90, so a mistyped format in a data
// row would not be noticed here.
bool write(const QString& format, const QImage& img, const QString& path, QString* error)
{
    return format == "bmp" ? WriteBmp(img, path, error) : WriteJpeg(img, path, 90, error);
}

} // namespace

// Checks the two picture writers through the bytes they leave on disk and through Qt's own
// decoders, then drives the format dialog as a user would. Qt Test runs the slots in the order
// declared and calls a _data slot before the test it feeds. The tests share one temporary folder,
// so each picks its own file names.
class TestPictureWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bmpRoundTrip_data();
    void bmpRoundTrip();
    void jpegDecodes_data();
    void jpegDecodes();
    void underTheGivenName();
    void failingWrite_data();
    void failingWrite();
    void jpegLibraryError();
    void replacesExistingFile_data();
    void replacesExistingFile();
    void speed();
    void chooserLayout();
    void textsGoThroughTheTranslator();
    void chooserButtons_data();
    void chooserButtons();
    void chooserClosedOtherwise();

private:
    // Lives as long as the test object and takes its contents with it. Rows of one test may write
    // to the same path again, so a later row can find the file of the row before.
    QTemporaryDir dir_;
};

void TestPictureWriter::bmpRoundTrip_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("size");
    // 7 pixels take 21 bytes, and a BMP row must end on a multiple of 4, so 3 bytes are added to
    // reach 24.
    QTest::newRow("RGB32, rows padded by 3") << QImage::Format_RGB32 << QSize(7, 5);
    // 8 pixels take exactly 24 bytes, the case where a wrong rounding would add 4 needless bytes.
    QTest::newRow("RGB32, no padding") << QImage::Format_RGB32 << QSize(8, 3);
    // The pattern is opaque, so premultiplying leaves its colours as they are and the comparison
    // can be exact.
    QTest::newRow("ARGB32 premultiplied, opaque") << QImage::Format_ARGB32_Premultiplied << QSize(5, 4);
    // Three bytes per pixel in memory: a writer that took each pixel for a 32-bit word would fail
    // here.
    QTest::newRow("RGB888") << QImage::Format_RGB888 << QSize(6, 6);
    QTest::newRow("one pixel") << QImage::Format_RGB32 << QSize(1, 1);
}

void TestPictureWriter::bmpRoundTrip()
{
    QFETCH(QImage::Format, format);
    QFETCH(QSize, size);
    const QImage src = pattern(size.width(), size.height()).convertToFormat(format);
    const QString path = dir_.filePath("round.bmp");
    QString error;
    QVERIFY2(WriteBmp(src, path, &error), qPrintable(error));

    const QByteArray b = readBytes(path);
    // Rounds up to a multiple of 4 by integer division: 21 + 3 = 24 stays 24, and 24 + 3 = 27
    // falls back to 24.
    const int rowBytes = (size.width() * 3 + 3) / 4 * 4;
    QCOMPARE(b.left(2), QByteArray("BM"));
    QCOMPARE(b.size(), 54 + rowBytes * size.height());
    QCOMPARE(le32(b, 2), quint32(b.size()));
    QCOMPARE(le32(b, 10), 54u);              // pixels right after the headers
    QCOMPARE(le32(b, 14), 40u);              // BITMAPINFOHEADER
    QCOMPARE(qint32(le32(b, 18)), size.width());
    QCOMPARE(qint32(le32(b, 22)), size.height());  // positive: bottom-up
    QCOMPARE(le16(b, 26), quint16(1));
    QCOMPARE(le16(b, 28), quint16(24));
    QCOMPARE(le32(b, 30), 0u);               // uncompressed
    // The bottom row comes first, blue first.
    const QRgb bottomLeft = src.pixel(0, size.height() - 1);
    QCOMPARE(quint8(b[54]), quint8(qBlue(bottomLeft)));
    QCOMPARE(quint8(b[55]), quint8(qGreen(bottomLeft)));
    QCOMPARE(quint8(b[56]), quint8(qRed(bottomLeft)));

    QImage back(path, "BMP");
    QVERIFY(!back.isNull());
    QCOMPARE(back.size(), size);
    // The file has 24 bits per pixel and no alpha, so alpha is forced to 255 on both sides and
    // only the colours count.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(back.pixel(x, y) | 0xff000000u, src.pixel(x, y) | 0xff000000u);
}

void TestPictureWriter::jpegDecodes_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("board size") << QImage::Format_RGB32 << QSize(719, 640);
    // Neither side is a multiple of 8, the edge of a JPEG block, so the last column and row of
    // blocks are only partly filled: 33 = 4 * 8 + 1.
    QTest::newRow("odd size") << QImage::Format_RGB32 << QSize(33, 17);
    QTest::newRow("RGB888") << QImage::Format_RGB888 << QSize(64, 48);
}

void TestPictureWriter::jpegDecodes()
{
    QFETCH(QImage::Format, format);
    QFETCH(QSize, size);
    const QImage src = blocks(size.width(), size.height()).convertToFormat(format);
    const QString path = dir_.filePath("pic.jpg");
    QString error;
    QVERIFY2(WriteJpeg(src, path, 90, &error), qPrintable(error));

    const QByteArray b = readBytes(path);
    QVERIFY(b.startsWith("\xFF\xD8"));
    QVERIFY(b.endsWith("\xFF\xD9"));
    // Baseline: a SOF0 frame (and no progressive SOF2) of 8 bits and three colour components.
    const qsizetype sof = b.indexOf("\xFF\xC0");
    // indexOf gives -1 when the marker is absent, and the offsets below would then point to the
    // wrong place.
    QVERIFY(sof > 0);
    // Searching the whole file works because compressed JPEG data puts a zero byte after each 0xFF
    // data byte, so this pair cannot arise there by chance.
    QVERIFY(!b.contains("\xFF\xC2"));
    // After the marker come two bytes of segment length, so the precision is at +4, the height at
    // +5, the width at +7 and the component count at +9. JPEG numbers are big-endian, unlike those
    // of BMP: a width of 719 is stored as 02 CF, and 2 * 256 + 207 = 719.
    QCOMPARE(quint8(b[sof + 4]), quint8(8));
    QCOMPARE((quint8(b[sof + 5]) << 8) | quint8(b[sof + 6]), size.height());
    QCOMPARE((quint8(b[sof + 7]) << 8) | quint8(b[sof + 8]), size.width());
    QCOMPARE(quint8(b[sof + 9]), quint8(3));

    QImage back(path, "JPEG");
    QVERIFY(!back.isNull());
    QCOMPARE(back.size(), size);
    QVERIFY(!back.isGrayscale());
    // The middle of each colour block, far from the borders where JPEG mixes neighbouring colours.
    // For 719 x 640 the first point is (179, 160).
    const QPoint centres[] = {{size.width() / 4, size.height() / 4}, {3 * size.width() / 4, size.height() / 4},
                              {size.width() / 4, 3 * size.height() / 4}, {3 * size.width() / 4, 3 * size.height() / 4}};
    for (const QPoint& p : centres) {
        const QRgb want = src.pixel(p);
        const QRgb got = back.pixel(p);
        // The worst of the three channels decides, so an error in one cannot be averaged away by
        // the others.
        const int diff = std::max({std::abs(qRed(want) - qRed(got)), std::abs(qGreen(want) - qGreen(got)),
                                   std::abs(qBlue(want) - qBlue(got))});
        QVERIFY2(diff <= 12, qPrintable(QStringLiteral("at %1,%2: off by %3").arg(p.x()).arg(p.y()).arg(diff)));
    }
}

void TestPictureWriter::underTheGivenName()
{
    // The chosen format decides the content, not the extension typed in the dialog.
    QString error;
    const QString bmpAsJpg = dir_.filePath("really-a-bitmap.jpg");
    const QString jpgNoExt = dir_.filePath("202502010905");
    QVERIFY(WriteBmp(pattern(4, 4), bmpAsJpg, &error));
    QVERIFY(WriteJpeg(pattern(4, 4), jpgNoExt, 90, &error));
    QVERIFY(readBytes(bmpAsJpg).startsWith("BM"));
    QVERIFY(readBytes(jpgNoExt).startsWith("\xFF\xD8"));
    // An extension added by the writer would show up as a second file.
    QVERIFY(!QFileInfo::exists(bmpAsJpg + ".bmp"));
    QVERIFY(!QFileInfo::exists(jpgNoExt + ".jpg"));
}

void TestPictureWriter::failingWrite_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("how");
    for (const char* format : {"bmp", "jpg"}) {
        for (const char* how : {"missing folder", "folder in the way", "disk full", "empty picture"})
            QTest::newRow(qPrintable(QString("%1, %2").arg(format, how))) << QString(format) << QString(how);
    }
}

void TestPictureWriter::failingWrite()
{
    QFETCH(QString, format);
    QFETCH(QString, how);
    // Each row gets a folder of its own, such as fail-bmp-disk-full, so that the listing at the
    // end can be exact. The replacement works on a copy because the comparisons below need the
    // text with its blanks.
    const QString sub = dir_.filePath("fail-" + format + "-" + QString(how).replace(' ', '-'));
    QDir().mkpath(sub);
    QString path = sub + "/board." + format;
    const QByteArray old = "an older picture";
    QImage img = blocks(300, 200);

    // Stays null except in the "disk full" rows.
    std::unique_ptr<FileSizeLimit> limit;
    if (how == "missing folder") {
        path = sub + "/no/such/folder/board." + format;
    } else if (how == "folder in the way") {
        QDir().mkpath(path);
    } else {
        // The older file is written before the limit is set, and its bytes must survive the failed
        // save.
        QVERIFY(writeBytes(path, old));
        if (how == "empty picture") img = QImage();
        else limit = std::make_unique<FileSizeLimit>(1000);
        if (limit) QVERIFY(limit->ok());
    }

    QString error;
    const bool ok = write(format, img, path, &error);
    // The limit is meant for the write alone, so it is lifted before the checks read files or
    // report.
    limit.reset();
    QVERIFY(!ok);
    QVERIFY2(error.startsWith(QStringLiteral("Cannot write \"%1\": ").arg(path)), qPrintable(error));
    // The fixed text around the path has 17 characters, so this asks for a reason of at least two.
    QVERIFY2(error.size() > path.size() + 18, qPrintable(error));  // a reason follows
    if (how == "missing folder") {
        QVERIFY(!QFileInfo::exists(path));
    } else if (how == "folder in the way") {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QCOMPARE(readBytes(path), old);
        // Hidden files are listed as well, so a temporary file left by the failed write would be
        // found.
        QCOMPARE(QDir(sub).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"board." + format});
    }
}

void TestPictureWriter::jpegLibraryError()
{
    // libjpeg refuses pictures wider than 65500 pixels: the refusal comes back as an error,
    // it does not end the program, and nothing is left on disk.
    const QString path = dir_.filePath("too-wide.jpg");
    // One row keeps the picture small, 280000 bytes, while its width is still over the limit.
    QImage wide(70000, 1, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QString error;
    QVERIFY(!WriteJpeg(wide, path, 90, &error));
    QVERIFY2(error.startsWith(QStringLiteral("Cannot write \"%1\": ").arg(path)), qPrintable(error));
    QVERIFY2(error.contains("65500"), qPrintable(error));
    QVERIFY(!QFileInfo::exists(path));
    // And the library is fit for the next picture.
    QVERIFY2(WriteJpeg(blocks(16, 16), path, 90, &error), qPrintable(error));
}

void TestPictureWriter::replacesExistingFile_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("bmp") << "bmp";
    QTest::newRow("jpg") << "jpg";
}

void TestPictureWriter::replacesExistingFile()
{
    QFETCH(QString, format);
    const QString path = dir_.filePath("existing." + format);
    QVERIFY(writeBytes(path, QByteArray(200000, 'x')));
    QString error;
    QVERIFY2(write(format, pattern(10, 10), path, &error), qPrintable(error));
    const QByteArray b = readBytes(path);
    // A 10 x 10 bitmap needs only 54 + 32 * 10 = 374 bytes, so a file that was not shortened
    // stands out.
    QVERIFY(b.size() < 200000);  // replaced, not written over the old bytes
    QVERIFY(!b.contains("xxxxxxxx"));
    QCOMPARE(QImage(path).size(), QSize(10, 10));
}

void TestPictureWriter::speed()
{
    // The board window's picture; best of several runs, so a busy machine does not decide.
    // In memory where the system offers it: the writers' own work, not the disk's.
    QTemporaryDir shm(QStringLiteral("/dev/shm/kelvaro-XXXXXX"));
    // Falls back to the test's own folder where /dev/shm is missing or cannot be written.
    const QString folder = shm.isValid() ? shm.path() : dir_.path();
    QImage img = blocks(719, 640);
    // The painter is a temporary and ends with this statement, so the image is free again before
    // the writers read it. The pattern adds detail that flat blocks would spare the JPEG encoder.
    QPainter(&img).drawImage(100, 100, pattern(300, 300));
    qint64 bestBmp = LLONG_MAX, bestJpg = LLONG_MAX;
    QString error;
    for (int i = 0; i < 8; ++i) {
        QElapsedTimer t;
        t.start();
        QVERIFY(WriteBmp(img, folder + "/speed.bmp", &error));
        bestBmp = std::min(bestBmp, t.nsecsElapsed());
        // Restarting keeps the bitmap's time out of the JPEG figure.
        t.restart();
        QVERIFY(WriteJpeg(img, folder + "/speed.jpg", 90, &error));
        bestJpg = std::min(bestJpg, t.nsecsElapsed());
    }
    qInfo("719 x 640 in %s: BMP %.2f ms, JPEG %.2f ms", qPrintable(folder), bestBmp / 1e6, bestJpg / 1e6);
#if defined(__SANITIZE_ADDRESS__)
    // QSKIP leaves the function, so the bounds below are not checked, but the figures have already
    // been printed.
    QSKIP("timings of an instrumented build say nothing");
#endif
    // Bounds well above the aim (5 and 10 ms): they catch a per-pixel slow path, not a loaded machine.
    QVERIFY2(bestBmp < 20'000'000, qPrintable(QString::number(bestBmp / 1e6) + " ms"));
    QVERIFY2(bestJpg < 40'000'000, qPrintable(QString::number(bestJpg / 1e6) + " ms"));
}

void TestPictureWriter::textsGoThroughTheTranslator()
{
    // Must exist before the dialog is built, because the title is checked straight after
    // construction. The two names are the translation contexts of the dialog and of the writers.
    const ShoutingTranslator shouting({"kel::TFrm_PictureSave", "kel::PictureWriter"});
    int tag = 0;
    TFrm_PictureSave w(tag);
    QCOMPARE(w.windowTitle(), QStringLiteral("PICTURE"));
    QString error;
    // A null image fails with the writer's own text, which makes it a simple way to see a
    // translated reason.
    QVERIFY(!WriteBmp(QImage(), dir_.filePath("empty.bmp"), &error));
    QVERIFY2(error.endsWith(QStringLiteral("THE PICTURE IS EMPTY")), qPrintable(error));
}

void TestPictureWriter::chooserLayout()
{
    int tag = 0;
    TFrm_PictureSave w(tag);
    QCOMPARE(w.objectName(), QStringLiteral("Frm_PictureSave"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Picture"));
    QCOMPARE(w.size(), QSize(179, 104));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(w.minimumSize(), QSize(179, 104));
    QCOMPARE(w.maximumSize(), QSize(179, 104));
    const Qt::WindowFlags flags = w.windowFlags();
    // This hint turns off the default title bar buttons, so only those asked for explicitly
    // appear.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QCOMPARE(w.font().families().value(0), QStringLiteral("Tahoma"));
    QCOMPARE(w.font().pointSize(), 8);

    auto* bmp = w.findChild<QPushButton*>("Btn_BMP");
    auto* jpg = w.findChild<QPushButton*>("Btn_JPG");
    // Leaves the test before a missing button is dereferenced. The object names are what findChild
    // relies on, so renaming a button breaks these tests.
    QVERIFY(bmp && jpg);
    QCOMPARE(bmp->geometry(), QRect(40, 16, 97, 25));
    QCOMPARE(jpg->geometry(), QRect(40, 56, 97, 25));
    QCOMPARE(bmp->text(), QStringLiteral("BMP"));
    QCOMPARE(jpg->text(), QStringLiteral("JPG"));
    QCOMPARE(bmp->nextInFocusChain(), jpg);
}

void TestPictureWriter::chooserButtons_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("after");
    // The number is 0 before any choice, 1 for BMP and 2 for JPG. The later rows show that an
    // earlier choice is overwritten.
    QTest::newRow("BMP on a new board") << 0 << "Btn_BMP" << 1;
    QTest::newRow("JPG on a new board") << 0 << "Btn_JPG" << 2;
    QTest::newRow("BMP after JPG") << 2 << "Btn_BMP" << 1;
    QTest::newRow("JPG after BMP") << 1 << "Btn_JPG" << 2;
}

void TestPictureWriter::chooserButtons()
{
    QFETCH(int, before);
    QFETCH(QString, button);
    QFETCH(int, after);
    int tag = before;
    TFrm_PictureSave w(tag);
    auto* b = w.findChild<QPushButton*>(button);
    QVERIFY(b);
    bool clicked = false;
    // exec() blocks, so the click is queued beforehand and runs once the dialog's event loop has
    // started.
    QTimer::singleShot(0, &w, [&] {
        QTest::mouseClick(b, Qt::LeftButton);
        clicked = true;
    });
    // A click that did not close the window would leave exec() running: stop it then.
    QTimer::singleShot(5000, &w, [&] { w.done(-1); });
    // If the time limit ends the dialog, the result is -1, which is not Accepted, so a hang
    // becomes a failed check.
    const int result = w.exec();
    QVERIFY(clicked);
    QCOMPARE(result, int(QDialog::Accepted));
    // The dialog reports the choice through the caller's variable; the result of exec() only says
    // that one was made.
    QCOMPARE(tag, after);
    QVERIFY(!w.isVisible());
}

void TestPictureWriter::chooserClosedOtherwise()
{
    // Closed without a choice (Escape): the board keeps its previous choice.
    int tag = 1;
    TFrm_PictureSave w(tag);
    QTimer::singleShot(0, &w, [&] { QTest::keyClick(&w, Qt::Key_Escape); });
    // -1 is neither Accepted nor Rejected, so a dialog that ignores Escape fails the check below
    // instead of hanging the run.
    QTimer::singleShot(5000, &w, [&] { w.done(-1); });
    QCOMPARE(w.exec(), int(QDialog::Rejected));
    QCOMPARE(tag, 1);
}

// The dialog needs a full QApplication, which this macro sets up when widgets are in use. The moc
// file is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPictureWriter)
#include "tst_picturewriter.moc"
