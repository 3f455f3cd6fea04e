// Builds the frame pack from the PNG pictures: every picture decoded, keyed and
// premultiplied once at build time, so the program maps it instead of decoding.
#include "actors/Unit_Anim.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: kelvaro-packframes PICTURE_DIR PACK_FILE\n";
        return 2;
    }
    kel::TFrm_Anim store;
    QString why;
    if (!store.LoadPictures(QString::fromLocal8Bit(argv[1]), &why) ||
        !store.SavePack(QString::fromLocal8Bit(argv[2]), &why)) {
        err << why << "\n";
        return 1;
    }
    return 0;
}
