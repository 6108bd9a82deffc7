#pragma once

#include <string>

namespace shell {

// What the program says on screen about itself, in the seven languages of the language index
// (0 Spanish, 1 English, 2 French, 3 German, 4 Chinese, 5 Italian, 6 Portuguese; others read as
// Spanish).
class SystemNoticeTexts {
public:
    enum class Kind { DiskFull, NotSaved, AlreadyRunning };

    static const std::string& text(Kind kind, int language);
};

} // namespace shell
