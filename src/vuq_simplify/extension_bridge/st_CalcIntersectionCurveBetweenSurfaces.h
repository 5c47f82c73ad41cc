// Where an extending face of one side of a bridge meets one of the other
// side: when the boundary edges of one already lie on the other's surface
// those edges are the meeting line, otherwise the intersection curve of
// the two surfaces is traced from a common point and made into edges. The
// result goes to the extending faces as their intersection edges.
#ifndef ST_CALC_INTERSECTION_CURVE_BETWEEN_SURFACES_H
#define ST_CALC_INTERSECTION_CURVE_BETWEEN_SURFACES_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_topology/face_extension/shell_extension/ax_ExtendSurfaceToShell.h"

namespace vuq {
class KtpExtendingFace;
}

// A (side 0) and B (side 1) with their temporary extended faces (either
// may be null). With bCalcDist the largest distances of A's and B's edge
// samples from a traced curve go to *pdDistA and *pdDistB (0 otherwise).
// 0 or 99 after logging.
int st_CalcIntersectionCurveBetweenSurfaces(const double adTol[3], double dTol0, vuq::KtpExtendingFace* pzA,
                                            vuq::KtpExtendingFace* pzB, AX_ELEMENT* pzExFaceA,
                                            AX_ELEMENT* pzExFaceB, int bCalcDist, double* pdDistA, double* pdDistB);

// The rough samples of the edges' UV curves on the face in chain order,
// samples within dTol0 of the one before dropped.
int st_GetSamplePointsOnEdges(const double adTol[3], double dTol0, AX_ELEMENT* pzFace, int nEdge,
                              AX_ELEMENT* const* apzEdge, const int32_t* aiDir, AX_ROUGH_SAMPLE_POINTS* pvzSample);
// *pbOnSurf 1 when every edge's curve lies on the surface within dTol.
int st_CheckCurveOnSurf(const double adTol[3], double dTol, int nEdge, AX_ELEMENT* const* apzEdge,
                        NF_SURFACE* pzSurface, const AX_ROUGH_SAMPLE_POINTS& vzSample, int* pbOnSurf);
// The nearest sample (the lower index on a tie); -1 for none.
int st_GetNearestPointOnEdges(const double adPoint[3], const AX_ROUGH_SAMPLE_POINTS& vzSample, int* piNear);
// Whether the normals of P and of the samples of Q nearest to them are
// parallel or opposite within model tolerance 3 (degrees).
bool st_IsParallelConnection(const AX_ROUGH_SAMPLE_POINTS& vzP, const AX_ROUGH_SAMPLE_POINTS& vzQ);
double st_GetEdgeLengthFromPoints(const AX_ROUGH_SAMPLE_POINTS& vzSample);
// From the first sample to the point at half the polyline's length.
int st_GetRoughRefVecFromEdges(const double adTol[3], const double adPoint[3], const AX_ROUGH_SAMPLE_POINTS& vzSample,
                               const AX_ROUGH_SAMPLE_POINTS& vzOther, double adVec[3]);
int st_GetDistanceFromPointsToCurve(const double adTol[3], const AX_ROUGH_SAMPLE_POINTS& vzSample,
                                    const NW_CURVE* pzCurve, double* pdMaxDist);
// The face's first edge; null (logged "No edge in face") for none.
AX_ELEMENT* st_GetRefEdgeInFace(AX_ELEMENT* pzFace);
// A new edge like the reference edge on the curve, between the vertices
// given; missing end vertices are made at the curve's ends.
int st_CreateNewEdge(AX_ELEMENT* pzRefEdge, const NW_CURVE* pzCurve, AX_ELEMENT* pzStart, AX_ELEMENT* pzEnd,
                     AX_ELEMENT** ppzEdge);

#endif
