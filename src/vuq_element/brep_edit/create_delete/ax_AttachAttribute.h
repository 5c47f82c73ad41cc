// Attaching attributes of the version-2 interface to elements: the object
// model relates the attribute to the element that carries the element's
// attribute uses (relation key "$RelElem"). The legacy attribute connection
// mode, a flag of the attribute plug-in of the current model's session,
// lets that relation be made where the object model would ask for an
// element reference.
#ifndef AX_ATTACH_ATTRIBUTE_H
#define AX_ATTACH_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

// Results of the attachments.
enum : int {
    AX_ATTACH_ALREADY = -1,
    AX_ATTACH_NOTHING = -2,
};

// ax_AttachAttribute2 with the check.
int ax_AttachAttribute(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr);
// 0 attached; -1 already attached (only with bCheck 1); -2 no element (null
// or deleted), or nothing to attach to; 99 for an attribute handle that is
// null or no live attribute, an element kind without attribute uses, or any
// other exception.
int ax_AttachAttribute2(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr, int bCheck);
// As ax_AttachAttribute, and the new relation goes to the front of the
// element's related attributes.
int ax_AttachFirstAttribute(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr);
// ax_AttachAttribute in the legacy connection mode; the mode is 0
// afterwards, whatever it was. 99 "pzAttributePlugin != 0" without the
// plug-in.
int ax_ForceToAttachAttribute(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr);

// 0 with the mode; 99 for a null output ("pbLegacy != 0") or a session
// without the attribute plug-in.
int ax_IsLegacyAttributeConnectionMode(int* pbLegacy);
// Stores bLegacy != 0; 0, or 99 without the plug-in.
int ax_SetLegacyAttributeConnectionMode(int bLegacy);

// Finds the element of the type and id, then ax_AttachAttribute2:
// vertices, edges, trimmed surfaces, faces, volumes and primitives in the
// current body (every body with switch 116 CHECK_ALL_INDEX), bodies of the
// model, attributes of the current body and then of the whole model,
// assemblies and assembly instances below the model's top assemblies. -2
// when no element has the id; 1 for another type ("Invalid Type").
int ax_attatr(int iElementType, int iId, AX_ELEMENT* pzAttr, int bCheck);
// ax_attatr with the check.
int ax_AttachAttributeById(int iElementType, int iId, AX_ELEMENT* pzAttr);

#endif
