// The forbid-change mark of a face given to its edges and their vertices, so
// that the repairs leave the elements around a marked face alone.
#ifndef AX_SET_FORBID_CHANGE_ATTR_RELATED_ELEM_ALL_H
#define AX_SET_FORBID_CHANGE_ATTR_RELATED_ELEM_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_SetForbidChangeAttrRelatedElemAll();
// Every face of the body, error mode 0. 0; 1 "NULL pointer"; else the
// walk's own code.
int ax_SetForbidChangeAttrRelatedElemInBody(AX_ELEMENT* pzBody);

#endif
