// Whether a new edge that would close a gap at a vertex runs along the faces
// it would border (a gap along a face's normal is a step in the surface and
// is not bridged), and whether the repair should work with its smaller gap
// tolerance.
#ifndef ST_EDGE_INSERTABLE_AT_GAP_H
#define ST_EDGE_INSERTABLE_AT_GAP_H

#include "vuq_topology/face_division/st_LoopInfoAroundVertex.h"

// For every record bridged by the edge from adFirst to adSecond (its two
// points within dProximity of the two ends, either way round), the face test:
// iMode 0 st_IsPerpendicularToFace with dTangential, else
// st_IsNearlyPerpendicularToFace. *pbPerpendicular 1 at the first face the
// edge would cross; pdDistance (may be null) |adFirst - adSecond|; pdAngle
// (may be null) the largest angle between gap and tangent plane over the
// faces that were not perpendicular, written only when above 0. A failing
// face test is recorded and passed over. Always 0.
int st_IsEdgeInsertable(double dProximity, double dTangential, AX_ELEMENT* pzVertex, const double adFirst[3],
                        const double adSecond[3], int nInfo, LOOP_INFO** ppzInfo, int iMode, int* pbPerpendicular,
                        double* pdDistance, double* pdAngle);

// *pbPerpendicular 1 when the gap vector's component in the face's tangent
// plane at the vertex is within dTangential. 0; 1 null argument; 10 the
// vertex's parameters on the face; 11 trimmed surface; 12 surface; 13
// derivatives.
int st_IsPerpendicularToFace(const double adTol[3], double dTangential, const double adGap[3], AX_ELEMENT* pzVertex,
                             AX_ELEMENT* pzFace, int* pbPerpendicular);

// *pbPerpendicular 1 when the gap vector lies within the model's
// AnglePerpInsertCurve degrees of the face normal at the vertex; otherwise 0
// and *pdAngle (may be null) the angle in degrees between gap and tangent
// plane. Where one derivative vanishes (a pole) only the other tangent
// judges: a gap within 30 degrees of it is not perpendicular, and no angle
// is written. Codes as st_IsPerpendicularToFace.
int st_IsNearlyPerpendicularToFace(const double adTol[3], const double adGap[3], AX_ELEMENT* pzVertex,
                                   AX_ELEMENT* pzFace, int* pbPerpendicular, double* pdAngle);

// *pdTol becomes dSmaller when the vertex's gap sits on one face, or on two
// faces equally, above dSmaller (also, under switch FIT_VTX_ON_DGN, when a
// position from the surfaces' poles stays above dSmaller from the faces).
// Only for 0 < dSmaller < *pdTol. 0; 1 null argument; 11 the vertex
// position; 12 the vertex point; 13 the gaps of the position; 21 the pole
// position; 22 its gaps. *pdTol is unchanged on a failure.
int st_IsUseSmallerTolToInsertEdge(const double adTol[3], double dSmaller, AX_ELEMENT* pzVertex, int nInfo,
                                   LOOP_INFO** ppzInfo, double* pdTol);

#endif
