// One component of the format-3 model put in the place of another: the
// occurrences derived from the target's tree are rebased onto the new
// component's tree; on request the new tree takes the target's top place,
// attribute uses and identity (persistent ids and the element references
// into it); the target and what only it used are removed.
#ifndef Q3_REPLACE_COMPONENT_H
#define Q3_REPLACE_COMPONENT_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmComponent;
class KxmOccTree;
class KxmOccurrence;
} // namespace mox

enum Q3ReplaceComponentFlag : unsigned int {
    Q3_REPLACE_KEEP_TOP_PLACE = 1,
    Q3_REPLACE_COPY_ATTRIBUTE_USES = 2,
    Q3_REPLACE_KEEP_IDENTITY = 4,
};

// 0, or 99 after a record under the function's name.
int q3_ReplaceComponent(mox::KxmComponent* pzTargetComponent, mox::KxmComponent* pzNewComponent);
int q3_ReplaceComponent2(mox::KxmComponent* pzTargetComponent, mox::KxmComponent* pzNewComponent, unsigned int uFlags);
int st_ReplaceComponent(mox::KxmComponent* pzTargetComponent, mox::KxmComponent* pzNewComponent);

namespace vuq {
// Every occurrence derived from the old tree's root is rebased onto the new
// tree. Throws on failure.
void st_ReplaceOccTreeOfDerivedOccurrences(const mox::KxmSmartPtr<mox::KxmOccTree>& pzOldTree,
                                           const mox::KxmSmartPtr<mox::KxmOccTree>& pzNewTree);
// The derived occurrence loses its child instances and derives from the new
// tree's root. Throws on failure.
void st_RebaseDerivedOccurrence(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzDerivedOcc,
                                const mox::KxmSmartPtr<mox::KxmOccTree>& pzNewTree);
} // namespace vuq

#endif
