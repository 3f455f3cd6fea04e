#pragma once
// An INI (profile) file read and written by the Windows profile rules, which Qt's
// QSettings does not follow:
// - section and key names match without regard to letter case; the first of a
//   duplicated section or key wins;
// - a value is the text after the first "=", blanks around it removed, and one pair of
//   matching double or single quotes around the whole of it removed; at most
//   MaxValueLength characters of it are read;
// - integers are decimal with an optional sign, or hexadecimal after "0x", "0X" or "$";
//   anything else (or a number that does not fit an int) reads as the default;
// - writing rewrites a key's line in place as "Key=Value" (the key spelled as the file
//   has it, no blanks around it), appends a new key after the last key of its section and a new section at the end of the file; every other line keeps its
//   bytes and its line end.
//
// Edits are made in memory and reach the disk through SafeSave (commit): in one atomic
// replacement, so a crash never leaves half a file, or in place where the folder forbids
// new files. Text is UTF-8; a file that is not valid UTF-8 is
// read as CP932 (Japanese Windows) and written back in CP932.
#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace kel {

class ProfileFile {
public:
    enum class Encoding { Utf8, Cp932 };

    static constexpr int MaxValueLength = 2047;
    // A larger file is refused: no settings file comes near it, and reading one would
    // take seconds and gigabytes.
    static constexpr qint64 MaxFileBytes = 16LL * 1024 * 1024;
    // Why the file at `path` cannot be the settings file (not a regular file, a loop of
    // links, too large), or an empty string; a missing file gives an empty string too.
    static QString Refusal(const QString& path);
    // A value as the reader keeps it: at most MaxValueLength characters, never half of one.
    static QString CutValue(QStringView value)
    {
        if (value.size() > MaxValueLength) {
            qsizetype cut = MaxValueLength;
            if (value[cut - 1].isHighSurrogate()) --cut;  // never leave half a character
            value = value.first(cut);
        }
        return value.toString();
    }

    // Reads the file at `path` and remembers the path for commit(). A missing file is an
    // empty profile (it is created by commit) and no error. On a file that exists but
    // cannot be read, is not a regular file (a pipe, a device) or is larger than
    // MaxFileBytes, returns false, sets *error and leaves an empty profile.
    bool load(const QString& path, QString* error = nullptr);

    QString readString(const QString& section, const QString& key, const QString& def = QString()) const;
    int readInteger(const QString& section, const QString& key, int def) const;
    // The highest n >= 1 for which the key `prefix` followed by n (decimal, no leading
    // zeros) is present in `section`; 0 when there is none.
    int highestNumberedKey(const QString& section, const QString& prefix) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);

    // Saves the edited text through SafeSave. On failure returns false and sets *error
    // (naming the file and the reason); after a failed atomic replacement the file on disk
    // is as it was.
    bool commit(QString* error = nullptr);

    QString path() const { return path_; }
    Encoding encoding() const { return encoding_; }
    // The profile's whole text as commit() would write it.
    QByteArray toBytes() const;

private:
    enum Eol : unsigned char { NoEol, Lf, CrLf, Cr };
    // A line: its bytes (a slice of the file as read, or an edited copy) without its end.
    struct Line {
        qsizetype start = 0;
        qsizetype length = 0;
        int edit = -1;          // index in edits_ once the line was changed or added
        int valueStart = -1;    // key lines: byte offset just past the first '='
        Eol eol = NoEol;
    };
    struct Key {
        bool added = false;     // in the section's added lines, else in lines_
        int line = 0;
        QString value;          // as read
    };
    struct Section {
        // The line of lines_ that added keys follow: the last key, else the header; -1 for a new section.
        int anchor = -1;
        std::vector<Line> added;         // keys written anew (for a new section its header first)
        QHash<QString, Key> keys;        // folded key name -> first occurrence
    };

    Section* findSection(const QString& section);
    const Section* findSection(const QString& section) const;
    void clear();
    void parse();
    QByteArray bytesOf(const Line& line) const;
    void setBytes(Line& line, const QByteArray& bytes);
    QByteArray encode(const QString& text) const;
    static QString valueOf(QStringView afterEquals);
    static QString fold(QString name) { return std::move(name).toCaseFolded(); }

    QString path_;
    Encoding encoding_ = Encoding::Utf8;
    bool bom_ = false;
    Eol newEol_ = Lf;                    // line end for lines we add: the file's own
    QByteArray source_;                  // the file as read, without a byte order mark
    std::vector<Line> lines_;            // the file's lines, in order
    std::vector<QByteArray> edits_;      // bytes of changed and added lines
    std::vector<Section> sections_;      // first occurrences, then sections added
    QHash<QString, int> sectionIndex_;   // folded section name -> index in sections_
};

} // namespace kel
