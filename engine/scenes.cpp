/*
 * Moves between named scenes, one change at a time. A request joins a queue; when no change is
 * under way it is taken off, its name resolved to a factory or the fallback, the scene loaded if
 * need be, and the Will calls made. The Did calls follow at once or from a timer after a fade.
 * Scene code may request or remove scenes from inside these calls, so each call first checks that
 * its scene is still loaded.
 */
#include "engine/scenes.h"

#include <cstdio>
#include <deque>
#include <unordered_map>

#include "engine/log.h"

namespace vx {

struct Scenes::Impl : std::enable_shared_from_this<Scenes::Impl> {
    explicit Impl(Timers& t) : timers(t) {}

    Timers& timers;
    // Looked up by name only, never walked.
    std::unordered_map<std::string, Factory> factories;
    std::vector<Family> families;
    std::map<std::string, std::shared_ptr<Scene>> scenes;  // the loaded ones
    std::string current;
    std::string fallback;  // the game names it
    std::deque<std::pair<std::string, SceneOptions>> requests;

    // The change under way. Weak, so a scene removed during it is freed as
    // soon as nothing is running inside it.
    bool changing = false;
    std::string from, to;
    std::weak_ptr<Scene> leaving, entering;

    std::shared_ptr<Scene> loaded(const std::string& name) const {
        auto it = scenes.find(name);
        return it == scenes.end() ? nullptr : it->second;
    }

    // The scene, if it is still loaded as the same instance; holding the
    // result keeps it alive through the call made on it.
    std::shared_ptr<Scene> stillLoaded(const std::string& name, const std::weak_ptr<Scene>& scene) const {
        std::shared_ptr<Scene> s = scene.lock();
        return s && loaded(name) == s ? s : nullptr;
    }

    Factory ofFamilies(const std::string& name) const {
        // The newest first, as a later `define` wins: a game wired again on the same engine answers for its scenes.
        for (auto family = families.rbegin(); family != families.rend(); ++family)
            if (Factory factory = (*family)(name)) return factory;
        return {};
    }
    Factory factoryOf(const std::string& name) const {
        // A name defined outright beats every family, however new the family is.
        if (auto defined = factories.find(name); defined != factories.end()) return defined->second;
        return ofFamilies(name);
    }
    bool isDefined(const std::string& name) const { return factories.contains(name) || ofFamilies(name); }

    void request(const std::string& name, SceneOptions options) {
        requests.emplace_back(name, options);
        runRequests();
    }

    void runRequests() {
        // While a change is under way a request made from create, show or hide only queues here.
        // The loop that began the change, or the fade's timer, picks it up afterwards.
        while (!changing && !requests.empty()) {
            // Moved out of the queue before the pop, which destroys the front element.
            auto [name, options] = std::move(requests.front());
            requests.pop_front();
            begin(name, options);
        }
    }

    void begin(const std::string& name, SceneOptions options) {
        std::string target = name;
        if (!isDefined(target)) {
            if (!isDefined(fallback)) {
                logf("scenes", "no scene named \"%s\", nor the fallback \"%s\"; staying", name.c_str(),
                     fallback.c_str());
                return;
            }
            logf("scenes", "no scene named \"%s\"; going to \"%s\"", name.c_str(), fallback.c_str());
            target = fallback;
        }
        // Tested after the fallback is chosen, so an unknown name asked for while the fallback is
        // shown changes nothing.
        if (target == current && loaded(current)) {
            logf("scenes", "\"%s\" is already shown", target.c_str());
            return;
        }

        // Set before any scene code runs, so that a nested request cannot overwrite from, to,
        // leaving and entering.
        changing = true;
        from = current, to = target;
        leaving = loaded(current);
        entering = loaded(target);
        // A scene still loaded is shown again without a new create. If the factory makes none, the
        // current scene has had no hide call and stays.
        if (entering.expired() && !load(target)) {
            changing = false;
            return;
        }

        if (auto s = stillLoaded(from, leaving)) s->hide(ScenePhase::Will);
        if (auto s = stillLoaded(to, entering)) s->show(ScenePhase::Will);

        if (options.fade && options.timeMs > 0) {
            // With fade and timeMs 500 the Did calls come from this timer, and requests made
            // meanwhile wait for it. The weak pointer lets the timer outlive the Impl harmlessly.
            timers.after(options.timeMs, [weak = weak_from_this()] {
                if (std::shared_ptr<Impl> impl = weak.lock()) {
                    impl->complete();
                    impl->runRequests();
                }
            });
        } else {
            complete();
        }
    }

    // Runs the scene's module, then its create.
    bool load(const std::string& name) {
        Factory factory = factoryOf(name);  // a copy: the module may redefine its name
        std::shared_ptr<Scene> scene = factory();
        if (!scene) {
            logf("scenes", "the module of \"%s\" made no scene", name.c_str());
            return false;
        }
        // Registered before create, so a scene that removes itself there is found gone and gets no
        // show.
        scenes[name] = scene;
        entering = scene;
        scene->create();
        return true;
    }

    void complete() {
        // Empty when the entering scene was removed during the change. Set before the Did calls,
        // so they already see the new name.
        current = stillLoaded(to, entering) ? to : std::string();
        if (auto s = stillLoaded(from, leaving)) s->hide(ScenePhase::Did);
        if (auto s = stillLoaded(to, entering)) s->show(ScenePhase::Did);
        leaving.reset();
        entering.reset();
        changing = false;
    }

    void remove(const std::string& name) {
        auto it = scenes.find(name);
        if (it == scenes.end()) return;
        std::shared_ptr<Scene> scene = std::move(it->second);  // alive through its destroy
        // Erased before destroy, so scene code running there finds the name no longer loaded.
        scenes.erase(it);
        if (name == current) current.clear();
        scene->destroy();
    }
};

Scenes::Scenes(Timers& timers) : impl_(std::make_shared<Impl>(timers)) {}

void Scenes::define(const std::string& name, Factory factory) {
    if (!factory) {
        logf("scenes", "\"%s\" defined without a module; ignored", name.c_str());
        return;
    }
    // Replaces an earlier factory of that name; an instance already loaded stays as it is.
    impl_->factories[name] = std::move(factory);
}

void Scenes::defineFamily(Family family) { impl_->families.push_back(std::move(family)); }

bool Scenes::isDefined(const std::string& name) const { return impl_->isDefined(name); }

void Scenes::gotoScene(const std::string& name, SceneOptions options) { impl_->request(name, options); }

void Scenes::removeScene(const std::string& name) { impl_->remove(name); }

const std::string& Scenes::current() const { return impl_->current; }

// Names come in the map's sorted order, not in the order of loading.
std::vector<std::string> Scenes::loaded() const {
    std::vector<std::string> names;
    for (const auto& [name, scene] : impl_->scenes) names.push_back(name);
    return names;
}

bool Scenes::isLoaded(const std::string& name) const { return impl_->scenes.contains(name); }

std::shared_ptr<Scene> Scenes::scene(const std::string& name) const { return impl_->loaded(name); }

void Scenes::setFallback(const std::string& name) { impl_->fallback = name; }

}  // namespace vx
