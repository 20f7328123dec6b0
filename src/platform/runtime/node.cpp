/*
 * Keeps the tree of nodes and the state that follows from it. Creating, moving and switching a
 * node end in RefreshEnabled, which compares the wanted state with the last one announced, runs
 * the matching hook and goes on down the subtree. Destruction has two stages: lives end at once,
 * while the memory stays until the SceneTree frees it at the end of the frame.
 */
#include "platform/runtime/node.h"

#include <algorithm>
#include <limits>

#include "platform/runtime/log.h"
#include "platform/runtime/scene_tree.h"

namespace torvane {

Node::~Node() {
    // Youngest first, since later nodes lean on earlier ones.
    while (!children.empty()) {
        const std::unique_ptr<Node> child = std::move(children.back());
        children.pop_back();
    }
}

void Node::Adopt(Node* child) {
    children.emplace_back(child);
    child->parent = this;
    child->OnParentChanged();
    OnChildrenChanged();
    child->Awake();
    // Set after the hook, so OnEnable cannot run before Awake is done.
    child->awake = true;
    if (!IsAlive()) child->Destroy();
    child->RefreshEnabled();
}

std::unique_ptr<Node> Node::Detach() {
    const auto slot = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    parent->children.erase(slot);
    std::exchange(parent, nullptr)->OnChildrenChanged();
    return self;
}

void Node::Destroy() {
    if (!IsAlive()) return;
    SetActive(false);
    // OnDisable may itself have destroyed this node, which is then already queued for freeing.
    if (!IsAlive()) return;
    // Gathered before any of these lives ends, since Visit skips a dead node with all below it.
    std::vector<Node*> doomed = FindAll<Node>();
    for (Node* node : doomed) node->EndLife();
    Scenes().FreeAtEndOfFrame(std::move(doomed));
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    if (parent) parent->OnChildrenChanged();
    RefreshEnabled();
}

bool Node::IsActiveInHierarchy() const {
    return IsActive() && (parent ? parent->IsActiveInHierarchy() : isRoot);
}

void Node::RefreshEnabled() {
    // Reads the parent's announced state, so a parent must be refreshed before its children.
    const bool shouldBeEnabled = awake && IsActive() && (parent ? parent->enabled : isRoot);
    if (enabled == shouldBeEnabled) return;
    enabled = shouldBeEnabled;
    if (enabled) {
        // Start is requested on the first enabling, and not again when the node is switched back
        // on.
        if (!std::exchange(startRequested, true)) Scenes().RequestStart(*this);
        OnEnable();
    } else {
        OnDisable();
    }
    // A copy, since the hooks may add or move children.
    for (Node* child : Children()) child->RefreshEnabled();
}

void Node::SetParent(Node& newParent) {
    if (!IsAlive()) return;
    if (newParent.IsInside(*this)) Fatal("a node cannot be moved below itself");
    newParent.children.push_back(Detach());
    parent = &newParent;
    OnParentChanged();
    newParent.OnChildrenChanged();
    // A node moved below a destroyed one shares its fate.
    if (!newParent.IsAlive()) Destroy();
    RefreshEnabled();
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    Node& home = *parent;
    std::unique_ptr<Node> self = Detach();
    // The index counts with the node taken out: in A, B, C, moving A to 1 gives B, A, C.
    const int place = std::clamp(index, 0, static_cast<int>(home.children.size()));
    home.children.insert(home.children.begin() + place, std::move(self));
    parent = &home;
    home.OnChildrenChanged();
}

void Node::BringToFront() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void Node::Visit(const std::function<void(Node&)>& visit) {
    if (!IsAlive()) return;
    visit(*this);
    for (const auto& child : children) child->Visit(visit);
}

}  // namespace torvane
