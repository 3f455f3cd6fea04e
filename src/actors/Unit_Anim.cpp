#include "actors/Unit_Anim.h"

#include <QDataStream>
#include <QImageReader>
#include <QSaveFile>

#include <cstring>

namespace kel {

QStringList TFrm_Anim::CatalogueNames()
{
    QStringList names;
    for (int i = 1; i <= 96; ++i) names << QStringLiteral("Img_Player_%1").arg(i);
    for (int i = 1; i <= 96; ++i) names << QStringLiteral("Img_Enemy_%1").arg(i);
    for (int i = 1; i <= 80; ++i) names << QStringLiteral("Img_Keeper_%1").arg(i);
    for (int i = 1; i <= 80; ++i) names << QStringLiteral("Img_EKeeper_%1").arg(i);
    for (int i = 1; i <= 32; ++i) names << QStringLiteral("Img_Ball_%1").arg(i);
    names << "Img_Corn" << "Img_Msg_Goal" << "Img_Msg_NoGood" << "Img_Brd1" << "Img_Brd2";
    return names;
}

const ui::Picture* TFrm_Anim::add(const QString& name, QImage image)
{
    const size_t key = qHashBits(image.constBits(), size_t(image.sizeInBytes()), size_t(image.width()));
    for (auto it = byContent_.constFind(key); it != byContent_.cend() && it.key() == key; ++it) {
        if ((*it)->Image() == image) {
            store_.emplace_back(name, **it);
            const ui::Picture* p = &store_.back();
            byName_.insert(name, p);
            return p;
        }
    }
    store_.emplace_back(name, std::move(image));
    const ui::Picture* p = &store_.back();
    ++distinct_;
    byContent_.insert(key, p);
    byName_.insert(name, p);
    return p;
}

void TFrm_Anim::clear()
{
    byName_.clear();
    byContent_.clear();
    store_.clear();
    distinct_ = 0;
}

bool TFrm_Anim::Load(const QString& dir, QString* error)
{
    const QString base = dir.endsWith('/') ? dir : dir + '/';
    if (QFile::exists(base + PackFileName())) {
        QString why;
        if (LoadPack(base + PackFileName(), &why)) return true;
        clear(); // a stale or broken pack: the pictures themselves still serve
    }
    return LoadPictures(base, error);
}

bool TFrm_Anim::LoadPictures(const QString& dir, QString* error)
{
    clear();
    const QString base = dir.endsWith('/') ? dir : dir + '/';
    for (const QString& name : CatalogueNames()) {
        const QString path = base + name + ".png";
        QImageReader reader(path);
        QImage img = reader.read();
        if (img.isNull()) {
            if (error) *error = QStringLiteral("Cannot read \"%1\": %2").arg(path, reader.errorString());
            return false;
        }
        const bool pitch = name.startsWith("Img_Brd");
        img = pitch ? img.convertToFormat(QImage::Format_RGB32) : ui::KeyOutBottomLeft(img);
        add(name, std::move(img));
    }
    bindFamilies();
    return true;
}

void TFrm_Anim::bindFamilies()
{
    for (int i = 1; i <= 96; ++i) players_[size_t(i - 1)] = Get(QStringLiteral("Img_Player_%1").arg(i));
    for (int i = 1; i <= 96; ++i) enemies_[size_t(i - 1)] = Get(QStringLiteral("Img_Enemy_%1").arg(i));
    for (int i = 1; i <= 80; ++i) keepers_[size_t(i - 1)] = Get(QStringLiteral("Img_Keeper_%1").arg(i));
    for (int i = 1; i <= 80; ++i) ekeepers_[size_t(i - 1)] = Get(QStringLiteral("Img_EKeeper_%1").arg(i));
    for (int i = 1; i <= 32; ++i) balls_[size_t(i - 1)] = Get(QStringLiteral("Img_Ball_%1").arg(i));
    Img_Corn = Get("Img_Corn");
    Img_Msg_Goal = Get("Img_Msg_Goal");
    Img_Msg_NoGood = Get("Img_Msg_NoGood");
    Img_Brd1 = Get("Img_Brd1");
    Img_Brd2 = Get("Img_Brd2");
}

// Pack layout (little-endian): "KVFRMS01", entry count, then per catalogue name:
// name length + UTF-8 name, width, height, QImage format, bytes per line, the
// index of the earlier entry with the same pixels (or -1), and the pixel offset.
// Pixel blocks follow, 64-byte aligned.
namespace {
constexpr char kMagic[8] = {'K', 'V', 'F', 'R', 'M', 'S', '0', '1'};
struct PackEntry {
    QString name;
    qint32 width = 0, height = 0, format = 0, bytesPerLine = 0, sameAs = -1;
    qint64 offset = 0;
};
} // namespace

bool TFrm_Anim::SavePack(const QString& path, QString* error) const
{
    const QStringList names = CatalogueNames();
    std::vector<PackEntry> entries;
    std::vector<const ui::Picture*> pics;
    for (const QString& n : names) {
        const ui::Picture* p = Get(n);
        if (!p) {
            if (error) *error = QStringLiteral("no picture %1").arg(n);
            return false;
        }
        PackEntry e;
        e.name = n;
        e.width = p->Width();
        e.height = p->Height();
        e.format = int(p->Image().format());
        e.bytesPerLine = int(p->Image().bytesPerLine());
        for (size_t i = 0; i < pics.size(); ++i) {
            if (pics[i]->SharesPixelsWith(*p)) {
                e.sameAs = int(i);
                break;
            }
        }
        entries.push_back(e);
        pics.push_back(p);
    }
    QByteArray header;
    QDataStream ds(&header, QIODevice::WriteOnly);
    ds.setByteOrder(QDataStream::LittleEndian);
    ds.writeRawData(kMagic, 8);
    ds << qint32(entries.size());
    // First pass for the header size (offsets are fixed-width).
    for (const PackEntry& e : entries) {
        const QByteArray n = e.name.toUtf8();
        ds << qint32(n.size());
        ds.writeRawData(n.constData(), int(n.size()));
        ds << e.width << e.height << e.format << e.bytesPerLine << e.sameAs << qint64(0);
    }
    qint64 at = (header.size() + 63) / 64 * 64;
    for (PackEntry& e : entries) {
        if (e.sameAs >= 0) {
            e.offset = entries[size_t(e.sameAs)].offset;
            continue;
        }
        e.offset = at;
        at += (qint64(e.bytesPerLine) * e.height + 63) / 64 * 64;
    }
    header.clear();
    QDataStream hs(&header, QIODevice::WriteOnly);
    hs.setByteOrder(QDataStream::LittleEndian);
    hs.writeRawData(kMagic, 8);
    hs << qint32(entries.size());
    for (const PackEntry& e : entries) {
        const QByteArray n = e.name.toUtf8();
        hs << qint32(n.size());
        hs.writeRawData(n.constData(), int(n.size()));
        hs << e.width << e.height << e.format << e.bytesPerLine << e.sameAs << e.offset;
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    f.write(header);
    qint64 pos = header.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const PackEntry& e = entries[i];
        if (e.sameAs >= 0) continue;
        if (pos < e.offset) f.write(QByteArray(int(e.offset - pos), '\0'));
        const QImage& img = pics[i]->Image();
        f.write(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        pos = e.offset + img.sizeInBytes();
    }
    if (!f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

bool TFrm_Anim::LoadPack(const QString& path, QString* error)
{
    clear();
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) return fail(file->errorString());
    const qint64 size = file->size();
    const uchar* data = file->map(0, size);
    if (!data) return fail(QStringLiteral("cannot map %1").arg(path));
    QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(std::min<qint64>(size, 1 << 20)));
    QDataStream ds(view);
    ds.setByteOrder(QDataStream::LittleEndian);
    char magic[8];
    if (ds.readRawData(magic, 8) != 8 || memcmp(magic, kMagic, 8) != 0) return fail("not a frame pack");
    qint32 count = 0;
    ds >> count;
    const QStringList names = CatalogueNames();
    if (count != names.size()) return fail("frame pack of another catalogue");
    std::vector<const ui::Picture*> made;
    for (qint32 i = 0; i < count; ++i) {
        qint32 len = 0;
        ds >> len;
        if (len <= 0 || len > 256) return fail("broken frame pack");
        QByteArray n(len, '\0');
        if (ds.readRawData(n.data(), len) != len) return fail("broken frame pack");
        PackEntry e;
        ds >> e.width >> e.height >> e.format >> e.bytesPerLine >> e.sameAs >> e.offset;
        if (ds.status() != QDataStream::Ok || QString::fromUtf8(n) != names.at(i)) return fail("broken frame pack");
        if (e.sameAs >= 0) {
            if (e.sameAs >= i) return fail("broken frame pack");
            store_.emplace_back(names.at(i), *made[size_t(e.sameAs)]);
        } else {
            const QImage::Format fmt = QImage::Format(e.format);
            if (e.width <= 0 || e.height <= 0 || e.width > 8192 || e.height > 8192 ||
                (fmt != QImage::Format_ARGB32_Premultiplied && fmt != QImage::Format_RGB32) ||
                e.bytesPerLine < e.width * 4 || e.offset < 0 || e.offset % 4 != 0 ||
                e.offset + qint64(e.bytesPerLine) * e.height > size)
                return fail("broken frame pack");
            // Pixels stay in the mapped file; a write would detach a private copy.
            const QImage img(data + e.offset, e.width, e.height, e.bytesPerLine, fmt);
            store_.emplace_back(names.at(i), img);
            ++distinct_;
        }
        made.push_back(&store_.back());
        byName_.insert(names.at(i), &store_.back());
    }
    pack_ = std::move(file);
    bindFamilies();
    return true;
}

} // namespace kel

#include "base/Assets.h"

namespace kel {
const TFrm_Anim* ProgramFrameStore(QString* error)
{
    static TFrm_Anim store;
    static QString failure;
    static const bool ok = store.Load(AssetDir(), &failure);
    if (!ok && error) *error = failure;
    return ok ? &store : nullptr;
}
} // namespace kel
