// General steps from convexo-concave STEdge pairs: pairs that continue each
// other at their ends (across the SVertex, G1 at the first candidate) are
// chained into one sequence, and each chain becomes one general-step
// attribute with its wall faces, its convex-side faces (side 0), its
// concave-side faces (side 1) and the greatest wall height met.
//
// Results: 0, or 99 after logging the failure under the function's name.
#ifndef ST_CREATE_STEP_ATTRIBUTE_SIMPLE_H
#define ST_CREATE_STEP_ATTRIBUTE_SIMPLE_H

#include "hdr/ax_ElementRecord.h"

#include <deque>
#include <utility>
#include <vector>

// (convex STEdge, concave STEdge) pairs in chain order.
using st_STEdgePairChain = std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>;
// An STEdge with its terminal (1 start, 2 end) at a vertex.
using st_STEdgeCandidates = std::deque<std::pair<AX_ELEMENT*, int>>;

int st_CreateStepAttributeSimple(AX_ELEMENT* pzBody);
// An entry taken into a chain is cleared (null). 0 also for an entry
// already cleared; -1 when the attribute's STEdge references are empty.
int st_CreateStepAttributeFromConnectedSTEdgePairs(int nAttr, AX_ELEMENT** apzAttr, int iIndex);
int st_StoreConnectedConvexoConcaveSTEdgePair(AX_ELEMENT* pzConvex, AX_ELEMENT* pzConcave, int eTerminal, int nAttr,
                                              AX_ELEMENT** apzAttr, st_STEdgePairChain* pvzChain,
                                              double* pdMaxHeight, double aadLoc[2][3], bool* pbIsClosed);
// -1 when the STEdge has no neighbour in its SLoop at that end.
int st_CollectAllCandidateSTEdgesAroundSVertex(AX_ELEMENT* pzSTEdge, int eTerminal,
                                               st_STEdgeCandidates* pzCandidates);
// The tangent at the STEdge's terminal, in the STEdge's sense; -1 without
// uv curves.
int st_GetTerminalVectorOfSTEdge(const double adTol[3], AX_ELEMENT* pzSTEdge, int eTerminal, double adVec[3]);
bool st_IsG1ContinuousSTEdges(AX_ELEMENT* pzSTEdgeA, int eTerminalA, AX_ELEMENT* pzSTEdgeB, int eTerminalB);
// The three arrays, in element-id order, are the caller's (ax_free).
int st_CollectFaces4StepAttr(const st_STEdgePairChain& vzChain, int* piNumWallFace, AX_ELEMENT*** papzWallFace,
                             int* piNumConvexSideFace, AX_ELEMENT*** papzConvexSideFace, int* piNumConcaveSideFace,
                             AX_ELEMENT*** papzConcaveSideFace);

#endif
