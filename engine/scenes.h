// Named scenes. A scene's module (its factory) runs each time it is entered
// while not loaded. Going to a scene: load it if needed (create), then the old
// scene's hide "will", the new scene's show "will", then (after the fade time,
// if any) the new scene becomes current, and the old scene's hide "did" and
// the new scene's show "did" follow. A go-to asked for while a change is under
// way waits until that change is complete. A scene may remove the scene being
// left during the change; its destroy runs at once and it gets no further calls.
// A scene holds its deferred callbacks as Subscriptions, which end with it. A
// callback that leaves or removes its own scene may outlive that scene's object
// before it returns: after the go-to it uses only its locals and captures.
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
    // Many scenes by one function of the name, which gives the module of each name it knows and an empty
    // factory for any other: a game's floors, say, without a definition made for each whenever a game is
    // made. Asked only for a name that no `define` gave, the newest family first.
    using Family = std::function<Factory(const std::string& name)>;
    void defineFamily(Family family);
    bool isDefined(const std::string& name) const;

    // Unknown names print an error and go to the fallback scene the game has set
    // (none at first: then they change nothing). Going
    // to the scene already shown prints a line and changes nothing. Only a fade
    // with a time above 0 spreads the change over time.
    void gotoScene(const std::string& name, SceneOptions options = {});
    // Runs the scene's destroy and unloads it; unknown or unloaded names do nothing.
    // Removing the current scene leaves no current scene.
    void removeScene(const std::string& name);

    const std::string& current() const;
    std::vector<std::string> loaded() const;
    bool isLoaded(const std::string& name) const;
    std::shared_ptr<Scene> scene(const std::string& name) const;

    void setFallback(const std::string& name);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;  // shared so a pending fade timer can tell we are gone
};

}  // namespace vx
