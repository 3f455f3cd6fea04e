/*
 * Reads an INI file into a list of lines and an index of sections and keys, then writes it back
 * from the same lines. load() checks and reads the file; parse() picks the encoding, cuts the
 * bytes into lines and indexes the first of each section and key. Reads are answered from that
 * index alone, and writeString() updates the index and the line bytes together, so a read after a
 * write sees the new value. toBytes() joins the lines again and commit() hands them to SaveBytes.
 * Call load() before commit(): it sets the path and drops earlier edits.
 */
#include "base/ProfileFile.h"

#include "base/SafeSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <iconv.h>
#include <sys/stat.h>

namespace kel {

namespace {
// The context the settings file's messages are translated in.
struct ProfileTr {
    Q_DECLARE_TR_FUNCTIONS(kel::ProfileFile)
};

// One iconv conversion. Input the converter refuses is replaced, never fatal: a settings
// file may hold anything, and reading it must neither fail nor stop half-way.
class Iconv {
public:
    // iconv_open gives iconv_t(-1) when the system lacks the conversion. Callers ask ok() before
    // run(), and the destructor must not close such a handle.
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (ok()) iconv_close(cd_);
    }
    // The handle has one owner; a copy would close it a second time.
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool ok() const { return cd_ != iconv_t(-1); }

    // Converts in[0..n); each refused sequence becomes `bad`, and skip(p, left) bytes of it are dropped.
    QByteArray run(const char* in, size_t n, const QByteArray& bad, size_t (*skip)(const char*, size_t))
    {
        // Fed in slices, so that a long run of refused bytes costs each call little.
        constexpr size_t kSlice = 4096;
        QByteArray out;
        if (n == 0) return out;
        // Half-width katakana grow the most, from one byte in CP932 to three in UTF-8. A guess
        // that proves too small is put right by the E2BIG branch.
        out.resize(qsizetype(n * 3 + 16));
        size_t used = 0;
        char* inp = const_cast<char*>(in);
        size_t inLeft = n;
        // Null input returns the converter to its initial state, so nothing left by an earlier run
        // affects this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            const size_t slice = std::min(inLeft, kSlice);
            size_t sliceLeft = slice;
            // Worked out anew on each turn, because resize() may move the buffer; only the offset
            // `used` stays valid.
            char* outp = out.data() + used;
            size_t outLeft = size_t(out.size()) - used;
            const size_t r = iconv(cd_, &inp, &sliceLeft, &outp, &outLeft);
            const int err = errno;
            used = size_t(outp - out.data());
            // iconv moves past what it converted even when it then stops on an error: a slice of
            // 4096 with 96 left takes 4000 off inLeft.
            inLeft -= slice - sliceLeft;
            if (r != size_t(-1)) continue;
            if (err == E2BIG) {
                out.resize(out.size() * 2 + 16);
                continue;
            }
            // A character cut by the end of the slice is converted with the next slice.
            if (err == EINVAL && sliceLeft < inLeft) continue;
            if (outLeft < size_t(bad.size())) out.resize(out.size() * 2 + 16);
            // At least one byte is dropped, or the loop would not end, and never more than is
            // left.
            const size_t k = std::min(inLeft, std::max<size_t>(1, skip(inp, inLeft)));
            std::memcpy(out.data() + used, bad.constData(), size_t(bad.size()));
            used += size_t(bad.size());
            inp += k;
            inLeft -= k;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(qsizetype(used));
        return out;
    }

private:
    iconv_t cd_;
};

// Used when decoding CP932: only the refused byte goes, so the byte after a bad lead byte gets its
// own try and an "=" there is not lost.
size_t skipOneByte(const char*, size_t)
{
    return 1;
}

// Used when encoding: the lead byte gives the length, so a whole character becomes one
// replacement. E3 81 82 is dropped as three bytes, not replaced three times.
size_t skipUtf8Char(const char* p, size_t left)
{
    const unsigned char c = static_cast<unsigned char>(*p);
    const size_t len = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(len, left);
}

// Decides the encoding of the whole file, so it is strict: one malformed sequence anywhere makes
// the answer false.
bool isValidUtf8(const unsigned char* s, qsizetype n)
{
    qsizetype i = 0;
    while (i < n) {
        const unsigned c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        unsigned cp;
        // C0 and C1 could only begin overlong forms, and a lead byte above F4 only values past
        // 10FFFF, so neither has a branch.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (n - i < len) return false;
        for (int k = 1; k < len; ++k) {
            const unsigned d = s[i + k];
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Refuses overlong forms and surrogates: E0 80 80 gives cp 0, below 0x800, and ED A0 80
        // gives 0xD800.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))
            || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

// The result points into the caller's text, which must outlive it. Text of blanks alone gives an
// empty view.
QStringView trimBlanks(QStringView v)
{
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && isBlank(v[b])) ++b;
    while (e > b && isBlank(v[e - 1])) --e;
    return v.sliced(b, e - b);
}

// Decimal with an optional sign, or hexadecimal after "0x", "0X" or "$"; must fit an int.
bool parseInteger(QStringView t, int* out)
{
    int base = 10;
    bool negative = false;
    qsizetype i = 0;
    if (t.startsWith(u"0x") || t.startsWith(u"0X")) {
        base = 16;
        i = 2;
    } else if (t.startsWith(u'$')) {
        base = 16;
        i = 1;
    } else if (t.startsWith(u'+') || t.startsWith(u'-')) {
        negative = t.front() == u'-';
        i = 1;
    }
    // A bare sign or prefix such as "-" or "0x" has no digits and is no number.
    if (i >= t.size()) return false;
    // INT_MIN has a magnitude one above INT_MAX, so -2147483648 is accepted and 2147483648 is not.
    const long long limit = negative ? -(long long)INT_MIN : INT_MAX;
    long long v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        int d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else
            return false;
        v = v * base + d;
        // Checked after each digit, so v stays small enough that the next multiplication cannot
        // overflow a long long, however long the text.
        if (v > limit) return false;
    }
    *out = int(negative ? -v : v);
    return true;
}

// The cases are the values of ProfileFile::Eol, which is private and so arrives as an int.
// Reordering that enum means changing these too.
const char* eolBytes(int eol)
{
    switch (eol) {
    case 1: return "\n";
    case 2: return "\r\n";
    case 3: return "\r";
    default: return "";
    }
}

} // namespace

// Leaves path_ alone; load() sets it right afterwards.
void ProfileFile::clear()
{
    encoding_ = Encoding::Utf8;
    bom_ = false;
    newEol_ = Lf;
    source_.clear();
    lines_.clear();
    edits_.clear();
    sections_.clear();
    sectionIndex_.clear();
}

namespace {

QString tooLarge()
{
    return ProfileTr::tr("it is larger than %1 MB, too large to be a settings file")
        .arg(ProfileFile::MaxFileBytes >> 20);
}

} // namespace

QString ProfileFile::Refusal(const QString& path)
{
    // stat() follows the links, as reading does; a link to nothing is a missing file.
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? QString() : ReasonOf(errno);
    if (!S_ISREG(st.st_mode)) return RefusalReason(path);
    if (st.st_size > MaxFileBytes) return tooLarge();
    return QString();
}

bool ProfileFile::load(const QString& path, QString* error)
{
    clear();
    path_ = path;
    // A pipe or a device would block the read or never end it.
    if (const QString why = Refusal(path); !why.isEmpty()) {
        if (error) *error = ProfileTr::tr("Cannot read \"%1\": %2").arg(path, why);
        return false;
    }
    if (!QFileInfo::exists(path)) return true;
    QFile f(path);
    QByteArray bytes;
    // Asks for one byte above the limit, so a file that grew after Refusal() measured it is still
    // noticed.
    if (f.open(QIODevice::ReadOnly)) bytes = f.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes) {
        if (error) *error = ProfileTr::tr("Cannot read \"%1\": %2").arg(path, tooLarge());
        return false;
    }
    if (!f.isOpen() || f.error() != QFileDevice::NoError) {
        if (error) *error = ProfileTr::tr("Cannot read \"%1\": %2").arg(path, f.errorString());
        return false;
    }
    source_ = std::move(bytes);
    parse();
    return true;
}

void ProfileFile::parse()
{
    const auto* u = reinterpret_cast<const unsigned char*>(source_.constData());
    // The mark counts only when the rest is valid UTF-8. Otherwise its three bytes stay in source_
    // as ordinary CP932 data and are written back with it.
    if (source_.startsWith("\xEF\xBB\xBF") && isValidUtf8(u + 3, source_.size() - 3)) {
        bom_ = true;
        source_.remove(0, 3);
    } else if (!isValidUtf8(u, source_.size())) {
        encoding_ = Encoding::Cp932;
    }
    // Taken only now, since removing the mark above may move the data.
    const char* p = source_.constData();
    const qsizetype n = source_.size();

    Iconv decoder("UTF-8", "CP932");
    const QByteArray replacement("\xEF\xBF\xBD");
    auto decode = [&](const char* data, qsizetype size) {
        if (size == 0) return QString();
        if (encoding_ == Encoding::Utf8) return QString::fromUtf8(data, size);
        // Without a CP932 converter each byte becomes one Latin-1 character, so ASCII names and
        // values can still be read.
        if (!decoder.ok()) return QString::fromLatin1(data, size);
        return QString::fromUtf8(decoder.run(data, size_t(size), replacement, skipOneByte));
    };

    // An upper bound: a CR LF pair is counted twice, and the 1 is for a last line without an end.
    lines_.reserve(size_t(source_.count('\n') + source_.count('\r') + 1));
    bool eolSeen = false;
    int current = -1;  // the section being read, if it is the first of its name
    qsizetype pos = 0;
    while (pos < n) {
        qsizetype e = pos;
        while (e < n && p[e] != '\n' && p[e] != '\r') ++e;
        Line line;
        line.start = pos;
        line.length = e - pos;
        if (e >= n) {
            pos = n;
        } else if (p[e] == '\r' && e + 1 < n && p[e + 1] == '\n') {
            line.eol = CrLf;
            pos = e + 2;
        } else {
            line.eol = p[e] == '\r' ? Cr : Lf;
            pos = e + 1;
        }
        if (line.eol != NoEol && !eolSeen) {
            newEol_ = line.eol;
            eolSeen = true;
        }
        const int index = int(lines_.size());

        const QString text = decode(p + line.start, line.length);
        const QStringView t = trimBlanks(text);
        // A "[" with no "]" is no header and may still be read as a key line. Text after the "]"
        // is ignored: "[ Video ] x" opens "video".
        const qsizetype close = t.startsWith(u'[') ? t.indexOf(u']') : -1;
        if (close > 0) {
            // Only the first of a duplicated section is read and written.
            const QString name = fold(trimBlanks(t.sliced(1, close - 1)).toString());
            // Stays -1 for a repeated section, so its keys are passed over until the next header.
            current = -1;
            if (!sectionIndex_.contains(name)) {
                current = int(sections_.size());
                sections_.emplace_back();
                sections_.back().anchor = index;
                sectionIndex_.insert(name, current);
            }
        } else if (current >= 0 && !t.startsWith(u';')) {
            const qsizetype eq = text.indexOf(u'=');
            if (eq >= 0) {
                Section& s = sections_[size_t(current)];
                // Searched in the raw bytes, not the decoded text, as the offset is used on bytes.
                // No CP932 trail byte equals "=", so both searches find the same sign.
                line.valueStart = int(QByteArrayView(p + line.start, line.length).indexOf('=')) + 1;
                // The first of a duplicated key is the one read and written.
                QString key = fold(trimBlanks(QStringView(text).first(eq)).toString());
                if (!s.keys.contains(key))
                    s.keys.insert(std::move(key), Key{false, index, valueOf(QStringView(text).sliced(eq + 1))});
                // Moves on for a repeated key too, so added keys follow the last key line.
                // Comments and lines without "=" do not move it.
                s.anchor = index;
            }
        }
        lines_.push_back(line);
    }
}

QByteArray ProfileFile::bytesOf(const Line& line) const
{
    return line.edit >= 0 ? edits_[size_t(line.edit)] : source_.sliced(line.start, line.length);
}

// The first change adds an entry to edits_ and later ones reuse it, so writing a key repeatedly
// does not pile up copies.
void ProfileFile::setBytes(Line& line, const QByteArray& bytes)
{
    if (line.edit < 0) {
        line.edit = int(edits_.size());
        edits_.push_back(bytes);
    } else {
        edits_[size_t(line.edit)] = bytes;
    }
}

QString ProfileFile::valueOf(QStringView afterEquals)
{
    QStringView v = trimBlanks(afterEquals);
    // At least two characters are needed, so a lone quote stays. Blanks inside the quotes survive,
    // as trimming came first.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    return CutValue(v);
}


// The pointer is into sections_ and is invalid once a section is added.
ProfileFile::Section* ProfileFile::findSection(const QString& section)
{
    const int i = sectionIndex_.value(fold(section), -1);
    return i >= 0 ? &sections_[size_t(i)] : nullptr;
}

const ProfileFile::Section* ProfileFile::findSection(const QString& section) const
{
    const int i = sectionIndex_.value(fold(section), -1);
    return i >= 0 ? &sections_[size_t(i)] : nullptr;
}

QString ProfileFile::readString(const QString& section, const QString& key, const QString& def) const
{
    const Section* s = findSection(section);
    if (!s) return def;
    const auto it = s->keys.constFind(fold(key));
    return it == s->keys.constEnd() ? def : it->value;
}

int ProfileFile::readInteger(const QString& section, const QString& key, int def) const
{
    const Section* s = findSection(section);
    if (!s) return def;
    const auto it = s->keys.constFind(fold(key));
    if (it == s->keys.constEnd()) return def;
    int v = 0;
    // A value that is present but no number, such as "12px", gives the default as well.
    return parseInteger(it->value, &v) ? v : def;
}

int ProfileFile::highestNumberedKey(const QString& section, const QString& prefix) const
{
    const Section* s = findSection(section);
    if (!s) return 0;
    const QString pre = fold(prefix);
    int best = 0;
    for (auto it = s->keys.constBegin(); it != s->keys.constEnd(); ++it) {
        const QString& k = it.key();
        if (!k.startsWith(pre)) continue;
        const QStringView digits = QStringView(k).sliced(pre.size());
        // Ten digits are enough for INT_MAX and cannot overflow v. With the prefix "Item", the
        // keys Item2, Item10 and Item007 give 10, as the leading zero rules out the last.
        if (digits.isEmpty() || digits.size() > 10 || digits.front() == u'0') continue;
        long long v = 0;
        bool ok = true;
        for (QChar c : digits) {
            if (c < u'0' || c > u'9') {
                ok = false;
                break;
            }
            v = v * 10 + (c.unicode() - u'0');
        }
        if (ok && v <= INT_MAX && v > best) best = int(v);
    }
    return best;
}

QByteArray ProfileFile::encode(const QString& text) const
{
    if (encoding_ == Encoding::Utf8) return text.toUtf8();
    Iconv encoder("CP932", "UTF-8");
    if (!encoder.ok()) return text.toLatin1();
    // A character the file's code page lacks is written as '?', as Windows does.
    const QByteArray utf8 = text.toUtf8();
    return encoder.run(utf8.constData(), size_t(utf8.size()), QByteArray("?"), skipUtf8Char);
}

void ProfileFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // A line break inside a value would end the line and let the rest pose as other keys.
    QString v = value;
    v.replace(u'\r', u' ').replace(u'\n', u' ');

    Section* s = findSection(section);
    if (!s) {
        // Without this the new header would be glued to a last line that has no end.
        if (!lines_.empty() && lines_.back().eol == NoEol) lines_.back().eol = newEol_;
        Line header;
        header.eol = newEol_;
        setBytes(header, encode(QLatin1Char('[') + section + QLatin1Char(']')));
        // The index is taken before the section is appended, when the size is still the new
        // section's position.
        sectionIndex_.insert(fold(section), int(sections_.size()));
        sections_.emplace_back();
        s = &sections_.back();
        s->added.push_back(header);
    }

    QString k = fold(key);
    const auto it = s->keys.find(k);
    if (it != s->keys.end()) {
        // The line becomes "Key=Value": the key as the file spelled it, without the blanks
        // around it (no byte of a CP932 character is a blank, so trimming bytes is safe).
        Line& line = it->added ? s->added[size_t(it->line)] : lines_[size_t(it->line)];
        // For "Width = 640" valueStart is 7: the first 6 bytes trim to "Width", the line starts
        // "Width=" and valueStart becomes 6.
        const QByteArray name = bytesOf(line).first(line.valueStart - 1).trimmed() + '=';
        line.valueStart = int(name.size());
        setBytes(line, name + encode(v));
        // Passed through the reader's rules, so after writing a quoted "a" readString() gives a
        // without its quotes.
        it->value = valueOf(v);
        return;
    }

    Line line;
    line.eol = newEol_;
    QByteArray bytes = encode(key + QLatin1Char('='));
    line.valueStart = int(bytes.size());
    setBytes(line, bytes + encode(v));
    // Only the first added key can meet an anchor without a line end; those after it follow added
    // lines, which have one.
    if (s->added.empty() && s->anchor >= 0 && lines_[size_t(s->anchor)].eol == NoEol)
        lines_[size_t(s->anchor)].eol = newEol_;
    s->added.push_back(line);
    s->keys.insert(std::move(k), Key{true, int(s->added.size()) - 1, valueOf(v)});
}

void ProfileFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

QByteArray ProfileFile::toBytes() const
{
    // Keys added to a section follow the line they are anchored to; new sections come last.
    std::vector<std::pair<int, const Section*>> anchored;
    for (const Section& s : sections_)
        if (s.anchor >= 0 && !s.added.empty()) anchored.emplace_back(s.anchor, &s);
    // Ordered by line, so the single pass below can emit each group as it reaches its anchor.
    std::sort(anchored.begin(), anchored.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    QByteArray out;
    out.reserve(source_.size() + qsizetype(edits_.size()) * 32 + 3);
    if (bom_) out += "\xEF\xBB\xBF";
    auto emit = [&](const Line& l) {
        if (l.edit >= 0)
            out += edits_[size_t(l.edit)];
        else
            out += QByteArrayView(source_.constData() + l.start, l.length);
        out += eolBytes(l.eol);
    };
    auto next = anchored.cbegin();
    for (size_t i = 0; i < lines_.size(); ++i) {
        emit(lines_[i]);
        for (; next != anchored.cend() && size_t(next->first) == i; ++next)
            for (const Line& l : next->second->added) emit(l);
    }
    // Sections made by writeString() have no anchor; their first added line is the header, so it
    // comes out before the keys.
    for (const Section& s : sections_)
        if (s.anchor < 0)
            for (const Line& l : s.added) emit(l);
    return out;
}

bool ProfileFile::commit(QString* error)
{
    return SaveBytes(path_, toBytes(), error);
}

} // namespace kel
