#pragma once

#include <unordered_map>
#include <unordered_set>

namespace engine {

class Object;
class RefBase;

// While alive, every Ref copied or moved on this thread enrols here, so that after a tree
// is copied the Refs into the original tree can be pointed at the copy.
class CloneContext {
public:
    using Map = std::unordered_map<const Object*, Object*>;

    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* current();
    void Enrol(RefBase* ref) { refs_.insert(ref); }
    void Withdraw(RefBase* ref) { refs_.erase(ref); }
    // Points each enrolled Ref whose target is a key of `map` at the mapped object.
    void Remap(const Map& map);

private:
    std::unordered_set<RefBase*> refs_;
    CloneContext* previous_;
};

} // namespace engine
