// The kind (1 S-face, 2 S-edge) and id of the S-brep element a face was
// made for; each output, optional, is written only when stored.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_GET_FACE_ORG_ELEMENT_INFO_H
#define ST_GET_FACE_ORG_ELEMENT_INFO_H

#include "hdr/ax_ElementRecord.h"

int st_GetFaceOrgElementInfo(AX_ELEMENT* pzFace, int* piType, int* piId);

#endif
