// Healing steps on curves and surfaces whose control points crowd together
// at an end or a boundary (a badly degenerate end).
#ifndef AX_AVOID_CPT_CONCENTRATED_ALL_H
#define AX_AVOID_CPT_CONCENTRATED_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// What a pass carries: whether to approximate, and the check mode.
struct AX_CPT_CONCENTRATED {
    int bApproximate;
    int iMode;
};

// AVOID_CPT_CONCENTRATED v: 1 curves (mode 1) then surfaces (mode 1); 2
// curves (mode 2); 3 surfaces (mode 3); others nothing. The second form
// approximates only where APPROXIMATE_CRV (APPROXIMATE_SRF) is 0.
int ax_AvoidCptConcentratedAll(int iValue);
int ax_AvoidCptConcentratedAll2(int iValue);
int ax_AvoidCptConcentratedInBody(AX_ELEMENT* pzBody, int iValue, int bSecondForm);

// lWork: an AX_CPT_CONCENTRATED*. 1 "NULL input"; 2 "invalid input
// (iSwitch)" for a curve mode other than 1 or 2.
int st_AvoidCurveWithCptConcentrated(AX_ELEMENT* pzEdge, int64_t lWork);
int st_AvoidSurfaceWithCptConcentrated(AX_ELEMENT* pzTSur, int64_t lWork);
// Better when fewer orders, or fewer points in a direction free of flagged
// boundaries. 1 null output.
int st_CheckNewSurfIsBetter(const NF_SURFACE* pzOld, const NF_SURFACE* pzNew, const int aiOldFlag[4],
                            const int aiNewFlag[4], int* pbBetter);

#endif
