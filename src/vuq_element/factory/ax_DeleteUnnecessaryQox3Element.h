// Deleting occurrence trees that no occurrence derives from any longer.
#ifndef AX_DELETE_UNNECESSARY_QOX3_ELEMENT_H
#define AX_DELETE_UNNECESSARY_QOX3_ELEMENT_H

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {
class KxmOccTree;
}

// When no occurrence derives from the tree's root, deletes the tree, sets
// *ppzTree to null and does the same for the trees it showed (depth first;
// one still used elsewhere stays). 0; 99 ("ppzTree != 0", "! pzTree.IsNull()"
// or a failed step).
int ax_DeleteUnnecessaryOccTreeRecursively(mox::KxmSmartPtr<mox::KxmOccTree>* ppzTree);
// The same for the tree alone.
int ax_DeleteUnnecessaryOccTree(mox::KxmSmartPtr<mox::KxmOccTree>* ppzTree);
// Deletes each listed tree whose root has no derived occurrence outside the
// listed trees; a tree listed twice deletes nothing. 0; 99.
int ax_DeleteUnnecessaryOccTreeSet(const std::vector<mox::KxmSmartPtr<mox::KxmOccTree>>& vpzTree);

#endif
