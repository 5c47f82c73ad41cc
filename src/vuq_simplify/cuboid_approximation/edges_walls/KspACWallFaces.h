// Wall faces that stand on free edges, the rectangle with walls of a 2D box
// and the division plane through a box. All build in the current body.
#ifndef KSP_AC_WALL_FACES_H
#define KSP_AC_WALL_FACES_H

#include "hdr/ax_ElementRecord.h"

#include <vector>

// One wall per edge of an ordered chain of free edges, standing along the
// mean normal of the faces at each vertex; consecutive walls share their
// side edges, a closed chain closes up. Each wall goes to the wall list.
// 0; 99 when a step failed (the walls built so far stay; logged).
int st_BuildWallFaceAtFreeEdgeGroup(int nEdge, AX_ELEMENT* const* apzEdge, double dHeight,
                                    std::vector<AX_ELEMENT*>& vWallFace);

// One wall on the free edge used by pzFace, from vertex A moved by vector A
// to vertex B moved by vector B. The side edges are in-out: one given on
// entry is used as that side. The wall joins pzFace's shell with the same
// direction. 0; 99 (logged).
int st_BuildWallFaceAtFreeEdge(AX_ELEMENT* pzFreeEdge, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertexA,
                               const double adVectorA[3], AX_ELEMENT* pzVertexB, const double adVectorB[3],
                               AX_ELEMENT** ppzWallFace, AX_ELEMENT** ppzWallEdgeSta, AX_ELEMENT** ppzWallEdgeEnd);

// Walls on every loop of free edges of the body; a failing loop is logged
// and the next one taken. 0; 99 (logged).
int st_BuildWallFacesAtFreeEdgeAllInBody(AX_ELEMENT* pzBody, double dWallValue, std::vector<AX_ELEMENT*>& vWallFace);

// The rectangle (min a0, min a1, max a0, max a1 on the axis's in-plane
// axes) at level position[axis] - height, with walls of twice the height;
// the caller gives room for four walls. 0; -1 more than four walls came
// out (face, edges and walls removed again, count 0); 99 (logged).
int st_CalcWallFace4Box(AX_ELEMENT* pzBody, int eAxis, const double adRect[4], const double adPosition[3],
                        double dHeight, int* pnWallFaceCurr, AX_ELEMENT** apzWallFaceCurr);

// An untrimmed plane face normal to the axis at the value, centred on the
// box and reaching its full extent on either side. 0; -1 the box thinner
// than the tolerance on an in-plane axis (*ppzDivPlane null); 99 (logged).
int st_CalcDivPlanePerpendicular2ElementaryPlane(const double adBox[6], int eAxis, double dValue, int nDigit,
                                                 AX_ELEMENT** ppzDivPlane);

#endif
