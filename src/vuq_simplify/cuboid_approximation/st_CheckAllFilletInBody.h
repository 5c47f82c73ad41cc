// Fillet recognition, consistency and attribute re-creation.
#ifndef ST_CHECKALLFILLETINBODY_H
#define ST_CHECKALLFILLETINBODY_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_CheckAllFilletInBody(_AX_BODY*, double, double, double);

#endif
