// Named scenes. A scene's module (its factory) runs each time it is entered
// while not loaded. Going to a scene: load it if needed (create), then the old
// scene's hide "will", the new scene's show "will", then hide "did" and show
// "did" (after the fade time, if any). A scene may remove the scene being left
// during the change; its destroy runs at once and it gets no further calls.
// Scenes are held by shared_ptr, so a callback that leaves or removes its own
// scene finishes safely; deferred callbacks should capture shared_from_this().
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/timers.h"

namespace vx {

enum class ScenePhase { Will, Did };

class Scene : public std::enable_shared_from_this<Scene> {
public:
    virtual ~Scene() = default;
    virtual void create() {}
    virtual void show(ScenePhase) {}
    virtual void hide(ScenePhase) {}
    virtual void destroy() {}
};

struct SceneOptions {
    bool fade = false;
    double timeMs = 0;
};

class Scenes {
public:
    using Factory = std::function<std::shared_ptr<Scene>()>;

    explicit Scenes(Timers& timers);

    void define(const std::string& name, Factory factory);
    bool isDefined(const std::string& name) const;

    // Unknown names print an error and go to the fallback scene ("menu").
    void gotoScene(const std::string& name, SceneOptions options = {});
    // Runs the scene's destroy and unloads it; unknown or unloaded names do nothing.
    void removeScene(const std::string& name);

    const std::string& current() const { return current_; }
    std::vector<std::string> loaded() const;
    bool isLoaded(const std::string& name) const;
    std::shared_ptr<Scene> scene(const std::string& name) const;

    void setFallback(const std::string& name) { fallback_ = name; }

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
    Timers& timers_;
    std::string current_;
    std::string fallback_ = "menu";
};

}  // namespace vx
