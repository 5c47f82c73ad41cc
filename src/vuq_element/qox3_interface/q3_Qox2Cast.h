// Conversions between the legacy handles of the version-2 interface and the
// format-3 elements of the object model: attributes, bodies and their comp
// reps, assemblies and their components, assembly instances and occurrence
// instances, and the elements that carry the attribute uses and properties
// of legacy elements. The conventions are those of q3_GetModel.h; legacy
// handles of another kind than the argument's are refused with 99, and the
// functions whose result may not be null fail with 99 rather than answer 0
// with a null output.
#ifndef Q3_QOX2_CAST_H
#define Q3_QOX2_CAST_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmAttribute;
class KxmComponent;
class KxmCompRep;
class KxmElement;
class KxmElementOwner;
class KxmOccInst;
class KxmOccurrence;
} // namespace mox

// ---- Attributes ----
// The attribute of a legacy attribute handle; null for another kind.
int q3_GetAttributeQox3Attribute(AX_ELEMENT* pzAttr, mox::KxmAttribute** ppzQox3Attr);
// The same; none is a failure.
int q3_GetQox3Attribute(mox::KxmAttribute** ppzAttr3, AX_ELEMENT* pzAttr2);
// The legacy handle of an attribute.
int q3_GetAttributeQox2Attribute(mox::KxmAttribute* pzAttr, AX_ELEMENT** ppzQox2Attr);
// The same; none is a failure.
int q3_GetQox2Attribute(mox::KxmAttribute* pzAttr3, AX_ELEMENT** ppzAttr2);
// The legacy attribute owner of a format-3 one: the current model for a
// component, the assembly for an occurrence tree, the body for a comp rep.
int q3_GetAttributeQox2Owner(mox::KxmElementOwner* pzOwner, AX_ELEMENT** puAttrOwner);

// ---- Bodies and comp reps (none is a failure) ----
int q3_GetBodyQox3CompRep(mox::KxmCompRep** ppzCompRep, _AX_BODY* pzBody);
int q3_GetCompRepQox2Body(mox::KxmCompRep* pzCompRep, _AX_BODY** ppzBody);
int q3_GetBrepQox2Body(mox::KxmCompRep* pzBrep, _AX_BODY** ppzBody);
// The body's comp rep followed by those declared equal to it. Both outputs
// are optional; with neither, the body is not read.
int q3_GetBodyAllCompRep(_AX_BODY* pzBody, int* pnCompRep, mox::KxmCompRep*** papzCompRep);

// ---- Assemblies and instances (none is a failure) ----
int q3_GetAssemblyQox3Component(mox::KxmComponent** ppzComponent, _AX_ASSEMBLY* pzAssembly);
int q3_GetAsmInstQox3OccInst(mox::KxmOccInst** ppzOccInst, AX_ELEMENT* pzInstance);
int q3_GetOccInstQox2AsmInst(AX_ELEMENT** ppzInstance, mox::KxmOccInst* pzOccInst);

// ---- Any element ----
// The legacy handle of a format-3 element: the element a KacQox2Element
// stands for, the record of a body or assembly, the object header of a
// B-rep element or assembly instance; -1 with null for attributes and
// elements without a legacy counterpart.
int q3_GetElementQox2Element(mox::KxmElement* pzElem, AX_ELEMENT** ppzAnyElem);
// The element that carries the attribute uses of a legacy vertex, edge, UV
// curve, trimmed surface, face, shell or volume (made when bCreate is set
// and it is needed); null allowed. Other kinds fail.
int q3_GetElementFromBrepElement(AX_ELEMENT* upzElem, int bCreate, mox::KxmElement** ppzElem);
// The component that carries the properties of a legacy body or assembly.
int q3_GetPropertyOwnerForContent(AX_ELEMENT* pzElem, mox::KxmComponent** ppzComponent);
// The element that carries the properties of a legacy element; -1 when none.
int q3_GetPropertyOwnerForQox2Instance(AX_ELEMENT* pzInstance, int bCreate, mox::KxmElement** ppzElem);
// The legacy body or assembly of the occurrence's original component; 1
// ("QOX2 element is not found.") when it keeps none.
int q3_GetOccurrenceCorrespondingQox2Content(mox::KxmOccurrence* pzOcc, AX_ELEMENT** ppzContent);

#endif
