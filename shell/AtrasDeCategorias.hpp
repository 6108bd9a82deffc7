#pragma once

namespace shell {

// The category screen's own back handling, which the back-key controller hands the next back
// press to once it closes a category panel. Header only.
class AtrasDeCategorias {
public:
    virtual ~AtrasDeCategorias() = default;

    virtual void DesactivaAtrasCateg() = 0;
};

} // namespace shell
