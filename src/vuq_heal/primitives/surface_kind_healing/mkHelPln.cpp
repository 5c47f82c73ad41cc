/*
 * Checks its pointers, then sends every loop of a planar face to mkHelPl1 or mkHelPl2 through the
 * shared walk.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHelFace.h"

#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"
#include "vuq_heal/primitives/surface_kind_healing/mkHelFace_internal.h"

#include "vuq_utility/ax_ErrorUtil.h"

int mkHelPln(const double adTol[3], AX_ELEMENT* pzFace, MkHelMarks* pzMarks)
{
    const char* const acName = "mkHelPln";
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The self-intersection flag and the mode are both 0 for planes.
    mkhel::MK_HEL_DATA z{{adTol[0], adTol[1], adTol[2]}, pzFace, 0, 0, pzMarks, acName, mkHelPl1, mkHelPl2,
                         "mkHelPl1", "mkHelPl2"};
    return mkhel::HealLoopsOfFace(&z);
}
