// Repairs driven by the error records of the body check: a record of the
// short-segment check and one of the self-intersecting surface check, each
// naming the element it was found on.
#ifndef CK_REPAIR_FROM_CHECK_ERROR_H
#define CK_REPAIR_FROM_CHECK_ERROR_H

#include "hdr/ax_ElementRecord.h"

// The record's edge loses its short segments at a length of the larger of
// the approximation tolerance and the check's threshold; where that fails
// (logged and cleared) the edge's curve is approximated instead. -1 for a
// record of another check; 0 repaired; 1 null record; 2 the record's type;
// 3 its edge; 4 the threshold; 5 the tolerances; 31 the approximation.
int ck_RepairCurveShortSeg(AX_ELEMENT* pzError);
// The record's face is recalculated without selection, healing, cleaning
// or division fallback. -1 for a record of another check; 1 null record; 2
// its type; 3 its face; else the recalculation's code.
int ck_RepairSurfaceSelfIntersect(AX_ELEMENT* pzError);

#endif
