#pragma once

#include "engine/Log.hpp"
#include "engine/render/SpriteDecode.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::render {

// Decodes pictures on a worker, one after the other, so that a window's later screens find
// their sprites ready; whoever draws takes a finished one, or decodes it itself meanwhile.
class SpritePrefetch {
public:
    struct Job {
        std::string name;
        std::filesystem::path file;
    };

    // Decodes one job's picture on the worker; decodeSprite through the asset loader unless
    // given.
    using Decode = std::function<DecodedSprite(const Job&, Log&)>;

    SpritePrefetch(std::vector<Job> jobs, Log& log, Decode decode = {});
    // Stops the worker after the picture in hand. With a log a shared_ptr owns (the engine's),
    // it does not wait for that picture: the worker keeps the log and what it decodes, and ends
    // on its own, counted among the LingeringWorkers; otherwise it waits.
    ~SpritePrefetch();
    SpritePrefetch(const SpritePrefetch&) = delete;
    SpritePrefetch& operator=(const SpritePrefetch&) = delete;

    // The finished picture of `name`, handed over once; nothing while it is not done. A name
    // taken before it was done is not decoded any more (its drawer decodes it).
    std::optional<DecodedSprite> take(const std::string& name);
    std::size_t finished() const;

private:
    struct Work;

    std::shared_ptr<Work> work_;
    std::thread worker_;
};

} // namespace engine::render
