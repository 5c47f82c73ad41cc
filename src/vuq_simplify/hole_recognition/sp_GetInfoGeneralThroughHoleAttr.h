// The reader of a general through hole attribute (type 512): its faces, the
// faces it uses only partly and its size; every output may be null (see
// sp_GetInforGeneralHoleAttr).
#ifndef SP_GET_INFO_GENERAL_THROUGH_HOLE_ATTR_H
#define SP_GET_INFO_GENERAL_THROUGH_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_GENERAL_THROUGH_HOLE = 512 };

int sp_GetInfoGeneralThroughHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, double* pdSize);
int sp_GetInfoGeneralThroughHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, int* pnRelated,
                                  AX_ELEMENT*** papzRelated, double* pdSize);
// The faces alone, for callers that pass a reading option (ignored).
int sp_GetInfoGeneralThroughHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, int iOption);

#endif
