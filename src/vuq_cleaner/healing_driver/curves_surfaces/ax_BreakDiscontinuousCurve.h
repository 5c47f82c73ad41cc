// Edges broken at the discontinuities of their curves: knots of too high
// multiplicity (C1, C2) or geometric ones (cusps, G2 gaps), and curves with
// many corners replaced by a curve through their corner points.
#ifndef AX_BREAK_DISCONTINUOUS_CURVE_H
#define AX_BREAK_DISCONTINUOUS_CURVE_H

#include "hdr/ax_ElementRecord.h"

// One record per run, owned by the caller.
struct AX_BREAK_CONTEXT {
    double adTol[3];        // calculation tolerances
    int iLevel;             // 1: C1 or cusp breaks; 2: C2 or G2 breaks
    int bKnotMode;          // non-zero: knots of too high multiplicity
    double dG2GapLimit;     // -1.0 when unused
    int bFreeEdgesOnly;     // edges with a uv-curve are left alone
};

// The context of one run (tolerances from ax_GetTol; free edges only by
// switch 3 above 2). 0; 11 tolerances.
int st_InitBreakContext(int iLevel, int bKnotMode, double dG2GapLimit, AX_BREAK_CONTEXT* pzContext);
// The breaks of one edge by the context; every failure is recorded under
// "st_CheckOneEdge". 0 (also when nothing was broken) or the callee's code.
int st_CheckOneEdge(const AX_BREAK_CONTEXT* pzContext, AX_ELEMENT* pzEdge);
// st_CheckOneEdge for every edge (snapshot, progress 0 to 100, error mode 0).
int st_BreakCuspCrvInBody(AX_ELEMENT* pzBody, const AX_BREAK_CONTEXT* pzContext);
// Knot mode at the level. 0; 11 tolerances; 21 the walk over the edges.
int st_BreakCXDiscontinuousCurveInBody(AX_ELEMENT* pzBody, const int* piLevel);
// The edge's curve replaced by one of its order through its start, its
// corners (knots of multiplicity order - 1 or more) and its end. 0; 1
// "Curve does not look like polyline" (the curve kept) or the failing
// callee's code.
int ax_CreateCurveFromPoint(const AX_BREAK_CONTEXT* pzContext, AX_ELEMENT* pzEdge);

#endif
