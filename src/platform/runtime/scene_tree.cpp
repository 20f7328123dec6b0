/*
 * Turns load requests into scenes under one root and takes their nodes through start, updates and
 * destruction. Nodes wait in starting until StartNodes moves them to the update lists, and in
 * doomed until FreeDestroyed. The update lists hold handles, so dead nodes drop out of them.
 */
#include "platform/runtime/scene_tree.h"

#include <algorithm>

#include "platform/runtime/log.h"

namespace torvane {

SceneTree::SceneTree() {
    root.isRoot = root.awake = root.enabled = true;
    // Set up by hand: Add would call back into a tree that does not exist yet.
    kept = root.children.emplace_back(std::make_unique<Node>()).get();
    kept->parent = &root;
    kept->awake = kept->enabled = true;
}

void SceneTree::Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

void SceneTree::Load(std::string name, LoadMode mode) {
    if (!builders.contains(name)) Fatal(fmt::format("there is no scene \"{}\"", name));
    pendingLoads.emplace_back(std::move(name), mode);
}

bool SceneTree::IsLoaded(std::string_view name) const {
    return std::ranges::any_of(root.Children(), [&](const Node* scene) { return scene->Name() == name; });
}

void SceneTree::LoadNextScene() {
    if (pendingLoads.empty()) return;
    const auto [name, mode] = std::move(pendingLoads.front());
    pendingLoads.pop_front();
    if (mode == LoadMode::Replace) {
        for (Node* scene : root.Children()) {
            if (scene != kept) scene->Destroy();
        }
        // The replaced scenes get their OnDestroy and are freed here, before the new one is built,
        // instead of at the end of the frame.
        FreeDestroyed();
        activeScene = name;
    }
    Node& scene = root.Add<Node>();
    scene.SetName(name);
    builders.at(name)(scene);
    sceneLoaded.Raise(name);
}

void SceneTree::StartNodes() {
    while (!starting.empty()) {
        // The batch is taken out first, because Start may queue more nodes; the outer loop starts
        // those in the same call.
        for (const Handle<Node>& node : std::exchange(starting, {})) {
            if (!node) continue;
            // One that was switched off meanwhile asks again when it is next enabled.
            node->startRequested = node->enabled;
            if (!node->enabled) continue;
            for (auto* list : {&fixedUpdating, &updating, &lateUpdating}) list->push_back(node);
            node->Start();
        }
    }
}

void SceneTree::Run(std::vector<Handle<Node>>& nodes, void (Node::*hook)(), bool Node::*hasHook) {
    for (const Handle<Node>& handle : nodes) {
        if (Node* node = handle.Get(); node && node->enabled) (node->*hook)();
    }
    // The flag is read after the hooks, so an enabled node whose flag is false is still called
    // once before it leaves the list.
    std::erase_if(nodes, [&](const Handle<Node>& node) { return !node || !(node.Get()->*hasHook); });
}

void SceneTree::FreeDestroyed() {
    // Every OnDestroy runs before anything is freed, and may destroy more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // Copied, since an OnDestroy that destroys more nodes can make doomed grow and move the
        // inner vectors.
        for (Node* node : std::vector(doomed[i])) node->OnDestroy();
    }
    std::vector<std::unique_ptr<Node>> detached;
    // Everything is detached before anything is freed, so the pointers in later subtrees stay
    // valid even when one subtree lay inside another.
    for (const auto& subtree : std::exchange(doomed, {})) detached.push_back(subtree.front()->Detach());
}

void SceneTree::Pause(bool paused) {
    for (Node* node : root.FindAll<Node>()) {
        if (node->IsAlive()) node->OnApplicationPause(paused);
    }
}

void SceneTree::Focus(bool focused) {
    for (Node* node : root.FindAll<Node>()) {
        if (node->IsAlive()) node->OnApplicationFocus(focused);
    }
}

void SceneTree::Quit() {
    for (Node* node : root.FindAll<Node>()) {
        if (node->IsAlive()) node->OnApplicationQuit();
    }
}

void SceneTree::Clear() {
    const std::vector<Node*> scenes = root.Children();
    // Runs from the last child back, so the kept node, placed first by the constructor, goes last.
    std::for_each(scenes.rbegin(), scenes.rend(), [](Node* scene) { scene->Destroy(); });
    FreeDestroyed();
}

}  // namespace torvane
