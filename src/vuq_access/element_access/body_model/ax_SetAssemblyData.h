// Setters of assembly records: the pair occurrence, the spare integers and
// the name. The object-model twin itself is set by ax_SetAssemblyKxmAssembly
// and the id index table freed by ax_FreeIndexInAssembly (ax_AssemblyData.h).
#ifndef AX_SET_ASSEMBLY_DATA_H
#define AX_SET_ASSEMBLY_DATA_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmOccurrence;
}

// Pairs the assembly's KxmAssembly with the occurrence (null unpairs). 99
// "pzAssembly != 0", also for an assembly without KxmAssembly.
int ax_SetAssemblyQox3Occurrence(_AX_ASSEMBLY* pzAssembly, const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc);
// Element iIndex (0 or 1) of "$Dummy" on the assembly's format-3 component.
// 1 null assembly, 2 "Index is out of range" (nothing changed); 99 when the
// component cannot be had.
int ax_SetAssemblyDummy(_AX_ASSEMBLY* pzAssembly, int iIndex, int iValue);
// The name, or for a null name the next default name "Assm<n>" (a counter
// of the process, from 1, never reset). 1 null assembly; 99 when the object
// model fails.
int ax_SetAssemblyName(_AX_ASSEMBLY* pzAssembly, const char* acName);

#endif
