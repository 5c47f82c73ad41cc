// The shortest curve length of the volumes and edges updated.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_UPDATE_SHORTEST_CRV_LENGTH_ALL_H
#define AX_UPDATE_SHORTEST_CRV_LENGTH_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_UpdateShortestCrvLengthInBody(AX_ELEMENT* pzBody);
int ax_UpdateShortestCrvLengthAll();

#endif
