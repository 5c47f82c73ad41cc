// A model's occurrence trees to the version-2 assembly structure: the top
// trees are converted (ax_CnvOccTreeArrayToV2Assembly), then components
// that no tree reaches from the model's own component and that have no
// version-2 element are deleted.
#ifndef AX_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H
#define AX_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H

namespace mox {
class KxmModelSession;
}

// The session of the current model.
int ax_CnvOccTreeToV2AssemblyAll();
// 0; 99 for a missing session ("!pzModel.IsNull()") or an exception. A
// failed conversion of the trees is reported under
// "st_UnconfigureTreeAndSeparateComponentInModel" and returns 99 without
// deleting any component, so that a caller can tell and nothing the
// failure left unconverted is lost.
int ax_CnvOccTreeToV2AssemblyInModel(mox::KxmModelSession* pzSession);
// The same steps without building version-2 elements: the trees are
// unconfigured and the shared components separated.
int ax_UnconfigureAndSeparateComponentInModel(mox::KxmModelSession* pzSession);
// The model-level driver of these and of the unsharing by groups.
int st_UnconfigureTreeAndSeparateComponentInModel(mox::KxmModelSession* pzSession, bool bConvert, bool bUnshare);

#endif
