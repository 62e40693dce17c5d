// The benchmark world on Box2D alone: what the engine's frame is measured against.
#pragma once
#include <memory>

namespace bench {

class BareBox2d {
public:
    BareBox2d();
    ~BareBox2d();
    void frame();  // the sideways move, then one step of 1/60 s with the same listeners

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace bench
