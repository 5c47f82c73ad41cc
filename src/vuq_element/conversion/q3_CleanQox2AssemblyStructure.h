// Drops the version-2 assembly structure that an occurrence-tree conversion
// built, while the occurrence trees, components and representations stay:
// every version-2 assembly and instance is freed, components and version-2
// elements no longer link each other, and the version-2 bodies of parts
// whose representation is not a B-rep are deleted (B-rep bodies stay,
// unlinked from their component and occurrence).
#ifndef Q3_CLEAN_QOX2_ASSEMBLY_STRUCTURE_H
#define Q3_CLEAN_QOX2_ASSEMBLY_STRUCTURE_H

#include "mox_model/object/KxmSmartPtr.h"

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmComponent;
}

// The current model. The object plug-ins of assemblies and bodies do not
// mirror the freeing into the occurrence trees; their switches end as they
// were. A part that cannot be cleaned is reported and passed over. 0, or
// 99 after an exception.
int q3_CleanQox2AssemblyStructure();
// One assembly: its component's link and its occurrence link cleared. 0;
// 99 after an exception.
int st_CleanForAssembly(AX_ELEMENT* pzAssembly);
// One part component: the links between it, its version-2 body and the
// body's occurrence cleared; the body deleted unless its representation is
// a B-rep. 0 (also without version-2 content); 99 after an exception.
int st_CleanForBody(const mox::KxmSmartPtr<mox::KxmComponent>& pzComp);

#endif
