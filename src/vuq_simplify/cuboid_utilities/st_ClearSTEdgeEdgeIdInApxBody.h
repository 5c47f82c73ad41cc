// The id that names, on an S-brep element or a face of the input body, the
// edge or face made for it in the approximated body.
#ifndef ST_CLEAR_ST_EDGE_EDGE_ID_IN_APX_BODY_H
#define ST_CLEAR_ST_EDGE_EDGE_ID_IN_APX_BODY_H

#include "hdr/ax_ElementRecord.h"

// One key for S-edges, ST-edges, S-faces and faces.
inline constexpr const char* ST_KEY_ID_IN_APX_BODY = "$CA_EdgeIdInApxBody";

// Removes the id from an S-edge, ST-edge or S-face; one without id is left
// as it is. 0; 99 (a null or non-element handle, logged).
int st_ClearSTEdgeEdgeIdInApxBody(AX_ELEMENT* pzElement);

#endif
