// The collection, ordering and removal of short edges that the short-curve
// removal's body driver and its face-set entry share.
#ifndef ST_REMOVE_SHORT_CRV_IN_BODY_H
#define ST_REMOVE_SHORT_CRV_IN_BODY_H

#include "vuq_cleaner/healing_driver/short_edges/ax_ShortCurveOption.h"

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The record as the traversals' user data, and back.
inline int64_t st_ShortCurveOptionData(AX_SHORT_CURVE_OPTION* pzOption)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(pzOption));
}
inline AX_SHORT_CURVE_OPTION* st_ShortCurveOptionOf(int64_t lOption)
{
    return reinterpret_cast<AX_SHORT_CURVE_OPTION*>(static_cast<intptr_t>(lOption));
}

// Traversal callback, the record as user data: appends the edge to
// shortCurves when it is short under the record's settings (filtered-out
// and degenerate edges are skipped). 0; 1 null; 11 curve; 12 degenerate
// flag; 13 short-edge test; 14 id; 99 exception.
int st_CollectShortCurve(AX_ELEMENT* pzEdge, int64_t lOption);
// Ascending length, then ascending id.
void st_SortShortCurve(AX_SHORT_CURVE_OPTION* pzOption);
// The INFO message of an edge about to go (message level 5).
void st_ShowShortCurve(const AX_SHORT_CURVE& zEntry);
// -1 short, 0 not, 11 the test failed.
int st_IsShortCurve(AX_ELEMENT* pzEdge, int64_t lOption);
// -1 some edge of the body is short, 0 none, 11 the traversal failed.
int st_IsExistShortCurveInBody(AX_ELEMENT* pzBody, AX_SHORT_CURVE_OPTION* pzOption);
// The entry's edge to remove, found again by id in every mode: a removal
// before it may have replaced or deleted it. Null when gone.
AX_ELEMENT* st_TakeShortCurveEdge(AX_ELEMENT* pzBody, const AX_SHORT_CURVE& zEntry);
// Of every chain of adjacent short edges in the sorted list, removes the
// shortest; *pnSelected the number selected (0 ends the caller's rounds).
// 0 also after a logged failure; 12 an exception.
int st_RemoveShortestCurveOfShortCurveSequence(AX_ELEMENT* pzBody, AX_SHORT_CURVE_OPTION* pzOption, int* pnSelected);
// One removal run over the body in the record's mode. 0; 11 the
// pre-rounds' collection; 12 a pre-round; 21 the collection; 31 an edge's
// vertices; 99 exception.
int st_RemoveShortCrvInBody(AX_ELEMENT* pzBody, AX_SHORT_CURVE_OPTION* pzOption);

#endif
