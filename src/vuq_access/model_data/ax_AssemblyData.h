// Data of an assembly record: its object-model assembly, its format-3
// occurrence and component, its name and spare integers, its child and
// parent structure through assembly instances, its attributes and its
// attribute id index table. A handle of another kind is refused like a null
// one ("Invalid assembly") and never read as an assembly. Arrays handed out
// come from ax_calloc and are the caller's (ax_free).
#ifndef AX_ASSEMBLY_DATA_H
#define AX_ASSEMBLY_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>

namespace mox {
class KxmComponent;
class KxmOccurrence;
} // namespace mox

// The assembly's KxmAssembly (null when none); 99 "pzAssembly != 0",
// "ppzKxmAssembly != 0".
int ax_GetAssemblyKxmAssembly(const _AX_ASSEMBLY* pzAssembly, mox::KxmSmartPtr<mox::KxmAssembly>* ppzKxmAssembly);
// Holds the KxmAssembly (null releases it) and points it back at the record.
int ax_SetAssemblyKxmAssembly(_AX_ASSEMBLY* pzAssembly, const mox::KxmSmartPtr<mox::KxmAssembly>& pzKxmAssembly);
// The pair occurrence of the assembly's KxmAssembly; null without either.
// A pair that has been deleted is cleared on the way and null returned.
// 99 "pzAssembly != 0", "ppzOcc != 0".
int ax_GetAssemblyQox3Occurrence(const _AX_ASSEMBLY* pzAssembly, mox::KxmSmartPtr<mox::KxmOccurrence>* ppzOcc);
// The original component of that occurrence; 99 "pzAssembly != 0",
// "ppzComp != 0", and "!(*ppzComp).IsNull()" when there is none.
int ax_GetAssemblyQox3Component(const _AX_ASSEMBLY* pzAssembly, mox::KxmSmartPtr<mox::KxmComponent>* ppzComp);
// The record that a KxmAssembly points back at; null when none.
_AX_ASSEMBLY* ax_GetKxmAssemblyRecord(const mox::KxmAssembly* pzKxmAssembly);
// 1 null assembly, 2 null output ("NULL input").
int ax_GetAssemblyAttrIndex(_AX_ASSEMBLY* pzAssembly, AX_INDEX_TABLE** ppzTable);
// Terminates the assembly's table.
int ax_FreeIndexInAssembly(_AX_ASSEMBLY* pzAssembly);

// ---- Name and spare integers ----
// The KxmAssembly's name: *piLength (when given) its byte length, 0 without
// a name; a buffer given with a size not 0 gets the longest prefix of whole
// characters that fits (an empty text without a name). 1 "NULL pointer",
// 99 when the assembly has no object-model twin or the copy fails.
int ax_GetAssemblyName(_AX_ASSEMBLY* pzAssembly, int nBuffer, int* piLength, char* acBuffer);
// Into an 80-byte buffer; a name of 80 bytes or more is refused whole (99,
// warning record with the excess over 79). 99 "NULL pointer" for either
// argument null.
int ax_GetAssemblyName(_AX_ASSEMBLY* pzAssembly, char* acBuffer);
// Element iIndex (0 or 1) of the component's "$Dummy", 0 when absent. 1
// null assembly, 2 null output ("NULL pointer"), 3 "Index is out of range",
// 99 without component.
int ax_GetAssemblyDummy(_AX_ASSEMBLY* pzAssembly, int iIndex, int32_t* piValue);

// ---- Structure ----
// The child instances (36) or the instances that place the assembly (37);
// the array only when asked for. 1 null assembly, 2 null count ("NULL
// pointer"), 4 when the list cannot be read.
int ax_GetAssemblyChildInstance(_AX_ASSEMBLY* pzAssembly, int* pnInstance, AX_ELEMENT*** pppInstance);
int ax_GetAssemblyInstance(_AX_ASSEMBLY* pzAssembly, int* pnInstance, AX_ELEMENT*** pppInstance);
int ax_GetAssemblyTransformedInstance(_AX_ASSEMBLY* pzAssembly, int* pnInstance, AX_ELEMENT*** pppInstance);
// For every child instance in order, what it places: type 10 and the body
// or 16 and the assembly; each array only when asked for (both null when
// there is no child). 1 null assembly, 2 null count or allocation, 3 "ax_
// GetAssemblyChild" or "ax_GetContent", 4 "Instance without content".
int ax_GetAssemblyChildData(_AX_ASSEMBLY* pzAssembly, int* pnChild, unsigned char** paucContentType,
                            AX_ELEMENT*** pppContent);
// A top assembly: type 11 and the model as its one parent; any other: type
// 16 and, for every instance that places it, the assembly that holds that
// instance (a parent once per instance). The count and the array only when
// asked for; no array for no parent. 1 null assembly, 2 null type or
// failing collection, 4 "ax_IsTopAssembly", 6 allocation, 7 parent look-up.
int ax_GetAssemblyParentData(_AX_ASSEMBLY* pzAssembly, unsigned char* pucParentType, int* pnParent,
                             AX_ELEMENT*** pppParent);
// 1 when the model's assembly list (35) holds the assembly, else 0. 1 null
// assembly, 2 null output, 3 when the list cannot be read.
int ax_IsTopAssembly(_AX_ASSEMBLY* pzAssembly, int* pbTop);

// ---- Attributes (41) ----
int ax_GetAssemblyAllAttribute(_AX_ASSEMBLY* pzAssembly, int* pnAttribute, AX_ELEMENT*** pppAttribute);
int ax_GetAssemblyFirstAttribute(_AX_ASSEMBLY* pzAssembly, AX_ELEMENT** ppAttribute);

#endif
