// Builds the version-2 assembly structure of a model session read from a
// package from its occurrence trees. The kernel makes no version-2
// assemblies yet: the occurrence trees stay as they are. 0; 1 null session
// ("NULL pointer").
#ifndef Q3_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H
#define Q3_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H

namespace mox {
class KxmModelSession;
}

int q3_CnvOccTreeToV2AssemblyAll(mox::KxmModelSession* pzSession);

#endif
