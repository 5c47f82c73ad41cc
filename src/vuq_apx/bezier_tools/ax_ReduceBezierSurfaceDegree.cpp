/*
 * Lowers the degree of a NURBS surface within an allowed deviation by treating its control net as
 * curves. Rows along u are reduced and given common knots, then the columns through the reduced
 * rows get the same treatment and are put together as the new surface, so the v pass needs the
 * finished u pass. This runs twice: the first result serves only for its breaks, which are
 * inserted into a copy of the input before the second run. Surfaces with varying weights are
 * approximated instead. Holders own the intermediate curves and surfaces, so early returns release
 * them.
 */
#include "vuq_apx/bezier_tools/ax_ReduceBezierSurfaceDegree.h"

#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/bezier_tools/ax_ReduceBezierCurveDegree.h"
#include "vuq_geometry/interface/spline/gm_MakeCurvesSameKnot.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Reported for both directions. The code added by st_DoDegreeReduction tells them apart: 12 for
// the rows, 14 for the columns.
const char* const REDUCE_NAME = "st_GetReducedCrvsU";

// A list of curves, released with its holder.
class CurveList {
public:
    CurveList() = default;
    // A copy would free the same curves a second time.
    CurveList(const CurveList&) = delete;
    CurveList& operator=(const CurveList&) = delete;
    ~CurveList()
    {
        for (NW_CURVE*& p : m_v)
            nwFreNbs(&p);
    }
    // A curve pushed here belongs to the list from then on and must not be freed elsewhere.
    std::vector<NW_CURVE*>& Get() { return m_v; }
    int Count() const { return static_cast<int>(m_v.size()); }
    NW_CURVE* operator[](int i) const { return m_v[static_cast<size_t>(i)]; }

private:
    std::vector<NW_CURVE*> m_v;
};

// The ncV curves along u through the rows of the net.
int st_ExtractCntrlPtCrvUDir(const NF_SURFACE* pzSrf, CurveList& zRows)
{
    static const char* const NAME = "st_ExtractCntrlPtCrvUDir";
    int32_t ku = 0, kv = 0, nu = 0, nv = 0;
    if (nfGetInt(pzSrf, &ku, &kv, &nu, &nv, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 11, "nfGetInt");
    std::vector<double> vdCpt(4 * static_cast<size_t>(nu) * static_cast<size_t>(nv));
    std::vector<double> vdU(static_cast<size_t>(nu + ku)), vdRow(4 * static_cast<size_t>(nu));
    if (nfGetDbl(pzSrf, vdCpt.data(), vdU.data(), nullptr) != 0)
        return ax_Fail(NAME, 15, "nfGetDbl");
    for (int j = 0; j < nv; ++j) {
        // The net is stored with v running fastest, so point (i, j) sits at i * nv + j and a row
        // along u gathers every nv-th point.
        for (int i = 0; i < nu; ++i)
            std::copy_n(&vdCpt[4 * (static_cast<size_t>(i) * nv + j)], 4, &vdRow[4 * static_cast<size_t>(i)]);
        NW_CURVE* pz = nullptr;
        if (nwStNURB(ku, nu, vdRow.data(), vdU.data(), &pz) != 0)
            return ax_Fail(NAME, 22, "nwStNURB");
        pz->type = NW_TYPE_GENERAL;
        zRows.Get().push_back(pz);
    }
    return 0;
}

// The curves along v through point i of every reduced row.
int st_ExtractCntrlPtCrvVDir(const NF_SURFACE* pzSrf, const CurveList& zRows, CurveList& zCols)
{
    static const char* const NAME = "st_ExtractCntrlPtCrvVDir";
    const int n = zRows.Count();
    if (n <= 0)
        return ax_Fail(NAME, 2, "no curve?");
    int32_t kv = 0, nv = 0;
    if (nfGetInt(pzSrf, nullptr, &kv, nullptr, &nv, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 11, "nfGetInt");
    // One row came from each v index, so any other count would not fit the v knots, which are
    // still the input's because the first pass changes u only.
    if (n != nv)
        return ax_Fail(NAME, 12, "internal error!");
    int nCol = 0;
    if (ac_GetNbcNumCpt(zRows[0], &nCol) != 0)
        return ax_Fail(NAME, 13, "ac_GetNbcNumCpt");
    std::vector<double> vdV(static_cast<size_t>(nv + kv)), vdCol(4 * static_cast<size_t>(nv));
    if (nfGetDbl(pzSrf, nullptr, nullptr, vdV.data()) != 0)
        return ax_Fail(NAME, 22, "nfGetDbl");
    for (int i = 0; i < nCol; ++i) {
        // Column i takes point i from each row. That is meaningful only because the rows were
        // given one knot vector before; a row shorter than the first one stops the work.
        for (int j = 0; j < nv; ++j)
            if (i >= zRows[j]->ncpnt || nwGetXYZW(zRows[j], i, &vdCol[4 * static_cast<size_t>(j)]) != 0)
                return ax_Fail(NAME, 31, "nwGtXYZW");
        NW_CURVE* pz = nullptr;
        if (nwStNURB(kv, nv, vdCol.data(), vdV.data(), &pz) != 0)
            return ax_Fail(NAME, 32, "nwStNURB");
        pz->type = NW_TYPE_GENERAL;
        zCols.Get().push_back(pz);
    }
    return 0;
}

// Reduces every curve of the list and gives the results one knot vector.
int st_GetDegreeReducedCrvs(const double adTol[3], int targetOrder, int iAlpha, const CurveList& zIn, int64_t nMaxCpt,
                            CurveList& zOut)
{
    const int n = zIn.Count();
    if (n <= 0)
        return ax_Fail(REDUCE_NAME, 1, "NULL pointer");
    // Two caps on the points per curve, the smaller one counting. For a 10 by 10 net the total of
    // 10000000 gives 1000000 per curve, but 200 * 10 = 2000 is what applies; with 10000 curves the
    // share of the total drops to 1000.
    const int64_t nLimit = std::min<int64_t>(nMaxCpt / n, 200 * static_cast<int64_t>(zIn[0]->ncpnt));
    for (int i = 0; i < n; ++i) {
        // The boundary rows carry the surface's edges and take the full
        // allowance; a point of the net between them moves the surface by
        // at most the sum of its row's and its column's deviation.
        const double adOne[3] = {adTol[0], adTol[1], (i == 0 || i == n - 1) ? adTol[2] : 0.5 * adTol[2]};
        int bDone = 0;
        NW_CURVE* pz = nullptr;
        if (ax_ReduceBezierCurveDegree(adOne, zIn[i], targetOrder, iAlpha, &bDone, &pz) != 0)
            return ax_Fail(REDUCE_NAME, 12, "ax_ReduceBezierCurveDegree");
        // A curve that needed nothing is copied, so that result i still belongs to input i and
        // both lists can release their own curves.
        if (!bDone && nwCpyNbs(zIn[i], &pz) != 0)
            return ax_Fail(REDUCE_NAME, 13, "nwCpyNbs");
        // Stored before the limit is checked, so the list frees it if the check fails.
        zOut.Get().push_back(pz);
        if (pz->ncpnt > nLimit)
            return ax_Fail(REDUCE_NAME, 42, "Too many subdivision");
    }
    // The curves may have been split at different places. Common knots let their points line up as
    // a net, but each curve also takes on the breaks of the others, so the count is checked again
    // below; the first curve stands for all.
    if (gm_MakeCurvesSameKnot(n, zOut.Get().data()) != 0)
        return ax_Fail(REDUCE_NAME, 14, "gm_MakeCurvesSameKnot");
    if (zOut[0]->ncpnt > nLimit)
        return ax_Fail(REDUCE_NAME, 30, "Too many subdivision");
    return 0;
}

// The surface of the first reduced row's u knots and the columns.
int st_GetNurbsSurf(const NW_CURVE* pzRow0, const CurveList& zCols, NF_SURFACE** ppzOut)
{
    static const char* const NAME = "st_GetNurbsSurf";
    const int nu = zCols.Count();
    if (nu <= 0 || pzRow0 == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // Each column passes through one point of the reduced rows, so there must be as many columns
    // as the row has points. The column pass leaves the u knots alone, and the row's knots are
    // still valid for the result.
    if (pzRow0->ncpnt != nu)
        return ax_Fail(NAME, 12, "internal error");
    const NW_CURVE* pzCol0 = zCols[0];
    const int ku = pzRow0->mord, kv = pzCol0->mord, nv = pzCol0->ncpnt;
    std::vector<double> vdU(pzRow0->knot, pzRow0->knot + nu + ku);
    std::vector<double> vdV(pzCol0->knot, pzCol0->knot + nv + kv);
    std::vector<double> vdCpt(4 * static_cast<size_t>(nu) * static_cast<size_t>(nv));
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j)
            if (zCols[i]->ncpnt != nv || nwGetXYZW(zCols[i], j, &vdCpt[4 * (static_cast<size_t>(i) * nv + j)]) != 0)
                return ax_Fail(NAME, 32, "nwGtXYZW");
    NF_SURFACE* pz = nullptr;
    if (nfStNURB(ku, kv, nu, nv, vdCpt.data(), vdU.data(), vdV.data(), &pz) != 0) {
        nfFreNbf(&pz);
        return ax_Fail(NAME, 41, "nfStNURB");
    }
    pz->type = NF_TYPE_GENERAL;
    // Only surfaces without varying weights are reduced here, so the result is marked as not
    // rational in both directions.
    pz->uratflg = pz->vratflg = 0;
    *ppzOut = pz;
    return 0;
}

// Runs one full reduction, rows first and then columns. The order matters because the columns are
// read from the reduced rows, while the final u knots come from the first of those rows.
int st_DoDegreeReduction(const double adTol[3], const NF_SURFACE* pzSrf, int targetOrder, int iAlpha,
                         NF_SURFACE** ppzOut)
{
    static const char* const NAME = "st_DoDegreeReduction";
    int32_t nu = 0, nv = 0;
    if (nfGetInt(pzSrf, nullptr, nullptr, &nu, &nv, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 10, "nfGetInt");
    // Bounds the whole net. The factor 50 takes over from the fixed floor once the input has more
    // than 200000 points.
    const int64_t nMaxCpt = std::max<int64_t>(50 * static_cast<int64_t>(nu) * nv, 10000000);
    CurveList zRows, zRedRows, zCols, zRedCols;
    if (st_ExtractCntrlPtCrvUDir(pzSrf, zRows) != 0)
        return ax_Fail(NAME, 11, "st_ExtractCntrlPtCrvUDir");
    if (st_GetDegreeReducedCrvs(adTol, targetOrder, iAlpha, zRows, nMaxCpt, zRedRows) != 0)
        return ax_Fail(NAME, 12, REDUCE_NAME);
    if (st_ExtractCntrlPtCrvVDir(pzSrf, zRedRows, zCols) != 0)
        return ax_Fail(NAME, 13, "st_ExtractCntrlPtCrvVDir");
    if (st_GetDegreeReducedCrvs(adTol, targetOrder, iAlpha, zCols, nMaxCpt, zRedCols) != 0)
        return ax_Fail(NAME, 14, REDUCE_NAME);
    if (st_GetNurbsSurf(zRedRows[0], zRedCols, ppzOut) != 0)
        return ax_Fail(NAME, 15, "st_GetNurbsSurf");
    return 0;
}

// Inserts the breaks of the first pass's direction iDir into the input.
int st_RefineOneDirection(const double adTol[3], int iDir, const NF_SURFACE* pzFirst, na::SurfaceHolder& zWork)
{
    static const char* const NAME = "st_RefineResults";
    const int iBase = iDir == 0 ? 20 : 30;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const int k1 = iDir == 0 ? pzFirst->uord : pzFirst->vord;
    const int n1 = iDir == 0 ? pzFirst->ucpnt : pzFirst->vcpnt;
    const int k0 = iDir == 0 ? zWork.Get()->uord : zWork.Get()->vord;
    std::vector<double> vdValue;
    std::vector<int32_t> vnCount;
    // Steps from break to break, which relies on each inner break of the first result filling k1 -
    // 1 knots. With order 4 and 7 points, d = 4 finds the single inner break and d = 7 ends the
    // loop.
    for (int d = k1; d < n1; d += k1 - 1) {
        double t = 0.0;
        if (ac_GetNbfKnot(pzFirst, iDir, d, &t) != 0)
            return ax_Fail(NAME, iBase + 3, "ac_GetNbfKnot");
        int32_t nMult = 0;
        if (nfSchMnt(&zTol, iDir, t, zWork.Get(), &nMult) != 0)
            return ax_Fail(NAME, iBase + 4, "nfSchMnt");
        // Breaks the input already holds at full multiplicity ask for none.
        if (k0 - nMult - 1 > 0) {
            // The count is measured against the input's order, not the reduced one. At order 6 a
            // new break is inserted five times, and one already present twice gets three more.
            vdValue.push_back(t);
            vnCount.push_back(k0 - nMult - 1);
        }
    }
    if (vdValue.empty())
        return 0;
    na::SurfaceHolder zRefined;
    if (nfInsNts(&zTol, iDir, static_cast<int32_t>(vdValue.size()), vdValue.data(), vnCount.data(), zWork.Get(),
                 zRefined.Out()) != 0)
        return ax_Fail(NAME, iBase + 5, "nfInsNts");
    // The refined surface replaces the working one only after the insertion has succeeded, since
    // the insertion still reads the old one.
    zWork.Reset(zRefined.Release());
    return 0;
}

int st_RefineResults(const double adTol[3], const NF_SURFACE* pzInput, int targetOrder, int iAlpha,
                     const NF_SURFACE* pzFirst, NF_SURFACE** ppzOut)
{
    static const char* const NAME = "st_RefineResults";
    na::SurfaceHolder zWork;
    // The second run starts from the input and not from the first result, so the deviation of the
    // first run does not add to that of the second. Knot insertion leaves the shape as it is.
    if (nfCpyNbf(pzInput, zWork.Out()) != 0)
        return ax_Fail(NAME, 11, "nfCpyNbf");
    // The v breaks go into the surface already refined in u, as both calls share zWork.
    if (st_RefineOneDirection(adTol, 0, pzFirst, zWork) != 0 || st_RefineOneDirection(adTol, 1, pzFirst, zWork) != 0)
        return ax_Fail(NAME, 25, "refinement");
    if (st_DoDegreeReduction(adTol, zWork.Get(), targetOrder, iAlpha, ppzOut) != 0)
        return ax_Fail(NAME, 41, "st_DoDegreeReduction");
    return 0;
}

// Whether the weights differ anywhere by more than the small tolerance.
bool st_IsReallyRational(double dTol, const NF_SURFACE* pz)
{
    const size_t n = static_cast<size_t>(pz->ucpnt) * static_cast<size_t>(pz->vcpnt);
    std::vector<double> vd(4 * n);
    if (nfGetDbl(pz, vd.data(), nullptr, nullptr) != 0)
        return false;
    // Weights are compared with the first one and not with 1, so a surface whose weights are all 2
    // does not count as rational.
    for (size_t i = 1; i < n; ++i)
        if (std::fabs(vd[4 * i + 3] - vd[3]) > dTol)
            return true;
    return false;
}

} // namespace

int ax_ReduceBezierSurfaceDegree(const double adTol[3], const NF_SURFACE* pzSrf, int targetOrder, int iAlpha,
                                 int* pbDone, NF_SURFACE** ppzResult)
{
    static const char* const NAME = "ax_ReduceBezierSurfaceDegree";
    if (adTol == nullptr || pzSrf == nullptr || pbDone == nullptr || ppzResult == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbDone = 0;
    int iUOrder = 0, iVOrder = 0;
    if (pzSrf->ucpnt < 1 || pzSrf->vcpnt < 1 || pzSrf->cpnt == nullptr)
        return ax_Fail(NAME, 11, "gm_CheckNbfRational");
    const bool bRational = st_IsReallyRational(adTol[1], pzSrf);
    if (ac_GetNbfOrder(pzSrf, 0, &iUOrder) != 0)
        return ax_Fail(NAME, 21, "ac_GetNbfOrder");
    if (ac_GetNbfOrder(pzSrf, 1, &iVOrder) != 0)
        return ax_Fail(NAME, 22, "ac_GetNbfOrder");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Decided before the orders are looked at, so a rational surface is approximated even when it
    // is already within the target order. A result above the target order gives a warning, not a
    // failure.
    if (bRational) {
        na::SurfaceHolder zApx, zU, zUV;
        if (mkApNb38(adTol, pzSrf, zApx.Out()) != 0 || zApx.Get() == nullptr)
            return ax_Fail(NAME, 12, "mkApNb38");
        if (nfMdfKnt(&zTol, 0, zApx.Get(), zU.Out()) != 0)
            return ax_Fail(NAME, 13, "nfMdfKnt");
        if (nfMdfKnt(&zTol, 1, zU.Get(), zUV.Out()) != 0)
            return ax_Fail(NAME, 14, "nfMdfKnt");
        if (zUV.Get()->uord > targetOrder || zUV.Get()->vord > targetOrder)
            ax_Warn(NAME, 12, "rational surface approximated above the target order");
        *ppzResult = zUV.Release();
        *pbDone = 1;
        return 0;
    }
    // Both orders must be within the target. The knots are not examined, so a surface that is not
    // in Bezier form is also left alone, with the done flag at 0 and *ppzResult untouched.
    if (iUOrder <= targetOrder && iVOrder <= targetOrder)
        return 0;
    // Only zSecond is handed to the caller; zFirst is released on return.
    na::SurfaceHolder zFirst, zSecond;
    if (st_DoDegreeReduction(adTol, pzSrf, targetOrder, iAlpha, zFirst.Out()) != 0)
        return ax_Fail(NAME, 31, "st_DoDegreeReduction");
    if (st_RefineResults(adTol, pzSrf, targetOrder, iAlpha, zFirst.Get(), zSecond.Out()) != 0)
        return ax_Fail(NAME, 32, "st_RefineResults");
    *ppzResult = zSecond.Release();
    *pbDone = 1;
    return 0;
}
