// Reference point on face information created for a face.
// Not built yet: it refuses with a record naming itself.
#ifndef ST_CREATE_REF_PNT_ON_FACE_INFO_FACE_H
#define ST_CREATE_REF_PNT_ON_FACE_INFO_FACE_H

#include "hdr/ax_ElementRecord.h"
#include <cstdint>

int st_CreateRefPntOnFaceInfoFace(AX_ELEMENT* pzFace, int64_t lSwitch);

#endif
