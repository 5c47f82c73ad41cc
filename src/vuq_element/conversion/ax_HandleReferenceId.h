// Reference ids: how a legacy neutral file names an element inside a body
// from an assembly element attribute. The id is a note attribute of type 30
// related to the element whose first data string is the id ("%ld"). Ids
// of one write run come from one process-wide counter (1, 2, 3, ...); -1
// means that an element has none. The counter is not guarded: writes run
// on one thread at a time.
#ifndef AX_HANDLE_REFERENCE_ID_H
#define AX_HANDLE_REFERENCE_ID_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The counter back to 0. 0.
int ax_ResetReferenceId();

// The element's reference id into *piId (may be null): the one it has, or
// a new one (the counter plus one) with its attribute. 0; 11 the current id
// could not be read; 12 the attribute could not be made ("ax_CreateNote");
// 13 the text; 14 the text could not be added ("ax_addatr").
int ax_SetReferenceId(AX_ELEMENT* pzElement, int32_t* piId);

// The id held by the element's first related type-30 attribute, -1 when it
// has none. 0; 1 null output ("NULL pointer"); 11 related attributes; 12
// the id attribute.
int ax_GetReferenceId(AX_ELEMENT* pzElement, int32_t* piId);

// The element (may be null) and id (may be null) of a type-30 attribute.
// 0; 11 type; 12 "this is not reference ID attr"; 13 data length; 14 "no
// data"; 15 the data string (or one that is no number); 21 related
// elements; 22 "number of related element must be 1".
int ax_GetReferenceIdFromAttr(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzElement, int32_t* piId);

// The element of the body with the element type and reference id: the
// first of the body's type-30 attributes (in list order) that matches both;
// null when none. 0; 1 null output ("NULL pointer"); 11 the body's
// attributes; 12 an attribute; 13 an element type.
int ax_GetBodyReferredElement(AX_ELEMENT* pzBody, int iElementType, int32_t iId, AX_ELEMENT** ppzElement);

#endif
