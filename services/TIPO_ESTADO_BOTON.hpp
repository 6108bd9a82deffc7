#pragma once

#include <cstdint>

namespace services {

// Which kind of lockable button an unlock object serves.
enum class TIPO_ESTADO_BOTON : std::int32_t { ESTADO_CATEG_BLOQ = 0, ESTADO_FILTRO = 1 };

} // namespace services
