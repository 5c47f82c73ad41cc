// The shortest curve length of a body: of every volume, then of the body's
// edges.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record naming
// itself.
#ifndef AX_UPDATE_SHORTEST_CRV_LENGTH_ALL_H
#define AX_UPDATE_SHORTEST_CRV_LENGTH_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_UpdateShortestCrvLengthInBody(_AX_BODY* pzBody);
// Every loaded body.
int ax_UpdateShortestCrvLengthAll();

#endif
