#include "vuq_simplify/fillet_removal/sp_DivideSelfIntOpenFaceInBody.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_geometry/check/routine_entry/gm_CheckSelfIntSurf.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <vector>

int sp_DivideSelfIntOpenFaceInBody(_AX_BODY* pzBody, int iFlag)
{
    static const char* const acName = "sp_DivideSelfIntOpenFaceInBody";
    (void)iFlag;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr);
        double adTol[3] = {0, 0, 0};
        double dTol0 = 0.0;
        if (ax_GetTol(adTol) != 0 || ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTol");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &n, &apz) != 0) {
            if (apz != nullptr)
                ax_free(reinterpret_cast<void**>(&apz));
            AX_RAISE("ax_GetAllElement");
        }
        std::vector<AX_ELEMENT*> vpzFace(apz, apz + (apz != nullptr ? n : 0));
        if (apz != nullptr)
            ax_free(reinterpret_cast<void**>(&apz));
        for (AX_ELEMENT* pzFace : vpzFace) {
            int iClosed = 0;
            if (ax_ckfccl2(pzFace, 0, &iClosed) != 0)
                AX_RAISE("ax_ckfccl2");
            if (iClosed != 0)
                continue;
            double dU0 = 0, dU1 = 0, dV0 = 0, dV1 = 0;
            if (ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 0, &dU0, &dU1, &dV0, &dV1) != 0)
                AX_RAISE("ax_CalculateUVMinMaxOfFace2");
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            NF_SURFACE* pzTrimmed = nullptr;
            if (ax_GetTrimmedSurface(adTol, pzSurface, dU0, dU1, dV0, dV1, &pzTrimmed) != 0 || pzTrimmed == nullptr) {
                if (pzTrimmed != nullptr)
                    nfFreNbf(&pzTrimmed);
                AX_RAISE("ax_GetTrimmedSurface");
            }
            int bFound = 0;
            const int iRc = gm_CheckSelfIntSurf2_opt(adTol, dTol0, pzTrimmed, 0, 0, 0, &bFound, nullptr);
            nfFreNbf(&pzTrimmed);
            if (iRc > 0)
                AX_RAISE("gm_CheckSelfIntSurf2_opt");
            if (iRc < 0)
                erClear();
            if (bFound)
                return AX_NOT_AVAILABLE(acName);
        }
        return 0;
    });
}
