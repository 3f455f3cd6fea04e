/*
 * Fills the store of sprite pictures and hands them out by name, or by family and number. Load
 * tries the folder's frame pack first and falls back on the PNG files. Either way the store is
 * emptied, filled in the order of CatalogueNames, indexed in byName_ and finished by bindFamilies,
 * which marks it loaded. SavePack writes a filled store in that same order. Callers get pointers
 * into store_, which clear() ends.
 */
#include "actors/Unit_Anim.h"

#include "base/Assets.h"
#include "base/PixelPack.h"

#include <QCoreApplication>
#include <QImageReader>

namespace kel {

namespace {
// A missing picture ends the program with a message box; the pack's own complaints only
// reach the packing tool or make the pictures be read instead, and stay as they are.
struct AnimTr {
    Q_DECLARE_TR_FUNCTIONS(kel::TFrm_Anim)
};
} // namespace

// The order is part of the pack: SavePack writes entries in it and LoadPack compares names
// position by position. Adding, dropping or moving a name makes earlier packs fail there, and Load
// then reads the PNG files. The list has 96 + 96 + 80 + 80 + 32 + 5 + 96 + 10 = 495 names; the
// family ranges must match the loops and arrays of bindFamilies.
QStringList TFrm_Anim::CatalogueNames()
{
    QStringList names;
    for (int i = 1; i <= 96; ++i) names << QStringLiteral("Img_Player_%1").arg(i);
    for (int i = 1; i <= 96; ++i) names << QStringLiteral("Img_Enemy_%1").arg(i);
    for (int i = 1; i <= 80; ++i) names << QStringLiteral("Img_Keeper_%1").arg(i);
    for (int i = 1; i <= 80; ++i) names << QStringLiteral("Img_EKeeper_%1").arg(i);
    for (int i = 1; i <= 32; ++i) names << QStringLiteral("Img_Ball_%1").arg(i);
    names << "Img_Corn" << "Img_Msg_Goal" << "Img_Msg_NoGood" << "Img_Brd1" << "Img_Brd2";
    // A drill's: the neutrals, its equipment and the grounds without lines.
    for (int i = 1; i <= 96; ++i) names << QStringLiteral("Img_Neutral_%1").arg(i);
    names << "Img_Eq_Cone" << "Img_Eq_Pole" << "Img_Eq_MiniGoal" << "Img_Eq_Flag" << "Img_Eq_Mannequin"
          << "Img_Eq_Ladder" << "Img_Eq_Hurdle" << "Img_Eq_Ring" << "Img_BrdGrass" << "Img_BrdGrass2";
    return names;
}

// Stores a picture under its name, sharing the pixels of an equal one already held. store_ is a
// deque, so the pointers kept in both maps stay valid as more pictures are appended.
const ui::Picture* TFrm_Anim::add(const QString& name, QImage image)
{
    const size_t key = qHashBits(image.constBits(), size_t(image.sizeInBytes()), size_t(image.width()));
    for (auto it = byContent_.constFind(key); it != byContent_.cend() && it.key() == key; ++it) {
        // Different pixels can have the same hash, so only a full comparison makes a repeat. A
        // repeat gets its own Picture and name, but adds nothing to distinct_ or byContent_.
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
    loaded_ = false;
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

bool TFrm_Anim::LoadInstalled(QString* error)
{
    return Load(AssetDir(), error);
}

bool TFrm_Anim::LoadPictures(const QString& dir, QString* error)
{
    clear();
    const QString base = dir.endsWith('/') ? dir : dir + '/';
    for (const QString& name : CatalogueNames()) {
        const QString path = base + name + ".png";
        // A reader object, because it can still say why the read failed.
        QImageReader reader(path);
        QImage img = reader.read();
        if (img.isNull()) {
            if (error) *error = AnimTr::tr("Cannot read \"%1\": %2").arg(path, reader.errorString());
            return false;
        }
        // The prefix takes in Img_Brd1, Img_Brd2, Img_BrdGrass and Img_BrdGrass2, which stay
        // opaque; the other pictures are keyed.
        const bool pitch = name.startsWith("Img_Brd");
        img = pitch ? img.convertToFormat(QImage::Format_RGB32) : ui::KeyOutBottomLeft(img);
        add(name, std::move(img));
    }
    bindFamilies();
    return true;
}

// Image names count from 1 and the arrays from 0: Img_Player_25 goes to players_[24], where
// Player(25) finds it through family().
void TFrm_Anim::bindFamilies()
{
    loaded_ = true; // bound only at the end of a load that succeeded
    for (int i = 1; i <= 96; ++i) players_[size_t(i - 1)] = Get(QStringLiteral("Img_Player_%1").arg(i));
    for (int i = 1; i <= 96; ++i) enemies_[size_t(i - 1)] = Get(QStringLiteral("Img_Enemy_%1").arg(i));
    for (int i = 1; i <= 80; ++i) keepers_[size_t(i - 1)] = Get(QStringLiteral("Img_Keeper_%1").arg(i));
    for (int i = 1; i <= 80; ++i) ekeepers_[size_t(i - 1)] = Get(QStringLiteral("Img_EKeeper_%1").arg(i));
    for (int i = 1; i <= 32; ++i) balls_[size_t(i - 1)] = Get(QStringLiteral("Img_Ball_%1").arg(i));
    for (int i = 1; i <= 96; ++i) neutrals_[size_t(i - 1)] = Get(QStringLiteral("Img_Neutral_%1").arg(i));
    Img_Corn = Get("Img_Corn");
    Img_Msg_Goal = Get("Img_Msg_Goal");
    Img_Msg_NoGood = Get("Img_Msg_NoGood");
    Img_Brd1 = Get("Img_Brd1");
    Img_Brd2 = Get("Img_Brd2");
}

namespace {
// The frame pack: the catalogue in order, a picture that repeats another sharing its pixels.
const PixelPackKind& frameKind()
{
    static const PixelPackKind kind{QByteArrayLiteral("KVFRMS01"), true, 100000};
    return kind;
}
} // namespace

bool TFrm_Anim::SavePack(const QString& path, QString* error) const
{
    const QStringList names = CatalogueNames();
    std::vector<QImage> images;
    std::vector<int> sameAs;
    std::vector<const ui::Picture*> pics;
    for (const QString& n : names) {
        const ui::Picture* p = Get(n);
        if (!p) {
            if (error) *error = QStringLiteral("no picture %1").arg(n);
            return false;
        }
        // -1 marks a picture with pixels of its own, any other value the first earlier entry it
        // shares with. Pictures A, B, A, A give -1, -1, 0, 0, so a repeat points at the original
        // and not at another repeat.
        int same = -1;
        for (size_t i = 0; i < pics.size() && same < 0; ++i)
            if (pics[i]->SharesPixelsWith(*p)) same = int(i);
        pics.push_back(p);
        images.push_back(p->Image());
        sameAs.push_back(same);
    }
    return WritePixelPack(path, frameKind(), names, images, sameAs, error);
}

bool TFrm_Anim::LoadPack(const QString& path, QString* error)
{
    clear();
    auto pack = std::make_unique<PixelPack>();
    if (!pack->Open(path, frameKind(), error)) return false;
    const QStringList names = CatalogueNames();
    const std::vector<PixelPackEntry>& entries = pack->Entries();
    // Empties the store while the local pack is still open, since pictures already made may have
    // their pixels in its mapping.
    auto fail = [this, error](const char* why) {
        clear();
        if (error) *error = QString::fromLatin1(why);
        return false;
    };
    if (qsizetype(entries.size()) != names.size()) return fail("frame pack of another catalogue");
    std::vector<const ui::Picture*> made;
    for (size_t i = 0; i < entries.size(); ++i) {
        const PixelPackEntry& e = entries[i];
        const QImage::Format fmt = QImage::Format(e.format);
        if (e.name != names.at(qsizetype(i))) return fail("broken frame pack");
        if (e.sameAs >= 0) {
            store_.emplace_back(e.name, *made[size_t(e.sameAs)]);
        } else {
            if (fmt != QImage::Format_ARGB32_Premultiplied && fmt != QImage::Format_RGB32)
                return fail("broken frame pack");
            // Pixels stay in the mapped file; a write would detach a private copy.
            store_.emplace_back(e.name, pack->Image(i));
            ++distinct_;
        }
        made.push_back(&store_.back());
        byName_.insert(e.name, &store_.back());
    }
    // Kept because the pictures' pixels lie in its mapping. A pack from an earlier load is
    // released only here, after clear() has dropped the pictures made from it.
    pack_ = std::move(pack);
    bindFamilies();
    return true;
}

} // namespace kel
