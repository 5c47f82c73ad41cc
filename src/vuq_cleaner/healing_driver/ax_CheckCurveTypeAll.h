// Edge curve types checked by the type flags.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CHECK_CURVE_TYPE_ALL_H
#define AX_CHECK_CURVE_TYPE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CheckCurveTypeInBody(AX_ELEMENT* pzBody, int iTypeFlags);
int ax_CheckCurveTypeAll(int iTypeFlags);

#endif
