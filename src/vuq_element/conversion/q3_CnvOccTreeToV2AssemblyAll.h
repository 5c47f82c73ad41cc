// Builds the version-2 assembly structure of a model session read from a
// package from its occurrence trees (ax_CnvOccTreeToV2AssemblyInModel),
// whose result it returns (99 for a null session, "!pzModel.IsNull()").
#ifndef Q3_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H
#define Q3_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H

namespace mox {
class KxmModelSession;
}

int q3_CnvOccTreeToV2AssemblyAll(mox::KxmModelSession* pzSession);

#endif
