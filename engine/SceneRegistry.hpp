#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;
// Scenes whose names come from content: read when first needed, not at registration.
using SceneFamily = std::function<std::vector<std::pair<std::string, SceneBuilder>>()>;

// Scene builders by name.
class SceneRegistry {
public:
    void add(std::string name, SceneBuilder builder) {
        builders_[std::move(name)] = std::move(builder);
    }
    // `family` is listed the first time a name is looked up that no builder has yet, or when all
    // names are asked for. A name added one by one keeps its builder.
    void addFamily(SceneFamily family) { families_.push_back(std::move(family)); }

    const SceneBuilder* find(std::string_view name) const {
        auto found = builders_.find(std::string(name));
        if (found == builders_.end() && !families_.empty()) {
            listFamilies();
            found = builders_.find(std::string(name));
        }
        return found == builders_.end() ? nullptr : &found->second;
    }
    std::vector<std::string> names() const {
        listFamilies();
        std::vector<std::string> list;
        for (const auto& [name, builder] : builders_) {
            list.push_back(name);
        }
        return list;
    }

private:
    void listFamilies() const {
        std::vector<SceneFamily> families = std::move(families_);
        families_.clear();
        for (const SceneFamily& family : families) {
            for (auto& [name, builder] : family()) {
                builders_.emplace(std::move(name), std::move(builder));
            }
        }
    }

    // Grows when a family is listed, which a lookup may do.
    mutable std::map<std::string, SceneBuilder> builders_;
    mutable std::vector<SceneFamily> families_;
};

} // namespace engine
