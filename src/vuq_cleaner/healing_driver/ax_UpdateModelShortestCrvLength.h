// The model's shortest curve length from those of its bodies.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_UPDATE_MODEL_SHORTEST_CRV_LENGTH_H
#define AX_UPDATE_MODEL_SHORTEST_CRV_LENGTH_H

#include "hdr/ax_ElementRecord.h"

int ax_UpdateModelShortestCrvLength();

#endif
