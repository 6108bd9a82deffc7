#pragma once

namespace services {

// The indicators of a filter button, shown once its unlock is stored. Header only, so that the
// button's folder can implement it without linking this one.
class IndicadorActivado {
public:
    virtual ~IndicadorActivado() = default;

    virtual void IndicaBotonActivado() = 0;
};

} // namespace services
