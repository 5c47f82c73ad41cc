// The 3D position of a detected defect on a check error attribute (an
// attribute whose type, the check id, lies in 100..220): the property
// "$ErrorLocation" of its object-model attribute, stored as a point so
// that it moves and scales with the model.
#ifndef AX_HANDLE_ERROR_ATTRIUTE_LOCATION_H
#define AX_HANDLE_ERROR_ATTRIUTE_LOCATION_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_CHECK_ERROR_ATTR_TYPE_FIRST = 100, AX_CHECK_ERROR_ATTR_TYPE_LAST = 220 };

// Writes (creates or replaces) the location. 0; 99 ("invalid attribute
// type" outside 100..220, a failed read; logged).
int ax_SetErrorAttributeLocation(AX_ELEMENT* pzAttr, const double adLocation[3]);
// 0 and the location; -1 without one (adLocation untouched); 99 (null
// location "adLocation != 0", a failed read). The type is not checked.
int ax_GetErrorAttributeLocation(AX_ELEMENT* pzAttr, double adLocation[3]);
// 0, also when there is nothing to remove; 99.
int ax_RemoveErrorAttributeLocation(AX_ELEMENT* pzAttr);

#endif
