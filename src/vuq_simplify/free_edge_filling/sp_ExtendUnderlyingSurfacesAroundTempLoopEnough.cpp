#include "vuq_simplify/free_edge_filling/sp_ExtendUnderlyingSurfacesAroundTempLoopEnough.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfContinuity.h"
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"
#include "vuq_topology/edge_sequence/ax_CalculateDiagonalLengthOfLoopBox.h"
#include "vuq_topology/edge_sequence/ax_CalculateWidthOfEdges.h"
#include "vuq_topology/edge_sequence/ax_GetRelatedFaceFromWorkUvc.h"
#include "vuq_topology/seam_pole/ax_AdjustSeamOfRevSrf3.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/ax_trmsrf.h"
#include "vuq_env/environment/ax_GetModel.h"

#include <vector>

namespace {

const char* const NAME = "sp_ExtendUnderlyingSurfacesAroundTempLoopEnough2";
// A continuity below this counts as lost smoothness.
const int ST_SMOOTH_ORDER = 2;
// No interior knot: as smooth as it gets.
const int ST_NO_INTERIOR_KNOT = 3;
const int ST_EXTEND_MODE = 1;
const int ST_EXTEND_MODIFY = 1;

// A failing step: its code and callee, thrown so that the whole walk ends
// there and the entry reports it.
struct StStop {
    int iCode;
    const char* acCallee;
};
[[noreturn]] void st_Stop(int iCode, const char* acCallee)
{
    throw StStop{iCode, acCallee};
}

bool st_IsAnalyticType(int iType)
{
    return (iType >= 1 && iType <= 5) || iType == 8;
}

int st_Continuity(const double adTol[3], const NF_SURFACE* pzSurface, int aiCont[2])
{
    const int iRc = gm_GetNbfContinuity(adTol, pzSurface, aiCont);
    for (int i = 0; i < 2; ++i)
        if (aiCont[i] < 0)
            aiCont[i] = ST_NO_INTERIOR_KNOT;
    return iRc;
}

// The seam of a surface of revolution under the face. 0; 21 no trimmed
// surface; 31 the adjustment.
int st_AdjustSeamOfRevSrf(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail("st_AdjustSeamOfRevSrf", 21, "ax_GetFaceTSur");
    int iBelieve = 0;
    ax_GetSwitch(AX_SW_BELIEVE_LOOP_ORDER, &iBelieve);
    const int aiOptions[3] = {1, iBelieve, 0};
    if (ax_AdjustSeamOfRevSrf3(&pzTSur, aiOptions) != 0)
        return ax_Fail("st_AdjustSeamOfRevSrf", 31, "ax_AdjustSeamOfRevSrf3");
    return 0;
}

double st_ExtensionLength(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* pzLoop, int bWidth)
{
    if (bWidth != 0 && ax_IsCallingProcessHealing(ax_GetModel()) == 0) {
        double dWidth = 0.0;
        const int iRc = ax_CalculateWidthOfEdges(adTol, pzLoop, &dWidth);
        if (iRc == 0)
            return dWidth;
        if (iRc > 0)
            ax_Warn(NAME, iRc, "ax_CalculateWidthOfEdges");
    }
    double dLength = 0.0;
    if (ax_CalculateDiagonalLengthOfLoopBox(adTol, nEdge, apzEdge, &dLength) != 0)
        st_Stop(SP_EXT_RC_LENGTH, "ax_CalculateDiagonalLengthOfLoopBox");
    return dLength;
}


// The extension of one face round the key uv-curve.
void st_ExtendOneFace(const double adTol[3], double dCoincidence, double dLength, AX_ELEMENT* pzFace,
                      AX_ELEMENT* pzKey, na::SurfaceHolder* pzExtended)
{
    if (ax_stfcpu(pzFace) != 0) {
        ax_Warn(NAME, 0, "ax_stfcpu");
        return;
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        st_Stop(SP_EXT_RC_SURFACE, "ax_GetFaceSurfGeometryPtr");
    int aiCont[2] = {0, 0};
    if (st_Continuity(adTol, pzSurface, aiCont) != 0)
        st_Stop(SP_EXT_RC_CONTINUITY, "gm_GetNbfContinuity");
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetNonDegenUvcPrevInLoop(pzKey, &pzPrev) != 0)
        st_Stop(SP_EXT_RC_PREV_UVC, "ax_GetNonDegenUvcPrevInLoop");
    if (ax_GetNonDegenUvcNextInLoop(pzKey, &pzNext) != 0)
        st_Stop(SP_EXT_RC_NEXT_UVC, "ax_GetNonDegenUvcNextInLoop");
    std::vector<AX_ELEMENT*> vList;
    if (pzPrev != nullptr && pzPrev != pzKey)
        vList.push_back(pzPrev);
    vList.push_back(pzKey);
    if (pzNext != nullptr && pzNext != pzKey && pzNext != pzPrev)
        vList.push_back(pzNext);
    const int nList = static_cast<int>(vList.size());

    pzExtended->Reset(nullptr);
    if (sp_ExtendSurfaceOufOfUvcs(adTol, dCoincidence, pzFace, nList, vList.data(), dLength, ST_EXTEND_MODE,
                                  ST_EXTEND_MODIFY, pzExtended->Out()) != 0) {
        ax_Warn(NAME, 0, "sp_ExtendSurfaceOufOfUvcs");
        return;
    }
    if (st_AdjustSeamOfRevSrf(pzFace) != 0)
        st_Stop(SP_EXT_RC_SEAM, "st_AdjustSeamOfRevSrf");
    if (pzExtended->Get() == nullptr)
        return;
    int iType = 0;
    if (ac_GetNbfType(pzExtended->Get(), &iType) != 0)
        st_Stop(SP_EXT_RC_TYPE, "ac_GetNbfType");
    if (!st_IsAnalyticType(iType)) {
        int aiExt[2] = {0, 0};
        if (st_Continuity(adTol, pzExtended->Get(), aiExt) != 0)
            st_Stop(SP_EXT_RC_EXT_CONTINUITY, "gm_GetNbfContinuity");
        for (int d = 0; d < 2; ++d) {
            if (!(aiCont[d] >= ST_SMOOTH_ORDER && aiExt[d] < ST_SMOOTH_ORDER))
                continue;
            na::SurfaceHolder zApprox;
            if (mkApNb38(adTol, pzExtended->Get(), zApprox.Out()) != 0 || zApprox.Get() == nullptr) {
                ax_Warn(NAME, 0, "mkApNb38");
                break;
            }
            AX_ELEMENT* pzTSur = nullptr;
            AX_ELEMENT* pzSurfaceElement = nullptr;
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
                st_Stop(SP_EXT_RC_FACE_TSUR, "ax_GetFaceTSur");
            if (ax_GetTSurSurface(pzTSur, &pzSurfaceElement) != 0 || pzSurfaceElement == nullptr)
                st_Stop(SP_EXT_RC_TSUR_SURFACE, "ax_GetTSurSurface");
            if (ax_ReplaceSurfaceGeometry(pzSurfaceElement, zApprox.Get()) != 0)
                st_Stop(SP_EXT_RC_REPLACE, "ax_ReplaceSurfaceGeometry");
            pzExtended->Reset(zApprox.Release());
            break;
        }
    }
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsQuery(adTol, dCoincidence, pzExtended->Get(), &iU, &iV) != 0)
        st_Stop(SP_EXT_RC_CLOSEDNESS, "gm_CheckNbfOpnCls");
    if (iU == 0 && iV == 0)
        return;
    // The extension closed the surface on itself: back to the face's range
    // and once more.
    if (ax_trmsrf(pzFace) != 0)
        ax_Warn(NAME, 0, "ax_trmsrf");
    if (sp_ExtendSurfaceOufOfUvcs(adTol, dCoincidence, pzFace, nList, vList.data(), dLength, ST_EXTEND_MODE,
                                  ST_EXTEND_MODIFY, nullptr) != 0)
        st_Stop(SP_EXT_RC_SECOND_EXTENSION, "sp_ExtendSurfaceOufOfUvcs");
    if (st_AdjustSeamOfRevSrf(pzFace) != 0)
        st_Stop(SP_EXT_RC_SECOND_SEAM, "st_AdjustSeamOfRevSrf");
    NF_SURFACE* pzAgain = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzAgain) != 0 || pzAgain == nullptr)
        st_Stop(SP_EXT_RC_SECOND_SURFACE, "ax_GetFaceSurfGeometryPtr");
    if (gm_CheckNbfOpnClsQuery(adTol, dCoincidence, pzAgain, &iU, &iV) != 0)
        st_Stop(SP_EXT_RC_SECOND_CLOSEDNESS, "gm_CheckNbfOpnCls");
    if ((iU != 0 || iV != 0) && ax_stfcpu(pzFace) != 0)
        ax_Warn(NAME, 0, "ax_stfcpu");
}

}  // namespace

int sp_ExtendUnderlyingSurfacesAroundTempLoopEnough2(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge,
                                                     AX_ELEMENT* pzLoop, int bWidth)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(SP_EXT_RC_EXCEPTION), [&]() -> int {
        AX_CHECK(adTol != nullptr && pzLoop != nullptr);
        try {
            double dCoincidence = 0.0;
            if (ax_GetTolByIndex(0, &dCoincidence) != 0)
                return ax_Fail(NAME, SP_EXT_RC_TOL, "ax_GetTolByIndex");
            const double dLength = st_ExtensionLength(adTol, nEdge, apzEdge, pzLoop, bWidth);
            int nUvc = 0;
            KutAxBlock<AX_ELEMENT*> zUvc;
            if (ax_GetLoopAllUVc(pzLoop, &nUvc, zUvc.Out()) != 0)
                return ax_Fail(NAME, SP_EXT_RC_LOOP_UVC, "ax_GetLoopAllUVc");
            na::SurfaceHolder zExtended;
            for (int i = 0; i < nUvc; ++i) {
                AX_ELEMENT* pzFace = nullptr;
                AX_ELEMENT* pzKey = nullptr;
                const int iRc = ax_GetRelatedFaceFromWorkUvc(zUvc[static_cast<size_t>(i)], &pzFace, &pzKey);
                if (iRc > 0)
                    return ax_Fail(NAME, SP_EXT_RC_RELATED_FACE, "ax_GetRelatedFaceFromWorkUvc");
                if (iRc < 0 || pzFace == nullptr || pzKey == nullptr) {
                    erClear();
                    continue;
                }
                st_ExtendOneFace(adTol, dCoincidence, dLength, pzFace, pzKey, &zExtended);
            }
            return 0;
        } catch (const StStop& z) {
            return ax_Fail(NAME, z.iCode, z.acCallee);
        }
    });
}

int sp_ExtendUnderlyingSurfacesAroundTempLoopEnough(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge,
                                                    AX_ELEMENT* pzLoop)
{
    return sp_ExtendUnderlyingSurfacesAroundTempLoopEnough2(adTol, nEdge, apzEdge, pzLoop, 1);
}
