// The attributes of type 517 (general through slots) owned by a body, in
// the body's order; the array is the caller's to free with ax_free. The
// code of ax_GetAllAttributeTypeOwner.
#ifndef SP_GET_ALL_GENERAL_THROUGH_SLOT_ATTR_IN_BODY_H
#define SP_GET_ALL_GENERAL_THROUGH_SLOT_ATTR_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

int sp_GetAllGeneralThroughSlotAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
