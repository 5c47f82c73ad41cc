// The records of one opposite-side edge search, shared by the search and the
// construction of its attributes: one record per loop, its uv-curves seen in
// loop direction (starting at the loop's longest edge) with their samples
// and the per-edge lists of partners found. They live for one call.
#ifndef ST_OPPOSITE_EDGE_SEARCH_DATA_H
#define ST_OPPOSITE_EDGE_SEARCH_DATA_H

#include "hdr/ax_ElementRecord.h"

#include <list>
#include <vector>

namespace spopp {

struct EdgeSample {
    double dParam = 0.0;  // on the edge's own curve
    double adPoint[3] = {0.0, 0.0, 0.0};
    double adDeriv[3] = {0.0, 0.0, 0.0};  // of the curve in loop direction
};

// One entry of a pair list; both edges of a pair hold one for each other,
// with the same distance and flags.
struct OppEdgeInfo {
    int iLoop = -1;
    int iEdge = -1;
    double dDist = 0.0;
    bool bSameDirection = false;
    bool bBothPlanar = false;
    bool bShortest = false;
    int iSerial = 0;  // tells equal entries apart while lists change
};

struct OrientedEdge {
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzUvc = nullptr;
    bool bFound = false;       // has a partner; not searched from again
    bool bInSequence = false;  // already on an edge-sequence attribute
    int iSense = 1;            // +1 the uv-curve runs along the edge curve
    int iMiddle = 0;
    std::vector<EdgeSample> vSample;
    std::list<OppEdgeInfo> lPair;  // appended at the end; order decides ties
};

struct EdgeLoopShape {
    AX_ELEMENT* pzLoop = nullptr;
    std::vector<OrientedEdge> vEdge;
};

using LoopShapes = std::vector<EdgeLoopShape>;

// The marker of the loop; a failed query is logged under acCaller and
// counts as unmarked.
bool IsMarkedLoop(AX_ELEMENT* pzLoop, const char* acCaller);

// Prunes the pair lists (bridge mode) and builds the attributes; the array
// from ax_calloc. Throws after logging.
void st_BuildBridgeFaces(const double adTol[3], LoopShapes* pvLoop, int iMode, int* pnAttr, AX_ELEMENT*** papzAttr);

} // namespace spopp

#endif
