// Occurrence trees of a model session in the version-2 element form: a
// tree whose root shows a B-rep comp rep becomes that comp rep's body; any
// other tree becomes an assembly of the current model with one instance
// per child of its root, placed by the instance's "$Xform" and holding the
// child's own content (a body, or an assembly taken out of the model's top
// assemblies). Contents are made once per component; a component that an
// earlier conversion gave an assembly keeps it.
//
// The trees are taken as they are: each normalised tree is the tree
// itself.
#ifndef AX_CNV_OCC_TREE_ARRAY_TO_V2_ASSEMBLY_H
#define AX_CNV_OCC_TREE_ARRAY_TO_V2_ASSEMBLY_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {
class KxmOccTree;
}

// One normalised tree and one top content per tree, in order. 0, or 99
// with the cause on the error stack ("pzModel != 0" without a current
// model, "a part without a body" for a B-rep comp rep that holds none).
int ax_CnvOccTreeArrayToV2Assembly(const std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>& vecOccTree,
                                   std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>* pvecNormalizedTree,
                                   std::vector<AX_ELEMENT*>* pvecTopContent);

#endif
