// The pairing of the two long sides of a sliver, piece by piece: where a
// curve of one side ends inside a curve of the other, that curve is cut, so
// that piece k of side one faces piece k of side two.
//
// A side comes in as a chain of (element, direction, curve); side one is
// walked from its first element forward, side two from its last backward.
#ifndef AX_TEMP_EDGE_DATA_H
#define AX_TEMP_EDGE_DATA_H

#include "vuq_topology/illegal_face/ax_CheckOnNbs4SliverFace.h"

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>

// Division state of a piece.
enum : uint32_t {
    AX_TEMP_EDGE_WHOLE = 0,   // the whole element
    AX_TEMP_EDGE_FIRST = 1,   // ends at a break point
    AX_TEMP_EDGE_LAST = 2,    // starts at a break point
    AX_TEMP_EDGE_MIDDLE = 3,  // starts and ends at break points
};

struct TempEdgeData {
    AX_ELEMENT* pzElement;      // the edge or UV curve the piece comes from
    int iEdgeId;                // its id, written when edges are broken (0 until then)
    int iSign;                  // +1 the element runs along the side, -1 against it
    uint32_t uDivision;         // AX_TEMP_EDGE_*
    AX_ELEMENT* pzStartVertex;  // the vertex the piece's start is to be joined to, or null
    AX_ELEMENT* pzEndVertex;    // the same for its end
    NW_CURVE* pzCurve;          // owned, oriented like the element
    double dDistance;           // gap to the partner, -1 while unmeasured
};
using AX_TEMP_EDGE_DATA = TempEdgeData;

struct AX_SIDE_ENTRY {
    AX_ELEMENT* pzElement;
    int iDirection;     // +1 along the side, -1 against it
    NW_CURVE* pzCurve;  // in the element's own direction; borrowed
};
using AX_CHAIN_CURVE = AX_SIDE_ENTRY;

// Edge form. dTol: the sliver width (points closer count as one). iLoops 1:
// both sides of one loop, starting at a common point; 2: each side a
// closed loop. bTerminal (1 at every call site) refuses relations whose
// cut lies farther than underflow + dTol from the other curve. Out:
// *pbPaired 1 when a pairing was built, *pnPair pieces per side, the two
// piece arrays (free with ax_FreeTempEdgeData(*pnPair, ...)), and (both may
// be null) the elements left out of every pair (ax_free). 0 also when the
// sides do not pair (*pbPaired 0); 1 null flag or count; 2 null piece
// output or a loop count other than 1 or 2; 5 tolerances; 11 to 15
// memory; 21 (one loop) or 41 (two loops) a pairing step; 31 to 37 the
// two-loop start. On failure nothing is handed out.
int ax_SetBreakData(double dTol, int iLoops, int n1, const AX_SIDE_ENTRY* az1, int n2, const AX_SIDE_ENTRY* az2,
                    int bTerminal, int* pbPaired, int* pnPair, TempEdgeData** ppz1, TempEdgeData** ppz2,
                    int* pnRest, AX_ELEMENT*** pppzRest);
// The same for chains of UV curves (3 for a null piece output); free with
// ax_FreeTempUvcData.
int ax_SetBreakDataUvc(double dTol, int iLoops, int n1, const AX_SIDE_ENTRY* az1, int n2, const AX_SIDE_ENTRY* az2,
                       int bTerminal, int* pbPaired, int* pnPair, TempEdgeData** ppz1, TempEdgeData** ppz2,
                       int* pnRest, AX_ELEMENT*** pppzRest);

// Frees the curves of entries 0 to iLast (pass the count: the entry behind
// the last piece may hold a rest curve; a negative iLast frees none) and the
// array, clearing *ppz. 1 null pointer ("NULL pointer"), else 0.
int ax_FreeTempEdgeData(int iLast, TempEdgeData** ppz);
int ax_FreeTempUvcData(int iLast, TempEdgeData** ppz);

#endif
