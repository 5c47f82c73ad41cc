// Counts that getters of the check records compute from the present
// geometry of the recorded element rather than store.
#ifndef ST_RECORD_GEOMETRY_H
#define ST_RECORD_GEOMETRY_H

#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

// The getter of a record on one edge that hands out the order of the edge's
// curve less iLess (0 the order, 1 the degree) when piValue is given: the
// row's getter codes, then 31 the edge's curve, 32 its order.
int st_GetRecordCurveOrder(const CkRecordLayout& zRow, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int iLess,
                           int* piValue);

// The edge's or the UV curve's identification (ax_GetIdentification) into
// nSize bytes, whole characters only; exception style under acName: 99 for
// a null argument, nSize < 1, no edge or face, or a failed read.
int st_GetUvcElementIdentification(const char* acName, AX_ELEMENT* pzUvc, bool bFace, int nSize, char* acText);

#endif
