#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

namespace shell {

// A screenshot review: takes a picture of the screen, offers to go on or to look at it, shows it
// in a review panel, and handles the pause/quit panel.
class ZorvikScreenShare : public engine::ComponentOf<ZorvikScreenShare> {
public:
    // The sprite name under which the review picture is drawn.
    static constexpr const char* kReviewSprite = "ZorvikScreenShare/review";

    engine::Ref<engine::GameObject> GameCanvas;
    engine::Ref<engine::GameObject> ScreenshotCanvas;
    engine::Ref<engine::ui::Image> ImageDispay;
    engine::Ref<engine::GameObject> ContinueButton;
    engine::Ref<engine::GameObject> QuitPanel;
    engine::Ref<engine::GameObject> ReviewButton;
    engine::Ref<engine::GameObject> ReviewPanel;
    engine::Ref<engine::ui::Image> ScreenshotView;
    bool EnablePausing = true;
    engine::Ref<engine::GameObject> QuestionDisplaySc;
    engine::Ref<engine::ui::Image> ImageDispaySc;
    std::filesystem::path curTex;
    std::string curSprite;
    std::vector<std::string> ImageLinks;
    std::vector<std::string> FaultyLinks;
    // The file the review picture was decoded from.
    std::filesystem::path ScreenshotTexture;
    std::string ScreenshotSp;
    std::vector<std::uint8_t> ImageBytes;
    inline static const std::string ScreenshotName = "Screenshot";
    inline static const std::string ShareImageName = "OriginalImg";
    bool Paused = false;
    static constexpr float fadeDuration = 0.4f;
    bool CacheFailed = false;

    static void declareOperations(engine::OperationTable& table);

    void start() override;

    void HaciendoFoto();
    void ReviewQuestion();
    void HideReview();
    void PrepareNewGame();
    void PauseGame();
    void CloseQuitPanel();
    void URL(const std::string& link);
    void DeleteCache();

private:
    engine::Routine CaptureScreenshot(double wait);
    engine::Routine ShowContinue(double wait);
    bool readScreenshot();
    void clearReview();
};

} // namespace shell
