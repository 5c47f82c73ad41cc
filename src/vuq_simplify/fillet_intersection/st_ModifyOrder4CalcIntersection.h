// Swaps the two side pairs of a feature face when the trace works better
// from the other side.
#ifndef ST_MODIFY_ORDER4_CALC_INTERSECTION_H
#define ST_MODIFY_ORDER4_CALC_INTERSECTION_H

#include "vuq_simplify/fillet_intersection/sp_FilletFaceIntersectionRecords.h"

int st_ModifyOrder4CalcIntersection(const double adTol[3], int iKind, int iCircularDir, AX_ELEMENT* pzFace,
                                    int iOrderRequest, AX_ELEMENT* apzSide0[2], AX_ELEMENT* apzSide1[2]);

#endif
