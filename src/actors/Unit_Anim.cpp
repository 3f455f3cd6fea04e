#include "actors/Unit_Anim.h"

#include <QImageReader>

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
    pixelBytes_ += p->Image().sizeInBytes();
    byContent_.insert(key, p);
    byName_.insert(name, p);
    return p;
}

bool TFrm_Anim::Load(const QString& dir, QString* error)
{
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
    return true;
}


} // namespace kel

#include "app/Assets.h"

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
