// The forbid-change marks that faces gave their edges and vertices taken
// off again at the end of healing; the faces keep their own.
#ifndef AX_REMOVE_FORBID_CHANGE_ATTR_RELATED_ELEM_ALL_H
#define AX_REMOVE_FORBID_CHANGE_ATTR_RELATED_ELEM_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_RemoveForbidChangeAttrRelatedElemAll();
// Every face of the body, error mode 0. 0; 1 "NULL pointer"; else the
// walk's own code.
int ax_RemoveForbidChangeAttrRelatedElemInBody(AX_ELEMENT* pzBody);

#endif
