#include "engine/core/SavedComponents.h"

#include <memory>
#include <unordered_map>

namespace engine {

namespace {

struct Registry {
    std::unordered_map<std::string, std::unique_ptr<SavedComponents::Type>> byName;
    std::unordered_map<std::type_index, SavedComponents::Type*> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void SavedComponents::Add(Type type) {
    Registry& registry = TheRegistry();
    auto entry = std::make_unique<Type>(std::move(type));
    auto old = registry.byName.find(entry->name);
    if (old != registry.byName.end()) registry.byType.erase(old->second->type);
    registry.byType[entry->type] = entry.get();
    registry.byName[entry->name] = std::move(entry);
}

const SavedComponents::Type* SavedComponents::Find(const std::string& name) {
    const auto& byName = TheRegistry().byName;
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second.get();
}

const SavedComponents::Type* SavedComponents::Find(std::type_index type) {
    const auto& byType = TheRegistry().byType;
    auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

} // namespace engine
