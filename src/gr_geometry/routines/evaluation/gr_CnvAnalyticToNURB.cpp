/*
 * Converts analytic surface forms, from planes through rotational shapes to swept profiles, into
 * NURBS surfaces that carry a copy of the form they came from. A rotational conversion places its
 * profile curve at the form's start angle in the form's frame, then hands it to Revolve, which
 * builds the surface through ap_CreateRevolution and adds type, normal direction, form copy and
 * flags in that order. Planes are written directly as bilinear patches, and a tabulated cylinder
 * sweeps its profile along a vector. Holders own each intermediate object, so an early return
 * frees it, and the caller's output pointer is written only after the last step has succeeded.
 */
#include "gr_geometry/routines/evaluation/gr_CnvAnalyticToNURB.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"

#include "gr_geometry/routines/evaluation/gr_RotateNbs.h"
#include "vuq_geometry/interface/query/surface/gr_CheckDgnOfSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_sweep.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"

#include <algorithm>
#include <cmath>

namespace {

const double TWO_PI = 2.0 * M_PI;
// The polynomial (degree-5) representation of circles and revolutions.
const int CPT_TYPE_POLYNOMIAL = 5;

using grh::SurfaceHolder;
using grh::CurveHolder;

// Owns a form made by nfCpyGeo until a surface takes it over. The owner must set p to null once
// the attach has succeeded, or the destructor would free a form the surface still points to.
struct FormHolder {
    void* p = nullptr;
    ~FormHolder()
    {
        if (p != nullptr)
            nfFreGeo(&p);
    }
};

// Entry 0 becomes the point tolerance, 1 the underflow limit and 2 the fitting tolerance. The same
// order is relied on wherever a ZB_TOL is braced by hand below.
ZB_TOL Zb(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The rational flag of a profile, settled from its weights when the curve
// leaves it undecided (as new arcs do): taken for 0, the weights of a
// rational arc would be dropped by every reader that trusts the surface's
// flags, while the evaluator keeps them, and the two would see different
// surfaces. 0 or 1; -1 when the flag cannot be settled.
int ProfileRational(const ZB_TOL& z, const NW_CURVE* pzProfile)
{
    if (pzProfile->ratflg != -1)
        return pzProfile->ratflg == 1 ? 1 : 0;
    // Read from the weights as the flag's setter would, without settling it
    // on a copy.
    int iRational = 0;
    // An empty curve has no weights to read, so it counts as undecidable, just like a failed
    // check; ap_CreateRevolution and gr_CnvTabCylToNURB both treat -1 as an error.
    if (pzProfile->cpnt == nullptr || pzProfile->ncpnt <= 0 || ap_CheckRatCrv(z.undflw, pzProfile, &iRational) != 0)
        return -1;
    return iRational;
}

// The frame every rotational form shares.
struct Frame {
    const double* o;
    const double* x;
    const double* y;
    const double* n;
};
// A template because the form records share member names but are otherwise separate types. The
// frame only borrows pointers into the form, so it must not outlive it.
template <class F>
Frame FrameOf(const F* p)
{
    return Frame{p->origin, p->u_vec, p->v_vec, p->n_vec};
}

// The unit radial direction at angle a from x towards y. False when the
// frame's directions give none.
bool Radial(const double adTol[3], const Frame& f, double a, double r[3])
{
    // Normalising makes the result independent of the lengths of x and y as long as they are
    // equal: with both of length 2 and a = pi/2, the raw sum is 2y/|y| and the result is y's unit
    // direction.
    double d = 0.0;
    for (int k = 0; k < 3; ++k) {
        r[k] = std::cos(a) * f.x[k] + std::sin(a) * f.y[k];
        d += r[k] * r[k];
    }
    d = std::sqrt(d);
    // Written as a negated comparison so that a NaN length is rejected along with a too short one.
    if (!(d > adTol[1]))
        return false;
    for (int k = 0; k < 3; ++k)
        r[k] /= d;
    return true;
}

// Scales the axis to length one, so that heights and radii multiplied by it are true distances.
// Returns false, leaving out unwritten, when the length is not above the underflow limit or is
// NaN.
bool UnitAxis(const double adTol[3], const double* n, double out[3])
{
    const double d = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (!(d > adTol[1]))
        return false;
    for (int k = 0; k < 3; ++k)
        out[k] = n[k] / d;
    return true;
}

// True when the rotation direction and the normal flag are both 0 or both 1. Swapping u and v
// flips the cross product of the two tangents, and so does reversing the profile, so the
// conversions use this test to choose which way the profile runs. An iNrm of -1 never matches.
bool IsMatching(int iRot, int iNrm)
{
    return (iRot == 0 || iRot == 1) && iNrm == iRot;
}

// Open/closed flags of a new surface: decided from scratch, a direction
// that closes smoothly counts as closed.
int DecideOpnCls(const ZB_TOL& zClose, NF_SURFACE* pz)
{
    zbSetIntField(&pz->chghdr, &pz->uclsflg, -1);
    zbSetIntField(&pz->chghdr, &pz->vclsflg, -1);
    if (nfStClsF(&zClose, pz) != 0)
        return 1;
    for (int iDir = 0; iDir < 2; ++iDir) {
        int iFlag = 0;
        // Value 2 marks a smooth closure and is rewritten to 1; other values stay as nfStClsF left
        // them. The setter is reached only when the read succeeded, and a failure of either ends
        // the function with 1.
        if (ac_GetNbfOpnCls(pz, iDir, &iFlag) != 0 || (iFlag == 2 && ac_SetNbfCloseFlag(pz, iDir, 1) != 0))
            return 1;
    }
    return 0;
}

// Puts both pole flags back to -1 before nfStPolF runs, so that nothing set while the surface was
// being built carries over. Any failure is reduced to 1, which the callers translate into their
// own codes.
int DecidePoles(const ZB_TOL& zTol, NF_SURFACE* pz)
{
    zbSetIntField(&pz->chghdr, &pz->upolflg, -1);
    zbSetIntField(&pz->chghdr, &pz->vpolflg, -1);
    return nfStPolF(&zTol, pz) != 0 ? 1 : 0;
}

// Hands the form to the setter for its type. The void pointer carries no type of its own, so iType
// must be the type the form was copied under, or the cast reads the wrong record. Ownership moves
// only on a return of 0; otherwise the caller's holder still frees the form.
int AttachForm(NF_SURFACE* pz, int iType, void* pForm)
{
    switch (iType) {
    case NF_TYPE_PLANE: return ac_SetNbfPlane(pz, static_cast<NF_PLANE*>(pForm));
    case NF_TYPE_CYLINDER: return ac_SetNbfCylinder(pz, static_cast<NF_CYLINDER*>(pForm));
    case NF_TYPE_CONE: return ac_SetNbfCone(pz, static_cast<NF_CONE*>(pForm));
    case NF_TYPE_SPHERE: return ac_SetNbfSphere(pz, static_cast<NF_SPHERE*>(pForm));
    case NF_TYPE_TORUS: return ac_SetNbfTorus(pz, static_cast<NF_TORUS*>(pForm));
    case NF_TYPE_REVOLUTION: return ac_SetNbfRevolution(pz, static_cast<NF_REVOLUTION*>(pForm));
    case NF_TYPE_TABCYL: return ac_SetNbfTabCyl(pz, static_cast<NF_TABCYL*>(pForm));
    default: return ac_UpdateNbfAnalytic(pz, pForm);
    }
}

// The common tail of the rotational conversions: revolve, type, normal
// direction, the form's copy, open/closed and pole flags. iNrm < -1 leaves
// the normal direction alone.
int Revolve(const char* acName, const double adTol[3], double dOpnClsTol, int iRot, int iNrm, int iType,
            const void* pForm, const Frame& f, double dSweep, const NW_CURVE* pzProfile, NF_SURFACE** ppzSurface)
{
    SurfaceHolder zOut;
    if (ap_CreateRevolution(adTol, iRot, f.o, f.n, dSweep, pzProfile, &zOut.p) != 0)
        return ax_Fail(acName, GR_CNV_RC_REVOLVE, "ap_CreateRevolution");
    if (ac_SetNbfType(zOut.p, iType) != 0)
        return ax_Fail(acName, GR_CNV_RC_TYPE, "ac_SetNbfType");
    // A value of -1 is still passed to the setter; gr_CnvRevolutionToNURB passes -2 to skip this
    // step.
    if (iNrm >= -1 && ac_SetNbfNormalDirection(zOut.p, iNrm) != 0)
        return ax_Fail(acName, GR_CNV_RC_NORMAL, "ac_SetNbfNormalDirection");
    FormHolder zForm;
    // The surface gets its own copy, so the caller's form stays untouched and may be freed
    // independently.
    if (nfCpyGeo(iType, pForm, &zForm.p) != 0 || zForm.p == nullptr)
        return ax_Fail(acName, GR_CNV_RC_COPY, "nfCpyGeo");
    if (AttachForm(zOut.p, iType, zForm.p) != 0)
        return ax_Fail(acName, GR_CNV_RC_ATTACH, "ac_SetNbfAnalytic");
    zForm.p = nullptr;  // the surface holds it now
    // The sphere decides with the distance as its fitting entry.
    const ZB_TOL zDecide = iType == NF_TYPE_SPHERE ? ZB_TOL{adTol[0], adTol[1], dOpnClsTol}
                                                   : ZB_TOL{dOpnClsTol, adTol[1], adTol[2]};
    // With adTol {1e-6, 1e-12, 1e-4} and dOpnClsTol 1e-3, a sphere decides closure with 1e-3 as
    // both point and fitting tolerance, and poles with {1e-6, 1e-12, 1e-3}. Every other type
    // decides closure with 1e-4 for both, and poles with {1e-3, 1e-12, 1e-4}.
    const double dClose = iType == NF_TYPE_SPHERE ? dOpnClsTol : adTol[2];
    if (DecideOpnCls(ZB_TOL{dClose, zDecide.undflw, zDecide.fittol}, zOut.p) != 0)
        return ax_Fail(acName, GR_CNV_RC_OPNCLS, "gr_CheckNbfOpnClsKeepPeriodic");
    // A cylinder keeps its radius along the whole height, so neither direction can collapse to a
    // point and no test is needed.
    if (iType == NF_TYPE_CYLINDER) {
        zbSetIntField(&zOut.p->chghdr, &zOut.p->upolflg, 0);
        zbSetIntField(&zOut.p->chghdr, &zOut.p->vpolflg, 0);
    } else if (iType == NF_TYPE_TORUS) {
        const auto* pz = static_cast<const NF_TORUS*>(pForm);
        int aiPole[2] = {0, 0};
        // A torus can have a pole only where the tube reaches the axis. Radii 3 and 1 leave a
        // hole, so both flags stay 0; radii 1 and 1 touch the axis, and gr_CheckDgnOfNbf then
        // decides from the actual surface, which may cover only part of the tube.
        if (pz->minrad > pz->majrad || std::fabs(pz->majrad - pz->minrad) <= dOpnClsTol) {
            const double adDecide[3] = {zDecide.pnttol, zDecide.undflw, zDecide.fittol};
            for (int iDir = 0; iDir < 2; ++iDir)
                if (gr_CheckDgnOfNbf(adDecide, iDir, zOut.p, &aiPole[iDir]) != 0)
                    return ax_Fail(acName, GR_CNV_RC_TORUS_POLE, "gr_CheckNbfPole");
        }
        zbSetIntField(&zOut.p->chghdr, &zOut.p->upolflg, aiPole[0]);
        zbSetIntField(&zOut.p->chghdr, &zOut.p->vpolflg, aiPole[1]);
    } else if (DecidePoles(zDecide, zOut.p) != 0) {
        return ax_Fail(acName, GR_CNV_RC_POLE, "nfStPolF");
    }
    *ppzSurface = zOut.Release();
    return 0;
}

// Angle to revolve through, capped at one full turn so the surface does not overlap itself: 0 to 7
// gives 2 pi, while 1 to 3 gives 2. There is no lower cap, so an end before the start yields a
// negative sweep.
double Sweep(double dBgn, double dEnd)
{
    return std::min(dEnd - dBgn, TWO_PI);
}

// Straight profile between two points, marked non-rational at once so that ProfileRational need
// not examine its weights. Returns 1 when the line cannot be made and 2 when the flag cannot be
// set; in the second case *ppz already holds the curve and the caller's holder frees it.
int LineProfile(const double adTol[3], const double adFrom[3], const double adTo[3], NW_CURVE** ppz)
{
    const ZB_TOL z = Zb(adTol);
    if (nwCvLnNb(&z, 0, adFrom, adTo, ppz) != 0 || *ppz == nullptr)
        return 1;
    return nwSetRatFlg(*ppz, 0) != 0 ? 2 : 0;
}

} // namespace

// Revolves the profile about the axis, with the rotation along u when iRot is 0 and along v
// otherwise. Code 1 covers bad input, an undecidable profile and a failed revolve; code 2 covers
// the transposition and the flags.
int ap_CreateRevolution(const double adTol[3], int iRot, const double adOrigin[3], const double adAxis[3],
                        double dSweep, const NW_CURVE* pzProfile, NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "ap_CreateRevolution";
    if (adTol == nullptr || adOrigin == nullptr || adAxis == nullptr || pzProfile == nullptr || ppzSurface == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const ZB_TOL z = Zb(adTol);
    const int iProfileRational = ProfileRational(z, pzProfile);
    if (iProfileRational < 0)
        return ax_Fail(NAME, 1, "ap_CheckRatCrv");
    // Whether the rotation direction is rational depends on the library's current representation
    // for revolutions, so it is asked for here instead of being assumed.
    int iCptType = 0;
    nfGetRevCptType(&iCptType);
    const int iRotationRational = iCptType == CPT_TYPE_POLYNOMIAL ? 0 : 1;
    // Transposing produces a second surface, so two holders are needed: the untransposed one is
    // freed on return, unless it is itself released as the result.
    SurfaceHolder zRevolved, zOut;
    if (nfRvlNbs(&z, adOrigin, adAxis, std::min(dSweep, TWO_PI), pzProfile, &zRevolved.p) != 0 ||
        zRevolved.p == nullptr)
        return ax_Fail(NAME, 1, "nfRvlNbs");
    // nfRvlNbs runs the profile along u and the rotation along v.
    if (iRot == 0) {
        if (nfTrpNbf(zRevolved.p, &zOut.p) != 0 || zOut.p == nullptr)
            return ax_Fail(NAME, 2, "nfTrpNbf");
    } else {
        zOut.p = zRevolved.Release();
    }
    // Index of the direction that carries the rotation; 1 - iAlong is the profile's. For iRot 0, u
    // receives the rotation's rational flag and v the profile's.
    const int iAlong = iRot == 0 ? 0 : 1;
    if (ac_SetNbfRationalFlag(zOut.p, iAlong, iRotationRational) != 0 ||
        ac_SetNbfRationalFlag(zOut.p, 1 - iAlong, iProfileRational) != 0 ||
        ac_SetNbfRotationParam(zOut.p, iAlong) != 0)
        return ax_Fail(NAME, 2, "ac_SetNbfRationalFlag");
    *ppzSurface = zOut.Release();
    return 0;
}

namespace {

// The bilinear patch origin + s u + t v over s in adS, t in adT, on unit
// parameter ranges. Non-zero when the net cannot be made.
int st_PlanePatch(const double adOrigin[3], const double adU[3], const double adV[3], const double adS[2],
                  const double adT[2], NF_SURFACE** ppzOut)
{
    double adCpnt[16];
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            // Four values per point, x, y, z and weight, with the v index running fastest: i = 1,
            // j = 0 starts at entry 8.
            double* q = adCpnt + (i * 2 + j) * 4;
            for (int k = 0; k < 3; ++k)
                q[k] = adOrigin[k] + adS[i] * adU[k] + adT[j] * adV[k];
            q[3] = 1.0;
        }
    // Order 2 with two points takes four knots. The range is 0 to 1 whatever the extents, so with
    // adS {2, 6} the parameter 0.5 lies at s = 4.
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    return nfStNURB(2, 2, 2, 2, adCpnt, adKnot, adKnot, ppzOut) != 0 || *ppzOut == nullptr ? 1 : 0;
}

} // namespace

// Turns the bounded plane into a patch over its own u and v extents. The direction vectors are
// used as given, so their lengths scale the patch. Each step has its own failure code, 1 to 6 in
// order.
int gr_CnvPlaneToNURB(const double adTol[3], const NF_PLANE* pzForm, NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "gr_CnvPlaneToNURB";
    if (adTol == nullptr || pzForm == nullptr || ppzSurface == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    const double adS[2] = {pzForm->ubgn, pzForm->uend}, adT[2] = {pzForm->vbgn, pzForm->vend};
    SurfaceHolder zOut;
    if (st_PlanePatch(pzForm->origin, pzForm->u_vec, pzForm->v_vec, adS, adT, &zOut.p) != 0)
        return ax_Fail(NAME, 2, "nfStNURB");
    if (ac_SetNbfType(zOut.p, NF_TYPE_PLANE) != 0)
        return ax_Fail(NAME, 3, "ac_SetNbfType");
    FormHolder zForm;
    if (nfCpyGeo(NF_TYPE_PLANE, pzForm, &zForm.p) != 0 || zForm.p == nullptr)
        return ax_Fail(NAME, 4, "nfCpyGeo");
    if (ac_SetNbfPlane(zOut.p, static_cast<NF_PLANE*>(zForm.p)) != 0)
        return ax_Fail(NAME, 5, "ac_SetNbfPlane");
    zForm.p = nullptr;
    const ZB_TOL z = Zb(adTol);
    if (nfStAllF(&z, zOut.p) != 0)
        return ax_Fail(NAME, 6, "nfStAllF");
    *ppzSurface = zOut.Release();
    return 0;
}

// Takes no tolerances and so, unlike the bounded plane, makes no nfStAllF call. The patch spans
// ten times each direction vector. A failure of the attach step returns that call's own code.
int gr_CnvInfPlaneToNURB(const NF_INFINITE_PLANE* pzForm, NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "gr_CnvInfPlaneToNURB";
    if (pzForm == nullptr || ppzSurface == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // A patch of 10 by 10 at the origin stands for the unbounded plane.
    const double adS[2] = {0.0, 10.0};
    SurfaceHolder zOut;
    if (st_PlanePatch(pzForm->origin, pzForm->u_vec, pzForm->v_vec, adS, adS, &zOut.p) != 0)
        return ax_Fail(NAME, 2, "nfStNURB");
    if (ac_SetNbfType(zOut.p, NF_TYPE_INFINITE_PLANE) != 0)
        return ax_Fail(NAME, 3, "ac_SetNbfType");
    FormHolder zForm;
    if (nfCpyGeo(NF_TYPE_INFINITE_PLANE, pzForm, &zForm.p) != 0 || zForm.p == nullptr)
        return ax_Fail(NAME, 5, "nfCpyGeo");
    if (const int iRc = ac_UpdateNbfAnalytic(zOut.p, zForm.p); iRc != 0)
        return ax_Fail(NAME, iRc, "ac_UpdateNbfAnalytic");
    zForm.p = nullptr;
    *ppzSurface = zOut.Release();
    return 0;
}

// The profile is the straight ruling at the start angle. With the origin at zero, the axis along
// z, radius 2, heights 0 to 5 and a start along x, it joins (2, 0, 0) and (2, 0, 5).
int gr_CnvCylinderToNURB(const double adTol[3], double dOpnClsTol, int iRot, int iNrm, const NF_CYLINDER* pzForm,
                         NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "gr_CnvCylinderToNURB";
    if (adTol == nullptr || pzForm == nullptr || ppzSurface == nullptr)
        return ax_Fail(NAME, GR_CNV_RC_FORM, "NULL pointer");
    const Frame f = FrameOf(pzForm);
    double r[3], n[3];
    if (!Radial(adTol, f, pzForm->bgnang, r) || !UnitAxis(adTol, f.n, n))
        return ax_Fail(NAME, GR_CNV_RC_AXIS, "gr_RotateLocalAxis");
    double b[3], t[3];
    for (int k = 0; k < 3; ++k) {
        b[k] = f.o[k] + pzForm->botheight * n[k] + pzForm->rad * r[k];
        t[k] = f.o[k] + pzForm->topheight * n[k] + pzForm->rad * r[k];
    }
    // A matching pair runs the ruling from top to bottom, any other from bottom to top. This keeps
    // the side of the u by v cross product tied to iNrm for either choice of iRot.
    const bool bMatching = IsMatching(iRot, iNrm);
    CurveHolder zProfile;
    if (const int iRc = LineProfile(adTol, bMatching ? t : b, bMatching ? b : t, &zProfile.p); iRc != 0)
        return ax_Fail(NAME, iRc == 1 ? GR_CNV_RC_PROFILE : GR_CNV_RC_RATIONAL, "nwCvLnNb");
    return Revolve(NAME, adTol, dOpnClsTol, iRot, iNrm, NF_TYPE_CYLINDER, pzForm, f,
                   Sweep(pzForm->bgnang, pzForm->endang), zProfile.p, ppzSurface);
}

int gr_CnvConeToNURB(const double adTol[3], double dOpnClsTol, int iRot, int iNrm, const NF_CONE* pzForm,
                     NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "gr_CnvConeToNURB";
    if (adTol == nullptr || pzForm == nullptr || ppzSurface == nullptr)
        return ax_Fail(NAME, GR_CNV_RC_FORM, "NULL pointer");
    const Frame f = FrameOf(pzForm);
    double r[3], n[3];
    if (!Radial(adTol, f, pzForm->bgnang, r) || !UnitAxis(adTol, f.n, n))
        return ax_Fail(NAME, GR_CNV_RC_AXIS, "gr_RotateLocalAxis");
    // Heights count from the apex, which is the frame's origin, so the radius at height h is
    // |tan(apxang) * h|. The absolute value keeps it positive for negative heights too.
    const double dTan = std::tan(pzForm->apxang);
    const double dBot = pzForm->botheight, dTop = pzForm->topheight;
    double dSideB = 1.0, dSideT = 1.0;
    // Heights on both sides of the apex: the end nearer to it lies across
    // the axis, so that the line passes through the apex.
    if (dBot * dTop < adTol[1]) {
        if (std::fabs(dBot) <= std::fabs(dTop))
            dSideB = -1.0;
        else
            dSideT = -1.0;
    }
    double b[3], t[3];
    for (int k = 0; k < 3; ++k) {
        b[k] = f.o[k] + dBot * n[k] + dSideB * std::fabs(dTan * dBot) * r[k];
        t[k] = f.o[k] + dTop * n[k] + dSideT * std::fabs(dTan * dTop) * r[k];
    }
    const bool bMatching = IsMatching(iRot, iNrm);
    CurveHolder zProfile;
    if (const int iRc = LineProfile(adTol, bMatching ? b : t, bMatching ? t : b, &zProfile.p); iRc != 0)
        return ax_Fail(NAME, iRc == 1 ? GR_CNV_RC_PROFILE : GR_CNV_RC_RATIONAL, "nwCvLnNb");
    return Revolve(NAME, adTol, dOpnClsTol, iRot, iNrm, NF_TYPE_CONE, pzForm, f, Sweep(pzForm->bgnang, pzForm->endang),
                   zProfile.p, ppzSurface);
}

int gr_CnvSphereToNURB(const double adTol[3], double dOpnClsTol, int iRot, int iNrm, const NF_SPHERE* pzForm,
                       NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "gr_CnvSphereToNURB";
    if (adTol == nullptr || pzForm == nullptr || ppzSurface == nullptr)
        return ax_Fail(NAME, GR_CNV_RC_FORM, "NULL pointer");
    const Frame f = FrameOf(pzForm);
    double r[3], n[3];
    if (!Radial(adTol, f, pzForm->bgnang, r) || !UnitAxis(adTol, f.n, n))
        return ax_Fail(NAME, GR_CNV_RC_AXIS, "gr_RotateLocalAxis");
    const bool bMatching = IsMatching(iRot, iNrm);
    // The arc's angle is measured from the axis, so angle 0 is a pole. Flipping the axis vector
    // and replacing each angle t by pi - t gives the same points in the opposite order. For angles
    // 0 to pi/2, a matching pair runs from the pole to the equator, any other from the equator to
    // the pole.
    const double dAxis = bMatching ? pzForm->rad : -pzForm->rad;
    double u[3], v[3];
    for (int k = 0; k < 3; ++k) {
        u[k] = dAxis * n[k];
        v[k] = pzForm->rad * r[k];
    }
    const double t0 = bMatching ? pzForm->topang : M_PI - pzForm->botang;
    const double t1 = bMatching ? pzForm->botang : M_PI - pzForm->topang;
    const ZB_TOL z = Zb(adTol);
    CurveHolder zProfile;
    if (nwCvCrNb(&z, f.o, u, v, t0, t1, &zProfile.p) != 0 || zProfile.p == nullptr)
        return ax_Fail(NAME, GR_CNV_RC_PROFILE, "nwCvCrNb");
    if (nwSetRatFlg(zProfile.p, 1) != 0)
        return ax_Fail(NAME, GR_CNV_RC_RATIONAL, "nwSetRational");
    return Revolve(NAME, adTol, dOpnClsTol, iRot, iNrm, NF_TYPE_SPHERE, pzForm, f,
                   Sweep(pzForm->bgnang, pzForm->endang), zProfile.p, ppzSurface);
}

int gr_CnvTorusToNURB(const double adTol[3], double dOpnClsTol, int iRot, int iNrm, const NF_TORUS* pzForm,
                      NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "gr_CnvTorusToNURB";
    if (adTol == nullptr || pzForm == nullptr || ppzSurface == nullptr)
        return ax_Fail(NAME, GR_CNV_RC_FORM, "NULL pointer");
    const Frame f = FrameOf(pzForm);
    double r[3], n[3];
    if (!Radial(adTol, f, pzForm->bgnang, r) || !UnitAxis(adTol, f.n, n))
        return ax_Fail(NAME, GR_CNV_RC_AXIS, "gr_RotateLocalAxis");
    const bool bMatching = IsMatching(iRot, iNrm);
    double m[3], u[3], v[3];
    for (int k = 0; k < 3; ++k) {
        // Centre of the tube's circle at the start angle. Tube angles count from the outward
        // radial direction, so angle 0 is the outermost point.
        m[k] = f.o[k] + pzForm->majrad * r[k];
        u[k] = pzForm->minrad * r[k];
        v[k] = (bMatching ? -pzForm->minrad : pzForm->minrad) * n[k];
    }
    // Negating both v and the angles keeps the same arc but runs it backwards, with the start
    // still below the end: 0 to pi/2 becomes -pi/2 to 0, from the top of the tube to its outermost
    // point.
    const double t0 = bMatching ? -pzForm->topang : pzForm->botang;
    const double t1 = bMatching ? -pzForm->botang : pzForm->topang;
    const ZB_TOL z = Zb(adTol);
    CurveHolder zProfile;
    if (nwCvCrNb(&z, m, u, v, t0, t1, &zProfile.p) != 0 || zProfile.p == nullptr)
        return ax_Fail(NAME, GR_CNV_RC_PROFILE, "nwCvCrNb");
    // A spindle torus whose arc keeps to the inner part of the tube (the
    // part past the axis) is turned the other way.
    if (pzForm->minrad > pzForm->majrad) {
        // Tube angle at which the circle meets the axis, where majrad + minrad * cos(angle) is
        // zero. Radii 1 and 2 give acos(-0.5), or 120 degrees, so the part past the axis lies
        // between 120 and 240 degrees. Since minrad exceeds majrad here, the ratio stays within
        // acos's domain for non-negative radii.
        const double dTheta = std::acos(-pzForm->majrad / pzForm->minrad);
        // The point tolerance expressed as an angle on the tube, so that an arc ending on the axis
        // still counts as lying past it.
        const double e = adTol[0] / pzForm->minrad;
        if (pzForm->botang > dTheta - e && pzForm->topang < TWO_PI - (dTheta - e) + e) {
            NW_CURVE* pzReversed = nullptr;
            if (nwRevNbs(zProfile.p, &pzReversed) != 0 || pzReversed == nullptr)
                return ax_Fail(NAME, GR_CNV_RC_REVERSE, "nwRevNbs");
            // The old arc is freed only once its reversal exists; until then the holder keeps it
            // for the error return.
            nwFreNbs(&zProfile.p);
            zProfile.p = pzReversed;
        }
    }
    // The arc's flag follows the library's current circle representation, and setting it here
    // spares ProfileRational from reading the weights.
    int iCptType = 0;
    nwGetCirCptType(&iCptType);
    if (nwSetRatFlg(zProfile.p, iCptType == CPT_TYPE_POLYNOMIAL ? 0 : 1) != 0)
        return ax_Fail(NAME, GR_CNV_RC_RATIONAL, "nwSetRational");
    return Revolve(NAME, adTol, dOpnClsTol, iRot, iNrm, NF_TYPE_TORUS, pzForm, f,
                   Sweep(pzForm->bgnang, pzForm->endang), zProfile.p, ppzSurface);
}

// The form brings its own profile, so no radial direction is needed, only a unit axis. The profile
// is rotated to the start angle and then swept by the difference: pi/2 to pi means a quarter turn
// of the curve followed by a quarter turn of sweep.
int gr_CnvRevolutionToNURB(const double adTol[3], double dOpnClsTol, int iRot, const NF_REVOLUTION* pzForm,
                           NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "gr_CnvRevolutionToNURB";
    if (adTol == nullptr || pzForm == nullptr || ppzSurface == nullptr || pzForm->prfcrv == nullptr)
        return ax_Fail(NAME, GR_CNV_RC_FORM, "NULL pointer");
    const Frame f = FrameOf(pzForm);
    double n[3];
    if (!UnitAxis(adTol, f.n, n))
        return ax_Fail(NAME, GR_CNV_RC_AXIS, "gr_RotateLocalAxis");
    CurveHolder zProfile;
    if (gr_RotateNbs(adTol, pzForm->prfcrv, f.o, n, pzForm->bgnang, &zProfile.p) != 0)
        return ax_Fail(NAME, GR_CNV_RC_ROTATE, "gr_RotateNbs");
    return Revolve(NAME, adTol, dOpnClsTol, iRot, -2, NF_TYPE_REVOLUTION, pzForm, f,
                   Sweep(pzForm->bgnang, pzForm->endang), zProfile.p, ppzSurface);
}

// A straight sweep, so it bypasses Revolve and repeats its tail with separate codes, 10 to 110 in
// order of the steps.
int gr_CnvTabCylToNURB(const double adTol[3], double dOpnClsTol, int iRot, const NF_TABCYL* pzForm,
                       NF_SURFACE** ppzSurface)
{
    static const char* const NAME = "gr_CnvTabCylToNURB";
    if (adTol == nullptr || pzForm == nullptr || ppzSurface == nullptr || pzForm->prfcrv == nullptr)
        return ax_Fail(NAME, 10, "NULL pointer");
    const ZB_TOL z = Zb(adTol);
    CurveHolder zProfile;
    // The move below changes the curve in place, so it works on a copy and leaves the form's
    // profile where it is.
    if (nwCpyNbs(pzForm->prfcrv, &zProfile.p) != 0 || zProfile.p == nullptr)
        return ax_Fail(NAME, 20, "nwCpyNbs");
    double adMove[3], adSweep[3];
    for (int k = 0; k < 3; ++k) {
        // Heights are multiples of the sweep vector. With heights 2 to 5 and a vector of (0, 0,
        // 1), the profile is first moved up by 2 and then swept by 3.
        adMove[k] = pzForm->bgnheight * pzForm->swpvec[k];
        adSweep[k] = (pzForm->endheight - pzForm->bgnheight) * pzForm->swpvec[k];
    }
    // Data cached on the curve may describe its position before the move, so it is dropped before
    // the sweep reads the curve.
    if (nwMovNbs(&z, zProfile.p, adMove) != 0 || nwFreeCachedData(zProfile.p) != 0)
        return ax_Fail(NAME, 30, "nwMovNbs");
    SurfaceHolder zSwept, zOut;
    if (nfSweepf(&z, zProfile.p, adSweep, &zSwept.p) != 0 || zSwept.p == nullptr)
        return ax_Fail(NAME, 40, "nfSweepf");
    // nfSweepf runs the profile along u and the sweep along v.
    if (iRot == 0) {
        if (nfTrpNbf(zSwept.p, &zOut.p) != 0 || zOut.p == nullptr)
            return ax_Fail(NAME, 50, "nfTrpNbf");
    } else {
        zOut.p = zSwept.Release();
    }
    const int iAlong = iRot == 0 ? 0 : 1;
    // Reading the form's own profile is enough, because a translation leaves the weights
    // unchanged.
    const int iProfileRational = ProfileRational(z, pzForm->prfcrv);
    if (iProfileRational < 0 || ac_SetNbfRationalFlag(zOut.p, 1 - iAlong, iProfileRational) != 0)
        return ax_Fail(NAME, 60, "ac_SetNbfRationalFlag");
    // The sweep is linear in this direction, so it needs no weights.
    if (ac_SetNbfRationalFlag(zOut.p, iAlong, 0) != 0)
        return ax_Fail(NAME, 61, "ac_SetNbfRationalFlag");
    if (ac_SetNbfRotationParam(zOut.p, iAlong) != 0)
        return ax_Fail(NAME, 70, "ac_SetNbfRotationParam");
    if (ac_SetNbfType(zOut.p, NF_TYPE_TABCYL) != 0)
        return ax_Fail(NAME, 75, "ac_SetNbfType");
    FormHolder zForm;
    if (nfCpyGeo(NF_TYPE_TABCYL, pzForm, &zForm.p) != 0 || zForm.p == nullptr)
        return ax_Fail(NAME, 80, "nfCpyGeo");
    if (ac_SetNbfTabCyl(zOut.p, static_cast<NF_TABCYL*>(zForm.p)) != 0)
        return ax_Fail(NAME, 90, "ac_SetNbfTabCyl");
    zForm.p = nullptr;
    // Same split as Revolve uses for types other than the sphere: closure goes by the fitting
    // tolerance, poles by dOpnClsTol as point tolerance.
    const ZB_TOL zDecide{dOpnClsTol, adTol[1], adTol[2]};
    if (DecideOpnCls(ZB_TOL{adTol[2], adTol[1], adTol[2]}, zOut.p) != 0)
        return ax_Fail(NAME, 100, "gr_CheckNbfOpnClsKeepPeriodic");
    if (DecidePoles(zDecide, zOut.p) != 0)
        return ax_Fail(NAME, 110, "nfStPolF");
    *ppzSurface = zOut.Release();
    return 0;
}
