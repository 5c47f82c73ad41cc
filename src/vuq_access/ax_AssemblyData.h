// Data of an assembly record: its object-model assembly, its format-3
// occurrence and component, and its attribute id index table.
#ifndef AX_ASSEMBLY_DATA_H
#define AX_ASSEMBLY_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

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

#endif
