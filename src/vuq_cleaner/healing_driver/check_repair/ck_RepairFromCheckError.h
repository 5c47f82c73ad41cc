// Repairs driven by the error records of the body check: a record of the
// short-segment check and one of the self-intersecting surface check. Codes
// as in ck_RepairEdgeErrors.h: -1 another check's record (nothing changed,
// nothing pushed), 0 ran, 11 the type (a null record included), 21 the
// record, 22 the threshold, then the codes below (pushed).
#ifndef CK_REPAIR_FROM_CHECK_ERROR_H
#define CK_REPAIR_FROM_CHECK_ERROR_H

#include "hdr/ax_ElementRecord.h"

// Check 118: the record's edge loses its short segments at a length of the
// larger of the approximation tolerance and the check's threshold; where
// that fails (logged and cleared) the edge's curve is approximated
// instead. 23 the tolerances; 31 the approximation.
int ck_RepairCurveShortSeg(AX_ELEMENT* pzError);
// Check 113: every face of the record's trimmed surface is recalculated
// without selection, healing, cleaning or division fallback (each face
// found again before its turn; a failing face is logged). 31 the walk.
int ck_RepairSurfaceSelfIntersect(AX_ELEMENT* pzError);

#endif
