#include "vuq_element/heal_helper/ax_MakeProfileAndAxisOfRevCoplanar.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_ApproximatePointsByCubicSplineCurve.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/fitting/gm_CalPlanePoint.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_revolution_form.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using P3 = std::array<double, 3>;

struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_Curve = std::unique_ptr<NW_CURVE, st_CurveFree>;
struct st_FormFree {
    void operator()(NF_REVOLUTION* p) const
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};

double st_PointCoincTol()
{
    return ax_GetTolPointCoincOrg(ax_GetModel());
}

P3 st_Cross(const double* a, const double* b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The offset of a point from its foot on the axis, and its length.
bool st_Offset(double dTol, const double* adPoint, const NF_REVOLUTION& z, P3* pd, double* pdDist)
{
    double adFoot[3];
    if (hxVecPtL(dTol, adPoint, z.origin, z.n_vec, adFoot, pdDist) != 0)
        return false;
    *pd = {adPoint[0] - adFoot[0], adPoint[1] - adFoot[1], adPoint[2] - adFoot[2]};
    return true;
}

// Whether the profile lies in one plane with the axis. 0 or a code.
int st_CheckAxisProfileCoPlanar(const double adTol[3], double dTol, const NF_REVOLUTION& z, const NW_CURVE* pzProfile,
                                const std::vector<P3>& vSample, bool* pfCoplanar)
{
    *pfCoplanar = true;
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzProfile, &nCpt) != 0)
        return 1;
    double dFar = -1.0;
    P3 dFarOffset{};
    for (int i = 0; i < nCpt; ++i) {
        double ad[3];
        if (ac_GetNbcCptOrd(adTol[1], pzProfile, i, ad) != 0)
            return 2;
        P3 d{};
        double dDist = 0.0;
        if (!st_Offset(adTol[0], ad, z, &d, &dDist))
            return 3;
        if (dDist > dFar) {
            dFar = dDist;
            dFarOffset = d;
        }
    }
    if (std::max(dTol, st_PointCoincTol()) > dFar)
        return 0;
    double adN[3], adD[3];
    if (hxVecUnt(adTol[1], z.n_vec, adN) != 0 || hxVecUnt(adTol[1], dFarOffset.data(), adD) != 0)
        return 4;
    const P3 c = st_Cross(adN, adD);
    double adNormal[3];
    if (hxVecUnt(adTol[1], c.data(), adNormal) != 0)
        return 4;
    for (const P3& p : vSample) {
        double adFoot[3], dDist = 0.0;
        if (gm_CalPlanePoint(p.data(), z.origin, adNormal, adFoot, &dDist) != 0)
            return 5;
        if (dDist > dTol) {
            *pfCoplanar = false;
            return 0;
        }
    }
    return 0;
}

// The angle of a boundary curve about the axis and the direction to it:
// the smallest angle over its control points for the start curve, the
// largest for the end curve.
int st_CalculateAngle4BoundaryCurve(const double adTol[3], const NF_REVOLUTION& z, const NW_CURVE* pzCurve,
                                    int iIndex, double* pdAngle, P3* pdDir)
{
    const double dThreshold = std::max(adTol[2], st_PointCoincTol());
    int nCpt = 0;
    if (ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
        return 1;
    bool fFirst = true;
    double dPrevious = 0.0;
    for (int i = 0; i < nCpt; ++i) {
        double ad[3];
        if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, ad) != 0)
            return 2;
        P3 d{};
        double dDist = 0.0;
        if (!st_Offset(adTol[1], ad, z, &d, &dDist))
            return 3;
        if (dDist < dThreshold)
            continue;
        double adUnit[3];
        if (hxVecUnt(adTol[1], d.data(), adUnit) != 0)
            continue;
        double a = std::atan2(st_Dot(adUnit, z.v_vec), st_Dot(adUnit, z.u_vec));
        if (fFirst) {
            *pdAngle = a;
            *pdDir = {adUnit[0], adUnit[1], adUnit[2]};
            fFirst = false;
        } else {
            if (a < 0.0 && dPrevious > M_PI / 2)
                a += 2.0 * M_PI;
            const bool fKeep = iIndex == 0 ? a < *pdAngle : a > *pdAngle;
            if (fKeep) {
                *pdAngle = a;
                *pdDir = {adUnit[0], adUnit[1], adUnit[2]};
            }
        }
        dPrevious = a;
    }
    return fFirst ? 4 : 0;
}

// The new start direction (u) and sweep from the surface's boundary curves.
int st_CalcNewRotationDefinition(const double adTol[3], const NF_REVOLUTION& z, NF_SURFACE* pzSurface, int iRotPrm,
                                 double dOldSweep, P3* pu, P3* pv, double* pdSweep)
{
    int aiCurve[2];
    if (iRotPrm == 0) {
        aiCurve[0] = 1;
        aiCurve[1] = 2;
    } else if (iRotPrm == 1) {
        aiCurve[0] = 3;
        aiCurve[1] = 4;
    } else {
        return ax_Fail("st_CalcNewRotationDefinition", 4, "rotation direction is unknown");
    }
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[0], pzSurface, &iU, &iV) != 0)
        return ax_Fail("st_CalcNewRotationDefinition", 5, "gm_CheckNbfOpnCls");
    const int iClosed = iRotPrm == 0 ? iU : iV;
    const int nCurve = iClosed == 1 || iClosed == 2 ? 1 : 2;
    double adAngle[2] = {0, 0};
    P3 aDir[2];
    for (int i = 0; i < nCurve; ++i) {
        NW_CURVE* pzBoundary = nullptr;
        int iDegen = 0;
        if (ac_GetNbfBndCrv(pzSurface, aiCurve[i], &pzBoundary, &iDegen) != 0 || pzBoundary == nullptr)
            return ax_Fail("st_CalcNewRotationDefinition", 12, "ac_GetNbfBndCrv");
        if (iDegen)
            return ax_Fail("st_CalcNewRotationDefinition", 13, "profile curve should not be degenerated");
        if (st_CalculateAngle4BoundaryCurve(adTol, z, pzBoundary, i, &adAngle[i], &aDir[i]) != 0)
            return ax_Fail("st_CalcNewRotationDefinition", 14, "st_CalculateAngle4BoundaryCurve");
    }
    *pu = aDir[0];
    const P3 c = st_Cross(z.n_vec, pu->data());
    double adV[3];
    if (hxVecUnt(adTol[1], c.data(), adV) != 0)
        return ax_Fail("st_CalcNewRotationDefinition", 15, "hxVecUnt");
    *pv = {adV[0], adV[1], adV[2]};
    if (nCurve == 1) {
        *pdSweep = 2.0 * M_PI;
        return 0;
    }
    double a0 = adAngle[0], a1 = adAngle[1];
    if (a0 > a1)
        a1 += 2.0 * M_PI;
    if (dOldSweep > a1 - a0)
        a1 += 2.0 * M_PI;
    double dSweep = a1 - a0;
    if (dSweep > 2.0 * M_PI || dSweep < 0.0)
        dSweep = 2.0 * M_PI;
    *pdSweep = dSweep;
    return 0;
}

int st_CalculateRepairedRevolution(const double adTol[3], const NF_REVOLUTION& z, NF_SURFACE* pzSurface,
                                   const std::vector<P3>& vSample, double dOldSweep, NF_SURFACE** ppzNew)
{
    static const char* const acName = "st_CalculateRepairedRevolution";
    int iRotPrm = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iRotPrm) != 0)
        return ax_Fail(acName, 1, "ac_GetNbfRotationParam");
    P3 u{}, v{};
    double dSweep = 0.0;
    if (const int rc = st_CalcNewRotationDefinition(adTol, z, pzSurface, iRotPrm, dOldSweep, &u, &v, &dSweep))
        return ax_Fail(acName, rc, "st_CalcNewRotationDefinition");
    // Every sample turns about the axis into the half-plane of u (or the
    // opposite one when it lies on the other side).
    std::vector<double> vdMoved;
    for (const P3& p : vSample) {
        P3 d{};
        double r = 0.0;
        if (!st_Offset(adTol[1], p.data(), z, &d, &r))
            return ax_Fail(acName, 2, "hxVecPtL");
        const double s = st_Dot(d.data(), u.data()) < 0.0 ? -1.0 : 1.0;
        for (int k = 0; k < 3; ++k)
            vdMoved.push_back(p[k] - d[k] + s * r * u[k]);
    }
    NW_CURVE* pzSpline = nullptr;
    if (gm_ApproximatePointsByCubicSplineCurve(adTol, static_cast<int>(vSample.size()), vdMoved.data(), &pzSpline) !=
            0 ||
        pzSpline == nullptr)
        return ax_Fail(acName, 3, "gm_ApproximatePointsByCubicSplineCurve");
    const st_Curve pzHeld(pzSpline);
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzSpline, &t0, &t1) != 0)
        return ax_Fail(acName, 4, "ac_GetNbcParamRange");
    NF_REVOLUTION* pzForm = nullptr;
    if (ac_CreateRevolution(z.origin, u.data(), v.data(), z.n_vec, 0.0, dSweep, t0, t1, pzSpline, &pzForm) != 0)
        return ax_Fail(acName, 5, "ac_CreateRevolution");
    const std::unique_ptr<NF_REVOLUTION, st_FormFree> pzFormHeld(pzForm);
    if (gm_CnvRevolutionToNURB(iRotPrm, pzForm, ppzNew) != 0 || *ppzNew == nullptr)
        return ax_Fail(acName, 6, "gm_CnvRevolutionToNURB");
    return 0;
}

int st_MakeRevolutionNbfProfileAxisCoPlanar(const double adTol[3], double dTol, NF_SURFACE* pzSurface,
                                            int* pfRepaired, NF_SURFACE** ppzNew)
{
    static const char* const acName = "st_MakeRevolutionNbfProfileAxisCoPlanar";
    *pfRepaired = 0;
    *ppzNew = nullptr;
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 1, "ac_GetNbfType");
    if (iType != NF_TYPE_REVOLUTION)
        return 0;
    const double adLoose[3] = {adTol[0], adTol[1], adTol[2] * 5.0};
    if (gm_AttachAnalyticSurface(adLoose, pzSurface) != 0)
        return ax_Fail(acName, 2, "gm_AttachAnalyticSurface");
    const NF_REVOLUTION* pzRev = nullptr;
    if (ac_GetNbfConstRevolution(pzSurface, &pzRev) != 0 || pzRev == nullptr)
        return 0; // the analytic form did not survive the check
    const NF_REVOLUTION& z = *pzRev;
    NW_CURVE* pzWhole = nullptr;
    if (ac_GetRevolutionAll(pzRev, nullptr, nullptr, nullptr, nullptr, &pzWhole, nullptr, nullptr, nullptr,
                            nullptr) != 0 ||
        pzWhole == nullptr)
        return ax_Fail(acName, 3, "ac_GetRevolutionAll");
    st_Curve pzProfile(pzWhole);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzTrimmed = nullptr;
    if (nwTrmNbs(&zTol, z.botprm, z.topprm, pzWhole, &pzTrimmed) == 0 && pzTrimmed != nullptr)
        pzProfile.reset(pzTrimmed);
    else
        ax_Warn(acName, 4, "nwTrmNbs");
    int iOrder = 0, iRational = 0;
    if (ac_GetNbcOrder(pzProfile.get(), &iOrder) != 0 || gm_CheckNbcRational(adTol[1], pzProfile.get(), &iRational) != 0)
        return ax_Fail(acName, 5, "st_PrepateEnoughSamplePointOnCurve");
    int nParam = 0;
    double* pdParam = nullptr;
    if (gm_SamplePointsOnCurve(adTol[1], pzProfile.get(), (iRational ? 6 : 2) * iOrder, &nParam, &pdParam) != 0)
        return ax_Fail(acName, 5, "gm_SamplePointsOnCurve");
    std::vector<P3> vSample;
    for (int i = 0; i < nParam; ++i) {
        P3 p{};
        double ad[3];
        if (ax_gtptvc(adTol, 0, pdParam[i], pzProfile.get(), p.data(), ad, nullptr) != 0) {
            void* pv = pdParam;
            ax_free(&pv);
            return ax_Fail(acName, 5, "ax_gtptvc");
        }
        vSample.push_back(p);
    }
    void* pv = pdParam;
    ax_free(&pv);
    bool fCoplanar = true;
    if (st_CheckAxisProfileCoPlanar(adTol, dTol, z, pzProfile.get(), vSample, &fCoplanar) != 0)
        return ax_Fail(acName, 6, "st_CheckAxisProfileCoPlanar");
    if (fCoplanar)
        return 0;
    if (st_CalculateRepairedRevolution(adTol, z, pzSurface, vSample, z.endang - z.bgnang, ppzNew) != 0)
        return ax_Fail(acName, 7, "st_CalculateRepairedRevolution");
    *pfRepaired = 1;
    return 0;
}

} // namespace

int ax_MakeProfileAndAxisOfRevCoplanar2(const double adTol[3], double dTol, AX_ELEMENT* pzTSur, int* pfChanged)
{
    static const char* const acName = "ax_MakeProfileAndAxisOfRevCoplanar2";
    if (pfChanged != nullptr)
        *pfChanged = 0;
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 21, "ax_GetTSurSurface");
    NF_SURFACE* pzNurbs = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurface, &pzNurbs) != 0 || pzNurbs == nullptr)
        return ax_Fail(acName, 22, "ax_GetSurfGeometryPtr");
    int fRepaired = 0;
    NF_SURFACE* pzNew = nullptr;
    if (st_MakeRevolutionNbfProfileAxisCoPlanar(adTol, dTol, pzNurbs, &fRepaired, &pzNew) != 0)
        return ax_Fail(acName, 31, "st_MakeRevolutionNbfProfileAxisCoPlanar");
    if (!fRepaired)
        return 0;
    const int rc = ax_ReplaceSurfaceGeometry(pzSurface, pzNew);
    nfFreNbf(&pzNew);
    if (rc != 0)
        return ax_Fail(acName, 32, "ax_ReplaceSurfaceGeometry");
    if (pfChanged != nullptr)
        *pfChanged = 1;
    if (ax_GetDebugLevel() > 2) {
        int32_t iId = -1;
        ax_getidx(pzTSur, &iId);
        std::string str;
        mog_sprintf(str, "/ax_MakeProfileAndAxisCoplanar/ cleaned surface [%ld]", static_cast<long>(iId));
        ax_ShowMessageString(AX_MESSAGE_INFO, 3, str.c_str());
    }
    return 0;
}

int ax_MakeProfileAndAxisOfRevCoplanar(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "ax_MakeProfileAndAxisOfRevCoplanar";
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    double dTol = 0.0;
    if (ax_GetTolByIndex(0, &dTol) != 0)
        return ax_Fail(acName, 12, "ax_GetTolByIndex");
    if (ax_MakeProfileAndAxisOfRevCoplanar2(adTol, dTol, pzTSur, nullptr) != 0)
        return ax_Fail(acName, 13, "ax_MakeProfileAndAxisOfRevCoplanar2");
    return 0;
}
