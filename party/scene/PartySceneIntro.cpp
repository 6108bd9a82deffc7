/*
 * Builds the start-up pages and gives them to the IntroGame component that runs them. buildIntro
 * tells a first visit from a return by a marker object, then makes the loading and language pages
 * and either takes over the logo already on screen or builds one. The pages share the same
 * backdrop from page, and picking a language calls back into IntroGame to go on. buildLogo needs
 * only the engine and the content, so it can be used without a Context.
 */
#include "engine/ui/Animation.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectShape.hpp"
#include "party/IntroGame.hpp"
#include "party/IntroShortcut.hpp"
#include "party/idioma.hpp"
#include "party/scene/PartySceneParts.hpp"
#include "party/scene/PartyStyle.hpp"
#include "party/scene/PartyWidgets.hpp"

namespace party::scene {

namespace {

using engine::GameObject;
using engine::ui::shape;
namespace w = widgets;

// A full-screen page of the start-up over everything else, in the menu's colours.
GameObject& page(engine::Engine& e, GameObject& layer, const std::string& name) {
    GameObject& screen = w::panel(e, name, layer, style::kBackdrop, 0);
    engine::ui::stretch(screen);
    for (engine::Vec2 at : {engine::Vec2{-100, 1500}, engine::Vec2{1080, 360}}) {
        GameObject& glow = w::disc(e, "Glow", screen, style::kGlow, 860);
        shape(glow).anchor({0, 0}).position(at);
        // The glow is decoration, so it must not catch taps meant for what lies beneath it.
        glow.getComponent<engine::ui::Image>()->raycastTarget = false;
    }
    return screen;
}

// One beat lasts 1.2 seconds, growing to 1.08 at the halfway point. It ends at the scale it began
// with, so the loop has no visible jump.
std::shared_ptr<const engine::ui::AnimationClip> pulse() {
    engine::ui::AnimationClip clip;
    clip.loop = true;
    clip.scale({{0, 1.0f}, {0.6f, 1.08f}, {1.2f, 1.0f}}, engine::ui::AnimInterpolation::Smooth);
    return std::make_shared<const engine::ui::AnimationClip>(std::move(clip));
}

GameObject& buildLoading(Context& c, GameObject& layer) {
    GameObject& loading = page(c.engine, layer, "LoadingScreen");
    GameObject& hourglass = w::picture(c.engine, "LoadingIcon", loading, "loading");
    shape(hourglass).size(220, 220).position(0, 120);
    hourglass.addComponent<engine::ui::Animation>().addClip("Pulse", pulse());
    engine::ui::Text& label = w::localisedText(c.engine, "LoadingText", loading, c.text("loading"),
                                               {style::kHeadingSize, style::kWhite, true});
    shape(label.gameObject()).at({0.5f, 0.5f}, {0, -90}, {900, 110});
    return loading;
}

GameObject& buildLanguagePanel(Context& c, GameObject& layer, IntroGame& intro) {
    GameObject& panel = page(c.engine, layer, "FirstLanguagePanel");
    GameObject& globe = w::picture(c.engine, "FirstLanguageGlobe", panel, "globe");
    // The parts hang from the top edge one under another: the globe covers 260 to 480, the welcome
    // 520 to 670, the prompt 680 to 780, and the flags start at 840.
    shape(globe).at({0.5f, 1}, {0, -260}, {220, 220}).pivot({0.5f, 1});
    engine::ui::Text& welcome = w::localisedText(c.engine, "WelcomeTitle", panel, c.text("welcome"),
                                                 {96, style::kAccent, true});
    welcome.outline = style::kShade;
    shape(welcome.gameObject()).at({0.5f, 1}, {0, -520}, {980, 150}).pivot({0.5f, 1});
    engine::ui::Text& choose =
        w::localisedText(c.engine, "ChooseLanguageText", panel, c.text("chooseLanguage"),
                         {56, style::kLavender, true});
    shape(choose.gameObject()).at({0.5f, 1}, {0, -680}, {940, 100}).pivot({0.5f, 1});
    GameObject& flags = engine::ui::createUiObject(c.engine, "FirstLanguageFlags", panel);
    shape(flags).at({0.5f, 1}, {0, -840}, {1000, 640}).pivot({0.5f, 1});
    auto& chooser = flags.addComponent<idioma>();
    // A Ref is captured in place of a plain reference, so a tap after the IntroGame has gone finds
    // null and does nothing.
    engine::Ref<IntroGame> next(intro);
    // Seven flags in four columns make rows of four and three. At size 200 the gap is 32, so the
    // wider row takes 896 of the 1000 available. Each row is 304 below the last with its name
    // included, and the second ends at 568 of 640.
    buildLanguageFlags(
        c, flags, chooser, "FirstLanguage_", 200, 4,
        [next] {
            if (IntroGame* i = next.get()) {
                i->CargandoElementosMenuPrincipal();
            }
        },
        true);
    return panel;
}

// Left behind by the first party scene of the run; found again, it says the start-up was seen.
constexpr const char* kVisitedMarker = "PartyStartUpSeen";

} // namespace

GameObject& buildLogo(engine::Engine& e, const PartyContent& content, GameObject& layer) {
    GameObject& logo = page(e, layer, "LogoScreen");
    GameObject& halo = w::disc(e, "LogoHalo", logo, style::kGlassStrong, 520);
    shape(halo).position(0, 260);
    GameObject& face = w::picture(e, "LogoPicture", halo, "menu_think");
    shape(face).size(380, 380);
    // The face is a child of the halo, so this one animation scales both together.
    halo.addComponent<engine::ui::Animation>().addClip("Pulse", pulse());
    w::TextStyle titleStyle{110, style::kAccent, true};
    engine::ui::Text& title =
        w::localisedText(e, "LogoTitle", logo, content.text("gameTitle", e.log()), titleStyle);
    title.outline = style::kShade;
    shape(title.gameObject()).at({0.5f, 0.5f}, {0, -150}, {1000, 170});
    engine::ui::Text& tagline = w::localisedText(
        e, "LogoTagline", logo, content.text("tagline", e.log()), {50, style::kLavender});
    shape(tagline.gameObject()).at({0.5f, 0.5f}, {0, -280}, {940, 90});
    return logo;
}

// Creates the controller first, then its pages, and fills in the fields IntroGame works from. The
// policy opener comes from the caller.
void buildIntro(Context& c, GameObject& policyOpener) {
    GameObject& controller = c.engine.createObject(IntroGame::kObjectName);
    auto& intro = controller.addComponent<IntroGame>();
    // The lookup has to come before the marker is created, or a first visit would never be
    // recognised.
    const bool firstVisit = !c.engine.find(kVisitedMarker);
    if (firstVisit) {
        // The marker must outlive its scene: the next time this runs the lookup finds it, and
        // IntroShortcut is added instead.
        c.engine.dontDestroyOnLoad(c.engine.createObject(kVisitedMarker));
    } else {
        controller.addComponent<IntroShortcut>();
    }
    GameObject& layer = engine::ui::createUiObject(c.engine, "IntroLayer", c.canvas);
    engine::ui::stretch(layer);
    w::flowsWithText(layer, c.canvas);
    // After the boot scene its logo is still on screen: the same logo goes on, never a second.
    GameObject* bootCanvas = firstVisit ? c.engine.find(kBootLogoCanvas) : nullptr;
    // A boot canvas without children counts as no logo, which avoids asking for a child that does
    // not exist and falls back to building one.
    GameObject* bootLogo =
        bootCanvas && bootCanvas->childCount() > 0 ? &bootCanvas->child(0) : nullptr;
    // A logo taken over stays under the boot canvas, so it is not part of the layer listed in
    // objetosIntro; a newly built one is.
    intro.objetoLogoIntroInicial = bootLogo ? *bootLogo : buildLogo(c.engine, c.content, layer);
    intro.objetoCargandoInicial = buildLoading(c, layer);
    intro.objetoIdiomasPrimeraVez = buildLanguagePanel(c, layer, intro);
    intro.objetosIntro = {layer};
    intro.objetoAbrePolitica = policyOpener;
    intro.publiAlPrincipio = true;
    // Nothing of the menu hides behind the policy: the popup and its dimmed background keep the
    // taps away until it is accepted, and the menu shows whole underneath it. The policy gates
    // the advertising (the ad manager reads its key).
    intro.objetosOcultaPol.clear();
}

} // namespace party::scene
