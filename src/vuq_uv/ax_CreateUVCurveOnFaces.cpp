#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "vuq_env/ax_AllocateElement.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

const char* const NAME = "ax_CreateUVCurveOnFaces";

using Vec3 = std::array<double, 3>;

Vec3 Minus(const Vec3& a, const Vec3& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double Dot(const Vec3& a, const Vec3& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
double Length(const Vec3& a)
{
    return std::sqrt(Dot(a, a));
}

// A plane given as a parallelogram patch: P(u, v) = origin + s du + t dv,
// s and t running 0 to 1 over the knot ranges [u0, u1] and [v0, v1].
struct PlanePatch {
    Vec3 origin, du, dv;
    double u0, u1, v0, v1;

    // (u, v) of the point's foot on the plane and its distance from it.
    bool Project(const Vec3& p, double* pdU, double* pdV, double* pdDistance) const
    {
        const Vec3 d = Minus(p, origin);
        const double a = Dot(du, du), b = Dot(du, dv), c = Dot(dv, dv);
        const double det = a * c - b * b;
        if (!(det > 0.0))
            return false;
        const double e = Dot(d, du), f = Dot(d, dv);
        const double s = (e * c - f * b) / det, t = (f * a - e * b) / det;
        Vec3 r = d;
        for (int k = 0; k < 3; ++k)
            r[k] -= s * du[k] + t * dv[k];
        *pdU = u0 + s * (u1 - u0);
        *pdV = v0 + t * (v1 - v0);
        *pdDistance = Length(r);
        return true;
    }
};

// The plane of a bilinear patch of equal weights whose corners make a
// parallelogram (within dTol); false for any other surface.
bool st_PlaneOf(const NF_SURFACE* pzSurface, double dTol, PlanePatch* pzPlane)
{
    if (pzSurface == nullptr || pzSurface->uord != 2 || pzSurface->vord != 2 || pzSurface->ucpnt != 2 ||
        pzSurface->vcpnt != 2)
        return false;
    double adCpnt[16];
    double adU[4], adV[4];
    if (nfGetDbl(pzSurface, adCpnt, adU, adV) != 0)
        return false;
    const bool bRational = pzSurface->uratflg != 0 || pzSurface->vratflg != 0;
    std::array<Vec3, 4> aCorner;
    for (int i = 0; i < 4; ++i) {
        const double w = bRational ? adCpnt[4 * i + 3] : 1.0;
        if (!(std::fabs(w) > 0.0) || std::fabs(w - (bRational ? adCpnt[3] : 1.0)) > 1e-12 * std::fabs(w))
            return false;
        aCorner[i] = {adCpnt[4 * i] / w, adCpnt[4 * i + 1] / w, adCpnt[4 * i + 2] / w};
    }
    // The caller layout runs v fastest: corners 00, 01, 10, 11.
    pzPlane->origin = aCorner[0];
    pzPlane->du = Minus(aCorner[2], aCorner[0]);
    pzPlane->dv = Minus(aCorner[1], aCorner[0]);
    const Vec3 zFourth = {aCorner[2][0] + pzPlane->dv[0], aCorner[2][1] + pzPlane->dv[1],
                          aCorner[2][2] + pzPlane->dv[2]};
    if (Length(Minus(aCorner[3], zFourth)) > dTol)
        return false;
    pzPlane->u0 = adU[1];
    pzPlane->u1 = adU[2];
    pzPlane->v0 = adV[1];
    pzPlane->v1 = adV[2];
    return pzPlane->u1 > pzPlane->u0 && pzPlane->v1 > pzPlane->v0;
}

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

// The edge curve mapped into the plane's parameters; null when it leaves
// the plane by more than dFitTol (or cannot be read).
CurvePtr st_MapCurve(const NW_CURVE* pz3D, const PlanePatch& zPlane, double dFitTol)
{
    int32_t iOrder = 0, nPoint = 0, nKnot = 0;
    if (pz3D == nullptr || nwGetInt(pz3D, &iOrder, &nPoint, &nKnot) != 0 || nPoint < iOrder)
        return nullptr;
    std::vector<double> vdCpnt(4 * static_cast<size_t>(nPoint)), vdKnot(static_cast<size_t>(nKnot));
    if (nwGetDbl(pz3D, vdCpnt.data(), vdKnot.data()) != 0)
        return nullptr;
    const bool bRational = pz3D->ratflg != 0;
    for (int32_t i = 0; i < nPoint; ++i) {
        double* ad = &vdCpnt[4 * static_cast<size_t>(i)];
        const double w = bRational ? ad[3] : 1.0;
        if (!(std::fabs(w) > 0.0))
            return nullptr;
        double dU = 0.0, dV = 0.0, dDistance = 0.0;
        // A curve in the plane has its control points in the plane.
        if (!zPlane.Project({ad[0] / w, ad[1] / w, ad[2] / w}, &dU, &dV, &dDistance) || dDistance > dFitTol)
            return nullptr;
        ad[0] = dU * w;
        ad[1] = dV * w;
        ad[2] = 0.0;
        ad[3] = w;
    }
    NW_CURVE* pz2D = nullptr;
    if (nwStNURB2(iOrder, nPoint, vdCpnt.data(), vdKnot.data(), 2, bRational ? 1 : 0, &pz2D) != 0)
        return nullptr;
    return CurvePtr(pz2D);
}

// 0 with *pbDone; 2 a list cannot be read; 3 a UV curve cannot be stored.
int st_CreateOnFace(AX_ELEMENT* pFace, double dCoincidence, double dFitTol, bool* pbDone)
{
    *pbDone = false;
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = st_uv::ObjectOf<mox::KxmBrepFace>(pFace);
    if (pzFace.IsNull())
        return ax_Fail(NAME, 1, "NULL pointer");
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!st_uv::ListOf(pFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME, 2, "ax_GetAllElement");
    // Nothing to compute: the face is done whatever its surface.
    std::vector<mox::KxmSmartPtr<mox::KxmBrepTEdge>> vpzMissing;
    for (AX_ELEMENT* pLoop : vLoop) {
        if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
            return ax_Fail(NAME, 2, "ax_GetAllElement");
        for (AX_ELEMENT* pUvc : vUvc) {
            const mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = st_uv::ObjectOf<mox::KxmBrepTEdge>(pUvc);
            if (!pzUvc.IsNull() && st_uv::Uv2DCurveOf(pzUvc) == nullptr)
                vpzMissing.push_back(pzUvc);
        }
    }
    if (vpzMissing.empty()) {
        *pbDone = true;
        return 0;
    }
    const mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pzFace->GetTSurface();
    const mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur.IsNull() ? nullptr : pzTSur->GetSurface();
    PlanePatch zPlane;
    if (pzSurface.IsNull() || !st_PlaneOf(pzSurface->GetSurfaceForVuqInternalUse(), dCoincidence, &zPlane)) {
        ax_ErrorPushHere(NAME, 4, "UV curves cannot be made on this surface form yet");
        return 0;
    }
    // All curves first, so that a face is changed only when it gets done.
    std::vector<CurvePtr> vpz2D;
    for (const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : vpzMissing) {
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUvc->GetEdge();
        const mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge.IsNull() ? nullptr : pzEdge->GetCurve();
        CurvePtr pz2D = pzCurve.IsNull() ? nullptr : st_MapCurve(pzCurve->GetCurveForVuqInternalUse(), zPlane, dFitTol);
        if (pz2D == nullptr) {
            ax_ErrorPushHere(NAME, 5, "edge curve off the plane of the face");
            return 0;
        }
        vpz2D.push_back(std::move(pz2D));
    }
    for (size_t i = 0; i < vpzMissing.size(); ++i) {
        mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = vpzMissing[i]->GetUVGeom();
        if (pzGeom.IsNull()) {
            if (ax_AllocateUVGeom(&pzGeom) != 0 || pzGeom.IsNull())
                return ax_Fail(NAME, 3, "ax_AllocateUVGeom");
            vpzMissing[i]->SetUVGeom(pzGeom);
        }
        pzGeom->SetUVCurveForVuqInternalUse(vpz2D[i].release());
        vpzMissing[i]->SetGeometryStatusForVuqInternalUse(st_uv::UVC_GEOMETRY_NURBS);
    }
    *pbDone = true;
    return 0;
}

} // namespace

int ax_CreateUVCurveOnFaces(const double adTol[3], int iKeepFncUvCalc, int iUvOption, int nFace,
                            AX_ELEMENT** apFace, const double* adFaceTol, char* acDone)
{
    // The mapping onto a plane is exact: no builder routine or option has a
    // say in it.
    (void)iKeepFncUvCalc;
    (void)iUvOption;
    if (adTol == nullptr || (nFace > 0 && (apFace == nullptr || adFaceTol == nullptr || acDone == nullptr)))
        return ax_Fail(NAME, 1, "NULL pointer");
    for (int i = 0; i < nFace; ++i) {
        bool bDone = false;
        if (const int iRc = st_CreateOnFace(apFace[i], adTol[0], adFaceTol[i], &bDone))
            return iRc;
        acDone[i] = bDone ? 1 : 0;
    }
    return 0;
}

int ax_CreateUVCurveOnFace(const double adTol[3], double dFitTol, AX_ELEMENT* pFace)
{
    char cDone = 0;
    if (const int iRc = ax_CreateUVCurveOnFaces(adTol, 1, 0, 1, &pFace, &dFitTol, &cDone))
        return iRc;
    return cDone ? 0 : ax_Fail("ax_CreateUVCurveOnFace", 4, "ax_CreateUVCurveOnFaces");
}
