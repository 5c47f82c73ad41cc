/*
 * Turns the counted arrays filled by the rib and boss attribute readers into face lists, and
 * checks that faces share one body. Both readers pass every array to st_Take before they raise on
 * a failed code, so the error path skips none.
 */
#include "vuq_simplify/boss_rib/removal/st_BossRibFaceLists.h"

#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"

st_RibFaceLists st_ReadRibFaceLists(AX_ELEMENT* pzRib)
{
    int an[6] = {};
    AX_ELEMENT** aapz[6] = {};
    const int iRc = sp_GetInfoRibAttr2(pzRib, false, &an[0], &aapz[0], &an[1], &aapz[1], &an[2], &aapz[2], &an[3],
                                       &aapz[3], &an[4], &aapz[4], &an[5], &aapz[5], nullptr, nullptr, nullptr,
                                       nullptr, nullptr);
    st_FaceList av[6];
    // After a failure the counts are not relied on: each pointer goes in with 0, and the raise
    // waits for all six.
    for (int i = 0; i < 6; ++i)
        av[i] = st_Take(iRc == 0 ? an[i] : 0, aapz[i]);
    if (iRc != 0)
        AX_RAISE("sp_GetInfoRibAttr2");
    st_RibFaceLists z;
    // The indices follow the argument order of the call above; changing one side alone would mix
    // walls with fringes.
    z.vSpine.swap(av[0]);
    z.vSpineFringe.swap(av[1]);
    z.avWall[0].swap(av[2]);
    z.avWall[1].swap(av[3]);
    z.avWallFringe[0].swap(av[4]);
    z.avWallFringe[1].swap(av[5]);
    return z;
}

st_FaceList st_ReadBossFaces(AX_ELEMENT* pzBoss)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = sp_GetInfoBossAttr(pzBoss, &n, &apz);
    st_FaceList v = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        AX_RAISE("sp_GetInfoBossAttr");
    return v;
}

st_AttrList st_TakeAttrs(int n, AX_ELEMENT** apz)
{
    return st_Take(n, apz);
}

bool st_AllFacesInBody(const std::vector<AX_ELEMENT*>& vFace, _AX_BODY* pzBody)
{
    for (AX_ELEMENT* pzFace : vFace) {
        _AX_BODY* pzOfFace = nullptr;
        // A null face or a failed lookup gives false; an empty list gives true.
        if (pzFace == nullptr || ax_GetElementBody(pzFace, &pzOfFace) != 0 || pzOfFace != pzBody)
            return false;
    }
    return true;
}
