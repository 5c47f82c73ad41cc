// Trims base surfaces, avoids poles, divides closed faces, deletes short curves and removes slivers of the input body.
#ifndef ST_PREPROCESSORGBODY_H
#define ST_PREPROCESSORGBODY_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_PreProcessOrgBody(_AX_BODY*);

#endif
