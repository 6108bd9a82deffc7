/*
 * Builds the playing field of a level: camera and container, doors, effects, ball generator,
 * questions and the remover of balls. Objects that serve as models are made under one inactive
 * holder, and the components that need them get references to them. The steps store the effects,
 * the generator and the driver in the context, from which buildLevelScene links them to the
 * controllers. The view, the config and the score component must be there beforehand. Icon number
 * i gives ball template i and question i, so the order of the icons ties the two together.
 */
#include "ballgame/ConfiEscena.hpp"
#include "ballgame/EfectoFugaz.hpp"
#include "ballgame/Names.hpp"
#include "ballgame/alasProyectil.hpp"
#include "ballgame/ballsGenerator.hpp"
#include "ballgame/controlEfectos.hpp"
#include "ballgame/destructorGameOver.hpp"
#include "ballgame/iconBall.hpp"
#include "ballgame/magnet.hpp"
#include "ballgame/puertas.hpp"
#include "ballgame/question.hpp"
#include "ballgame/questionGenerator.hpp"
#include "ballgame/rayMagnet.hpp"
#include "ballgame/scene/BallStyle.hpp"
#include "ballgame/scene/LevelParts.hpp"
#include "ballgame/scoreControll.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/CircleCollider.hpp"
#include "engine/physics/EdgeCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/world/Camera.hpp"
#include "engine/world/SpriteRenderer.hpp"
#include "engine/world/WorldText.hpp"
#include "shell/Autodestruir.hpp"

#include <array>
#include <tuple>

namespace ballgame::levelparts {
namespace {

using engine::GameObject;
using engine::world::SpriteRenderer;
using engine::world::WorldText;

// Pale shells, so that every icon reads on its ball.
constexpr std::array<std::uint32_t, 8> kShells = {0xFFF4D6, 0xDFF7FF, 0xFFE3EC, 0xE6FFE9,
                                                  0xEFE6FF, 0xFFF0E0, 0xE0F0FF, 0xFFFBE0};

// Size and radius are in world units; a radius of half the size makes a disc, as for the balls'
// rims and shells. Sprites with a higher order are drawn over those with a lower one.
SpriteRenderer& sprite(GameObject& o, engine::Color color, engine::Vec2 size, float radius,
                       int order = 0) {
    auto& s = o.addComponent<SpriteRenderer>();
    s.color = color;
    s.size = size;
    s.cornerRadius = radius;
    s.sortingOrder = order;
    return s;
}

GameObject& placed(engine::Engine& e, const std::string& name, engine::Vec3 at,
                   GameObject* parent = nullptr) {
    GameObject& o = e.createObject(name, parent);
    o.transform().localPosition = at;
    return o;
}

WorldText& emoji(GameObject& o, const std::string& text, float size, int order) {
    auto& t = o.addComponent<WorldText>();
    t.text = text;
    t.fontSize = size;
    // The box is 1.6 times the font size, 1.12 for a size of 0.7, which leaves room around the
    // picture.
    t.size = {size * 1.6f, size * 1.6f};
    t.sortingOrder = order;
    return t;
}

// A template of a passing effect: an emoji that grows, drifts and fades.
GameObject& flash(engine::Engine& e, GameObject& templates, const std::string& name,
                  const std::string& picture, float size, float life, float grow,
                  engine::Vec2 drift = {}) {
    GameObject& o = placed(e, name, {}, &templates);
    emoji(o, picture, size, 40);
    auto& effect = o.addComponent<EfectoFugaz>();
    effect.duracion = life;
    effect.escalaFinal = grow;
    effect.deriva = drift;
    // Off by its own flag as well as by its holder's, so taking it out of the holder does not
    // start the effect.
    o.setActive(false);
    return o;
}

void buildStage(LevelContext& c) {
    GameObject& camera = placed(c.e, "Main Camera", {0, c.view.cameraY(), -10});
    camera.setTag("MainCamera");
    auto& cam = camera.addComponent<engine::world::Camera>();
    cam.orthographicSize = c.view.orthographicSize();
    cam.backgroundColor = style::kSky;

    const float w = style::kContainerHalfWidth;
    // The glass reaches 0.3 above the danger line. Sprites are placed by their centre, so the box
    // goes half its height above the floor.
    const float height = style::kLimitLine + 0.3f - style::kFloor;
    GameObject& box = placed(c.e, "Contenedor", {0, style::kFloor + height / 2, 5});
    sprite(box, style::kGlass, {2 * w, height}, 0.35f, -10);
    // Half the thickness of 0.16 lower than the floor, so the plate's upper edge lies where the
    // balls rest.
    GameObject& floor = placed(c.e, "Suelo", {0, style::kFloor - 0.08f, 4});
    sprite(floor, style::kGlassStrong, {2 * w + 0.2f, 0.16f}, 0.08f, -9);
    auto& walls = c.e.createObject("Paredes").addComponent<engine::physics::EdgeCollider>();
    // Traced down the left side, along the floor and up the right, and left open at the top for
    // balls to fall in. The glass and the plate are pictures without colliders; this edge does the
    // holding.
    walls.points = {
        {-w, style::kWallTop}, {-w, style::kFloor}, {w, style::kFloor}, {w, style::kWallTop}};
    walls.friction = 0.3f;
    walls.refresh();
    // The danger line: a ball of the pile above it ends the level.
    GameObject& line = placed(c.e, "LineaLimite", {0, style::kLimitLine, 4});
    sprite(line, style::kRed.withAlpha(0.75f), {2 * w, 0.05f}, 0.02f, -8);
    c.config->objetoFondo = placed(c.e, "Fondo", {0, 0, 9});
    // Wide enough for a world drawn smaller.
    const float cover = c.view.orthographicSize() / style::kCameraSize;
    // Cover is 1 in the plain layout; a camera showing a quarter more makes it 1.25 and the
    // backdrop 8.75 by 13.75.
    sprite(*c.config->objetoFondo, style::kSky, {7 * cover, 11 * cover}, 0, -20);
    // Large soft discs behind everything, as on the party game's screens.
    const std::array<std::tuple<float, float, float>, 3> discs = {
        {{-2.9f, 3.6f, 3.4f}, {3.1f, -1.2f, 3.8f}, {-2.4f, -4.6f, 2.6f}}};
    for (const auto& [x, y, size] : discs) {
        GameObject& disc = placed(c.e, "Disco", {x, y, 8});
        sprite(disc, style::kDisc, {size, size}, size / 2, -19);
    }
}

void buildDoors(LevelContext& c) {
    GameObject& holder = placed(c.e, names::kControladorPuertas, {0, puertas::kDoorHeight, 1});
    holder.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    auto& doors = holder.addComponent<puertas>();
    doors.sonidoCierra = engine::audio::AudioClip::load(c.e, "panel_close");
    doors.sonidoAbre = engine::audio::AudioClip::load(c.e, "panel_open");
    // Both doors start open, mirrored about the middle: -1 is the left one and 1 the right.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& door = placed(c.e, side < 0 ? "PuertaIzquierda" : "PuertaDerecha",
                                  {side * puertas::kOpenX, puertas::kDoorHeight, 1});
        sprite(door, style::kDoorEdge, {3.6f, 0.42f}, 0.12f, 20);
        // A smaller plank over the edge-coloured door leaves a border of 0.05 at the ends and 0.06
        // above and below; being a child, it moves with the door.
        GameObject& plank = placed(c.e, door.name() + "Tabla", {}, &door);
        sprite(plank, style::kDoor, {3.5f, 0.3f}, 0.1f, 21);
        (side < 0 ? doors.puertaIzquierda : doors.puertaDerecha) = door;
    }
}

void buildEffects(LevelContext& c, GameObject& templates) {
    GameObject& holder = c.e.createObject(names::kControlEfectos);
    c.effects = &holder.addComponent<controlEfectos>();
    controlEfectos& fx = *c.effects;
    fx.valorModificableZ = -1;
    fx.efectoBolaPulsadaCorrecta = flash(c.e, templates, "Estallido", "💥", 0.7f, 0.35f, 2.2f);
    GameObject& stars = flash(c.e, templates, "Estrellitas", "✨", 0.6f, 0.6f, 1.8f, {0, 0.5f});

    GameObject& marker = placed(c.e, "magnetObjetive", {}, &templates);
    marker.setTag(names::kMagnetTag);
    // Drawn at the ball's upper right, clear of its icon.
    emoji(placed(c.e, "Iman", {0.55f, 0.55f, 0}, &marker), "🧲", 0.7f, 45);
    marker.addComponent<magnet>().estrellitas = stars;
    marker.setActive(false);
    fx.efectoBolaIman = marker;

    GameObject& ray = placed(c.e, "RayoIman", {}, &templates);
    sprite(ray, style::kGold.withAlpha(0.9f), {0.35f, 0.35f}, 0.175f, 50);
    emoji(ray, "⚡", 0.5f, 51);
    ray.addComponent<rayMagnet>();
    ray.setActive(false);
    fx.efectoImanModelo = ray;

    GameObject& wings = placed(c.e, "ProyectilAlas", {}, &templates);
    emoji(wings, "🪽", 0.8f, 50);
    auto& projectile = wings.addComponent<alasProyectil>();
    projectile.explosionAlas = flash(c.e, templates, "ExplosionAlas", "💨", 0.9f, 0.5f, 2.5f);
    // The negative drift sends the feathers downwards, while the puff above stays in place.
    projectile.plumasCayendo =
        flash(c.e, templates, "PlumasCayendo", "🪶", 0.5f, 1.6f, 1.2f, {0.3f, -2.5f});
    wings.setActive(false);
    fx.efectoAlasModelo = wings;
}

// Makes the template for icon i, whose number becomes the ballId. The body, collider and sound sit
// on the ball itself and the pictures under one child, so the look can be changed apart from the
// physics.
GameObject& ballTemplate(LevelContext& c, GameObject& templates, std::size_t i) {
    GameObject& ball = placed(c.e, "Bola" + std::to_string(i), {}, &templates);
    auto& body = ball.addComponent<engine::physics::Rigidbody>();
    body.angularDrag = 0.6f;
    auto& collider = ball.addComponent<engine::physics::CircleCollider>();
    collider.friction = 0.35f;
    collider.bounciness = 0.15f;
    ball.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    auto& b = ball.addComponent<iconBall>();
    b.ballId = static_cast<std::int32_t>(i);
    b.bubbleError = engine::audio::AudioClip::load(c.e, "nomatch");
    b.marbleColision = engine::audio::AudioClip::load(c.e, "tick");
    GameObject& look = placed(c.e, iconBall::kLook, {}, &ball);
    // The rim is wider than the shell, 1.04 to 0.96, and drawn first, so a ring of 0.04 shows
    // around it.
    GameObject& rim = placed(c.e, "Borde", {0, 0, 0.02f}, &look);
    sprite(rim, engine::Color::hex(0x3B2A7A, 0.55f), {1.04f, 1.04f}, 0.52f, 10);
    GameObject& shell = placed(c.e, "Cascara", {0, 0, 0.01f}, &look);
    // Eight shell colours are used in turn: template 8 has the colour of template 0 again.
    sprite(shell, engine::Color::hex(kShells[i % kShells.size()]), {0.96f, 0.96f}, 0.48f, 11);
    GameObject& icon = placed(c.e, "Icono", {}, &look);
    // The icon's text is left empty in the template, and its box is cut from 0.96 to 0.9.
    emoji(icon, "", 0.6f, 12).size = {0.9f, 0.9f};
    ball.setActive(false);
    return ball;
}

void buildGenerator(LevelContext& c, GameObject& templates) {
    GameObject& holder = placed(c.e, names::kBallsGenerator, {0, style::kGeneratorHeight, 0});
    holder.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    c.generator = &holder.addComponent<ballsGenerator>();
    c.generator->bubbleCorrect = engine::audio::AudioClip::load(c.e, "pop");
    // Cleared so that template i ends up at place i, whatever the array held before.
    c.generator->ballsArray.clear();
    for (std::size_t i = 0; i < c.icons.size(); ++i) {
        c.generator->ballsArray.emplace_back(ballTemplate(c, templates, i));
    }
}

void buildDriver(LevelContext& c) {
    GameObject& holder = c.e.createObject(names::kQuestionGenerator);
    holder.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    c.driver = &holder.addComponent<questionGenerator>();
    c.driver->sonidoPregunta = engine::audio::AudioClip::load(c.e, "flip");
    // The voice speaks the language the questions are shown in.
    c.driver->idiomaTextoHablado = static_cast<std::int32_t>(c.texts.language);
    // Question i gets the same number as ball template i; both loops run over the same icons.
    c.driver->testQuestion1.clear();
    for (std::size_t i = 0; i < c.icons.size(); ++i) {
        GameObject& q = c.e.createObject("Pregunta" + std::to_string(i), &holder);
        q.addComponent<question>().questionId = static_cast<std::int32_t>(i);
        c.driver->testQuestion1.emplace_back(q);
    }
}

void buildRemover(LevelContext& c, GameObject& templates) {
    GameObject& holder = placed(c.e, "destructorGameOver", {0, 0, 0});
    auto& remover = holder.addComponent<destructorGameOver>();
    remover.tiempoDestruirEsferas = 0.08f;
    remover.humoBueno = flash(c.e, templates, "HumoBueno", "✨", 0.8f, 0.45f, 1.8f, {0, 0.4f});
    remover.humoChungo = flash(c.e, templates, "HumoChungo", "💨", 0.8f, 0.45f, 1.8f, {0, 0.4f});
    GameObject& sound = placed(c.e, "SonidoDestructor", {}, &templates);
    sound.addComponent<engine::audio::AudioSource>().playOnAwake = false;
    // A sound copy only has to outlive its clip.
    sound.addComponent<shell::Autodestruir>().tiempoEjecucion = 1;
    // Inactive, so that the template does not run its own timer; a copy has to be switched on.
    sound.setActive(false);
    remover.tempSonidoDestructor = sound;
    remover.sonidoDestructor = {engine::audio::AudioClip::load(c.e, "pop")};
    remover.scoreControll = c.score->gameObject();
}

} // namespace

void buildWorld(LevelContext& c) {
    buildStage(c);
    buildDoors(c);
    GameObject& templates = c.e.createObject("Plantillas");
    // Switched off before anything is put into it, so that a template is not live even between its
    // creation and its own setActive(false).
    templates.setActive(false);
    buildEffects(c, templates);
    buildGenerator(c, templates);
    buildDriver(c);
    buildRemover(c, templates);
}

} // namespace ballgame::levelparts
