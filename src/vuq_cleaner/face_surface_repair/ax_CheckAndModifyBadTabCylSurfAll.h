// Tabulated cylinders whose sweeping curve is bad checked and modified.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_CHECK_AND_MODIFY_BAD_TAB_CYL_SURF_ALL_H
#define AX_CHECK_AND_MODIFY_BAD_TAB_CYL_SURF_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CheckAndModifyBadTabCylSurfAll();
int ax_CheckAndModifyBadTabCylSurfInBody(AX_ELEMENT* pzBody);

#endif
