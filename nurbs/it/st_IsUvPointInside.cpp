/*
 * Relates points and curves to the trim loops of a surface and to a plane. st_IsUvPointInside
 * sends a ray to the edge of the parameter domain, collects its crossings with the loop edges, and
 * decides by whether their number is odd. st_CrossingSide takes one such crossing and tells which
 * way a curve passes the edge, and st_SplitCurvePairAt cuts a parameter curve and its 3D partner
 * at the same surface point. The segment walkers step round a loop past degenerate edges. The
 * plane tests work from signed control point distances and never evaluate the curve.
 */
#include "nurbs/it/st_IsUvPointInside.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/it/itTsfPlnSegment.h"
#include "nurbs/it/st_IntersectUvCurves.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Points within 5e-4 of parallel tangents have no side.
const double kSideTol = 5e-4;
// Crossings of one loop closer than this along the ray count once.
const double kSameCrossing = 1e-4;

// A loop without edges is valid even when its edge array is null, so callers must check nedge
// before reading an edge.
bool LoopValid(const NF_TRIM_SF* t, int32_t iLoop)
{
    return t != nullptr && t->loops != nullptr && iLoop >= 0 && iLoop < t->nloop &&
           (t->loops[iLoop].nedge <= 0 || t->loops[iLoop].edges != nullptr);
}

// The returned edge still belongs to the trim surface. Null stands for any index out of range.
const NF_TRIM_EDGE* Segment(const NF_TRIM_SF* t, int32_t iLoop, int32_t iSeg)
{
    if (!LoopValid(t, iLoop) || iSeg < 0 || iSeg >= t->loops[iLoop].nedge)
        return nullptr;
    return &t->loops[iLoop].edges[iSeg];
}

// Signed distances of the Cartesian control points from the plane; false
// when a weight is below a.
bool ControlDistances(const NW_CURVE* c, const IT_PLANE_DATA* pln, double a, std::vector<double>& vd)
{
    const int32_t nc = zb::Components(c);
    // The weight is the last component, both for four components and for a 2D curve with three.
    // Three components in 3D are plain coordinates and get weight 1.
    const bool bW = nc == 4 || (c->dim == 2 && nc == 3);
    if (c->cpnt == nullptr || c->ncpnt < 1 || !zb::Resize(vd, static_cast<size_t>(c->ncpnt)))
        return false;
    for (int32_t i = 0; i < c->ncpnt; ++i) {
        const double* q = c->cpnt + static_cast<int64_t>(i) * nc;
        const double w = bW ? q[nc - 1] : 1.0;
        // Refused before the division below. With a usable weight, (2, 4, 6, 2) becomes the point
        // (1, 2, 3).
        if (std::fabs(w) < a)
            return false;
        const double p[3] = {q[0] / w, q[1] / w, nc == 4 ? q[2] / w : 0.0};
        // This is a true distance when the normal has unit length. For the plane z = 5, with
        // normal (0, 0, 1) and offset -5, a point at z = 7 gives 2.
        vd[i] = pln->normal[0] * p[0] + pln->normal[1] * p[1] + pln->normal[2] * p[2] + pln->offset;
    }
    return true;
}

// Works in the parameter plane, so the third component is cleared before scaling to unit length.
// It fails on a null curve, a failed evaluation or a derivative that hxVecUnt refuses.
bool UnitTangent(const NW_CURVE* c, double t, double dTol, double adOut[3])
{
    double p[3] = {0, 0, 0}, d[3] = {0, 0, 0};
    if (c == nullptr || nwCvVect(c, t, 1, p, d) != 0)
        return false;
    d[2] = 0.0;
    return hxVecUnt(dTol, d, adOut) == 0;
}

double Dist3(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Thread tolerances set for one call and put back on every way out as
// they were: putting them back through nfSetTol would refuse the zero
// pair of a thread without tolerances, leave the call's behind and push
// an error after a success.
class TempTolerance {
public:
    int Set(double p, double z, double f)
    {
        const double adPair[2] = {p, z};
        return nfSetTol(adPair, f);
    }

private:
    na::ThreadTolScope m_zKeep;
};

void FreeHalves(NW_CURVE* a[2])
{
    nwFreNbs(&a[0]);
    nwFreNbs(&a[1]);
}

// Accepts null because the split below calls it before looking at the result code, when a half may
// not have been made.
void SetType(NW_CURVE* c, int32_t iType)
{
    if (c != nullptr)
        zbSetIntField(&c->chghdr, &c->type, iType);
}

} // namespace

extern "C" {

// Comparator for qsort by position along the other curve, whatever the loop. It compares and does
// not subtract, since a difference such as 0.7 - 0.2 would become 0 as an int.
int st_CompareCrossingParam(const void* pA, const void* pB)
{
    const double a = static_cast<const IT_LOOP_CROSSING*>(pA)->othprm;
    const double b = static_cast<const IT_LOOP_CROSSING*>(pB)->othprm;
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Returns 1 for bad input or a failed ray or list, and 2 when an intersection fails; *piInside is
// then left as it was. With no crossing, as on a surface without loops, the answer is 0.
int st_IsUvPointInside(const NF_TRIM_SF* pzTrim, const double adUv[2], const double adTol[3], double dDist,
                       int* piInside)
{
    if (pzTrim == nullptr || pzTrim->srf == nullptr || adUv == nullptr || adTol == nullptr || piInside == nullptr)
        return 1;
    const NF_SURFACE* s = pzTrim->srf;
    const double u0 = s->uknot[s->uord - 1], u1 = s->uknot[s->ucpnt];
    const double v0 = s->vknot[s->vord - 1], v1 = s->vknot[s->vcpnt];
    const double u = adUv[0], v = adUv[1];
    // Picks the nearer domain side in each direction, then the nearer of the two, and aims at the
    // middle of that side. On [0, 1] x [0, 1] the point (0.2, 0.6) is 0.2 from u = 0 and 0.4 from
    // v = 1, so the ray ends at (0, 0.5).
    const double eu = u1 - u > u - u0 ? u0 : u1;
    const double ev = v1 - v > v - v0 ? v0 : v1;
    const double adA[3] = {u, v, 0.0};
    double adB[3] = {0.5 * (u0 + u1), ev, 0.0};
    if (std::fabs(u - eu) < std::fabs(v - ev)) {
        adB[0] = eu;
        adB[1] = 0.5 * (v0 + v1);
    }
    NW_CURVE* pzRay = create_line_cv(adTol, adA, adB);
    if (pzRay == nullptr)
        return 1;

    double adMargin[2] = {0.1, 0.1};
    const int32_t nMark = zb::ErrorMark();
    double du = 0.0, dv = 0.0;
    const double dPnt = zbGetPntTol();
    // The parameter tolerances are scaled from the current point tolerance to dDist: du = 0.001 at
    // a point tolerance of 0.01 becomes 0.005 for dDist = 0.05. If they can't be had, the margins
    // stay at 0.1 and the errors pushed meanwhile are dropped, since the call goes on.
    if (nfParTol(s, &du, &dv) == 0 && dPnt > 0.0) {
        adMargin[0] = du * dDist / dPnt;
        adMargin[1] = dv * dDist / dPnt;
    } else {
        zb::DropErrorsTo(nMark);
    }

    IT_LOOP_CROSSING* pzCross = nullptr;
    int32_t nCross = 0, nCap = 5;
    int rc = 0;
    for (int32_t l = 0; rc == 0 && l < pzTrim->nloop && LoopValid(pzTrim, l); ++l) {
        for (int32_t e = 0; rc == 0 && e < pzTrim->loops[l].nedge; ++e) {
            // The ray is known to be straight; the edge's flag is reset for every edge because the
            // search writes it.
            int iRay = 1, iSeg = 0;
            int32_t nRec = 0;
            IT_UV_INT_REC* pzRec = nullptr;
            if (st_IntersectUvCurves(s, pzRay, pzTrim->loops[l].edges[e].uvcrv, &iRay, &iSeg, nullptr, nullptr,
                                     adTol, adMargin, -1.0, 1, 1, 1, 1, 1, &nRec, &pzRec) != 0)
                rc = 2;
            else if (nRec > 0 && st_AppendCrossings(l, e, nRec, pzRec, 0, &pzCross, &nCross, &nCap) != 0)
                rc = 1;
            // Freed on failure too, as records may have been added before the error.
            std::free(pzRec);
        }
    }
    nwFreNbs(&pzRay);
    if (rc != 0) {
        std::free(pzCross);
        return rc;
    }
    int32_t nKept = nCross;
    // A ray through a corner meets two edges at one place and would upset the parity. After
    // sorting, a crossing is dropped when the one before it is of the same loop and within
    // kSameCrossing. Ray parameters 0.3, 0.30005 and 0.8 on one loop count as two, so the point is
    // outside. Neighbours are compared, so a close chain counts once however long it is.
    if (nCross >= 2) {
        std::qsort(pzCross, static_cast<size_t>(nCross), sizeof(IT_LOOP_CROSSING), st_CompareCrossingParam);
        nKept = 1;
        for (int32_t i = 1; i < nCross; ++i)
            if (!(pzCross[i].loop == pzCross[i - 1].loop &&
                  std::fabs(pzCross[i].othprm - pzCross[i - 1].othprm) <= kSameCrossing))
                ++nKept;
    }
    std::free(pzCross);
    *piInside = nKept % 2 == 1 ? 1 : 0;
    return 0;
}

// Gives 1, -1 or 0 (nearly parallel) in *piSide. Code 2 means that the edge or its tangent could
// not be had, 3 the same for the curve's tangent.
int st_CrossingSide(const double adTol[3], const NF_TRIM_SF* pzTrim, const NW_CURVE* pzUvCv,
                    const IT_LOOP_CROSSING* pzCross, int* piSide)
{
    if (piSide == nullptr || pzCross == nullptr || adTol == nullptr)
        return 1;
    const NF_TRIM_EDGE* e = Segment(pzTrim, pzCross->loop, pzCross->seg);
    double ts[3], tc[3];
    if (e == nullptr || !UnitTangent(e->uvcrv, pzCross->segprm, adTol[1], ts))
        return 2;
    if (!UnitTangent(pzUvCv, pzCross->othprm, adTol[1], tc))
        return 3;
    // Sine of the angle from the edge to the curve, as both tangents have unit length. An edge
    // along +u crossed by a curve heading along +v gives 1 * 1 - 0 * 0 = 1, and a nonzero dirflg
    // turns that into -1.
    double x = ts[0] * tc[1] - tc[0] * ts[1];
    if (e->dirflg != 0)
        x = -x;
    *piSide = x > kSideTol ? 1 : (x < -kSideTol ? -1 : 0);
    return 0;
}

// Tells whether the start (iEnd 1) or the end (other values) of the curve is at the given place.
// Null input and failed evaluations also give 0, so 0 does not prove that the points differ.
int st_IsCurveEndAt(const NF_SURFACE* pzSurf, const NW_CURVE* pzUvCv, int iEnd, double x, const double adUv[2],
                    const double adTol[3])
{
    if (pzSurf == nullptr || pzUvCv == nullptr || adUv == nullptr || adTol == nullptr)
        return 0;
    const double z = adTol[1];
    const double tEnd = iEnd == 1 ? pzUvCv->knot[0] : pzUvCv->knot[pzUvCv->mord + pzUvCv->ncpnt - 1];
    // One-sided on purpose of the range: an x before the start or past the end counts as that end.
    // For a start at 0, x = -0.1 gives 1 at once.
    if (iEnd == 1 ? tEnd >= x - z : tEnd <= x + z)
        return 1;
    double c[3] = {0, 0, 0}, a[3], b[3];
    // Otherwise the two places are compared on the surface in 3D, because different parameters can
    // meet in one point, as at the seam of a closed surface.
    if (nwCvVect(pzUvCv, tEnd, 0, c, nullptr) != 0 || nfSfVect(pzSurf, c[0], c[1], 0, a, nullptr, nullptr) != 0 ||
        nfSfVect(pzSurf, adUv[0], adUv[1], 0, b, nullptr, nullptr) != 0)
        return 0;
    return Dist3(a, b) <= adTol[0] ? 1 : 0;
}

// On success the caller owns four curves; on failure the halves made so far are freed.
int st_SplitCurvePairAt(const NF_SURFACE* pzSurf, const NW_CURVE* pzUvCv, const NW_CURVE* pzXyzCv, double t,
                        const double adUv[2], const double adTol[3], double dLimit, NW_CURVE* apzUvHalf[2],
                        NW_CURVE* apzXyzHalf[2])
{
    if (pzSurf == nullptr || pzUvCv == nullptr || pzXyzCv == nullptr || adUv == nullptr || adTol == nullptr ||
        apzUvHalf == nullptr || apzXyzHalf == nullptr)
        return 1;
    apzUvHalf[0] = apzUvHalf[1] = apzXyzHalf[0] = apzXyzHalf[1] = nullptr;
    TempTolerance zTemp;
    // The thread setting needs undflw <= pnttol^2: a triple that is not a
    // working triple gets its underflow lowered with the halved point tolerance.
    const double p = 0.5 * adTol[0], z = std::min(adTol[1], p * p), f = 0.5 * adTol[2];
    // With adTol[0] = 1e-3 and adTol[1] = 1e-6, p is 5e-4 and p * p is 2.5e-7, so the underflow
    // drops to 2.5e-7. The setting lasts until zTemp goes out of scope and so covers the
    // projections and the second split.
    int rc = zTemp.Set(p, z, f);
    if (rc != 0)
        return rc;
    const ZB_TOL zTol{p, z, f};

    rc = nwBrkNb2(&zTol, t, pzUvCv, &apzUvHalf[0], &apzUvHalf[1]);
    if (rc != 0) {
        FreeHalves(apzUvHalf);
        return rc;
    }
    SetType(apzUvHalf[0], pzUvCv->type);
    SetType(apzUvHalf[1], pzUvCv->type);

    double adS[3];
    rc = nfSfVect(pzSurf, adUv[0], adUv[1], 0, adS, nullptr, nullptr);
    const double t0 = pzXyzCv->knot[pzXyzCv->mord - 1], t1 = pzXyzCv->knot[pzXyzCv->ncpnt];
    // t belongs to the parameter curve and is just a first guess on the 3D curve, so it is held
    // inside that curve's domain.
    double adFoot[3] = {0, 0, 0}, tf = std::min(std::max(t, t0), t1), dDist = 0.0;
    int iEndFlg = 0;
    if (rc == 0) {
        // The search starting from tf comes first. If it fails with a negative code, or its foot
        // is farther than dLimit, nwCvPrp0 is tried without a start value. A positive code is not
        // retried.
        rc = nwCvPrp1(pzXyzCv, adS, tf, adFoot, &tf, &dDist, &iEndFlg);
        if (rc < 0 || (rc == 0 && dDist > dLimit))
            rc = nwCvPrp0(pzXyzCv, adS, adFoot, &tf, &dDist, &iEndFlg);
    }
    if (rc != 0) {
        FreeHalves(apzUvHalf);
        // Negative codes leave as 4, so a failure here is reported as a positive number.
        return rc > 0 ? rc : 4;
    }

    // The start is tested first, so a very short curve whose foot is near both ends counts as cut
    // at its start.
    const bool bAtStart = iEndFlg == 1 || tf <= t0 + z;
    const bool bAtEnd = !bAtStart && (iEndFlg == 2 || tf >= t1 - z);
    if (!bAtStart && !bAtEnd) {
        rc = nwBrkNb2(&zTol, tf, pzXyzCv, &apzXyzHalf[0], &apzXyzHalf[1]);
        SetType(apzXyzHalf[0], pzXyzCv->type);
        SetType(apzXyzHalf[1], pzXyzCv->type);
    } else {
        // A cut at an end would leave a piece without length. A two-point curve with both points
        // at the foot takes its place, and a copy of the whole curve is the other half.
        const double adPts[8] = {adFoot[0], adFoot[1], adFoot[2], 1.0, adFoot[0], adFoot[1], adFoot[2], 1.0};
        const double adKnots[4] = {0.0, 0.0, 1.0, 1.0};
        NW_CURVE* pzPoint = nullptr;
        NW_CURVE* pzCopy = nullptr;
        rc = nwStNURB2(2, 2, adPts, adKnots, 3, 0, &pzPoint);
        if (rc == 0)
            rc = nwCpyNbs(pzXyzCv, &pzCopy);
        // Stored even when the copy failed, so that the cleanup below also frees the point curve.
        apzXyzHalf[0] = bAtStart ? pzPoint : pzCopy;
        apzXyzHalf[1] = bAtStart ? pzCopy : pzPoint;
    }
    if (rc != 0) {
        FreeHalves(apzUvHalf);
        FreeHalves(apzXyzHalf);
    }
    return rc;
}

// Walks forward for iDir 1 and backward otherwise, wrapping round the loop. It returns iSeg itself
// for bad indices or when no other edge is live. With four edges, iSeg 3 and edge 0 degenerate,
// the forward answer is 1.
int32_t st_NextLiveSegment(const NF_TRIM_SF* pzTrim, int32_t iLoop, int32_t iSeg, int iDir)
{
    if (!LoopValid(pzTrim, iLoop))
        return iSeg;
    const int32_t n = pzTrim->loops[iLoop].nedge;
    if (n <= 0 || iSeg < 0 || iSeg >= n)
        return iSeg;
    const NF_TRIM_EDGE* e = pzTrim->loops[iLoop].edges;
    int32_t k = iSeg;
    for (int32_t step = 1; step < n; ++step) {
        // Adding n before stepping back keeps the remainder from going negative: from 0 with n = 4
        // it gives 3.
        k = iDir == 1 ? (k + 1) % n : (k + n - 1) % n;
        if (e[k].dgnflg == 0)
            return k;
    }
    return iSeg;
}

int32_t st_NextSegment(const NF_TRIM_SF* pzTrim, int32_t iLoop, int32_t iSeg)
{
    return st_NextLiveSegment(pzTrim, iLoop, iSeg, 1);
}

int32_t st_PrevSegment(const NF_TRIM_SF* pzTrim, int32_t iLoop, int32_t iSeg)
{
    return st_NextLiveSegment(pzTrim, iLoop, iSeg, 0);
}

// Sets *piFlag to 1 when the control distances run steadily one way and their range reaches the
// band of width b about the plane. Here a is both the least weight and the least step that counts
// as movement.
int st_IsCurveMonotoneToPlane(const NW_CURVE* pzCv, const IT_PLANE_DATA* pzPln, double a, double b, int* piFlag)
{
    if (piFlag == nullptr || pzCv == nullptr || pzPln == nullptr)
        return 1;
    std::vector<double> vd;
    if (!ControlDistances(pzCv, pzPln, a, vd))
        return 2;
    int iPrev = 0;
    for (size_t i = 1; i < vd.size(); ++i) {
        const double d = vd[i] - vd[i - 1];
        const int iStep = d > a ? 1 : (d < -a ? -1 : 0);
        // The first step has nothing to be compared with, so checking starts at the second.
        // Distances 3, 1, -2 pass; 3, 1, 2 fail on the turn, and a flat first step fails here
        // because 0 matches no moving step.
        if (i >= 2 && (iStep == 0 || iStep != iPrev)) {
            *piFlag = 0;
            return 0;
        }
        iPrev = iStep;
    }
    // Steady distances such as 5, 6, 7 with b = 1 stay clear of the plane and give 0.
    const auto mm = std::minmax_element(vd.begin(), vd.end());
    *piFlag = (!vd.empty() && *mm.first <= b && *mm.second >= -b) ? 1 : 0;
    return 0;
}

// Sets *piEnd to 1 or 2 when just the first or just the last control point is on the plane and the
// others do not lie on both sides of it. *piSide, which may be null, then gets the side of the
// rest. With b = 0.1, distances 0, 2, 5 give end 1 and side 1.
int st_CurveEndsOnPlane(const NW_CURVE* pzCv, const IT_PLANE_DATA* pzPln, double a, double b, int* piEnd,
                        int* piSide)
{
    if (piEnd == nullptr || pzCv == nullptr || pzPln == nullptr)
        return 1;
    std::vector<double> vd;
    if (!ControlDistances(pzCv, pzPln, a, vd))
        return 2;
    *piEnd = 0;
    if (piSide != nullptr)
        *piSide = 0;
    bool bBelow = false, bAbove = false, bFirstOn = false;
    for (size_t i = 0; i < vd.size(); ++i) {
        const bool bOn = std::fabs(vd[i]) < b;
        if (i == 0) {
            bFirstOn = bOn;
            if (bOn)
                *piEnd = 1;
        }
        // Both ends on the plane cancel out, so 0, 2, 0 gives end 0. A single control point on the
        // plane is first and last at once and gives 0 too.
        if (i + 1 == vd.size() && bOn)
            *piEnd = bFirstOn ? 0 : 2;
        bBelow = bBelow || vd[i] < -b;
        bAbove = bAbove || vd[i] > b;
        // Points on both sides mean that the control polygon passes through the plane, so an end
        // found earlier is withdrawn; *piSide is still 0 here.
        if (bBelow && bAbove) {
            *piEnd = 0;
            return 0;
        }
    }
    if (*piEnd != 0 && piSide != nullptr)
        *piSide = bBelow ? -1 : (bAbove ? 1 : 0);
    return 0;
}

} // extern "C"
