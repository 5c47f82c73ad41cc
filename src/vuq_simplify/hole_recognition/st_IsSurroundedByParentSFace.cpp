#include "vuq_simplify/hole_recognition/st_IsSurroundedByParentSFace.h"

#include "vuq_simplify/fillet_removal/sp_FaceGroupSideUvc.h"
#include "vuq_simplify/hole_recognition/st_FirstCheckQueries.h"
#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"
#include "vuq_simplify/hole_recognition/st_HoleArrays.h"
#include "vuq_simplify/hole_recognition/st_SFaceAcrossEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <vector>

int st_IsSurroundedByParentSFace(int nFace, AX_ELEMENT* const* apzFace, int nEdge, AX_ELEMENT* const* apzEdge,
                                 bool* pbIsSurrounded)
{
    return KXU_GUARD_RC("st_IsSurroundedByParentSFace", 99, [&] {
        KXU_CHECK(pbIsSurrounded);
        *pbIsSurrounded = false;
        KXU_CHECK(nFace >= 0 && (nFace == 0 || apzFace != nullptr));
        KXU_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != nullptr));
        const std::vector<AX_ELEMENT*> vFace = sphole::LiveFaces(nFace, apzFace);
        const st_ElementIdSet setFace(vFace.begin(), vFace.end());
        int nCounted = 0;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* const pzEdge = apzEdge[i];
            AX_ELEMENT* pzUvc = nullptr;
            if (sp_GetUvcAtSpecifiedSideOfFaceGroup(pzEdge, setFace, 1, &pzUvc) != 0 || pzUvc == nullptr)
                return 0;
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetUvcFace");
            AX_ELEMENT* pzOwn = nullptr;
            const int iSFaceRc = ax_GetFaceSFace(pzFace, &pzOwn);
            if (iSFaceRc > 0)
                AX_RAISE("ax_GetFaceSFace");
            if (iSFaceRc < 0 || pzOwn == nullptr) {
                erClear();
                continue;
            }
            AX_ELEMENT* pzUvcLoop = nullptr;
            AX_ELEMENT* pzFirstLoop = nullptr;
            if (ax_GetUvcLoop(pzUvc, &pzUvcLoop) != 0)
                AX_RAISE("ax_GetUvcLoop");
            if (ax_GetFaceFirstLoop(pzFace, &pzFirstLoop) != 0)
                AX_RAISE("ax_GetFaceFirstLoop");
            // Edges of inner loops of the own face say nothing of the rim.
            if (pzUvcLoop != pzFirstLoop)
                continue;
            AX_ELEMENT* pzAcross = nullptr;
            const int iAcrossRc = st_GetSFaceAtAnotherSide(pzEdge, static_cast<int>(vFace.size()), vFace.data(), pzOwn,
                                                           &pzAcross, nullptr, nullptr);
            if (iAcrossRc > 0) {
                ax_ErrorPushHere("st_IsSurroundedByParentSFace", iAcrossRc, "st_GetSFaceAtAnotherSide");
                continue;
            }
            if (iAcrossRc < 0 || pzAcross == nullptr)
                continue;
            int nParent = 0;
            AX_ELEMENT** apzParent = nullptr;
            if (st_GetSFaceGeneralHoleParent(pzOwn, &nParent, &apzParent) != 0)
                return 0;
            const std::vector<AX_ELEMENT*> vParent = st_Take(nParent, apzParent);
            if (std::find(vParent.begin(), vParent.end(), pzAcross) != vParent.end()) {
                ++nCounted;
                continue;
            }
            bool bSmooth = false;
            if (st_IsSFaceConnected2SFaceGroupWithG1ContinuousSEdge(pzAcross, static_cast<int>(vParent.size()),
                                                                    vParent.data(), &bSmooth) != 0)
                bSmooth = false;
            if (!bSmooth)
                return 0;
        }
        *pbIsSurrounded = nCounted > 0;
        return 0;
    });
}

