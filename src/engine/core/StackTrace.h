#pragma once

#include <string>
#include <vector>

namespace engine {

// Where the program was when it was captured. Capturing is cheap; the names are looked up only when the text is asked
// for.
class StackTrace {
public:
    // Begins at the caller.
    static StackTrace Capture();

    bool IsEmpty() const { return frames_.empty(); }
    // One frame a line, innermost first: the function, or the program and offset where the function has no name. The
    // console's own frames are left out.
    std::string Text() const;

private:
    std::vector<void*> frames_;
};

}  // namespace engine
