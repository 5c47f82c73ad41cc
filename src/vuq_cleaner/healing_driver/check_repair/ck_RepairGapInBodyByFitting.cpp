/*
 * Refits face surfaces over a whole body to close the gaps that one check has recorded. The two
 * public entries differ only in the check and the name they hand to st_RepairGapByFitting, which
 * takes the faces from st_CollectErrorFace, turns them into ids and then treats one face at a
 * time. Collecting has to end before the first fit, since the loop relies on ids alone. A fit that
 * fails is logged and neither the later steps nor the later faces are given up, so 0 means that
 * the loop ran through, not that the gaps are closed.
 */
#include "vuq_cleaner/healing_driver/check_repair/ck_RepairGapInBodyByFitting.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_RepairErrorRecords.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_heal/primitives/surface_fit/hl_FiFaceSurfToEdgesInBatchMode2.h"
#include "vuq_heal/primitives/surface_fit/hl_FitFaceSurfToBndEdge.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsInFace.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

// hl_FitFaceSurfToBndEdge without the G1-keeping computation's own option
// and without healing the edges one by one.
enum : int { CK_FIT_G1_OPTION = 0, CK_FIT_EDGE_HEALING = 0 };

int st_RepairGapByFitting(const char* acName, AX_ELEMENT* pzBody, int32_t iCheck, int bGoodQuality)
{
    double dFitTol = 0.0;
    if (const int iRc = ax_GetTolByIndex(2, &dFitTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTolByIndex");
    std::vector<int32_t> vFaceId;
    {
        // This inner scope ends the life of the face list before any surface is changed, so no
        // handle from it can slip into the repair loop.
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (const int iRc = st_CollectErrorFace(pzBody, iCheck, &nFace, zFace.Out()))
            return st_StepFail(acName, 11, iRc, "st_CollectErrorFace");
        // A refit may replace what a face uses: faces are found again by id.
        for (int i = 0; i < nFace; ++i) {
            int32_t iId = 0;
            // A face whose id cannot be read is left out without an error, and the others are
            // still repaired.
            if (ax_getidx(zFace[static_cast<size_t>(i)], &iId) == 0)
                vFaceId.push_back(iId);
        }
    }
    const int iKeepG1 = st_RepairSwitch(AX_SW_KEEP_G1_CONTINUITY);
    for (const int32_t iId : vFaceId) {
        AX_ELEMENT* pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, iId);
        if (pzFace == nullptr)
            continue;
        int iStatus = 0;
        if (const int iRc = hl_FitFaceSurfToBndEdge(pzFace, iKeepG1, CK_FIT_G1_OPTION, bGoodQuality,
                                                    CK_FIT_EDGE_HEALING, &iStatus, nullptr))
            ax_ErrorClear(acName, iRc, "hl_FitFaceSurfToBndEdge", __FILE__, __LINE__);
        int bChanged = 0;
        // The gaps start at -1 so that a batch fit that fails before reporting one cannot pass the
        // test against the tolerance below.
        double dGapBefore = -1.0;
        double dGapAfter = -1.0;
        if (const int iRc = hl_FiFaceSurfToEdgesInBatchMode2(pzFace, &bChanged, &dGapBefore, &dGapAfter))
            ax_ErrorClear(acName, iRc, "hl_FiFaceSurfToEdgesInBatchMode2", __FILE__, __LINE__);
        // With a tolerance of 0.01, an unchanged surface and a gap of 0.05 before the fit lead to
        // the edge ends being fitted; a gap of 0.005 or a changed surface does not.
        if (bChanged == 0 && dGapBefore > dFitTol)
            if (const int iRc = hl_FitEdgeTermsInFace(pzFace))
                ax_ErrorClear(acName, iRc, "hl_FitEdgeTermsInFace", __FILE__, __LINE__);
    }
    return 0;
}

} // namespace

int st_CollectErrorFace(AX_ELEMENT* pzBody, int32_t iCheck, int* pnFace, AX_ELEMENT*** pppzFace)
{
    static const char* const acName = "st_CollectErrorFace";
    // Once both outputs are known to be there they are cleared, so each later failure leaves the
    // caller a count of 0 and a null list.
    if (pnFace == nullptr || pppzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnFace = 0;
    *pppzFace = nullptr;
    if (iCheck != AX_CHECK_EDGE_SURFACE_GAP && iCheck != AX_CHECK_UV_CURVE_GAP)
        return ax_Fail(acName, 1, "not a gap check");
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetAllAttributeTypeOwner(pzBody, iCheck, &nAttr, zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    if (nAttr <= 0 || zAttr.Get() == nullptr)
        return 0;
    // Sizes the array for the worst case, in which no face repeats: three UV curve records need 6
    // slots, three edge-surface records need 3. fnKeep relies on this and does no bounds check of
    // its own.
    const size_t nPerRecord = iCheck == AX_CHECK_UV_CURVE_GAP ? 2 : 1;
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(nAttr) * nPerRecord, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 12, "ax_calloc");
    KutAxBlock<AX_ELEMENT*> zFace(static_cast<AX_ELEMENT**>(pv));
    int nFace = 0;
    // Appends a face unless it is null or already among the first nFace entries. Records naming
    // (A, B) and (B, C) give A, B, C, with nFace 3 in an array of 4.
    auto fnKeep = [&](AX_ELEMENT* pzFace) {
        if (pzFace != nullptr && std::find(zFace.Get(), zFace.Get() + nFace, pzFace) == zFace.Get() + nFace)
            zFace[static_cast<size_t>(nFace++)] = pzFace;
    };
    for (int i = 0; i < nAttr; ++i) {
        AX_ELEMENT* pzAttr = zAttr[static_cast<size_t>(i)];
        if (iCheck == AX_CHECK_EDGE_SURFACE_GAP) {
            AX_ELEMENT* pzFace = nullptr;
            if (ck_GetErrorInfoEdgeSurfaceGap(pzAttr, nullptr, &pzFace, nullptr, nullptr, nullptr, nullptr) != 0)
                return ax_Fail(acName, 21, "ck_GetErrorInfoEdgeSurfaceGap");
            fnKeep(pzFace);
        } else {
            AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
            if (ck_GetErrorInfoUvCurveGap(pzAttr, nullptr, apzFace, nullptr, nullptr, nullptr, nullptr) != 0)
                return ax_Fail(acName, 21, "ck_GetErrorInfoUvCurveGap");
            fnKeep(apzFace[0]);
            fnKeep(apzFace[1]);
        }
    }
    *pnFace = nFace;
    *pppzFace = nFace > 0 ? zFace.Detach() : nullptr;
    return 0;
}

int ck_RepairEdgeSurfaceGapInBodyByFitting(AX_ELEMENT* pzBody, int bGoodQuality)
{
    return st_RepairGapByFitting("ck_RepairEdgeSurfaceGapInBodyByFitting", pzBody, AX_CHECK_EDGE_SURFACE_GAP,
                                 bGoodQuality);
}

int ck_RepairUvCurveGapInBodyByFitting(AX_ELEMENT* pzBody, int bGoodQuality)
{
    return st_RepairGapByFitting("ck_RepairUvCurveGapInBodyByFitting", pzBody, AX_CHECK_UV_CURVE_GAP,
                                 bGoodQuality);
}
