// The id of an S-edge's face in the approximated body.
#ifndef ST_GET_SEDGE_FACE_ID_IN_APX_BODY_H
#define ST_GET_SEDGE_FACE_ID_IN_APX_BODY_H

#include "hdr/ax_ElementRecord.h"

// 0 with the id; non-zero when the S-edge has none.
int st_GetSEdgeFaceIdInApxBody(AX_ELEMENT* pzSEdge, int* piId);

#endif
