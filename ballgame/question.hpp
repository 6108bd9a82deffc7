#pragma once

#include "engine/Component.hpp"

#include <cstdint>
#include <string>

namespace ballgame {

// One question of a level: the icon that answers it and its Spanish and English wordings.
class question : public engine::ComponentOf<question> {
public:
    std::int32_t questionId = 0;
    std::string textQuestion;
    bool repeatQuestion = false;
    std::string textQuestion2;
    bool repeatQuestion2 = false;
    std::string textQuestion3;
    bool repeatQuestion3 = false;
    std::string textQuestion4;
    bool repeatQuestion4 = false;
    std::string textEnglishQuestion;
    bool repeatEnglishQuestion = false;
    std::string textEnglishQuestion2;
    bool repeatEnglishQuestion2 = false;
    std::string textEnglishQuestion3;
    bool repeatEnglishQuestion3 = false;
    std::string textEnglishQuestion4;
    bool repeatEnglishQuestion4 = false;

    // Wording k: 0..3 the Spanish ones, 4..7 the English ones; null for any other k.
    const std::string* wording(int k) const;
};

} // namespace ballgame
