/*
 * Moves the UV curves of a loop that are flagged as seam uses onto one of the two opposite sides
 * of the surface, and replaces the seam flag by the flag of that side or by 0. The side is read
 * from a reference curve found by walking the loop, either from where that curve ends or from its
 * flag. When no reference is found, or it ends between the sides, the curve's own control points
 * decide whether it is moved, and the other use of its edge, the loop's other curves or its
 * direction give the side. Moving rebuilds the curve with one coordinate constant. Curves are
 * treated in list order, and flags already replaced influence the search for later ones.
 */
#include "vuq_uv/ax_MaintainUVOfSeam.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_MaintainUVOfSeam";
const char* const NAME_ONE = "st_MaintainSeamUv";
enum : int { AX_RC_EXCEPTION = 99 };
// The first two mark curves still to be placed: SEAM_V holds v constant (coordinate 1), SEAM_U
// holds u constant (coordinate 0). The other four name the side a curve was placed on.
enum : int { SEAM_V = 5, SEAM_U = 6, V_START = 11, V_END = 12, U_START = 13, U_END = 14 };
// Bounds the walks around loop and edge rings, so a ring that does not lead back to its start
// cannot keep them running forever.
const int RING_LIMIT = 1000000;

bool IsClosed(int i)
{
    return i == 1 || i == 2;
}

// A failed check counts as not degenerate.
bool IsDegen(AX_ELEMENT* p)
{
    int b = 0;
    return ax_CheckUvcDegen(p, &b) == 0 && b == 1;
}

int FlagOf(AX_ELEMENT* p)
{
    int i = -1;
    ax_GetUvcBndFlag(p, &i);
    return i;
}

// A status of 0 gives null even when the getter delivers a pointer, so callers need just one test
// for usable geometry.
const NW_CURVE* Curve2DOf(AX_ELEMENT* p)
{
    int iStatus = 0;
    NW_CURVE* pz = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(p, &iStatus, &pz) != 0 || iStatus == 0)
        return nullptr;
    return pz;
}

// A failed step also gives null, which ends a walk in the same way as a missing neighbour.
AX_ELEMENT* Step(AX_ELEMENT* p, bool bBackward)
{
    AX_ELEMENT* q = nullptr;
    if ((bBackward ? ax_GetUvcPrevInLoop(p, &q) : ax_GetUvcNextInLoop(p, &q)) != 0)
        return nullptr;
    return q;
}

// What the search learned about the side: a curve whose end can be evaluated, or just a flag. The
// direction of the walk selects which terminal of that curve is read, and a degenerate curve
// passed on the way changes which coordinate is compared.
struct Reference {
    AX_ELEMENT* pzUvc = nullptr;  // null: only a flag is known
    int iFlag = 0;
    bool bBackward = true;
    bool bSawDegenerate = false;
};

// A walk from p (backward) or n (forward) for the first curve that tells
// the side; false when there is none.
bool Walk(AX_ELEMENT* c, AX_ELEMENT* pzFrom, bool bBackward, Reference* pz)
{
    // Only the first flag without geometry is remembered, and a later curve with geometry replaces
    // it: after flag 3 without a 2D curve, a curve with flag 0 that has one becomes the reference,
    // with flag 0.
    bool bRemembered = false;
    pz->bBackward = bBackward;
    const int iOwn = FlagOf(c);
    AX_ELEMENT* w = pzFrom;
    for (int k = 0; w != nullptr && w != c && k < RING_LIMIT; ++k, w = Step(w, bBackward)) {
        if (IsDegen(w)) {
            pz->bSawDegenerate = true;
            continue;
        }
        const int f = FlagOf(w);
        // Backward, any flag other than the curve's own will do, so a seam curve placed earlier in
        // this run can serve, its flag being replaced by then. Forward, curves still flagged 5 or
        // 6 are passed over, as their side is not settled.
        const bool bOther = bBackward ? f != iOwn : (f != SEAM_V && f != SEAM_U);
        if (!bOther)
            continue;
        if (Curve2DOf(w) != nullptr) {
            pz->pzUvc = w;
            pz->iFlag = f;
            return true;
        }
        if (!bRemembered) {
            bRemembered = true;
            pz->iFlag = f;
        }
    }
    return bRemembered;
}

bool GetCheckUvcp(AX_ELEMENT* c, int iSeam, Reference* pz)
{
    AX_ELEMENT* p = Step(c, true);
    AX_ELEMENT* n = Step(c, false);
    if (p == nullptr || n == nullptr)
        return false;
    // The previous curve is preferred. The next one is used when the previous is degenerate, and
    // when both are, only the curve directly before the degenerate one is looked at.
    if (!IsDegen(p))
        return Walk(c, p, true, pz);
    if (IsDegen(n)) {
        AX_ELEMENT* q = Step(p, true);
        if (q == nullptr)
            return false;
        const int f = FlagOf(q);
        // Partial sides count as whole ones: 12 becomes 2. A match on the seam's own pair of sides
        // needs no geometry, so the reference stays a bare flag.
        const int w = f > 10 ? f - 10 : f;
        pz->bBackward = true;
        if ((iSeam == SEAM_V && (w == 1 || w == 2)) || (iSeam == SEAM_U && (w == 3 || w == 4))) {
            pz->iFlag = f;
            return true;
        }
        // Without a matching side, only an unflagged curve with usable geometry is accepted; its
        // coordinates then have to tell the side.
        if (f != 0 || IsDegen(q) || Curve2DOf(q) == nullptr)
            return false;
        pz->pzUvc = q;
        pz->iFlag = 0;
        pz->bSawDegenerate = true;
        return true;
    }
    return Walk(c, n, false, pz);
}

// The 2D curve of c with coordinate k of every control point set to x.
int Rebuild(AX_ELEMENT* c, const NW_CURVE* pz2D, int k, double x, double dWeightTol, int iStatus)
{
    std::vector<double> v;
    for (int i = 0; i < pz2D->ncpnt; ++i) {
        double ad[4] = {0, 0, 0, 1};
        if (nwGetXYZW(pz2D, i, ad) != 0)
            return ax_Fail(NAME_ONE, 3, "nwGetXYZW");
        const double w = pz2D->ratflg != 0 ? ad[3] : 1.0;
        // Written as a negated comparison so that a NaN weight is refused too.
        if (pz2D->ratflg != 0 && !(w >= dWeightTol))
            return ax_Fail("st_ForceUvcGeomTo0", 7, "zero or negative weight");
        // Control points are stored multiplied by their weight, so the constant must be as well:
        // 0.5 at weight 2 is stored as 1. Without this a rational curve would leave the line.
        ad[k] = x * w;
        v.insert(v.end(), {ad[0], ad[1], ad[2], pz2D->ratflg != 0 ? ad[3] : 1.0});
    }
    NW_CURVE* pzNew = nullptr;
    // Order and knots are kept, so the curve keeps its parametrization and its course in the other
    // coordinate.
    if (nwStNURB2(pz2D->mord, pz2D->ncpnt, v.data(), pz2D->knot, 2, pz2D->ratflg != 0 ? 1 : 0, &pzNew) != 0 ||
        pzNew == nullptr)
        return ax_Fail(NAME_ONE, 8, "nwStNURB2");
    const st_uv::CurvePtr zNew(pzNew);
    if (ax_AttachUvcGeometry(c, pzNew, iStatus) != 0)
        return ax_Fail(NAME_ONE, 8, "ax_UpdateUvgGeometry");
    return 0;
}

// The side of the other use of c's edge on the same face, else of the
// loop's other boundary curves (with switch CHECK_LOOP_DIR), else of the
// loop's direction along the seam.
int ParamAndBndNew(AX_ELEMENT* c, int iSeam, const NW_CURVE* pz2D, const double r[4], double* pdValue, int* piFlag)
{
    int iDir = 1;
    if (ax_GetUvcDirectionFlag(c, &iDir) != 0)
        return ax_Fail("st_GetParamAndBndNew", 3, "ax_GetUvcDirectionFlag");
    st_uv::Uv a{}, b{};
    if (!st_uv::TerminalOf(pz2D, iDir, false, &a) || !st_uv::TerminalOf(pz2D, iDir, true, &b))
        return ax_Fail("st_GetParamAndBndNew", 3, "nwGetXYZW");
    AX_ELEMENT* pzFace = nullptr;
    ax_GetUvcFace(c, &pzFace);
    // A seam edge is used twice by the same face, and the two uses belong on opposite sides. If no
    // second use turns up, -1 remains, which matches no case below.
    int o = -1;
    AX_ELEMENT* w = nullptr;
    ax_GetUvcNextInEdge(c, &w);
    for (int k = 0; w != nullptr && w != c && k < RING_LIMIT; ++k) {
        AX_ELEMENT* pzOther = nullptr;
        if (ax_GetUvcFace(w, &pzOther) == 0 && pzOther == pzFace) {
            o = FlagOf(w);
            break;
        }
        if (ax_GetUvcNextInEdge(w, &w) != 0)
            break;
    }
    // Side from the loop's other whole boundary curves: the opposite line.
    auto OtherSide = [&]() {
        if (ax_GetSwitch(AX_SW_CHECK_LOOP_DIR, nullptr) == 0)
            return -1;
        AX_ELEMENT* pzLoop = nullptr;
        std::vector<AX_ELEMENT*> v;
        if (ax_GetUvcLoop(c, &pzLoop) != 0 || !st_uv::ListOf(pzLoop, AX_LIST_LOOP_UVC, &v))
            return -1;
        for (AX_ELEMENT* p : v) {
            const int f = p == c ? -1 : FlagOf(p);
            // The two sides of a pair add up to 3 for v and to 7 for u, so the subtraction gives
            // the opposite one: 1 becomes 2, 3 becomes 4.
            if (iSeam == SEAM_V && (f == 1 || f == 2))
                return 3 - f;
            if (iSeam == SEAM_U && (f == 3 || f == 4))
                return 7 - f;
        }
        return -1;
    };
    const double vMin = r[2], vMax = r[3], uMin = r[0], uMax = r[1];
    if (iSeam == SEAM_V) {
        // The opposite side is taken in the same kind: a whole side (1) gives the whole side 2, a
        // partial one (11) gives the partial side 12.
        switch (o) {
        case 1: *pdValue = vMax; *piFlag = 2; return 0;
        case 2: *pdValue = vMin; *piFlag = 1; return 0;
        case 11: *pdValue = vMax; *piFlag = V_END; return 0;
        case 12: *pdValue = vMin; *piFlag = V_START; return 0;
        default: break;
        }
        const int iSide = OtherSide();
        // Without a known side the direction decides, as in a counterclockwise run around the
        // parameter rectangle: growing u lies on v-min, falling u on v-max. From u = 0 to u = 1
        // the curve goes to v-min with flag 11.
        const bool bStart = iSide == 1 || (iSide != 2 && b[0] > a[0]);
        *pdValue = bStart ? vMin : vMax;
        *piFlag = bStart ? V_START : V_END;
        return 0;
    }
    if (iSeam == SEAM_U) {
        switch (o) {
        case 3: *pdValue = uMax; *piFlag = 4; return 0;
        case 4: *pdValue = uMin; *piFlag = 3; return 0;
        case 13: *pdValue = uMax; *piFlag = U_END; return 0;
        case 14: *pdValue = uMin; *piFlag = U_START; return 0;
        default: break;
        }
        const int iSide = OtherSide();
        // The same run has growing v on u-max and falling v on u-min; equal end values count as
        // growing.
        const bool bEnd = iSide == 4 || (iSide != 3 && a[1] <= b[1]);
        *pdValue = bEnd ? uMax : uMin;
        *piFlag = bEnd ? U_END : U_START;
        return 0;
    }
    return ax_Fail("st_GetParamAndBndNew", 21, "internal error");
}

// Onto the seam line its own control points lie near, when they all do.
int ForceUvcGeomTo0(AX_ELEMENT* c, int iSeam, const double adInner[2], const double r[4], double dWeightTol)
{
    const NW_CURVE* pz2D = Curve2DOf(c);
    if (pz2D == nullptr)
        return ax_Fail("st_ForceUvcGeomTo0", 6, "internal logic error");
    const int k = iSeam == SEAM_V ? 1 : 0;
    for (int i = 0; i < pz2D->ncpnt; ++i) {
        double ad[4] = {0, 0, 0, 1};
        if (nwGetXYZW(pz2D, i, ad) != 0)
            return ax_Fail("st_ForceUvcGeomTo0", 3, "nwGetXYZW");
        // Undoes the weighting before the comparison. A zero weight is treated as 1 here to avoid
        // dividing by zero.
        const double x = ad[k] / (pz2D->ratflg != 0 && ad[3] != 0.0 ? ad[3] : 1.0);
        // One control point between the bands, limits included, is enough to show that the curve
        // is not on a seam line. It keeps its shape and becomes an ordinary curve with flag 0.
        if (x >= adInner[0] && x <= adInner[1]) {
            if (ax_SetUvcBndFlag(c, 0) != 0)
                return ax_Fail("st_ForceUvcGeomTo0", 8, "ax_SetUvcBndFlag");
            return 0;
        }
    }
    double dValue = 0.0;
    int iFlag = 0, iStatus = 0;
    if (const int iRc = ParamAndBndNew(c, iSeam, pz2D, r, &dValue, &iFlag))
        return iRc;
    // The rebuilt curve keeps its present geometry status here, whereas the path with a reference
    // uses the status passed in by the caller.
    if (ax_GetUvcGeomStatus(c, &iStatus) != 0)
        return ax_Fail("st_ForceUvcGeomTo0", 3, "ax_GetUvcGeomStatus");
    if (const int iRc = Rebuild(c, pz2D, k, dValue, dWeightTol, iStatus))
        return iRc;
    // Set after the rebuild, so a failure there leaves the seam flag in place.
    if (ax_SetUvcBndFlag(c, iFlag) != 0)
        return ax_Fail("st_ForceUvcGeomTo0", 8, "ax_SetUvcBndFlag");
    return 0;
}

// The parameter band beside each seam line that lies within the gap
// tolerance of it in space: the tolerance over the surface's length per
// unit parameter across direction k, at least the UV tolerance.
double SeamBand(const double adTol[3], const NF_SURFACE* s, int k, const double r[4], double dGapTol, double dUvTol)
{
    const int nStep = 16;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The length is measured along one line only, in the middle of the other parameter range, as
    // the sum of 16 chords.
    const double dWidth = r[2 * k + 1] - r[2 * k], dOther = 0.5 * (r[2 * (1 - k)] + r[2 * (1 - k) + 1]);
    double dLength = 0.0, adPrev[3] = {0, 0, 0};
    for (int i = 0; i <= nStep; ++i) {
        const double t = r[2 * k] + dWidth * i / nStep;
        double p[3];
        if (nfGtPtVc(&zTol, 0, k == 0 ? t : dOther, k == 0 ? dOther : t, s, p, nullptr, nullptr) != 0)
            return std::max(dUvTol, 1e-3 * dWidth);
        if (i > 0)
            dLength += std::sqrt((p[0] - adPrev[0]) * (p[0] - adPrev[0]) + (p[1] - adPrev[1]) * (p[1] - adPrev[1]) +
                                 (p[2] - adPrev[2]) * (p[2] - adPrev[2]));
        std::copy(p, p + 3, adPrev);
    }
    // With a parameter width of 1, a length of 20 and a gap tolerance of 0.01 the band is 0.0005.
    // A line collapsed to a point has no length to divide by and gets a thousandth of the width.
    const double dBand = dLength > 0.0 ? dGapTol * dWidth / dLength : 1e-3 * dWidth;
    // The cap of a quarter on each side leaves at least half of the width between the bands, so
    // low and high cannot overlap.
    return std::min(std::max(dBand, dUvTol), 0.25 * dWidth);
}

int MaintainSeamUv(AX_ELEMENT* c, int iSeam, int iStatus)
{
    _AX_MODEL* pzModel = ax_GetModel();
    double adTol[3], dUvTol = 0.0, dWeightTol = 0.0;
    NF_SURFACE* s = nullptr;
    // Order u-min, u-max, v-min, v-max, so that r[2 * k] and r[2 * k + 1] bound coordinate k.
    double r[4];
    if (ax_GetModelCalcTolerances(pzModel, adTol) != 0 || ax_GetModelUVTolerance(pzModel, 0, &dUvTol) != 0 ||
        ax_GetModelTolerance(pzModel, 1, &dWeightTol) != 0 || ax_GetUvcSurfaceGeometryPtr(c, &s) != 0 ||
        s == nullptr || gm_GetSurfParamRange(s, &r[0], &r[1], &r[2], &r[3]) != 0)
        return ax_Fail(NAME_ONE, 4, "ax_GetModelCalcTolerances");
    const int k = iSeam == SEAM_V ? 1 : 0;
    double dCoinc = 0.0, dTol0 = 0.0;
    if (ax_GetModelTolCoincOrg(pzModel, &dCoinc) != 0 || ax_GetModelTolerance(pzModel, 0, &dTol0) != 0)
        return ax_Fail(NAME_ONE, 4, "ax_GetModelTolCoincOrg");
    // The gap is the largest of three tolerances, so an end that counts as coincident under the
    // loosest of them still falls into a band.
    const double dBand = SeamBand(adTol, s, k, r, std::max({dCoinc, dTol0, adTol[2]}), dUvTol);
    // Coordinates below the inner range lie on the start line, above it on
    // the end line.
    const double adInner[2] = {r[2 * k] + dBand, r[2 * k + 1] - dBand};
    Reference z;
    if (!GetCheckUvcp(c, iSeam, &z))
        return ForceUvcGeomTo0(c, iSeam, adInner, r, dWeightTol);
    double pu = 0.0, pv = 0.0;
    if (z.pzUvc != nullptr) {
        int iDir = 1;
        if (ax_GetUvcDirectionFlag(z.pzUvc, &iDir) != 0)
            return ax_Fail(NAME_ONE, 3, "ax_GetUvcDirectionFlag");
        st_uv::Uv uv{};
        if (!st_uv::TerminalOf(Curve2DOf(z.pzUvc), iDir, z.bBackward, &uv))
            return ax_Fail(NAME_ONE, 3, "nwGetXYZW");
        pu = uv[0];
        pv = uv[1];
    } else {
        // A bare flag puts the seam opposite to it: flag 11 becomes 1, v-min, and gives the v-max
        // value. Both coordinates get the value, so it is found whichever one is compared below.
        const int f = z.iFlag > 10 ? z.iFlag - 10 : z.iFlag;
        if (iSeam == SEAM_V && (f == 1 || f == 2))
            pu = pv = f == 1 ? r[3] : r[2];
        else if (iSeam == SEAM_U && (f == 3 || f == 4))
            pu = pv = f == 3 ? r[1] : r[0];
        else
            return ax_Fail(NAME_ONE, 5, "cannot determine");
    }
    // Which coordinate tells the side, and which side low and high give.
    double x = 0.0;
    bool bLowIsStart = true;
    if (!z.bSawDegenerate) {
        x = iSeam == SEAM_V ? pv : pu;
    } else {
        x = iSeam == SEAM_V ? pu : pv;
        bLowIsStart = iSeam == SEAM_V ? z.bBackward : !z.bBackward;
    }
    // The reference ends between the bands and so touches neither seam line; it cannot tell the
    // side.
    if (x >= adInner[0] && x <= adInner[1])
        return ForceUvcGeomTo0(c, iSeam, adInner, r, dWeightTol);
    // True for a low value where low means start, and also for a high value where low means end.
    const bool bStart = (x < adInner[0]) == bLowIsStart;
    const int iSide = iSeam == SEAM_V ? (bStart ? V_START : V_END) : (bStart ? U_START : U_END);
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], s, &iU, &iV) != 0)
        return ax_Fail(NAME_ONE, 4, "gm_CheckNbfOpnCls");
    // A degenerate curve gets the flag alone; its geometry is left as it is.
    if (!IsDegen(c)) {
        const NW_CURVE* pz2D = Curve2DOf(c);
        if (pz2D == nullptr)
            return ax_Fail(NAME_ONE, 6, "internal logic error");
        if (const int iRc = Rebuild(c, pz2D, k, bStart ? r[2 * k] : r[2 * k + 1], dWeightTol, iStatus))
            return iRc;
    }
    // A surface that is open in this direction has no seam, so the curve is flagged 0 there
    // instead of with a side.
    if (ax_SetUvcBndFlag(c, IsClosed(k == 0 ? iU : iV) ? iSide : 0) != 0)
        return ax_Fail(NAME_ONE, 8, "ax_SetUvcBndFlag");
    return 0;
}

} // namespace

int ax_MaintainUVOfSeam(AX_ELEMENT* pzLoop, int iStatus)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pzLoop == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        // The curves are collected before any is changed, so the replaced geometry and flags
        // cannot disturb the iteration.
        std::vector<AX_ELEMENT*> v;
        if (!st_uv::ListOf(pzLoop, AX_LIST_LOOP_UVC, &v))
            return ax_Fail(NAME, 2, "ax_GetLoopFirstUvc");
        for (AX_ELEMENT* c : v) {
            const int f = FlagOf(c);
            if (f != SEAM_V && f != SEAM_U)
                continue;
            // The first failure ends the run with that curve's code, and curves placed before it
            // keep their new geometry and flags.
            if (const int iRc = MaintainSeamUv(c, f, iStatus))
                return ax_Fail(NAME, iRc, NAME_ONE);
        }
        return 0;
    });
}
