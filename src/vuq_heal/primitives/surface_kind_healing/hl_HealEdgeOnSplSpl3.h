// A new curve for a bad edge between two surfaces: their intersection
// recomputed from the old curve, or, when the edge runs along a side of the
// neighbouring surface B, a curve decided by how the face's surface A meets
// that side.
#ifndef HL_HEAL_EDGE_ON_SPL_SPL3_H
#define HL_HEAL_EDGE_ON_SPL_SPL3_H

#include "nurbs/zb/zb_types.h"

enum : int {
    HL_HEAL_FAILED = -1,
    HL_HEAL_NO_GEOMETRY = -100,   // no acceptable new geometry
    HL_HEAL_REFIT = -200,         // a new curve, but B has to be refitted
    HL_HEAL_VANISHES = -400,      // the intersection vanishes
    HL_HEAL_CHECK_REJECTED = -500 // refused in checking mode
};

// adTol: point coincidence, underflow, fitting. adUvA, adUvB: the edge's
// start vertex on A and B. iFormB: B's analytic form. *piFlagA, *piFlagB:
// the uv-curves' boundary flags, updated to the new curve. bCheck: refuse a
// recomputed curve that lies on the old one but whose ends moved more than
// model tolerance 6. *ppzNewCurve, *ppzNewSurfB (an extended B, or null)
// are the caller's; they are null unless the result is 0, -200 or -400.
// 0; -1; -100; -200; -400; -500 (see above).
int hl_HealEdgeOnSplSpl3(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurfA, NF_SURFACE* pzSurfB,
                         const double adUvA[2], const double adUvB[2], int iFormB, int* piFlagA, int* piFlagB,
                         int bCheck, NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewSurfB);
// bCheck 0.
int hl_HealEdgeOnSplSpl2(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurfA, NF_SURFACE* pzSurfB,
                         const double adUvA[2], const double adUvB[2], int iFormB, int* piFlagA, int* piFlagB,
                         NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewSurfB);

#endif
