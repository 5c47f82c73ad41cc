// The side faces of every general step of the body widened by fillet and
// fringe faces (iMode 1 or 2). Not built yet: it refuses with AX_RC_NOT_AVAILABLE
// and a record naming itself, the body unchanged.
#ifndef ST_EXPANDSIDEFACESALLINBODY_H
#define ST_EXPANDSIDEFACESALLINBODY_H

#include "hdr/ax_ElementRecord.h"

int st_ExpandSideFacesAllInBody(AX_ELEMENT* pzBody, int iMode);

#endif
