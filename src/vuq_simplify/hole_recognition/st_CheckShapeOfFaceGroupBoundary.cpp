#include "vuq_simplify/hole_recognition/st_CheckShapeOfFaceGroupBoundary.h"

#include "vuq_simplify/hole_recognition/st_IsSurroundedByParentSFace.h"
#include "vuq_simplify/hole_recognition/st_RoundingShape.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

int st_CheckShapeOfFaceGroupBoundary(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                     bool bAllowMultipleParent, bool* pbIsRoundShape, bool* pbIsSlotCandidate,
                                     st_ElementIdSet* psetBreakingFace, ST_LOCAL_AXIS* pzAxis)
{
    return KXU_GUARD_RC("st_CheckShapeOfFaceGroupBoundary", 99, [&] {
        KXU_CHECK(pbIsRoundShape && pbIsSlotCandidate);
        *pbIsRoundShape = false;
        *pbIsSlotCandidate = false;
        KXU_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        KXU_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != nullptr));
        // The evaluation takes the faces in element-id order.
        st_ElementIdSet setFace;
        for (int i = 0; i < nFace; ++i)
            if (apzFace[i] != nullptr)
                setFace.insert(apzFace[i]);
        const std::vector<AX_ELEMENT*> vFace(setFace.begin(), setFace.end());
        int fRounding = 0;
        const int iRc = st_IsRoundingFaceGroupBoundary(static_cast<int>(vFace.size()), vFace.data(), nEdge, apzEdge,
                                                       bAllowMultipleParent, &fRounding, pzAxis, psetBreakingFace,
                                                       false);
        if (iRc != 0) {
            ax_ErrorPushHere("st_CheckShapeOfFaceGroupBoundary", iRc, "st_IsRoundingFaceGroupBoundary");
            return 0;
        }
        if (fRounding == 1) {
            *pbIsRoundShape = true;
        } else if (fRounding == -3) {
            *pbIsSlotCandidate = true;
        } else if (fRounding == 0) {
            bool bSurrounded = false;
            const int iSurroundRc = st_IsSurroundedByParentSFace(static_cast<int>(vFace.size()), vFace.data(), nEdge,
                                                                 apzEdge, &bSurrounded);
            if (iSurroundRc != 0)
                ax_ErrorPushHere("st_CheckShapeOfFaceGroupBoundary", iSurroundRc, "st_IsSurroundedByParentSFace");
            else
                *pbIsRoundShape = bSurrounded;
        }
        return 0;
    });
}
