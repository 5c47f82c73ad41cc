// The recursive division of a trimmed surface of bad aspect, shared by the
// trimmed-surface and face forms of the repair.
#ifndef ST_REPAIR_TSUR_BAD_PROPORTION_RECURSIVE_H
#define ST_REPAIR_TSUR_BAD_PROPORTION_RECURSIVE_H

#include "hdr/ax_ElementRecord.h"

// Depth the repair starts at; each level passes one less.
enum : int { ST_BAD_PROPORTION_MAX_DEPTH = 100 };

// Results of a level that gave up; the trimmed surface stays as it is.
enum : int {
    ST_BAD_PROPORTION_NOT_TO_DIVIDE = -1,   // status 2: bad, but not to be divided
    ST_BAD_PROPORTION_RATIO_VANISHES = -2,  // the inverse ratio below underflow
    ST_BAD_PROPORTION_NO_DIVISION = -3,     // fewer than one division, or over 1000
    ST_BAD_PROPORTION_NO_PIECE = -4,        // the break gave nothing
    ST_BAD_PROPORTION_NOT_BROKEN = -5,      // the break gave the surface back
    ST_BAD_PROPORTION_TOO_DEEP = -100,      // "Too many calls"
};

// dLimit at least 2. bKnotGate: a surface with fewer than 40 distinct knots
// in u and in v is divided only when its single face has a UV curve
// farther than model tolerance 0 from its edge. The surface is cut across
// its long direction into n + 1 pieces of equal arc length along the
// iso-curve through the spot of the worst aspect, n the whole part of the
// aspect over the limit, and each piece is repaired again one level
// deeper; a piece that gives up (-1 .. -5) stays as it is. *piStatus
// (required) 0 good, 1 bad (divided when pieces are handed out), 2 bad and
// not to be divided. *pnTSur and *pppzTSur (both optional; ax_calloc,
// freed by the caller) the trimmed surfaces after a division, in order.
// 0 done (divided or not); -1 .. -5 and -100 above; 1 "invalid pointer"; 2
// "invalid limit value"; 5 tolerances or surface; 7, 8 knots; 11 the
// aspect; 15, 16 the faces; 17 model tolerance 0; 18 the gap test; 21 the
// iso-curve; 22 the parameters; 31 the break; 41 memory; 42 a piece failed.
int st_RepairTSurBadAspectRecursive(AX_ELEMENT* pzTSur, double dLimit, int bKnotGate, int* piStatus, int* pnTSur,
                                    AX_ELEMENT*** pppzTSur, int iDepth);

#endif
