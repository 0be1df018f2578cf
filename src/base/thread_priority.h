#pragma once
// Background work (filling a list, sorting, importing, deleting) gives way to
// the thread that paints and takes input: on a busy machine the window stays
// smooth and the work takes a little longer.

namespace vanto {

// Lowers the calling thread's scheduling priority a few steps below the
// process's (a nice value on Linux). Does nothing where that is not possible.
void lowerThisThreadPriority();

}  // namespace vanto
