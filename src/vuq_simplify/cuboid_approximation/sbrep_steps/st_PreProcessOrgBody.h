// Clean-up of the original body before an approximation run.
#ifndef ST_PREPROCESSORGBODY_H
#define ST_PREPROCESSORGBODY_H

#include "hdr/ax_ElementRecord.h"

// The checking pre-process, trimming of base surfaces (poles avoided),
// division of closed faces, removal of short curves and of sliver faces,
// in this order. A failing step is logged and the next one runs. 0; 99
// for a null body or an exception.
int st_PreProcessOrgBody(_AX_BODY* pzBody);

#endif
