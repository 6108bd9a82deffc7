#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::audio {

// Reads a clip's samples in order, a piece at a time, so that a long clip plays without being
// held whole. Interleaved 16-bit samples, as many channels as the clip has. One thread at a time.
class SampleReader {
public:
    virtual ~SampleReader() = default;
    // Up to `frames` frames into `out`; fewer only at the end of the stream or when it cannot be
    // read further (damaged data), then 0 from there on.
    virtual std::size_t read(std::int16_t* out, std::size_t frames) = 0;
    // Back to the first frame; false when that is not possible.
    virtual bool rewind() = 0;
};

} // namespace engine::audio
