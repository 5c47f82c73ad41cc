// Creating a version-2 attribute already related to elements. The new
// attribute is registered with its owner (id, owner's list, id index
// table) or, on any failure, deleted again.
#ifndef AX_CREATE_ATTRIBUTE_WITH_REL_ELM_H
#define AX_CREATE_ATTRIBUTE_WITH_REL_ELM_H

#include "hdr/ax_ElementRecord.h"

// The object model chooses the owner (the body the elements share, else
// the model); the id is one above the owner's largest. *ppzAttr is set only
// on success and may be null. 0; 99.
int ax_CreateAttributeWithRelElm(int iAttrType, int nElement, AX_ELEMENT** apzElement, AX_ELEMENT** ppzAttr);
// In the property owner of pzOwner (a body, the model or an assembly), with
// the id, or one above the owner's largest for a negative id. 0; 99.
int ax_CreateAttributeWithRelElm2(int iAttrType, int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT** apzElement,
                                  AX_ELEMENT** ppzAttr);

#endif
