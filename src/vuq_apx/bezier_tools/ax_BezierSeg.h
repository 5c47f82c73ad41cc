// One Bezier segment of a curve with its parameter interval, and the
// operations that cut a curve into segments, split them, measure them and
// join them back into one curve.
#ifndef AX_BEZIER_SEG_H
#define AX_BEZIER_SEG_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

struct AX_BEZIER_SEG {
    int32_t iNumCpt;     // control points (the order)
    int32_t iRational;   // 1 when the source curve is really rational
    double dStart;       // parameter interval on the source curve
    double dEnd;
    double dAllowance;   // deviation the reductions of this segment may still use
    double* adCpt;       // iNumCpt homogeneous (x, y, z, w) quadruples
    int32_t iNumOrgCpt;
    double* adOrgCpt;    // the points at extraction, carried along
};

// adTol below: distance, small (knot comparison, rationality), allowed
// deviation. Records and lists come from ax_calloc; out pointers keep their
// value on failure.

// 0; 1 null out; 2 a negative count; 11 record, 12 array allocation.
int ax_AllocateBezierSeg(int n, int nOrg, AX_BEZIER_SEG** ppzOut);
// 0; 1 null argument; 11 allocation.
int ax_CopyBezierSeg(const AX_BEZIER_SEG* pzSrc, AX_BEZIER_SEG** ppzOut);
// 0 (also when *ppzSeg is null); 1 null address.
int ax_FreeBezierSeg(AX_BEZIER_SEG** ppzSeg);
// Releases n segments of a list and the list. 0; 1 null address.
int ax_FreeBezierSegList(int n, AX_BEZIER_SEG*** pppzSegs);

// Every segment of a curve, each with dAllowance = adTol[2]. A curve whose
// knots are not in exact Bezier layout is refined on a copy. 0; 1 null
// out; 21 nwCpyNbs; 22 nwMdfKnt; 23 cutting the refined
// copy; 24 the knots cannot be brought into Bezier layout (unclamped ends,
// a break of full multiplicity); 31 cutting the curve itself.
int ax_GetBezierSegment(const double adTol[3], const NW_CURVE* pzCrv, int* pnSeg, AX_BEZIER_SEG*** pppzSegs);
// Whether the knot vector is exactly: order-fold ends, (order-1)-fold
// interior breaks (values equal within dTol).
bool ax_HasBezierKnotLayout(double dTol, const NW_CURVE* pzCrv);

// One curve through joined segments of one point count; junction points
// come from the earlier segment. 0; 1 null; 2 count below 1; 3 point counts
// differ; 11, 12 allocation; 21 nwStNURB.
int ax_MakeNbcFromBezierSeg(int nSeg, AX_BEZIER_SEG* const* ppzSegs, NW_CURVE** ppzOut);

// k pieces of equal parameter length covering the segment, each of its
// degree. 0; 1 null; 2 k above the split limit; 11 k below 1 or the list;
// 12 the working copy; 13 the work array; 21 the subdivision; 23, 24 a piece.
int ax_SplitBezierSegment(const AX_BEZIER_SEG* pzSeg, int iAlpha, int k, AX_BEZIER_SEG*** pppzPieces);
// Highest forward difference of the (x, y, z) parts. 0; 1 null; 2 rational.
int ax_CalcForwardDiffBezierSegment(const AX_BEZIER_SEG* pzSeg, double adD[3]);

// *pbRational 1 when the weights of the curve differ by more than dTol from
// each other (equal weights describe a polynomial curve whatever the
// record's flag says). 0; 1 null.
int ax_IsReallyRationalCurve(double dTol, const NW_CURVE* pzCrv, int* pbRational);

// A curve whose weights are all equal made plain: points divided by their
// weight and the rational flag cleared (a plane curve keeps its layout and
// flag). 0; 1 null.
int ax_ClearEqualWeights(NW_CURVE* pzCrv);

// Largest number of pieces one segment may be split into.
constexpr int AX_BEZIER_SPLIT_LIMIT = 100000;

#endif
