// A broken curve repaired by filling its gaps or by making it C0.
#ifndef GM_REPAIR_GAP_CURVE_H
#define GM_REPAIR_GAP_CURVE_H

#include "nurbs/zb/zb_types.h"

// bFill set: nwMakeC0ConWithFillGap with dGapTol; else nwMakeC0Con (dGapTol
// not used). Their code.
int gm_RepairGapCurve(const double adTol[3], int bFill, double dGapTol, const NW_CURVE* pzCurve, int* piChanged,
                      NW_CURVE** ppzCurve);

#endif
