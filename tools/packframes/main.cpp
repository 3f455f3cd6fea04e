// Builds the frame pack from the PNG pictures: every picture decoded, keyed and
// premultiplied once at build time, so the program maps it instead of decoding.
// With --menu, the main menu's pictures decoded at the size the menu shows them.
#include "actors/Unit_Anim.h"
#include "app/MenuPictures.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    QString why;
    if (argc == 4 && QByteArray(argv[1]) == "--menu") {
        if (kel::SaveMenuPictures(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), &why)) return 0;
        err << why << "\n";
        return 1;
    }
    if (argc != 3) {
        err << "usage: kelvaro-packframes PICTURE_DIR PACK_FILE\n"
               "       kelvaro-packframes --menu PICTURE_DIR MENU_FILE\n";
        return 2;
    }
    kel::TFrm_Anim store;
    if (!store.LoadPictures(QString::fromLocal8Bit(argv[1]), &why) ||
        !store.SavePack(QString::fromLocal8Bit(argv[2]), &why)) {
        err << why << "\n";
        return 1;
    }
    return 0;
}
