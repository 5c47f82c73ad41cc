// Pair records of two thin sides of a sliver and the curve tests on them.
//
// A side is a chain of (element, direction, curve) entries in loop order.
// The two sides of a sliver run against each other, so record i of side one
// faces record i of side two. Curves in the records are borrowed from the
// elements; ax_FreeTempEdgeData frees only the array.
#ifndef AX_TEMP_EDGE_DATA_H
#define AX_TEMP_EDGE_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

struct TempEdgeData {
    AX_ELEMENT* pzElement;  // edge (edge mode) or UV curve
    int iEdgeId;
    int iSign;              // +1 or -1
    int bCurveNotSet;
    NW_CURVE* pzCurve;      // borrowed
    double dDistance;       // between the paired curves, -1 unset
};
using AX_TEMP_EDGE_DATA = TempEdgeData;

struct AX_SIDE_ENTRY {
    AX_ELEMENT* pzElement;
    int iDirection;
    NW_CURVE* pzCurve;
};

// Pairs the elements of two chains that face each other within dTol: each
// element of chain one whose curve lies within dTol of an element of chain
// two (both ways, sampled) forms a pair with it; the others are the rest.
// iKind 1 two sides of one loop, 2 two loops; iOption is kept for callers.
// Out: *pbFound, *pnPair and the two pair arrays (ax_calloc, may be null
// when no pair), *pnRest and the rest elements (ax_calloc). 0, 1 null
// output, 2 bad counts, 11 allocation.
int ax_SetBreakData(double dTol, int iKind, int n1, const AX_SIDE_ENTRY* az1, int n2, const AX_SIDE_ENTRY* az2,
                    int iOption, int* pbFound, int* pnPair, TempEdgeData** ppz1, TempEdgeData** ppz2, int* pnRest,
                    AX_ELEMENT*** pppzRest);
// The same for chains of UV curves.
int ax_SetBreakDataUvc(double dTol, int iKind, int n1, const AX_SIDE_ENTRY* az1, int n2, const AX_SIDE_ENTRY* az2,
                       int iOption, int* pbFound, int* pnPair, TempEdgeData** ppz1, TempEdgeData** ppz2,
                       int* pnRest, AX_ELEMENT*** pppzRest);

// Whether curves a and b lie within dTol of each other (the larger of the
// two one-sided sampled distances), and that distance. 0, 1 null input.
int ax_CheckOnNbs4SliverFace(const double adTol[3], double dTol, NW_CURVE* pzA, NW_CURVE* pzB, int bOnlyOnePair,
                             int* pbWithin, double* pdDistance);
// Whether one closed curve collapses: its halves split at the point
// farthest from its start lie within dTol of each other.
int ax_CheckRemovableOneNbc4SliverFace(const double adTol[3], double dTol, NW_CURVE* pzCurve, int* pbCollapse);
// The point farthest from the curve's start: parameter and distance.
int ax_GetParameter2DivideClosedEdge(const double adTol[3], NW_CURVE* pzCurve, double* pdParam, double* pdDistance);

int ax_FreeTempEdgeData(int nRecord, TempEdgeData** ppz);
int ax_FreeTempUvcData(int nRecord, TempEdgeData** ppz);

#endif
