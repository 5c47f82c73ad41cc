/*
 * Lists the knot-span patches of a NURBS surface whose unit normal turns by more than a given
 * angle along a sampled row or column. Normals are sampled on a grid, one u span at a time, in a
 * buffer whose last row carries over to the next span. Where a derivative vanishes at a collapsed
 * boundary, the normal is built from tangents instead, and one that cannot be found is marked and
 * left out of the comparison. Patches past the limit go into growing arrays that are handed to the
 * caller after each append.
 */
#include "vuq_geometry/check/surface_patch/gm_CheckNbfTwistedPatch.h"

#include "vuq_geometry/check/surface_patch/st_PatchNet.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using patchnet::Cross;
using patchnet::Dot;
using patchnet::Len;

// Marks a normal that could not be computed; any x above kValidX is ignored.
constexpr double kInvalidX = 10000.0;
// Components of a unit normal lie between -1 and 1, so any threshold between 1 and the mark tells
// the two apart.
constexpr double kValidX = 10.0;

// Parallel arrays with one shared capacity. Nothing here frees them, as the caller takes them
// over.
struct List {
    int* piU = nullptr;
    int* piV = nullptr;
    double* pdA = nullptr;
    int nCap = 0;
};

// Appends one patch; on a failed growth the previous arrays stay.
int st_AddErrorPatchToList(int* pnCount, List* pz, int iu, int iv, double dAngle)
{
    const char* const acName = "st_AddErrorPatchToList";
    if (pnCount == nullptr || pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (*pnCount >= pz->nCap) {
        const bool bFirst = pz->nCap == 0;
        const int nNew = bFirst ? 64 : 2 * pz->nCap;
        const int iBase = bFirst ? 11 : 21;
        // The new blocks are held in locals until all three exist, so a failure frees just these
        // and leaves the list usable.
        int* piU = nullptr;
        int* piV = nullptr;
        double* pdA = nullptr;
        if (ax_calloc(nNew, sizeof(int), reinterpret_cast<void**>(&piU)) != 0)
            return ax_Fail(acName, iBase, "ax_calloc");
        if (ax_calloc(nNew, sizeof(int), reinterpret_cast<void**>(&piV)) != 0) {
            ax_free(reinterpret_cast<void**>(&piU));
            return ax_Fail(acName, iBase + 1, "ax_calloc");
        }
        if (ax_calloc(nNew, sizeof(double), reinterpret_cast<void**>(&pdA)) != 0) {
            ax_free(reinterpret_cast<void**>(&piU));
            ax_free(reinterpret_cast<void**>(&piV));
            return ax_Fail(acName, iBase + 2, "ax_calloc");
        }
        // On the first growth the old pointers are null and there is nothing to copy.
        if (*pnCount > 0) {
            std::copy(pz->piU, pz->piU + *pnCount, piU);
            std::copy(pz->piV, pz->piV + *pnCount, piV);
            std::copy(pz->pdA, pz->pdA + *pnCount, pdA);
        }
        ax_free(reinterpret_cast<void**>(&pz->piU));
        ax_free(reinterpret_cast<void**>(&pz->piV));
        ax_free(reinterpret_cast<void**>(&pz->pdA));
        pz->piU = piU;
        pz->piV = piV;
        pz->pdA = pdA;
        pz->nCap = nNew;
    }
    pz->piU[*pnCount] = iu;
    pz->piV[*pnCount] = iv;
    pz->pdA[*pnCount] = dAngle;
    ++*pnCount;
    return 0;
}

// Radians of rounding in a measured turn.
constexpr double kTurnRounding = 1e-9;

// Everything the normal routines need during one check, including the ends of the parameter range.
// The pole flags start at -1, meaning not yet asked, so a surface without vanishing derivatives
// never pays for the pole query.
struct Eval {
    const double* adTol;
    NF_SURFACE* pz;
    ZB_TOL zTol;
    double u0, u1, v0, v1;
    int iUPole = -1, iVPole = -1;  // read when first needed
};

bool st_Derivs(Eval& e, double u, double v, double* adSu, double* adSv)
{
    double adP[3];
    if (nfGtPtVc(&e.zTol, 3, u, v, e.pz, adP, adSu, adSv) != 0) {
        // A failed evaluation costs one sample and not the whole check, so the error stack is
        // cleared here and the caller gets false.
        erClear();
        return false;
    }
    return true;
}

int st_Poles(Eval& e)
{
    if (e.iUPole >= 0)
        return 0;
    if (gm_CheckNbfPole(e.adTol, e.pz, &e.iUPole, &e.iVPole) != 0) {
        // Zeroing both flags stops the query from being repeated. The first caller gets 12, and
        // later ones find no pole and get -1 from st_GetNormAtPole.
        e.iUPole = e.iVPole = 0;
        return 12;
    }
    return 0;
}

// Normal where the v derivative vanishes on a collapsed u boundary: the
// u tangents along two v values span the tangent plane there. bU selects
// the u-pole form; the v-pole form is its mirror.
int st_GetNormAtPole(Eval& e, bool bU, double u, double v, double adN[3])
{
    // Positive codes from here on stand for failed queries or evaluations, negative ones for
    // geometry that gives no normal.
    if (const int iRc = st_Poles(e))
        return iRc;
    const int iFlag = bU ? e.iUPole : e.iVPole;
    if (iFlag != 1 && iFlag != 2 && iFlag != 3)
        return -1;
    double t = bU ? u : v;
    const double s0 = bU ? e.u0 : e.v0, s1 = bU ? e.u1 : e.v1;
    bool bEnd = false;
    // Within adTol[1] of an end, t is snapped to the exact boundary, provided the flag says that
    // end is collapsed: 1 for the start, 2 for the end, 3 for both. At the start with flag 2 the
    // result is -2.
    if (std::fabs(t - s0) < e.adTol[1]) {
        if (iFlag != 1 && iFlag != 3)
            return -2;
        t = s0;
    } else if (std::fabs(t - s1) < e.adTol[1]) {
        if (iFlag != 2 && iFlag != 3)
            return -3;
        t = s1;
        bEnd = true;
    }
    // o is the other parameter, which runs along the collapsed boundary. All its values meet in
    // the same point there, but the tangents leaving that point differ.
    const double o0 = bU ? e.v0 : e.u0, o1 = bU ? e.v1 : e.u1;
    auto Tangent = [&](double o, double* adT) -> int {
        double adSu[3], adSv[3];
        if (!(bU ? st_Derivs(e, t, o, adSu, adSv) : st_Derivs(e, o, t, adSu, adSv)))
            return 13;
        return hxVecUnt(e.adTol[0], bU ? adSu : adSv, adT) == 0 ? 0 : -4;
    };
    double adT1[3], adT2[3], adC[3];
    if (const int iRc = Tangent(o0, adT1))
        return iRc;
    // The second tangent is taken at 80 percent of the range and not at its end, because on a
    // closed surface the end repeats the start and the cross product would vanish.
    if (const int iRc = Tangent(0.2 * o0 + 0.8 * o1, adT2))
        return iRc == -4 ? -5 : 14;
    Cross(adT1, adT2, adC);
    if (hxVecUnt(e.adTol[0], adC, adN) != 0) {
        // Parallel or opposite tangents give no normal, so a second position is tried. On a sphere
        // spanning 225 degrees by angle, 80 percent lies at 180 degrees, opposite the first
        // tangent, while 60 percent lies at 135 and works.
        if (const int iRc = Tangent(0.4 * o0 + 0.6 * o1, adT2))
            return iRc == -4 ? -6 : 15;
        Cross(adT1, adT2, adC);
        if (hxVecUnt(e.adTol[0], adC, adN) != 0)
            return -7;
    }
    // The pair of tangents gives the normal up to its sense: it takes the
    // sense of the surface's normal just inside the pole, whichever way the
    // parameters run.
    const double dIn = 1e-3 * (s1 - s0);
    const double tIn = bEnd ? t - dIn : t + dIn;
    const double oMid = 0.5 * (o0 + o1);
    double adSu[3], adSv[3], adInner[3];
    if (!(bU ? st_Derivs(e, tIn, oMid, adSu, adSv) : st_Derivs(e, oMid, tIn, adSu, adSv)))
        return 16;
    // Left at its own length, since just the sign of the dot product is used.
    Cross(adSu, adSv, adInner);
    if (Dot(adN, adInner) < 0.0)
        for (int k = 0; k < 3; ++k)
            adN[k] = -adN[k];
    return 0;
}

// Returns no status: a failure shows as kInvalidX in adN[0] plus a warning, and sampling goes on.
void st_GetNormOnSurface(Eval& e, double u, double v, double adN[3])
{
    const char* const acName = "st_GetNormOnSurface";
    double adSu[3], adSv[3], adC[3];
    adN[0] = kInvalidX;
    if (!st_Derivs(e, u, v, adSu, adSv)) {
        ax_Warn(acName, 2, "nfGtPtVc");
        return;
    }
    int iRc = 0;
    // A vanishing u derivative points to a collapsed v boundary, hence the v-pole form, and the
    // other way round below. If both vanish, the v-pole form is tried.
    if (Len(adSu) < e.adTol[1])
        iRc = st_GetNormAtPole(e, false, u, v, adN);
    else if (Len(adSv) < e.adTol[1])
        iRc = st_GetNormAtPole(e, true, u, v, adN);
    else {
        Cross(adSu, adSv, adC);
        iRc = hxVecUnt(e.adTol[0], adC, adN) == 0 ? 0 : 3;
    }
    if (iRc != 0) {
        // The mark is set again because the failed attempts above may have written to adN.
        adN[0] = kInvalidX;
        ax_Warn(acName, iRc, "normal");
    }
}

bool st_Valid(const double* adN)
{
    return adN[0] <= kValidX;
}

// The largest turn over pairs at least two samples apart; a pair whose middle
// normal leans away from their mean turned past a half turn.
double st_LargestTurn(const std::vector<const double*>& v, double dLimit, double dZero)
{
    double dMax = 0.0;
    const int n = static_cast<int>(v.size());
    for (int a = 0; a < n; ++a)
        for (int b = a + 2; b < n; ++b) {
            if (!st_Valid(v[a]) || !st_Valid(v[b]))
                continue;
            double dAngle = 0.0;
            if (hxVecRad(dZero, v[a], v[b], &dAngle) != 0)
                continue;
            const double adSum[3] = {v[a][0] + v[b][0], v[a][1] + v[b][1], v[a][2] + v[b][2]};
            double adUnit[3];
            const double* m = v[(a + b) / 2];
            // The measured angle cannot exceed 180 degrees, so the middle normal decides which way
            // round the turn went. For normals at 0, 135 and 270 degrees the outer pair measures
            // 90, but the middle one points opposite to their mean at 315, so the turn is 270.
            // Exactly opposite normals have no mean and keep 180.
            if (hxVecUnt(dZero, adSum, adUnit) == 0 && st_Valid(m) && Dot(m, adUnit) < dLimit)
                dAngle = 2.0 * M_PI - dAngle;
            dMax = std::max(dMax, dAngle);
        }
    return dMax;
}

} // namespace

int gm_CheckNbfTwistedPatch(const double adTol[3], NF_SURFACE* pzSurface, double dAngleDeg, int* pnCount,
                            int** ppiUSpans, int** ppiVSpans, double** ppdAngles)
{
    const char* const acName = "gm_CheckNbfTwistedPatch";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Cleared before the null test, so that callers see an empty result even when the call is
        // refused.
        if (pnCount != nullptr)
            *pnCount = 0;
        for (int** pp : {ppiUSpans, ppiVSpans})
            if (pp != nullptr)
                *pp = nullptr;
        if (ppdAngles != nullptr)
            *ppdAngles = nullptr;
        if (adTol == nullptr || pzSurface == nullptr || pnCount == nullptr || ppiUSpans == nullptr ||
            ppiVSpans == nullptr || ppdAngles == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(acName, 2, "ac_GetNbfType");
        // These types leave with an empty list whatever their angles are. A quarter cylinder of
        // type 2, for example, is not listed although its normal turns by 90 degrees.
        if ((iType >= 1 && iType <= 5) || iType == 8)
            return 0;
        int32_t ku = 0, kv = 0;
        if (nfGetInt(pzSurface, &ku, &kv, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "nfGetInt");
        int nKu = 0, nKv = 0;
        double* pdKu = nullptr;
        double* pdKv = nullptr;
        // Holds the address of the pointer and not its value, because the arrays are allocated
        // after these guards are set up.
        struct Free {
            double** pp;
            ~Free() { ax_free(reinterpret_cast<void**>(pp)); }
        } zFreeU{&pdKu}, zFreeV{&pdKv};
        if (gm_GetNbfKnots(adTol[1], pzSurface, 0, &nKu, &pdKu) != 0)
            return ax_Fail(acName, 12, "gm_GetNbfKnots");
        if (gm_GetNbfKnots(adTol[1], pzSurface, 1, &nKv, &pdKv) != 0)
            return ax_Fail(acName, 13, "gm_GetNbfKnots");
        if (nKu < 2 || nKv < 2)
            return 0;
        // Twice the order gives the sampling intervals per span. A bilinear patch gets 4 each way,
        // hence 5 x 5 normals.
        const int mu = 2 * ku, mv = 2 * kv;
        std::vector<double> vV;
        // Each span adds its start but not its end, and the last knot follows once, so shared
        // knots are not doubled. Span c then covers indices c * mv to (c + 1) * mv inclusive; nine
        // spans with mv = 4 give 37 values.
        for (int c = 0; c + 1 < nKv; ++c)
            for (int t = 0; t < mv; ++t)
                vV.push_back(pdKv[c] + t * (pdKv[c + 1] - pdKv[c]) / mv);
        vV.push_back(pdKv[nKv - 1]);
        const int nV = static_cast<int>(vV.size());
        Eval e{adTol, pzSurface, patchnet::Tol(adTol), pdKu[0], pdKu[nKu - 1], pdKv[0], pdKv[nKv - 1]};
        // Rows 0 .. mu of the current u span, each nV normals.
        std::vector<double> vRows(3 * nV * (mu + 1));
        auto N = [&](int r, int s) { return &vRows[3 * (r * nV + s)]; };
        List zList;
        int nCount = 0;
        const double dLimit = dAngleDeg * M_PI / 180.0;
        // A turn equal to the limit up to rounding is not past it: the
        // normal of a sphere's quarter patch turns by exactly 90 degrees.
        const double dPast = dLimit + kTurnRounding;
        for (int j = 0; j + 1 < nKu; ++j) {
            const double ua = pdKu[j], ub = pdKu[j + 1];
            for (int r = 0; r <= mu; ++r) {
                if (r == 0 && j > 0) {
                    // The last row of the previous span lies at the same u as the first row of
                    // this one. It must be copied first, before the loop reaches r = mu and
                    // overwrites it.
                    std::copy(N(mu, 0), N(mu, 0) + 3 * nV, N(0, 0));
                    continue;
                }
                for (int s = 0; s < nV; ++s)
                    st_GetNormOnSurface(e, ua + r * (ub - ua) / mu, vV[s], N(r, s));
            }
            for (int c = 0; c + 1 < nKv; ++c) {
                double dMax = 0.0;
                std::vector<const double*> v;
                // First the rows, at fixed u and running along v over this span; then the columns,
                // at fixed v and running along u. Both include the samples on the patch boundary.
                for (int r = 0; r <= mu; ++r) {
                    v.clear();
                    for (int s = c * mv; s <= (c + 1) * mv; ++s)
                        v.push_back(N(r, s));
                    dMax = std::max(dMax, st_LargestTurn(v, 0.01, adTol[1]));
                }
                for (int s = c * mv; s <= (c + 1) * mv; ++s) {
                    v.clear();
                    for (int r = 0; r <= mu; ++r)
                        v.push_back(N(r, s));
                    dMax = std::max(dMax, st_LargestTurn(v, -0.01, adTol[1]));
                }
                if (dMax <= dPast)
                    continue;
                // The middle of the patch lies strictly between knots, so the lookup cannot fall
                // on a boundary shared by two spans.
                int32_t iu = 0, iv = 0;
                if (nfGetIs(&e.zTol, 0, 0.5 * (ua + ub), 0.5 * (pdKv[c] + pdKv[c + 1]), &iu, &iv, pzSurface) != 0) {
                    *pnCount = nCount;
                    *ppiUSpans = zList.piU;
                    *ppiVSpans = zList.piV;
                    *ppdAngles = zList.pdA;
                    return ax_Fail(acName, 51, "nfGetIs");
                }
                // The outputs are refreshed straight after the append, even if it failed, because
                // growth may have freed the arrays the caller's pointers referred to.
                const int iRc = st_AddErrorPatchToList(&nCount, &zList, iu, iv, dMax * 180.0 / M_PI);
                *pnCount = nCount;
                *ppiUSpans = zList.piU;
                *ppiVSpans = zList.piV;
                *ppdAngles = zList.pdA;
                if (iRc != 0)
                    return ax_Fail(acName, 53, "st_AddErrorPatchToList");
            }
        }
        return 0;
    });
}
