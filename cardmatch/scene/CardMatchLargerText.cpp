#include "cardmatch/scene/CardMatchLargerText.hpp"

#include "cardmatch/scene/CardMatchStyle.hpp"
#include "engine/ui/RectShape.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextScaleLayout.hpp"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace PairFlip::screens {

namespace {

using engine::GameObject;
using engine::ui::shape;

// Parts of a screen by name, with their rectangles as built, put back before each arrangement.
class Parts {
public:
    Parts(GameObject& root, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            GameObject* o = root.findChild(name);
            made_.push_back({o ? engine::Ref<GameObject>(*o) : engine::Ref<GameObject>(),
                             o ? o->rect() : engine::RectTransform{}});
        }
    }
    // Back as built; false when a part is missing.
    bool restore() const {
        for (const auto& [object, rect] : made_) {
            if (!object) {
                return false;
            }
            object->rect() = rect;
        }
        return true;
    }
    GameObject& operator[](std::size_t i) const { return *made_[i].first; }
    // A one-line label of the card game that may take a second line with larger text.
    void wrapWith(std::size_t i, bool larger) const {
        if (auto* text = made_[i].first->getComponent<engine::ui::Text>()) {
            text->wrap = larger;
        }
    }

private:
    std::vector<std::pair<engine::Ref<GameObject>, engine::RectTransform>> made_;
};

} // namespace

void arrangeMenu(GameObject& root) {
    const Parts p(root, {"Titulo", "Subtitulo", "Abanico", "Record", "Record/RecordTitulo",
                         "Record/RecordMenu", "BotonReiniciarScore", "botonStartMenuPrincipal",
                         "botonSalirMenuPrincipal"});
    engine::ui::followTextScale(root, [p](float s) {
        if (!p.restore()) {
            return;
        }
        p[2].transform().localScale = {1, 1, 1};
        p.wrapWith(0, s > 1);
        if (s <= 1) {
            return;
        }
        // The title on two lines, the subtitle under it, the fan of cards in what is left above
        // the play button.
        const float title = 350 * s;
        const float subtitle = 80 * s;
        shape(p[0]).at({0.5f, 1}, {0, -210}, {1000, title}).pivot({0.5f, 1});
        shape(p[1]).at({0.5f, 1}, {0, -(210 + title)}, {1000, subtitle}).pivot({0.5f, 1});
        const float fanTop = 210 + title + subtitle + 10;
        const float fanBottom = 1145;
        const float fan = std::min(1.0f, (fanBottom - fanTop) / 420);
        p[2].transform().localScale = {fan, fan, 1};
        shape(p[2]).position(0, 960 - (fanTop + fanBottom) / 2);
        // The record chip widens for its word and its figure; the reset button moves aside.
        shape(p[3]).size(830, 120).position(-60, style::kBottomRow);
        engine::ui::stretch(p[4], {130, 0, 370, 0});
        engine::ui::stretch(p[5], {470, 0, 40, 0});
        shape(p[6]).position(420, style::kBottomRow);
        // Wider buttons keep their larger words clear of the icons.
        shape(p[7]).size(820, 170);
        shape(p[8]).size(820, 140);
    });
}

void arrangeGamePanel(GameObject& root) {
    const Parts p(root, {"Cabecera", "Cabecera/Tiempo", "Cabecera/Nivel", "Cabecera/Puntos",
                         "Cabecera/Tiempo/TiempoTitulo", "Cabecera/Nivel/NivelTitulo",
                         "Cabecera/Puntos/PuntosTitulo", "Cabecera/Tiempo/marcadorTiempoJuego",
                         "Cabecera/Nivel/marcadorNivelJuego", "Cabecera/Puntos/marcadorPuntosJuego",
                         "Cabecera/Tiempo/TiempoIcono", "Corazones", "Pista"});
    engine::ui::followTextScale(root, [p](float s) {
        if (!p.restore()) {
            return;
        }
        p.wrapWith(12, s > 1);
        if (s <= 1) {
            return;
        }
        // Taller chips for the captions and figures, the hearts under them; the grid stays.
        const float caption = 44 * s;
        const float figure = 88 * s;
        const float chip = 14 + caption + figure + 12;
        shape(p[0]).size(1010, chip + 40);
        for (std::size_t i = 1; i <= 3; ++i) {
            shape(p[i]).size(320, chip);
            shape(p[i + 3]).size(300, caption);
            const float room = i == 1 ? 70 : 0;
            shape(p[i + 6]).size(300 - room, figure).position(room / 2, 12);
        }
        shape(p[10]).position(18, 12 + (figure - 64) / 2);
        shape(p[11]).position(0, -(40 + chip + 40 + 22));
        // Between the home and exit buttons, on two lines if need be.
        shape(p[12]).size(540, 80 * s * 1.3f);
    });
}

void arrangeEndPanel(GameObject& root, const std::string& play, const std::string& score,
                     const std::string& record) {
    const std::string playPath = "Sheet/" + play;
    const std::string scorePath = "Sheet/FilaPuntos/" + score;
    const std::string recordPath = "Sheet/FilaRecord/" + record;
    const Parts p(root, {"Sheet", "Sheet/Cinta", "Sheet/Emoji", "Sheet/FilaPuntos",
                         "Sheet/FilaRecord", "Sheet/Cinta/CintaTitulo", playPath.c_str(),
                         "Sheet/FilaPuntos/FilaPuntosIcono", "Sheet/FilaPuntos/FilaPuntosTitulo",
                         scorePath.c_str(), "Sheet/FilaRecord/FilaRecordIcono",
                         "Sheet/FilaRecord/FilaRecordTitulo", recordPath.c_str()});
    engine::ui::followTextScale(root, [p](float s) {
        if (!p.restore()) {
            return;
        }
        p.wrapWith(5, s > 1);
        if (s <= 1) {
            return;
        }
        // A ribbon of two lines over the whole sheet, which grows; the rows take the sheet's
        // width and move down, a smaller icon leaving their captions and figures room apart
        // (a whole game's score has six characters).
        const float ribbon = 170 * s * 1.2f;
        const float lower = (ribbon - 170) / 2;
        shape(p[0]).size(880, 1080 + lower + 40);
        shape(p[1]).size(880, ribbon).position(0, 70 - lower);
        shape(p[2]).size(200, 200).position(0, -50 - lower - 20);
        shape(p[3]).size(860, 130).position(0, -(330 + lower));
        shape(p[4]).size(860, 130).position(0, -(480 + lower));
        shape(p[6]).size(780, 160);
        for (const std::size_t row : {7u, 10u}) {
            shape(p[row]).size(64, 64).position(24, 0);
            engine::ui::stretch(p[row + 1], {104, 0, 440, 0});
            engine::ui::stretch(p[row + 2], {430, 0, 30, 0});
        }
    });
}

} // namespace PairFlip::screens
