// Attributes of the version-2 interface: creation under their owner (a
// body, the model or an assembly), registration (id, place in the owner's
// attribute list, the owner's id index table), and the largest attribute
// id in use. The handle of an attribute is the object header of its
// KxmAttribute; the owner's list holds the attribute.
#ifndef AX_CREATE_ATTRIBUTE_H
#define AX_CREATE_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmAttribute;
}

// The owner's list of attributes: body 30, model 29, assembly 41; -1 for
// any other kind (and null).
int ax_GetAttributeOwnerListType(AX_ELEMENT* pzOwner);

// A new attribute of the type under the owner, registered with the id.
// *ppzAttr is null on every failure.
// 0; 1 null output ("NULL pointer"); 2 log attribute type ("invalid attr
// type"); 11 owner not a body, model or assembly ("Invalid Owner!"); 22
// registration failed (the attribute is gone again); 99 exception.
int ax_CreateAttribute(int iId, int iAttrType, AX_ELEMENT* pzOwner, AX_ELEMENT** ppzAttr);

// Registers an attribute that the object model holds already (read from a
// format-3 file, copied) with the owner: one already under the owner's
// format-3 owner only gets the id; any other is moved to the owner's list
// (appended in insertion mode 1, put in front otherwise). ppzAttr may be
// null. 0; 99 on any failure ("!pzQox3Attr.IsNull()", "puOwner.pVoid !=
// 0"); when the id index table refuses it, the attribute is deleted.
int ax_CreateAttributeForQox3Attribute(int iId, const mox::KxmSmartPtr<mox::KxmAttribute>& pzQox3Attr,
                                       AX_ELEMENT* pzOwner, AX_ELEMENT** ppzAttr);

// Gives a new attribute of the owner its id, its place (insertion mode 0:
// the front of the owner's list; other modes: where the object model put
// it) and its entry in the owner's id index table. 0; 99 on any failure,
// after the attribute was deleted.
int ax_UpdateAttributeInfo(AX_ELEMENT* pzAttr, int iId, AX_ELEMENT* pzOwner);

// The process-wide insertion mode of new attributes: 1 at start (append),
// 0 (put in front).
void ax_SetAttributeAppendMode(int iMode);

// The largest attribute id of one owner's own attributes (0 without any);
// 1 null output, else the code of the table read.
int ax_MaxAttrIdModel(int* piId);
int ax_MaxAttrIdOwner(AX_ELEMENT* pzOwner, int* piId);
int ax_MaxAttrIdBody(AX_ELEMENT* pzBody, int* piId);
int ax_MaxAttrIdAssembly(AX_ELEMENT* pzAssembly, int* piId);

// The largest attribute id of the whole model: its own, every body's and
// every assembly's; -1 when no owner has an attribute. *piId is -1 unless
// every step succeeded. 1 null output; otherwise the failing callee's code.
int ax_mxatid(int* piId);

#endif
