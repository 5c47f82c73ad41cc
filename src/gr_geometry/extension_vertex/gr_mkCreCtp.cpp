/*
 * Computes the control net of a surface that approximates a given one through chosen pass
 * parameters, with order 2 or 4 in each direction. A first pass turns iso-curves of the source
 * into grid rows of control points along one direction, A; a second interpolates each grid column
 * across the other, B. A cubic B also needs end tangents for every column, so these are sampled on
 * the source and, if A is cubic, first interpolated along A themselves. The finished net holds
 * four doubles per point, the last one 1, with the u index running fastest, and belongs to the
 * caller.
 */
#include "gr_geometry/extension_vertex/gr_mkCreCtp.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "gr_geometry/extension_vertex/gr_mkApIs38.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfCollapsedBoundary.h"
#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/analysis/na_surface_diff.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "ts_utility/ts_runtime.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

namespace {

const char* const NAME = "gr_mkCreCtp";

// Combines the callee's code with a step number, pushes the result on the error stack and returns
// it. Each call in gr_mkCreCtp has its own step, which tells where it failed. The line is passed
// in because __LINE__ in here would name this helper.
int st_Fail(int iCallee, int iStep, const char* acCallee, int iLine)
{
    const int iCode = gr_ComposeCode(iCallee, 100, iStep);
    gr_ErrorPush(NAME, iCode, acCallee, __FILE__, iLine);
    return iCode;
}

double st_Len(const double* a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// adV made a unit vector times dScale, zero when shorter than dUnd.
void st_Scaled(double dUnd, const double* adV, double dScale, double* adOut)
{
    // Only the direction of adV survives: (0, 3, 4) with scale 10 becomes (0, 6, 8). The underflow
    // test keeps a vanishing vector from being divided by its own length.
    const double d = st_Len(adV);
    for (int k = 0; k < 3; ++k)
        adOut[k] = d < dUnd ? 0.0 : adV[k] / d * dScale;
}

// One direction of the pass-parameter sets.
struct Set {
    // nCount is the length of both the parameter and the knot array, repeated ends included.
    int iOrder, nCount;
    const double* pdParam;
    const double* pdKnot;
    bool Cubic() const { return iOrder >= 4; }
    int Controls() const { return nCount - iOrder; }
    // A cubic set holds its start and end four times each, so nCount - 6 distinct parameters
    // remain: 9 entries give 3 passes and 5 controls. A cubic direction thus has two controls more
    // than passes, which the two end tangents determine.
    int Passes() const { return Cubic() ? nCount - iOrder - 2 : 2; }
    // Index iOrder - 1 is the last copy of the start. For a cubic set of 9, passes 0 to 2 are
    // entries 3 to 5, and entry 5 is the first copy of the end.
    double Pass(int j) const { return pdParam[iOrder - 1 + j]; }
};

} // namespace

// Interpolates the cross-boundary tangents of both B boundaries along A, treating the vectors as
// if they were points. Each input row holds nKnot - 6 vectors and each output row needs room for
// nKnot - 4, one per grid column. The mixed derivatives at the corners serve as end tangents,
// being the rate at which the cross derivative changes along the boundary.
int InterpolateTangentVector(const double adTol[3], int nKnot, const double* adKnot, const double* adStartTan,
                             const double* adEndTan, const double adStartSuv0[3], const double adStartSuv1[3],
                             const double adEndSuv0[3], const double adEndSuv1[3], double* adOutStart,
                             double* adOutEnd)
{
    static const char* const acName = "InterpolateTangentVector";
    // At least 8 knots mean at least two vectors per row, which the chords below need.
    if (nKnot < 8 || adTol == nullptr || adKnot == nullptr || adStartTan == nullptr || adEndTan == nullptr ||
        adStartSuv0 == nullptr || adStartSuv1 == nullptr || adEndSuv0 == nullptr || adEndSuv1 == nullptr ||
        adOutStart == nullptr || adOutEnd == nullptr)
        return GR_FAIL(acName, 1, "internal error");
    const int n = nKnot - 6;
    const double* aadTan[2] = {adStartTan, adEndTan};
    const double* aadSuv[2][2] = {{adStartSuv0, adStartSuv1}, {adEndSuv0, adEndSuv1}};
    double* aadOut[2] = {adOutStart, adOutEnd};
    for (int b = 0; b < 2; ++b) {
        const double* t = aadTan[b];
        double adS[3], adE[3];
        // The mixed derivative gives only the direction. Its length becomes the distance between
        // the two neighbouring tangent vectors, the first two at this end and the last two at the
        // other.
        st_Scaled(adTol[1], aadSuv[b][0], st_Dist(&t[3], &t[0]), adS);
        st_Scaled(adTol[1], aadSuv[b][1], st_Dist(&t[3 * (n - 1)], &t[3 * (n - 2)]), adE);
        // Step 11 stands for the start boundary and 12 for the end boundary.
        if (gr_mcCrNb00(adTol[1], n, adKnot, t, adS, adE, aadOut[b]) != 0)
            return GR_FAIL(acName, 11 + b, "gr_mcCrNb00");
    }
    return 0;
}

// *ppdNet is written only on success, so after a failure the caller has nothing to free.
int gr_mkCreCtp(const double adTol[3], const NF_SURFACE* pzSurface, int iUOrder, int iVOrder, int iSelector, int nU,
                int nV, const double* adUParam, const double* adVParam, const double* adUKnot, const double* adVKnot,
                double** ppdNet)
{
    if (adTol == nullptr || pzSurface == nullptr || adUParam == nullptr || adVParam == nullptr ||
        adUKnot == nullptr || adVKnot == nullptr || ppdNet == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    const Set zUSet{iUOrder, nU, adUParam, adUKnot}, zVSet{iVOrder, nV, adVParam, adVKnot};
    // Order 2 is accepted only as a single span of 4 entries, and order 4 only from 8 entries on.
    // The pass counts, grid sizes and chords below rely on this.
    for (const Set* p : {&zUSet, &zVSet})
        if ((p->iOrder != 2 && p->iOrder != 4) || (p->iOrder == 2 && p->nCount != 4) ||
            (p->iOrder == 4 && p->nCount < 8))
            return GR_FAIL(NAME, 1, "illegal pass-parameter set");
    // No values are asked for; only the return code matters here.
    if (const int iRc = nfGetInt(pzSurface, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr))
        return st_Fail(iRc, 2, "nfGetInt", __LINE__);
    int aiCollapsed[4] = {0, 0, 0, 0}; // u start, u end, v start, v end
    if (const int iRc = gr_CheckNbfCollapsedBoundary(adTol, pzSurface, &aiCollapsed[0], &aiCollapsed[1],
                                                     &aiCollapsed[2], &aiCollapsed[3]))
        return st_Fail(iRc, 12, "gr_CheckNbfCollapsedBoundary", __LINE__);
    const int cu = zUSet.Controls(), cv = zVSet.Controls();
    // A: the direction the first pass interpolates along (iso-curves at
    // fixed B); B the direction of the second pass.
    const bool bUFirst = iSelector != 0 && (aiCollapsed[2] != 0 || aiCollapsed[3] != 0 || cv < cu);
    // Selector 0 always takes u as A. Otherwise v becomes A if a v boundary is collapsed or v has
    // fewer controls, as with cu = 7 and cv = 5. The closing step treats collapsed boundaries only
    // at the ends of A, which is why a collapsed v boundary counts here.
    const int iA = bUFirst ? 1 : 0;
    const Set& zA = bUFirst ? zVSet : zUSet;
    const Set& zB = bUFirst ? zUSet : zVSet;
    const int cA = zA.Controls(), cB = zB.Controls(), nB = zB.Passes(), nA = zA.Passes();
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Maps a parameter pair given as (A, B) to the surface's (u, v).
    const auto UV = [&](double a, double b, double& u, double& v) {
        u = iA == 0 ? a : b;
        v = iA == 0 ? b : a;
    };
    std::vector<double> vGrid, vCtl, vStartTan, vEndTan, vStartCtl, vEndCtl, vCol, vColCtl;
    try {
        // The grid has one row per B pass and one column per A control point. Its columns are
        // already control points along A but still points to pass through along B.
        vGrid.assign(3 * static_cast<size_t>(nB) * static_cast<size_t>(cA), 0.0);
        vCtl.assign(3 * static_cast<size_t>(cA), 0.0);
        vStartTan.assign(3 * static_cast<size_t>(nA), 0.0);
        vEndTan.assign(3 * static_cast<size_t>(nA), 0.0);
        vStartCtl.assign(3 * static_cast<size_t>(cA), 0.0);
        vEndCtl.assign(3 * static_cast<size_t>(cA), 0.0);
        vCol.assign(3 * static_cast<size_t>(nB), 0.0);
        vColCtl.assign(3 * static_cast<size_t>(cB), 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(NAME, 1, "no memory");
    }
    const auto Grid = [&](int r, int c) { return &vGrid[3 * (static_cast<size_t>(r) * cA + c)]; };
    // First pass: one grid row per B pass parameter.
    for (int r = 0; r < nB; ++r) {
        grh::CurveHolder zIso;
        double u = 0, v = 0;
        UV(zA.Pass(0), zB.Pass(r), u, v);
        // dirflg 2 holds v (runs along u), 1 holds u.
        if (const int iRc = nfcNbsUvv(&zTol, iA == 0 ? 2 : 1, u, v, pzSurface, &zIso.p))
            return st_Fail(iRc, 4, "nfNbsUvv", __LINE__);
        if (!zA.Cubic()) {
            // A linear row has just two control points, the iso-curve's points at the two ends.
            for (int c = 0; c < 2; ++c)
                if (const int iRc = gr_gtptvc(adTol, 0, zA.Pass(c), zIso.p, Grid(r, c), nullptr, nullptr))
                    return st_Fail(iRc, 11, "gr_gtptvc", __LINE__);
            continue;
        }
        // Turns the iso-curve into the cA control points of this row. All rows share A's
        // parameters and knots, so their control points correspond column by column.
        if (const int iRc = gr_mkApIs38(adTol, zIso.p, zA.nCount, zA.pdParam, zA.pdKnot, vCtl.data()))
            return st_Fail(iRc, 10, "gr_mkApIs38", __LINE__);
        for (int c = 0; c < cA; ++c)
            for (int k = 0; k < 3; ++k)
                Grid(r, c)[k] = vCtl[3 * static_cast<size_t>(c) + k];
    }
    double* pdNet = nullptr;
    if (ts_calloc(4 * static_cast<size_t>(cu) * static_cast<size_t>(cv), sizeof(double),
                  reinterpret_cast<void**>(&pdNet)) != 0)
        return GR_FAIL(NAME, 1, "ts_calloc");
    // Net point at A index a, B index b, in the surface's order.
    const auto Net = [&](int a, int b) {
        const int i = iA == 0 ? a : b, j = iA == 0 ? b : a;
        // With cu = 5, the point i = 2, j = 1 is number 7 and starts at double 28.
        return &pdNet[4 * (static_cast<size_t>(i) + static_cast<size_t>(j) * cu)];
    };
    // Once the net is allocated, every failure has to leave through here, or the net would leak.
    const auto Fail = [&](int iCode) {
        ts_free(reinterpret_cast<void**>(&pdNet));
        return iCode;
    };
    // With a linear B the two grid rows are already the two rows of the net.
    if (!zB.Cubic()) {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < cA; ++c) {
                double* p = Net(c, r);
                for (int k = 0; k < 3; ++k)
                    p[k] = Grid(r, c)[k];
                p[3] = 1.0;
            }
    } else {
        // Cross-boundary tangents along the B start and end boundaries, one
        // per A pass parameter, scaled by the chords of the grid column
        // they belong to.
        const double b0 = zB.Pass(0), b1 = zB.Pass(nB - 1);
        double aadSab[2][2][3]; // [boundary][A end][xyz]
        for (int j = 0; j < nA; ++j) {
            // Finds the grid column of pass j, skipping the second and the last but one, which
            // belong to the end tangents. With 5 passes and 7 columns, passes 0 to 4 take columns
            // 0, 2, 3, 4 and 6. With a linear A they are columns 0 and 1.
            const int c = j == 0 ? 0 : (j == nA - 1 ? cA - 1 : j + 1);
            // With only two B passes both values are the same chord.
            const double dFirst = st_Dist(Grid(1, c), Grid(0, c)), dLast = st_Dist(Grid(nB - 1, c), Grid(nB - 2, c));
            for (int e = 0; e < 2; ++e) {
                double u = 0, v = 0, adS[3], adSu[3], adSv[3], adSuv[3];
                UV(zA.Pass(j), e == 0 ? b0 : b1, u, v);
                if (const int iRc = nfSfDiff(pzSurface, u, v, adS, adSu, adSv, nullptr, nullptr, adSuv))
                    return Fail(st_Fail(iRc, 5, "nfSfDiff", __LINE__));
                // The derivative across the boundary is the one along B, so Sv when A is u and Su
                // when A is v.
                st_Scaled(adTol[1], iA == 0 ? adSv : adSu, e == 0 ? dFirst : dLast,
                          &(e == 0 ? vStartTan : vEndTan)[3 * static_cast<size_t>(j)]);
                // The mixed derivative is needed only at the four corners, where the tangent rows
                // begin and end.
                if (j == 0 || j == nA - 1)
                    for (int k = 0; k < 3; ++k)
                        aadSab[e][j == 0 ? 0 : 1][k] = adSuv[k];
            }
        }
        if (zA.Cubic()) {
            if (const int iRc = InterpolateTangentVector(adTol, zA.nCount, zA.pdKnot, vStartTan.data(), vEndTan.data(),
                                                         aadSab[0][0], aadSab[0][1], aadSab[1][0], aadSab[1][1],
                                                         vStartCtl.data(), vEndCtl.data()))
                return Fail(st_Fail(iRc, 13, "InterpolateTangentVector", __LINE__));
        } else {
            // A linear A has two passes and two columns, so each tangent already belongs to its
            // column.
            vStartCtl = vStartTan;
            vEndCtl = vEndTan;
        }
        // Second pass: every grid column across B.
        for (int c = 0; c < cA; ++c) {
            for (int r = 0; r < nB; ++r)
                for (int k = 0; k < 3; ++k)
                    vCol[3 * static_cast<size_t>(r) + k] = Grid(r, c)[k];
            // The nB grid points and the two end tangents give the nB + 2 = cB control points of
            // this column.
            if (const int iRc = gr_mcCrNb00(adTol[1], nB, zB.pdKnot, vCol.data(), &vStartCtl[3 * static_cast<size_t>(c)],
                                            &vEndCtl[3 * static_cast<size_t>(c)], vColCtl.data()))
                return Fail(st_Fail(iRc, 7, "gr_mcCrNb00", __LINE__));
            for (int b = 0; b < cB; ++b) {
                double* p = Net(c, b);
                for (int k = 0; k < 3; ++k)
                    p[k] = vColCtl[3 * static_cast<size_t>(b) + k];
                p[3] = 1.0;
            }
        }
    }
    // A collapsed boundary at either end of A stays one point.
    const int iStart = iA == 0 ? 0 : 2;
    for (int e = 0; e < 2; ++e) {
        if (aiCollapsed[iStart + e] == 0)
            continue;
        const int a = e == 0 ? 0 : cA - 1;
        // The columns are computed with rounding and the collapse is judged by tolerance, so the
        // points might differ slightly. Copying the first one along B makes them identical.
        for (int b = 1; b < cB; ++b)
            for (int k = 0; k < 4; ++k)
                Net(a, b)[k] = Net(a, 0)[k];
    }
    *ppdNet = pdNet;
    return 0;
}
