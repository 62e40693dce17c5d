// The benchmark world as the game runs it: the engine's whole frame with the
// bodies, 20 running tweens, 10 repeating timers and 200 display objects.
#pragma once
#include <cstddef>
#include <memory>

namespace bench {

class EngineFrame {
public:
    EngineFrame();
    ~EngineFrame();
    void frame();  // engine.advanceFrames(1)

    struct Census {
        std::size_t bodies, tweens, timers, displayObjects;
    };
    Census census() const;  // what the frames are working on, to print beside the times

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
