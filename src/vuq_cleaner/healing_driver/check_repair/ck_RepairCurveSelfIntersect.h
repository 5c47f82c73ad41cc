// Repair of an edge whose 3D curve crosses itself, from its check-132
// record: the curve is replaced by its projection onto one of the edge's
// faces when that projection is free of crossings; otherwise the edge is
// broken at the crossing parameters and every piece that still crosses
// itself is repaired in turn from its own new record.
#ifndef CK_REPAIR_CURVE_SELF_INTERSECT_H
#define CK_REPAIR_CURVE_SELF_INTERSECT_H

#include "hdr/ax_ElementRecord.h"

// bUseThreshold: the check's threshold may lower the breaking tolerance
// (model tolerance 5, or 0 when the second calculation tolerance exceeds
// it). Bit 4 of switch 164 DIVIDE_SELFINT_CURVE: an edge that stays whole
// is broken at the middle of the crossing span. Switch 160
// KEEP_G1_CONTINUITY guards the projection. The repair of pieces goes at
// most AX_REPAIR_SELFINT_CURVE_DEPTH levels deep.
// 0 repaired or nothing to do; -1 not a check-132 record; 1 the record's
// type; 2 its data; 3 tolerances; 4, 5 model tolerances 0 and 5; 6 the
// threshold or fewer than two parameters; 31, 32 the breaking.
int ck_RepairCurveSelfIntersect(AX_ELEMENT* pzAttr, int bUseThreshold);
int ck_RepairCurveSelfIntersect(AX_ELEMENT* pzAttr);

enum : int { AX_DIVIDE_SELFINT_AT_MIDDLE = 4, AX_REPAIR_SELFINT_CURVE_DEPTH = 16 };

#endif
