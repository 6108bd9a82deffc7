/*
 * Fills a table of function pointers from SDL_mixer at run time. MixerLibrary::open() passes the
 * soname and bindAll() to openLibraryOnce() and turns the answer into a table or null, so a caller
 * checks for null before calling through it.
 */
#include "engine/audio/MixerLibrary.hpp"

#include "engine/SharedLibrary.hpp"

namespace engine::audio {

namespace {

// Why `library` cannot serve; empty when every function is there.
std::string bindAll(SharedLibrary& library, MixerLibrary& f) {
    // The chain stops at the first function that will not bind, so the error returned below is
    // that one's. A single missing function rules out the whole library.
    const bool all =
        library.bind(f.OpenAudio, "Mix_OpenAudio") && library.bind(f.QuerySpec, "Mix_QuerySpec") &&
        library.bind(f.CloseAudio, "Mix_CloseAudio") &&
        library.bind(f.AllocateChannels, "Mix_AllocateChannels") &&
        library.bind(f.QuickLoad_RAW, "Mix_QuickLoad_RAW") &&
        library.bind(f.FreeChunk, "Mix_FreeChunk") &&
        library.bind(f.RegisterEffect, "Mix_RegisterEffect") &&
        library.bind(f.UnregisterAllEffects, "Mix_UnregisterAllEffects") &&
        library.bind(f.PlayChannel, "Mix_PlayChannel") && library.bind(f.Volume, "Mix_Volume") &&
        library.bind(f.HaltChannel, "Mix_HaltChannel") &&
        library.bind(f.FadeOutChannel, "Mix_FadeOutChannel") &&
        library.bind(f.Pause, "Mix_Pause") && library.bind(f.Resume, "Mix_Resume") &&
        library.bind(f.Playing, "Mix_Playing");
    return all ? std::string() : library.error();
}

} // namespace

const std::string& MixerLibrary::defaultSoname() {
    // Built on the first call, which C++ makes thread-safe, and kept, so the returned reference
    // stays valid.
    static const std::string soname = PARTYGAME_MIXER_SONAME;
    return soname;
}

MixerLibrary::Opening MixerLibrary::open(const std::string& soname) {
    const LibraryOpening<MixerLibrary> opening = openLibraryOnce<MixerLibrary>(soname, bindAll);
    Opening result;
    result.library = opening.functions;
    // Later calls after a failure get null with an empty problem, so the log is told once.
    if (opening.first && !result.library) {
        result.problem = "audio: SDL_mixer (" + soname + ") is not usable: " + opening.problem +
                         "; the game plays silently";
    }
    return result;
}

} // namespace engine::audio
