/*
 * Computes the section of a surface patch with a plane by recursive subdivision. A patch is first
 * sorted by the side of the plane its control points lie on, then its four boundary curves are
 * crossed with the plane. Two usable crossings are joined by a fitted curve or, when they
 * coincide, by a single point; other patterns mostly split the patch and repeat the work on its
 * two children. Results stay in the tree of patches, where the first child's crossing on a split
 * line is handed to the second, so the first must be finished before the second starts. Errors
 * that the recursion recovers from are dropped back to a mark taken on entry.
 */
#include "nurbs/it/itTsfPlnIntersect.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/it/collect_curves.h"
#include "nurbs/it/itPlnCrv.h"
#include "nurbs/it/itTsfPlnCheck.h"
#include "nurbs/it/itTsfPlnInternal.h"
#include "nurbs/it/itTsfPlnSegment.h"
#include "nurbs/it/split_patch.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_dump.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using itpln::Dist3;

const char kName[] = "itTsfPln/intersect";

// Boundary states.
enum {
    // The numeric order matters: when a u- and a v-boundary report the same corner, the states are
    // compared and the lower one keeps the crossing.
    kPoleCrossed = 1,   // degenerate, in the plane, crossing 1% inside
    kPoleInPlane = 2,   // degenerate, in the plane, no crossing inside
    kPoleApart = 3,     // degenerate, not in the plane
    kInPlane = 4,       // the boundary lies in the plane
    kCrossed = 5,       // crossing points
    kNotCrossed = 6     // no crossing
};

// Parameter box of a patch surface.
struct Box {
    // The valid range runs from knot[order - 1] to knot[count]: order 2 with two points and knots
    // 0, 0, 1, 1 gives knot[1] = 0 and knot[2] = 1.
    double u0, u1, v0, v1;
    explicit Box(const NF_SURFACE* s)
        : u0(s->uknot[s->uord - 1]), u1(s->uknot[s->ucpnt]), v0(s->vknot[s->vord - 1]), v1(s->vknot[s->vcpnt])
    {
    }
    // The index k follows the order u0, u1, v0, v1 used for bndflg, bndpnt, bndprm and BndSlot, so
    // k < 2 means a boundary at constant u and an even k the lower end.
    double Bnd(int k) const { return k == 0 ? u0 : k == 1 ? u1 : k == 2 ? v0 : v1; }
};

// Hands out the address of the slot, not the curve, so that intersect can store a newly built
// boundary curve in the surface.
NW_CURVE** BndSlot(NF_SURFACE* s, int k)
{
    switch (k) {
    case 0:
        return &s->u0bndcv;
    case 1:
        return &s->u1bndcv;
    case 2:
        return &s->v0bndcv;
    default:
        return &s->v1bndcv;
    }
}

// Crossings of the plane with a curve, copied into a vector (the block of
// itPlnCrv freed here on every path).
int PlaneCurve(const IT_PLANE_DATA* pzPln, double dPcPnt, double dPcUfl, const NW_CURVE* pzCv,
               std::vector<IT_PLANE_CURVE_POINT>& aPnt, int32_t* piInPlane)
{
    const ZB_TOL zPair = {dPcPnt, dPcUfl, 2.0 * dPcPnt};
    int32_t n = 0;
    IT_PLANE_CURVE_POINT* pz = nullptr;
    const int iRc = itPlnCrv(&zPair, pzPln->plane, pzCv, &n, &pz, piInPlane);
    aPnt.clear();
    // Running out of memory is reported as -1 to keep it apart from the codes of itPlnCrv; callers
    // test for a negative result first and for other nonzero codes after that.
    if (iRc == 0 && n > 0 && !zb::Resize(aPnt, static_cast<size_t>(n))) {
        std::free(pz);
        return -1;
    }
    for (int32_t i = 0; iRc == 0 && i < n; ++i)
        aPnt[static_cast<size_t>(i)] = pz[i];
    std::free(pz);
    return iRc;
}

// A single-point curve (type -1) at the point.
NW_CURVE* PointCurve(const double adTol[3], const double adP[3])
{
    // The curve starts as a line from the point to itself and is then marked with type -1. The
    // result is null when the line cannot be made, and the callers check for that.
    NW_CURVE* c = create_line_cv(adTol, adP, adP);
    if (c != nullptr)
        zbSetIntField(&c->chghdr, &c->type, -1);
    return c;
}

// Appends the failing child's surface to ProblemSur<counter>.sfdbg when the
// thread's dump counter is set. The name is made from the counter alone.
void ProblemDump(const IT_PATCH* pzChild)
{
    uint32_t* pu = zbGetDumpCounter();
    if (pu == nullptr || *pu == 0 || pzChild == nullptr || pzChild->surf == nullptr)
        return;
    char acFile[64];
    std::snprintf(acFile, sizeof(acFile), "ProblemSur%d.sfdbg", static_cast<int>(*pu));
    // The counter moves on before the write, so a number is used up even if writing fails: 7 gives
    // ProblemSur7.sfdbg and the next dump gets 8.
    ++*pu;
    const int32_t nMark = zb::ErrorMark();
    // A failed dump must not bury the error that caused it, so just the messages pushed by the
    // dump are removed.
    if (nfDbgNbf(acFile, pzChild->surf) != 0)
        zb::DropErrorsTo(nMark);
}

// Frees the pieces of a patch whose fit failed.
void DropPieces(IT_PATCH* p)
{
    // The curves are freed but the arrays holding them stay; ncv = 0 then marks them as empty.
    for (int32_t i = 0; i < p->ncv; ++i) {
        if (p->uvcv != nullptr && p->uvcv[i] != nullptr)
            nwFreNbs(&p->uvcv[i]);
        if (p->xyzcv != nullptr && p->xyzcv[i] != nullptr)
            nwFreNbs(&p->xyzcv[i]);
    }
    p->ncv = 0;
}

// A patch yielding "in plane" gets its centre point.
void CenterOnInPlane(IT_PATCH* c, int32_t nMark, const IT_PLANE_DATA* pzPln, const double adTol[3], double b)
{
    // Being in the plane is a result and not a failure, so whatever was pushed since the mark is
    // removed before the point is tried.
    zb::DropErrorsTo(nMark);
    add_center_point(c, pzPln, adTol, b);
}

// Corner follow-up: after a curve from a u-boundary to a v-boundary the rest
// of the patch may hold further curves. The patch is cut around the box of
// the combined curve and the three parts beside it are examined.
int CornerFollowUp(IT_PATCH* pzPatch, const IT_PLANE_DATA* pzPln, const double adTol[3], double dPcPnt,
                   double dPcUfl, double b, int32_t nMark)
{
    // The caller has already stored the combined curve in uvcmb; its box in parameter space is
    // what the cuts go around.
    const Box B(pzPatch->surf);
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    double lo[3], hi[3];
    if (nwBoxNbs(&zTol, pzPatch->uvcmb, lo, hi) != 0)
        return IT_ISECT_CHILD;
    // The cuts keep a margin of 1% of the range, but at least 1e-4, from the curve's box: a range
    // of 1 gives 0.01, a range of 0.001 gives 1e-4.
    const double mu = std::max(0.01 * (B.u1 - B.u0), 1e-4), mv = std::max(0.01 * (B.v1 - B.v0), 1e-4);
    // Split with a preset direction; 1 stop (refused or no child), 0 done.
    auto Split = [&](IT_PATCH* p, int iDir, double dPrm, int* piRc) {
        p->spldir = iDir;
        p->splprm = dPrm;
        const int iRc = split_patch(p, adTol);
        // A refused split stops the follow-up with *piRc still 0, so the curve already found
        // stands and the caller reports success.
        if (iRc == IT_SPLIT_REFUSED) {
            zb::DropErrorsTo(nMark);
            return 1;
        }
        if (iRc != IT_SPLIT_DONE) {
            *piRc = zb::Fail(kName, IT_ISECT_SPLIT, "error in nwBrkNb2");
            return 1;
        }
        return p->child1 == nullptr || p->child2 == nullptr ? 1 : 0;
    };
    int iRc = 0;
    bool bBoxInSecond = false;
    // Room below the box is tried first. A curve over u 0.3 to 1 in the range 0 to 1 is cut at
    // 0.29 and lies in the second child; one over 0 to 0.4 is cut at 0.41 and lies in the first.
    if (lo[0] - mu > B.u0) {
        bBoxInSecond = true;
        if (Split(pzPatch, IT_SPLIT_AT_U, lo[0] - mu, &iRc) != 0)
            return iRc;
    } else if (hi[0] + mu < B.u1) {
        if (Split(pzPatch, IT_SPLIT_AT_U, hi[0] + mu, &iRc) != 0)
            return iRc;
    } else {
        // The box with its margin fills the whole u range, so nothing is left beside the curve in
        // u and no cut is made.
        return 0;
    }
    IT_PATCH* pzBoxChild = bBoxInSecond ? pzPatch->child2 : pzPatch->child1;
    IT_PATCH* pzOther = bBoxInSecond ? pzPatch->child1 : pzPatch->child2;
    double dV = 0.0;
    bool bBoxInSecondV = false;
    if (lo[1] - mv > B.v0) {
        dV = lo[1] - mv;
        bBoxInSecondV = true;
    } else if (hi[1] + mv < B.v1) {
        dV = hi[1] + mv;
    } else {
        return 0;
    }
    // Both halves are cut at the same v, which gives four parts with the curve's box inside
    // exactly one of them.
    if (Split(pzBoxChild, IT_SPLIT_AT_V, dV, &iRc) != 0 || Split(pzOther, IT_SPLIT_AT_V, dV, &iRc) != 0)
        return iRc;
    // The part holding the box is left out, since its curve is known: with the box in the second
    // half in v, the first half of pzBoxChild is the rest.
    IT_PATCH* apzRest[3] = {bBoxInSecondV ? pzBoxChild->child1 : pzBoxChild->child2, pzOther->child1,
                            pzOther->child2};
    for (IT_PATCH* c : apzRest) {
        // Each part is examined as a patch of its own, with no boundary row to leave out.
        const int iSub = intersect(c, pzPln, adTol, dPcPnt, dPcUfl, b, -1);
        if (iSub == IT_ISECT_IN_PLANE)
            CenterOnInPlane(c, nMark, pzPln, adTol, b);
        else if (iSub != 0)
            return IT_ISECT_CHILD;
    }
    return 0;
}

} // namespace

extern "C" {

// Ordering function for qsort, ascending in t. It compares instead of returning the difference,
// because parameters such as 0.2 and 0.6 differ by less than 1 and the difference would turn to 0
// as an int.
int st_CompareIntPntParam(const void* pA, const void* pB)
{
    const double a = static_cast<const IT_PLANE_CURVE_POINT*>(pA)->t;
    const double b = static_cast<const IT_PLANE_CURVE_POINT*>(pB)->t;
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Sorts the surface by its control points instead of by its own points: with positive weights the
// surface lies in their convex hull, so a net strictly on one side cannot meet the plane. The
// converse does not hold, and a net that crosses may belong to a surface that does not. iSkipRow 0
// to 3 leaves out the control points of boundary u0, u1, v0 or v1, any other value none.
int classify_surface(const NF_SURFACE* pzSrf, const IT_PLANE_DATA* pzPln, double dWgtTol, double dDistTol,
                     int iSkipRow, int* piClass)
{
    static const char kCls[] = "classify_surface";
    if (piClass == nullptr || pzSrf == nullptr || pzPln == nullptr || pzSrf->cpnt == nullptr)
        return zb::Fail(kCls, 1, "null pointer");
    const bool bRat = pzSrf->uratflg != 0 || pzSrf->vratflg != 0;
    bool bOn = false, bAbove = false, bBelow = false;
    for (int32_t j = 0; j < pzSrf->vcpnt; ++j) {
        for (int32_t i = 0; i < pzSrf->ucpnt; ++i) {
            if ((iSkipRow == 0 && i == 0) || (iSkipRow == 1 && i == pzSrf->ucpnt - 1) ||
                (iSkipRow == 2 && j == 0) || (iSkipRow == 3 && j == pzSrf->vcpnt - 1))
                continue;
            // Control points are stored with u running fastest, four numbers each, whether or not
            // the surface is rational.
            const double* q = pzSrf->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * pzSrf->ucpnt) * 4;
            double P[3] = {q[0], q[1], q[2]};
            if (bRat) {
                // The coordinates are divided by the weight next, so a weight below dWgtTol in
                // size is an error rather than a huge point.
                if (std::fabs(q[3]) < dWgtTol)
                    return zb::Fail(kCls, 2, "zero weight");
                for (double& x : P)
                    x /= q[3];
            }
            double f = 0.0;
            plane_dist(pzPln, P, 0.0, &f);
            // The comparison is strict: a point exactly dDistTol away already counts as above or
            // below.
            if (std::fabs(f) < dDistTol)
                bOn = true;
            else if (f > 0.0)
                bAbove = true;
            else
                bBelow = true;
            // Points on both sides settle the class whatever else is on the plane, so the
            // remaining points are not read.
            if (bAbove && bBelow) {
                *piClass = IT_CLS_CROSSES;
                return 0;
            }
        }
    }
    // At most one of bAbove and bBelow is set here. Heights 0, 1, 3 give TOUCHES, heights 1, 2, 3
    // APART and heights 0, 0, 0 IN_PLANE; nothing set at all means that each point was skipped.
    if (bBelow)
        *piClass = bOn ? IT_CLS_TOUCHES : IT_CLS_APART;
    else if (bOn && bAbove)
        *piClass = IT_CLS_TOUCHES;
    else if (bOn)
        *piClass = IT_CLS_IN_PLANE;
    else if (bAbove)
        *piClass = IT_CLS_APART;
    else
        return zb::Fail(kCls, 3, "no control point examined");
    return 0;
}

// Same sorting as classify_surface, applied to the control polygon of a curve and without a row to
// leave out.
int classify_curve(const NW_CURVE* pzCrv, const IT_PLANE_DATA* pzPln, double dWgtTol, double dDistTol, int* piClass)
{
    static const char kCls[] = "classify_curve";
    if (piClass == nullptr || pzCrv == nullptr || pzPln == nullptr || pzCrv->cpnt == nullptr)
        return zb::Fail(kCls, 1, "null pointer");
    const int32_t nc = zb::Components(pzCrv);
    // With two components per point there is no room for a weight, so such a curve is read as
    // non-rational even if its flag is set.
    const bool bRat = pzCrv->ratflg != 0 && nc != 2;
    bool bOn = false, bAbove = false, bBelow = false;
    for (int32_t i = 0; i < pzCrv->ncpnt; ++i) {
        const double* q = pzCrv->cpnt + static_cast<size_t>(i) * nc;
        // A z coordinate exists just for four components (x, y, z, w); shorter points are placed
        // at z = 0, and a third component serves as the weight of a rational curve.
        double P[3] = {q[0], q[1], nc == 4 ? q[2] : 0.0};
        if (bRat) {
            const double w = q[nc - 1];
            if (std::fabs(w) < dWgtTol)
                return zb::Fail(kCls, 2, "zero weight");
            for (double& x : P)
                x /= w;
        }
        double f = 0.0;
        plane_dist(pzPln, P, 0.0, &f);
        if (std::fabs(f) < dDistTol)
            bOn = true;
        else if (f > 0.0)
            bAbove = true;
        else
            bBelow = true;
        if (bAbove && bBelow) {
            *piClass = IT_CLS_CROSSES;
            return 0;
        }
    }
    // As for surfaces, one side at most is set after the loop; the last branch is reached when the
    // curve has no control points.
    if (bBelow)
        *piClass = bOn ? IT_CLS_TOUCHES : IT_CLS_APART;
    else if (bOn && bAbove)
        *piClass = IT_CLS_TOUCHES;
    else if (bOn)
        *piClass = IT_CLS_IN_PLANE;
    else if (bAbove)
        *piClass = IT_CLS_APART;
    else
        return zb::Fail(kCls, 3, "no control point examined");
    return 0;
}

// iDir 1 holds u at dVal and gives a curve running along v, 0 the reverse; the callers pass 1 for
// the boundaries u0 and u1.
int create_iso_cv(const NF_SURFACE* pzSrf, int iDir, double dVal, NW_CURVE** ppzCv)
{
    const int iRc = iDir == 1 ? nfVisoCv(pzSrf, dVal, ppzCv) : nfUisoCv(pzSrf, dVal, ppzCv);
    if (iRc != 0)
        return iRc;
    NW_CURVE* c = *ppzCv;
    // Type -1 is also the mark of a single-point curve (see PointCurve), so an iso curve is given
    // a proper type: a line for two control points, general for more.
    if (c != nullptr && c->type == -1)
        zbSetIntField(&c->chghdr, &c->type, c->ncpnt == 2 ? NW_TYPE_LINE : NW_TYPE_GENERAL);
    return 0;
}

// Records the middle of the parameter box as a single-point result. Failures on the way are
// silent: the error stack is put back and the patch stays without a point.
void add_center_point(IT_PATCH* pzPatch, const IT_PLANE_DATA* pzPln, const double adTol[3], double dDistTol)
{
    // A patch that already has a combined curve is left alone, so a found section is not replaced
    // by a point.
    if (pzPatch == nullptr || pzPatch->surf == nullptr || pzPatch->uvcmb != nullptr || pzPln == nullptr)
        return;
    const Box B(pzPatch->surf);
    const double adUv[3] = {0.5 * (B.u0 + B.u1), 0.5 * (B.v0 + B.v1), 0.0};
    double S[3];
    const int32_t nMark = zb::ErrorMark();
    if (nfSfVect(pzPatch->surf, adUv[0], adUv[1], 0, S, nullptr, nullptr) != 0) {
        zb::DropErrorsTo(nMark);
        return;
    }
    // The centre is stored just when plane_dist accepts it under dDistTol; a patch whose centre is
    // off the plane gets nothing.
    if (plane_dist(pzPln, S, dDistTol, nullptr) == 0)
        return;
    NW_CURVE* pzXyz = PointCurve(adTol, S);
    NW_CURVE* pzUv = PointCurve(adTol, adUv);
    // The two curves are stored as a pair or not at all, so one that was made is freed when the
    // other is missing.
    if (pzXyz == nullptr || pzUv == nullptr) {
        nwFreNbs(&pzXyz);
        nwFreNbs(&pzUv);
        zb::DropErrorsTo(nMark);
        return;
    }
    // uvcmb is known to be null here, but xyzcmb may hold a curve that would be lost when the slot
    // is overwritten.
    if (pzPatch->xyzcmb != nullptr)
        nwFreNbs(&pzPatch->xyzcmb);
    pzPatch->uvcmb = pzUv;
    pzPatch->xyzcmb = pzXyz;
    // The combined pair stands alone: the piece arrays stay as they are.
    if (pzPatch->ncv == 0)
        pzPatch->ncv = 1;
}

// Starts the recursive fitting with a fresh depth counter and with straight lines allowed. The
// counter is passed by address, so it is shared by the whole recursion below this call.
int fit_cv(IT_PATCH* pzPatch, const IT_PLANE_DATA* pzPln, int iOnBoundary, const double adTol[3], double dPcPnt,
           double dPcUfl, double dDistTol, const double adUv0[3], const double adUv1[3], const double adP0[3],
           const double adP1[3], const double adSu0[3], const double adSv0[3], const double adSu1[3],
           const double adSv1[3], const double adBox[4], int* piDirCode)
{
    int iDepth = 0;
    return st_fit_cv(pzPatch, pzPln, 1, iOnBoundary, adTol, dPcPnt, dPcUfl, dDistTol, adUv0, adUv1, adP0, adP1,
                     adSu0, adSv0, adSu1, adSv1, adBox, &iDepth, piDirCode);
}

// Works in numbered steps: sort the net, find the state of each boundary, then join, split or
// stop. iSkip names a boundary whose in-plane section was already recorded by the parent, or is
// -1. Besides 0 and the error codes it returns IT_ISECT_IN_PLANE, which callers turn into a centre
// point and treat as success.
int intersect(IT_PATCH* pzPatch, const IT_PLANE_DATA* pzPln, const double adTol[3], double dPcPnt, double dPcUfl,
              double dDistTol, int iSkip)
{
    // No patch means nothing to do and is not an error, unlike a patch without a surface.
    if (pzPatch == nullptr)
        return 0;
    NF_SURFACE* s = pzPatch->surf;
    if (s == nullptr || pzPln == nullptr || adTol == nullptr)
        return IT_ISECT_CLS_NET;
    // Short names for the limits: p point tolerance, f fitting tolerance, e underflow (also the
    // smallest weight accepted), b distance at which a point counts as on the plane.
    const double p = adTol[0], f = adTol[2], e = dPcUfl, b = dDistTol;
    const int32_t nMark = zb::ErrorMark();

    // 1. The whole net against the plane.
    int iCls = 0, iCls2 = 0;
    if (classify_surface(s, pzPln, e, b, -1, &iCls) != 0)
        return IT_ISECT_CLS_NET;
    // The second sorting leaves out the row of the boundary already dealt with, to see whether the
    // rest still reaches the plane.
    if (iSkip >= 0 && classify_surface(s, pzPln, e, b, iSkip, &iCls2) != 0)
        return IT_ISECT_CLS_NET;
    if (iCls == IT_CLS_IN_PLANE)
        return IT_ISECT_IN_PLANE;
    if (iCls == IT_CLS_APART)
        return 0;
    // The patch meets the plane just along the recorded boundary. With row heights 0, 1, 3 and the
    // first row skipped, the full net touches but the rest is apart, so there is nothing to add.
    if (iCls == IT_CLS_TOUCHES && iSkip >= 0 && iCls2 == IT_CLS_APART)
        return 0;

    // 2-3. Boundary curves and their states.
    const Box B(s);
    int aiState[4] = {0, 0, 0, 0};
    std::vector<IT_PLANE_CURVE_POINT> aaPnt[4];
    for (int k = 0; k < 4; ++k) {
        NW_CURVE** ppzBnd = BndSlot(s, k);
        // Missing boundary curves are built once and kept in the surface's slot, so they are not
        // freed in this function.
        if (*ppzBnd == nullptr) {
            NW_CURVE* pzNew = nullptr;
            if (create_iso_cv(s, k < 2 ? 1 : 0, B.Bnd(k), &pzNew) != 0 || pzNew == nullptr)
                return zb::Fail(kName, IT_ISECT_ISO, "error in createing iso curve");
            *ppzBnd = pzNew;
        }
        const NW_CURVE* pzBnd = *ppzBnd;
        int iDegn = 0;
        if (nwCvDegn(pzBnd, &iDegn) != 0)
            return IT_ISECT_DEGN;
        const int iFlag = pzPatch->bndflg[k];
        // A preset flag comes with the patch and saves crossing this boundary again. The state is
        // set but aaPnt[k] stays empty, which the later steps have to allow for.
        if (iFlag == IT_BND_NO_CROSSING) {
            aiState[k] = iDegn != 0 ? kPoleApart : kNotCrossed;
            continue;
        }
        if (iFlag == IT_BND_CROSSING) {
            aiState[k] = iDegn != 0 ? kPoleCrossed : kCrossed;
            continue;
        }
        int iBndCls = 0;
        if (classify_curve(pzBnd, pzPln, e, b, &iBndCls) != 0)
            return IT_ISECT_CLS_BND;
        const bool bInPlane = iBndCls == IT_CLS_IN_PLANE;
        if (!bInPlane && iDegn == 0) {
            int32_t iCvInPlane = 0;
            const int iRc = PlaneCurve(pzPln, dPcPnt, dPcUfl, pzBnd, aaPnt[k], &iCvInPlane);
            if (iRc < 0)
                return IT_ISECT_MEMORY;
            if (iRc != 0)
                return zb::Fail(kName, IT_ISECT_PLNCRV, "error in itPlnCrv()");
            std::vector<IT_PLANE_CURVE_POINT>& a = aaPnt[k];
            const double t0 = pzBnd->knot[pzBnd->mord - 1], t1 = pzBnd->knot[pzBnd->ncpnt];
            // On a curve whose range is not 0 to 1, with two or more crossings, those at its ends
            // are dropped: for a range of 0 to 0.5, hits at 0 and 0.2 leave 0.2. A single crossing
            // is kept even at an end.
            if (a.size() >= 2 && (std::fabs(t0) > e || std::fabs(t1 - 1.0) > e))
                a.erase(std::remove_if(a.begin(), a.end(),
                                       [&](const IT_PLANE_CURVE_POINT& c) {
                                           return std::fabs(c.t - t0) <= e || std::fabs(c.t - t1) <= e;
                                       }),
                        a.end());
            // itPlnCrv can find the curve in the plane although its control points did not show
            // it; its points are then cleared, since the in-plane branch works without them.
            aiState[k] = iCvInPlane != 0 ? kInPlane : (a.empty() ? kNotCrossed : kCrossed);
            if (iCvInPlane != 0)
                a.clear();
        } else if (iDegn == 0) {
            aiState[k] = kInPlane;
        } else if (!bInPlane) {
            aiState[k] = kPoleApart;
        } else {
            // A pole in the plane: look 1% inside for a crossing.
            const bool bU = k < 2;
            const double a0 = bU ? s->uknot[s->uord - 1] : s->vknot[s->vord - 1];
            const double a1 = bU ? s->uknot[s->ucpnt] : s->vknot[s->vcpnt];
            // An even k is the lower end and an odd one the upper: for a v range of 0 to 2 the
            // look is taken at 0.02 for v0 and at 1.98 for v1.
            const double dIn = (k % 2 == 0) ? 0.99 * a0 + 0.01 * a1 : 0.01 * a0 + 0.99 * a1;
            NW_CURVE* pzIso = nullptr;
            if (create_iso_cv(s, bU ? 1 : 0, dIn, &pzIso) != 0 || pzIso == nullptr)
                return zb::Fail(kName, IT_ISECT_ISO, "error in createing iso curve");
            std::vector<IT_PLANE_CURVE_POINT> aIn;
            int32_t iCvInPlane = 0;
            const int iRc = PlaneCurve(pzPln, dPcPnt, dPcUfl, pzIso, aIn, &iCvInPlane);
            // Freed before the code is looked at, so that neither error return below leaks the
            // curve.
            nwFreNbs(&pzIso);
            if (iRc < 0)
                return IT_ISECT_MEMORY;
            if (iRc != 0)
                return zb::Fail(kName, IT_ISECT_PLNCRV, "error in itPlnCrv()");
            IT_PLANE_CURVE_POINT zRec{};
            // At a pole the whole boundary is one space point and cannot give a parameter, so t is
            // taken from the crossing found just inside; without one, 0.5 stands in.
            zRec.t = aIn.empty() ? 0.5 : aIn[0].t;
            // Any parameter of the degenerate curve gives the same point; the middle of its range
            // is used.
            const double tm = 0.5 * (pzBnd->knot[pzBnd->mord - 1] + pzBnd->knot[pzBnd->ncpnt]);
            if (nwCvVect(pzBnd, tm, 0, zRec.pnt, nullptr) != 0)
                return IT_ISECT_DEGN_EVAL;
            if (!zb::Resize(aaPnt[k], 1))
                return IT_ISECT_MEMORY;
            aaPnt[k][0] = zRec;
            aiState[k] = aIn.empty() ? kPoleInPlane : kPoleCrossed;
        }
    }

    bool bSplit = false;
    bool bFitFailed = false;
    int iSkipChild = 0;  // 1 first, 2 second
    // An in-plane boundary takes precedence over several crossings, and the first one found in the
    // order u0, u1, v0, v1 is handled.
    int iQ = -1;
    for (int k = 0; k < 4 && iQ < 0; ++k)
        if (aiState[k] == kInPlane)
            iQ = k;
    // A boundary crossed several times. Boundaries whose crossing was handed
    // down carry no points here and must not hide a later one that has several.
    int iMulti = -1;
    if (iQ < 0)
        for (int k = 0; k < 4 && iMulti < 0; ++k)
            if (aiState[k] == kCrossed && aaPnt[k].size() > 1)
                iMulti = k;

    if (iQ >= 0) {
        // 4. An in-plane boundary: the iso curve through the crossings across.
        const bool bQu = iQ < 2;
        double dSum = 0.0;
        int nSum = 0;
        // The two boundaries running across the in-plane one are crossed with the plane. For a
        // boundary at constant u their parameter is u itself, so each crossing tells where the
        // section line meets that side.
        for (int kk = 0; kk < 2; ++kk) {
            const int iWhich = bQu ? 3 + kk : 1 + kk;  // ac_GetNbfBndCrv numbering
            NW_CURVE* pzAcross = nullptr;
            int iDegn = 0;
            if (ac_GetNbfBndCrv(s, iWhich, &pzAcross, &iDegn) != 0 || pzAcross == nullptr)
                return zb::Fail(kName, IT_ISECT_ISO, "error in createing iso curve");
            // A degenerate side is a single point and its parameter would say nothing about the
            // position of the line.
            if (iDegn != 0)
                continue;
            std::vector<IT_PLANE_CURVE_POINT> a;
            int32_t iCvInPlane = 0;
            const int iRc = PlaneCurve(pzPln, dPcPnt, dPcUfl, pzAcross, a, &iCvInPlane);
            if (iRc < 0)
                return IT_ISECT_MEMORY;
            if (iRc != 0)
                return zb::Fail(kName, IT_ISECT_PLNCRV, "error in itPlnCrv()");
            // A side counts just when it has one crossing; with none or several there is no unique
            // value to average.
            if (a.size() == 1) {
                dSum += a[0].t;
                ++nSum;
            }
        }
        const double V = nSum > 0 ? dSum / nSum : B.Bnd(iQ);
        double A[3], E[3];
        if (bQu) {
            A[0] = E[0] = V;
            A[1] = B.v0;
            E[1] = B.v1;
        } else {
            A[1] = E[1] = V;
            A[0] = B.u0;
            E[0] = B.u1;
        }
        A[2] = E[2] = 0.0;
        NW_CURVE* pzIso = nullptr;
        if (create_iso_cv(s, bQu ? 1 : 0, V, &pzIso) != 0 || pzIso == nullptr)
            return zb::Fail(kName, IT_ISECT_ISO, "error in createing iso curve");
        NW_CURVE* pzLine = create_line_cv(adTol, A, E);
        // On failure both curves are still freed here; after success they are left to the patch.
        if (pzLine == nullptr || add_inter_cv(pzPatch, pzLine, pzIso) != 0) {
            nwFreNbs(&pzLine);
            nwFreNbs(&pzIso);
            return IT_ISECT_MEMORY;
        }
        if (combine_curves(pzPatch, adTol) != 0)
            return zb::Fail(kName, IT_ISECT_CONCAT, "error in uvConcat()");
        // Split off the thin strip holding the boundary; it is not examined again.
        pzPatch->spldir = bQu ? IT_SPLIT_AT_U : IT_SPLIT_AT_V;
        const double lo = bQu ? B.u0 : B.v0, hi = bQu ? B.u1 : B.v1;
        // The strip takes 5% of the range: for 0 to 1 the cut is at 0.05 when the lower boundary
        // lies in the plane and at 0.95 when the upper one does, and iSkipChild names the child on
        // that side.
        pzPatch->splprm = iQ % 2 == 0 ? lo + 0.05 * (hi - lo) : hi - 0.05 * (hi - lo);
        iSkipChild = iQ % 2 == 0 ? 1 : 2;
        bSplit = true;
    } else if (iMulti >= 0) {
        // 5. Several crossings on one boundary: split between the first two.
        std::vector<IT_PLANE_CURVE_POINT>& a = aaPnt[iMulti];
        // Sorting makes a[0] and a[1] the two lowest crossings, so the cut falls between
        // neighbours.
        std::qsort(a.data(), a.size(), sizeof(IT_PLANE_CURVE_POINT), st_CompareIntPntParam);
        // Crossings on a u-boundary are v values and therefore call for a cut in v. With 0.2, 0.6
        // and 0.9 the cut is at 0.4, which leaves one crossing for the first child and two for the
        // second, split again there.
        pzPatch->spldir = iMulti < 2 ? IT_SPLIT_AT_V : IT_SPLIT_AT_U;
        pzPatch->splprm = 0.5 * (a[0].t + a[1].t);
        bSplit = true;
    } else {
        // 6. Store the crossings.
        for (int k = 0; k < 4; ++k) {
            const int st = aiState[k];
            if (st == kPoleApart || st == kInPlane || st == kNotCrossed) {
                pzPatch->bndflg[k] = IT_BND_NO_CROSSING;
                continue;
            }
            pzPatch->bndflg[k] = IT_BND_CROSSING;
            // A crossing handed down by the parent has its point and parameters in the patch
            // already and must not be overwritten.
            if (aaPnt[k].empty())
                continue;
            const IT_PLANE_CURVE_POINT& c = aaPnt[k][0];
            for (int i = 0; i < 3; ++i)
                pzPatch->bndpnt[k][i] = c.pnt[i];
            // One coordinate is the boundary's own constant value, the other the curve parameter
            // of the crossing.
            pzPatch->bndprm[k][0] = k < 2 ? B.Bnd(k) : c.t;
            pzPatch->bndprm[k][1] = k < 2 ? c.t : B.Bnd(k);
            if (k < 2)
                continue;
            // One corner point seen from two boundaries: keep one.
            for (int ku = 0; ku < 2; ++ku) {
                // Runs for the v-boundaries, when both u-boundaries are already stored. Both sides
                // need a crossing found here, and k is tested again because the first round may
                // have cleared it.
                if (pzPatch->bndflg[ku] != IT_BND_CROSSING || aaPnt[ku].empty() ||
                    pzPatch->bndflg[k] != IT_BND_CROSSING)
                    continue;
                // A crossing of u0 at v = 0.99995 lies 5e-5 from v1 = 1 and so counts as the
                // corner; otherwise two points closer than the fitting tolerance do.
                const bool bCorner = std::fabs(pzPatch->bndprm[ku][1] - B.Bnd(k)) < 1e-4 ||
                                     Dist3(pzPatch->bndpnt[ku], pzPatch->bndpnt[k]) < f;
                if (!bCorner)
                    continue;
                // The lower state wins, so a pole (1 or 2) keeps the point against an ordinary
                // crossing (5); on a tie the v-boundary keeps it.
                if (aiState[ku] < aiState[k])
                    pzPatch->bndflg[k] = IT_BND_NO_CROSSING;
                else
                    pzPatch->bndflg[ku] = IT_BND_NO_CROSSING;
            }
        }
        // The boundaries are collected in ascending order, so with two crossings i < j holds and
        // the tests below need just one order of each pair.
        int nCross = 0, ai[4] = {0, 0, 0, 0};
        for (int k = 0; k < 4; ++k)
            if (pzPatch->bndflg[k] == IT_BND_CROSSING)
                ai[nCross++] = k;
        pzPatch->ncross = nCross;

        // 7. Decide.
        if (nCross == 1) {
            // A lone crossing at a pole ends the patch without a curve and without a split.
            const int st = aiState[ai[0]];
            if (st == kPoleCrossed || st == kPoleInPlane)
                return 0;
            // A single crossing has no partner to be joined to, so the section must end or turn
            // inside; smaller patches are tried, with no direction set here.
            bSplit = true;
        } else if (nCross == 2) {
            const int i = ai[0], j = ai[1];
            const double* Ui = pzPatch->bndprm[i];
            const double* Uj = pzPatch->bndprm[j];
            // Squared distance in parameter space; the limit 0.5 used below means about 0.71
            // apart.
            const double dUv2 = (Ui[0] - Uj[0]) * (Ui[0] - Uj[0]) + (Ui[1] - Uj[1]) * (Ui[1] - Uj[1]);
            const bool bNear = Dist3(pzPatch->bndpnt[i], pzPatch->bndpnt[j]) <= p;
            // Two crossings equal in space but far apart in parameters on opposite boundaries, as
            // on a surface closed in that direction. Joining them as one point would lose the
            // curve between, so the patch is halved and each half gets its own ends.
            if (bNear && dUv2 > 0.5 && i == 0 && j == 1) {
                pzPatch->spldir = IT_SPLIT_AT_U;
                pzPatch->splprm = B.u1 - (B.u1 - B.u0) / 2.0;
                bSplit = true;
            } else if (bNear && dUv2 > 0.5 && i == 2 && j == 3) {
                pzPatch->spldir = IT_SPLIT_AT_V;
                pzPatch->splprm = B.v1 - (B.v1 - B.v0) / 2.0;
                bSplit = true;
            } else {
                const double adUv0[3] = {Ui[0], Ui[1], 0.0}, adUv1[3] = {Uj[0], Uj[1], 0.0};
                if (!bNear) {
                    double S0[3], Su0[3], Sv0[3], S1[3], Su1[3], Sv1[3];
                    // Points and both first derivatives are evaluated anew on the surface, so the
                    // fit starts from surface points and not from those of the boundary curves.
                    if (nfSfVect(s, adUv0[0], adUv0[1], 3, S0, Su0, Sv0) != 0 ||
                        nfSfVect(s, adUv1[0], adUv1[1], 3, S1, Su1, Sv1) != 0)
                        return zb::Fail(kName, IT_ISECT_SFVECT, "error in nfSfVect");
                    // The fitting routines expect the order u0, v0, u1, v1, unlike the member
                    // order of Box.
                    const double adBox[4] = {B.u0, B.v0, B.u1, B.v1};
                    int iDir = IT_DIR_UNDECIDED;
                    if (fit_cv(pzPatch, pzPln, 1, adTol, dPcPnt, dPcUfl, b, adUv0, adUv1, S0, S1, Su0, Sv0, Su1,
                               Sv1, adBox, &iDir) != 0) {
                        // A section that comes close to itself defeats one
                        // fit over the whole patch: the halves are tried,
                        // and only a patch too small to split yields no
                        // curve (giving up at once lost whole branches).
                        erPush(kName, IT_ISECT_FIT, "error in fit_cv");
                        // Pieces fitted before the failure would otherwise stay with this patch
                        // while its halves are fitted again.
                        DropPieces(pzPatch);
                        zb::DropErrorsTo(nMark);
                        bFitFailed = true;
                    }
                } else {
                    // The plane passes through one point.
                    const double adUvM[3] = {0.5 * (Ui[0] + Uj[0]), 0.5 * (Ui[1] + Uj[1]), 0.0};
                    double S[3];
                    // The point is taken on the surface at the mean of the two parameter pairs, so
                    // that the space point and the parameter point of the pair agree.
                    if (nfSfVect(s, adUvM[0], adUvM[1], 0, S, nullptr, nullptr) != 0)
                        return zb::Fail(kName, IT_ISECT_SFVECT, "error in nfSfVect");
                    NW_CURVE* pzUv = PointCurve(adTol, adUvM);
                    NW_CURVE* pzXyz = PointCurve(adTol, S);
                    // Until add_inter_cv succeeds the two curves belong to this function and are
                    // freed on failure.
                    if (pzUv == nullptr || pzXyz == nullptr || add_inter_cv(pzPatch, pzUv, pzXyz) != 0) {
                        nwFreNbs(&pzUv);
                        nwFreNbs(&pzXyz);
                        return IT_ISECT_MEMORY;
                    }
                }
                if (bFitFailed) {
                    bSplit = true;
                } else {
                    if (combine_curves(pzPatch, adTol) != 0)
                        return zb::Fail(kName, IT_ISECT_CONCAT, "error in uvConcat()");
                    // A curve joining a u-boundary to a v-boundary cuts off a corner, and the area
                    // beyond it may hold more sections; this is looked into for surfaces of type
                    // -1 or general.
                    if (pzPatch->uvcmb != nullptr && (s->type == -1 || s->type == NF_TYPE_GENERAL) && i < 2 &&
                        j >= 2)
                        return CornerFollowUp(pzPatch, pzPln, adTol, dPcPnt, dPcUfl, b, nMark);
                    return 0;
                }
            }
        } else {
            // None, three or four crossings cannot be paired here. None is no proof of an empty
            // patch, since a closed section can lie wholly inside.
            bSplit = true;
        }
    }
    if (!bSplit)
        return 0;

    // 8. Split and recurse.
    const int iSplit = split_patch(pzPatch, adTol);
    // A refused split ends the recursion. After a failed fit the patch is left without a result;
    // otherwise its centre is kept as a point if it is close enough to the plane.
    if (iSplit == IT_SPLIT_REFUSED) {
        if (bFitFailed) {
            zb::DropErrorsTo(nMark);
            return 0;
        }
        CenterOnInPlane(pzPatch, nMark, pzPln, adTol, b);
        return 0;
    }
    if (iSplit != IT_SPLIT_DONE || pzPatch->child1 == nullptr || pzPatch->child2 == nullptr)
        return zb::Fail(kName, IT_ISECT_SPLIT, "error in nwBrkNb2");
    // Read after the split, because the branches for one, three or more crossings set no direction
    // themselves.
    const bool bAtU = pzPatch->spldir == IT_SPLIT_AT_U;
    IT_PATCH* c1 = pzPatch->child1;
    IT_PATCH* c2 = pzPatch->child2;
    auto Child = [&](IT_PATCH* c, int iChildSkip) {
        // A child in the plane gets its centre point and counts as done; any other nonzero code
        // dumps the child's surface and is passed up as IT_ISECT_CHILD, whatever the first cause
        // was.
        const int iRc = intersect(c, pzPln, adTol, dPcPnt, dPcUfl, b, iChildSkip);
        if (iRc == IT_ISECT_IN_PLANE) {
            CenterOnInPlane(c, nMark, pzPln, adTol, b);
            return 0;
        }
        if (iRc != 0) {
            ProblemDump(c);
            return static_cast<int>(IT_ISECT_CHILD);
        }
        return 0;
    };
    if (iSkipChild != 1) {
        int iC1Skip = -1;
        if (iSkipChild == 2) {
            // The strip is the second child, so the first child meets it at its upper boundary.
            // The flag saves crossing that boundary again, and the index leaves its row out of the
            // second sorting.
            iC1Skip = bAtU ? IT_BND_U1 : IT_BND_V1;
            c1->bndflg[iC1Skip] = IT_BND_NO_CROSSING;
        }
        if (Child(c1, iC1Skip) != 0)
            return IT_ISECT_CHILD;
    }
    if (iSkipChild != 2) {
        int iC2Skip = -1;
        if (iSkipChild != 1) {
            // Hand over the crossing the first child found on the split line.
            const int kFrom = bAtU ? IT_BND_U1 : IT_BND_V1, kTo = bAtU ? IT_BND_U0 : IT_BND_V0;
            // Both children share the split line. Taking over the first child's crossing gives the
            // two curves the same end point there; after a cut in u the record of u1 goes to u0.
            c2->bndflg[kTo] = c1->bndflg[kFrom];
            for (int i = 0; i < 3; ++i)
                c2->bndpnt[kTo][i] = c1->bndpnt[kFrom][i];
            c2->bndprm[kTo][0] = c1->bndprm[kFrom][0];
            c2->bndprm[kTo][1] = c1->bndprm[kFrom][1];
            if (c2->bndflg[kTo] == IT_BND_CROSSING)
                ++c2->ncross;
        } else {
            // Here the strip was the first child, so the lower boundary of the second is the one
            // already dealt with.
            iC2Skip = bAtU ? IT_BND_U0 : IT_BND_V0;
            c2->bndflg[iC2Skip] = IT_BND_NO_CROSSING;
        }
        if (Child(c2, iC2Skip) != 0)
            return IT_ISECT_CHILD;
    }
    return 0;
}

} // extern "C"
