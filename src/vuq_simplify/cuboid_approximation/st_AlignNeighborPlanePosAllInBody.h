// Aligns the positions of neighbouring planes.
#ifndef ST_ALIGNNEIGHBORPLANEPOSALLINBODY_H
#define ST_ALIGNNEIGHBORPLANEPOSALLINBODY_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_AlignNeighborPlanePosAllInBody(_AX_BODY*);

#endif
