// Builds the fillet attributes of the body anew.
#ifndef ST_RECREATEFILLETATTRINBODY_H
#define ST_RECREATEFILLETATTRINBODY_H

#include "hdr/ax_ElementRecord.h"

// Deletes every fillet attribute, runs the fillet check on all faces with
// dValue3, and deletes the non-target fillet-face attributes it made. 0;
// 99 (logged).
int st_RecreateFilletAttrInBody(AX_ELEMENT* pzBody, double dValue3);

#endif
