#include "vuq_simplify/fillet_intersection/st_VerifyIntersectionGeometry.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

constexpr double ST_PI = 3.14159265358979323846;

// A failed step: its code travels to the guard, which logs it.
struct StepFailure {
    int iCode;
    const char* acCallee;
};

[[noreturn]] void Fail(int iCode, const char* acCallee)
{
    throw StepFailure{iCode, acCallee};
}

double Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Runs the check; a step that fails is logged under the check's name, its
// code returned and the verdict left not valid (a check that could not run
// has not shown the curves plausible).
template <class F>
int Guarded(const char* acName, int* pbValid, F&& body)
{
    try {
        return body();
    } catch (const StepFailure& e) {
        *pbValid = 0;
        return ax_Fail(acName, e.iCode, e.acCallee);
    } catch (...) {
        *pbValid = 0;
        const std::exception_ptr pzCaught = std::current_exception();
        return KXU_GUARD_RC(acName, 99, [&]() -> int { std::rethrow_exception(pzCaught); });
    }
}

NW_CURVE* SideCurve(AX_ELEMENT* pzUvc, int iCode)
{
    NW_CURVE* pzCurve = nullptr;
    if (pzUvc == nullptr || ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve) != 0 || pzCurve == nullptr)
        Fail(iCode, "ax_GetUvc3DCurveGeometryPtr");
    return pzCurve;
}

// Distance of a point to a curve; false when the projection failed (logged).
bool ProjectOnto(const char* acName, const double adTol[3], NW_CURVE* pzCurve, const double adPoint[3],
                 double* pdDist, double adFoot[3])
{
    double t = 0.0, adF[3] = {0, 0, 0};
    const int iRc = ax_cvprp0(adTol, adTol[2], pzCurve, adPoint, &t, adF, pdDist);
    if (iRc != 0) {
        (void)ax_Fail(acName, iRc, "ax_cvprp0");
        return false;
    }
    if (adFoot != nullptr)
        std::copy(adF, adF + 3, adFoot);
    return true;
}

} // namespace

int st_VerifyIntersectionGeometry(const double adTol[3], double dDistTol, int iKind, AX_ELEMENT* pzFace, int nGeom,
                                  const SP_INTERSECTION_GEOMETRY* azGeom, double dRadius, double dAngle,
                                  int* pbValid)
{
    static const char* const acName = "st_VerifyIntersectionGeometry";
    if (adTol == nullptr || pbValid == nullptr || azGeom == nullptr || nGeom <= 0)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbValid = 1;
    return Guarded(acName, pbValid, [&]() -> int {
        const double x = dDistTol;
        // A wide fillet may end farther from its vertices.
        double K = 8.0;
        const double A = sp_GetFilletLargeAngle();
        if (iKind == SP_FEATURE_KIND_FILLET && A > 0.0) {
            const double s = std::sin((ST_PI - A) / 2.0);
            if (s > adTol[1] && 2.4 / s > 8.0)
                K = 2.4 / s;
        }
        // End check: the start of the first curve, then the end of the last.
        for (int iEnd = 0; iEnd < 2; ++iEnd) {
            const SP_INTERSECTION_GEOMETRY& g = azGeom[iEnd == 0 ? 0 : nGeom - 1];
            double aadVertex[2][3];
            for (int k = 0; k < 2; ++k) {
                AX_ELEMENT* pzVertex = iEnd == 0 ? g.azSide[k].pzStartVertex : g.azSide[k].pzEndVertex;
                if (pzVertex == nullptr || ax_GetVertexGeometry(pzVertex, aadVertex[k]) != 0)
                    Fail(31, "ax_GetVertexGeometry");
            }
            const double O = Dist(aadVertex[0], aadVertex[1]);
            double adStart[3], adEndPt[3];
            if (g.pzTrimmedCurve == nullptr ||
                gm_GetNbcTerminals(adTol, g.pzTrimmedCurve, 0, adStart, adEndPt, nullptr, nullptr) != 0)
                Fail(32, "gm_GetNbcTerminals");
            const double* Q = iEnd == 0 ? adStart : adEndPt;
            const double B = K * (x > O ? dRadius : O);
            for (int k = 0; k < 2; ++k) {
                const double dGap = Dist(Q, aadVertex[k]);
                if (dGap <= x || dGap <= B)
                    continue;
                for (int iSide = 0; iSide < 2; ++iSide) {
                    NW_CURVE* pzCurve = SideCurve(g.azSide[iSide].pzNeighborUvc, 41);
                    double d = 0.0;
                    if (!ProjectOnto(acName, adTol, pzCurve, Q, &d, nullptr) || d > B)
                        *pbValid = 0;
                }
            }
        }
        // Curves of some length are accepted as they are.
        double dTotal = 0.0;
        for (int i = 0; i < nGeom; ++i) {
            int bShort = 0, iPrecise = 0;
            double dLength = 0.0;
            if (azGeom[i].pzTrimmedCurve == nullptr ||
                gm_IsShortCurve(adTol, x, azGeom[i].pzTrimmedCurve, 1, 0.0, 0.0, &bShort, &dLength, &iPrecise) != 0)
                Fail(11, "gm_IsShortCurve");
            dTotal += dLength;
        }
        if (dTotal > x)
            return 0;
        // Tiny curves: one of them must start close to the fillet itself.
        const double L = dRadius * dAngle;
        if (L < adTol[1])
            Fail(13, "zero arc length");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            Fail(12, "ax_GetFaceSurfGeometryPtr");
        const double dLimit = 1.5 / ST_PI * L;
        bool bNear = false;
        for (int i = 0; i < nGeom && !bNear; ++i) {
            double adStart[3], adEndPt[3];
            if (gm_GetNbcTerminals(adTol, azGeom[i].pzTrimmedCurve, 0, adStart, adEndPt, nullptr, nullptr) != 0)
                Fail(21, "gm_GetNbcTerminals");
            double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
            int iStatus = 0;
            if (nfSfPrp0(pzSurface, adStart, adFoot, &u, &v, &d, &iStatus) > 0)
                Fail(22, "nfSfPrp0");
            bNear = d < dLimit;
        }
        if (!bNear)
            *pbValid = 0;
        return 0;
    });
}

int st_VerifyIntersectionGeometryForBridge(const double adTol[3], double dDistTol, int nGeom,
                                           const SP_INTERSECTION_GEOMETRY* azGeom, int* pbValid)
{
    static const char* const acName = "st_VerifyIntersectionGeometryForBridge";
    if (adTol == nullptr || pbValid == nullptr || azGeom == nullptr || nGeom <= 0)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbValid = 1;
    return Guarded(acName, pbValid, [&]() -> int {
        const double x = dDistTol;
        for (int i = 0; i < nGeom; ++i) {
            const SP_INTERSECTION_GEOMETRY& g = azGeom[i];
            double t0 = 0.0, t1 = 0.0;
            if (g.pzTrimmedCurve == nullptr || gm_GetCurveParamRange(g.pzTrimmedCurve, &t0, &t1) != 0)
                Fail(11, "gm_GetCurveParamRange");
            std::vector<double> vt = {t0, 0.5 * (t0 + t1)};
            if (i == nGeom - 1)
                vt.push_back(t1);
            NW_CURVE* apzSide[2] = {SideCurve(g.azSide[0].pzNeighborUvc, 21), SideCurve(g.azSide[1].pzNeighborUvc, 21)};
            for (double t : vt) {
                double adP[3];
                if (ax_gtptvc(adTol, 0, t, g.pzTrimmedCurve, adP, nullptr, nullptr) != 0)
                    Fail(12, "ax_gtptvc");
                double ad[2] = {0, 0}, aadFoot[2][3];
                bool bProjected = true;
                for (int k = 0; k < 2; ++k)
                    bProjected = ProjectOnto(acName, adTol, apzSide[k], adP, &ad[k], aadFoot[k]) && bProjected;
                if (!bProjected) {
                    *pbValid = 0;
                    continue;
                }
                const double F = Dist(aadFoot[0], aadFoot[1]);
                for (double d : ad)
                    if (d >= x && d > 8.0 * std::max(x, F))
                        *pbValid = 0;
            }
        }
        return 0;
    });
}
