#pragma once
// The sprite-frame store: every picture the board shows, loaded once and shared by
// reference. Identical frames are stored once. One store serves a whole run: the
// program's start owns it (the main menu fills it once it is on screen), the script
// driver owns its own, the tests' fixture one; everything else is handed it (the main
// state's Anim, the players' and the handout's parameters) and never loads one.
#include "base/PixelPack.h"
#include "ui/Picture.h"

#include <QHash>
#include <QString>

#include <array>
#include <deque>
#include <memory>

namespace kel {

class TFrm_Anim {
public:
    TFrm_Anim() = default;
    TFrm_Anim(const TFrm_Anim&) = delete;
    TFrm_Anim& operator=(const TFrm_Anim&) = delete;

    // Loads the whole catalogue: from the folder's frame pack when there is a sound
    // one (decoded pixels, mapped, no work at start), else from its PNG files. False
    // (with the missing or broken file named) when a picture cannot be read.
    bool Load(const QString& dir, QString* error);
    // Loads the installed pictures (the program's assets folder).
    bool LoadInstalled(QString* error);
    // True once a load has succeeded.
    bool Loaded() const { return loaded_; }
    // Loads from the PNG files only.
    bool LoadPictures(const QString& dir, QString* error);
    // The frame pack: every distinct picture once, keyed and premultiplied, as the
    // program holds it in memory. Written by the build from the PNG files.
    bool SavePack(const QString& path, QString* error) const;
    bool LoadPack(const QString& path, QString* error);
    static QString PackFileName() { return QStringLiteral("frames.pack"); }

    // A picture by its image name ("Img_Player_25"), or null.
    const ui::Picture* Get(const QString& name) const { return byName_.value(name, nullptr); }

    const ui::Picture* Player(int n) const { return family(players_, n); }
    const ui::Picture* Enemy(int n) const { return family(enemies_, n); }
    const ui::Picture* Keeper(int n) const { return family(keepers_, n); }
    const ui::Picture* EKeeper(int n) const { return family(ekeepers_, n); }
    const ui::Picture* Ball(int n) const { return family(balls_, n); }
    // Neutrals (yellow bibs): frames laid out as the players'.
    const ui::Picture* Neutral(int n) const { return family(neutrals_, n); }
    const ui::Picture* Img_Corn = nullptr;
    const ui::Picture* Img_Msg_Goal = nullptr;
    const ui::Picture* Img_Msg_NoGood = nullptr;
    const ui::Picture* Img_Brd1 = nullptr; // green pitch (opaque)
    const ui::Picture* Img_Brd2 = nullptr; // white pitch (opaque)
    // A drill's equipment ("Img_Eq_Cone", ...) and its grounds without lines
    // ("Img_BrdGrass" green, "Img_BrdGrass2" white) are found by Get.

    // How many distinct pictures are held (duplicates shared) and how many names.
    int DistinctCount() const { return distinct_; }
    int NameCount() const { return int(byName_.size()); }

    // Every image name of the catalogue, in catalogue order.
    static QStringList CatalogueNames();

private:
    template <size_t N>
    static const ui::Picture* family(const std::array<const ui::Picture*, N>& a, int n)
    {
        return (n >= 1 && n <= int(N)) ? a[size_t(n - 1)] : nullptr;
    }
    const ui::Picture* add(const QString& name, QImage image);
    void bindFamilies();
    void clear();

    std::deque<ui::Picture> store_;
    int distinct_ = 0;
    bool loaded_ = false;
    QHash<QString, const ui::Picture*> byName_;
    QMultiHash<size_t, const ui::Picture*> byContent_;
    std::array<const ui::Picture*, 96> players_{};
    std::array<const ui::Picture*, 96> enemies_{};
    std::array<const ui::Picture*, 80> keepers_{};
    std::array<const ui::Picture*, 80> ekeepers_{};
    std::array<const ui::Picture*, 32> balls_{};
    std::array<const ui::Picture*, 96> neutrals_{};
    std::unique_ptr<PixelPack> pack_; // mapped for the store's lifetime
};

} // namespace kel
