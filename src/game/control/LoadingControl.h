#pragma once

#include <memory>

namespace gorvane {

class Clip;

/// Shows the loading window, which takes all touches, while any work that raised it is unfinished.
class LoadingControl {
public:
    /// Puts its statics back as a new process has them, so that one test does not leave the next a game.
    static void reset();
    static void init(std::shared_ptr<Clip> window);

    /// Mode 1 gives the whole window that alpha; any other mode only its backdrop.
    static void startLoading(double alpha = 1, int mode = 1);
    /// The count may go below 0; the window then stays hidden until raises outnumber lowers again.
    static void endLoading();

    static bool isLoading() { return stack > 0; }

private:
    static inline std::shared_ptr<Clip> mc;
    static inline int stack = 0;
};

}  // namespace gorvane
