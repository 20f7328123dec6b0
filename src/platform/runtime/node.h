// One object of a scene. A node owns its children and is owned by its parent; widgets, 3D objects and components are
// all nodes. A plain pointer to a node is fine while it is known to live as long as the holder; else use a Handle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/event.h"
#include "platform/runtime/owner.h"

namespace torvane {

class Node : public Owner {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // Creates a node as the last child. Its Awake has run when this returns.
    template <std::derived_from<Node> T, class... Args>
    T& Add(Args&&... args) {
        T* child = new T(std::forward<Args>(args)...);
        Adopt(child);
        return *child;
    }

    // The node and all below it stop at once (handles, tweens, routines, drawing) and are freed at the frame's end.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // An inactive node and all below it are not updated, laid out, drawn or touched.
    void SetActive(bool value);
    bool IsActive() const { return active && IsAlive(); }
    bool IsActiveInHierarchy() const;

    Node* Parent() const { return parent; }
    // Makes this the last child of another node. Local coordinates stay as they are.
    void SetParent(Node& newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    bool IsInside(const Node& ancestor) const;

    // The living children that are a T.
    template <class T = Node>
    std::vector<T*> Children() const {
        std::vector<T*> found;
        for (const auto& child : children) {
            if (T* match = dynamic_cast<T*>(child.get()); match && child->IsAlive()) found.push_back(match);
        }
        return found;
    }
    // Every T at or below this node, parents first, inactive ones included.
    template <class T>
    std::vector<T*> FindAll() {
        std::vector<T*> found;
        Visit([&](Node& node) {
            if (T* match = dynamic_cast<T*>(&node)) found.push_back(match);
        });
        return found;
    }
    // The first of those, with that name when one is given.
    template <class T>
    T* FindFirst(std::string_view withName = {}) {
        T* found = nullptr;
        Visit([&](Node& node) {
            if (!found && (withName.empty() || node.name == withName)) found = dynamic_cast<T*>(&node);
        });
        return found;
    }
    // The nearest T at or above this node.
    template <class T>
    T* FindAbove() {
        for (Node* node = this; node; node = node->parent) {
            if (T* match = dynamic_cast<T*>(node)) return match;
        }
        return nullptr;
    }

protected:
    // The life cycle. Awake: on creation, with the parent set. Start: before the first frame in which the node is
    // active, so after everything that was created with it. OnDestroy: at the end of the frame of Destroy.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // These three reach inactive nodes too.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // A child came, left, moved or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}

    // Includes children that are destroyed and not yet freed. For walks that change nothing.
    const std::vector<std::unique_ptr<Node>>& RawChildren() const { return children; }

private:
    friend class SceneTree;

    // Every frame while active. Private, because the defaults take the node off the list: overrides must not call them.
    virtual void FixedUpdate() { hasFixedUpdate = false; }
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }

    void Adopt(Node* child);
    std::unique_ptr<Node> Detach();
    void RefreshEnabled();
    void Visit(const std::function<void(Node&)>& visit);

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    bool active = true;
    // Whether OnEnable was the last of the pair to run.
    bool enabled = false;
    bool awake = false, startRequested = false, isRoot = false;
    bool hasFixedUpdate = true, hasUpdate = true, hasLateUpdate = true;
};

// A node with behaviour and no shape: a manager, or a helper attached to the node that it drives.
class Component : public Node {};

}  // namespace torvane
