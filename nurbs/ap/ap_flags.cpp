/*
 * Computes the closed, pole and rational flags of NURBS surfaces and the closed flag of curves,
 * where -1 marks a flag not yet known. Setters store through zbSetIntField once their computation
 * has succeeded; nfwStPolF writes to a work record instead. The helpers take bU to serve both
 * directions with one body, and their failures are wrapped by the caller in a code of its own or
 * passed on. nfStAllF runs the three surface setters in turn, and the rational one branches on the
 * surface type and then on rotprm.
 */
#include "nurbs/ap/ap_flags.h"

#include <cmath>

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

namespace {

using zb::Fail;
using hx::Dist;

// Points are stored with i running fastest, four doubles each: on a surface with ucpnt 3, point
// (2, 1) starts at (2 + 1 * 3) * 4 = 20. The casts make the product in size_t, so large counts do
// not overflow int32_t.
const double* Cpt(const NF_SURFACE* pz, int32_t i, int32_t j)
{
    return pz->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(pz->ucpnt)) * 4;
}

// Divides by the weight, so callers must first test it against undflw, as ClosedFlag and
// LineBoxDiagonal do.
void Cartesian(const double* pdHom, double* adOut)
{
    for (int c = 0; c < 3; ++c)
        adOut[c] = pdHom[c] / pdHom[3];
}

// The range runs from knot[order - 1] to knot[count]: with order 3 and 9 points that is knot[2] to
// knot[9] out of 12 knots.
double StartParam(const double* pdKnot, int32_t iOrder) { return pdKnot[iOrder - 1]; }
double EndParam(const double* pdKnot, int32_t nCount) { return pdKnot[nCount]; }

// Control point k of the boundary line of one direction: for u the column
// P(iFixed, k), for v the row P(k, iFixed).
const double* Line(const NF_SURFACE* pz, bool bU, int32_t iFixed, int32_t k)
{
    return bU ? Cpt(pz, iFixed, k) : Cpt(pz, k, iFixed);
}

// Closedness of one direction (bU: u). Returns 0 and the flag, or the code
// of a zero weight. iCodeBase is 3 for u and 7 for v.
int ClosedFlag(const ZB_TOL* pzTol, const NF_SURFACE* pz, bool bU, int* piFlag)
{
    const int32_t nAlong = bU ? pz->ucpnt : pz->vcpnt;  // points across the seam
    const int32_t nAcross = bU ? pz->vcpnt : pz->ucpnt;
    const int iCodeBase = bU ? 3 : 7;
    // Control point at index a along the direction and b across it.
    auto at = [&](int32_t a, int32_t b) { return bU ? Cpt(pz, a, b) : Cpt(pz, b, a); };
    // The end points of each row must agree in all four homogeneous components, so weights that
    // differ by more than pnttol make the direction open even at equal positions.
    for (int32_t b = 0; b < nAcross; ++b) {
        const double* p0 = at(0, b);
        const double* p1 = at(nAlong - 1, b);
        for (int k = 0; k < 4; ++k) {
            if (std::fabs(p0[k] - p1[k]) > pzTol->pnttol) {
                *piFlag = 0;
                return 0;
            }
        }
    }
    // A surface that collapses along this direction also has matching end points without forming a
    // loop, so it is reported as open.
    int iDegenerate = 0;
    const int iRc = bU ? ap_CheckDegenerateInU(pzTol, pz, &iDegenerate) : ap_CheckDegenerateInV(pzTol, pz, &iDegenerate);
    if (iRc != 0)
        return 11;
    if (iDegenerate == 1) {
        *piFlag = 0;
        return 0;
    }
    if (nAlong < 5) {
        *piFlag = 1;
        return 0;
    }
    // The vectors compared below have unit length, so their cross product is as long as the sine
    // of the angle between them. The limit is the sine of 0.001 radian.
    const double dSin = std::sin(0.001);
    int iFlag = 2;
    for (int32_t b = 0; b < nAcross && iFlag == 2; ++b) {
        const double* ap[4] = {at(0, b), at(1, b), at(nAlong - 2, b), at(nAlong - 1, b)};
        for (int k = 0; k < 4; ++k) {
            // The offset k names the offending point, so a zero weight next to the end in u gives
            // 3 + 2 = 5. The negated comparison rejects a NaN weight as well, before Cartesian
            // divides by it.
            if (!(std::fabs(ap[k][3]) >= pzTol->undflw))
                return iCodeBase + k;
        }
        double c[4][3];
        for (int k = 0; k < 4; ++k)
            Cartesian(ap[k], c[k]);
        double t0[3], t1[3];
        for (int i = 0; i < 3; ++i) {
            t0[i] = c[1][i] - c[0][i];
            t1[i] = c[3][i] - c[2][i];
        }
        const double zero[3] = {0, 0, 0};
        if (Dist(t0, zero) < pzTol->undflw || Dist(t1, zero) < pzTol->undflw)
            break;
        double u0[3], u1[3];
        if (hxVecUnt(pzTol->undflw, t0, u0) != 0 || hxVecUnt(pzTol->undflw, t1, u1) != 0)
            break;
        const double x[3] = {u0[1] * u1[2] - u0[2] * u1[1], u0[2] * u1[0] - u0[0] * u1[2],
                             u0[0] * u1[1] - u0[1] * u1[0]};
        if (Dist(x, zero) > dSin)
            iFlag = 1;
    }
    *piFlag = iFlag;
    return 0;
}

// Compares the start with the middle of the tested range, not with its end: ClosedFlag calls this
// when start and end already coincide, where comparing the ends would tell nothing. The first pair
// further apart than pnttol settles 0, so 1 needs all three pairs to match.
int CheckDegenerate(const ZB_TOL* pzTol, const NF_SURFACE* pz, bool bU, int* piFlag)
{
    static const char* const kName = "ap_CheckDegenerateInU";
    if (pzTol == nullptr || pz == nullptr || piFlag == nullptr)
        return Fail(kName, 1, "NULL pointer");
    const double u0 = StartParam(pz->uknot, pz->uord), u1 = EndParam(pz->uknot, pz->ucpnt);
    const double v0 = StartParam(pz->vknot, pz->vord), v1 = EndParam(pz->vknot, pz->vcpnt);
    const double um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
    const double adOther[3] = {bU ? v0 : u0, bU ? vm : um, bU ? v1 : u1};
    for (double dOther : adOther) {
        double p[3], q[3];
        const double ua = bU ? u0 : dOther, va = bU ? dOther : v0;
        const double ub = bU ? um : dOther, vb = bU ? dOther : vm;
        if (nfGtPtVc(pzTol, 0, ua, va, pz, p, nullptr, nullptr) != 0)
            return Fail(kName, 2, "Error in nfGtPtVc()");
        if (nfGtPtVc(pzTol, 0, ub, vb, pz, q, nullptr, nullptr) != 0)
            return Fail(kName, 3, "Error in nfGtPtVc()");
        if (Dist(p, q) > pzTol->pnttol) {
            *piFlag = 0;
            return 0;
        }
    }
    *piFlag = 1;
    return 0;
}

// Diagonal of the axis box of the Cartesian points of one boundary line;
// iCodeFirst answers a zero weight of its first point, iCodeFirst + 1 others.
int LineBoxDiagonal(const ZB_TOL* pzTol, const NF_SURFACE* pz, bool bU, int32_t iFixed, int iCodeFirst,
                    double* pdDiag)
{
    const int32_t n = bU ? pz->vcpnt : pz->ucpnt;
    double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    for (int32_t k = 0; k < n; ++k) {
        const double* pd = Line(pz, bU, iFixed, k);
        if (!(std::fabs(pd[3]) >= pzTol->undflw))
            return k == 0 ? iCodeFirst : iCodeFirst + 1;
        double c[3];
        Cartesian(pd, c);
        for (int i = 0; i < 3; ++i) {
            // The first point seeds the box; otherwise the zero start values would pull the origin
            // into it.
            lo[i] = k == 0 ? c[i] : std::fmin(lo[i], c[i]);
            hi[i] = k == 0 ? c[i] : std::fmax(hi[i], c[i]);
        }
    }
    *pdDiag = Dist(lo, hi);
    return 0;
}

// A boundary line is a pole when the box of its control points has a diagonal below pnttol. A zero
// weight answers 3 or 4 on the first u line and 5 or 6 on the last; for v the codes are 7 to 10.
int PoleFlag(const ZB_TOL* pzTol, const NF_SURFACE* pz, bool bU, int* piFlag)
{
    double g = 0, h = 0;
    const int iBase = bU ? 3 : 7;
    int iRc = LineBoxDiagonal(pzTol, pz, bU, 0, iBase, &g);
    if (iRc == 0)
        iRc = LineBoxDiagonal(pzTol, pz, bU, (bU ? pz->ucpnt : pz->vcpnt) - 1, iBase + 2, &h);
    if (iRc != 0)
        return iRc;
    const bool bStart = g < pzTol->pnttol, bEnd = h < pzTol->pnttol;
    *piFlag = bStart && bEnd ? 3 : bStart ? 1 : bEnd ? 2 : 0;
    return 0;
}

// Cylinder and cone share one rule.
int RatRotational(const char* acName, const ZB_TOL* pzTol, const NF_SURFACE* pz, int* piU, int* piV)
{
    if (pz == nullptr)
        return Fail(acName, 1, "No input NURBS surface ?");
    if (piU == nullptr || piV == nullptr)
        return Fail(acName, 2, "NULL pointer for output.");
    // rotprm 0 makes u the rational direction and 1 makes it v. With -1 the direction is unknown
    // and is worked out below.
    switch (pz->rotprm) {
    case 0:
        *piU = 1, *piV = 0;
        return 0;
    case 1:
        *piU = 0, *piV = 1;
        return 0;
    case -1:
        break;
    default:
        return Fail(acName, 3, "Rotation flag is illegal.");
    }
    // The orders tell the directions apart: the one of order 2 is piecewise linear and gets 0, the
    // one of order 3 gets 1 without a look at its weights.
    if (pz->uord == 2 && pz->vord == 3) {
        *piU = 0, *piV = 1;
        return 0;
    }
    if (pz->vord == 2 && pz->uord == 3) {
        *piU = 1, *piV = 0;
        return 0;
    }
    // Orders such as 2 by 2 settle nothing, so the weights decide and both directions share the
    // answer.
    int iFlag = 0;
    if (ap_CheckRatGeneral(pzTol->undflw, pz, &iFlag) != 0)
        return Fail(acName, 11, "error in ap_CheckRatGeneral()");
    *piU = *piV = iFlag;
    return 0;
}

// Rationality of the iso curve at the start of one parameter (kind 1: u
// fixed, kind 2: v fixed); the curve is freed on every path.
int IsoRational(const ZB_TOL* pzTol, NF_SURFACE* pz, int iKind, int* piFlag)
{
    NW_CURVE* pzCrv = nullptr;
    const double u0 = StartParam(pz->uknot, pz->uord), v0 = StartParam(pz->vknot, pz->vord);
    // Failure to build the curve gives 1 and failure to examine it 2; RatSwept turns these into
    // codes 3 and 4 for rotprm 0, and 5 and 6 for rotprm 1.
    if (nfNbsUvv(pzTol, iKind, u0, v0, pz, &pzCrv) != 0) {
        nwFreNbs(&pzCrv);
        return 1;
    }
    const int iRc = ap_CheckRatCrv(pzTol->undflw, pzCrv, piFlag);
    nwFreNbs(&pzCrv);
    return iRc != 0 ? 2 : 0;
}

// Shared body of the revolution and tabulated-cylinder rules: the fixed
// direction gets bFixedRational, the other is read off the iso curve.
int RatSwept(const char* acName, bool bFixedRational, const char* acGeneral, int iGeneralCode, const ZB_TOL* pzTol,
             NF_SURFACE* pz, int* piU, int* piV)
{
    if (pz == nullptr)
        return Fail(acName, 1, "No input NURBS surface ?");
    if (piU == nullptr || piV == nullptr)
        return Fail(acName, 2, "NULL pointer for output.");
    const int iFixed = bFixedRational ? 1 : 0;
    int iFlag = 0;
    switch (pz->rotprm) {
    case -1:
        if (ap_CheckRatGeneral(pzTol->undflw, pz, &iFlag) != 0)
            return Fail(acName, iGeneralCode, acGeneral);
        *piU = *piV = iFlag;
        return 0;
    case 0: {
        // The curve at the start of u runs along v, so its weights supply the v flag while u takes
        // the fixed one. A revolution with unit weights on that curve yields u 1 and v 0.
        const int iRc = IsoRational(pzTol, pz, 1, &iFlag);
        if (iRc == 1)
            return Fail(acName, 3, "Erro in nfNbsUvv().");
        if (iRc == 2)
            return Fail(acName, 4, "Error in ap_CheckRatCrv().");
        *piU = iFixed, *piV = iFlag;
        return 0;
    }
    case 1: {
        const int iRc = IsoRational(pzTol, pz, 2, &iFlag);
        if (iRc == 1)
            return Fail(acName, 5, "Erro in nfNbsUvv().");
        if (iRc == 2)
            return Fail(acName, 6, "Error in ap_CheckRatCrv().");
        *piU = iFlag, *piV = iFixed;
        return 0;
    }
    default:
        return Fail(acName, 7, "Rotation flag is illegal.");
    }
}

} // namespace

extern "C" {

// The return code names the failing step, and the error pushed by that step lies beneath it on the
// stack. pzTol is not tested here, because nfStClsF comes first and rejects null.
int nfStAllF(const ZB_TOL* pzTol, NF_SURFACE* pzSrf)
{
    if (pzSrf == nullptr)
        return Fail(__func__, 1, "No input NURBS surface ?");
    if (nfStClsF(pzTol, pzSrf) != 0)
        return Fail(__func__, 2, "err in nfStClsF()");
    if (nfStPolF(pzTol, pzSrf) != 0)
        return Fail(__func__, 3, "err in nfStPolF()");
    if (nfStRatF(pzTol, pzSrf) != 0)
        return Fail(__func__, 4, "err in nfStRatF()");
    return 0;
}

int nfStClsF(const ZB_TOL* pzTol, NF_SURFACE* pzSrf)
{
    if (pzSrf == nullptr || pzTol == nullptr)
        return Fail(__func__, 1, "No input NURBS surface ?");
    if (pzSrf->uclsflg != -1 && pzSrf->vclsflg != -1)
        return 0;
    int iU = 0, iV = 0;
    int iRc = ClosedFlag(pzTol, pzSrf, true, &iU);
    if (iRc == 0)
        iRc = ClosedFlag(pzTol, pzSrf, false, &iV);
    // The code of ClosedFlag is passed on: 3 to 6 are zero weights in u, 7 to 10 in v, and 11 is a
    // failed degeneracy test.
    if (iRc != 0)
        return Fail(__func__, iRc, iRc == 11 ? "unknown error" : "zero weight.");
    // Both directions are finished before either is stored, so a failure in v leaves u unwritten
    // too.
    zbSetIntField(&pzSrf->chghdr, &pzSrf->uclsflg, iU);
    zbSetIntField(&pzSrf->chghdr, &pzSrf->vclsflg, iV);
    return 0;
}

int ap_CheckDegenerateInU(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piFlag)
{
    return CheckDegenerate(pzTol, pzSrf, true, piFlag);
}

int ap_CheckDegenerateInV(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piFlag)
{
    return CheckDegenerate(pzTol, pzSrf, false, piFlag);
}

int st_GetPoleFlag(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag)
{
    if (pzTol == nullptr)
        return Fail(__func__, 1, "No input tole ?");
    if (pzSrf == nullptr)
        return Fail(__func__, 2, "No input NURBS surface ?");
    // Starts from the stored values, so a flag already set is handed out without looking at the
    // control points. A null output keeps its direction from being computed.
    int iU = pzSrf->upolflg, iV = pzSrf->vpolflg;
    if (piUFlag != nullptr && iU == -1) {
        const int iRc = PoleFlag(pzTol, pzSrf, true, &iU);
        if (iRc != 0)
            return Fail(__func__, iRc, "zero of netative weight.");
    }
    if (piVFlag != nullptr && iV == -1) {
        const int iRc = PoleFlag(pzTol, pzSrf, false, &iV);
        if (iRc != 0)
            return Fail(__func__, iRc, "zero of netative weight.");
    }
    if (piUFlag != nullptr)
        *piUFlag = iU;
    if (piVFlag != nullptr)
        *piVFlag = iV;
    return 0;
}

int nfStPolF(const ZB_TOL* pzTol, NF_SURFACE* pzSrf)
{
    if (pzSrf == nullptr)
        return Fail(__func__, 1, "nfsurf == NULL");
    if (pzSrf->upolflg != -1 && pzSrf->vpolflg != -1)
        return 0;
    int iU = pzSrf->upolflg, iV = pzSrf->vpolflg;
    // Passing null for a direction already known skips its work. iU and iV were loaded with the
    // stored flags, so the stores below put a known value back unchanged.
    if (st_GetPoleFlag(pzTol, pzSrf, pzSrf->upolflg == -1 ? &iU : nullptr, pzSrf->vpolflg == -1 ? &iV : nullptr) != 0)
        return Fail(__func__, 11, "err in st_GetPoleFlag()");
    zbSetIntField(&pzSrf->chghdr, &pzSrf->upolflg, iU);
    zbSetIntField(&pzSrf->chghdr, &pzSrf->vpolflg, iV);
    return 0;
}

int nfwStPolF(const ZB_TOL* pzTol, NF_WORK_SURF* pzWorkSurf)
{
    if (pzWorkSurf == nullptr)
        return Fail(__func__, 1, "pzWorkSurf == NULL");
    const NF_SURFACE* pz = pzWorkSurf->srf;
    if (pz == nullptr)
        return Fail(__func__, 2, "pzNbf == NULL");
    // A direction is computed only when neither the surface nor the work record has its flag. The
    // result goes into the work record; the surface is const here and keeps its -1.
    const bool bU = pz->upolflg == -1 && pzWorkSurf->upolflg == -1;
    const bool bV = pz->vpolflg == -1 && pzWorkSurf->vpolflg == -1;
    if (!bU && !bV)
        return 0;
    int iU = -1, iV = -1;
    if (st_GetPoleFlag(pzTol, pz, bU ? &iU : nullptr, bV ? &iV : nullptr) != 0)
        return Fail(__func__, 11, "err in st_GetPoleFlag()");
    if (bU)
        pzWorkSurf->upolflg = iU;
    if (bV)
        pzWorkSurf->vpolflg = iV;
    return 0;
}

int nfStRatF(const ZB_TOL* pzTol, NF_SURFACE* pzSrf)
{
    if (pzSrf == nullptr || pzTol == nullptr)
        return Fail(__func__, 1, "No input NURBS surface ?");
    if (pzSrf->uratflg != -1 && pzSrf->vratflg != -1)
        return 0;
    int iU = 0, iV = 0;
    int iRc = 0, iCode = 0;
    switch (pzSrf->type) {
    // A plane keeps the zeros from above whatever its weights, so a middle weight of 2 still gives
    // 0 and 0.
    case NF_TYPE_PLANE:
        break;
    case NF_TYPE_CYLINDER:
        iRc = ap_CheckRatCyl(pzTol, pzSrf, &iU, &iV), iCode = 4;
        break;
    case NF_TYPE_CONE:
        iRc = ap_CheckRatCone(pzTol, pzSrf, &iU, &iV), iCode = 5;
        break;
    case NF_TYPE_REVOLUTION:
        iRc = ap_CheckRatRvl(pzTol, pzSrf, &iU, &iV), iCode = 6;
        break;
    case NF_TYPE_TABCYL:
        iRc = ap_CheckRatTcl(pzTol, pzSrf, &iU, &iV), iCode = 7;
        break;
    default:
        iRc = ap_CheckRatGeneral(pzTol->undflw, pzSrf, &iU), iCode = 3;
        iV = iU;
        break;
    }
    if (iRc != 0)
        return Fail(__func__, iCode, "unknown error");
    zbSetIntField(&pzSrf->chghdr, &pzSrf->uratflg, iU);
    zbSetIntField(&pzSrf->chghdr, &pzSrf->vratflg, iV);
    return 0;
}

// Compares each weight with 1, not with its neighbours, so a surface with weight 2 throughout
// counts as rational. The callers here pass undflw as the tolerance.
int ap_CheckRatGeneral(double dTol, const NF_SURFACE* pzSrf, int* piFlag)
{
    if (pzSrf == nullptr)
        return Fail(__func__, 1, "No input NURBS surface ?");
    if (piFlag == nullptr)
        return Fail(__func__, 2, "NULL pointer for output");
    const size_t n = static_cast<size_t>(pzSrf->ucpnt) * static_cast<size_t>(pzSrf->vcpnt);
    *piFlag = 0;
    for (size_t i = 0; i < n; ++i) {
        // Negated so that a NaN weight counts as rational.
        if (!(std::fabs(pzSrf->cpnt[4 * i + 3] - 1.0) <= dTol)) {
            *piFlag = 1;
            break;
        }
    }
    return 0;
}

int ap_CheckRatCrv(double dTol, const NW_CURVE* pzCrv, int* piFlag)
{
    if (pzCrv == nullptr)
        return Fail(__func__, 1, "No input NURBS curve ?");
    if (piFlag == nullptr)
        return Fail(__func__, 2, "NULL pointer for output.");
    int32_t n = 4;
    // n becomes the number of doubles per control point, and the weight is the last of them: with
    // n = 4, the weight of point 2 is at 4 * 2 + 3 = 11. Two doubles leave no room for a weight,
    // hence the early 0.
    nwCalCmpCtp(pzCrv->dim, pzCrv->ratflg, &n);
    *piFlag = 0;
    if (n == 2)
        return 0;
    for (int32_t i = 0; i < pzCrv->ncpnt; ++i) {
        const double w = pzCrv->cpnt[static_cast<size_t>(n) * static_cast<size_t>(i) + static_cast<size_t>(n - 1)];
        if (!(std::fabs(w - 1.0) <= dTol)) {
            *piFlag = 1;
            break;
        }
    }
    return 0;
}

int ap_CheckRatCyl(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag)
{
    return RatRotational(__func__, pzTol, pzSrf, piUFlag, piVFlag);
}

int ap_CheckRatCone(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag)
{
    return RatRotational(__func__, pzTol, pzSrf, piUFlag, piVFlag);
}

// The true argument gives the direction chosen by rotprm the flag 1, since a circular arc needs
// weights to be exact. ap_CheckRatTcl passes false, which gives that direction 0.
int ap_CheckRatRvl(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag)
{
    return RatSwept(__func__, true, "Error in ap_CheckRatGeneral()", 11, pzTol, pzSrf, piUFlag, piVFlag);
}

int ap_CheckRatTcl(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, int* piUFlag, int* piVFlag)
{
    return RatSwept(__func__, false, "Error in ap_CheckRatGeneral().", 8, pzTol, pzSrf, piUFlag, piVFlag);
}

int nwStClsF(const ZB_TOL* pzTol, NW_CURVE* pzCrv)
{
    // A null pzTol must not be read here; nwStClsF2 rejects it, so the 0.0 is never used.
    return nwStClsF2(pzTol, pzTol != nullptr ? pzTol->pnttol : 0.0, pzCrv);
}

int nwStClsF2(const ZB_TOL* pzTol, double dDistTol, NW_CURVE* pzCrv)
{
    static const char* const kName = "nwStClsF";
    if (pzCrv == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "No input NURBS curve ?");
    if (pzCrv->clsflg != -1)
        return 0;
    const double t0 = pzCrv->knot[pzCrv->mord - 1];
    const double t1 = pzCrv->knot[pzCrv->ncpnt];
    double s[3], e[3];
    if (nwGtPtVc(pzTol, 0, t0, pzCrv, s, nullptr, nullptr) != 0)
        return Fail(kName, 2, "Error in nwGtPtVc");
    if (nwGtPtVc(pzTol, 0, t1, pzCrv, e, nullptr, nullptr) != 0)
        return Fail(kName, 3, "Error in nwGtPtVc");
    const double g = Dist(s, e);
    int iFlag = 0;
    if (!(g > dDistTol)) {
        double dLen = 0.0;
        // A small gap alone is not enough, because a curve shorter than the tolerance would pass
        // too. The length tells a loop from a short open piece.
        if (nwLenNbs2(pzTol, t0, t1, pzCrv, &dLen) != 0)
            return Fail(kName, 4, "Error in nwLenNbs2");
        // The quick estimate may come out short; the precise one decides.
        if (dLen < 2.0 * g && nwLenNbs(pzTol, t0, t1, pzCrv, &dLen) != 0)
            return Fail(kName, 5, "Error in nwLenNbs");
        // The undflw test comes first and keeps the division away from a zero length. A gap of 0.1
        // over a length of 0.14 gives 0.71 and the flag 0; over 3.9 it gives 0.026 and the flag 1.
        iFlag = dLen > pzTol->undflw && g / dLen <= 0.5 ? 1 : 0;
    }
    zbSetIntField(&pzCrv->chghdr, &pzCrv->clsflg, iFlag);
    return 0;
}

} // extern "C"
