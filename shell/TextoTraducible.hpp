#pragma once

namespace shell {

// A text that follows the stored language. Header only.
class TextoTraducible {
public:
    virtual ~TextoTraducible() = default;

    // Applies the stored language now.
    virtual void CompruebaIdioma() = 0;
};

} // namespace shell
