// Looking up boss attributes.
#ifndef SP_GET_RELATED_BOSS_ATTR_H
#define SP_GET_RELATED_BOSS_ATTR_H

#include "hdr/ax_ElementRecord.h"

// The boss attributes attached to the element, each once in the order of
// first occurrence (pnBossAttr required; the array when papzBossAttr is
// given). 0; 99 after an error record.
int sp_GetRelatedBossAttr(AX_ELEMENT* pzElm, int* pnBossAttr, AX_ELEMENT*** papzBossAttr);

// The boss attributes of the body (boss steps not listed); the result of
// ax_GetAllAttributeTypeOwner.
int sp_GetAllBossAttrInBody(AX_ELEMENT* pzBody, int* pnAttr, AX_ELEMENT*** papzAttr);

#endif
