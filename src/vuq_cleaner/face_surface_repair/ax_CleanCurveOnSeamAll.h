// Curves on the seams of closed faces cleaned: every face of a body handed
// to the seam cleaning with the tight end fit.
#ifndef AX_CLEAN_CURVE_ON_SEAM_ALL_H
#define AX_CLEAN_CURVE_ON_SEAM_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model; the first body that fails ends
// the visit (error mode 1), as a seam left half cleaned would spoil the
// bodies after it. 0 or that body's code.
int ax_CleanCurveOnSeamAll();
// Every face of the body with ax_clnsem (tight fit), progress 0 to 100,
// error mode 0. 0; 1 "NULL pointer"; else the walk's own code.
int ax_CleanCurveOnSeamInBody(AX_ELEMENT* pzBody);

#endif
