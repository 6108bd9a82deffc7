#pragma once

#include "engine/Component.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/math/Color.hpp"
#include "party/ItemCategoria.hpp"
#include "promo/CrossPromoItem.hpp"
#include "promo/FuenteCrossPromo.hpp"
#include "shell/SonidosGenerales.hpp"
#include "shell/VozPregunta.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class TextToSpeech;
}

namespace engine::ui {
class Image;
}

namespace party {

// The party game's central controller: builds the category catalogue, keeps the buttons'
// counters, bars and stars up to date, switches between the main menu and the category screen,
// and owns the voice. One per run.
class ControlaJuego : public engine::ComponentOf<ControlaJuego>,
                      public shell::SonidosGenerales,
                      public shell::VozPregunta,
                      public promo::FuenteCrossPromo {
public:
    bool activarTextoHablado = false;
    std::int32_t indexIdioma = 0;
    promo::CrossPromoItem item;
    // The one live game controller of the run, a singleton the game asks for by this name. A weak
    // reference: it reads null once its object is destroyed, so once its engine is gone, and an
    // engine made after it never sees a stale one.
    inline static engine::Ref<ControlaJuego> instance;
    engine::Ref<engine::GameObject> ObjetoDesbloqueaVidCat;
    engine::Ref<engine::GameObject> objetoAtrasJuegoActivo;
    engine::Ref<engine::GameObject> objetoRecompensaVideo;
    engine::Ref<engine::GameObject> obAdmZorvik;
    engine::Color colorEstrellaActiva;
    engine::Color colorEstrellaDesactiva;
    engine::Ref<engine::GameObject> objetoJuegoInicio;
    engine::Ref<engine::GameObject> objetoJuegoCategoria;
    engine::Ref<engine::GameObject> contentPanelCat;
    float posicionY = 0;
    std::int32_t numeroColumnasContent1 = 1;
    float valorContentPanel = 0;
    engine::Ref<engine::GameObject> contentCatPopus;
    engine::Ref<engine::GameObject> contenedorMusicMenu;
    engine::Ref<engine::GameObject> objetoSonidos;
    engine::audio::ClipPtr musicaQueSuenaEnMenu;
    engine::audio::ClipPtr musicaQueSuenaCat;
    engine::audio::ClipPtr audioAparecePanel;
    engine::audio::ClipPtr audioPanelTermina;
    engine::audio::ClipPtr audioAtrasEscape;
    engine::audio::ClipPtr audioApareceMenu;
    std::int32_t valorSonarSi = 0;
    std::int32_t valorSonarNo = 0;
    bool sonidosDesordenados = false;
    std::vector<engine::audio::ClipPtr> audioCoincide;
    std::vector<engine::audio::ClipPtr> audioNoCoincide;
    std::string textoPulSiCoincideEspa;
    std::string textoPulSiNoCoincideEspa;
    std::string textoPulSiCoincideIng;
    std::string textoPulSiNoCoincideIng;
    std::string textoPulSiCoincideFr;
    std::string textoPulSiNoCoincideFr;
    std::string textoPulSiCoincideAl;
    std::string textoPulSiNoCoincideAl;
    std::string textoPulSiCoincideCh;
    std::string textoPulSiNoCoincideCh;
    std::string textoPulSiCoincideIt;
    std::string textoPulSiNoCoincideIt;
    std::string textoPulSiCoincidePr;
    std::string textoPulSiNoCoincidePr;
    std::string textoPulNoCoincideEspa;
    std::string textoPulNoNoCoincideEspa;
    std::string textoPulNoCoincideIng;
    std::string textoPulNoNoCoincideIng;
    std::string textoPulNoCoincideFr;
    std::string textoPulNoNoCoincideFr;
    std::string textoPulNoCoincideAl;
    std::string textoPulNoNoCoincideAl;
    std::string textoPulNoCoincideCh;
    std::string textoPulNoNoCoincideCh;
    std::string textoPulNoCoincideIt;
    std::string textoPulNoNoCoincideIt;
    std::string textoPulNoCoincidePr;
    std::string textoPulNoNoCoincidePr;
    std::int32_t valorUnoMaxGen = 0;
    std::int32_t valorUnoMinGen = 0;
    std::int32_t valorDosMaxGen = 0;
    std::int32_t valorDosMinGen = 0;
    std::int32_t valorTresMaxGen = 0;
    std::int32_t valorTresMinGen = 0;
    std::int32_t valorCuatroMaxGen = 0;
    std::int32_t valorCuatroMinGen = 0;
    std::int32_t valorMinimoEstrella1 = 0;
    std::int32_t valorMinimoEstrella2 = 0;
    std::int32_t valorMinimoEstrella3 = 0;
    engine::Ref<engine::GameObject> marcadorCantCategor;
    engine::Ref<engine::GameObject> objetoFillTotalCategorias;
    engine::Ref<engine::GameObject> prefabBotonCategoria;
    engine::Ref<engine::GameObject> prefabJuegoPop;
    std::string keyNumeroDeCategoriasCompletadas;
    std::int32_t valorNumeroDeCategoriasCompletedas = 0;
    std::vector<ItemCategoria> categoriaDatos;
    bool updateOnlyOne = true;

    static void declareOperations(engine::OperationTable& table);

    void awake() override;
    void start() override;
    void update() override;
    void onApplicationQuit() override;

    void ConfiguraPreguntas();
    void ActualizaNumeroTotalCategorias();
    void ConfiguraPanelContentCat();
    void ActualizaMarcadorBoton();
    void ActualizandoEstrellasBoton();
    void MostrandoCategorias();
    void ApareceCategorias();
    void MostrandoMenuPrincipal();
    void ApareceMenuPrincipal();

    void ActivarVoz();
    void DesactivarVoz();
    void HablaLaPregunta(const std::string& preguntaActiva);
    void ParaPreguntaVoz() override;
    // A question asked under a full-screen ad waits for the ad to close.
    void EsperaFinAnuncio();
    void HablaPreguntaEnEspera();
    engine::Ref<engine::GameObject> objetoSonidosGenerales() const override {
        return objetoSonidos;
    }
    void CompruebaLenguaje();

    // Colours three star images for `stars` earned (0..3); other values leave them. Null images
    // are skipped.
    void colourStars(int stars, engine::ui::Image* star1, engine::ui::Image* star2,
                     engine::ui::Image* star3) const;

    // The parsed remote list, once it has been read.
    const promo::CrossPromoItem* listaCrossPromo() const override {
        return crossPromotionRead_ ? &item : nullptr;
    }

private:
    void showCompletedCount(std::int32_t completed);
    friend class CategoriaCableada;

    bool isInstance() const { return instance.get() == this; }
    platform::TextToSpeech* voice() const;
    void stopSpeech();
    void readCrossPromotion();
    void playMenuMusic(const engine::audio::ClipPtr& clip);
    // The button's counter "passed/count" and its bar.
    void showProgress(const ItemCategoria& record, int count) const;
    int questionCount(std::size_t index) const;

    bool crossPromotionRead_ = false;
    bool esperaAnuncio_ = false;
    std::string preguntaEnEspera_;
};

} // namespace party
