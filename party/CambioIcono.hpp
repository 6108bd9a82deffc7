#pragma once

#include "engine/Component.hpp"

#include <string>

namespace party {

// One picture per language for the Image on its object (a logo with words in it).
class CambioIcono : public engine::ComponentOf<CambioIcono> {
public:
    std::string iconSpain;
    std::string iconIngles;
    std::string iconFrances;
    std::string iconAleman;
    std::string iconChino;
    std::string iconItaliano;
    std::string iconPortugues;

    static void declareOperations(engine::OperationTable& table);

    void awake() override { CompruebaIcono(); }
    void start() override { CompruebaIcono(); }

    void CompruebaIcono();

private:
    const std::string* icon(int index) const;
};

} // namespace party
