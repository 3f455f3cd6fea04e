// The picture catalogue in assets/: every picture the frame store and the main
// menu load, with the properties the program relies on (sizes, the transparent
// bottom-left pixel, repeated and distinct frames, facings, pitch landmarks).
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QtTest>

#include <cmath>

namespace {

QString assetFile(const QString& file)
{
    return QStringLiteral(KELVARO_SOURCE_ASSETS "/") + file;
}

QImage loadPng(const QString& name)
{
    QImage img(assetFile(name + ".png"));
    img.setDevicePixelRatio(1); // an "@2x" picture's own pixels, however a screen would show it
    return img.isNull() ? img : img.convertToFormat(QImage::Format_ARGB32);
}

// Number of pixels whose colour or opacity differs clearly (more than a
// rounding step) between two pictures of one size.
int visiblyDifferentPixels(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = qPremultiply(la[x]), q = qPremultiply(lb[x]);
            const int d = qMax(qMax(std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q))),
                               qMax(std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))));
            if (d > 24) ++n;
        }
    }
    return n;
}

// Two frames meant as different poses must differ in a visible area, not in a
// few stray pixels: at least 0.3 % of the picture.
bool visiblyDifferent(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && visiblyDifferentPixels(a, b) * 1000 >= a.width() * a.height() * 3;
}

// Sum of opacity differences: how far apart two silhouettes are.
qint64 alphaDistance(const QImage& a, const QImage& b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) sum += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y)));
    return sum;
}

struct Family {
    const char* prefix;
    int count;
    int perBlock;
    // Frames within a block that show one drawing, counted from 1; each group
    // is one distinct pose.
    const char* groups;
};

const Family kRunners[] = {
    {"Img_Player_", 96, 12, "1=7 2=6 3=5 4 8=12 9=11 10"},
    {"Img_Enemy_", 96, 12, "1=7 2=6 3=5 4 8=12 9=11 10"},
    {"Img_Neutral_", 96, 12, "1=7 2=6 3=5 4 8=12 9=11 10"},
    {"Img_Keeper_", 80, 10, "1 2 3 4 5 6=10 7=9 8"},
    {"Img_EKeeper_", 80, 10, "1 2 3 4 5 6=10 7=9 8"},
};

// A drill's equipment: picture and size (four times the size a drill board shows it
// at its start zoom, so that it stays sharp zoomed in and on a 4K screen).
const struct {
    const char* name;
    int width, height;
} kEquipment[] = {
    {"Img_Eq_Cone", 48, 48},        {"Img_Eq_Pole", 48, 120},   {"Img_Eq_MiniGoal", 172, 92},
    {"Img_Eq_Flag", 64, 120},       {"Img_Eq_Mannequin", 84, 144}, {"Img_Eq_Ladder", 292, 64},
    {"Img_Eq_Hurdle", 100, 48},     {"Img_Eq_Ring", 64, 64},
};

const char* const kPalette[] = {"Own",  "Opponent", "Neutral",  "DefenderWin", "DefenderBlock", "Keeper",     "RivalKeeper",
                                "Ball", "Cone",     "Pole",     "MiniGoal",    "Flag",          "Mannequin",  "Ladder",
                                "Hurdle", "Ring",   "ZoneRect", "ZoneEllipse", "Line",          "LineDashed", "Text"};

double opaqueShare(const QImage& img)
{
    qint64 n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
    return double(n) / (img.width() * img.height());
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void catalogue_data();
    void catalogue();
    void bottomLeftTransparent_data();
    void bottomLeftTransparent();
    void repeatedFrames_data();
    void repeatedFrames();
    void facings_data();
    void facings();
    void standingFiguresFillTheirSquare_data();
    void standingFiguresFillTheirSquare();
    void ballGlintRollsAlongItsAxis_data();
    void ballGlintRollsAlongItsAxis();
    void coneSeeThrough();
    void pitchesOpaque_data();
    void pitchesOpaque();
    void pitchLandmarks_data();
    void pitchLandmarks();
    void menuPictures();
    void groundsWithoutLines_data();
    void groundsWithoutLines();
    void equipmentStandsOutAtBoardSize_data();
    void equipmentStandsOutAtBoardSize();
    void markerConeIsNotTheSlalomCone();
    void miniGoalMouthFacesDown();
    void paletteTwiceIsTheSameDrawing_data();
    void paletteTwiceIsTheSameDrawing();
    void paletteItemsDistinct();
    void paletteReadsOnLightAndDark_data();
    void paletteReadsOnLightAndDark();
};

// name, width, height; 0 × 0 means any square size (sprites are stretched).
void TestArtwork::catalogue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const Family& f : kRunners)
        for (int i = 1; i <= f.count; ++i) QTest::newRow(qPrintable(f.prefix + QString::number(i))) << f.prefix + QString::number(i) << 0 << 0;
    for (int i = 1; i <= 32; ++i) QTest::newRow(qPrintable(QStringLiteral("Img_Ball_%1").arg(i))) << QStringLiteral("Img_Ball_%1").arg(i) << 0 << 0;
    QTest::newRow("Img_Corn") << "Img_Corn" << 106 << 106;
    QTest::newRow("Img_Msg_Goal") << "Img_Msg_Goal" << 697 << 186;
    QTest::newRow("Img_Msg_NoGood") << "Img_Msg_NoGood" << 697 << 182;
    QTest::newRow("Img_Brd1") << "Img_Brd1" << 1509 << 1381;
    QTest::newRow("Img_Brd2") << "Img_Brd2" << 1505 << 1376;
    QTest::newRow("Img_Title") << "Img_Title" << 337 << 95;
    for (const auto& e : kEquipment) QTest::newRow(e.name) << QString::fromLatin1(e.name) << e.width << e.height;
    QTest::newRow("Img_BrdGrass") << "Img_BrdGrass" << 1509 << 1381;
    QTest::newRow("Img_BrdGrass2") << "Img_BrdGrass2" << 1505 << 1376;
    for (const char* p : kPalette) {
        const QString n = QStringLiteral("Img_Pal_") + QLatin1String(p);
        QTest::newRow(qPrintable(n)) << n << 48 << 48;
        QTest::newRow(qPrintable(n + "@2x")) << n + "@2x" << 96 << 96;
    }
}

void TestArtwork::catalogue()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    const QImage img = loadPng(name);
    QVERIFY2(!img.isNull(), qPrintable("cannot load " + assetFile(name + ".png")));
    if (width == 0) {
        QCOMPARE(img.width(), img.height());
        QVERIFY(img.width() >= 48);
    } else {
        QCOMPARE(img.size(), QSize(width, height));
    }
}

void TestArtwork::bottomLeftTransparent_data()
{
    QTest::addColumn<QString>("name");
    for (const Family& f : kRunners)
        for (int i = 1; i <= f.count; ++i) QTest::newRow(qPrintable(f.prefix + QString::number(i))) << f.prefix + QString::number(i);
    for (int i = 1; i <= 32; ++i) QTest::newRow(qPrintable(QStringLiteral("Img_Ball_%1").arg(i))) << QStringLiteral("Img_Ball_%1").arg(i);
    for (const char* n : {"Img_Corn", "Img_Msg_Goal", "Img_Msg_NoGood", "Img_Title"}) QTest::newRow(n) << QString::fromLatin1(n);
    for (const auto& e : kEquipment) QTest::newRow(e.name) << QString::fromLatin1(e.name);
    for (const char* p : kPalette) {
        const QString n = QStringLiteral("Img_Pal_") + QLatin1String(p);
        QTest::newRow(qPrintable(n)) << n;
        QTest::newRow(qPrintable(n + "@2x")) << n + "@2x";
    }
}

// The program keys out the colour of the bottom-left pixel; over a fully
// transparent background that pixel must be transparent, and the picture must
// still show something.
void TestArtwork::bottomLeftTransparent()
{
    QFETCH(QString, name);
    const QImage img = loadPng(name);
    QVERIFY(!img.isNull());
    QCOMPARE(qAlpha(img.pixel(0, img.height() - 1)), 0);
    QVERIFY2(opaqueShare(img) > 0.10, "the picture is (nearly) empty");
}

void TestArtwork::repeatedFrames_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("perBlock");
    QTest::addColumn<QString>("groups");
    for (const Family& f : kRunners)
        for (int b = 0; b < 8; ++b)
            QTest::newRow(qPrintable(QStringLiteral("%1 block %2").arg(QLatin1String(f.prefix)).arg(b)))
                << QString::fromLatin1(f.prefix) << b << f.perBlock << QString::fromLatin1(f.groups);
}

// Frames of one group are the same picture; the groups are visibly different poses.
void TestArtwork::repeatedFrames()
{
    QFETCH(QString, prefix);
    QFETCH(int, block);
    QFETCH(int, perBlock);
    QFETCH(QString, groups);
    QList<QImage> poses;
    QList<int> firstFrames;
    for (const QString& group : groups.split(' ')) {
        const QStringList frames = group.split('=');
        const int first = frames.first().toInt();
        const QImage rep = loadPng(prefix + QString::number(block * perBlock + first));
        QVERIFY(!rep.isNull());
        for (const QString& other : frames.mid(1)) {
            const QImage img = loadPng(prefix + QString::number(block * perBlock + other.toInt()));
            QVERIFY2(img == rep, qPrintable(QStringLiteral("frames %1 and %2 differ").arg(first).arg(other)));
        }
        poses.append(rep);
        firstFrames.append(first);
    }
    for (int i = 0; i < poses.size(); ++i)
        for (int j = i + 1; j < poses.size(); ++j)
            QVERIFY2(visiblyDifferent(poses[i], poses[j]),
                     qPrintable(QStringLiteral("frames %1 and %2 look alike").arg(firstFrames[i]).arg(firstFrames[j])));
}

void TestArtwork::facings_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("perBlock");
    QTest::addColumn<int>("frame");
    for (const Family& f : kRunners)
        for (int frame : {1, 4}) // neutral and a full stride
            QTest::newRow(qPrintable(QStringLiteral("%1 frame %2").arg(QLatin1String(f.prefix)).arg(frame)))
                << QString::fromLatin1(f.prefix) << f.perBlock << frame;
}

// Blocks run clockwise from "up": block b turned by k quarter turns looks most
// like block b + 2k (block 2 faces right, 4 down, 6 left; block 3 is block 1
// turned a quarter). And no two blocks show the same picture.
void TestArtwork::facings()
{
    QFETCH(QString, prefix);
    QFETCH(int, perBlock);
    QFETCH(int, frame);
    QList<QImage> blocks;
    for (int b = 0; b < 8; ++b) {
        blocks.append(loadPng(prefix + QString::number(b * perBlock + frame)));
        QVERIFY(!blocks.last().isNull());
    }
    for (int start : {0, 1}) {
        for (int k = 0; k < 4; ++k) {
            const QImage turned = blocks[start].transformed(QTransform().rotate(90 * k));
            int best = -1;
            qint64 bestDistance = 0;
            for (int b = start; b < 8; b += 2) {
                const qint64 d = alphaDistance(turned, blocks[b]);
                if (best < 0 || d < bestDistance) best = b, bestDistance = d;
            }
            QCOMPARE(best, start + 2 * k);
        }
    }
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            QVERIFY2(visiblyDifferent(blocks[a], blocks[b]), qPrintable(QStringLiteral("blocks %1 and %2").arg(a).arg(b)));
}

void TestArtwork::standingFiguresFillTheirSquare_data()
{
    QTest::addColumn<QString>("name");
    for (const Family& f : kRunners)
        for (int b = 0; b < 8; ++b) {
            const QString name = f.prefix + QString::number(b * f.perBlock + 1);
            QTest::newRow(qPrintable(name)) << name;
        }
}

// On the second tactics board a figure is 15 to 17 pixels square. There it must
// be a body, not a thin band: scaled as the board scales sprites, a standing
// figure in every facing covers well over a third of its square (opacity
// weighted, so a faint fringe counts for little).
void TestArtwork::standingFiguresFillTheirSquare()
{
    QFETCH(QString, name);
    const QImage img = loadPng(name);
    QVERIFY(!img.isNull());
    const QImage small = img.scaled(17, 17, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double cover = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) cover += qAlpha(small.pixel(x, y)) / 255.0;
    cover /= 17 * 17;
    QVERIFY2(cover >= 0.42, qPrintable(QStringLiteral("covers %1 of its 17 x 17 square").arg(cover, 0, 'f', 3)));
}

void TestArtwork::ballGlintRollsAlongItsAxis_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("90/270") << 1 << 0 << -1;
    QTest::newRow("45/225") << 9 << 1 << -1;
    QTest::newRow("0/180") << 17 << 1 << 0;
    QTest::newRow("135/315") << 25 << -1 << -1;
}

// Played forward, an axis's eight frames carry the white glint steadily towards
// its first direction (up for 90/270, right for 0/180, ...) and every frame differs.
void TestArtwork::ballGlintRollsAlongItsAxis()
{
    QFETCH(int, first);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QList<QPointF> glints;
    QList<QImage> frames;
    for (int g = 0; g < 8; ++g) {
        const QImage img = loadPng(QStringLiteral("Img_Ball_%1").arg(first + g));
        QVERIFY(!img.isNull());
        qreal sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (qAlpha(c) == 255 && qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240) sx += x, sy += y, ++n;
            }
        QVERIFY2(n > 0, qPrintable(QStringLiteral("no glint on Img_Ball_%1").arg(first + g)));
        glints.append(QPointF(sx / n, sy / n) / img.width());
        frames.append(img);
    }
    for (int g = 1; g < 8; ++g) {
        const QPointF step = glints[g] - glints[g - 1];
        const qreal along = (step.x() * dx + step.y() * dy) / std::hypot(dx, dy);
        const qreal across = std::abs(step.x() * dy - step.y() * dx) / std::hypot(dx, dy);
        QVERIFY2(along > 0.02, qPrintable(QStringLiteral("frame %1 does not move the glint forward").arg(g + 1)));
        QVERIFY2(across < along / 3, qPrintable(QStringLiteral("frame %1 moves the glint off its axis").arg(g + 1)));
    }
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) QVERIFY(visiblyDifferent(frames[a], frames[b]));
}

// The cone's centre and corners show the ground beneath; the tile is red.
void TestArtwork::coneSeeThrough()
{
    const QImage img = loadPng(QStringLiteral("Img_Corn"));
    QVERIFY(!img.isNull());
    const int w = img.width(), h = img.height();
    for (const QPoint p : {QPoint(w / 2, h / 2), QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(qAlpha(img.pixel(p)), 0);
    const QRgb tile = img.pixel(w / 2, h / 8);
    QCOMPARE(qAlpha(tile), 255);
    QVERIFY(qRed(tile) > 2 * qGreen(tile) && qRed(tile) > 2 * qBlue(tile));
}

void TestArtwork::pitchesOpaque_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("green") << "Img_Brd1";
    QTest::newRow("white") << "Img_Brd2";
    QTest::newRow("green grass") << "Img_BrdGrass";
    QTest::newRow("white ground") << "Img_BrdGrass2";
}

// The pitch is the board's background: a see-through pixel would show the window behind.
void TestArtwork::pitchesOpaque()
{
    QFETCH(QString, name);
    const QImage img = loadPng(name);
    QVERIFY(!img.isNull());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 255) QFAIL(qPrintable(QStringLiteral("see-through at %1,%2").arg(x).arg(y)));
}

void TestArtwork::pitchLandmarks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("darkLines");
    QTest::addColumn<QPointF>("from");   // scan start, as fractions of the picture
    QTest::addColumn<QPointF>("step");   // scan direction (one axis)
    QTest::addColumn<double>("lo");      // the first line met lies between lo and hi
    QTest::addColumn<double>("hi");
    const struct {
        const char* name;
        bool dark;
    } pitches[] = {{"Img_Brd1", false}, {"Img_Brd2", true}};
    for (const auto& p : pitches) {
        const QString n = QString::fromLatin1(p.name);
        // The board draws its goal net and keeps its goal-line marker at about 10 % of the height.
        QTest::newRow(qPrintable(n + " top goal line")) << n << p.dark << QPointF(0.32, 0.02) << QPointF(0, 1) << 0.098 << 0.108;
        QTest::newRow(qPrintable(n + " bottom goal line")) << n << p.dark << QPointF(0.32, 0.98) << QPointF(0, -1) << 0.892 << 0.902;
        QTest::newRow(qPrintable(n + " left touchline")) << n << p.dark << QPointF(0.02, 0.30) << QPointF(1, 0) << 0.19 << 0.215;
        QTest::newRow(qPrintable(n + " right touchline")) << n << p.dark << QPointF(0.98, 0.30) << QPointF(-1, 0) << 0.79 << 0.815;
        // The goal mouth lies under the board's net, between 45.2 % and 55.8 % of the width.
        QTest::newRow(qPrintable(n + " left post")) << n << p.dark << QPointF(0.42, 0.09) << QPointF(1, 0) << 0.445 << 0.459;
        QTest::newRow(qPrintable(n + " right post")) << n << p.dark << QPointF(0.59, 0.09) << QPointF(-1, 0) << 0.551 << 0.565;
    }
}

void TestArtwork::pitchLandmarks()
{
    QFETCH(QString, name);
    QFETCH(bool, darkLines);
    QFETCH(QPointF, from);
    QFETCH(QPointF, step);
    QFETCH(double, lo);
    QFETCH(double, hi);
    const QImage img = loadPng(name);
    QVERIFY(!img.isNull());
    const bool vertical = step.y() != 0;
    QPoint p(qRound(from.x() * (img.width() - 1)), qRound(from.y() * (img.height() - 1)));
    const QPoint d(int(step.x()), int(step.y()));
    for (; img.rect().contains(p); p += d) {
        const QRgb c = img.pixel(p);
        const int lum = qGray(c);
        const bool line = darkLines ? lum < 90 : (lum > 200 && qRed(c) > 200);
        if (line) break;
    }
    QVERIFY2(img.rect().contains(p), "no line found");
    const double at = vertical ? double(p.y()) / img.height() : double(p.x()) / img.width();
    QVERIFY2(at >= lo && at <= hi, qPrintable(QStringLiteral("line at %1").arg(at, 0, 'f', 4)));
}

// The menu's photograph (the menu stretches it to 630 × 421) and title.
void TestArtwork::menuPictures()
{
    const QImage photo(assetFile(QStringLiteral("Img_Main.jpg")));
    QVERIFY2(!photo.isNull(), "cannot load Img_Main.jpg");
    QVERIFY(photo.width() >= 630 && photo.height() >= 421);
    QVERIFY(std::abs(double(photo.width()) / photo.height() - 630.0 / 421.0) < 0.005);
    const QImage title = loadPng(QStringLiteral("Img_Title"));
    QVERIFY(!title.isNull());
    QCOMPARE(qAlpha(title.pixel(0, title.height() - 1)), 0);
}

void TestArtwork::groundsWithoutLines_data()
{
    QTest::addColumn<QString>("ground");
    QTest::addColumn<QString>("pitch");
    QTest::addColumn<bool>("darkLines");
    QTest::newRow("green") << "Img_BrdGrass" << "Img_Brd1" << false;
    QTest::newRow("white") << "Img_BrdGrass2" << "Img_Brd2" << true;
}

// A drill on plain ground: no line or goal anywhere, and the very grass of its
// coat's pitch (the pitch's surround, outside every marking, is the same pixels).
void TestArtwork::groundsWithoutLines()
{
    QFETCH(QString, ground);
    QFETCH(QString, pitch);
    QFETCH(bool, darkLines);
    const QImage g = loadPng(ground), p = loadPng(pitch);
    QVERIFY(!g.isNull() && !p.isNull());
    QCOMPARE(g.size(), p.size());
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const QRgb c = g.pixel(x, y);
            const bool line = darkLines ? qGray(c) < 200 : (qGray(c) > 200 && qRed(c) > 200);
            if (line) QFAIL(qPrintable(QStringLiteral("a line at %1,%2").arg(x).arg(y)));
        }
    for (const double fx : {0.03, 0.12, 0.9}) {
        const int x = int(fx * g.width());
        for (int y = 0; y < g.height(); ++y)
            if (g.pixel(x, y) != p.pixel(x, y)) QFAIL(qPrintable(QStringLiteral("other grass at %1,%2").arg(x).arg(y)));
    }
}

void TestArtwork::equipmentStandsOutAtBoardSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("board");
    QTest::addColumn<QString>("ground");
    for (const auto& e : kEquipment)
        for (const char* ground : {"Img_BrdGrass", "Img_BrdGrass2"})
            QTest::newRow(qPrintable(QStringLiteral("%1 on %2").arg(QLatin1String(e.name), QLatin1String(ground))))
                << QString::fromLatin1(e.name) << QSize(e.width / 4, e.height / 4) << QString::fromLatin1(ground);
}

// Scaled to the size a drill board shows it at its start zoom, as the board scales
// a sprite, a piece still shows as a piece on the green grass and on the white
// ground: a good part of its box differs clearly from the ground under it.
void TestArtwork::equipmentStandsOutAtBoardSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, board);
    QFETCH(QString, ground);
    const QImage piece = loadPng(name), grass = loadPng(ground);
    QVERIFY(!piece.isNull() && !grass.isNull());
    const QImage under = grass.copy(QRect(QPoint(grass.width() / 2, grass.height() / 2), board)).convertToFormat(QImage::Format_RGB32);
    QImage shown = under;
    QPainter(&shown).drawImage(0, 0, piece.scaled(board, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    int standsOut = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = under.pixel(x, y);
            const int d = qMax(qMax(std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b))), std::abs(qBlue(a) - qBlue(b)));
            standsOut += d > 64;
        }
    QVERIFY2(standsOut * 5 >= board.width() * board.height(),
             qPrintable(QStringLiteral("%1 of %2 pixels stand out").arg(standsOut).arg(board.width() * board.height())));
}

// The drill's low marker stands beside the slalom's cone: at board size they must
// not look alike.
void TestArtwork::markerConeIsNotTheSlalomCone()
{
    const QImage marker = loadPng(QStringLiteral("Img_Eq_Cone")), slalom = loadPng(QStringLiteral("Img_Corn"));
    QVERIFY(!marker.isNull() && !slalom.isNull());
    const QSize board(24, 24);
    QVERIFY(visiblyDifferentPixels(marker.scaled(board, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                   slalom.scaled(board, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) > 24 * 24 / 4);
}

// The goal's mouth, its crossbar across the whole width, is at the bottom of the
// picture: the row with the longest run of white frame lies in its lower half.
void TestArtwork::miniGoalMouthFacesDown()
{
    const QImage img = loadPng(QStringLiteral("Img_Eq_MiniGoal"));
    QVERIFY(!img.isNull());
    int bestRow = -1, bestRun = 0;
    for (int y = 0; y < img.height(); ++y) {
        int run = 0;
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            run = (qAlpha(c) == 255 && qGray(c) > 220) ? run + 1 : 0;
            if (run > bestRun) bestRun = run, bestRow = y;
        }
    }
    QVERIFY2(bestRun > img.width() * 3 / 4, qPrintable(QStringLiteral("longest bar %1").arg(bestRun)));
    QVERIFY2(bestRow > img.height() / 2, qPrintable(QStringLiteral("the bar is in row %1").arg(bestRow)));
}

void TestArtwork::paletteTwiceIsTheSameDrawing_data()
{
    QTest::addColumn<QString>("name");
    for (const char* p : kPalette) QTest::newRow(p) << QStringLiteral("Img_Pal_") + QLatin1String(p);
}

// A 2x screen shows the "@2x" picture in place of the other: it must be the same
// drawing, finer, not another item.
void TestArtwork::paletteTwiceIsTheSameDrawing()
{
    QFETCH(QString, name);
    const QImage one = loadPng(name), two = loadPng(name + "@2x");
    QVERIFY(!one.isNull() && !two.isNull());
    // Compared coarser than either, so a net's fine mesh does not count, a moved or other item does.
    const QSize coarse(24, 24);
    const int differ = visiblyDifferentPixels(one.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                                              two.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QVERIFY2(differ * 8 < coarse.width() * coarse.height(), qPrintable(QStringLiteral("%1 pixels differ").arg(differ)));
}

// No two items of the palette show the same picture.
void TestArtwork::paletteItemsDistinct()
{
    QList<QImage> all;
    for (const char* p : kPalette) {
        all.append(loadPng(QStringLiteral("Img_Pal_") + QLatin1String(p)));
        QVERIFY(!all.last().isNull());
    }
    for (int a = 0; a < all.size(); ++a)
        for (int b = a + 1; b < all.size(); ++b)
            QVERIFY2(visiblyDifferent(all[a], all[b]), qPrintable(QStringLiteral("%1 and %2 look alike").arg(kPalette[a], kPalette[b])));
}

void TestArtwork::paletteReadsOnLightAndDark_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("desktop");
    for (const char* p : kPalette)
        for (const auto& [label, colour] : {std::pair{"light", QColor(239, 239, 239)}, std::pair{"dark", QColor(42, 42, 46)}}) {
            const QString n = QStringLiteral("Img_Pal_") + QLatin1String(p);
            QTest::newRow(qPrintable(n + ' ' + label)) << n << colour;
            QTest::newRow(qPrintable(n + "@2x " + label)) << n + "@2x" << colour;
        }
}

// Laid on the desktop's window colour, light or dark, a palette picture stands
// out from it over well over half its area (the item on its grass tile, not a
// white line on a see-through ground that a light desktop swallows; a figure's
// dark head and rim may melt into a dark desktop, the grass round it does not).
void TestArtwork::paletteReadsOnLightAndDark()
{
    QFETCH(QString, name);
    QFETCH(QColor, desktop);
    const QImage img = loadPng(name);
    QVERIFY(!img.isNull());
    QImage shown(img.size(), QImage::Format_RGB32);
    shown.fill(desktop);
    QPainter(&shown).drawImage(0, 0, img);
    int standsOut = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) standsOut += std::abs(qGray(shown.pixel(x, y)) - qGray(desktop.rgb())) > 40;
    QVERIFY2(standsOut * 20 > shown.width() * shown.height() * 11,
             qPrintable(QStringLiteral("%1 of %2 pixels stand out").arg(standsOut).arg(shown.width() * shown.height())));
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
