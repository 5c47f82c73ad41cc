/*
 * Builds the skin groups of a body and then settles the direction of the face uses in its shells.
 * The groups come first because the shell list is read from the body afterwards and has to hold
 * what the grouping made. Within a shell, a face use is reset to 0, raised to 1 when its face
 * stems from an original S-face, and at the end the shell is checked as a whole. A failure in one
 * shell does not stop the others or change the result of the body.
 */
#include "vuq_simplify/cuboid_approximation/closing/st_CreateSkinGroupInBody.h"

#include "vuq_simplify/cuboid_approximation/closing/KspACClosingSupport.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"
#include "vuq_topology/shell_path_extrusion/qv_CreateSkinGroupsInBody.h"

namespace {

enum : int { ST_SKIN_GROUP_MODE = 3, ST_ORG_TYPE_SFACE = 1 };

} // namespace

int st_SetTFaceDirectionInShellByOriginalSFaceInfo(AX_ELEMENT* pzShell)
{
    static const char* const acName = "st_SetTFaceDirectionInShellByOriginalSFaceInfo";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzShell != nullptr);
        int nTFace = 0;
        AX_ELEMENT** apzTFace = nullptr;
        const int iRc = ax_GetShellAllTFace(pzShell, &nTFace, &apzTFace);
        // The array goes to Take before the return code is tested, so it is taken over on the
        // failing path as well.
        const std::vector<AX_ELEMENT*> vTFace = vuq::closing::Take(nTFace, apzTFace);
        if (iRc != 0)
            AX_RAISE("ax_GetShellAllTFace");
        for (AX_ELEMENT* pzTFace : vTFace) {
            // The reset wipes a direction left from earlier work, which would otherwise look like
            // one set on purpose. It also decides what a face with an unreadable origin ends up
            // with.
            if (ax_SetTFaceDirection(pzTFace, 0) != 0)
                AX_RAISE("ax_SetTFaceDirection");
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetTFaceFace");
            int eType = 0;
            int iId = 0;
            // An unreadable origin is no failure of the shell: the face use stays at 0 and is left
            // to the shell check.
            if (const int iRcType = st_GetFaceOrgElementInfo(pzFace, &eType, &iId)) {
                vuq::closing::Logged(acName, iRcType, "GetFaceOrgSBrepElementInfo", __LINE__);
                continue;
            }
            // Type 1 gives direction 1, while a type of 2, say, leaves the 0 from above.
            if (eType == ST_ORG_TYPE_SFACE)
                vuq::closing::Logged(acName, ax_SetTFaceDirection(pzTFace, 1), "ax_SetTFaceDirection", __LINE__);
        }
        // Runs after the loop because it judges the face uses against one another and needs the
        // fixed ones in place.
        if (ax_CheckTFaceSenseInShell2(pzShell, 1, 0) != 0)
            AX_RAISE("ax_CheckTFaceSenseInShell2");
        return 0;
    });
}

int st_CreateSkinGroupInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_CreateSkinGroupInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr);
        // Must stand before ax_SetSwitch, so that it holds the caller's values and not mode 3.
        vuq::KevAutoRestoreAllSwitch zSwitches;
        ax_SetSwitch(AX_SW_CREATE_SKIN_GROUP, ST_SKIN_GROUP_MODE);
        AX_ELEMENT* const pzElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        if (qv_CreateSkinGroupsInBody(pzElm) != 0)
            AX_RAISE("qv_CreateSkinGroupsInBody");
        int nShell = 0;
        AX_ELEMENT** apzShell = nullptr;
        const int iRc = ax_GetAllElement(pzElm, AX_LIST_BODY_SHELL, &nShell, &apzShell);
        const std::vector<AX_ELEMENT*> vShell = vuq::closing::Take(nShell, apzShell);
        if (iRc != 0)
            AX_RAISE("ax_GetAllElement");
        for (AX_ELEMENT* pzShell : vShell)
            vuq::closing::Logged(acName, st_SetTFaceDirectionInShellByOriginalSFaceInfo(pzShell),
                                 "st_SetTFaceDirectionInShellByOriginalSFaceInfo", __LINE__);
        return 0;
    });
}
