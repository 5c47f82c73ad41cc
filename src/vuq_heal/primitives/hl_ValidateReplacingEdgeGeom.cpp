/*
 * Judges a new edge curve by how far it moves from the old one. The movement is first held against
 * the modification limit, then the shape against the old curve where that was good, and last the
 * size of the move decides between acceptance and refusal. Passing one of the first two tests only
 * leads on to the next. A rejection returns 0 with *pbReject 1, while a refusal returns a non-zero
 * code with *pbReject still 0, so callers must read the return code first.
 */
#include "vuq_heal/primitives/hl_ValidateReplacingEdgeGeom.h"

#include "vuq_heal/primitives/hl_IsBadEdge4.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_element/factory/ax_IsGoodManifoldEdgeWithG1Con.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/gm_CalcMidMovement.h"
#include "vuq_geometry/check/gm_CalcTerminalMovement.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kName = "hl_ValidateReplacingEdgeGeom";

// Takes over a list handed out by the access functions: copies the pointers, frees the array and
// leaves the elements alone. A null array or a count of 0 or less gives an empty vector.
std::vector<AX_ELEMENT*> Take(int n, AX_ELEMENT** pp)
{
    std::vector<AX_ELEMENT*> v(pp, pp + (pp != nullptr && n > 0 ? n : 0));
    void* pv = pp;
    ax_free(&pv);
    return v;
}

// Returns 0 because a rejection is a valid answer and not a failure; callers pass the result
// straight on.
int Reject(int* pbReject, const char* acText)
{
    ax_Warn(kName, 0, acText);
    *pbReject = 1;
    return 0;
}

// The edge was already off its faces by more than the limit at a vertex,
// and the move stays below one and a half times that gap.
int WasTooBad(AX_ELEMENT* pzEdge, double dLimit, double dMove, bool* pbBad)
{
    *pbBad = false;
    AX_ELEMENT *apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return 1;
    // One vertex and face pair with a large enough gap settles the answer, but the loop goes on,
    // so a later failure still returns 1.
    for (AX_ELEMENT* pzVertex : apzVertex) {
        if (pzVertex == nullptr)
            continue;
        int nFace = 0;
        AX_ELEMENT** ppzFace = nullptr;
        if (ax_GetVertexAllFace(pzVertex, &nFace, &ppzFace) != 0)
            return 1;
        for (AX_ELEMENT* pzFace : Take(nFace, ppzFace)) {
            double dGap = 0.0, adUv[2];
            if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
                return 1;
            // With a limit of 1.0 and a gap of 2.0, a move of 2.5 passes because it is below 3.0,
            // while a move of 3.0 does not.
            if (dGap > dLimit && dMove < 1.5 * dGap)
                *pbBad = true;
        }
    }
    return 0;
}

} // namespace

int hl_ValidateReplacingEdgeGeom(const double adTol[3], AX_ELEMENT* pzEdge, NW_CURVE* pzNew, int bLoop, int bRough,
                                 int bJump, int* pbReject)
{
    if (pbReject == nullptr)
        return ax_Fail(kName, 1, "null pointer");
    *pbReject = 0;
    int nUvc = 0;
    // Null inputs share code 2 with a failed uv-curve count; the null tests stand first so that
    // the count is not asked for a null edge.
    if (adTol == nullptr || pzEdge == nullptr || pzNew == nullptr || ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(kName, 2, "ax_GetEdgeAllUvc");
    if (nUvc != 2)
        return ax_Fail(kName, 3, "not manifold edge");
    NW_CURVE* pzOld = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzOld) != 0 || pzOld == nullptr)
        return ax_Fail(kName, 4, "ax_GetEdgeGeometryPtr");
    double dMid = 0.0, dStart = 0.0, dEnd = 0.0;
    if (gm_CalcMidMovement(pzOld, pzNew, 2, &dMid) != 0 || gm_CalcTerminalMovement(pzOld, pzNew, &dStart, &dEnd) != 0)
        return ax_Fail(kName, 5, "gm_CalcTerminalMovement");
    const double dTerminal = std::max(dStart, dEnd);
    // The largest of the three movements: 0.002 in the middle and 0.001 and 0.005 at the ends give
    // 0.005 for both dTerminal and dRough.
    const double dRough = std::max(dMid, dTerminal);
    double dLimit = 0.0;
    if (ax_GetLimitOfMod(&dLimit) != 0)
        return ax_Fail(kName, 11, "ax_GetLimitOfMod");
    // An edge that was already bad is excused from this limit only; the tests below still apply to
    // it.
    if (dRough > dLimit) {
        bool bWasBad = false;
        if (WasTooBad(pzEdge, dLimit, dRough, &bWasBad) != 0)
            return ax_Fail(kName, 12, "ax_GetVertexSurfGap2");
        if (!bWasBad)
            return Reject(pbReject, "new edge geometry moves more than limitation");
    }

    // The shape test runs only while both switches are 0.
    if (ax_GetSwitch(AX_SW_UPDATE_VOL_TOL, nullptr) == 0 && ax_GetSwitch(AX_SW_HEAL_EDGE_ROUGHLY, nullptr) == 0) {
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(kName, 13, "ax_GetTolByIndex");
        int bBad = 0;
        if (hl_IsBadEdge4(adTol, dTol0, ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr), 0, pzEdge, &bBad) != 0)
            return ax_Fail(kName, 14, "hl_IsBadEdge4");
        // The starting values mean "do not reject": for a bad edge neither test below runs, and
        // the condition after them stays false.
        int bGood = 0, bOn = 1;
        if (bBad != 1) {
            if (ax_IsGoodManifoldEdgeWithG1Con(adTol, dTol0, 6.0, pzEdge, 0, &bGood) != 0)
                return ax_Fail(kName, 15, "ax_IsGoodManifoldEdgeWithG1Con");
            // The new curve is compared with the old one only when the old edge was good, since
            // only then is the old shape worth keeping.
            if (bGood != 0 && gm_CheckOnNbs(adTol, dTol0, pzNew, pzOld, &bOn) != 0)
                return ax_Fail(kName, 15, "gm_CheckOnNbs");
        }
        if (bGood != 0 && bOn == 0) {
            int32_t iId = 0;
            ax_getidx(pzEdge, &iId);
            char acText[256];
            mog_sprintf(acText, "(%s) Edge[%ld] : new edge geometry is deformed from original one", kName,
                        static_cast<long>(iId));
            ax_ShowMessageString(AX_MESSAGE_INFO, 1, acText);
            // Clears the error stack, so the rejection reaches the caller through *pbReject alone.
            erClear();
            *pbReject = 1;
            return 0;
        }
    }
    // The curvature test of the high-curvature healing is not built here.
    if (ax_GetSwitch(AX_SW_BREAK_HIGH_CURVATURE_CRV, nullptr) != 1 && ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == 3)
        return AX_NOT_AVAILABLE(kName);
    // With adTol[2] at 0.001, a move below 0.004 is accepted here even if bLoop, bRough or bJump
    // is set; a move of exactly 0.004 goes on.
    if (4.0 * adTol[2] > dRough)
        return 0;
    // The terminal, loop and jump tests are not built here.
    if (bLoop != 0 || bRough != 0 || bJump != 0 || dTerminal > 4.0 * adTol[2])
        return AX_NOT_AVAILABLE(kName);
    // Ends that move less than a vertex may open no gap.
    double dVertexLimit = -1.0;
    // The ends have moved by at most four fitting tolerances at this point. If the vertex limit
    // cannot be read or is negative, the modification limit takes its place and no error is
    // returned.
    if (ax_GetMaxVertexMovement(ax_GetModel(), &dVertexLimit) != 0 || dVertexLimit < 0.0)
        dVertexLimit = dLimit;
    // A limit that is still negative accepts the move without a comparison. Otherwise the ends
    // must stay strictly below it: 0.003 passes a limit of 0.01, and a move equal to the limit is
    // refused.
    if (dVertexLimit < 0.0 || dTerminal < dVertexLimit)
        return 0;
    return AX_NOT_AVAILABLE(kName);
}
