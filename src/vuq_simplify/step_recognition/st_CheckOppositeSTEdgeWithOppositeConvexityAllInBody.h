// Walls of general steps between opposite STEdges of opposite convexity:
// on each SFace with both convex and concave STEdges, the opposite
// uv-curve pairs across it are searched, turned into STEdge-pair records
// (side 0 always the convex STEdge), filtered by sharpness, height and
// wall angle, and, when the records cover the SFace's boundary, recorded as
// convexo-concave STEdge-pair attributes.
//
// Results: 0, or 99 after logging the failure under the function's name;
// predicates answer false after a failure.
#ifndef ST_CHECK_OPPOSITE_STEDGE_WITH_OPPOSITE_CONVEXITY_ALL_IN_BODY_H
#define ST_CHECK_OPPOSITE_STEDGE_WITH_OPPOSITE_CONVEXITY_ALL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/step_recognition/st_STEdgePairInfo.h"

#include <vector>

// dAngleTol in degrees (negative: the fixed 20-degree rules); with
// nTargetSFace below 1 every SFace of the body is visited.
int st_CheckOppositeSTEdgeWithOppositeConvexityAllInBody(AX_ELEMENT* pzBody, double dHeightLimit, double dAngleTol,
                                                         int iSearchOption, int nTargetSFace,
                                                         AX_ELEMENT* const* apzTargetSFace);
// dAngleTol in radians.
int st_CheckOppositeSTEdgeWithOppositeConvexityInSFace(AX_ELEMENT* pzSFace, double dHeightLimit, double dAngleTol,
                                                       int iSearchOption);
// pvzMadePair (may be null) gets every pair the search made, for the
// caller to delete with the temporary loops whose uv curves they name.
int st_GetOppositeSTEdgeFromSFace(double dHeightLimit, int nLoop, AX_ELEMENT* const* apzLoop, int iSearchOption,
                                  const st_Uvc2STEdgeMap& zUvc2STEdge, std::vector<st_STEdgePairInfo>* pvzInfo,
                                  st_SameConvexityMap* pzSameConvexity, std::vector<AX_ELEMENT*>* pvzMadePair);
int st_AddSTEdgePairInfo2Vector(AX_ELEMENT* pzPairAttr, AX_ELEMENT* const apzSTEdge[2], double dHeightLimit,
                                double dWidth, const double aadLoc[2][3], std::vector<st_STEdgePairInfo>* pvzInfo);
bool st_IsHighPairCrossingSmallerOne2BeIgnored(AX_ELEMENT* pzPairAttr, AX_ELEMENT* const apzSTEdge[2],
                                               const std::vector<st_STEdgePairInfo>& vzInfo);
int st_CalcLineLengthConnectingUvcPair(AX_ELEMENT* pzPairAttr, double adLineLength[2], double adSideLength[2]);
bool st_IsWallSFace(AX_ELEMENT* pzSFace, double dHeightLimit, const std::vector<st_STEdgePairInfo>& vzInfo,
                    const st_SameConvexityMap& zSameConvexity);
bool st_IsSFaceWithMixedConvexity(AX_ELEMENT* pzSFace);
int st_FixConvexityFlagInSLoop(AX_ELEMENT* pzSLoop);
// The SEdge's cached convexity, worked out from its edges and stored on
// first use (AX_SEDGE_CONVEXITY_UNKNOWN for mixed or open edges).
int st_GetSEdgeConvexityTypeFromSTEdge(AX_ELEMENT* pzSTEdge, int* peType);
bool st_IsSTEdge4SharpEdge(AX_ELEMENT* pzSTEdge);
// The angles between the wall and its neighbour at both locations and the
// angle between the two neighbours' normals (radians). -1 when a normal
// cannot be made unit length: there is no angle to judge by.
int st_CalcAngleBetweenWallAndAdjacentFaces(AX_ELEMENT* pzPairAttr, AX_ELEMENT* pzWallSFace,
                                            const double aadLoc[2][3], double adAngle[2],
                                            double* pdAngleBetweenSides);
double st_CalcSTEdgeLength(AX_ELEMENT* pzSTEdge);
bool st_IsUvcConsequtiveInLoop(AX_ELEMENT* const apzUvc[2]);
// The record's convex and concave STEdges are all of the loop of its main
// pair, whatever the number of edges round it. Such a pair bounds no wall.
bool st_IsSTEdgePairWholeLoop(const st_STEdgePairInfo& zInfo, const st_Uvc2STEdgeMap& zUvc2STEdge);
// Raises when an SLoop cannot be read.
st_SLoopPair st_GetSLoopPairFromSTEdgePair(AX_ELEMENT* pzSTEdge0, AX_ELEMENT* pzSTEdge1);

#endif
