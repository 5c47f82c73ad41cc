// The working record of one wall stretch between a convex and a concave
// STEdge: the opposite-uv-curve pairs found across it, the widest of them
// (the main pair) and the lengths that decide whether the SFace is a wall.
#ifndef ST_STEDGE_PAIR_INFO_H
#define ST_STEDGE_PAIR_INFO_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

struct st_STEdgePairInfo {
    AX_ELEMENT* pzMainPair = nullptr;
    AX_ELEMENT* pzConvexSTEdge = nullptr;
    AX_ELEMENT* pzConcaveSTEdge = nullptr;
    st_ElementIdSet zSTEdges;             // of every pair merged in
    std::vector<AX_ELEMENT*> vpzPairs;    // in order of arrival
    double dWidth = -1.0;                 // of the main pair
    double aadLoc[2][3] = {{0, 0, 0}, {0, 0, 0}};
    double adLineLength[2] = {0, 0};      // of the pair that made the record
    double adSideLength[2] = {0, 0};
};

// Each uv curve of a temporary loop made from an SLoop, to its STEdge.
using st_Uvc2STEdgeMap = std::map<AX_ELEMENT*, AX_ELEMENT*>;

// An SLoop pair, the smaller element id first.
using st_SLoopPair = std::pair<AX_ELEMENT*, AX_ELEMENT*>;
struct st_CompareSLoopPair {
    bool operator()(const st_SLoopPair& a, const st_SLoopPair& b) const
    {
        const KelCompareIdElementPtr less;
        if (less(a.first, b.first))
            return true;
        if (less(b.first, a.first))
            return false;
        return less(a.second, b.second);
    }
};
// STEdges of opposite pairs whose two STEdges have the same convexity.
using st_SameConvexityMap = std::map<st_SLoopPair, st_ElementIdSet, st_CompareSLoopPair>;

#endif
