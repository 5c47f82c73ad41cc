// Drops the general hole attributes lying on elements excluded from
// simplification.
#ifndef ST_REMOVE_SPECIFIED_GENERAL_HOLE_ATTR_IN_BODY_H
#define ST_REMOVE_SPECIFIED_GENERAL_HOLE_ATTR_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0; 99.
int st_RemoveSpecifiedGeneralHoleAttrInBody(AX_ELEMENT* pzBody);

#endif
