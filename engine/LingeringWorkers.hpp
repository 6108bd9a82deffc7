#pragma once

namespace engine {

// Counts the worker threads left to finish a piece of work after their owner has gone (a sound
// device being opened or closed, a picture being decoded): nobody waits for them, and each holds
// what it uses. A process may end while some still run, but then without its exit handlers
// (std::_Exit), which would otherwise run beside them.
class LingeringWorkers {
public:
    static void started();
    static void ended();
    static int running();
};

} // namespace engine
