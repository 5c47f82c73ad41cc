// Builds the version-2 assembly structure of a model session read from a
// package from its occurrence trees (ax_CnvOccTreeToV2AssemblyInModel). 0;
// 1 null session ("NULL pointer"); 99 when the conversion fails.
#ifndef Q3_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H
#define Q3_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H

namespace mox {
class KxmModelSession;
}

int q3_CnvOccTreeToV2AssemblyAll(mox::KxmModelSession* pzSession);

#endif
