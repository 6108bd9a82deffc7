#pragma once

#include "engine/Log.hpp"
#include "platform/SpeechProsody.hpp"
#include "platform/SpeechVoices.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// espeak-ng, held by one owner at a time. The library keeps its state in process globals, hangs
// when it is started again after espeak_Terminate and must not be entered from two threads at
// once; so it is started once per process, never terminated (the process's exit frees it), and
// only the current holder calls it. A holder calls it from one thread at a time; holders that
// follow one another may use different threads.
class EspeakLibrary {
public:
    static constexpr int kSampleRate = 22050;

    enum class Startup { Ready, NoData, Broken };
    struct StartResult {
        Startup state;
        // For the log; empty when there is nothing to say.
        std::string message;
        engine::LogLevel level = engine::LogLevel::Info;
    };

    enum class Synthesis { Finished, CutShort, Refused };
    // Receives each block of mono samples as it is made; false cuts the synthesis short.
    using SampleSink = std::function<bool(std::span<const std::int16_t>)>;

    // Null while another owner holds the library.
    static std::unique_ptr<EspeakLibrary> claim();
    ~EspeakLibrary();
    EspeakLibrary(const EspeakLibrary&) = delete;
    EspeakLibrary& operator=(const EspeakLibrary&) = delete;

    // The first successful start in the process initialises espeak-ng from `dataFolder` (empty:
    // where espeak-ng was installed); later ones find it running. A folder without the voice
    // data is refused before espeak-ng sees it, so it does not spend the one start.
    StartResult start(const std::filesystem::path& dataFolder);

    // Empty before a successful start.
    const std::vector<SpeechVoice>& voices() const;
    // By identifier ("gmw/en-US"); false when espeak-ng cannot load it (it keeps the previous one).
    bool setVoice(const std::string& identifier);
    void setProsody(const SpeechProsody& prosody);
    // Runs to the end of the text (or until `sink` says stop) before it returns.
    Synthesis synthesize(const std::string& text, const SampleSink& sink);

private:
    EspeakLibrary() = default;
};

} // namespace platform
