// The arranged order of fillet or chamfer faces, shared by the fillet and
// the chamfer entry.
#ifndef ST_GET_FILLET_FACE_IN_ARRANGED_ORDER_H
#define ST_GET_FILLET_FACE_IN_ARRANGED_ORDER_H

#include "hdr/ax_ElementRecord.h"

// iKind 503 fillets, any other value chamfers. The contract of
// sp_GetFilletFaceInArrangedOrder; acName names the entry in the records.
int st_GetFilletFaceInArrangedOrder(const char* acName, const double adTol[3], double dTol, double dAngleTol,
                                    AX_ELEMENT* pzBody, int nFillet, const int* aiFilletId, int iKind,
                                    int* pnFilletFace, AX_ELEMENT*** papzFilletFace, int* pnGroup,
                                    AX_ELEMENT*** papzGroup);

#endif
