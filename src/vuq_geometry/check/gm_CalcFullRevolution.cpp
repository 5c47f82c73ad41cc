#include "vuq_geometry/check/gm_CalcFullRevolution.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/check/gm_RotateNbfAboutAxis.h"
#include "vuq_geometry/interface/query/surface/gm_RotateNbs.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

const char* const NAME = "gm_CalcFullRevolution";
const double TWO_PI = 2.0 * M_PI;

using grh::CurveHolder;

struct Axis {
    double o[3], x[3], y[3], n[3];
};

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void Radial(const Axis& a, const double p[3], double foot[3], double d[3])
{
    const double v[3] = {p[0] - a.o[0], p[1] - a.o[1], p[2] - a.o[2]};
    const double h = Dot(v, a.n);
    for (int k = 0; k < 3; ++k) {
        foot[k] = a.o[k] + h * a.n[k];
        d[k] = p[k] - foot[k];
    }
}

bool Point(const ZB_TOL& z, const NW_CURVE* pz, double t, double p[3])
{
    return nwGtPtVc(&z, 0, t, pz, p, nullptr, nullptr) == 0;
}

// Whether the profile of a sphere reaches the axis at both ends, and that
// of a torus closes round the tube.
bool IsCompleteProfile(const ZB_TOL& z, int iType, const Axis& a, const NW_CURVE* pz)
{
    if (iType != NF_TYPE_SPHERE && iType != NF_TYPE_TORUS)
        return true;
    const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
    double p0[3], p1[3], f[3], d[3];
    if (!Point(z, pz, t0, p0) || !Point(z, pz, t1, p1))
        return false;
    if (iType == NF_TYPE_TORUS)
        return std::sqrt((p0[0] - p1[0]) * (p0[0] - p1[0]) + (p0[1] - p1[1]) * (p0[1] - p1[1]) +
                         (p0[2] - p1[2]) * (p0[2] - p1[2])) <= z.pnttol;
    Radial(a, p0, f, d);
    const bool b0 = std::sqrt(Dot(d, d)) <= z.pnttol;
    Radial(a, p1, f, d);
    return b0 && std::sqrt(Dot(d, d)) <= z.pnttol;
}

// A rational arc in quarters about c: the points c + r (cos a u + sin a w)
// from angle a0 over nQuarter quarter turns, with the angle (iSense 1) or
// against it (-1).
int ArcCurve(const double c[3], const double u[3], const double w[3], double r, double a0, int nQuarter, int iSense,
             NW_CURVE** ppzOut)
{
    const int n = 2 * nQuarter + 1;
    std::vector<double> vCpnt(static_cast<std::size_t>(n) * 4), vKnot;
    const double h = std::sqrt(0.5);
    for (int i = 0; i < n; ++i) {
        const double a = a0 + iSense * i * M_PI / 4.0;
        const double f = i % 2 == 1 ? r / h : r, W = i % 2 == 1 ? h : 1.0;
        double* out = vCpnt.data() + static_cast<std::size_t>(i) * 4;
        for (int k = 0; k < 3; ++k)
            out[k] = (c[k] + f * (std::cos(a) * u[k] + std::sin(a) * w[k])) * W;
        out[3] = W;
    }
    vKnot = {0.0, 0.0, 0.0};
    for (int q = 1; q < nQuarter; ++q)
        vKnot.insert(vKnot.end(), {static_cast<double>(q) / nQuarter, static_cast<double>(q) / nQuarter});
    vKnot.insert(vKnot.end(), {1.0, 1.0, 1.0});
    return nwStNURB2(3, n, vCpnt.data(), vKnot.data(), 3, 1, ppzOut);
}

// The whole profile of a sphere (the meridian from pole to pole) or of a
// torus (the circle round the tube from its inner equator) in the plane of
// the frame's x direction and the axis, running the way the partial
// profile pzPart runs.
int CompleteProfile(const ZB_TOL& z, int iType, const Axis& a, const NF_SURFACE* pzSurface, const NW_CURVE* pzPart,
                    NW_CURVE** ppzOut)
{
    const double t0 = pzPart->knot[pzPart->mord - 1], t1 = pzPart->knot[pzPart->ncpnt];
    double p0[3], p1[3];
    if (!Point(z, pzPart, t0, p0) || !Point(z, pzPart, t0 + 1e-3 * (t1 - t0), p1))
        return 1;
    if (iType == NF_TYPE_SPHERE) {
        const NF_SPHERE* pzSph = nullptr;
        if (ac_GetNbfConstSphere(pzSurface, &pzSph) != 0 || pzSph == nullptr)
            return 1;
        // Up the axis or down it.
        const double d[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
        const int iSense = Dot(d, a.n) >= 0.0 ? 1 : -1;
        return ArcCurve(a.o, a.x, a.n, pzSph->rad, -iSense * M_PI / 2, 2, iSense, ppzOut);
    }
    const NF_TORUS* pzTor = nullptr;
    if (ac_GetNbfConstTorus(pzSurface, &pzTor) == 0 && pzTor != nullptr) {
        // The tube centre in the start meridian, and whether the profile
        // turns from the outer equator towards the axis direction.
        double foot[3], dr[3];
        Radial(a, p0, foot, dr);
        const double dLen = std::sqrt(Dot(dr, dr));
        if (!(dLen > 0.0))
            return 1;
        const double x[3] = {dr[0] / dLen, dr[1] / dLen, dr[2] / dLen};
        const double cc[3] = {a.o[0] + pzTor->majrad * x[0], a.o[1] + pzTor->majrad * x[1],
                              a.o[2] + pzTor->majrad * x[2]};
        auto Angle = [&](const double p[3]) {
            const double v[3] = {p[0] - cc[0], p[1] - cc[1], p[2] - cc[2]};
            return std::atan2(Dot(v, a.n), Dot(v, x));
        };
        const int iSense = std::remainder(Angle(p1) - Angle(p0), TWO_PI) >= 0.0 ? 1 : -1;
        // In the frame's x direction, where the full form begins.
        const double cx[3] = {a.o[0] + pzTor->majrad * a.x[0], a.o[1] + pzTor->majrad * a.x[1],
                              a.o[2] + pzTor->majrad * a.x[2]};
        return ArcCurve(cx, a.x, a.n, pzTor->minrad, -M_PI, 4, iSense, ppzOut);
    }
    return 1;
}

// The profile turned once round the axis in four rational quarter arcs;
// iSense -1 turns it clockwise. The rotation direction iRot of the result
// carries the arcs, the other one the profile's knots.
int Revolve(const Axis& a, int iSense, int iRot, const NW_CURVE* pzProfile, NF_SURFACE** ppzOut)
{
    const int32_t nP = pzProfile->ncpnt;
    const double h = std::sqrt(0.5);
    const double n[3] = {a.n[0], a.n[1], a.n[2]};
    std::vector<double> vCpnt(static_cast<std::size_t>(nP) * 9 * 4);
    for (int32_t j = 0; j < nP; ++j) {
        const double* q = pzProfile->cpnt + static_cast<std::size_t>(j) * 4;
        const double w = q[3] != 0.0 ? q[3] : 1.0;
        const double p[3] = {q[0] / w, q[1] / w, q[2] / w};
        double foot[3], d[3];
        Radial(a, p, foot, d);
        const double e[3] = {n[1] * d[2] - n[2] * d[1], n[2] * d[0] - n[0] * d[2], n[0] * d[1] - n[1] * d[0]};
        for (int i = 0; i < 9; ++i) {
            const double th = iSense * i * M_PI / 4.0;
            const double c = std::cos(th), s = std::sin(th);
            const double f = i % 2 == 1 ? 1.0 / h : 1.0, W = i % 2 == 1 ? w * h : w;
            // v fastest: (row of v + column of u * nv) * 4.
            const std::size_t idx = iRot == 0 ? static_cast<std::size_t>(j) + static_cast<std::size_t>(i) * nP
                                              : static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * 9;
            double* out = vCpnt.data() + idx * 4;
            for (int k = 0; k < 3; ++k)
                out[k] = (foot[k] + f * (c * d[k] + s * e[k])) * W;
            out[3] = W;
        }
    }
    const double adArc[12] = {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
    const double* adProfile = pzProfile->knot;
    if (iRot == 0)
        return nfStNURB(3, pzProfile->mord, 9, nP, vCpnt.data(), adArc, adProfile, ppzOut);
    return nfStNURB(pzProfile->mord, 3, nP, 9, vCpnt.data(), adProfile, adArc, ppzOut);
}

// A new form of the surface's type with the full angular ranges.
void* FullForm(const NF_SURFACE* pzSurface)
{
    void* pForm = nullptr;
    if (nfCpyNbfGeo(pzSurface, &pForm) != 0 || pForm == nullptr)
        return nullptr;
    switch (pzSurface->type) {
    case NF_TYPE_CYLINDER: {
        auto* p = static_cast<NF_CYLINDER*>(pForm);
        p->bgnang = 0.0, p->endang = TWO_PI;
        break;
    }
    case NF_TYPE_CONE: {
        auto* p = static_cast<NF_CONE*>(pForm);
        p->bgnang = 0.0, p->endang = TWO_PI;
        break;
    }
    case NF_TYPE_SPHERE: {
        auto* p = static_cast<NF_SPHERE*>(pForm);
        p->bgnang = 0.0, p->endang = TWO_PI, p->topang = 0.0, p->botang = M_PI;
        break;
    }
    case NF_TYPE_TORUS: {
        auto* p = static_cast<NF_TORUS*>(pForm);
        p->bgnang = 0.0, p->endang = TWO_PI, p->topang = M_PI, p->botang = -M_PI;
        break;
    }
    case NF_TYPE_REVOLUTION: {
        auto* p = static_cast<NF_REVOLUTION*>(pForm);
        p->bgnang = 0.0, p->endang = TWO_PI;
        break;
    }
    default:
        nfFreGeo(&pForm);
        return nullptr;
    }
    return pForm;
}

} // namespace

int gm_CalcFullRevolution(const double adTol[3], NF_SURFACE* pzSurface, NF_SURFACE** ppzFull)
{
    if (ppzFull == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer ( ppzNbfFull )");
    *ppzFull = nullptr;
    if (pzSurface == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adCalc[3];
    if (ax_GetTol(adCalc) != 0)
        return ax_Fail(NAME, 3, "ax_GetTol");
    const double* adUse = adTol != nullptr ? adTol : adCalc;
    const ZB_TOL zTol{adUse[0], adUse[1], adUse[2]};
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 11, "ac_GetNbfType");
    if (iType < NF_TYPE_CYLINDER || iType > NF_TYPE_REVOLUTION)
        return -1;
    if (gm_AttachAnalyticSurface(adUse, pzSurface) != 0)
        return ax_Fail(NAME, 12, "gm_AttachAnalyticSurface");
    Axis a;
    double dBgn = 0.0, dEnd = 0.0;
    if (gm_GetRotationFrame(pzSurface, a.o, a.x, a.y, a.n, &dBgn, &dEnd) != 0)
        return ax_Fail(NAME, 21, "ac_GetNbfAnalytic");
    const double dLen = std::sqrt(Dot(a.n, a.n));
    if (!(dLen > 0.0))
        return ax_Fail(NAME, 21, "the axis of the form");
    for (double& c : a.n)
        c /= dLen;

    // The profile at the start of the rotation direction, moved round to
    // the frame's x direction where the full form begins.
    int iSense = 1;
    double dTurn = 0.0, dOther = 0.0;
    if (gm_GetRotationSense(pzSurface, &iSense, &dTurn, &dOther) != 0)
        return ax_Fail(NAME, 22, "gm_GetRotationSense");
    const int iRot = pzSurface->rotprm;
    double s = 0.0;
    if (ac_GetNbfStartParam(pzSurface, iRot, &s) != 0)
        return ax_Fail(NAME, 22, "ac_GetNbfStartParam");
    CurveHolder zIso, zProfile;
    if (nfcNbsUvv(&zTol, iRot == 0 ? 1 : 2, iRot == 0 ? s : dOther, iRot == 0 ? dOther : s, pzSurface, &zIso.p) != 0)
        return ax_Fail(NAME, 22, "nfcNbsUvv");
    // A part of a sphere's meridian or of a torus' tube circle is completed
    // from the form: the whole profile in the frame's x direction.
    const bool bComplete = IsCompleteProfile(zTol, iType, a, zIso.p);
    if (!bComplete) {
        if (CompleteProfile(zTol, iType, a, pzSurface, zIso.p, &zProfile.p) != 0 || zProfile.p == nullptr)
            return ax_Fail(NAME, 22, "st_CreateNewAnalytic");
    } else {
        double p[3];
        if (nfGtPtVc(&zTol, 0, iRot == 0 ? s : dOther, iRot == 0 ? dOther : s, pzSurface, p, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 22, "nfGtPtVc");
        const double v[3] = {p[0] - a.o[0], p[1] - a.o[1], p[2] - a.o[2]};
        const double dStart = std::atan2(Dot(v, a.y), Dot(v, a.x));
        if (gm_RotateNbs(zIso.p, a.o, a.n, -dStart, &zProfile.p) != 0)
            return ax_Fail(NAME, 22, "gm_RotateNbs");
    }
    void* pForm = FullForm(pzSurface);
    if (pForm == nullptr)
        return ax_Fail(NAME, 22, "st_CreateNewAnalytic");
    void* pFormCopy = nullptr;
    if (nfCpyGeo(iType, pForm, &pFormCopy) != 0 || pFormCopy == nullptr) {
        nfFreGeo(&pForm);
        return ax_Fail(NAME, 22, "st_CreateNewAnalytic");
    }
    // The input keeps its own form until the full surface stands.
    NF_SURFACE* pzFull = nullptr;
    int iRc = Revolve(a, iSense, iRot, zProfile.p, &pzFull) != 0 ? 32 : 0;
    if (iRc == 0 && ax_NormalizeSurface(pzFull) != 0)
        iRc = 32;
    if (iRc == 0) {
        // A completed profile: a meridian ends in the poles, a tube circle
        // closes.
        int iProfileClosed = iRot == 0 ? pzSurface->vclsflg : pzSurface->uclsflg;
        int iProfileRational = iRot == 0 ? pzSurface->vratflg : pzSurface->uratflg;
        int iProfilePole = iRot == 0 ? pzSurface->vpolflg : pzSurface->upolflg;
        if (!bComplete) {
            iProfileClosed = iType == NF_TYPE_TORUS ? 1 : 0;
            iProfileRational = 1;
            iProfilePole = iType == NF_TYPE_SPHERE ? 3 : 0;
        }
        pzFull->uclsflg = iRot == 0 ? 1 : iProfileClosed;
        pzFull->vclsflg = iRot == 0 ? iProfileClosed : 1;
        pzFull->uratflg = iRot == 0 ? 1 : iProfileRational;
        pzFull->vratflg = iRot == 0 ? iProfileRational : 1;
        pzFull->upolflg = iRot == 0 ? pzSurface->upolflg : iProfilePole;
        pzFull->vpolflg = iRot == 0 ? iProfilePole : pzSurface->vpolflg;
        pzFull->rotprm = iRot;
        pzFull->nrmdir = pzSurface->nrmdir;
        if (ac_SetNbfType(pzFull, iType) != 0 || ac_UpdateNbfAnalytic(pzFull, pFormCopy) != 0)
            iRc = 32;
        else
            pFormCopy = nullptr;
    }
    nfFreGeo(&pFormCopy);
    if (iRc != 0) {
        nfFreNbf(&pzFull);
        nfFreGeo(&pForm);
        return ax_Fail(NAME, 32, "gm_RecalcNurbsSurfFromAnalytic2");
    }
    if (ac_UpdateNbfAnalytic(pzSurface, pForm) != 0) {
        nfFreNbf(&pzFull);
        nfFreGeo(&pForm);
        return ax_Fail(NAME, 31, "ac_UpdateNbfAnalytic");
    }
    *ppzFull = pzFull;
    return 0;
}
