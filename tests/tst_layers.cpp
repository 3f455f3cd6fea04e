// The folders of src/ are levels (tests/layers.txt): a header of a higher level is never
// included from a lower one. Every `#include "…"` of src/ is read and held against the
// table, and the check is shown to fail on a small tree that breaks it on purpose.
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

namespace {

struct Levels {
    QHash<QString, int> levelOf; // folder -> its level, 0 lowest
    QString error;
};

Levels readLevels(const QString& path)
{
    Levels levels;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        levels.error = QStringLiteral("cannot read %1").arg(path);
        return levels;
    }
    int level = 0;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        for (const QString& folder : line.split(u' ', Qt::SkipEmptyParts)) {
            if (levels.levelOf.contains(folder))
                levels.error = QStringLiteral("%1 is named twice").arg(folder);
            levels.levelOf.insert(folder, level);
        }
        ++level;
    }
    return levels;
}

// Every include of a tree that goes against the levels, as "file:line: what".
QStringList violations(const QString& root, const Levels& levels)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([^"/]+)/[^"]+")"));
    QStringList found;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        const int slash = relative.indexOf(u'/');
        const QString folder = slash < 0 ? QString() : relative.left(slash); // empty: src/main.cpp
        if (!folder.isEmpty() && !levels.levelOf.contains(folder)) {
            found << QStringLiteral("%1: the folder %2 has no level").arg(relative, folder);
            continue;
        }
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            found << QStringLiteral("%1: cannot be read").arg(relative);
            continue;
        }
        int number = 0;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
            ++number;
            const auto m = include.match(line);
            if (!m.hasMatch() || folder.isEmpty())
                continue;
            const QString target = m.captured(1);
            if (!levels.levelOf.contains(target))
                found << QStringLiteral("%1:%2: includes %3/, which has no level").arg(relative).arg(number).arg(target);
            else if (levels.levelOf.value(target) > levels.levelOf.value(folder))
                found << QStringLiteral("%1:%2: %3/ includes %4/, a higher level")
                             .arg(relative).arg(number).arg(folder, target);
        }
    }
    found.sort();
    return found;
}

} // namespace

class TestLayers : public QObject {
    Q_OBJECT
    Levels levels_;

private Q_SLOTS:
    void initTestCase()
    {
        levels_ = readLevels(QStringLiteral(KELVARO_SOURCE_DIR "/tests/layers.txt"));
        QVERIFY2(levels_.error.isEmpty(), qPrintable(levels_.error));
        QVERIFY(levels_.levelOf.value(QStringLiteral("actors")) == levels_.levelOf.value(QStringLiteral("board")));
        QVERIFY(levels_.levelOf.value(QStringLiteral("base")) < levels_.levelOf.value(QStringLiteral("app")));
    }

    void sourcesKeepTheirLevels()
    {
        const QStringList found = violations(QStringLiteral(KELVARO_SOURCE_DIR "/src"), levels_);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // A tree with one upward include, one folder without a level, and the engine's two
    // folders including each other: exactly the first two are reported.
    void aWrongIncludeIsCaught()
    {
        const QStringList found = violations(QStringLiteral(KELVARO_TEST_DATA "/layers"), levels_);
        QCOMPARE(found, QStringList({QStringLiteral("base/Wrong.h:5: base/ includes app/, a higher level"),
                                     QStringLiteral("extra/Undeclared.h: the folder extra has no level")}));
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
