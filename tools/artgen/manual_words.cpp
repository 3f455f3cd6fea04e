// The manual's in-picture words. The callouts say what a coach does and what comes of
// it, as a coach of that country says it; the window captions and buttons drawn in the
// pictures are the words the translated program shows in those windows. Board names,
// team names, player names and keys' letters stay as they are in every language.
#include "manual_words.h"

#include "formations_kit.h"

#include <cstdio>
#include <cstdlib>

namespace manualart {

namespace {

struct Word {
    const char* en;
    const char* ja;
    const char* de;
    const char* es;
    const char* fr;
    const char* pt_BR;
    const char* it;
};

// French puts a no-break space before "!".
const Word kWords[] = {
    // The callouts: what to do (red) and what comes of it (pale).
    {"Click!", "クリック！", "Klick!", "¡Clic!", "Clic\u00a0!", "Clique!", "Clic!"},
    {"Select", "選択", "Ausgewählt", "Seleccionado", "Sélectionné", "Selecionado", "Selezionato"},
    {"Right Click!", "右クリック！", "Rechtsklick!", "¡Clic derecho!", "Clic droit\u00a0!", "Clique direito!",
     "Clic destro!"},
    {"Run!", "ラン！", "Lauf!", "¡Corre!", "Cours\u00a0!", "Corre!", "Corri!"},
    {"Kick!", "キック！", "Schuss!", "¡Chuta!", "Frappe\u00a0!", "Chuta!", "Tiro!"},
    {"Click +SpaceKey", "クリック+Spaceキー", "Klick + Leertaste", "Clic + Espacio", "Clic + Espace",
     "Clique + Espaço", "Clic + Spazio"},
    {"Space", "Space", "Leertaste", "Espacio", "Espace", "Espaço", "Spazio"},
    {"Loop!", "ループ！", "Heber!", "¡Globo!", "Lob\u00a0!", "Balão!", "Pallonetto!"},
    {"Push", "押す", "Drücken", "Pulsa", "Appuyez", "Aperte", "Premi"},
    {"Bigger", "大きく", "Größer", "Más grande", "Plus grand", "Maior", "Più grande"},
    {"Smaller", "小さく", "Kleiner", "Más pequeño", "Plus petit", "Menor", "Più piccolo"},
    {"North", "北", "Norden", "Norte", "Nord", "Norte", "Nord"},
    {"South", "南", "Süden", "Sur", "Sud", "Sul", "Sud"},
    {"West", "西", "Westen", "Oeste", "Ouest", "Oeste", "Ovest"},
    {"East", "東", "Osten", "Este", "Est", "Leste", "Est"},
    {"Zoom Out", "縮小", "Verkleinern", "Alejar", "Zoom arrière", "Afastar", "Riduci"},
    {"Zoom In", "拡大", "Vergrößern", "Acercar", "Zoom avant", "Aproximar", "Ingrandisci"},
    {"Up", "上", "Hoch", "Arriba", "Haut", "Cima", "Su"},
    {"Down", "下", "Runter", "Abajo", "Bas", "Baixo", "Giù"},
    {"Slowly", "ゆっくり", "Langsam", "Lento", "Lent", "Devagar", "Lento"},
    {"Speedy", "速く", "Schnell", "Rápido", "Rapide", "Rápido", "Veloce"},
    {"Drag And Drop", "ドラッグ＆ドロップ", "Ziehen und ablegen", "Arrastrar y soltar", "Glisser-déposer",
     "Arrastar e soltar", "Trascina e rilascia"},
    {"Double Click!", "ダブルクリック！", "Doppelklick!", "¡Doble clic!", "Double-clic\u00a0!", "Clique duplo!",
     "Doppio clic!"},
    {"List", "リスト", "Liste", "Lista", "Liste", "Lista", "Lista"},
    {"New Name", "新しい名前", "Neuer Name", "Nuevo nombre", "Nouveau nom", "Novo nome", "Nuovo nome"},
    {"Push Key", "キーを押す", "Taste drücken", "Pulsa la tecla", "Appuyez", "Aperte a tecla", "Premi il tasto"},
    {"All 10 Move", "10人全員が動く", "Alle 10 verschieben", "Se mueven los 10", "Les 10 bougent", "Os 10 se movem",
     "Si muovono i 10"},
    {"Names Off", "名前を隠す", "Namen aus", "Sin nombres", "Noms masqués", "Sem nomes", "Nomi nascosti"},
    {"Names On", "名前を表示", "Namen an", "Con nombres", "Noms affichés", "Com nomes", "Nomi visibili"},
    {"Input Name", "名前を入力", "Name eingeben", "Escribe el nombre", "Saisissez le nom", "Digite o nome",
     "Scrivi il nome"},
    {"Team Name", "チーム名", "Teamname", "Nombre del equipo", "Nom de l’équipe", "Nome do time", "Nome squadra"},
    {"Close!", "閉じる！", "Schließen!", "¡Cerrar!", "Fermer\u00a0!", "Fechar!", "Chiudi!"},
    {"Names Saved", "名前を保存", "Namen gespeichert", "Nombres guardados", "Noms enregistrés", "Nomes salvos",
     "Nomi salvati"},
    {"Names!", "名前！", "Namen!", "¡Nombres!", "Noms\u00a0!", "Nomes!", "Nomi!"},
    {"Set", "決定", "Gewählt", "Elegido", "Choisi", "Escolhido", "Scelto"},

    // The main menu, the member editor and the formation chooser, as the program shows them.
    {"Member", "メンバー", "Kader", "Plantilla", "Effectif", "Elenco", "Rosa"},
    {"System", "システム", "System", "Sistema", "Système", "Sistema", "Modulo"},
    {"Manual", "マニュアル", "Handbuch", "Manual", "Manuel", "Manual", "Manuale"},
    {"Ver 1.2", "Ver 1.2", "V. 1.2", "V. 1.2", "V. 1.2", "V. 1.2", "V. 1.2"},
    {"Coat Color", "ピッチの色", "Spielfeldfarbe", "Color del campo", "Terrain", "Cor do campo", "Campo"},
    {"Green", "緑", "Grün", "Verde", "Vert", "Verde", "Verde"},
    {"White", "白", "Weiß", "Blanco", "Blanc", "Branco", "Bianco"},

    // The formation chooser's shapes of midfield, as coaches name them.
    {"Diamond", "ダイヤモンド", "Raute", "Rombo", "Losange", "Losango", "Rombo"},
    {"Box", "ボックス", "Box", "Cuadrado", "Carré", "Quadrado", "Quadrato"},
};

const char* column(const Word& w, const QString& language)
{
    if (language == QLatin1String("ja")) return w.ja;
    if (language == QLatin1String("de")) return w.de;
    if (language == QLatin1String("es")) return w.es;
    if (language == QLatin1String("fr")) return w.fr;
    if (language == QLatin1String("pt_BR")) return w.pt_BR;
    if (language == QLatin1String("it")) return w.it;
    return nullptr;
}

} // namespace

QStringList pictureLanguages()
{
    return {QStringLiteral("ja"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
            QStringLiteral("pt_BR"), QStringLiteral("it")};
}

QString say(const char* english)
{
    const QString language = artkit::language();
    if (language == QLatin1String("en"))
        return QString::fromUtf8(english);
    for (const Word& w : kWords) {
        if (qstrcmp(w.en, english) != 0)
            continue;
        if (const char* words = column(w, language))
            return QString::fromUtf8(words);
        break;
    }
    std::fprintf(stderr, "artgen: no %s words for \"%s\"\n", qPrintable(language), english);
    std::exit(1);
}

} // namespace manualart
