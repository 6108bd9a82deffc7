#pragma once

#include <SDL_surface.h>
#include <filesystem>

namespace testkit {

// Picture files for tests, through SDL_image opened at run time as the game opens it: no test
// program links it, so a test can tell whether the code under test loaded it. Each returns
// what the SDL_image call of its name returns (SDL_GetError says why it failed).
SDL_Surface* loadImage(const std::filesystem::path& file);
int savePng(SDL_Surface* surface, const std::filesystem::path& file);
int saveJpg(SDL_Surface* surface, const std::filesystem::path& file, int quality);

} // namespace testkit
