/*
 * Listens for the two ends of a level and clears the balls in a timed chain. Either notification
 * goes to startRemoval, which remembers the mark and starts removal; that routine lists the live
 * balls and queues destruirEsferasNuevo, which removes one ball and queues itself again. The step
 * that brings the count to zero opens the popup that fits lastMark_. The count doubles as the
 * position in the list, which is emptied from its end.
 */
#include "ballgame/destructorGameOver.hpp"

#include "ballgame/Names.hpp"
#include "ballgame/SceneParts.hpp"
#include "ballgame/activaPopUpMojonero.hpp"
#include "ballgame/iconBall.hpp"
#include "ballgame/scoreControll.hpp"
#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace ballgame {

// The hub and invoke work with these names, so a string passed to invoke in this class must match
// one registered here.
void destructorGameOver::declareOperations(engine::OperationTable& table) {
    table.add(names::kGameOverGenerated, &destructorGameOver::gameOverGenerated);
    table.add(names::kGeneratedYouWin, &destructorGameOver::generatedYouWin);
    table.add("destruirEsferasNuevo", &destructorGameOver::destruirEsferasNuevo);
    table.add("DestruirBola", &destructorGameOver::DestruirBola);
}

void destructorGameOver::start() {
    engine().hub().addObserver(*this, names::kGameOverGenerated);
    engine().hub().addObserver(*this, names::kGeneratedYouWin);
}

void destructorGameOver::gameOverGenerated(const engine::Notification&) {
    startRemoval(2);
}

void destructorGameOver::generatedYouWin() {
    startRemoval(1);
}

void destructorGameOver::startRemoval(std::int32_t mark) {
    // One pass for the level, however many ends are raised: a second pass would open the
    // popups again.
    if (removing_) {
        return;
    }
    // Nothing sets this back to false, so a component handles one end of level in its lifetime.
    removing_ = true;
    lastMark_ = mark;
    startRoutine(removal());
}

// With the default 0.12 s and three balls, the list is made at 0.12 s, the balls go at about 0.24,
// 0.36 and 0.48 s, and the popup opens with the last. The balls are listed after the wait, so one
// that vanishes during it is not counted.
engine::Routine destructorGameOver::removal() {
    co_await engine::seconds(tiempoDestruirEsferas);
    arrayBurbujasParaGameOver.clear();
    for (iconBall* ball : engine().findObjectsOfType<iconBall>()) {
        arrayBurbujasParaGameOver.emplace_back(ball);
    }
    numeroDeEsferasSupervivientes = static_cast<std::int32_t>(arrayBurbujasParaGameOver.size());
    if (numeroDeEsferasSupervivientes == 0) {
        // Nothing left to remove: the popup still comes, or the player would be left stuck.
        openPopup(lastMark_);
        co_return;
    }
    invoke("destruirEsferasNuevo", tiempoDestruirEsferas);
}

void destructorGameOver::destruirEsferasNuevo() {
    // Balls already gone are passed over without a sound or smoke.
    iconBall* ball = nullptr;
    while (numeroDeEsferasSupervivientes >= 1 && ball == nullptr) {
        ball =
            arrayBurbujasParaGameOver[static_cast<std::size_t>(numeroDeEsferasSupervivientes - 1)]
                .get();
        if (ball == nullptr) {
            --numeroDeEsferasSupervivientes;
        }
    }
    // The last removal also queues a call; it arrives with the count at zero and stops here.
    if (ball == nullptr) {
        return;
    }
    tempBola = &ball->gameObject();
    // The ball's own mark replaces the one from the notification, and so picks both the smoke and,
    // if this is the last ball, the popup. A ball without a mark keeps the previous smoke.
    if (ball->estadoParaDestruccion == 2 || ball->estadoParaDestruccion == 1) {
        lastMark_ = ball->estadoParaDestruccion;
        humoTemp = lastMark_ == 2 ? humoChungo : humoBueno;
    }
    if (!sonidoDestructor.empty()) {
        int pick = engine().random().range(0, static_cast<int>(sonidoDestructor.size()));
        if (engine::GameObject* sound = parts::spawn(engine(), tempSonidoDestructor,
                                                     gameObject().transform().localPosition)) {
            if (auto* source = sound->getComponent<engine::audio::AudioSource>()) {
                source->playOneShot(sonidoDestructor[static_cast<std::size_t>(pick)]);
            }
        }
    }
    // The smoke is placed before the ball is destroyed because it needs the ball's position.
    parts::spawn(engine(), humoTemp, parts::worldPoint(*tempBola));
    DestruirBola();
    --numeroDeEsferasSupervivientes;
    invoke("destruirEsferasNuevo", tiempoDestruirEsferas);
    if (numeroDeEsferasSupervivientes > 0) {
        return;
    }
    openPopup(lastMark_);
}

void destructorGameOver::openPopup(std::int32_t mark) {
    auto* score = parts::of<ballgame::scoreControll>(scoreControll);
    if (mark == 1 && score) {
        score->salePop();
    } else if (mark == 2) {
        if (auto* popups = parts::of<activaPopUpMojonero>(popUpMojoneris)) {
            popups->salePopupGameOver();
        }
        if (score) {
            score->mostrarPopUp();
        }
    }
}

void destructorGameOver::DestruirBola() {
    if (tempBola) {
        engine().destroy(*tempBola);
    }
}

// Once an end has been raised and this object has dropped below -8, its body is made kinematic, a
// single time.
void destructorGameOver::update() {
    if (madeKinematic_ || lastMark_ == 0 || gameObject().transform().localPosition.y >= -8) {
        return;
    }
    if (auto* body = getComponent<engine::physics::Rigidbody>()) {
        body->setKinematic(true);
    }
    madeKinematic_ = true;
}

} // namespace ballgame
