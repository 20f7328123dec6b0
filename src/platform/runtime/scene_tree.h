// The loaded scenes and the life cycle of their nodes. The runtime owns it; reached through Scenes().
#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/runtime/node.h"

namespace torvane {

enum class LoadMode { Replace, Additive };

class SceneTree {
public:
    // Fills the empty root of a scene.
    using Builder = std::function<void(Node& root)>;

    SceneTree();

    void Register(std::string name, Builder builder);
    // Takes effect at the start of the next frame, one scene to a frame.
    void Load(std::string name, LoadMode mode = LoadMode::Replace);
    // The scene that was last loaded in place of the others; empty before the first.
    const std::string& ActiveScene() const { return activeScene; }
    bool IsLoaded(std::string_view name) const;

    // The parent of nodes that survive scene loads.
    Node& Kept() { return *kept; }
    Node& Root() { return root; }

    Event<const std::string&> sceneLoaded;

private:
    friend class Node;
    friend class Runtime;

    void RequestStart(Node& node) { starting.emplace_back(node); }
    void FreeAtEndOfFrame(std::vector<Node*> subtree) { doomed.push_back(std::move(subtree)); }

    void LoadNextScene();
    void StartNodes();
    void FixedUpdate() { Run(fixedUpdating, &Node::FixedUpdate, &Node::hasFixedUpdate); }
    void Update() { Run(updating, &Node::Update, &Node::hasUpdate); }
    void LateUpdate() { Run(lateUpdating, &Node::LateUpdate, &Node::hasLateUpdate); }
    static void Run(std::vector<Handle<Node>>& nodes, void (Node::*hook)(), bool Node::*hasHook);
    void FreeDestroyed();
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    void Clear();

    Node root;
    Node* kept = nullptr;
    std::string activeScene;
    std::map<std::string, Builder> builders;
    std::deque<std::pair<std::string, LoadMode>> pendingLoads;
    std::vector<Handle<Node>> starting, fixedUpdating, updating, lateUpdating;
    // Each a destroyed node followed by all that died with it.
    std::vector<std::vector<Node*>> doomed;
};

SceneTree& Scenes();

}  // namespace torvane
