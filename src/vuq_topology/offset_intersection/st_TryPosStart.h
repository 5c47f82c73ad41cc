// Where the intersection curve of a try position starts: its vertex, its
// point, its (u, v) on both faces and the direction it leaves in. Shared by
// the intersection curves of try positions.
#ifndef ST_TRY_POS_START_H
#define ST_TRY_POS_START_H

#include "vuq_topology/face_extension/temporary_loop/ax_IntTryPos.h"

// The start vertex of the item's key uv-curve in loop direction and its
// point; the direction from ax_CalculateOnePossibleDirection with the key's
// edge and the edge before it. On success *ppzVertex, adDir, adUvPair and
// *pbIsSet = 1. adStartPoint may be null. 0; 1 "NULL pointer"; 11 the key's
// loop information; 21, 23 the edge of the key, of the uv-curve before it;
// 22 the uv-curve before it; 31 the direction.
int st_GetStartingPointAndDirection(const double adTole[3], double dAngle, const AX_INT_TRY_POS* pzItem,
                                    AX_ELEMENT* const apzFace[2], NF_SURFACE* const apzSurf[2],
                                    AX_ELEMENT** ppzVertex, double adStartPoint[3], int* pbIsSet, double adDir[3],
                                    double adUvPair[4]);

// Only the (u, v) pair of the key uv-curve's start vertex on both faces.
// 0; 99.
int st_GetStartingParameter(const AX_INT_TRY_POS* pzItem, AX_ELEMENT* const apzFace[2], double adUvPair[4]);

#endif
