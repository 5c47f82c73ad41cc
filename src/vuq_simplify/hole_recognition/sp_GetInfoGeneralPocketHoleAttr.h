// The reader of a general pocket hole attribute (type 513): its faces, the
// faces it uses only partly and its size; every output may be null (see
// sp_GetInforGeneralHoleAttr).
#ifndef SP_GET_INFO_GENERAL_POCKET_HOLE_ATTR_H
#define SP_GET_INFO_GENERAL_POCKET_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"

enum : int { SP_ATTR_TYPE_GENERAL_POCKET_HOLE = 513 };

int sp_GetInfoGeneralPocketHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, double* pdSize);
int sp_GetInfoGeneralPocketHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, int* pnRelated,
                                  AX_ELEMENT*** papzRelated, double* pdSize);
// The faces alone, for callers that pass a reading option (ignored).
int sp_GetInfoGeneralPocketHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace, int iOption);

#endif
