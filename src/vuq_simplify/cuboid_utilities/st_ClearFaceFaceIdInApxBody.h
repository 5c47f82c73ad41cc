// Forgetting a face's link to the approximated body.
#ifndef ST_CLEAR_FACE_FACE_ID_IN_APX_BODY_H
#define ST_CLEAR_FACE_FACE_ID_IN_APX_BODY_H

#include "hdr/ax_ElementRecord.h"

// Removes the face's "$CA_EdgeIdInApxBody"; a face without one is left as
// it is. 0; 99 (a null or non-element handle, logged).
int st_ClearFaceFaceIdInApxBody(AX_ELEMENT* pzFace);

#endif
