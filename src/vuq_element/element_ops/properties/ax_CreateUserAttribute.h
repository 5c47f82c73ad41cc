// Creating user attributes (type 23: a key, a value type 0..5, a value of
// one or more lines, an optional subtype) on every kind of owner, tied to
// what they describe. Each returns the new attribute's handle through its
// last argument when that is given.
#ifndef AX_CREATE_USER_ATTRIBUTE_H
#define AX_CREATE_USER_ATTRIBUTE_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmComponent;
class KxmOccInst;
} // namespace mox

// In the format-3 property owner of a body, the model or an assembly,
// numbered in the target's attribute list (next id). 0; 99.
int ax_CreateUserAttribute(AX_ELEMENT* pzTarget, int iType, const char* acKey, const char* acValue,
                           AX_ELEMENT** ppzAttr);
// The same made at model level. 0; 99 (also for owners that are not
// model-level: "Illegal element to attach model user attribute").
int ax_CreateModelUserAttribute(AX_ELEMENT* pzTarget, int iType, const char* acKey, const char* acValue,
                                AX_ELEMENT** ppzAttr);
// Owned by the current model (next model id), attached to a body or an
// assembly target; for the model itself attached to nothing. 0; 1 element
// type; 2 illegal target; 3 creation; 5 attaching (the attribute is gone).
int ax_CreateModelUserAttribute2(AX_ELEMENT* pzTarget, int iType, const char* acKey, const char* acValue,
                                 const char* acSubtype, AX_ELEMENT** ppzAttr);
// In the element owner of a vertex, edge, trimmed surface, face, volume or
// attribute, with "$RelElem" = the element. 0; 99 (nothing is left).
int ax_CreateElementUserAttribute(AX_ELEMENT* pzElement, int iType, const char* acKey, const char* acValue,
                                  const char* acSubtype, AX_ELEMENT** ppzAttr);
// In the current model; "$RelElem" = the component for assembly and part
// components, none for general and user ones; model components refused.
// 0; 99 (nothing is left).
int q3_CreateComponentUserAttribute(mox::KxmComponent* pzComp, int iType, const char* acKey, const char* acValue,
                                    const char* acSubtype, AX_ELEMENT** ppzAttr);
// In the occurrence instance's element owner with "$RelElem" = it; only
// instances without a base instance. 0; 99 (nothing is left).
int q3_CreateOccInstUserAttribute(mox::KxmOccInst* pzOccInst, int iType, const char* acKey, const char* acValue,
                                  const char* acSubtype, AX_ELEMENT** ppzAttr);
// q3_CreateOccInstUserAttribute on the assembly instance's occurrence
// instance.
int ax_CreateInstanceUserAttribute(AX_ELEMENT* pzInstance, int iType, const char* acKey, const char* acValue,
                                   const char* acSubtype, AX_ELEMENT** ppzAttr);

#endif
