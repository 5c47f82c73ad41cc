// The steps the continuity records share: the joint record of a UV curve
// (146, 147) and the record of two curves at a vertex (162, 163).
#ifndef ST_CONTINUITY_RECORDS_H
#define ST_CONTINUITY_RECORDS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// One value in the body of the UV curve's edge, related to the UV curve.
int st_SetUvcJointRecord(int32_t iCheck, AX_ELEMENT* pzUvc, double dValue, AX_ELEMENT** ppzAttr);
// The value related to the vertex and the edges of two vertex-edge uses.
int st_SetCurvePairRecord(int32_t iCheck, AX_ELEMENT* pzVertex, AX_ELEMENT* pzVxeA, AX_ELEMENT* pzVxeB,
                          double dValue, AX_ELEMENT** ppzAttr);
int st_GetCurvePairRecord(int32_t iCheck, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzVertex, AX_ELEMENT** ppzFirst,
                          AX_ELEMENT** ppzSecond, double* pdValue);

#endif
