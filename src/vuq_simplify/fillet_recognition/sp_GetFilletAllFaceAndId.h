// The faces of selected fillets.
#ifndef SP_GET_FILLET_ALL_FACE_AND_ID_H
#define SP_GET_FILLET_ALL_FACE_AND_ID_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int sp_GetFilletAllFaceAndId(AX_ELEMENT* pzBody, int nFillet, int32_t** paiFilletId, int* pnFace, AX_ELEMENT*** papzFace, int32_t** paiFaceId, AX_ELEMENT*** papzFilletFace);

#endif
