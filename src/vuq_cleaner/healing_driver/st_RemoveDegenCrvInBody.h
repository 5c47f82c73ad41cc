// Removing the degenerate curves of a body. Least form: a body without
// degenerate edge curves has nothing to remove; one with them is refused.
#ifndef ST_REMOVE_DEGEN_CRV_IN_BODY_H
#define ST_REMOVE_DEGEN_CRV_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null body; 90 (logged) when there is a degenerate curve to remove.
int st_RemoveDegenCrvInBody(AX_ELEMENT* pzBody);

#endif
