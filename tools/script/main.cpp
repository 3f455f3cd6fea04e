// kelvaro-script: runs boards without a display from a script (a file, or standard input).
// A saved board given in its place is played to its end, read as the window reads one.
#include "app/CommandLine.h"
#include "driver/ScriptRunner.h"
#include "story/Story.h"
#include "story/StoryFile.h"

#include <QApplication>
#include <QFile>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>

namespace {

// Standard input, up to a saved board's size limit.
bool readStandardInput(QByteArray& bytes, QString* error)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read standard input");
        return false;
    }
    // Kept in pieces and joined once, so the text is never copied while it grows.
    QList<QByteArray> pieces;
    qint64 total = 0;
    while (total <= kel::story::kMaxFileBytes) {
        QByteArray piece = in.read(1 << 20);
        if (piece.isEmpty()) break;
        total += piece.size();
        pieces.append(std::move(piece));
    }
    if (total > kel::story::kMaxFileBytes) {
        *error = QStringLiteral("standard input is larger than %1 MB").arg(kel::story::kMaxFileBytes >> 20);
        return false;
    }
    bytes.reserve(total);
    while (!pieces.isEmpty()) bytes += pieces.takeFirst();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        *error = QStringLiteral("standard input is not UTF-8 text");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (kel::AnswerHelpOrVersion(argc, argv, "kelvaro-script",
                                 "Usage: kelvaro-script [SCRIPT]\n"
                                 "Runs Kelvaro's boards without a window from a script (a file, or standard input)\n"
                                 "and prints each dump as one line of JSON.\n"
                                 "--help     show this text\n"
                                 "--version  show the version\n"
                                 "See kelvaro-script(1).\n"))
        return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() > 2) {
        err << "usage: kelvaro-script [SCRIPT]\n";
        return 2;
    }
    // A regular file (never a pipe or a device, which could block or never end), or
    // standard input, and never more than a saved board may hold.
    QByteArray bytes;
    QString error;
    const bool read = args.size() == 2 ? kel::story::ReadFile(args.at(1), bytes, &error) : readStandardInput(bytes, &error);
    if (!read) {
        err << error << "\n";
        return kel::ScriptRunner::ScriptError;
    }
    kel::ScriptRunner runner;
    // A saved board is only ever a saved board: its commands, its limits.
    const QByteArrayView body = bytes.startsWith("\xEF\xBB\xBF") ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    if (body.startsWith(kel::story::kHeader)) return runner.PlaySaved(bytes, out, err);
    const QString script = QString::fromUtf8(bytes);
    bytes.clear();
    return runner.Run(script, out, err);
}
