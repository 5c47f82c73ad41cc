/*
 * Turns a table of gaps between a surface and its targets into parameters for new control points
 * and inserts them into a copy of the surface. Control enters at st_CheckDistances, which derives
 * a threshold from the largest gap, has st_CreateInsertParam group the entries above it into runs
 * and pick parameters, and then refines the copy through st_InsertControlPoint, first in u and
 * then in v. The order of the table entries matters, because runs and midpoints are formed from
 * consecutive ones. The given surface is only read.
 */
#include "vuq_geometry/fitting_points/st_CurvePointFitInsertion.h"

#include "vuq_geometry/fitting_points/KgmFitSurfaceToCurveAndPointUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_geometry/interface/fitting/gm_GetNbfAllKnot.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>

namespace KgmCurvePointFit {

// Each run contributes at most one place per direction. The parameters come out in run order,
// neither sorted nor freed of duplicates: two single runs on either side of the step from u 0.1 to
// 0.9 both give 0.5.
int st_CreateInsertParam(const double adTol[3], double dThreshold, const NF_SURFACE* pzSurface,
                         const GR_GAP_TABLE* pzTable, int nCurve, const std::vector<int>& vCount,
                         std::vector<double>* pvU, std::vector<double>* pvV, int iMode)
{
    static const char* const acName = "st_CreateInsertParam";
    return KXU_GUARD_RC(acName, 99, [&] {
        pvU->clear();
        pvV->clear();
        const int32_t n = std::max<int32_t>(pzTable->count, 0);
        if (n == 0)
            return 0;
        int32_t aiOrd[2] = {0, 0}, anCpt[2] = {0, 0};
        if (nfGetInt(pzSurface, &aiOrd[0], &aiOrd[1], &anCpt[0], &anCpt[1], nullptr, nullptr) != 0)
            return ax_Fail(acName, 5, "nfGetInt");
        const double* g = gm_GapValues(pzTable);
        const double* uv = pzTable->uvs;
        std::vector<char> vOver(static_cast<size_t>(n)), vJump(static_cast<size_t>(n), 0);
        for (int32_t i = 0; i < n; ++i) {
            vOver[i] = g[i] > dThreshold;
            // vJump[i] describes the step from entry i - 1 to i, so a run that would cross it ends
            // at i - 1 and a new one starts at i. Entry 0 has no step and keeps 0.
            if (i > 0)
                vJump[i] = std::fabs(uv[2 * i] - uv[2 * i - 2]) > 0.4 || std::fabs(uv[2 * i + 1] - uv[2 * i - 1]) > 0.4;
        }
        std::vector<std::pair<int32_t, int32_t>> vRun;
        int32_t iFirst = -1;
        for (int32_t i = 0; i < n; ++i) {
            if (!vOver[i])
                continue;
            if (i == 0 || vJump[i] || !vOver[i - 1])
                iFirst = i;
            if (i == n - 1 || vJump[i + 1] || !vOver[i + 1])
                vRun.emplace_back(iFirst, i);
        }
        // Entries of the group in slot nCurve (mode 1 asks for them).
        int64_t iGroupBegin = 0;
        // Groups lie one after another in the table, so the counts before slot nCurve add up to
        // its first entry. With counts {3, 2} and nCurve 1 the range is 3 up to but excluding 5; a
        // slot beyond vCount gives an empty range.
        for (int c = 0; c < nCurve && static_cast<size_t>(c) < vCount.size(); ++c)
            iGroupBegin += vCount[static_cast<size_t>(c)];
        const int64_t iGroupEnd =
            iGroupBegin + (static_cast<size_t>(nCurve) < vCount.size() ? vCount[static_cast<size_t>(nCurve)] : 0);
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        std::vector<double> avKnot[2];
        // Reads the knots of a direction on first use and keeps them for later runs. A failed read
        // leaves the vector empty, which the caller has to test before indexing.
        const auto Knots = [&](int d) -> const std::vector<double>& {
            if (avKnot[d].empty()) {
                int32_t nK = 0;
                double* pd = nullptr;
                if (gm_GetNbfAllKnot(pzSurface, d, &nK, &pd) == 0 && pd != nullptr)
                    avKnot[d].assign(pd, pd + nK);
                st_Free(&pd);
            }
            return avKnot[d];
        };
        const auto Append = [&](int d, int32_t c) {
            std::vector<double>* pv = d == 0 ? pvU : pvV;
            if (c < 0 || c + 1 >= n)
                return;
            const int64_t p = c + 1;
            // The group test looks at the second entry of the pair, c + 1, and its parameters also
            // locate the knot index. Entries of other groups take the plain midpoint below even in
            // mode 1.
            if (iMode == 1 && p >= iGroupBegin && p < iGroupEnd) {
                int32_t aiIs[2] = {0, 0};
                if (nfGetIs(&zTol, d + 1, uv[2 * p], uv[2 * p + 1], &aiIs[0], &aiIs[1], pzSurface) != 0)
                    return;
                const std::vector<double>& k = Knots(d);
                const int32_t s = aiIs[d];
                // The formulas below read from k[s - 1] up to k[s + 2], so an index without that
                // room adds nothing.
                if (k.empty() || s < 1 || static_cast<size_t>(s) + 2 >= k.size())
                    return;
                // Mode 1 adds two parameters taken from knots around s instead of one between the
                // entries. Near the ends of the knot vector they fall back to k[order - 1] and
                // k[control points], the bounds of the parameter domain.
                pv->push_back(aiOrd[d] < s ? 0.5 * (k[s] + k[s - 1]) : k[static_cast<size_t>(aiOrd[d]) - 1]);
                pv->push_back(s < anCpt[d] - 1 ? 0.5 * (k[s + 1] + k[s + 2]) : k[static_cast<size_t>(anCpt[d])]);
                return;
            }
            pv->push_back(0.5 * (uv[2 * c + d] + uv[2 * (c + 1) + d]));
        };
        for (const auto& r : vRun) {
            const int32_t f = r.first, l = r.second;
            int32_t aiChoice[2] = {-1, -1};
            if (f < l) {
                // The search for the largest gap leaves out the last entry, so m + 1 still belongs
                // to the run. Equal gaps keep the earliest: for gaps 1, 1 at u 0.1 and 0.3, m is
                // the first entry and the midpoint is 0.2.
                int32_t m = f;
                for (int32_t k = f + 1; k < l; ++k)
                    if (g[k] > g[m])
                        m = k;
                aiChoice[0] = aiChoice[1] = m;
            } else if (vRun.size() <= 14) {
                // A run of one entry has no partner inside it, so each direction pairs it with
                // whichever table neighbour is farther away, even across a jump. A direction in
                // which neither neighbour differs keeps -1 and gets no parameter.
                double aD[2] = {0.0, 0.0};
                for (int d = 0; d < 2; ++d) {
                    if (f > 0)
                        aD[d] = std::fabs(uv[2 * (f - 1) + d] - uv[2 * f + d]);
                    if (aD[d] > 0.0)
                        aiChoice[d] = f - 1;
                    if (f < n - 1 && std::fabs(uv[2 * (f + 1) + d] - uv[2 * f + d]) > aD[d])
                        aiChoice[d] = f;
                }
            }
            for (int d = 0; d < 2; ++d)
                if (aiChoice[d] >= 0)
                    Append(d, aiChoice[d]);
        }
        return 0;
    });
}

int st_InsertControlPoint(const double adTol[3], int iDir, int32_t nParam, const double* pdParam,
                          NF_SURFACE** ppzSurface)
{
    return KXU_GUARD_RC("st_InsertControlPoint", 99, [&] {
        return KgmFitSurfaceToCurveAndPointUtil::InsertControlPoint(adTol, iDir, nParam, pdParam, ppzSurface);
    });
}

int st_CheckDistances(const double adTol[3], double dCurveTol, const NF_SURFACE* pzSurface,
                      const GR_GAP_TABLE* pzTable, int nCurve, const std::vector<int>& vCount, NF_SURFACE** ppzNew,
                      int* pbNothing, int iMode)
{
    static const char* const acName = "st_CheckDistances";
    // The outputs are set before the argument check, so a failing call also leaves a null surface
    // and the flag at 1.
    if (ppzNew != nullptr)
        *ppzNew = nullptr;
    if (pbNothing != nullptr)
        *pbNothing = 1;
    if (adTol == nullptr || pzSurface == nullptr || pzTable == nullptr || pzTable->count <= 0 || ppzNew == nullptr ||
        pbNothing == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        const double dMax = pzTable->largestGap;
        // With dCurveTol 0.01, a largest gap of 0.005 gives 0.0035, one of 0.015 gives 0.007, and
        // one of 1 gives 0.02. Below twice the tolerance the threshold thus stays under the
        // largest gap, so entries within tolerance can still form runs.
        const double dThreshold =
            dMax < 2.0 * dCurveTol ? std::min(0.7 * dMax, 0.7 * dCurveTol) : 2.0 * dCurveTol;
        std::vector<double> vU, vV;
        if (const int iRc = st_CreateInsertParam(adTol, dThreshold, pzSurface, pzTable, nCurve, vCount, &vU, &vV,
                                                 iMode)) {
            ax_ErrorPush(acName, iRc, "st_CreateInsertParam", __FILE__, __LINE__);
            return 2;
        }
        if (vU.empty() && vV.empty())
            return 0;
        NF_SURFACE* pzNew = nullptr;
        if (const int iRc = nfCpyNbf(pzSurface, &pzNew)) {
            ax_ErrorPush(acName, iRc, "nfCpyNbf", __FILE__, __LINE__);
            return 3;
        }
        int bNothing = 1;
        for (int d = 0; d < 2; ++d) {
            const std::vector<double>& v = d == 0 ? vU : vV;
            // Both passes work on the same copy, so the v pass sees the surface already refined in
            // u. A positive code is an error, zero means something went in, and a negative code
            // leaves the flag as it is.
            const int iRc = st_InsertControlPoint(adTol, d, static_cast<int32_t>(v.size()), v.data(), &pzNew);
            if (iRc > 0) {
                // The copy is handed out only after both directions succeed; until then it belongs
                // to this function and has to be freed here.
                nfFreNbf(&pzNew);
                ax_ErrorPush(acName, iRc, "st_InsertControlPoint", __FILE__, __LINE__);
                return 4 + d;
            }
            if (iRc == 0)
                bNothing = 0;
        }
        *ppzNew = pzNew;
        *pbNothing = bNothing;
        return 0;
    });
}

} // namespace KgmCurvePointFit
