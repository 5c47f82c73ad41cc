// Face groups of the face approximation: the work faces split along the
// separating edges and, where they wrap round an axis, into sectors of at
// most 120 degrees; the separating edges between two groups form a group.
// The axis of a point set also gives the reference frame of the fit.
#ifndef ST_BUILD_FACE_AND_EDGE_GROUP_RELATIONSHIP_H
#define ST_BUILD_FACE_AND_EDGE_GROUP_RELATIONSHIP_H

#include "vuq_simplify/step_removal/st_FaceApproximationRecords.h"

#include <vector>

int st_BuildFaceAndEdgeGroupRelationship(double dSliverTol, int nFace, AX_ELEMENT* const* apzFace, int nEdge,
                                         AX_ELEMENT* const* apzEdge, std::vector<ST_FACE_GROUP>* pvFaceGroup,
                                         std::vector<ST_SEPARATING_EDGE_GROUP>* pvEdgeGroup);

// The faces connected across their edges that are not separating ones,
// each such set once; a face that no such edge joins is a set of its own.
// 0; 99.
int st_GetFaceComponentsAcrossEdges(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                    std::vector<std::vector<AX_ELEMENT*>>* pvvComponent);

// Appends one or more groups for the faces of one component.
int st_GetFaceGroupFromFaces(double dSliverTol, const std::vector<AX_ELEMENT*>& vpzFace,
                             std::vector<ST_FACE_GROUP>* pvFaceGroup);
// 0; -1 no point could be made; 99.
int st_CalcSamplePointInFace(AX_ELEMENT* pzFace, ST_SAMPLE_POINT* pzSamplePoint);
bool st_IsFaceGroupNoNeed2Separate(const ST_SAMPLE_POINTS& vPoint);
int st_CalculateAxisDirectionFromNormalOfPoints(const ST_SAMPLE_POINTS& vPoint, ST_VEC3* padAxis, ST_VEC3* padX,
                                                ST_VEC3* padY, ST_VEC3* padAxisPoint);
// The mean angle in radians; -1 when none could be measured.
double st_CalcAverageAngleFromPointNormal2Axis(const ST_SAMPLE_POINTS& vPoint, const ST_VEC3& adAxis);
// The frame rows are X, Y and the axis direction.
bool st_CheckRefTransForLargeAngleRegion(const ST_SAMPLE_POINTS& vPoint, ST_VEC3* padAxisPoint, ST_FRAME* pzFrame);
int st_ProjectPointOntoPlane(const ST_VEC3& adPoint, const ST_VEC3& adPlanePoint, const ST_VEC3& adNormal,
                             ST_VEC3* padOut);
// Lines as a point and a direction. 0 with the intersection; -1 the lines
// make less than the minimum angle; -2, -3 the intersection lies on the
// wrong side of the reference point; 99.
int st_CalcIntLineLine(double dMinAngle, const std::array<double, 6>& adLine1, const std::array<double, 6>& adLine2,
                       const ST_VEC3& adReference, ST_VEC3* padOut);

#endif
