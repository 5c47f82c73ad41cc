// Tabulated cylinders whose sweeping curve, seen along the sweep, crosses
// itself become general surfaces (their form stays attached).
#ifndef AX_CHECK_AND_MODIFY_BAD_TAB_CYL_SURF_ALL_H
#define AX_CHECK_AND_MODIFY_BAD_TAB_CYL_SURF_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0.
int ax_CheckAndModifyBadTabCylSurfAll();
// The body's trimmed surfaces, error mode 0: 0; 1 a null body; else the
// walk's code. A failing surface is logged (1, 2 tolerances; 3, 4 geometry,
// type; 11 the self-intersection check; 12 the retyping).
int ax_CheckAndModifyBadTabCylSurfInBody(AX_ELEMENT* pzBody);

#endif
