/*
 * Builds the gap curves from one shared set of open curve ends. The faces' surfaces and boundary
 * curves are gathered first, each input curve gets a UV curve on both surfaces, and ends touching
 * neither a boundary nor another curve enter the set. Extension and then joining draw straight
 * lines in the first surface's parameter plane, map them to 3D and test them against the second
 * surface. A kept curve takes its ends out of the set, so joining works on what extension left.
 * The second function merges the result into the caller's array.
 */
#include "vuq_topology/offset_intersection/st_FillSsiCurveGap.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/extension/gm_ItUvUv.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

const char* const c_acCalc = "st_CalcCurveFillingSSICurveGap";
// The least point tolerance the NURBS library takes in the parameter plane.
const double UV_PNT_FLOOR = 1e-7;
// The reach of an extension in UV units.
const double EXTENSION_REACH = 2.0;

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

using End = std::pair<int, int>;  // curve index, 0 start / 1 end

// The two vectors run in parallel: vBox[e] bounds vEdgeCurve[e]. Surface and curves are borrowed
// pointers that are not freed here.
struct FaceData {
    NF_SURFACE* pzSurf = nullptr;
    std::vector<NW_CURVE*> vEdgeCurve;
    std::vector<std::array<double, 6>> vBox;  // empty: minimum +inf, maximum -inf
};

void st_FaceData(const double adTol[3], AX_ELEMENT* pzFace, FaceData* pz)
{
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz->pzSurf) != 0 || pz->pzSurf == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_CollectAllEdgeInFace(pzFace, &n, &ap) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    // The handles are copied and the C array freed before the loop, so that a raise inside the
    // loop cannot leak it.
    const std::vector<AX_ELEMENT*> vEdge(ap, ap + (ap != nullptr ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double dInf = std::numeric_limits<double>::infinity();
    for (AX_ELEMENT* pzEdge : vEdge) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        std::array<double, 6> adBox = {dInf, dInf, dInf, -dInf, -dInf, -dInf};
        // A failed box is not fatal. The inverted box is written again, since the call may have
        // left partial values, and the edge merely loses its quick rejection later on.
        if (nwBoxNbs(&zTol, pzCurve, adBox.data(), adBox.data() + 3) != 0) {
            ax_ErrorClear(c_acCalc, 0, "nwBoxNbs", __FILE__, __LINE__);
            adBox = {dInf, dInf, dInf, -dInf, -dInf, -dInf};
        }
        pz->vEdgeCurve.push_back(pzCurve);
        pz->vBox.push_back(adBox);
    }
}

// Also serves UV curves, whose u and v are then the first two coordinates. An iEnd other than 0
// gives the end point.
std::array<double, 3> st_GetNbcTermPoint(const double adTol[3], NW_CURVE* pzCurve, int iEnd)
{
    std::array<double, 3> S{}, E{};
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, S.data(), E.data(), nullptr, nullptr) != 0)
        AX_RAISE("gm_GetNbcTerminals");
    return iEnd == 0 ? S : E;
}

double st_DistanceTo(NW_CURVE* pzCurve, const double P[3])
{
    double F[3], t = 0, d = 0;
    int iEnd = 0;
    if (nwCvPrp0(pzCurve, P, F, &t, &d, &iEnd) > 0)
        AX_RAISE("nwCvPrp0");
    return d;
}

// pzUv is a curve's UV curve on pzSurf. Its terminal iEnd is where the candidate starts in that
// parameter plane, and it is handed to the check along with the 3D curve.
bool st_IsNbcOnNbf(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurf, NW_CURVE* pzUv,
                   int iEnd)
{
    const std::array<double, 3> adUv = st_GetNbcTermPoint(adTol, pzUv, iEnd);
    int bOn = 0;
    double dMax = 0;
    if (gm_CheckCurveOnSurf3(adTol, dTol, pzCurve, pzSurf, nullptr, adUv.data(), &bOn, &dMax) != 0)
        AX_RAISE("gm_CheckCurveOnSurf");
    return bOn != 0;
}

// A straight 2D line from a to b over [0, 1].
CurvePtr st_UvLine(const double a[2], const double b[2])
{
    // Two homogeneous points with weight 1 and a linear knot vector make the parameter the
    // fraction of the way: s gives a + s(b - a). The extension stage relies on this when it
    // compares crossings by parameter.
    const double adCpnt[8] = {a[0], a[1], 0, 1, b[0], b[1], 0, 1};
    const double adKnot[4] = {0, 0, 1, 1};
    NW_CURVE* pz = nullptr;
    if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pz) != 0 || pz == nullptr)
        AX_RAISE("gm_CreateLineNbc");
    pz->clsflg = 0;
    return CurvePtr(pz);
}

} // namespace

int st_CalcCurveFillingSSICurveGap(double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, int nNbc,
                                   NW_CURVE* const* apzNbc, int* pnResult, NW_CURVE*** papzResult)
{
    return KXU_GUARD_RC(c_acCalc, 99, [&]() -> int {
        AX_CHECK(pnResult && papzResult && (nNbc <= 0 || apzNbc));
        *pnResult = 0;
        *papzResult = nullptr;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adUvTol[3] = {0, 0, 0};
        for (int i = 0; i < 2; ++i)
            if (ax_GetModelUVTolerance(ax_GetModel(), i, &adUvTol[i]) != 0)
                AX_RAISE("ax_GetModelUVTolerance");
        // The point tolerance is raised to the floor, and the second value is then capped at its
        // square: with 1e-7 the cap is 1e-14. The order matters, as the cap uses the raised value.
        adUvTol[0] = std::max(adUvTol[0], UV_PNT_FLOOR);
        adUvTol[1] = std::clamp(adUvTol[1], 0.0, adUvTol[0] * adUvTol[0]);
        adUvTol[2] = adUvTol[0];
        FaceData azFace[2];
        st_FaceData(adTol, pzFace0, &azFace[0]);
        st_FaceData(adTol, pzFace1, &azFace[1]);

        const int n = std::max(nNbc, 0);
        std::vector<CurvePtr> avUv[2];
        std::vector<std::array<std::array<double, 3>, 2>> vEnd(n);
        // avUv[f][j] must belong to apzNbc[j] on face f. Each curve therefore adds exactly one
        // entry per face, and a curve without a UV curve ends the computation instead of being
        // skipped.
        for (int j = 0; j < n; ++j) {
            for (int f = 0; f < 2; ++f) {
                NW_CURVE* pzUv = nullptr;
                if (ax_CalculateUvcForNbc(adTol, apzNbc[j], azFace[f].pzSurf, &pzUv) != 0 || pzUv == nullptr) {
                    // A missing UV curve is tolerated for a curve shorter than the point
                    // tolerance: the logged error is cleared and -1 returned. For a longer curve
                    // it is a failure.
                    int bShort = 0;
                    if (gm_IsShortCurve(adTol, adTol[0], apzNbc[j], 1, 0, 0, &bShort, nullptr, nullptr) != 0)
                        AX_RAISE("gm_IsShortCurve");
                    if (!bShort)
                        AX_RAISE("ax_CalculateUvcForNbc");
                    ax_ErrorClear(c_acCalc, 0, "ax_CalculateUvcForNbc", __FILE__, __LINE__);
                    return -1;
                }
                avUv[f].emplace_back(pzUv);
            }
            for (int h = 0; h < 2; ++h)
                vEnd[j][h] = st_GetNbcTermPoint(adTol, apzNbc[j], h);
        }

        // Open ends: on no face boundary and on no other curve.
        std::set<End> setOpen;
        for (int j = 0; j < n; ++j)
            for (int h = 0; h < 2; ++h) {
                const double* P = vEnd[j][h].data();
                bool bClosed = false;
                for (int f = 0; f < 2 && !bClosed; ++f)
                    for (size_t e = 0; e < azFace[f].vEdgeCurve.size() && !bClosed; ++e) {
                        const std::array<double, 6>& b = azFace[f].vBox[e];
                        // The inverted box of a failed call does not pass the first test, so its
                        // edge is measured in full. The box is widened by 2 dTol, more than the
                        // distance that closes an end, so no end within dTol is rejected here.
                        if (b[0] <= b[3] && hxBoxInc(2.0 * dTol, P, b.data()) == 0)
                            continue;
                        bClosed = st_DistanceTo(azFace[f].vEdgeCurve[e], P) < dTol;
                    }
                // An end lies on its own curve, so that curve is left out; otherwise no end would
                // stay open. With pieces over x = 0..1 and 2..4 on faces that end at 0 and 4, the
                // ends at 1 and 2 remain.
                for (int k = 0; k < n && !bClosed; ++k)
                    if (k != j)
                        bClosed = st_DistanceTo(apzNbc[k], P) < dTol;
                if (!bClosed)
                    setOpen.insert({j, h});
            }

        // Each kept curve removes at least the open end it starts from, and n curves have 2n ends,
        // so there can be no more results than that.
        const int nResultNbcMax = 2 * n;
        std::vector<CurvePtr> vResult;
        // A candidate along one of the curves (two ends of one curve joined
        // along it) would only double that curve.
        auto alongACurve = [&](NW_CURVE* pzG) {
            for (int k = 0; k < n; ++k) {
                int bOn = 0;
                // One curve that carries the whole candidate is enough to reject it.
                if (gm_CheckOnNbs(adTol, dTol, pzG, apzNbc[k], &bOn) != 0)
                    AX_RAISE("gm_CheckOnNbs");
                if (bOn != 0)
                    return true;
            }
            return false;
        };
        auto keep = [&](CurvePtr&& pzG) {
            AX_CHECK(static_cast<int>(vResult.size()) < nResultNbcMax);
            // Ends that the new curve reaches are no longer open.
            const std::array<double, 3> G1 = st_GetNbcTermPoint(adTol, pzG.get(), 1);
            // Looks just at the end the new curve reaches; the caller has already removed the end
            // it starts from. Several open ends within dTol of that point are closed together.
            for (auto it = setOpen.begin(); it != setOpen.end();)
                it = hx::Dist(vEnd[it->first][it->second].data(), G1.data()) < dTol ? setOpen.erase(it) : ++it;
            vResult.push_back(std::move(pzG));
        };
        NF_SURFACE* S0 = azFace[0].pzSurf;
        NF_SURFACE* S1 = azFace[1].pzSurf;

        // Extensions along the tangent in S0's parameter plane.
        const std::vector<End> vExtend(setOpen.begin(), setOpen.end());
        // The list is a copy, because keep() erases from the set during the walk. An end closed by
        // an earlier extension is still in the list and is skipped by the lookup in the set.
        for (auto it = vExtend.rbegin(); it != vExtend.rend(); ++it) {
            const int t = it->first, h = it->second;
            if (setOpen.count(*it) == 0)
                continue;
            double adS[3], adE[3], adDS[3], adDE[3];
            if (gm_GetNbcTerminals(adTol, avUv[0][t].get(), 1, adS, adE, adDS, adDE) != 0)
                AX_RAISE("gm_GetNbcTerminals");
            const double* Q = h == 0 ? adS : adE;
            // The derivative at a curve's start points into the curve, so it is reversed there. D
            // then leads away from the curve at both ends.
            double D[3] = {h == 0 ? -adDS[0] : adDE[0], h == 0 ? -adDS[1] : adDE[1], 0.0};
            if (hxVecUnt(adTol[1], D, D) != 0)
                AX_RAISE("hxVecUnt");
            const double adFar[2] = {Q[0] + EXTENSION_REACH * D[0], Q[1] + EXTENSION_REACH * D[1]};
            CurvePtr zL = st_UvLine(Q, adFar);
            // Parameters on the line run from 0 to 1, so 2.0 means that no crossing was found. The
            // line is 2 UV units long: a crossing at 0.25 lies half a unit from the end.
            double c = 2.0;
            for (int k = 0; k < n; ++k) {
                // The line starts on its own curve, and a crossing there at parameter 0 would beat
                // the real ones.
                if (k == t)
                    continue;
                int32_t nPair = 0;
                double* adPair = nullptr;
                const int iRc = gm_ItUvUv2(S0, zL.get(), avUv[0][k].get(), nullptr, nullptr, nullptr, nullptr,
                                           adUvTol, nullptr, 0, &nPair, &adPair);
                // A negative code clears the error stack and counts as no crossing with this
                // curve; a positive one stops the computation.
                if (iRc < 0) {
                    erClear();
                    continue;
                }
                if (iRc > 0)
                    AX_RAISE("gm_ItUvUv2");
                // The results come in twos, the parameter on the line first. The smallest one is
                // the nearest crossing.
                for (int32_t i = 0; i < nPair; ++i)
                    c = std::min(c, adPair[2 * i]);
                void* pv = adPair;
                ax_free(&pv);
            }
            if (!(c <= 1.0))
                continue;
            int bShort = 0;
            // An end that practically sits on the crossing would give a degenerate piece. It stays
            // open for the joining stage, as it does after a failed trim below.
            if (gm_IsShortCurve(adUvTol, adUvTol[0], zL.get(), 0, 0.0, c, &bShort, nullptr, nullptr) != 0)
                AX_RAISE("gm_IsShortCurve");
            if (bShort)
                continue;
            const ZB_TOL zUvTol{adUvTol[0], adUvTol[1], adUvTol[2]};
            NW_CURVE* pzPiece = nullptr;
            if (nwTrmNbs(&zUvTol, 0.0, c, zL.get(), &pzPiece) != 0 || pzPiece == nullptr) {
                ax_ErrorClear(c_acCalc, 0, "nwTrmNbs", __FILE__, __LINE__);
                continue;
            }
            CurvePtr zPiece(pzPiece);
            if (ax_NormalizeCurve(zPiece.get()) != 0)
                AX_RAISE("ax_NormalizeCurve");
            NW_CURVE* pzG = nullptr;
            // Mapped from S0's parameter plane, the curve lies on S0 by construction, so S1 is the
            // one surface left to test.
            if (ax_CalculateUV3DGeometryFromUV(adTol, zPiece.get(), S0, &pzG) != 0 || pzG == nullptr)
                AX_RAISE("ax_CalculateUV3DGeometryFromUV");
            CurvePtr zG(pzG);
            if (!alongACurve(zG.get()) && st_IsNbcOnNbf(adTol, dTol, zG.get(), S1, avUv[1][t].get(), h)) {
                // The starting end must go before keep() is called, which handles the reached end
                // alone. A rejected candidate leaves the end open for joining.
                setOpen.erase(*it);
                keep(std::move(zG));
            }
        }

        // Pairs of the ends still open, nearest first.
        std::vector<End> vJoin(setOpen.begin(), setOpen.end());
        // Each round removes one entry, so the loop ends. An end is tried with its nearest open
        // partner and dropped from the list if that fails, without trying the next nearest. Open
        // ends at x = 1, 2 and 3, the last two on one curve: 3 picks 2 and is rejected as running
        // along that curve, then 2 picks 1 and is joined.
        while (vJoin.size() >= 2) {
            const End zLast = vJoin.back();
            vJoin.pop_back();
            if (setOpen.count(zLast) == 0)
                continue;
            const double* P = vEnd[zLast.first][zLast.second].data();
            auto itBest = vJoin.end();
            double dBest = std::numeric_limits<double>::infinity();
            for (auto it = vJoin.begin(); it != vJoin.end(); ++it) {
                if (setOpen.count(*it) == 0)
                    continue;
                const double d = hx::Dist(P, vEnd[it->first][it->second].data());
                // Distances are measured in 3D. Of equally distant partners the first in the list
                // is taken.
                if (d < dBest)
                    dBest = d, itBest = it;
            }
            // No open partner is left for this end.
            if (itBest == vJoin.end())
                continue;
            const End zOther = *itBest;
            // The line joins the two ends in S0's parameter plane, so on a curved surface the 3D
            // curve need not be straight.
            const std::array<double, 3> a = st_GetNbcTermPoint(adTol, avUv[0][zLast.first].get(), zLast.second);
            const std::array<double, 3> b = st_GetNbcTermPoint(adTol, avUv[0][zOther.first].get(), zOther.second);
            CurvePtr zL = st_UvLine(a.data(), b.data());
            NW_CURVE* pzG = nullptr;
            if (ax_CalculateUV3DGeometryFromUV(adTol, zL.get(), S0, &pzG) != 0 || pzG == nullptr)
                AX_RAISE("ax_CalculateUV3DGeometryFromUV");
            CurvePtr zG(pzG);
            if (!alongACurve(zG.get()) &&
                st_IsNbcOnNbf(adTol, dTol, zG.get(), S1, avUv[1][zLast.first].get(), zLast.second)) {
                setOpen.erase(zLast);
                setOpen.erase(zOther);
                keep(std::move(zG));
            }
        }

        if (!vResult.empty()) {
            void* pv = nullptr;
            // Ownership leaves the smart pointers only once the array exists; a failure before
            // that still frees the curves. With no result the caller keeps the null set at the
            // start.
            if (ax_calloc(vResult.size(), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            NW_CURVE** ap = static_cast<NW_CURVE**>(pv);
            for (size_t i = 0; i < vResult.size(); ++i)
                ap[i] = vResult[i].release();
            *papzResult = ap;
        }
        *pnResult = static_cast<int>(vResult.size());
        return 0;
    });
}

int st_AddCurveFillingSSICurveGap(double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, int* pnNbc,
                                  NW_CURVE*** papzNbc)
{
    return KXU_GUARD_RC("st_AddCurveFillingSSICurveGap", 99, [&]() -> int {
        AX_CHECK(pnNbc && papzNbc);
        int nNew = 0;
        NW_CURVE** apzNew = nullptr;
        const int iRc = st_CalcCurveFillingSSICurveGap(dTol, pzFace0, pzFace1, *pnNbc, *papzNbc, &nNew, &apzNew);
        if (iRc > 0)
            AX_RAISE("st_CalcCurveFillingSSICurveGap");
        // The -1 of a short curve becomes success here. Nothing was handed out in either case, so
        // there is nothing to free.
        if (iRc < 0 || nNew == 0)
            return 0;
        void* pv = nullptr;
        // The new array is made before the caller's pointers are touched. If that fails, the new
        // curves and their array are released and the caller's data stays as it was.
        if (ax_calloc(static_cast<size_t>(*pnNbc + nNew), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr) {
            for (int i = 0; i < nNew; ++i)
                nwFreNbs(&apzNew[i]);
            void* pvNew = apzNew;
            ax_free(&pvNew);
            AX_RAISE("ax_calloc");
        }
        NW_CURVE** ap = static_cast<NW_CURVE**>(pv);
        // Only pointers are copied, so the two old arrays are freed but not the curves. The
        // caller's curves keep their indices: two old and one new fill slots 0, 1 and 2.
        std::copy(*papzNbc, *papzNbc + *pnNbc, ap);
        std::copy(apzNew, apzNew + nNew, ap + *pnNbc);
        void* pvOld = *papzNbc;
        ax_free(&pvOld);
        void* pvNew = apzNew;
        ax_free(&pvNew);
        *papzNbc = ap;
        *pnNbc += nNew;
        return 0;
    });
}
