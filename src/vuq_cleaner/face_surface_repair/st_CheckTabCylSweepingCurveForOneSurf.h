// A tabulated cylinder whose projected sweeping curve intersects itself, made general.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef ST_CHECK_TAB_CYL_SWEEPING_CURVE_FOR_ONE_SURF_H
#define ST_CHECK_TAB_CYL_SWEEPING_CURVE_FOR_ONE_SURF_H

#include "hdr/ax_ElementRecord.h"

int st_CheckTabCylSweepingCurveForOneSurf(AX_ELEMENT* pzTSur);

#endif
