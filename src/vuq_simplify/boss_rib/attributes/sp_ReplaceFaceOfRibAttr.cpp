/*
 * Edits one keyed face list of a rib or boss attribute in place. The entry points differ only in
 * the key they pass; the shared helper replaces the entries and then stores the list's new length.
 */
#include "vuq_simplify/boss_rib/attributes/sp_ReplaceFaceOfRibAttr.h"

#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"

#include "vuq_simplify/boss_rib/attributes/st_BossRibAttrCommon.h"

#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The replacement, and the list's new length as its count: a hand-over
// acknowledges the faces that went.
int st_Replace(AX_ELEMENT* pzAttr, const char* acKey, int nOld, AX_ELEMENT** apzOld, int nNew, AX_ELEMENT** apzNew)
{
    const int iRc = ax_ReplaceElementPropertyWithKey(pzAttr, acKey, nOld, apzOld, nNew, apzNew);
    // A failed replacement returns its own code and leaves the recorded length as it was.
    if (iRc != 0)
        return iRc;
    // RecordCount raises instead of returning a code, so the guard turns that into 99 for these
    // int-returning functions.
    return KXU_GUARD_RC("ax_ReplaceElementPropertyWithKey", 99, [&] {
        // With 3 faces recorded and one taken out, an old count of 3 against 2 present would make
        // CheckNoneGone raise.
        stbossrib::RecordCount(pzAttr, acKey);
        return 0;
    });
}

} // namespace

int sp_ReplaceSpineFaceOfRibAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                 AX_ELEMENT** apzNew)
{
    return st_Replace(pzAttr, SP_KEY_RIB_SPINE_FACE, nOld, apzOld, nNew, apzNew);
}

int sp_ReplaceSpineFringeFaceOfRibAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew,
                                       AX_ELEMENT** apzNew)
{
    return st_Replace(pzAttr, SP_KEY_RIB_SPINE_FRINGE_FACE, nOld, apzOld, nNew, apzNew);
}

int sp_ReplaceSideWallFaceOfRibAttr(AX_ELEMENT* pzAttr, int iSide, int nOld, AX_ELEMENT** apzOld, int nNew,
                                    AX_ELEMENT** apzNew)
{
    // The side indexes the key array, so it is checked before use.
    if (iSide != 0 && iSide != 1)
        return -1;
    return st_Replace(pzAttr, SP_KEY_RIB_SIDE_WALL_FACE[iSide], nOld, apzOld, nNew, apzNew);
}

int sp_ReplaceFaceOfBossAttr(AX_ELEMENT* pzAttr, int nOld, AX_ELEMENT** apzOld, int nNew, AX_ELEMENT** apzNew)
{
    return st_Replace(pzAttr, SP_KEY_BOSS_REL_ELEM, nOld, apzOld, nNew, apzNew);
}
