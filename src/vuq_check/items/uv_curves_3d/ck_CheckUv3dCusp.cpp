/*
 * Finds the places where the image of a UV curve on its surface turns by more than a threshold
 * angle, and records them on that UV curve. The body walk goes from edges to their UV curves, and
 * the test of one UV curve hands its 2D curve and surface to a checker. The checker looks only at
 * knots where the 2D curve may have a corner, and at the joint of a closed curve. It takes
 * tangents from the control polygon and maps them to 3D before comparing. Thresholds arrive in
 * degrees, are compared in radians, and the recorded angles are in degrees again.
 */
#include "vuq_check/items/uv_curves_3d/ck_Uv3dSpanItems.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/ck_GetUvc3dCodOnSurf.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/items/uv_curves_3d/st_Uv3dCurvePoint.h"
#include "vuq_check/items/uv_curves_3d/st_Uv3dEdgeWalk.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const double ST_DEG_TO_RAD = 0.017453292519943295;
const double ST_RAD_TO_DEG = 57.29577951308232;
// Degenerate tangents count as a cusp of -1 degree.
const double ST_DEGENERATE_ANGLE = -0.017453292519943295;

double st_Length(const double a[3])
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// The angle between two vectors in radians.
double st_Angle(const double a[3], const double b[3])
{
    const double la = st_Length(a), lb = st_Length(b);
    // A vector without length has no direction; the result 0 means that no turn is seen, unlike
    // the -1 degree used for tangents degenerate in the parameter plane.
    if (la <= 0.0 || lb <= 0.0)
        return 0.0;
    const double c = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
    // Rounding can carry the cosine of parallel vectors slightly past 1, where acos gives NaN and
    // the comparison with the threshold would fail silently.
    return std::acos(std::max(-1.0, std::min(1.0, c)));
}

// The knots of one 2D curve on one surface where the 3D tangent turns by
// more than an angle.
class st_CuspKnotChecker {
public:
    st_CuspKnotChecker(double dThresholdRad, int iOpenClose, const NW_CURVE* pz2D, const NF_SURFACE* pzSurface)
        : m_dThreshold(dThresholdRad), m_iOpenClose(iOpenClose), m_pz2D(pz2D), m_pzSurface(pzSurface)
    {
    }

    // Returns the cusps in two parallel arrays, parameters and angles in degrees, which the caller
    // must release with ax_free. Both are null when the count is 0. Failures are thrown.
    void Check(int* pnCusp, double** padParam, double** padAngleDeg)
    {
        KxuLogRethrow("st_CuspKnotChecker::Check", __FILE__, __LINE__, [&] {
            KXU_ASSERT(pnCusp != 0 && padParam != 0 && padAngleDeg != 0);
            if (ax_GetTol(m_adTol) != 0)
                KXU_THROW("ax_GetTol");
            if (ax_GetTolByIndex(1, &m_dTol1) != 0)
                KXU_THROW("ax_GetTolByIndex");
            int32_t k = 0, n = 0;
            if (nwGetInt(m_pz2D, &k, &n, nullptr) != 0 || k < 1 || n < k)
                KXU_THROW("nwGetInt");
            const ZB_TOL zTol{m_adTol[0], m_adTol[1], m_adTol[2]};
            std::vector<double> vParam, vAngle;
            // With order k and n control points, knots k to n-1 are the inner ones. For order 4, 7
            // points and knots 0,0,0,0,1,1,1,2,2,2,2 the walk starts at i = 4, finds t = 1 with
            // multiplicity 3, tests it, and moves to 7, which ends it.
            for (int32_t i = k; i < n;) {
                const double t = m_pz2D->knot[i];
                int32_t m = 0;
                if (nwSchMnt(&zTol, t, m_pz2D, &m) != 0)
                    KXU_THROW("nwSchMnt");
                double dAngle = 0.0;
                // At multiplicity k-1 the curve passes through control point i-1 and its direction
                // may jump; at a lower multiplicity the first derivative is continuous. For order
                // 2 this takes in each simple knot. The bound on i keeps the index i-2 from going
                // negative.
                if (m == k - 1 && i >= 2 && CheckCusp(i, &dAngle)) {
                    vParam.push_back(t);
                    vAngle.push_back(dAngle * ST_RAD_TO_DEG);
                }
                // Each distinct knot once; a multiplicity below one would
                // never move on.
                i += std::max<int32_t>(1, m);
            }
            double dAngle = 0.0;
            // The joint has no inner knot, so the loop cannot see it. It is reported at the end
            // parameter, knot[n], after the inner cusps.
            if (m_iOpenClose == 2 && n >= 2 && CheckTerminalLinkCusp(n, &dAngle)) {
                vParam.push_back(m_pz2D->knot[n]);
                vAngle.push_back(dAngle * ST_RAD_TO_DEG);
            }
            *pnCusp = static_cast<int>(vParam.size());
            *padParam = Copy(vParam);
            *padAngleDeg = Copy(vAngle);
        });
    }

private:
    void ControlPoint(int i, double adP[3]) const
    {
        if (ac_GetNbcCptOrd(m_adTol[1], m_pz2D, i, adP) != 0)
            KXU_THROW("ac_GetNbcCptOrd");
    }

    // Unit tangent from a to b; false when shorter than tolerance 1.
    bool Tangent(const double a[3], const double b[3], double ad[3]) const
    {
        // Only u and v count, so the length compared with the tolerance is in parameter units, not
        // in model space.
        double d[3] = {b[0] - a[0], b[1] - a[1], 0.0};
        const double l = st_Length(d);
        if (l < m_dTol1)
            return false;
        ad[0] = d[0] / l;
        ad[1] = d[1] / l;
        ad[2] = 0.0;
        return true;
    }

    // du Su + dv Sv at (u, v).
    void ConvertTangentVec2dTo3d(const double adTangent[3], const double adUv[2], double ad3d[3]) const
    {
        double adP[3], adSu[3], adSv[3];
        stuv3d::SurfaceAt(m_adTol, adUv, m_pzSurface, adP, adSu, adSv);
        for (int c = 0; c < 3; ++c)
            ad3d[c] = adTangent[0] * adSu[c] + adTangent[1] * adSv[c];
    }

    // The turn of the tangents on either side of the knot, compared with
    // the threshold.
    bool Compare(const double adBefore[3], const double adUvBefore[2], const double adAfter[3],
                 const double adUvAfter[2], double* pdAngle) const
    {
        // The two sides have their own (u, v) because the ends of a curve closed in 3D may have
        // different parameters on the surface, as at the seam of a cylinder.
        double ad3Before[3], ad3After[3];
        ConvertTangentVec2dTo3d(adBefore, adUvBefore, ad3Before);
        ConvertTangentVec2dTo3d(adAfter, adUvAfter, ad3After);
        *pdAngle = st_Angle(ad3Before, ad3After);
        // A turn equal to the threshold is no cusp. On a plane with perpendicular unit
        // derivatives, legs (1,0) and (0,1) turn by 1.5708, which exceeds a 30 degree threshold of
        // 0.5236 and is recorded as 90.
        return *pdAngle > m_dThreshold;
    }

    bool CheckCusp(int i, double* pdAngle) const
    {
        return KxuLogRethrow("st_CuspKnotChecker::CheckCusp", __FILE__, __LINE__, [&] {
            double adP0[3], adP1[3], adP2[3], adBefore[3], adAfter[3];
            ControlPoint(i - 2, adP0);
            ControlPoint(i - 1, adP1);
            ControlPoint(i, adP2);
            // Coinciding neighbours leave no tangent on one side, so the knot is reported whatever
            // the threshold is.
            if (!Tangent(adP0, adP1, adBefore) || !Tangent(adP1, adP2, adAfter)) {
                *pdAngle = ST_DEGENERATE_ANGLE;
                return true;
            }
            // The polygon legs meeting at point i-1 give the tangent directions before and after
            // the knot, so both are mapped with the derivatives at that one point.
            return Compare(adBefore, adP1, adAfter, adP1, pdAngle);
        });
    }

    // The end of a closed curve against its start.
    bool CheckTerminalLinkCusp(int n, double* pdAngle) const
    {
        return KxuLogRethrow("st_CuspKnotChecker::CheckTerminalLinkCusp", __FILE__, __LINE__, [&] {
            double adS0[3], adS1[3], adE0[3], adE1[3], adStart[3], adEnd[3];
            ControlPoint(0, adS0);
            ControlPoint(1, adS1);
            ControlPoint(n - 2, adE0);
            ControlPoint(n - 1, adE1);
            if (!Tangent(adS0, adS1, adStart) || !Tangent(adE0, adE1, adEnd)) {
                *pdAngle = ST_DEGENERATE_ANGLE;
                return true;
            }
            // The end counts as the side before the joint and the start as the side after, so a
            // smooth closure gives an angle near 0, not 180 degrees.
            return Compare(adEnd, adE1, adStart, adS0, pdAngle);
        });
    }

    template <class T>
    static T* Copy(const std::vector<T>& v)
    {
        if (v.empty())
            return nullptr;
        void* pv = nullptr;
        if (ax_calloc(v.size(), sizeof(T), &pv) != 0 || pv == nullptr)
            KXU_THROW("ax_calloc");
        std::copy(v.begin(), v.end(), static_cast<T*>(pv));
        return static_cast<T*>(pv);
    }

    double m_dThreshold;
    int m_iOpenClose;
    // The curve and surface are borrowed and must outlive the checker.
    const NW_CURVE* m_pz2D;
    const NF_SURFACE* m_pzSurface;
    // Both tolerances are zero until Check has read them, so the private tests may run only from
    // there.
    double m_adTol[3] = {0, 0, 0};
    double m_dTol1 = 0.0;
};

struct StFree {
    void* pv = nullptr;
    ~StFree() { ax_free(&pv); }
};

int st_CheckEdgeWithUv3dCusp(AX_ELEMENT* pzEdge, int64_t lData)
{
    return stuv3d::CheckEachEdge("st_CheckEdgeWithUv3dCusp", pzEdge, lData, &ck_CheckEdgeWithUv3dCusp,
                                 "ck_CheckEdgeWithUv3dCusp", false);
}

} // namespace

int ck_CheckUv3dCusp(AX_ELEMENT* pzUvc, double dThreshold, int* pbFound)
{
    static const char* const acName = "ck_CheckUv3dCusp";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzUvc != 0);
        // Cleared before the first early return, so a curve that is not selected or not testable
        // reports 0.
        if (pbFound != nullptr)
            *pbFound = 0;
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzUvc, AX_CHECK_UV3D_CUSP, 0, &iMust) != 0)
            KXU_THROW("ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            KXU_THROW("ax_GetUvc2DCurveGeometryPtr");
        // A UV curve without a usable 2D curve is passed over as success, whereas a missing 3D
        // curve or surface further down is an error.
        if (iStatus != 1 || pz2D == nullptr)
            return 0;
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
            KXU_THROW("ax_GetUvc3DCurveGeometryPtr");
        int iOpenClose = 0;
        // Closedness is taken from the 3D curve, since a curve can close in space while its 2D
        // ends stay apart.
        if (ac_GetNbcOpnCls(pz3D, &iOpenClose) != 0)
            KXU_THROW("ac_GetNbcOpnCls");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            KXU_THROW("ax_GetUvcSurfaceGeometryPtr");
        int n = 0;
        StFree zParam, zAngle;
        double* adParam = nullptr;
        double* adAngle = nullptr;
        st_CuspKnotChecker(dThreshold * ST_DEG_TO_RAD, iOpenClose, pz2D, pzSurface).Check(&n, &adParam, &adAngle);
        // From here the arrays are freed on each way out, including the throws below.
        zParam.pv = adParam;
        zAngle.pv = adAngle;
        if (n < 1)
            return 0;
        double adPoint[3];
        // One record holds all n cusps, but its point is that of the first entry only.
        if (ck_GetUvc3DCodFromUvParam(pzUvc, adParam[0], adPoint) != 0)
            KXU_THROW("ck_GetUvc3DCodFromUvParam");
        if (ck_SetErrorUv3dCusp(pzUvc, n, adParam, adAngle, adPoint, nullptr) != 0)
            KXU_THROW("ck_SetErrorUv3dCusp");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckEdgeWithUv3dCusp(AX_ELEMENT* pzEdge, double dThreshold, int* pbFound)
{
    return stuv3d::CheckEdgeUvcs("ck_CheckEdgeWithUv3dCusp", pzEdge, dThreshold, pbFound, &ck_CheckUv3dCusp,
                                 "ck_CheckUv3dCusp");
}

int ck_CheckUv3dCuspInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    // The threshold travels as the address of this function's parameter, valid only until the
    // return, so the edge function must not keep it.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEdgeWithUv3dCusp, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
