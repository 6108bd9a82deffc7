#pragma once

#include "engine/Component.hpp"
#include "party/GroupRound.hpp"
#include "party/Localised.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace party {

class ControlaJuego;
struct ItemCategoria;

// A group round on one phone: each question is put to every player in turn, with a hand-over
// between players so that nobody sees the answer before; then the group's split beside the
// game's own figures and who went with the majority; at the end, each player's match rate with
// the group and the question that split it most. The group's progress is kept under the group's
// keys only.
class GroupRoundPlay : public engine::ComponentOf<GroupRoundPlay> {
public:
    enum class Fase { Pregunta, Relevo, Resultado, Resumen };

    // Texts put together while playing, in the seven languages.
    struct Textos {
        Localised jugador;
        Localised nadieSi;
        Localised dijeronSi;
        Localised conMayoria;
        Localised mayoriaSi;
        Localised mayoriaNo;
        Localised empate;
        Localised todosIgual;
        Localised sinDivision;
        Localised si;
        Localised no;
    };
    Textos textos;

    // The round's look: background in the category's colour, its title and progress.
    engine::Ref<engine::GameObject> fondo;
    engine::Ref<engine::GameObject> titulo;
    engine::Ref<engine::GameObject> barraProgreso;
    engine::Ref<engine::GameObject> contador;
    // Asking one player.
    engine::Ref<engine::GameObject> vistaPregunta;
    engine::Ref<engine::GameObject> textoPregunta;
    engine::Ref<engine::GameObject> turno;
    engine::Ref<engine::GameObject> botonLeer;
    // Between two players.
    engine::Ref<engine::GameObject> vistaRelevo;
    engine::Ref<engine::GameObject> nombreRelevo;
    engine::Ref<engine::GameObject> inicialRelevo;
    // The question's result.
    engine::Ref<engine::GameObject> vistaResultado;
    // Its scroll view (larger text makes the result taller than the card).
    engine::Ref<engine::GameObject> desplazamientoResultado;
    engine::Ref<engine::GameObject> preguntaResultado;
    engine::Ref<engine::GameObject> cifraGrupo;
    engine::Ref<engine::GameObject> barraGrupo;
    engine::Ref<engine::GameObject> nombresSi;
    engine::Ref<engine::GameObject> cifraJuego;
    engine::Ref<engine::GameObject> barraJuego;
    engine::Ref<engine::GameObject> mayoria;
    engine::Ref<engine::GameObject> botonSiguiente;
    // The summary; its card is the picture shared.
    engine::Ref<engine::GameObject> vistaResumen;
    engine::Ref<engine::GameObject> marcoResumen;
    engine::Ref<engine::GameObject> tituloResumen;
    std::vector<engine::Ref<engine::GameObject>> filasResumen;
    engine::Ref<engine::GameObject> preguntaDivisiva;
    engine::Ref<engine::GameObject> repartoDivisivo;
    engine::Ref<engine::GameObject> compartir;
    // The category pick, where the round returns.
    engine::Ref<engine::GameObject> panelCategorias;

    static void declareOperations(engine::OperationTable& table);

    void update() override;
    void onDisable() override;

    // Plays category `index` of the catalogue from the group's next question in it.
    void empieza(std::size_t index);

    void PulsaSi();
    void PulsaNo();
    // The player handed the phone is ready for the question.
    void Continua();
    void Siguiente();
    // The summary, once a question has been answered by all; the category pick before that.
    void Termina();
    void Compartir();
    void PulsaAtras();
    void OtraCategoria();
    void PlayPregunta();
    // Invoked by name a second after a question is shown.
    void EmpiezaHablar();

    Fase fase() const { return fase_; }
    const GroupRound& ronda() const { return round_; }
    const std::vector<std::string>& jugadores() const { return names_; }
    // The category's question asked as question `n` of this round.
    std::size_t preguntaDe(std::size_t n) const { return asked_.at(n); }

private:
    ControlaJuego* game() const;
    const ItemCategoria* category() const;
    int language() const;
    const std::string& word(const Localised& text) const;
    void loadNames();
    void show(Fase fase);
    void ask();
    void answer(bool yes);
    void handOver(std::size_t player);
    void showResult();
    void showSummary();
    void speak(const std::string& text);
    void silence();
    std::string namesOf(const std::vector<std::size_t>& players) const;
    std::string questionText(std::size_t index) const;

    std::size_t category_ = 0;
    std::vector<std::string> names_;
    GroupRound round_{GroupRound::kMinPlayers};
    std::vector<std::size_t> asked_;
    std::size_t next_ = 0;
    Fase fase_ = Fase::Pregunta;
    std::string spoken_;
};

} // namespace party
