/*
 * Builds a group from each face of the given trimmed surfaces and files it under the inner or the
 * outer list, depending on how the face's normal lies to the axis. A face starts as a group of its
 * own and is then offered to the groups already in its list, so what the caller left in the lists
 * takes part in the merging. The first group that accepts a face keeps it, which makes the result
 * depend on the order of members and faces.
 */
#include "vuq_simplify/boss_rib/recognition/st_InitializeSideFaceGroup.h"

#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"
#include "vuq_simplify/boss_rib/recognition/st_BossSideFaceGroups.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace vuq_private_sp_CheckBoss_cpp {

void st_InitializeSideFaceGroup(double dDistTol, double dTol1, double dAngleTol, const st_AxisData& zAxis,
                                const std::vector<AX_ELEMENT*>& vMember, st_SideFaceGroupList* pzInnerSideFaceGroupList,
                                st_SideFaceGroupList* pzOuterSideFaceGroupList)
{
    static const char* const acName = "st_InitializeSideFaceGroup";
    KXU_GUARD(acName, [&] {
        KXU_CHECK(pzInnerSideFaceGroupList != 0);
        KXU_CHECK(pzOuterSideFaceGroupList != 0);
        for (AX_ELEMENT* pzMember : vMember) {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            ST_BOSS_CALL("ax_GetTSurAllFace", ax_GetTSurAllFace(pzMember, &nFace, &apzFace));
            // Copying the handles lets the allocated array be released before the work on the
            // faces, where exceptions are expected. A null array or a count of zero gives no
            // faces.
            const std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + (apzFace != nullptr && nFace > 0 ? nFace : 0));
            void* pv = apzFace;
            ax_free(&pv);
            for (AX_ELEMENT* pzFace : vFace) {
                try {
                    const st_SideFaceGroup zGroup(dDistTol, dTol1, pzFace, zAxis);
                    const int iSense = st_GetRevFaceNormalDirection(dTol1, dAngleTol, pzFace);
                    st_SideFaceGroupList* pzList = iSense == 0   ? pzInnerSideFaceGroupList
                                                   : iSense == 1 ? pzOuterSideFaceGroupList
                                                                 : nullptr;
                    // A direction other than 0 or 1 belongs to neither list, and the face is
                    // passed over without a warning.
                    if (pzList == nullptr)
                        continue;
                    bool bMerged = false;
                    // The search stops at the first merge. A group that has just grown is not
                    // compared with the others again, so two groups bridged by this face remain
                    // separate.
                    for (st_SideFaceGroup& zOld : *pzList)
                        if (zOld.Merge(dDistTol, dTol1, dAngleTol, zGroup)) {
                            bMerged = true;
                            break;
                        }
                    if (!bMerged)
                        pzList->push_back(zGroup);
                } catch (const KxuException&) {
                    // The face alone is lost to the grouping.
                    ax_Warn(acName, 99, "failed to add SideFaceGroup");
                }
            }
        }
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
