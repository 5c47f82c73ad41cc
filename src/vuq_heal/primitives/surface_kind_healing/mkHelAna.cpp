/*
 * Checks its pointers, then sends every loop of the face to mkHelAn1 or mkHelAn2 through the
 * shared walk.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHelFace.h"

#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"
#include "vuq_heal/primitives/surface_kind_healing/mkHelFace_internal.h"

#include "vuq_utility/ax_ErrorUtil.h"

int mkHelAna(const double adTol[3], AX_ELEMENT* pzFace, int bSelfInt, MkHelMarks* pzMarks)
{
    const char* const acName = "mkHelAna";
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // z lives on the stack and the visitors reach it by address, so it must outlast the walk.
    mkhel::MK_HEL_DATA z{{adTol[0], adTol[1], adTol[2]}, pzFace, bSelfInt, 0, pzMarks, acName, mkHelAn1, mkHelAn2,
                         "mkHelAn1", "mkHelAn2"};
    return mkhel::HealLoopsOfFace(&z);
}
