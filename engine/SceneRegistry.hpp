#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

using SceneBuilder = std::function<void(Engine&)>;

// Scene builders by name.
class SceneRegistry {
public:
    void add(std::string name, SceneBuilder builder) {
        builders_[std::move(name)] = std::move(builder);
    }
    const SceneBuilder* find(std::string_view name) const {
        auto found = builders_.find(std::string(name));
        return found == builders_.end() ? nullptr : &found->second;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const auto& [name, builder] : builders_) {
            list.push_back(name);
        }
        return list;
    }

private:
    std::map<std::string, SceneBuilder> builders_;
};

} // namespace engine
