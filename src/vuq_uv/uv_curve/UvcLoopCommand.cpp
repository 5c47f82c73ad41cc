#include "vuq_uv/uv_curve/UvcLoopCommand.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_uv/ax_mkuvcv.h"
#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "nurbs/uv/uvGetSurfaceShape.h"
#include "nurbs/zb/zb_record.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "UvcLoopCommand";

using Vec3 = std::array<double, 3>;
using st_uv::CurvePtr;
using st_uv::Uv;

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

// The edge curve mapped into the plane's parameters, exact for any NURBS
// curve in the plane; null when it leaves the plane by more than dFitTol
// (or cannot be read).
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

// The length of a curve's control polygon: at least the curve's length.
double st_PolygonLength(const NW_CURVE* pz)
{
    double dLength = 0.0;
    double adLast[3] = {0, 0, 0};
    for (int32_t i = 0; i < pz->ncpnt; ++i) {
        double ad[4] = {0, 0, 0, 1};
        if (nwGetXYZW(pz, i, ad) != 0)
            return HUGE_VAL;
        const double w = pz->ratflg != 0 ? ad[3] : 1.0;
        if (!(std::fabs(w) > 0.0))
            return HUGE_VAL;
        const double adP[3] = {ad[0] / w, ad[1] / w, ad[2] / w};
        if (i > 0)
            dLength += std::sqrt((adP[0] - adLast[0]) * (adP[0] - adLast[0]) +
                                 (adP[1] - adLast[1]) * (adP[1] - adLast[1]) +
                                 (adP[2] - adLast[2]) * (adP[2] - adLast[2]));
        for (int k = 0; k < 3; ++k)
            adLast[k] = adP[k];
    }
    return dLength;
}

// How a UV curve of a loop gets its 2D curve.
enum class Way { Keep, Compute, Bridge };

struct Entry {
    mox::KxmSmartPtr<mox::KxmBrepTEdge> pzUvc;
    AX_ELEMENT* pUvc = nullptr;
    const NW_CURVE* pz3D = nullptr;
    int iDir = 1;
    Way eWay = Way::Compute;
    const NW_CURVE* pzKept = nullptr;  // the model's 2D curve (Keep)
    CurvePtr pzNew;                    // made here (Compute, Bridge)
    bool bPlaced = false;

    const NW_CURVE* Curve() const { return eWay == Way::Keep ? pzKept : pzNew.get(); }
};

// The face's surface with what the loops need of it.
struct FaceSurface {
    const NF_SURFACE* pz = nullptr;
    bool bPlane = false;
    PlanePatch zPlane{};
    double adRange[4] = {0, 1, 0, 1};
    int aiClosed[2] = {0, 0};
    int aiPole[4] = {0, 0, 0, 0};  // collapsed sides: u-min, u-max, v-min, v-max

    double Period(int k) const { return aiClosed[k] != 0 ? adRange[2 * k + 1] - adRange[2 * k] : 0.0; }
};

// The whole periods that bring a at b (0 in an open direction).
double st_PeriodsTo(const FaceSurface& zS, int k, double a, double b)
{
    const double p = zS.Period(k);
    return p > 0.0 ? p * std::round((b - a) / p) : 0.0;
}

// A new curve goes into the period of its neighbour in the loop: its
// loop-start terminal onto the previous curve's loop-end, or else its
// loop-end onto the next curve's loop-start; without neighbour, its middle
// into the surface's range, taken as half open (a curve along the seam
// goes to the start of the range).
bool st_Place(const FaceSurface& zS, Entry* pz, const Entry* pzPrev, const Entry* pzNext)
{
    Uv a, b;
    NW_CURVE* pzCurve = pz->pzNew.get();
    if (!st_uv::EndOf(pzCurve, false, &a) || !st_uv::EndOf(pzCurve, true, &b))
        return false;
    double adShift[2] = {0.0, 0.0};
    Uv zPrevEnd, zNextStart;
    if (pzPrev != nullptr && st_uv::TerminalOf(pzPrev->Curve(), pzPrev->iDir, true, &zPrevEnd)) {
        const Uv& zStart = pz->iDir < 0 ? b : a;
        for (int k = 0; k < 2; ++k)
            adShift[k] = st_PeriodsTo(zS, k, zStart[k], zPrevEnd[k]);
    } else if (pzNext != nullptr && st_uv::TerminalOf(pzNext->Curve(), pzNext->iDir, false, &zNextStart)) {
        const Uv& zEnd = pz->iDir < 0 ? a : b;
        for (int k = 0; k < 2; ++k)
            adShift[k] = st_PeriodsTo(zS, k, zEnd[k], zNextStart[k]);
    } else {
        for (int k = 0; k < 2; ++k) {
            const double p = zS.Period(k);
            if (p > 0.0) {
                // Half-open period: a curve on the seam goes to its start.
                const double dMid = 0.5 * (a[k] + b[k]);
                adShift[k] = -p * std::floor((dMid - zS.adRange[2 * k]) / p + 1e-9);
            }
        }
    }
    if ((adShift[0] != 0.0 || adShift[1] != 0.0) && !st_uv::Shift(pzCurve, adShift[0], adShift[1]))
        return false;
    pz->bPlaced = true;
    return true;
}

// A curve over a pole runs along the collapsed side between two corners
// it passes exactly, and any free parameter there gives the pole. When
// its loop-end misses the next curve's loop-start by whole periods of the
// free parameter, the run is stretched to the other side round the pole
// and the part after it (in loop order) moved by those periods: the image
// stays, the loop closes. False when the curve has no such run.
bool st_TurnRoundPole(const FaceSurface& zS, Entry* pz, const Uv& zNextStart)
{
    NW_CURVE* pzCurve = pz->pzNew.get();
    Uv zEnd;
    if (pzCurve == nullptr || !st_uv::TerminalOf(pzCurve, pz->iDir, true, &zEnd))
        return false;
    const int32_t n = pzCurve->ncpnt, iOrd = pzCurve->mord;
    for (int k = 0; k < 2; ++k) {
        const int j = 1 - k;
        const double p = zS.Period(k);
        const double dShift = st_PeriodsTo(zS, k, zEnd[k], zNextStart[k]);
        const double dScaleJ = zS.adRange[2 * j + 1] - zS.adRange[2 * j];
        if (!(p > 0.0) || dShift == 0.0 || std::fabs(zEnd[k] + dShift - zNextStart[k]) > 1e-9 * p ||
            std::fabs(zEnd[j] - zNextStart[j]) > 1e-9 * dScaleJ)
            continue;
        std::vector<std::array<double, 3>> vz(static_cast<size_t>(n));  // (u, v, w)
        for (int32_t i = 0; i < n; ++i) {
            double ad[4] = {0.0, 0.0, 0.0, 1.0};
            if (nwGetXYZW(pzCurve, i, ad) != 0)
                return false;
            const double w = pzCurve->ratflg != 0 ? ad[3] : 1.0;
            if (!(std::fabs(w) > 0.0))
                return false;
            vz[static_cast<size_t>(i)] = {ad[0] / w, ad[1] / w, w};
        }
        // The curve passes its control point i there, joining C0.
        auto passes = [&](int32_t i) {
            return i == 0 || i == n - 1 || pzCurve->knot[i + 1] == pzCurve->knot[i + iOrd - 1];
        };
        // The one run of control points on a collapsed side of free k.
        int32_t i0 = -1, i1 = -1, nRun = 0;
        for (int iSide = 0; iSide < 2; ++iSide) {
            if (zS.aiPole[2 * j + iSide] == 0)
                continue;
            const double dPole = zS.adRange[2 * j + iSide];
            auto on = [&](int32_t i) { return std::fabs(vz[static_cast<size_t>(i)][j] - dPole) <= 1e-9 * dScaleJ; };
            for (int32_t i = 0; i < n; ++i) {
                if (!on(i))
                    continue;
                int32_t e = i;
                while (e + 1 < n && on(e + 1))
                    ++e;
                if (e > i && passes(i) && passes(e)) {
                    i0 = i;
                    i1 = e;
                    ++nRun;
                }
                i = e;
            }
        }
        if (nRun != 1)
            return false;
        // In curve order: the part after the run moves when the loop runs
        // along the curve, the part before it when against.
        const bool bAfter = pz->iDir >= 0;
        const double d = bAfter ? dShift : -dShift;
        const int32_t iFix = bAfter ? i0 : i1, iMove = bAfter ? i1 : i0;
        const double dFix = vz[static_cast<size_t>(iFix)][k], dSpan = vz[static_cast<size_t>(iMove)][k] - dFix;
        for (int32_t i = 0; i < n; ++i) {
            auto& z = vz[static_cast<size_t>(i)];
            if (i >= i0 && i <= i1) {
                const double f = std::fabs(dSpan) > 1e-12 * p ? (z[k] - dFix) / dSpan
                                                               : static_cast<double>(i - iFix) / (iMove - iFix);
                z[k] += d * f;
            } else if (bAfter ? i > i1 : i < i0) {
                z[k] += d;
            }
            double ad[4] = {0.0, 0.0, 0.0, 1.0};
            if (nwGetXYZW(pzCurve, i, ad) != 0)
                return false;
            ad[0] = z[0] * z[2];
            ad[1] = z[1] * z[2];
            if (pzCurve->ratflg == 0) {
                ad[0] = z[0];
                ad[1] = z[1];
            }
            if (nwStXYZW(pzCurve, i, ad) != 0)
                return false;
        }
        return true;
    }
    return false;
}

// The straight 2D curve of a degenerate or very short edge: from its
// predecessor's loop-end to its successor's loop-start, running like the
// edge, over the edge curve's parameter range.
CurvePtr st_Bridge(const Entry& zPrev, const Entry& z, const Entry& zNext)
{
    Uv zIn, zOut;
    if (zPrev.Curve() == nullptr || zNext.Curve() == nullptr ||
        !st_uv::TerminalOf(zPrev.Curve(), zPrev.iDir, true, &zIn) ||
        !st_uv::TerminalOf(zNext.Curve(), zNext.iDir, false, &zOut))
        return nullptr;
    const Uv& a = z.iDir < 0 ? zOut : zIn;
    const Uv& b = z.iDir < 0 ? zIn : zOut;
    double t0 = 0.0, t1 = 1.0;
    if (z.pz3D != nullptr && z.pz3D->knot != nullptr && z.pz3D->ncpnt >= z.pz3D->mord) {
        t0 = z.pz3D->knot[z.pz3D->mord - 1];
        t1 = z.pz3D->knot[z.pz3D->ncpnt];
    }
    if (!(t1 > t0)) {
        t0 = 0.0;
        t1 = 1.0;
    }
    const double adCpnt[8] = {a[0], a[1], 0.0, 1.0, b[0], b[1], 0.0, 1.0};
    const double adKnot[4] = {t0, t0, t1, t1};
    NW_CURVE* pz2D = nullptr;
    if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pz2D) != 0)
        return nullptr;
    return CurvePtr(pz2D);
}

// The loop's face surface; false when it cannot be read.
bool st_SurfaceOf(AX_ELEMENT* pLoop, double dTol, FaceSurface* pzS)
{
    const mox::KxmSmartPtr<mox::KxmBrepLoop> pzLoop = st_uv::ObjectOf<mox::KxmBrepLoop>(pLoop);
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzFace = pzLoop.IsNull() ? nullptr : pzLoop->GetFace();
    const mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pzFace.IsNull() ? nullptr : pzFace->GetTSurface();
    const mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur.IsNull() ? nullptr : pzTSur->GetSurface();
    pzS->pz = pzSurface.IsNull() ? nullptr : pzSurface->GetSurfaceForVuqInternalUse();
    if (pzS->pz == nullptr)
        return false;
    pzS->bPlane = st_PlaneOf(pzS->pz, dTol, &pzS->zPlane);
    return uvGetSurfaceShape(pzS->pz, dTol, pzS->adRange, pzS->aiClosed, pzS->aiPole) == 0;
}

} // namespace

struct UvcLoopCommand::State {
    FaceSurface zS;
    std::vector<Entry> vz;
    std::vector<CurvePtr> vpz3D;  // copies: edges are shared between faces
    double adTol[3] = {0, 0, 0};
    double dFitTol = 0.0;
    bool bContinue = true;
    bool bAnyToMake = false;
    int nFailed = 0;
    int nDegenerate = 0;
    std::vector<std::pair<int, const char*>> vFailure;  // pushed by Store
};

UvcLoopCommand::UvcLoopCommand() : m_pz(std::make_unique<State>()) {}
UvcLoopCommand::~UvcLoopCommand() = default;

const NF_SURFACE* UvcLoopCommand::Surface() const
{
    return m_pz->zS.pz;
}

int UvcLoopCommand::FailureCount() const
{
    return m_pz->nFailed;
}

int UvcLoopCommand::DegenerateCount() const
{
    return m_pz->nDegenerate;
}

bool UvcLoopCommand::OnPlane() const
{
    return m_pz->zS.bPlane;
}

bool UvcLoopCommand::NothingToMake() const
{
    return !m_pz->bAnyToMake;
}

int UvcLoopCommand::Collect(AX_ELEMENT* pLoop, const double adTol[3], double dLoopTol, bool bContinue)
{
    State& st = *m_pz;
    for (int k = 0; k < 3; ++k)
        st.adTol[k] = adTol[k];
    st.dFitTol = dLoopTol;
    st.bContinue = bContinue;
    if (!st_SurfaceOf(pLoop, adTol[0], &st.zS))
        return ax_Fail(NAME, 2, "ax_GetFaceSurfGeometryPtr");
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_uv::ListOf(pLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME, 2, "ax_GetLoopAllUVc");
    const size_t n = vUvc.size();
    st.vz.resize(n);
    st.vpz3D.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Entry& z = st.vz[i];
        z.pUvc = vUvc[i];
        z.pzUvc = st_uv::ObjectOf<mox::KxmBrepTEdge>(vUvc[i]);
        if (z.pzUvc.IsNull())
            return ax_Fail(NAME, 2, "ax_GetLoopAllUVc");
        int iDir = z.pzUvc->GetDirectionForVuqInternalUse();
        if (iDir != 1 && iDir != -1 && (ax_getdir(z.pUvc, &iDir) != 0 || (iDir != 1 && iDir != -1)))
            iDir = 1;  // a loop of one curve runs along it
        z.iDir = iDir;
        z.pzKept = st_uv::Uv2DCurveOf(z.pzUvc);
        const mox::KxmSmartPtr<mox::KxmBrepEdge> pzEdge = z.pzUvc->GetEdge();
        const mox::KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge.IsNull() ? nullptr : pzEdge->GetCurve();
        const NW_CURVE* pz3D = pzCurve.IsNull() ? nullptr : pzCurve->GetCurveForVuqInternalUse();
        if (pz3D != nullptr) {
            NW_CURVE* pzCopy = nullptr;
            if (nwCpyNbs(pz3D, &pzCopy) != 0)
                return ax_Fail(NAME, 2, "nwCpyNbs");
            st.vpz3D[i].reset(pzCopy);
        }
        z.pz3D = st.vpz3D[i].get();
        if (!pzCurve.IsNull() && pzCurve->GetDegenerateForVuqInternalUse() == 1)
            ++st.nDegenerate;
        if (z.pzKept != nullptr) {
            z.eWay = Way::Keep;
            z.bPlaced = true;
        } else if (z.pz3D == nullptr || pzCurve->GetDegenerateForVuqInternalUse() == 1 ||
                   st_PolygonLength(z.pz3D) < adTol[0]) {
            z.eWay = Way::Bridge;
            st.bAnyToMake = true;
        } else {
            z.eWay = Way::Compute;
            st.bAnyToMake = true;
        }
    }
    return 0;
}

int UvcLoopCommand::Execute()
{
    State& st = *m_pz;
    std::vector<Entry>& vz = st.vz;
    const size_t n = vz.size();
    st.nFailed = 0;
    st.vFailure.clear();
    if (!st.bAnyToMake)
        return 0;
    const FaceSurface& zS = st.zS;
    const auto Fail = [&](int iCode, const char* acText) {
        st.vFailure.emplace_back(iCode, acText);
        ++st.nFailed;
    };

    // The curves from their edges.
    for (Entry& z : vz) {
        if (z.eWay != Way::Compute)
            continue;
        if (zS.bPlane) {
            z.pzNew = st_MapCurve(z.pz3D, zS.zPlane, st.dFitTol);
            if (z.pzNew == nullptr)
                Fail(5, "edge curve off the plane of the face");
        } else {
            NW_CURVE* pz2D = nullptr;
            const int iRc = ax_mkuvcv(st.adTol, st.dFitTol, 0, z.pz3D, zS.pz, &pz2D, nullptr, nullptr);
            if (iRc == 0)
                z.pzNew.reset(pz2D);
            else if (iRc == AX_MKUVCV_RC_OFF)
                Fail(5, "edge curve off the surface of the face");
            else
                Fail(5, "no parameter curve of the edge curve");
        }
        if (z.pzNew == nullptr && !st.bContinue)
            break;
    }

    // Periods: from a curve the loop had (or the first made), each made
    // curve follows the one before it.
    size_t iFirst = 0;
    for (size_t i = 0; i < n; ++i)
        if (vz[i].eWay == Way::Keep) {
            iFirst = i;
            break;
        }
    for (size_t m = 0; m < n; ++m) {
        const size_t i = (iFirst + m) % n;
        Entry& z = vz[i];
        if (z.eWay != Way::Compute || z.pzNew == nullptr)
            continue;
        const Entry& zPrev = vz[(i + n - 1) % n];
        const Entry& zNext = vz[(i + 1) % n];
        const bool bPrev = zPrev.bPlaced && zPrev.Curve() != nullptr && &zPrev != &z;
        const bool bNext = zNext.bPlaced && zNext.Curve() != nullptr && &zNext != &z;
        if (!st_Place(zS, &z, bPrev ? &zPrev : nullptr, bNext ? &zNext : nullptr)) {
            z.pzNew.reset();
            Fail(5, "no parameter curve of the edge curve");
        }
    }

    // A curve over a pole that leaves the loop a period off its successor
    // goes round the pole the other way.
    for (size_t i = 0; i < n; ++i) {
        Entry& z = vz[i];
        const Entry& zNext = vz[(i + 1) % n];
        Uv zNextStart;
        if (z.eWay == Way::Compute && z.pzNew != nullptr && &zNext != &z && zNext.bPlaced &&
            st_uv::TerminalOf(zNext.Curve(), zNext.iDir, false, &zNextStart))
            st_TurnRoundPole(zS, &z, zNextStart);
    }

    // Degenerate and very short edges bridge their neighbours.
    for (size_t i = 0; i < n; ++i) {
        Entry& z = vz[i];
        if (z.eWay != Way::Bridge)
            continue;
        if (n >= 3)
            z.pzNew = st_Bridge(vz[(i + n - 1) % n], z, vz[(i + 1) % n]);
        if (z.pzNew == nullptr)
            Fail(6, "no UV curve for a degenerate edge");
    }
    return 0;
}

int UvcLoopCommand::Store(bool* pbChanged)
{
    *pbChanged = false;
    for (const auto& z : m_pz->vFailure)
        ax_ErrorPushHere(NAME, z.first, z.second);
    for (Entry& z : m_pz->vz) {
        if (z.eWay == Way::Keep || z.pzNew == nullptr)
            continue;
        if (ax_AttachUvcGeometry(z.pUvc, z.pzNew.get(), st_uv::UVC_GEOMETRY_NURBS) != 0)
            return ax_Fail(NAME, 3, "ax_AttachUvcGeometry");
        *pbChanged = true;
    }
    return 0;
}
