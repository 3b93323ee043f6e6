#pragma once

namespace app {

// Opening, calculating and saving a large sample allocates and frees tens of megabytes
// each time. Keeping freed memory in the process instead of handing it back to the
// system saves the cost of touching fresh pages again on the next run (a third of the
// time of an Open on a virtual machine). Call once at program start.
void keepFreedMemoryForReuse();

}  // namespace app
