// Builds the fillet attributes of the body anew.
#ifndef ST_RECREATEFILLETATTRINBODY_H
#define ST_RECREATEFILLETATTRINBODY_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_RecreateFilletAttrInBody(AX_ELEMENT* pzBody, double dValue3);

#endif
