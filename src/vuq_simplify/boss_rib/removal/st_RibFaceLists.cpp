/*
 * Reads the face lists of a rib and the ribs or bosses related to an element through the
 * list-returning C calls, and turns each handed-out array into a vector. A non-zero return code
 * becomes a raise that names the call.
 */
#include "vuq_simplify/boss_rib/removal/st_RibFaceLists.h"

#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetRelatedBossAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

namespace regioncut {

namespace {

// A list handed out by the reader, taken over.
struct ListOut {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    std::vector<AX_ELEMENT*> Take() { return st_Take(n, apz); }
};

} // namespace

RibFaceLists ReadRibFaceLists(AX_ELEMENT* pzRib)
{
    // The slots follow the reader's output order: spine, spine fringe, walls 0 and 1, wall fringes
    // 0 and 1.
    ListOut a[6];
    const int iRc = sp_GetInfoRibAttr2(pzRib, false, &a[0].n, &a[0].apz, &a[1].n, &a[1].apz, &a[2].n, &a[2].apz,
        &a[3].n, &a[3].apz, &a[4].n, &a[4].apz, &a[5].n, &a[5].apz, nullptr, nullptr, nullptr, nullptr, nullptr);
    // All six arrays are taken over before the code is tested, so a read that fails halfway leaves
    // none of them behind when the raise ends the function.
    RibFaceLists z;
    z.vSpine = a[0].Take();
    z.vSpineFringe = a[1].Take();
    z.avSideWall[0] = a[2].Take();
    z.avSideWall[1] = a[3].Take();
    z.avSideWallFringe[0] = a[4].Take();
    z.avSideWallFringe[1] = a[5].Take();
    if (iRc != 0)
        AX_RAISE("sp_GetInfoRibAttr2");
    return z;
}

std::vector<AX_ELEMENT*> RelatedRibs(AX_ELEMENT* pzElement)
{
    return st_Collect(
        "sp_GetRelatedRibAttr", [&](int* pn, AX_ELEMENT*** papz) { return sp_GetRelatedRibAttr(pzElement, pn, papz); });
}

std::vector<AX_ELEMENT*> RelatedBosses(AX_ELEMENT* pzElement)
{
    return st_Collect("sp_GetRelatedBossAttr",
        [&](int* pn, AX_ELEMENT*** papz) { return sp_GetRelatedBossAttr(pzElement, pn, papz); });
}

} // namespace regioncut
