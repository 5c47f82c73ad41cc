// Making every leaf of the occurrence trees configured, so that each place
// of a shared component owns its occurrence structure, then building the
// version-2 assembly structure again from the trees and cleaning it.
#ifndef Q3_UNSHARE_COMPONENT_IN_MODEL_H
#define Q3_UNSHARE_COMPONENT_IN_MODEL_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmComponent;
class KxmModelSession;
class KxmOccurrence;
} // namespace mox

// With bByType a leaf showing a general component or a part configures its
// parent occurrence instance instead (a root leaf of a part stays as it
// is), a leaf showing an assembly configures itself and any other type
// fails "Invalid Component Type"; without, every leaf configures itself.
// Occurrences with children are never configured themselves. 0; 99 (a
// null argument raises "pzModel != 0" or "pzComponent != 0"). Occurrences
// configured before a failure stay configured.
int q3_UnshareComponentInModel(mox::KxmModelSession* pzModel, int bByType);
// The trees in the component's scope, each from its root and from every
// occurrence derived from that root.
int q3_UnshareComponentWithChildren(mox::KxmComponent* pzComponent, int bByType);

// The file-local step, open to the tests: the leaf configuration below
// one occurrence. Raises "! pzOccurrence.IsNull()" and "Invalid Component
// Type" (logged under its name).
void st_ConfigureChildOccurrence(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOccurrence, bool bByType);

#endif
