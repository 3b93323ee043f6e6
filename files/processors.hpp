#pragma once
// The processors this process may run its threads on.

namespace files {

// The processors the process may use at once, at least one: those its CPU affinity
// allows, and no more than the quota of its control group buys (a quota of 2.5
// processors' time gives 3), where one is set.
int usableProcessors();

// The threads to start for work of `pieces` independent pieces: as many as asked
// (0: as many as there are usable processors), never more than the pieces.
int threadsFor(int pieces, int asked = 0);

}  // namespace files
