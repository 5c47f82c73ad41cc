// What happens to attributes when the elements they are related to are
// copied, moved between bodies, merged or deleted: the copy of an element's
// attribute uses onto another element (with the element references that
// point to it from other components), the removal of one attribute from
// one element, the promotion
// of attributes from volumes to their body and from a body to an assembly,
// the clean-up of element references before an element goes, and the
// element-list properties of attributes.
//
// Every operation returns 0 on success; those written with assertions catch
// every exception, log it under their own name and return 99.
#ifndef AX_TREAT_ATTRIBUTE_H
#define AX_TREAT_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

// ax_CopyRelationsOfAttribute2 as the non-assembly copy, with references.
int ax_CopyNonAssemblyAttribute(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo);
// ax_CopyRelationsOfAttribute2 as the plain relation copy, with references.
int ax_CopyRelationsOfAttribute(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo);
// Copies the attribute uses of one element onto another: the non-assembly
// copy leaves out elements of two different bodies, attributes of another
// body, type 3 and attributes that go with their element alone; the plain
// copy takes every use. With bReferences, the element references to the
// source (from other components, same body for both) get twins that refer
// to the target, with their uses of attribute types 30001 and 26. 0; 99
// ("Null Pointer" or a failed step; uses copied before a failure of the
// references stay copied).
int ax_CopyRelationsOfAttribute2(AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo, int bNonAssembly, int bReferences);

// Deletes the first use of the attribute on the element; *pbFound (may be
// null) tells whether there was one. 0; 1 use list type; 3 uses; 4
// attribute of a use; 5 deleting the use.
int ax_SeparateAttribute(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr, int* pbFound);
// Deletes the element references that refer to the element; 99 for an
// element without a format-3 element ("!pzElement.IsNull()").
int ax_CleanElementReferences(AX_ELEMENT* pzElement);

// The user attributes related to the body's volumes become model
// attributes related to the body; with bit 0 of switch 277
// VOLUME_PROPERTY_TO_BODY_PROPERTY the volume's "$Material" goes to the
// body's component too. 99 ("pzBody != 0", ...).
int ax_PromoteVolumeRelatedAttrToBodyRelated(AX_ELEMENT* pzBody);
// With bit 0 of iFlags: the volume's "$Material" text is set on the
// component of the body's comp rep. 99 ("pzVol != 0", "pzBody != 0", "!
// pzQox3Volume.IsNull()").
int ax_PromoteElementPropertyVolumeToBody(AX_ELEMENT* pzVolume, AX_ELEMENT* pzBody, int iFlags);
// Every attribute related to the body is related to the assembly instead.
// 99 ("pzAssembly != 0", "pzBody != 0", "bFound").
int ax_PromoteBodyRelatedAttrToAssmRelated(AX_ELEMENT* pzAssembly, AX_ELEMENT* pzBody);

// The faces listed under the key, in list order (ax_free); ppzFace may be
// null. -1 when nothing is listed under the key (bMissingIsEmpty: 0 with
// count 0 and a null array); 1 no format-3 attribute; 99 an element that is
// no face ("eType == eTargetType") or another failure.
int ax_GetAttributeFaceProperty(AX_ELEMENT* pzAttr, const char* acKey, int* pnFace, AX_ELEMENT*** papzFace);
int ax_GetAttributeFaceProperty2(AX_ELEMENT* pzAttr, const char* acKey, int bMissingIsEmpty, int* pnFace,
                                 AX_ELEMENT*** papzFace);
// Replaces the elements listed under the key by the nElement given, in
// order; a failure leaves the list as it was. 0; 1 no format-3 attribute;
// 99 ("pcKey != 0", a negative count or null array, another failure).
int ax_SetAttributeElementProperty(AX_ELEMENT* pzAttr, const char* acKey, int nElement, AX_ELEMENT* const* apzElement);

#endif
