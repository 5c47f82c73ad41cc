// The parts of the judgement of a boundary loop that is convex only in
// stretches: the cap normals at the ends of a convex run, whether a face
// path between two caps stays near the cap planes, the hole attribute such
// a loop gives, and the absorption of small protrusions into a hole region.
// Results: 0, 99 after a logged failure, negative answers as given.
#ifndef ST_INCOMPLETE_CONVEX_BOUNDARY_H
#define ST_INCOMPLETE_CONVEX_BOUNDARY_H

#include "vuq_simplify/hole_recognition/st_RoundShapeData.h"
#include "vuq_simplify/hole_recognition/st_ShortestFacePath.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

// Appends the cap record to the run's data: sample 0 at the run's end on
// the end cap, sample 1 at its start on the start cap. -1 when a cap normal
// lies within 45 degrees of its terminal record's parent axis.
int st_AddNormalVectorsOnCapFacesAtTerminal(const double adTol[3], const std::vector<AX_ELEMENT*>& vConvexEdge,
                                            AX_ELEMENT* pzStartCap, AX_ELEMENT* pzEndCap,
                                            ST_ROUND_SHAPE_CHECK* pzData, double adTrmCod[6],
                                            AX_ELEMENT* apzTrmVtx[2]);

// Whether every face of the path after the first lies within the largest
// distance of the data's samples from the two touching planes. Plane i
// passes through terminal point i with normal i of the cap normal pair.
int st_IsFacePathNotFarAwayFromTouchingPoints(const double adTol[3], const double adTrmCod[6],
                                              const double adCapNormal[6], const std::vector<AX_ELEMENT*>& vPath,
                                              const st_FacePointCache& mapPoint, const ST_ROUND_SHAPE_CHECK& zData,
                                              bool* pbIsNotFarAwayFaces, double* pdMaxDistFromTouchingPlane);

// A pocket attribute for one convex run, a through attribute for two; the
// face set becomes the related faces.
int st_CreateHoleAttr4IncompleteConvexEdge(int nFace, AX_ELEMENT* const* apzFace, int nConvexRun,
                                           const st_ElementIdSet& setRelated, double dValue, AX_ELEMENT** ppzAttr);

// Faces of protrusion SFaces standing between two SFaces of the group that
// border the region enough become walls and join the candidate's faces.
int st_AdjustRegionByLocalProtrusion(int nFace, AX_ELEMENT* const* apzFace, st_ElementIdSet* psetCandidate);

// More than 30 % of the face's edge length borders the region; raises on
// a failing query.
bool st_IsSurroundedByRelatedFaceEnough(AX_ELEMENT* pzFace, const st_ElementIdSet& setRegion);

#endif
