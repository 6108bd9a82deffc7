/*
 * Holds the notice messages as fixed tables and picks one by kind and language index. An entry's
 * position in its table is its language, so all tables keep the same order. The strings live as
 * long as the program, which lets text() return a reference.
 */
#include "shell/SystemNoticeTexts.hpp"

#include <array>

namespace shell {

namespace {

using Variants = std::array<std::string, 7>;

// std::array accepts a shorter list and leaves the remaining entries empty, so a dropped entry
// would shift the later languages without a compile error.
const Variants kDiskFull = {
    "No queda espacio: tu progreso no se puede guardar ahora. Se guardará en cuanto haya sitio.",
    "The device is full: your progress cannot be saved right now. It will be saved as soon as "
    "there is room.",
    "L'appareil est plein : ta progression ne peut pas être enregistrée pour l'instant. Elle le "
    "sera dès qu'il y aura de la place.",
    "Der Speicher ist voll: Dein Fortschritt kann gerade nicht gespeichert werden. Er wird "
    "gespeichert, sobald wieder Platz ist.",
    "存储空间已满：暂时无法保存你的进度。一有空间就会保存。",
    "La memoria è piena: i tuoi progressi non possono essere salvati ora. Verranno salvati appena "
    "ci sarà spazio.",
    "O armazenamento está cheio: seu progresso não pode ser salvo agora. Ele será salvo assim que "
    "houver espaço.",
};

const Variants kNotSaved = {
    "No se puede escribir en la carpeta de datos: tu progreso no se guardará.",
    "The data folder cannot be written: your progress will not be saved.",
    "Le dossier des données est en lecture seule : ta progression ne sera pas enregistrée.",
    "Der Datenordner ist schreibgeschützt: Dein Fortschritt wird nicht gespeichert.",
    "无法写入数据文件夹：你的进度将不会被保存。",
    "La cartella dei dati non è scrivibile: i tuoi progressi non verranno salvati.",
    "A pasta de dados não pode ser gravada: seu progresso não será salvo.",
};

const Variants kAlreadyRunning = {
    "El juego ya está abierto en otra ventana.",
    "The game is already running in another window.",
    "Le jeu est déjà ouvert dans une autre fenêtre.",
    "Das Spiel läuft bereits in einem anderen Fenster.",
    "游戏已经在另一个窗口中运行。",
    "Il gioco è già aperto in un'altra finestra.",
    "O jogo já está aberto em outra janela.",
};

} // namespace

const std::string& SystemNoticeTexts::text(Kind kind, int language) {
    // A kind not named here falls through to the last table, so a new kind needs a branch of its
    // own.
    const Variants& variants = kind == Kind::DiskFull   ? kDiskFull
                               : kind == Kind::NotSaved ? kNotSaved
                                                        : kAlreadyRunning;
    // Index 4 gives the Chinese entry, while -1 and 7 fail the test and give entry 0. The signed
    // value is checked because the cast would turn -1 into a huge index.
    const bool known = language >= 0 && language < static_cast<int>(variants.size());
    return variants[known ? static_cast<std::size_t>(language) : 0];
}

} // namespace shell
