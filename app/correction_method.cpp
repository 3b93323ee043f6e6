// The choice of the correction method: it changes the sample, and takes effect at the
// next Calculate.
#include "app/main_controller.hpp"

namespace app {

void MainController::CorrectionMethodChange() { w.modified = true; }

}  // namespace app
