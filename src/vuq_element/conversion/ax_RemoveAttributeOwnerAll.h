// Deleting every attribute of one type in an owner's own list (the model, a
// body or an assembly).
#ifndef AX_REMOVE_ATTRIBUTE_OWNER_ALL_H
#define AX_REMOVE_ATTRIBUTE_OWNER_ALL_H

#include "hdr/ax_ElementRecord.h"

// They are collected first, then deleted. 0 (also when the owner has
// none); 99 when they cannot be listed ("ax_GetAllAttributeTypeOwner") or
// one cannot be deleted ("ax_delatr"; those deleted before stay deleted).
int ax_RemoveAttributeOwnerAll(AX_ELEMENT* pzOwner, int iAttrType);

#endif
