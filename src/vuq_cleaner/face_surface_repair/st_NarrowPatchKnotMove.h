// Widening one narrow span by moving one of its knot lines into the
// neighbouring span: the neighbour gives up a piece of a chosen length,
// measured along a curve (the curve itself, or one iso-curve of a surface),
// and the narrow span takes it over. The new knot is inserted order - 1
// times, the copies of the moved knot collapse onto the narrow span's other
// knot and the control points between them go.
//
// Spans are counted on the distinct knots (merging tolerance adTol[1]);
// curves and surfaces are taken as normalised. Functions return 0, or 99
// after a record under their own name; the input is never changed and what
// they hand out is the caller's.
#ifndef ST_NARROW_PATCH_KNOT_MOVE_H
#define ST_NARROW_PATCH_KNOT_MOVE_H

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <vector>

// Where the moved knot goes: the parameter g in the span after the narrow
// span i (eDir AX_DIR_FORWARD) or before it (AX_DIR_AGAINST) such that the
// curve between g and the span's knot is a +- b long, found by bisection. 0
// found; -1 nothing to do (a or b not positive) or no span on that side
// (logged); -2 none of 51 tries fits; 99.
int st_GetParameterToMoveKnot(const double adTol[3], int32_t iSpan, double a, double b, int eDir,
                              const NW_CURVE* pzNbc, double* pdParam);

// A copy with the raw knot iKnot of direction eUV (or of the curve) set to
// the new value; the knots must stay non-decreasing.
int st_ModifyKnot(const NF_SURFACE* pzNbf, int eUV, int32_t iKnot, double dKnotNew, NF_SURFACE** ppzNbfNew);
int st_ModifyKnot(const NW_CURVE* pzNbc, int32_t iKnot, double dKnotNew, NW_CURVE** ppzNbcNew);

// A copy without the listed control points (ascending, 1 .. count - 1,
// counted on the input) and without the knot after each of them.
int st_RemoveCpnt(const NW_CURVE* pzNbc, const std::vector<int32_t>& vIndex, NW_CURVE** ppzNbcNew);
// A copy without the listed control-point columns (u) or rows (v) and
// without the knot after each of them in that direction.
int st_RemovePatchInU(const NF_SURFACE* pzNbf, int32_t nEntry, const int32_t* aiIndex, NF_SURFACE** ppzNbfNew);
int st_RemovePatchInV(const NF_SURFACE* pzNbf, int32_t nEntry, const int32_t* aiIndex, NF_SURFACE** ppzNbfNew);

// Span i of the curve takes a piece a long (within b) from its neighbour in
// direction eDir. *pbModified 1 with the new curve; 0 and nothing handed out
// when nothing moved (a not positive, a one-segment curve, no fitting
// parameter).
int st_MoveCpntOnCurve(const double adTol[3], int32_t iSpan, double a, double b, int eDir, const NW_CURVE* pzNbc,
                       int* pbModified, NW_CURVE** ppzNbcNew);

// Span i of direction eUV takes a piece a long (within b), measured on the
// iso-curve on which the other parameter is t, from its neighbour: the
// whole knot line moves. *ppzNbfNew stays null when nothing moved.
int st_MoveCpntAtOneNarrowPatch(const double adTol[3], int eUV, int32_t iSpan, double t, double a, double b,
                                int eDir, const NF_SURFACE* pzNbf, NF_SURFACE** ppzNbfNew);

#endif
