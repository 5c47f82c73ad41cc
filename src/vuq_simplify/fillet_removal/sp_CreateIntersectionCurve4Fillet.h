// Fillet faces seen through the edges along their sides: the joining of
// those edges before a removal, the intersection curves of all faces of
// some fillets created without removing anything, and the faces reached
// from one face through edges.
#ifndef SP_CREATE_INTERSECTION_CURVE4_FILLET_H
#define SP_CREATE_INTERSECTION_CURVE4_FILLET_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <set>

// The edges inside each side part of every fillet face are joined where they
// continue into each other, and the faces presumed again. 0; 99 when the
// fillet faces cannot be listed (other failures are logged).
int st_ConnectFilletSideEdgesInBody(AX_ELEMENT* pzBody, double dTol, double dMaxRadius, double dAngleTol);

// The face's id into pzFaceIds, the ids of the vertices between the edges
// of each side part into pzVertexIds. 0; 99.
int st_StoreVertexIdAtSide(AX_ELEMENT* pzFilletFace, std::set<int32_t>* pzVertexIds, std::set<int32_t>* pzFaceIds);

// The intersection curves of the fillets' faces, as edges (both outputs
// optional; the array is the caller's). nFillet below 1: nothing, count 0.
// 0; 11 the body; 12 the curves.
int sp_CreateIntersectionCurve4Fillet(double dTol, double dMaxRadius, double dAngleTol, int nFillet,
                                      AX_ELEMENT* const* apzFillet, int* pnEdge, AX_ELEMENT*** papzEdge);
// The same for every fillet of the body.
int sp_CreateIntersectionCurve4FilletInBody(double dTol, double dMaxRadius, double dAngleTol, AX_ELEMENT* pzBody,
                                            int* pnEdge, AX_ELEMENT*** papzEdge);
// nFillet below 0: every fillet of the body. 0; 1 the tolerances; 11 the
// preparation; 12, 13 the extensions at corners and at end edges; 21 the
// output; 99 a user interruption or an exception.
int st_CreateIntersectionCurveGeneral(double dTol, double dMaxRadius, double dAngleTol, AX_ELEMENT* pzBody,
                                      int nFillet, AX_ELEMENT* const* apzFillet, int* pnEdge, AX_ELEMENT*** papzEdge);

// The seed and every face connected to it through edges. 0; 99.
int st_CollectTopologicallyConnectedFaces(AX_ELEMENT* pzBody, AX_ELEMENT* pzSeed, std::set<AX_ELEMENT*>* pzFaces);

#endif
