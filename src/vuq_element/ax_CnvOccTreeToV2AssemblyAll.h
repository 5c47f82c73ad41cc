// Builds the version-2 assembly structure of a model session from its
// top occurrence trees (the trees shown under the model's current root):
// a tree whose root shows a B-rep comp rep gives that comp rep's body, any
// other an assembly with an instance per child at every level below it
// (ax_CnvOccTreeArrayToV2Assembly). A component converted before keeps
// the assembly it got, so converting again makes nothing twice.
//
// The trees are taken as they are (configured occurrences are not
// unconfigured, shared components not separated), and components that no
// tree reaches stay. A failure of the conversion is reported with
// ax_ErrorClear and the result is still 0, as the model-level conversion
// promises; 99 for a missing session ("!pzModel.IsNull()").
#ifndef AX_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H
#define AX_CNV_OCC_TREE_TO_V2_ASSEMBLY_ALL_H

namespace mox {
class KxmModelSession;
}

// The session of the current model.
int ax_CnvOccTreeToV2AssemblyAll();
int ax_CnvOccTreeToV2AssemblyInModel(mox::KxmModelSession* pzSession);

#endif
