// Every translation file finished: no entry unfinished, obsolete, vanished or empty. One
// row per language, so the report says which files the translators have still to finish.
#include "TsFiles.h"

class TestTranslationsComplete : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyTranslationIsFinished_data() { AddTsRows(); }
    void everyTranslationIsFinished();
};

// Fails for each file the translators have not finished, with how many entries are left
// and the first few.
void TestTranslationsComplete::everyTranslationIsFinished()
{
    QFETCH(QString, ts);
    const QStringList left = Unfinished(ts);
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 entries not finished, first: %2")
                                            .arg(left.size())
                                            .arg(left.mid(0, 3).join(QStringLiteral("; ")))));
}

QTEST_MAIN(TestTranslationsComplete)
#include "tst_translations_complete.moc"
