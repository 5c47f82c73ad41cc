// Occurrence trees in the version-2 element form: trees with configured
// occurrences are first rebuilt as plain trees and every component shown
// by more than one original occurrence is copied so that each has its own
// (ax_UnconfigureTreeArrayAndSeparateComponent), then each tree yields its version-2 element: a body for a part
// without children, else an assembly with an instance per child (a general
// component is split into an assembly and a part that takes its geometry).
// A component converted before keeps the element it got.
#ifndef AX_CNV_OCC_TREE_ARRAY_TO_V2_ASSEMBLY_H
#define AX_CNV_OCC_TREE_ARRAY_TO_V2_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {
class KxmOccTree;
}

// The output sequences (either may be null) are appended to: one tree (the
// rebuilt one where it was rebuilt) and one version-2 element per tree, in
// order. 0, or 99 with the cause on the
// error stack; a tree of the model's own component is refused before any
// tree is changed ("pzComponent->GetType() != KEL_COMPONENT_TYPE_MODEL").
int ax_CnvOccTreeArrayToV2Assembly(const std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>& vecOccTree,
                                   std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>* pvecNormalizedTree,
                                   std::vector<AX_ELEMENT*>* pvecTopContent);

#endif
