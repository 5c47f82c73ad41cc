// Element groups as attributes: a group attribute (type 3) whose one datum
// is its name and whose elements are those attached to it. It lives in the
// body its elements share, else in the model.
//
// These are the attribute groups; the body groups of the version-2
// interface are in ax_CreateGroup.h (same name, other arguments).
#ifndef AX_CREATE_BODY_GROUP_H
#define AX_CREATE_BODY_GROUP_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmElementOwner;
}

enum : int { AX_ATTR_TYPE_GROUP = 3 };

// Result codes of the group functions.
enum : int {
    AX_GROUP_RC_NULL = 1,
    AX_GROUP_RC_OWNER = 2,
    AX_GROUP_RC_CREATE = 3,
    AX_GROUP_RC_NAME = 4,
    AX_GROUP_RC_ATTACH = 5,
    AX_GROUP_RC_EXCEPTION = 99,
};

// A group attribute of the id (negative: the owner's largest attribute id
// plus one) in the owner (body, model or assembly), named acName (null:
// "Group<id>"), attached to the elements in order; an element that carries
// it already is passed over. *ppzAttr (required) is the group. 0; 1 null
// owner or output, or elements without array; 2 largest id; 3 creation; 4
// name; 5 an attachment (the group stays in the owner).
int ax_CreateBodyGroup2(int iId, AX_ELEMENT* pzOwner, int nElement, AX_ELEMENT* const* apzElement, const char* acName,
                        AX_ELEMENT** ppzAttr);
// ax_CreateBodyGroup2 with the next free id in the owner that
// ax_GetBodyGroupOwnerFromElement chooses; ppzAttr may be null. 0; 2 the
// owner; else the codes of ax_CreateBodyGroup2.
int ax_CreateGroup(int nElement, AX_ELEMENT* const* apzElement, const char* acName, AX_ELEMENT** ppzAttr);
// The owner a group of these elements gets: their common body, else the
// current model (also for no elements). 0; 1 null output or elements
// without array; 2 the body search failed (*ppzOwner null).
int ax_GetBodyGroupOwnerFromElement(int nElement, AX_ELEMENT* const* apzElement, AX_ELEMENT** ppzOwner);
// A group made through the object model of the owner: the attribute has
// the owner's next object-model id, and the name default "Group0". 0; 1
// null owner or output; 2 "CreateAttribute"; 3 "GetQox2Attribute"; 4 name;
// 5 attachment; 99 exception.
int q3_CreateBodyGroup(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int nElement,
                       AX_ELEMENT* const* apzElement, const char* acName, AX_ELEMENT** ppzAttr);

#endif
