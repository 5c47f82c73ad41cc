// Wall faces at all free-edge loops of a body.
#ifndef ST_BUILDWALLFACESATFREEEDGEALLINBODY_H
#define ST_BUILDWALLFACESATFREEEDGEALLINBODY_H

#include "hdr/ax_ElementRecord.h"
#include <vector>

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_BuildWallFacesAtFreeEdgeAllInBody(_AX_BODY*, double, std::vector<AX_ELEMENT*>*);

#endif
