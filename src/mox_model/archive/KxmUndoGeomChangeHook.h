// The NURBS library's geometry-change hook, installed in the calling
// thread's NURBS context while any live session records undo, so that a
// direct edit of a record is recorded like any other change. Holders of
// NURBS records set the change header's owner to their KxmObject*.
#ifndef KXM_UNDO_GEOM_CHANGE_HOOK_H
#define KXM_UNDO_GEOM_CHANGE_HOOK_H

#include "nurbs/zb/zb_types.h"

namespace mox {

class KxmUndoGeomChangeHook {
public:
    // Installs the hook, or removes it (null).
    static void Update(bool bInstall);
    // The hook: PrepareChange and the pre-shape-change event on the owner;
    // nothing for a null header or owner.
    static void OnGeomChange(ZB_CHANGE_HEADER* pzHeader);
};

} // namespace mox

#endif
