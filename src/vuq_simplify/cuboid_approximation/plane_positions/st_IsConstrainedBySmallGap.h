// What both ways of keeping small gaps between parallel planes share: the
// rule that two planes are held by a small gap, the overlap of two plane
// regions, and the shell a plane belongs to.
#ifndef ST_IS_CONSTRAINED_BY_SMALL_GAP_H
#define ST_IS_CONSTRAINED_BY_SMALL_GAP_H

#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

// Whether the parallel (or opposite) planes pzChk and pzCurr of one axis
// face each other across a gap no wider than the gap to keep, allowing the
// thickness behind a check plane of side +1 and behind a current plane of
// side -1. *pdPosFromSmallGap (required) receives the check plane's
// position, and on true the current position plus the gap; *pdGap (may be
// null) the gap. False also after an exception (logged).
bool st_IsConstrainedBySmallGap(vuq::ST_PLANE_VALIDATION_DATA* pzChk, double dThicknessChk,
                                vuq::ST_PLANE_VALIDATION_DATA* pzCurr, double dThicknessCurr,
                                const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, double* pdPosFromSmallGap, double* pdGap);

// Both in-plane intervals of the two 2D boxes overlap by more than
// dMinWidth.
bool st_IsRealOverlappingRangeBetweenPlanes(const double ad2DBoxA[4], const double ad2DBoxB[4], double dMinWidth);

namespace vuq {

// The shell of the first face of the plane's first core S-face that has
// faces; null when there is none, and after a failure (logged). (In this
// namespace: other subsystems have functions of this name for edges.)
AX_ELEMENT* st_GetRelatedShell(ST_PLANE_VALIDATION_DATA* pzData);

} // namespace vuq

#endif
