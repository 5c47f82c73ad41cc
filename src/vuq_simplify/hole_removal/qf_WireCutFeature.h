// Wire cuts of the quick hole feature check: openings whose walls stand
// parallel to the opening direction and are open at both ends along it.
// A concave wall corner of the S-brep is tested as a seed; a connected
// group of wall faces is expanded over the neighbouring walls of the same
// cut. Face and edge sets are ordered by handle value.
#ifndef QF_WIRE_CUT_FEATURE_H
#define QF_WIRE_CUT_FEATURE_H

#include "vuq_simplify/hole_removal/qf_CheckOption.h"

#include "hdr/ax_ElementRecord.h"

#include <set>
#include <vector>

using QfElementSet = std::set<AX_ELEMENT*>;

// The wall angle of every perpendicularity test of the wire cuts (15 degrees).
const double QF_WIRE_CUT_WALL_ANGLE = 0.2617993877991494;

// Whether the S-edge is a concave corner of two walls open at both ends;
// when it is, the faces of its two S-faces join *pFaces and the UV curves of
// its two ST-edges join *pUvcs (neither set ever shrinks). 0 (also for no), 99.
int st_CheckSEdge4WireCutFeature(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody, AX_ELEMENT* pzSEdge,
                                 QfElementSet* pFaces, QfElementSet* pUvcs);
// The faces of one connected wall group with the neighbouring walls of the
// same cut, round by round, into *pResult (untouched when the groups share
// no height). The options are not read. 0, 99.
int st_ExpandWireCutFeature(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody, int nFace,
                            AX_ELEMENT* const* apzFace, QfElementSet* pResult);
// Faces joined across shared edges that run across the direction; the
// rest each alone (after the small-face test). 0, 99.
int st_SeparateFacesByEdgeParallel2OpeningDir(int nFace, AX_ELEMENT* const* apzFace, const double adDir[3],
                                              std::vector<QfElementSet>* pGroups);
// Adds a face whose neighbours among the faces being grouped all lie in one
// group, when its outer edges span less than a tenth of its inner ones.
// 0, 99.
int st_AppendSmallFaceSurroundedByOneGroup(AX_ELEMENT* pzFace, const QfElementSet& zAll, const double adDir[3],
                                           std::vector<QfElementSet>* pGroups, QfElementSet* pGrouped);
// Whether nothing of the body lies below the face's lowest edge or above its
// highest edge along the direction. No on any failure.
bool st_IsAdditionalFace4WireCut(AX_ELEMENT* pzFace, AX_ELEMENT* pzBody, const double adDir[3]);
// The face's edges with the lowest and highest middle along the direction
// (the earlier edge on a tie). 0, -1 no edge measured, 99.
int st_GetHiAndLoEdgeInFaceWRTDir(AX_ELEMENT* pzFace, const double adDir[3], AX_ELEMENT** ppzEdgeLo,
                                  AX_ELEMENT** ppzEdgeHi);
// Whether every edge of the S-edge joins its faces tangentially, bending
// concave on at least one side and convex on none. No on any failure.
bool st_IsConcaveSEdgeOfG1Con(AX_ELEMENT* pzSEdge);
// Whether every S-edge at the S-vertex has the convexity type (yes also
// without S-edges). No on any failure.
bool st_IsSVertexWithAllSpecifiedConvexitySEdge(AX_ELEMENT* pzSVertex, int eType);

#endif
