/*
 * Turns a wording number into a pointer to the component's own string, so the result is valid only
 * while the question lives.
 */
#include "ballgame/question.hpp"

#include <array>

namespace ballgame {

const std::string* question::wording(int k) const {
    const std::array<const std::string*, 8> all = {
        &textQuestion,        &textQuestion2,        &textQuestion3,        &textQuestion4,
        &textEnglishQuestion, &textEnglishQuestion2, &textEnglishQuestion3, &textEnglishQuestion4};
    return k >= 0 && k < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(k)] : nullptr;
}

} // namespace ballgame
