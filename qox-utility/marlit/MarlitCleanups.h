// The converter's optional clean-ups of the model read, before the neutral
// file is written: -r deletes suppressed instances, -t keeps the top
// component and the components stored in its own file, -h copies the
// single part's healing options, units and CAD systems into the model.
// Failures are shown; what was deleted before a failure stays deleted.
#ifndef MARLIT_CLEANUPS_H
#define MARLIT_CLEANUPS_H

#include "mox_model/object/KxmSmartPtr.h"

#include <set>

namespace mox {
class KxmAttribute;
class KxmComponent;
class KxmElementOwner;
} // namespace mox

namespace marlit {

// Component types; only a part holds geometry here.
enum MARLIT_COMPONENT_TYPE { MARLIT_COMPONENT_ASSEMBLY = 2, MARLIT_COMPONENT_PART = 3, MARLIT_COMPONENT_MODEL = 4 };
// The attribute type of the healing options.
const int MARLIT_HEALING_OPTION_TYPE = 30002;

// Only the direct child instances of each component's first root.
bool st_RemoveSuppressInstance();
bool st_RemoveChildComponent(mox::KxmComponent* pzTop, bool* pbHasGeometry);
// The components of the top's direct instances that have no permanent id
// (stored in the top's own file).
bool st_CollectComponentInSameTbk(mox::KxmComponent* pzTop, std::set<mox::KxmComponent*>& setOut);
bool st_CopyHealingOptionToModel();
// Always true.
bool st_CopyHealingOption(mox::KxmAttribute* pzFrom, mox::KxmAttribute* pzTo);
mox::KxmSmartPtr<mox::KxmAttribute> st_GetOrCreateModelHealingOption(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzModel);

} // namespace marlit

#endif
