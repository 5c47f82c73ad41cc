// The colour of every reference axis of the current model replaced by the
// nearest allowed colour of the mode.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_APPROXIMATE_AXIS_COLOR_IN_MODEL_H
#define AX_APPROXIMATE_AXIS_COLOR_IN_MODEL_H

#include "hdr/ax_ElementRecord.h"

int ax_ApproximateAxisColorInModel(int iMode);

#endif
