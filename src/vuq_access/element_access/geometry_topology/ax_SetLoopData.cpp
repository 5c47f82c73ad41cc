/*
 * Stores the type and the two dummy values of a B-rep loop on its model object. Both setters test
 * their arguments inside the guard and raise on a fault, so an error never comes back as 1 or 2 as
 * it does for curves and edges.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"

#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"

#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepLoop;
using st_brep::NULL_POINTER;
using st_brep::ObjectOf;

namespace {
enum : int { AX_RC_INTERNAL = 99 };
}

int ax_SetLoopType(AX_ELEMENT* pzLoop, int iType)
{
    return KXU_GUARD_RC("ax_SetLoopType", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzLoop == nullptr)
            AX_RAISE(NULL_POINTER);
        ObjectOf<KxmBrepLoop>(pzLoop)->SetLoopTypeForVuqInternalUse(iType);
        return 0;
    });
}

int ax_SetLoopDummy(AX_ELEMENT* pzLoop, int iIndex, int iValue)
{
    return KXU_GUARD_RC("ax_SetLoopDummy", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzLoop == nullptr)
            AX_RAISE(NULL_POINTER);
        // Only 0 and 1 pass; -1 or 2 raises before the loop is resolved.
        if (iIndex != 0 && iIndex != 1)
            AX_RAISE(st_brep::INDEX_OUT_OF_RANGE);
        ObjectOf<KxmBrepLoop>(pzLoop)->SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}
