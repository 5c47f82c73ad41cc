// How much of the boundary of the walls and one side of a general step is
// covered by opposite uv-curve pairs whose faces, extended, would meet: the
// length of intersection existence (X), its ratio to the whole boundary
// (Z), the part between two walls (Y) and the largest width across the
// pairs (W). The pairs the searches make are deleted before returning.
#ifndef ST_CALCULATE_LENGTH_OF_INTERSECTION_EXISTENCE_ALONG_BOUNDARY_H
#define ST_CALCULATE_LENGTH_OF_INTERSECTION_EXISTENCE_ALONG_BOUNDARY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include "nurbs/zb/zb_types.h"

// setOtherWallEdge: the edges the walls share with the other side; setT
// receives the edges that carry intersection existence. 0; -1 when pairs
// were found but the kept loops are shorter than the second calculation
// tolerance; 99. A degenerate normal at a pair passes that pair over.
int st_CalculateLengthOfIntersectionExistenceAlongBoundary(int nWall, AX_ELEMENT** apzWall,
                                                           const st_ElementIdSet& setOtherWallEdge, int nSide,
                                                           AX_ELEMENT** apzSide, double dWidthThreshold,
                                                           double* pdLengthOfIntersectionExistence,
                                                           double* pdRatioOfIntersectionExistence,
                                                           double* pdLengthOfIntersectionBetweenWall,
                                                           st_ElementIdSet* psetT, double* pdMaxWidth);

// Pairs found inside the single detectable (outer) loop added to the pairs
// when some pair joins it with another loop; the outputs written only when
// pairs are added (the old ones first; ax_free). 0; 99.
int st_AddOppositeUvcPairByOuterLoop(const double adTol[3], int nLoop, AX_ELEMENT** apzLoop, int nPair,
                                     AX_ELEMENT** apzPair, int* piNumOppUvcPairNew, AX_ELEMENT*** papzOppUvcPairNew);

bool st_IsPlanarSideFaces(int nFace, AX_ELEMENT** apzFace);
bool st_IsEdgePassingThroughPole(AX_ELEMENT* pzEdge, NF_SURFACE* pzSurface, double dDistance);

#endif
