// The removal record of a deleted element: an attribute of type 20 in the
// element's body whose record 0 holds the removed kind and the element's id
// ("%8ld%8ld"), record 1 the element's identification when it has one.
#ifndef AX_CREATE_REMOVED_INFO_H
#define AX_CREATE_REMOVED_INFO_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_ATTR_TYPE_REMOVED_INFO = 20,
    // Removed kinds by element type.
    AX_REMOVED_KIND_EDGE = 300,
    AX_REMOVED_KIND_TSUR = 400,
    AX_REMOVED_KIND_FACE = 600,
    AX_REMOVED_KIND_VOLUME = 700,
    AX_REMOVED_KIND_BODY = 10200,
    AX_REMOVED_KIND_ASSEMBLY = 10201,
    AX_REMOVED_KIND_INSTANCE = 10202,
    AX_REMOVED_KIND_OTHER = 100,
};

// The kind of an element type code.
int ax_GetRemovedKind(int iElementType);

// The attribute gets the body's largest attribute id + 1; ppzAttr may be
// null. 0; 1 no body (null element, or one in no body); 2 the type, or the
// attribute not created; 13 the records not written (the attribute is
// deleted again).
int ax_CreateRemovedInfo(AX_ELEMENT* pzElement, AX_ELEMENT** ppzAttr);

#endif
