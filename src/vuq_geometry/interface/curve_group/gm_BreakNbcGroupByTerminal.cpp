/*
 * Splits a group of curves wherever an end of one comes close enough to the inside of another. A
 * first pass measures the input curves and records, for each, the parameters where the others'
 * ends fall on it. A second pass cuts copies at those parameters, lowest first, so collecting is
 * complete before any cut and does not depend on pieces already made. The pieces gather in a list
 * that owns them until both output arrays exist.
 */
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/interface/curve_group/gm_BreakNbcGroupByTerminal.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The piece's knots standardised at the model's tolerances, or at the
// group's own without a current model.
int st_Normalize(const double adTol[3], NW_CURVE* pzCurve)
{
    if (ax_GetModel() != nullptr)
        return ax_NormalizeCurve(pzCurve);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwStdKnt(&zTol, pzCurve);
}


// Findings of the first pass on one input curve. pzCurve is borrowed from the caller and not freed
// here; vdBreak holds parameters of that input curve, unordered until st_Break sorts them.
struct CurveRecord {
    NW_CURVE* pzCurve = nullptr;
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    VM_OBB zObb{};
    double adStart[3] = {0, 0, 0};
    double adEnd[3] = {0, 0, 0};
    std::vector<double> vdBreak;
};

// Records the parameter of P on the curve when P lies within a of it and
// at least b from both of its ends; the boxes filter first.
int st_CheckAndCollectParam4Break(const double adTol[3], double a, double b, const double adP[3], CurveRecord* pz)
{
    static const char* const acName = "st_CheckAndCollectParam4Break";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pz == nullptr || pz->pzCurve == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        // Both box tests take the same reach a as the distance test below, so a point slightly
        // outside a box can still get as far as the projection.
        if (hxBoxInc(a, adP, pz->adBox) == 0)
            return 0;
        int iIn = 0;
        if (vmOBBPntInt(a, &pz->zObb, adP, &iIn) != 0)
            return ax_Fail(acName, 2, "vmOBBPntInt");
        if (iIn == 0)
            return 0;
        double t = 0.0, d = 0.0, adFoot[3];
        if (ax_cvprp0(adTol, adTol[2], pz->pzCurve, adP, &t, adFoot, &d) != 0)
            return ax_Fail(acName, 11, "ax_cvprp0");
        // Distances equal to a or b still count as a hit. Clearance is measured in a straight line
        // from the foot: with b = 0.05, a foot at x = 1.98 on a line from 0 to 2 is 0.02 from the
        // end and is dropped.
        if (d > a || hx::Dist(adFoot, pz->adStart) < b || hx::Dist(adFoot, pz->adEnd) < b)
            return 0;
        pz->vdBreak.push_back(t);
        return 0;
    });
}

void st_Free(NW_CURVE** ppz)
{
    if (*ppz != nullptr)
        nwFreNbs(ppz);
}

// Pieces handed out so far; released unless the call succeeds.
struct PieceList {
    std::vector<NW_CURVE*> vpz;
    std::vector<int> vi;
    ~PieceList()
    {
        for (NW_CURVE*& pz : vpz)
            if (pz != nullptr)
                nwFreNbs(&pz);
    }
};

int st_Break(const double adTol[3], double a, double b, int n, NW_CURVE* const* apzCurve, int* pnPiece,
             int** ppiIndex, NW_CURVE*** pppzPiece)
{
    static const char* const acName = "gm_BreakNbcGroupByTerminal";
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    std::vector<CurveRecord> vz(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        CurveRecord& z = vz[static_cast<size_t>(i)];
        z.pzCurve = apzCurve[i];
        // A null entry in the input array also ends here, with code 3.
        if (z.pzCurve == nullptr || nwBoxNbs2(&zTol, z.pzCurve, 3, z.adBox, z.adBox + 3) != 0)
            return ax_Fail(acName, 3, "nwBoxNbs2");
        if (vmOBBNbc(&zTol, adTol[1], z.pzCurve, &z.zObb) != 0)
            return ax_Fail(acName, 4, "vmOBBNbc");
        if (gm_GetNbcTerminals(adTol, z.pzCurve, 0, z.adStart, z.adEnd, nullptr, nullptr) != 0)
            return ax_Fail(acName, 5, "gm_GetNbcTerminals");
    }
    // Each end is tried on all the other curves, so 5 curves give 5 * 2 * 4 = 40 tests; k != i
    // keeps a curve's own ends from splitting it.
    for (int i = 0; i < n; ++i)
        for (const double* adP : {vz[static_cast<size_t>(i)].adStart, vz[static_cast<size_t>(i)].adEnd})
            for (int k = 0; k < n; ++k)
                if (k != i && st_CheckAndCollectParam4Break(adTol, a, b, adP, &vz[static_cast<size_t>(k)]) != 0)
                    return ax_Fail(acName, 11, "st_CheckAndCollectParam4Break");
    // Without a current model, the tolerance 0 a model starts with.
    double dMinLen = 0.01;
    if (ax_GetModel() != nullptr && ax_GetTolByIndex(0, &dMinLen) != 0)
        return ax_Fail(acName, 21, "ax_GetTolByIndex");

    PieceList zOut;
    for (int k = 0; k < n; ++k) {
        CurveRecord& z = vz[static_cast<size_t>(k)];
        NW_CURVE* pzRest = nullptr;
        // With nothing recorded, the copy keeps its knots as they are. A curve whose parameters
        // are all passed over below still goes through the final st_Normalize.
        if (z.vdBreak.empty()) {
            if (nwCpyNbs(z.pzCurve, &pzRest) != 0 || pzRest == nullptr)
                return ax_Fail(acName, 23, "nwCpyNbs");
            zOut.vpz.push_back(pzRest);
            zOut.vi.push_back(k);
            continue;
        }
        // Each cut takes a piece off the front, so the parameters must rise: on a range 0 to 4,
        // cutting at 3 first would leave 1 outside the remainder.
        std::sort(z.vdBreak.begin(), z.vdBreak.end());
        if (nwCpyNbs(z.pzCurve, &pzRest) != 0 || pzRest == nullptr)
            return ax_Fail(acName, 24, "nwCpyNbs");
        // The remainder is ours until it is handed out.
        zOut.vpz.push_back(pzRest);
        zOut.vi.push_back(k);
        for (const double t : z.vdBreak) {
            int iOk = 0;
            // The check looks at the current remainder, not the input curve, so near duplicates
            // are caught. With t = 2 and 2.002 on a line of length 2 and range 0 to 4, the second
            // cut would leave a piece 0.001 long. A refusal skips only this parameter.
            if (gm_CheckResultOfBreakingNbc(adTol, dMinLen, pzRest, t, &iOk) != 0)
                return ax_Fail(acName, 25, "gm_CheckResultOfBreakingNbc");
            if (iOk == 0)
                continue;
            int iDegenerate = 0;
            NW_CURVE *pzFirst = nullptr, *pzSecond = nullptr;
            const int iRc = nwBrkNb4(&zTol, t, pzRest, &iDegenerate, &pzFirst, &pzSecond);
            if (iRc > 0) {
                st_Free(&pzFirst);
                st_Free(&pzSecond);
                return ax_Fail(acName, 26, "nwBrkNb4");
            }
            // A negative code is not a failure: with iDegenerate 1 the next parameter is tried,
            // otherwise the remaining ones are given up and the remainder stays whole.
            if (iRc < 0) {
                if (iDegenerate == 1)
                    continue;
                break;
            }
            // The first piece takes the remainder's slot; the second piece
            // becomes the new remainder.
            if (pzFirst == nullptr || pzSecond == nullptr) {
                st_Free(&pzFirst);
                st_Free(&pzSecond);
                return ax_Fail(acName, 26, "nwBrkNb4");
            }
            // The old remainder is freed only if neither piece is that same object; otherwise a
            // live piece would be destroyed.
            if (pzFirst != pzRest && pzSecond != pzRest)
                nwFreNbs(&zOut.vpz.back());
            zOut.vpz.back() = pzFirst;
            // The first piece can be normalised at once, but the remainder must wait until after
            // the loop, because later parameters refer to the input curve's knots.
            if (st_Normalize(adTol, pzFirst) != 0)
                return ax_Fail(acName, 27, "ax_NormalizeCurve");
            pzRest = pzSecond;
            zOut.vpz.push_back(pzRest);
            zOut.vi.push_back(k);
        }
        if (st_Normalize(adTol, pzRest) != 0)
            return ax_Fail(acName, 28, "ax_NormalizeCurve");
    }
    const int nPiece = static_cast<int>(zOut.vpz.size());
    NW_CURVE** apzPiece = nullptr;
    int* aiIndex = nullptr;
    // Both arrays are allocated before any piece changes hands, so a failure here leaves the
    // pieces to zOut's destructor.
    if (ax_calloc(static_cast<size_t>(nPiece), sizeof(NW_CURVE*), reinterpret_cast<void**>(&apzPiece)) != 0 ||
        apzPiece == nullptr)
        return ax_Fail(acName, 22, "ax_calloc");
    if (ax_calloc(static_cast<size_t>(nPiece), sizeof(int), reinterpret_cast<void**>(&aiIndex)) != 0 ||
        aiIndex == nullptr) {
        ax_free(reinterpret_cast<void**>(&apzPiece));
        return ax_Fail(acName, 23, "ax_calloc");
    }
    for (int i = 0; i < nPiece; ++i) {
        apzPiece[i] = zOut.vpz[static_cast<size_t>(i)];
        aiIndex[i] = zOut.vi[static_cast<size_t>(i)];
    }
    // Without this the destructor would free the pieces just handed out.
    zOut.vpz.clear();
    *pnPiece = nPiece;
    *ppiIndex = aiIndex;
    *pppzPiece = apzPiece;
    return 0;
}

} // namespace

int gm_BreakNbcGroupByTerminal(const double adTol[3], double dOnCurve, double dClearance, int n,
                               NW_CURVE* const* apzCurve, int* pnPiece, int** ppiIndex, NW_CURVE*** pppzPiece)
{
    static const char* const acName = "gm_BreakNbcGroupByTerminal";
    if (pnPiece != nullptr)
        *pnPiece = 0;
    if (ppiIndex != nullptr)
        *ppiIndex = nullptr;
    if (pppzPiece != nullptr)
        *pppzPiece = nullptr;
    if (adTol == nullptr || n < 1 || apzCurve == nullptr || pnPiece == nullptr || ppiIndex == nullptr ||
        pppzPiece == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        return st_Break(adTol, dOnCurve, dClearance, n, apzCurve, pnPiece, ppiIndex, pppzPiece);
    });
}
