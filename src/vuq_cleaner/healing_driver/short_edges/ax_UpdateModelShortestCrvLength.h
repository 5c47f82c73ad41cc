// The model's shortest curve length, the least of its bodies' set ones.
#ifndef AX_UPDATE_MODEL_SHORTEST_CRV_LENGTH_H
#define AX_UPDATE_MODEL_SHORTEST_CRV_LENGTH_H
#include "hdr/ax_ElementRecord.h"
// 0; 1 no current model; 11 the walk over the bodies; 12 storing.
int ax_UpdateModelShortestCrvLength();
#endif
