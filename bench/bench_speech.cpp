/*
 * Measures espeak-ng speech at two levels: EspeakLibrary called directly for synthesis speed, and
 * EspeakTextToSpeech driven through speak() and poll() with a RecordingAudioDevice as its output.
 * The service benchmarks register that device with the engine before they construct the service.
 * Two of them then wait for the device's event list to grow to learn that audio has begun; the
 * last one times frames instead. The question constants serve both levels, and a benchmark whose
 * library or voice cannot be had is skipped with a message.
 */
#include "engine/audio/RecordingAudioDevice.hpp"
#include "platform/EspeakLibrary.hpp"
#include "platform/EspeakTextToSpeech.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::EspeakLibrary;

// Only BM_Synthesis uses voice, an espeak-ng voice name. The service benchmarks pass a locale to
// initialise() and take just the text from here.
struct Question {
    const char* voice;
    const char* text;
};

// Twelve words each (for Chinese, twelve words of the sentence as segmented).
const Question kEs{"roa/es", "¿Alguna vez has bailado bajo la lluvia con alguien a quien amas?"};
const Question kEnUs{"gmw/en-US", "Have you ever danced in the rain with someone you really love?"};
// The same sentence as for en-US, so the two English figures differ by voice alone.
const Question kEnGb{"gmw/en", "Have you ever danced in the rain with someone you really love?"};
const Question kFr{"roa/fr",
                   "As-tu déjà dansé sous la pluie avec quelqu'un que tu aimes vraiment ?"};
const Question kDe{"gmw/de", "Hast du schon einmal mit jemandem im Regen getanzt, den du liebst?"};
const Question kZh{"sit/cmn-Latn-pinyin", "你有没有和你真正爱的人在雨中跳过舞？"};
const Question kIt{"roa/it",
                   "Hai mai ballato sotto la pioggia con qualcuno che ami davvero tanto?"};
const Question kPtBr{"roa/pt-BR", "Você já dançou na chuva com alguém que você ama de verdade?"};

// Synthesis alone, on the benchmark's thread. audio_s: seconds of speech per question;
// realtime: seconds of speech made per second.
void BM_Synthesis(benchmark::State& state, const Question& question) {
    // The checks below run in order and stop at the first failure: no call is made on a null
    // library, and setVoice() is reached only once start() has reported Ready.
    std::unique_ptr<EspeakLibrary> library = EspeakLibrary::claim();
    if (!library || library->start({}).state != EspeakLibrary::Startup::Ready ||
        !library->setVoice(question.voice)) {
        state.SkipWithError("espeak-ng is not available");
        return;
    }
    std::vector<std::int16_t> samples;
    // Speech arrives in blocks; appending them leaves the whole question in samples, however many
    // blocks there were.
    const EspeakLibrary::SampleSink collect = [&](std::span<const std::int16_t> block) {
        samples.insert(samples.end(), block.begin(), block.end());
        return true;
    };
    for (auto _ : state) {
        // Emptied for each iteration so that samples ends up holding one question and not the sum
        // of them. clear() keeps the capacity, so later iterations rarely pay for growing the
        // vector.
        samples.clear();
        library->synthesize(question.text, collect);
        benchmark::DoNotOptimize(samples.data());
    }
    // Uses what the last iteration left: twice kSampleRate samples make 2 seconds.
    const double audioSeconds = static_cast<double>(samples.size()) / EspeakLibrary::kSampleRate;
    state.counters["audio_s"] = audioSeconds;
    // kIsRate divides the total by the measured time: 10 iterations of 4 seconds of speech made in
    // 2 seconds give 20.
    state.counters["realtime"] = benchmark::Counter(
        audioSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_Synthesis, es_ES, kEs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesis, en_US, kEnUs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesis, en_GB, kEnGb)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesis, fr_FR, kFr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesis, de_DE, kDe)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesis, zh_CN, kZh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesis, it_IT, kIt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Synthesis, pt_BR, kPtBr)->Unit(benchmark::kMillisecond);

// The service as the game uses it: from speak() until a frame's poll() starts the clip, polling
// as fast as it can (a game polls once per frame, so add up to a frame to this).
void BM_SpeakUntilHeard(benchmark::State& state) {
    testkit::TestEngine engine;
    // The local variable engine does not get in the way here, since a name before :: is looked up
    // among namespaces and types, not variables.
    auto device = std::make_shared<engine::audio::RecordingAudioDevice>();
    engine->services().set<engine::audio::AudioDevice>(device);
    platform::EspeakTextToSpeech tts(engine.engine());
    if (!tts.initialise("en-US")) {
        state.SkipWithError("espeak-ng is not available");
        return;
    }
    std::int64_t polls = 0;
    for (auto _ : state) {
        tts.speak(kEnUs.text);
        // Counted after speak(), so an event recorded by speak() itself would not pass for the
        // start of the clip; only one that comes during the polling ends the wait.
        const std::size_t before = device->events().size();
        while (device->events().size() == before) {
            tts.poll();
            ++polls;
        }
        // Ends the clip on the device, and the poll after it lets the service take note before the
        // next speak(). Both calls are part of the measured time.
        device->finish("speech");
        tts.poll();
    }
    // kAvgIterations divides by the iterations: 5000 polls over 10 iterations show as 500.
    state.counters["polls"] =
        benchmark::Counter(static_cast<double>(polls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpeakUntilHeard)->Unit(benchmark::kMillisecond);

// Per language: from speak() until the first synthesized audio reaches the device.
void BM_FirstAudio(benchmark::State& state, const char* locale, const Question& question) {
    testkit::TestEngine engine;
    auto device = std::make_shared<engine::audio::RecordingAudioDevice>();
    engine->services().set<engine::audio::AudioDevice>(device);
    platform::EspeakTextToSpeech tts(engine.engine());
    // The voice follows from the locale and not from question.voice, so each registration below
    // has to pair a locale with a question in the same language.
    if (!tts.initialise(locale)) {
        state.SkipWithError("no voice for the locale");
        return;
    }
    for (auto _ : state) {
        tts.speak(question.text);
        const std::size_t before = device->events().size();
        // Polls without a pause, so the time holds no wait for a next frame.
        while (device->events().size() == before) {
            tts.poll();
        }
        device->finish("speech");
        tts.poll();
    }
}
BENCHMARK_CAPTURE(BM_FirstAudio, es_ES, "es-ES", kEs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAudio, en_US, "en-US", kEnUs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAudio, fr_FR, "fr-FR", kFr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAudio, de_DE, "de-DE", kDe)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAudio, zh_CN, "zh-CN", kZh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAudio, it_IT, "it-IT", kIt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstAudio, pt_BR, "pt-BR", kPtBr)->Unit(benchmark::kMillisecond);

// The main thread while the voice works: the longest of 120 frames (poll + frame) in which a
// question is spoken every 20 frames. max_frame_ms is the figure that matters.
void BM_LongestFrameWhileSpeaking(benchmark::State& state) {
    testkit::TestEngine engine;
    auto device = std::make_shared<engine::audio::RecordingAudioDevice>();
    engine->services().set<engine::audio::AudioDevice>(device);
    platform::EspeakTextToSpeech tts(engine.engine());
    if (!tts.initialise("de-DE")) {
        state.SkipWithError("espeak-ng is not available");
        return;
    }
    // Kept across iterations and never reset, so it covers all 5 * 120 = 600 frames.
    double longest = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < 120; ++frame) {
            // Each frame is timed by hand because the library's own figure is for the 120 frames
            // together, where one slow frame would be lost.
            auto began = std::chrono::steady_clock::now();
            // True at frames 0, 20, 40, 60, 80 and 100, so six questions are spoken per iteration.
            // stop() comes first because the question begun 20 frames earlier may still be under
            // way.
            if (frame % 20 == 0) {
                tts.stop();
                tts.speak(kDe.text);
            }
            tts.poll();
            engine.step();
            // Read after both the poll and the engine step, so a delay in either counts. The
            // double-based duration keeps fractions of a millisecond.
            longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                            std::chrono::steady_clock::now() - began)
                                            .count());
        }
    }
    state.counters["max_frame_ms"] = longest;
}
// A fixed count makes the maximum come from the same number of frames in each run; with more
// frames a rare slow one would be more likely to turn up.
BENCHMARK(BM_LongestFrameWhileSpeaking)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
