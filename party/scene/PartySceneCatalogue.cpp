/*
 * Hands the controller the data for its catalogue: answer texts, rating numbers, sounds and one
 * ItemCategoria for each category shown. configureCatalogue copies the shared values first, then
 * makes a parent for the question loaders and an inactive one for the category panels, and last
 * builds the records. Each record points at its own loader object, so the loaders have to stay
 * alive as long as the controller may ask for questions. Texts in several languages are matched by
 * position alone, in the order Spanish, English, French, German, Chinese, Italian, Portuguese.
 */
#include "engine/ui/RectShape.hpp"
#include "party/ControlaJuego.hpp"
#include "party/FamilyMode.hpp"
#include "party/ListaPregAl.hpp"
#include "party/scene/PartySceneParts.hpp"

namespace party::scene {

namespace {

using engine::GameObject;

// Names that give no clip are dropped, so the result can be shorter than the input and positions
// need not match: three names of which the second is empty give two clips, the third name's at
// index 1.
std::vector<engine::audio::ClipPtr> clips(const Context& c, const std::vector<std::string>& names) {
    std::vector<engine::audio::ClipPtr> list;
    for (const std::string& name : names) {
        if (auto clip = c.clip(name)) {
            list.push_back(std::move(clip));
        }
    }
    return list;
}

// Each table lists seven pointers to members in language order, and fill writes text i through
// pointer i; with i = 1 the first table sends the English text to textoPulSiCoincideIng. Swapping
// two entries would compile and show the wrong language.
void copyAnswers(const AnswerTexts& answers, ControlaJuego& game) {
    using Texts = std::string ControlaJuego::*[7];
    // The loop runs to the number of texts, not of pointers, so Localised may not hold more than
    // seven. Another language needs another pointer in all four tables and a larger array type.
    auto fill = [&](const Texts& fields, const Localised& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            game.*fields[i] = texts[i];
        }
    };
    fill({&ControlaJuego::textoPulSiCoincideEspa, &ControlaJuego::textoPulSiCoincideIng,
          &ControlaJuego::textoPulSiCoincideFr, &ControlaJuego::textoPulSiCoincideAl,
          &ControlaJuego::textoPulSiCoincideCh, &ControlaJuego::textoPulSiCoincideIt,
          &ControlaJuego::textoPulSiCoincidePr},
         answers.yesMatch);
    fill({&ControlaJuego::textoPulSiNoCoincideEspa, &ControlaJuego::textoPulSiNoCoincideIng,
          &ControlaJuego::textoPulSiNoCoincideFr, &ControlaJuego::textoPulSiNoCoincideAl,
          &ControlaJuego::textoPulSiNoCoincideCh, &ControlaJuego::textoPulSiNoCoincideIt,
          &ControlaJuego::textoPulSiNoCoincidePr},
         answers.yesNoMatch);
    fill({&ControlaJuego::textoPulNoCoincideEspa, &ControlaJuego::textoPulNoCoincideIng,
          &ControlaJuego::textoPulNoCoincideFr, &ControlaJuego::textoPulNoCoincideAl,
          &ControlaJuego::textoPulNoCoincideCh, &ControlaJuego::textoPulNoCoincideIt,
          &ControlaJuego::textoPulNoCoincidePr},
         answers.noMatch);
    fill({&ControlaJuego::textoPulNoNoCoincideEspa, &ControlaJuego::textoPulNoNoCoincideIng,
          &ControlaJuego::textoPulNoNoCoincideFr, &ControlaJuego::textoPulNoNoCoincideAl,
          &ControlaJuego::textoPulNoNoCoincideCh, &ControlaJuego::textoPulNoNoCoincideIt,
          &ControlaJuego::textoPulNoNoCoincidePr},
         answers.noNoMatch);
}

// Expects at least four rating ranges and three star thresholds. Range 0 fills the Uno pair, range
// 3 the Cuatro pair, so their order in the configuration carries the meaning.
void copyNumbers(const PartySceneConfig& config, ControlaJuego& game) {
    const auto& r = config.ratingRanges;
    game.valorUnoMinGen = r[0].min;
    game.valorUnoMaxGen = r[0].max;
    game.valorDosMinGen = r[1].min;
    game.valorDosMaxGen = r[1].max;
    game.valorTresMinGen = r[2].min;
    game.valorTresMaxGen = r[2].max;
    game.valorCuatroMinGen = r[3].min;
    game.valorCuatroMaxGen = r[3].max;
    game.valorMinimoEstrella1 = config.starThresholds[0];
    game.valorMinimoEstrella2 = config.starThresholds[1];
    game.valorMinimoEstrella3 = config.starThresholds[2];
    game.colorEstrellaActiva = config.starEarned;
    game.colorEstrellaDesactiva = config.starUnearned;
    game.keyNumeroDeCategoriasCompletadas = config.completedCountKey;
}

// Single sounds may end up null when their name is empty, while the match and no-match lists leave
// such entries out.
void copySounds(const Context& c, ControlaJuego& game) {
    const PartySceneConfig& config = c.content.scene;
    game.musicaQueSuenaEnMenu = c.clip(config.music.menu);
    game.musicaQueSuenaCat = c.clip(config.music.categories);
    game.audioAparecePanel = c.clip(config.sounds.panelOpens);
    game.audioPanelTermina = c.clip(config.sounds.categoryFinished);
    game.audioAtrasEscape = c.clip(config.sounds.back);
    game.audioApareceMenu = c.clip(config.sounds.menuAppears);
    game.audioCoincide = clips(c, config.sounds.match);
    game.audioNoCoincide = clips(c, config.sounds.noMatch);
    game.sonidosDesordenados = config.sounds.shuffled;
}

// The loaders stay hidden: the controller asks them for their lists while it builds the
// catalogue, and a hidden loader does not load again by itself.
ItemCategoria record(Context& c, const CategoryContent& category, GameObject& loaders) {
    // One loader object per category, named after its key: the key "abc" gives "Questions_abc". It
    // hangs below the inactive Templates object, which is what keeps it hidden.
    GameObject& holder = c.engine.createObject("Questions_" + category.key, &loaders);
    auto& loader = holder.addComponent<ListaPregAl>();
    loader.categoria = category.categoria;
    // Only a category that came with its own text hands its records over here; for the others the
    // loader is given just the categoria value.
    if (!category.packText.empty()) {
        loader.holdRecords(category.packText);
    }
    // Click sound and panel music are looked up by the category's key; an empty name in either
    // leaves that clip null.
    const CategoryAudio audio = c.content.scene.audioOf(category.key);
    ItemCategoria item;
    item.KeyCateBoton = category.key;
    item.elBotonEs = BOTON_DE::CATEGORIA;
    item.cambiarColor = true;
    item.iconoBotonCat = category.sprite;
    item.colorBotonCat = category.color;
    item.empiezaDesbloqueado = category.unlocked;
    item.sonidoBotonEspecial = c.clip(audio.click);
    // Refers to the loader object made above, not to the questions themselves.
    item.listadoDePreguntasPrefab = holder;
    item.musicaQueSuenaEnPanel = c.clip(audio.music);
    // Same language order as the tables in copyAnswers; the explanation below follows it too.
    const Localised& t = category.title;
    item.textoTituloCategoriaSpain = t[0];
    item.textoTituloCategoriaIngles = t[1];
    item.textoTituloCategoriaFrances = t[2];
    item.textoTituloCategoriaAleman = t[3];
    item.textoTituloCategoriaChino = t[4];
    item.textoTituloCategoriaItaliano = t[5];
    item.textoTituloCategoriaPortugues = t[6];
    const Localised& x = category.explanation;
    item.textoExplicaCatSpain = x[0];
    item.textoExplicaCatIngles = x[1];
    item.textoExplicaCatFrances = x[2];
    item.textoExplicaCatAleman = x[3];
    item.textoExplicaCatChino = x[4];
    item.textoExplicaCatItaliano = x[5];
    item.textoExplicaCatPortugues = x[6];
    return item;
}

} // namespace

void configureCatalogue(Context& c) {
    ControlaJuego& game = c.game;
    copyAnswers(c.content.answers, game);
    copyNumbers(c.content.scene, game);
    copySounds(c, game);
    game.obAdmZorvik = c.adManager;
    GameObject& loaders = c.engine.createObject("QuestionLists", &c.templates);
    // Buttons and panels of the catalogue, one each per record, and nothing else.
    GameObject& panels = engine::ui::createUiObject(c.engine, "CategoryPanels", c.canvas);
    panels.setActive(false);
    game.contentCatPopus = panels;
    // Emptied first, so that the list holds exactly the records made below, in the order of the
    // content's categories.
    game.categoriaDatos.clear();
    // Read once per call: switching family mode later leaves this list as it is until the
    // catalogue is configured again.
    const bool family = FamilyMode::on(c.engine.prefs());
    for (const CategoryContent& category : c.content.categories) {
        // Skipped before record() runs, so an adult category gets no loader object either. With
        // five categories, two of them adult, family mode leaves three records and three loaders.
        if (family && category.adult) {
            continue;
        }
        game.categoriaDatos.push_back(record(c, category, loaders));
    }
}

} // namespace party::scene
