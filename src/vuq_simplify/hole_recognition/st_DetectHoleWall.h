// Hole walls found from the local shape of SLoops: for every SFace of a
// body, each of its SLoops is walked in its own direction and sampled at
// the Greville points of its edges; where the loop bends around a
// neighbouring SFace the way a hole's rim does (a right turn seen against
// the SFace's normal) and the SEdge to it is convex, the neighbour is a
// hole wall and the SFace its parent; across a concave SEdge it is a
// protrusion wall. Walls that meet a loop only at the ends of a fillet
// SEdge, and the clean-up of too complex children, live beside this in
// st_HoleWallAroundFillet. Results: 0, -1 where given below, 99 after a
// logged failure.
#ifndef ST_DETECT_HOLE_WALL_H
#define ST_DETECT_HOLE_WALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <array>
#include <vector>

// Turn classes of a loop, at a sample and for a whole oriented edge.
enum : int { ST_TURN_UNDETERMINED = 0, ST_TURN_CONVEX = 1, ST_TURN_CONCAVE = 2 };

struct ST_LOOP_SAMPLE {
    double dParam = 0.0;
    double adPoint[3] = {0, 0, 0};
    // Negated on a face reversed in its SFace, so all normals of an SFace agree.
    double adNormal[3] = {0, 0, 0};
    int iConvexity = ST_TURN_UNDETERMINED;
};

// One uv-curve of an STEdge, walked in the SLoop's direction.
struct ST_ORIENTED_EDGE {
    AX_ELEMENT* pzUvc = nullptr;
    int iDirection = 1;
    int iShapeClass = ST_TURN_UNDETERMINED;
    int iInnerLoop = 0;
    std::vector<ST_LOOP_SAMPLE> vSample;
    // Entry k: point k + 1 minus point k.
    std::vector<std::array<double, 3>> m_vecDirVecBetweenSamplePoint;
};

struct ST_STEDGE_SHAPE {
    AX_ELEMENT* pzSTEdge = nullptr;
    // The first SFace with faces across, reached over degenerate SFaces.
    AX_ELEMENT* pzNeighbor = nullptr;
    std::vector<AX_ELEMENT*> vCrossedSEdge;
    int iConvexity = -1;
    std::vector<ST_ORIENTED_EDGE> m_vecOrientedEdge;
};

using ST_SLOOP_SHAPE = std::vector<ST_STEDGE_SHAPE>;

int st_DetectHoleWallByLocalSLoopShape(AX_ELEMENT* pzBody, bool* pbFoundWall);
int st_DetectHoleWallAroundSFace(AX_ELEMENT* pzSFace, bool* pbFound);
int st_DetectHoleWallAroundSLoop(AX_ELEMENT* pzSLoop, int nFace, AX_ELEMENT* const* apzFace, const int* aeFaceDir,
                                 bool* pbFound, st_ElementIdSet* psetChild, st_ElementIdSet* psetProtrusionChild);

// -1 when a uv-curve lies on a face that is not one of the given faces.
int st_GetSLoopAllEdgeWithDirection(AX_ELEMENT* pzSLoop, int nFace, AX_ELEMENT* const* apzFace,
                                    const int* aeFaceDir, ST_SLOOP_SHAPE* pShape);
// -1 when the uv-curve has no 2D curve.
int st_BuildOrientedEdgeShapeInfo(AX_ELEMENT* pzUvc, int iDirection, int iFaceDirection, ST_ORIENTED_EDGE* pEdge);
int st_IsInnerLoopOfOneFace(const ST_SLOOP_SHAPE& shape, bool* pbIsInnerLoop);
// -1 for an empty shape.
int st_CalculateDirectionVectorsOfSLoop(ST_SLOOP_SHAPE* pShape);

int st_CalculateConvexityOfSLoopShape(ST_SLOOP_SHAPE* pShape);
int st_CalculateConvexityWithinOneOrientedEdge(const double adTol[3], ST_ORIENTED_EDGE* pEdge);
int st_CalculateConvexityAtTerminal(const double adTol[3], ST_ORIENTED_EDGE* pPrevious, ST_ORIENTED_EDGE* pCurrent,
                                    ST_ORIENTED_EDGE* pNext);
int st_CheckLoopShapeConvexity4Edge(ST_ORIENTED_EDGE* pEdge, bool bStrict);
int st_PropagateConcaveFlag2ColinearAdjacentSTEdge(const double adTol[3], ST_SLOOP_SHAPE* pShape);
int st_IsLinearOrientedEdge(const double adTol[3], const double adLinePoint[3], const double adLineDir[3],
                            const ST_ORIENTED_EDGE& edge, bool* pbIsOnLine);
// Raises (after logging) when either edge has no chords.
bool st_IsG1ContinuousOrientedEdges(const ST_ORIENTED_EDGE& first, const ST_ORIENTED_EDGE& second);

int st_DetectHoleWall(AX_ELEMENT* pzSLoop, ST_SLOOP_SHAPE* pShape, bool* pbFound, st_ElementIdSet* psetChild,
                      st_ElementIdSet* psetProtrusionChild);
// *piConvexity: 1 convex, 2 concave, -1 unknown.
int st_GetConvexityOfAnotherSideFaceByCurvature(AX_ELEMENT* pzSTEdge, int* piConvexity);
int st_IsConnectingAtOuterLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT* pzFace, bool* pbIsOuterLoopConnection);
int st_IsEdgesOnOuterLoop(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* pzLoop, bool* pbResult);
int st_IsFacesAdjacent2OuterLoop(int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT* pzLoop, bool* pbResult);
// Every oriented edge of the record lies on an inner loop of one face.
bool st_IsSTEdgeRelated2InnerLoop(const ST_STEDGE_SHAPE& record);

#endif
