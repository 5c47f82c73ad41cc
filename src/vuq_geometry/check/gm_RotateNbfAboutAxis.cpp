/*
 * Moves the seam of a surface that makes a full turn about an axis to another angle while the
 * geometry stays in place, and reports the sense and size of such a turn. A Walk holds the frame
 * from the analytic form and one row of the surface; once SetUpWalk has filled it, Sample records
 * the unwrapped angle along that row and Solve inverts those samples to find the parameter at a
 * wanted angle. gm_RotateNbf restarts the net at that parameter, and a copy of the analytic form
 * is turned by the same angle, so that net and form agree on where the turn begins.
 */
#include "vuq_geometry/check/gm_RotateNbfAboutAxis.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/gm_RotateNbf.h"
#include "vuq_geometry/interface/query/surface/gm_RotateNbs.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <vector>

namespace {

const double TWO_PI = 2.0 * M_PI;

template <class F>
void FrameOf(const F* pz, double o[3], double x[3], double y[3], double n[3])
{
    for (int k = 0; k < 3; ++k) {
        o[k] = pz->origin[k];
        x[k] = pz->u_vec[k];
        y[k] = pz->v_vec[k];
        n[k] = pz->n_vec[k];
    }
}

// Turns u_vec and v_vec within their own plane; origin and n_vec stay. Both old components are
// read before either is written. With c = 0 and s = 1 the new u_vec is the old v_vec and the new
// v_vec is the old u_vec negated.
template <class F>
void TurnFrame(F* pz, double c, double s)
{
    for (int k = 0; k < 3; ++k) {
        const double x = pz->u_vec[k], y = pz->v_vec[k];
        pz->u_vec[k] = c * x + s * y;
        pz->v_vec[k] = -s * x + c * y;
    }
}

struct Frame {
    double o[3], x[3], y[3], n[3];
};

// The angle of a point about the axis, and its distance from it.
void AngleOf(const Frame& f, const double p[3], double* pdAngle, double* pdDist)
{
    // The part of v along the axis is never measured, so height does not matter. On the axis px
    // and py vanish and the angle means nothing, which is why callers choose a row by the
    // distance.
    const double v[3] = {p[0] - f.o[0], p[1] - f.o[1], p[2] - f.o[2]};
    const double px = v[0] * f.x[0] + v[1] * f.x[1] + v[2] * f.x[2];
    const double py = v[0] * f.y[0] + v[1] * f.y[1] + v[2] * f.y[2];
    *pdAngle = std::atan2(py, px);
    *pdDist = std::hypot(px, py);
}

// Unwraps a raw angle next to the previous unwrapped one.
double Unwrap(double dPrev, double dRaw)
{
    // The result is right only if the true step is under half a turn. With dPrev = 3.0 and dRaw =
    // -3.0, d is -6.0, one added turn makes it 0.283, and the result is 3.283 instead of a jump
    // back.
    double d = dRaw - std::fmod(dPrev, TWO_PI);
    while (d > M_PI)
        d -= TWO_PI;
    while (d < -M_PI)
        d += TWO_PI;
    return dPrev + d;
}

// The surface is borrowed through pz and must outlive the Walk. Point moves along direction iRot
// between s and e, with the other parameter held at dOther.
struct Walk {
    Frame f;
    int iRot = 0;
    double dOther = 0.0;
    double s = 0.0, e = 0.0;
    const NF_SURFACE* pz = nullptr;
    // These values stay in use when ax_GetTol fails in SetUpWalk.
    ZB_TOL zTol{1e-7, 1e-14, 1e-7};

    bool Point(double t, double p[3]) const
    {
        const double u = iRot == 0 ? t : dOther, v = iRot == 0 ? dOther : t;
        return nfGtPtVc(&zTol, 0, u, v, pz, p, nullptr, nullptr) == 0;
    }
};

// Returns 1 without a usable frame, 2 for a bad rotation direction or range, 3 when the probed
// rows all lie on the axis within pnttol, and 4 when an evaluation fails.
int SetUpWalk(const NF_SURFACE* pzSurface, Walk* pw)
{
    double b = 0.0, e = 0.0;
    if (gm_GetRotationFrame(pzSurface, pw->f.o, pw->f.x, pw->f.y, pw->f.n, &b, &e) != 0)
        return 1;
    int iRot = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0 || (iRot != 0 && iRot != 1))
        return 2;
    pw->iRot = iRot;
    pw->pz = pzSurface;
    double adTol[3];
    if (ax_GetTol(adTol) == 0)
        pw->zTol = {adTol[0], adTol[1], adTol[2]};
    double o0 = 0.0, o1 = 0.0;
    if (ac_GetNbfStartParam(pzSurface, iRot, &pw->s) != 0 || ac_GetNbfEndParam(pzSurface, iRot, &pw->e) != 0 ||
        ac_GetNbfStartParam(pzSurface, 1 - iRot, &o0) != 0 || ac_GetNbfEndParam(pzSurface, 1 - iRot, &o1) != 0)
        return 2;
    // The row farthest from the axis measures the angle best.
    double dBest = -1.0;
    // Nine rows are probed at the start parameter, both ends included. An end row may shrink to a
    // point on the axis, as at a sphere's pole, and would give no angle. As dBest starts below
    // zero, the first row replaces the frame's start angle left in b.
    for (int i = 0; i <= 8; ++i) {
        pw->dOther = o0 + (o1 - o0) * i / 8.0;
        double p[3], a = 0.0, d = 0.0;
        if (!pw->Point(pw->s, p))
            return 4;
        AngleOf(pw->f, p, &a, &d);
        if (d > dBest) {
            dBest = d;
            b = pw->dOther;
        }
    }
    if (!(dBest > pw->zTol.pnttol))
        return 3;
    pw->dOther = b;
    return 0;
}

// Samples of the unwrapped angle along the rotation direction.
bool Sample(const Walk& w, std::vector<double>* pvT, std::vector<double>* pvA)
{
    const int32_t nCpnt = w.iRot == 0 ? w.pz->ucpnt : w.pz->vcpnt;
    // Eight intervals per control point, and at least 64, keep the steps far below the half turn
    // that Unwrap allows. Nine control points give 72 intervals, about 5 degrees each on average
    // over a full turn.
    const int n = 8 * std::max<int32_t>(8, nCpnt);
    pvT->clear();
    pvA->clear();
    double dPrev = 0.0;
    for (int i = 0; i <= n; ++i) {
        // The last sample takes w.e itself, so rounding cannot carry it past the end of the range.
        const double t = i == n ? w.e : w.s + (w.e - w.s) * i / n;
        double p[3], a = 0.0, d = 0.0;
        if (!w.Point(t, p))
            return false;
        AngleOf(w.f, p, &a, &d);
        dPrev = i == 0 ? a : Unwrap(dPrev, a);
        pvT->push_back(t);
        pvA->push_back(dPrev);
    }
    return true;
}

// The parameter where the unwrapped angle reaches dTarget, by bisection in
// the sample interval that holds it.
double Solve(const Walk& w, const std::vector<double>& vT, const std::vector<double>& vA, double dTarget)
{
    // Multiplying by dSign lets the same comparisons serve a rising and a falling angle.
    const double dSign = vA.back() > vA.front() ? 1.0 : -1.0;
    size_t k = 1;
    while (k + 1 < vT.size() && dSign * (vA[k] - dTarget) < 0.0)
        ++k;
    double lo = vT[k - 1], hi = vT[k], aLo = vA[k - 1];
    // Stops when the interval is down to a few rounding units, or early if an evaluation fails;
    // the middle of the interval reached so far is then returned.
    for (int it = 0; it < 200 && hi - lo > 4e-16 * std::max(1.0, std::fabs(hi)); ++it) {
        const double m = 0.5 * (lo + hi);
        double p[3], a = 0.0, d = 0.0;
        if (!w.Point(m, p))
            break;
        AngleOf(w.f, p, &a, &d);
        // Unwrapping against aLo puts the angle on the same turn as the samples, so it compares
        // directly with dTarget.
        const double u = Unwrap(aLo, a);
        if (dSign * (u - dTarget) < 0.0)
            lo = m, aLo = u;
        else
            hi = m;
    }
    return 0.5 * (lo + hi);
}

} // namespace

int gm_GetRotationFrame(const NF_SURFACE* pzSurface, double adOrigin[3], double adX[3], double adY[3],
                        double adAxis[3], double* pdBgn, double* pdEnd)
{
    if (pzSurface == nullptr || adOrigin == nullptr || adX == nullptr || adY == nullptr || adAxis == nullptr ||
        pdBgn == nullptr || pdEnd == nullptr)
        return 1;
    const void* pForm = pzSurface->sfgeom;
    // The form starts with its type code, which must match the surface's before the casts below
    // may rely on it.
    if (pForm == nullptr || *static_cast<const int32_t*>(pForm) != pzSurface->type)
        return 2;
    switch (pzSurface->type) {
    case NF_TYPE_CYLINDER: {
        const auto* p = static_cast<const NF_CYLINDER*>(pForm);
        FrameOf(p, adOrigin, adX, adY, adAxis);
        *pdBgn = p->bgnang, *pdEnd = p->endang;
        return 0;
    }
    case NF_TYPE_CONE: {
        const auto* p = static_cast<const NF_CONE*>(pForm);
        FrameOf(p, adOrigin, adX, adY, adAxis);
        *pdBgn = p->bgnang, *pdEnd = p->endang;
        return 0;
    }
    case NF_TYPE_SPHERE: {
        const auto* p = static_cast<const NF_SPHERE*>(pForm);
        FrameOf(p, adOrigin, adX, adY, adAxis);
        *pdBgn = p->bgnang, *pdEnd = p->endang;
        return 0;
    }
    case NF_TYPE_TORUS: {
        const auto* p = static_cast<const NF_TORUS*>(pForm);
        FrameOf(p, adOrigin, adX, adY, adAxis);
        *pdBgn = p->bgnang, *pdEnd = p->endang;
        return 0;
    }
    case NF_TYPE_REVOLUTION: {
        const auto* p = static_cast<const NF_REVOLUTION*>(pForm);
        FrameOf(p, adOrigin, adX, adY, adAxis);
        *pdBgn = p->bgnang, *pdEnd = p->endang;
        return 0;
    }
    default:
        return 2;
    }
}

// Passes on the codes of SetUpWalk and adds 4 for a failed sample. The turn is the unwrapped
// difference in radians, so it is not folded into one turn.
int gm_GetRotationSense(const NF_SURFACE* pzSurface, int* piSense, double* pdTurn, double* pdOther)
{
    if (piSense == nullptr || pdTurn == nullptr || pdOther == nullptr)
        return 1;
    Walk w;
    if (const int iRc = SetUpWalk(pzSurface, &w); iRc != 0)
        return iRc;
    std::vector<double> vT, vA;
    if (!Sample(w, &vT, &vA))
        return 4;
    *piSense = vA.back() >= vA.front() ? 1 : -1;
    *pdTurn = std::fabs(vA.back() - vA.front());
    *pdOther = w.dOther;
    return 0;
}

// The caller owns the result, and the input is not changed. The angle is in radians and may be
// negative or exceed a turn.
int gm_RotateNbfAboutAxis(const NF_SURFACE* pzSurface, double dAngle, NF_SURFACE** ppzResult, double* pdSeam)
{
    static const char* const NAME = "gm_RotateNbfAboutAxis";
    if (ppzResult == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *ppzResult = nullptr;
    if (pzSurface == nullptr || !std::isfinite(dAngle))
        return ax_Fail(NAME, 1, "NULL pointer");
    Walk w;
    if (SetUpWalk(pzSurface, &w) != 0)
        return ax_Fail(NAME, 2, "gm_GetRotationFrame");
    std::vector<double> vT, vA;
    if (!Sample(w, &vT, &vA))
        return ax_Fail(NAME, 2, "nfGtPtVc");
    const double dTurn = vA.back() - vA.front();
    if (std::fabs(std::fabs(dTurn) - TWO_PI) > 1e-6)
        return ax_Fail(NAME, 3, "not a full turn");
    // fmod keeps the sign of dAngle, so a quarter turn back, -1.571, becomes 4.712.
    double a = std::fmod(dAngle, TWO_PI);
    if (a < 0.0)
        a += TWO_PI;
    const double dAngTol = std::max(w.zTol.undflw, 1e-14);
    NF_SURFACE* pzNew = nullptr;
    // The seam would land on itself, and the start parameter is no valid place for a restart, so a
    // plain copy is returned.
    if (a < dAngTol || TWO_PI - a < dAngTol) {
        if (nfCpyNbf(pzSurface, &pzNew) != 0)
            return ax_Fail(NAME, 5, "nfCpyNbf");
        *ppzResult = pzNew;
        if (pdSeam != nullptr)
            *pdSeam = w.s;
        return 0;
    }
    // The seam goes to the point a past the old one in the frame's sense,
    // which the parameter reaches after a or after a full turn less a.
    const double dTarget = vA.front() + (dTurn > 0.0 ? a : -(TWO_PI - a));
    // With a first angle of 0 and a = 1.571, a rising angle seeks 1.571 and a falling one -4.712,
    // the same point in space.
    double x = Solve(w, vT, vA, dTarget);
    // The evaluation takes parameters within underflow of a knot as the
    // knot, so the search ends just short of one that it should meet.
    const int32_t nKnot = w.iRot == 0 ? pzSurface->ucpnt + pzSurface->uord : pzSurface->vcpnt + pzSurface->vord;
    const double* adKnot = w.iRot == 0 ? pzSurface->uknot : pzSurface->vknot;
    // An exact match lets gm_RotateNbf count the knot's existing multiplicity and insert only what
    // is lacking.
    for (int32_t i = 0; i < nKnot; ++i)
        if (std::fabs(adKnot[i] - x) <= 4.0 * w.zTol.undflw)
            x = adKnot[i];
    // The loop above may also have moved x onto an end knot, which is refused here.
    if (!(x > w.s && x < w.e))
        return ax_Fail(NAME, 4, "seam parameter");
    if (gm_RotateNbf(w.iRot, x, pzSurface, &pzNew) != 0)
        return ax_Fail(NAME, 5, "gm_RotateNbf");
    void* pForm = nullptr;
    // The form is copied because gm_RotateNbf does not carry it over and the turn must not touch
    // the input's.
    int iRc = nfCpyNbfGeo(pzSurface, &pForm) != 0 || pForm == nullptr ? 6 : 0;
    const double c = std::cos(a), sn = std::sin(a);
    if (iRc == 0) {
        // gm_GetRotationFrame has accepted just five types, so the default case is the revolution.
        // The start and end angles stay as they are: a point at old angle g + a reads g in the
        // turned frame.
        switch (pzSurface->type) {
        case NF_TYPE_CYLINDER: TurnFrame(static_cast<NF_CYLINDER*>(pForm), c, sn); break;
        case NF_TYPE_CONE: TurnFrame(static_cast<NF_CONE*>(pForm), c, sn); break;
        case NF_TYPE_SPHERE: TurnFrame(static_cast<NF_SPHERE*>(pForm), c, sn); break;
        case NF_TYPE_TORUS: TurnFrame(static_cast<NF_TORUS*>(pForm), c, sn); break;
        default: {
            auto* pz = static_cast<NF_REVOLUTION*>(pForm);
            TurnFrame(pz, c, sn);
            NW_CURVE* pzTurned = nullptr;
            if (pz->prfcrv != nullptr) {
                // The profile turns about the same axis by the same angle to keep in step with the
                // frame. The old curve is freed only once its replacement exists.
                if (gm_RotateNbs(pz->prfcrv, w.f.o, w.f.n, a, &pzTurned) != 0)
                    iRc = 6;
                else
                    nwFreNbs(&pz->prfcrv), pz->prfcrv = pzTurned;
            }
        }
        }
    }
    // After a successful attach the form belongs to pzNew, so the pointer is dropped; otherwise it
    // is still freed below.
    if (iRc == 0 && ac_UpdateNbfAnalytic(pzNew, pForm) != 0)
        iRc = 6;
    else if (iRc == 0)
        pForm = nullptr;
    // Set again after the attach, so that the input's normal direction is what stands at the end.
    if (iRc == 0)
        pzNew->nrmdir = pzSurface->nrmdir;
    if (iRc != 0) {
        nfFreGeo(&pForm);
        nfFreNbf(&pzNew);
        return ax_Fail(NAME, 6, "st_CreateNewAnalytic");
    }
    *ppzResult = pzNew;
    // The seam is given in the input's parameters, not in the normalised range of the result.
    if (pdSeam != nullptr)
        *pdSeam = x;
    return 0;
}
