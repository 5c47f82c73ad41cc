/*
 * Cuts each curve of a surface-plane intersection at the loops of a trimmed surface and keeps the
 * stretches inside. TrimCurve collects the crossings with the loop segments, sorts and merges them
 * along the curve, marks tangential ones, and has WalkPiece cut copies of the curve pair between
 * successive crossings; a closed curve first gets its stretch across the seam as a piece of its
 * own. Curves without crossings and single points are settled by one inside test. Results gather
 * in a NewList, which replaces the caller's list only at the end, so the sort must precede merging
 * and walking, and the input must outlive all of it.
 */
#include "nurbs/it/st_TrimSurfPlaneIntCurves.h"

#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/it/itTsfPlnIntersect.h"
#include "nurbs/it/itTsfPlnInternal.h"
#include "nurbs/it/st_IntersectUvCurves.h"
#include "nurbs/it/st_IsUvPointInside.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/uv/uvCvJoin.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

using itpln::ControlUv;

const double kPi = 3.14159265358979323846;
// Tangents whose cross product stays below this are parallel.
const double kParallel = 5e-4;
// A crossing this close to a segment end sits at the segment's vertex.
const double kAtVertex = 1e-4;

// Borrowed pointers for one call, handed down to the helpers; nothing here is owned. zt holds the
// same three tolerances as tol, in the struct form that some library routines take.
struct Ctx {
    const NF_TRIM_SF* trim;
    const NF_SURFACE* s;
    const IT_PLANE_DATA* pln;
    const double* tol;  // T0, T1, T2
    ZB_TOL zt;
    double dist;  // intersection tolerance
};

// Owner of the list under construction: freed with its curves unless
// released.
struct NewList {
    IT_PLANE_INT_CURVE* a = nullptr;
    int32_t n = 0;
    int32_t cap = 0;
    // Any early return frees what was built so far. The entry point clears a and n when it hands
    // the array over, or this would free the caller's result.
    ~NewList() { st_FreeIntCurveList(n, &a); }
    // Takes the two curves over; on failure they are freed.
    bool Append(NW_CURVE* uv, NW_CURVE* xyz, const IT_LOOP_CROSSING* b, const IT_LOOP_CROSSING* e, int32_t iPnt,
                const double* adPnt)
    {
        // A missing crossing is recorded as loop -1, segment -1 and parameter -1.0. Whole closed
        // curves and single points, which no loop cuts, carry these values.
        const int rc = st_AppendResultCurve(uv, xyz, b ? b->loop : -1, b ? b->seg : -1, b ? b->segprm : -1.0,
                                            e ? e->loop : -1, e ? e->seg : -1, e ? e->segprm : -1.0, iPnt, adPnt,
                                            &a, &cap, &n);
        if (rc != 0) {
            nwFreNbs(&uv);
            nwFreNbs(&xyz);
            return false;
        }
        return true;
    }
};

// A curve pair owned while it is cut.
struct Pair {
    NW_CURVE* uv = nullptr;
    NW_CURVE* xyz = nullptr;
    Pair() = default;
    // Copying is forbidden because two Pairs holding the same pointers would both free them.
    // Ownership moves through Move, or by clearing the pointers before a call to Append.
    Pair(const Pair&) = delete;
    Pair& operator=(const Pair&) = delete;
    ~Pair() { Free(); }
    void Free()
    {
        nwFreNbs(&uv);
        nwFreNbs(&xyz);
    }
};

bool Skipped(const NF_TRIM_EDGE& e)
{
    return e.dgnflg != 0;
}

// A B-spline is defined between knot[order - 1] and knot[number of control points]. With order 4
// and 6 control points there are 10 knots, and the range runs from knot[3] to knot[6].
double Start(const NW_CURVE* c)
{
    return c->knot[c->mord - 1];
}

double End(const NW_CURVE* c)
{
    return c->knot[c->ncpnt];
}

// Parameter of the segment's start (bStart) or end in loop order.
double LoopEndParam(const NF_TRIM_EDGE& e, bool bStart)
{
    // With dirflg 0 the loop start is the curve's start. With dirflg set the segment runs
    // backwards in the loop, so asking for the loop start gives the curve's end.
    return (e.dirflg == 0) == bStart ? Start(e.uvcrv) : End(e.uvcrv);
}

bool UvAt(const NW_CURVE* c, double t, double uv[2])
{
    double p[3] = {0, 0, 0};
    if (nwCvVect(c, t, 0, p, nullptr) != 0)
        return false;
    uv[0] = p[0];
    uv[1] = p[1];
    return true;
}

bool UnitTangent(const NW_CURVE* c, double t, double d[2])
{
    double p[3] = {0, 0, 0}, v[3] = {0, 0, 0};
    // The parameter is clamped because a crossing found numerically may lie slightly outside the
    // knot range.
    if (c == nullptr || nwCvVect(c, std::clamp(t, Start(c), End(c)), 1, p, v) != 0)
        return false;
    const double l = std::hypot(v[0], v[1]);
    // Written as a negated comparison so that a NaN length fails too, as does a zero derivative,
    // which has no direction.
    if (!(l > 0.0))
        return false;
    d[0] = v[0] / l;
    d[1] = v[1] / l;
    return true;
}

bool Push(std::vector<IT_LOOP_CROSSING>& v, const IT_LOOP_CROSSING& c)
{
    // A failed allocation becomes a return value here, which callers turn into an error code,
    // since an exception must not leave through the C interface.
    try {
        v.push_back(c);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Crossing side, 0 when the test fails (its entries dropped).
int Side(const Ctx& x, const NW_CURVE* uv, const IT_LOOP_CROSSING& c)
{
    const int32_t nMark = zb::ErrorMark();
    IT_LOOP_CROSSING y = c;
    // The crossing was found on the whole curve, while uv may be a piece already cut from it.
    // Clamping a copy moves a parameter just outside the piece to its end and leaves the caller's
    // record alone.
    y.othprm = std::clamp(c.othprm, Start(uv), End(uv));
    int iSide = 0;
    if (st_CrossingSide(x.tol, x.trim, uv, &y, &iSide) != 0) {
        zb::DropErrorsTo(nMark);
        return 0;
    }
    return iSide;
}

struct CurveTol {
    // pu and pv are margins in u and v. The box is ordered low u, low v, high u, high v, unlike
    // the surface range in CollectCrossings, which has both u limits first.
    double pu, pv, box[4], angle;
};

// The crossings of the curve with every live segment, loop by loop.
int CollectCrossings(const Ctx& x, const NW_CURVE* uvcv, const CurveTol& ct, std::vector<IT_LOOP_CROSSING>& vc)
{
    // A segment is handled by the cheapest test that settles it. One whose space curve lies in the
    // plane adds no crossing; one with a single end on the plane has that end projected onto the
    // curve; the rest, and ends that project too far away, go to the full intersection of the two
    // parameter curves.
    const double T1 = x.tol[1];
    const double dP = std::hypot(ct.pu, ct.pv);
    const NF_SURFACE* s = x.s;
    double adSf[4];
    itpln::SurfaceRange(s, adSf);
    const double adMargin[2] = {ct.pu, ct.pv};
    for (int32_t l = 0; l < x.trim->nloop; ++l) {
        const NF_TRIM_LOOP& L = x.trim->loops[l];
        if (L.nedge <= 0 || L.edges == nullptr)
            continue;
        // Marks where this loop's entries begin, so the removal of touching vertices below cannot
        // reach those of an earlier loop.
        const size_t nBegin = vc.size();
        int32_t iFirst = -1, iPrev = -1;
        int iFirstSide = 0, iPrevEndSide = 0;
        for (int32_t e = 0; e < L.nedge; ++e) {
            const NF_TRIM_EDGE& E = L.edges[e];
            if (Skipped(E))
                continue;
            if (E.uvcrv == nullptr)
                return IT_TRIM_NO_UV_CURVE;
            if (iFirst < 0)
                iFirst = e;
            int iEndSide = 0;
            bool bDone = false;
            if (E.crv3d != nullptr) {
                int iCls = 0;
                if (classify_curve(E.crv3d, x.pln, T1, x.dist, &iCls) != 0)
                    return IT_TRIM_IN_PLANE_TEST;
                bDone = iCls == IT_CLS_IN_PLANE;
                int iEnd = 0, iSide = 0;
                if (!bDone && st_CurveEndsOnPlane(E.crv3d, x.pln, T1, x.dist, &iEnd, &iSide) != 0)
                    return IT_TRIM_END_ON_PLANE_TEST;
                if (!bDone && iEnd != 0) {
                    // Takes the end of the parameter curve that matches the end found on the space
                    // curve, so both curves of a segment must run the same way.
                    const double t = iEnd == 1 ? Start(E.uvcrv) : End(E.uvcrv);
                    double P[3] = {0, 0, 0}, D1[3], D2[3];
                    if (nwGtPtVc(&x.zt, 0, t, E.uvcrv, P, D1, D2) != 0)
                        return IT_TRIM_EDGE_POINT;
                    P[2] = 0.0;
                    const double adPair[2] = {dP, T1};
                    double F[3] = {0, 0, 0}, tf = 0.0, d = 0.0;
                    int iTerm = 0;
                    if (nwCvPrp0WithTol(adPair, -1, uvcv, P, F, &tf, &d, &iTerm) != 0)
                        return IT_TRIM_PROJECTION;
                    // Translates a curve end into loop order: the curve's start is the loop start
                    // when dirflg is 0, and the curve's end is when it is set.
                    const bool bLoopStart = (iEnd == 1) == (E.dirflg == 0);
                    const IT_LOOP_CROSSING c{l, e, t, tf, {P[0], P[1]}, 0};
                    if (d < dP) {
                        bDone = true;
                        // If the previous segment ended here on the same side of the plane, for
                        // instance both above it, the product is positive and its entry goes with
                        // this one. With opposite sides the loop does cross, both entries stay,
                        // and TrimCurve merges them later.
                        if (bLoopStart && e != iFirst && iPrevEndSide * iSide > 0 && vc.size() > nBegin &&
                            vc.back().seg == iPrev) {
                            // The loop touches the plane at this vertex without crossing it.
                            vc.pop_back();
                        } else {
                            if (!Push(vc, c))
                                return IT_TRIM_NO_MEMORY;
                            if (e == iFirst && bLoopStart)
                                iFirstSide = iSide;
                        }
                        if (!bLoopStart)
                            iEndSide = iSide;
                    } else {
                        // On a side flagged as a pole, different parameter points stand for one
                        // space point. With the low u side flagged, a vertex at (0, 0.2) and a
                        // foot at (0, 0.7) are 0.5 apart in parameters but still count as one
                        // crossing.
                        const bool bU0 = (s->upolflg == 1 || s->upolflg == 3) && P[0] < adSf[0] + ct.pu &&
                                         F[0] < adSf[0] + ct.pu;
                        const bool bU1 = (s->upolflg == 2 || s->upolflg == 3) && P[0] > adSf[1] - ct.pu &&
                                         F[0] > adSf[1] - ct.pu;
                        const bool bV0 = (s->vpolflg == 1 || s->vpolflg == 3) && P[1] < adSf[2] + ct.pv &&
                                         F[1] < adSf[2] + ct.pv;
                        const bool bV1 = (s->vpolflg == 2 || s->vpolflg == 3) && P[1] > adSf[3] - ct.pv &&
                                         F[1] > adSf[3] - ct.pv;
                        if (bU0 || bU1 || bV0 || bV1) {
                            bDone = true;
                            if (!Push(vc, c))
                                return IT_TRIM_NO_MEMORY;
                        }
                    }
                }
            }
            if (!bDone) {
                // The second pass changes only the last flag of the intersection. It runs only if
                // the first found nothing and the segment's space curve steps monotonically to the
                // plane; a failure of that check is dropped and ends the search without an error.
                for (int iPass = 0; iPass < 2; ++iPass) {
                    int iStr1 = 0, iStr2 = 0;
                    int32_t nRec = 0;
                    IT_UV_INT_REC* pzRec = nullptr;
                    const int rc = st_IntersectUvCurves(s, uvcv, E.uvcrv, &iStr1, &iStr2, ct.box, nullptr, x.tol,
                                                        adMargin, ct.angle, 1, 1, 1, 1, iPass == 0 ? 1 : 0, &nRec,
                                                        &pzRec);
                    if (rc != 0) {
                        std::free(pzRec);
                        return iPass == 0 ? IT_TRIM_UV_INTERSECT : IT_TRIM_UV_TOUCH;
                    }
                    for (int32_t k = 0; k < nRec; ++k) {
                        // The section curve went in first, so t1 is its parameter and becomes
                        // othprm, while t2 belongs to the segment.
                        const IT_LOOP_CROSSING c{l, e, pzRec[k].t2, pzRec[k].t1, {pzRec[k].u, pzRec[k].v}, 0};
                        if (!Push(vc, c)) {
                            std::free(pzRec);
                            return IT_TRIM_NO_MEMORY;
                        }
                    }
                    std::free(pzRec);
                    if (nRec > 0 || iPass == 1 || E.crv3d == nullptr)
                        break;
                    // A segment that only runs up to the plane: look again for touching.
                    int iMono = 0;
                    const int32_t nMark = zb::ErrorMark();
                    if (st_IsCurveMonotoneToPlane(E.crv3d, x.pln, T1, x.dist, &iMono) != 0) {
                        zb::DropErrorsTo(nMark);
                        break;
                    }
                    if (iMono == 0)
                        break;
                }
            }
            iPrev = e;
            iPrevEndSide = iEndSide;
        }
        // First and last segment touch at the loop's start vertex from one side.
        if (iPrevEndSide != 0 && iFirstSide * iPrevEndSide > 0 && vc.size() >= nBegin + 2 &&
            vc[nBegin].seg == iFirst) {
            // The last entry is the end crossing of the last live segment and the entry at nBegin
            // the start crossing of the first. Both describe the same vertex, so they go together;
            // the size check ensures they are two separate entries.
            vc.pop_back();
            vc.erase(vc.begin() + static_cast<std::ptrdiff_t>(nBegin));
        }
    }
    return 0;
}

// Common vertex of two neighbouring live segments a and b of loop l.
bool CommonVertex(const Ctx& x, int32_t l, int32_t a, int32_t b, double V[2])
{
    const NF_TRIM_EDGE* E = x.trim->loops[l].edges;
    // The neighbours are found by the walk over live segments, so degenerate ones between a and b
    // do not matter. A false result, for strangers or a failed evaluation, makes Merges keep the
    // two crossings apart.
    if (b == st_NextSegment(x.trim, l, a))
        return UvAt(E[a].uvcrv, LoopEndParam(E[a], false), V);
    if (b == st_PrevSegment(x.trim, l, a))
        return UvAt(E[a].uvcrv, LoopEndParam(E[a], true), V);
    return false;
}

bool Merges(const Ctx& x, const CurveTol& ct, const IT_LOOP_CROSSING& k, const IT_LOOP_CROSSING& c)
{
    if (k.loop != c.loop)
        return false;
    // Equal curve parameters suffice within one loop. Otherwise the points must be near each other
    // and lie on one segment or both near a shared vertex: with margins of 0.01, (0.50, 0.30) and
    // (0.51, 0.31) on neighbours meeting at (0.505, 0.305) merge, as all differences stay below
    // 0.02.
    if (std::fabs(c.othprm - k.othprm) < x.tol[1])
        return true;
    auto Near = [&](const double a[2], const double b[2]) {
        return std::fabs(a[0] - b[0]) < 2.0 * ct.pu && std::fabs(a[1] - b[1]) < 2.0 * ct.pv;
    };
    if (!Near(k.uv, c.uv))
        return false;
    if (k.seg == c.seg)
        return true;
    double V[2];
    return CommonVertex(x, k.loop, k.seg, c.seg, V) && Near(k.uv, V) && Near(c.uv, V);
}

// Marks an inner crossing where the curve runs along the loop.
void MarkTangential(const Ctx& x, const NW_CURVE* uvcv, IT_LOOP_CROSSING& c)
{
    const int32_t nMark = zb::ErrorMark();
    const NF_TRIM_EDGE* E = x.trim->loops[c.loop].edges;
    const NF_TRIM_EDGE& own = E[c.seg];
    const double t0 = Start(own.uvcrv), t1 = End(own.uvcrv);
    const bool bAtP0 = std::fabs(c.segprm - t0) < kAtVertex, bAtP1 = std::fabs(c.segprm - t1) < kAtVertex;
    const bool bLoopStart = own.dirflg == 0 ? bAtP0 : bAtP1;
    const bool bLoopEnd = own.dirflg == 0 ? bAtP1 : bAtP0;
    int32_t nb = -1;
    if (bLoopStart)
        nb = st_PrevSegment(x.trim, c.loop, c.seg);
    else if (bLoopEnd)
        nb = st_NextSegment(x.trim, c.loop, c.seg);
    // The walk returns the segment itself when no other is live, which means there is no neighbour
    // to compare with.
    if (nb == c.seg)
        nb = -1;
    double tc[2], te[2], to[2];
    bool bOk = UnitTangent(uvcv, c.othprm, tc) && UnitTangent(own.uvcrv, c.segprm, to);
    // Takes the neighbour's tangent at the shared vertex: the end of the previous segment when the
    // crossing is at this one's start, else the start of the next. Away from vertices the
    // segment's own tangent stands in.
    if (bOk && nb >= 0)
        bOk = UnitTangent(E[nb].uvcrv, LoopEndParam(E[nb], !bLoopStart), te);
    else if (bOk) {
        te[0] = to[0];
        te[1] = to[1];
    }
    if (!bOk) {
        zb::DropErrorsTo(nMark);
        return;
    }
    if (std::fabs(tc[0] * te[1] - tc[1] * te[0]) > kParallel)
        return;
    if (nb < 0) {
        c.mark = 1;
        return;
    }
    // Loop-directed tangents; the turn runs from the earlier to the later segment.
    const double so = own.dirflg != 0 ? -1.0 : 1.0, sn = E[nb].dirflg != 0 ? -1.0 : 1.0;
    // Example at a loop start: own direction (0, 1), previous (1, 0). The product a x b is -1, and
    // the flip makes it 1, a left turn, so the crossing is marked. Straight joins are marked too;
    // a clear right turn is not.
    const double a[2] = {so * to[0], so * to[1]}, b[2] = {sn * te[0], sn * te[1]};
    double turn = a[0] * b[1] - a[1] * b[0];
    if (bLoopStart)
        turn = -turn;
    if (turn >= -kParallel)
        c.mark = 1;
}

// Cuts the pair at the crossing; the halves replace nothing of the input.
int Split(const Ctx& x, const Pair& p, const IT_LOOP_CROSSING& c, Pair& first, Pair& second)
{
    NW_CURVE* uv[2] = {nullptr, nullptr};
    NW_CURVE* xyz[2] = {nullptr, nullptr};
    if (st_SplitCurvePairAt(x.s, p.uv, p.xyz, c.othprm, c.uv, x.tol, x.tol[2], uv, xyz) != 0)
        return IT_TRIM_BOX_OR_CUT;
    // Reached only after a successful cut, so on failure both targets keep what they held.
    first.Free();
    second.Free();
    first.uv = uv[0];
    first.xyz = xyz[0];
    second.uv = uv[1];
    second.xyz = xyz[1];
    return 0;
}

void Move(Pair& to, Pair& from)
{
    // The source is emptied so that its destructor frees nothing. The two pairs must differ, since
    // the target is freed first.
    to.Free();
    to.uv = from.uv;
    to.xyz = from.xyz;
    from.uv = from.xyz = nullptr;
}

// Walks one piece (taken over) against its crossings.
int WalkPiece(const Ctx& x, Pair& cur, const std::vector<IT_LOOP_CROSSING>& C, NewList& out)
{
    // A cut this close to an end of the piece would leave nothing on one side.
    const double e = 2.0 * x.tol[1];
    // cur is the part not yet dealt with, and C[k] and C[k + 1] open and close the next stretch.
    // With crossings at 0.1, 0.3, 0.7 and 0.9 of sides 1, -1, 1, -1 on a curve over 0 to 1, the
    // walk emits 0.1 to 0.3 and 0.7 to 0.9 and drops the rest.
    size_t k = 0;
    while (cur.uv != nullptr && k + 1 < C.size()) {
        if (Start(cur.uv) - C[k].othprm > 1e-4) {
            ++k;
            continue;
        }
        const int dk = Side(x, cur.uv, C[k]), dk1 = Side(x, cur.uv, C[k + 1]);
        // On a counterclockwise outer loop, side 1 means the curve enters and -1 that it leaves.
        // Leaving and then entering encloses a stretch outside the face; other combinations,
        // including a side of 0, are kept.
        if (dk == -1 && dk1 == 1) {
            ++k;
            continue;
        }
        // If the piece already starts at the opening crossing no cut is needed. Otherwise the part
        // before the crossing is cut off and lost with a, unless the crossing lies at the piece's
        // end, where nothing would remain.
        if (st_IsCurveEndAt(x.s, cur.uv, 1, C[k].othprm, C[k].uv, x.tol) == 0) {
            if (C[k].othprm >= End(cur.uv) - e)
                break;
            if (C[k].othprm > Start(cur.uv) + e) {
                Pair a, b;
                if (const int rc = Split(x, cur, C[k], a, b))
                    return rc;
                Move(cur, b);
            }
        }
        const bool bAtEnd = C[k + 1].othprm >= End(cur.uv) - e;
        if (bAtEnd || st_IsCurveEndAt(x.s, cur.uv, 0, C[k + 1].othprm, C[k + 1].uv, x.tol) != 0) {
            NW_CURVE* uv = cur.uv;
            NW_CURVE* xyz = cur.xyz;
            // Cleared before Append, which either takes the curves or frees them, so cur must no
            // longer own them.
            cur.uv = cur.xyz = nullptr;
            if (!out.Append(uv, xyz, &C[k], &C[k + 1], 0, nullptr))
                return IT_TRIM_NO_MEMORY;
            break;
        }
        if (C[k + 1].othprm <= Start(cur.uv) + e) {
            // Both crossings at the piece's start: nothing between them.
            ++k;
            continue;
        }
        Pair a, b;
        if (const int rc = Split(x, cur, C[k + 1], a, b))
            return rc;
        NW_CURVE* uv = a.uv;
        NW_CURVE* xyz = a.xyz;
        a.uv = a.xyz = nullptr;
        if (!out.Append(uv, xyz, &C[k], &C[k + 1], 0, nullptr))
            return IT_TRIM_NO_MEMORY;
        Move(cur, b);
        // A plain entry and exit are both used up, so the walk moves on by two. When the closing
        // crossing is marked, or both sides have the same sign, it advances by one, and that
        // crossing may also open the next stretch.
        k += (C[k + 1].mark != 0 || dk * dk1 > 0) ? 1 : 2;
    }
    cur.Free();
    return 0;
}

int Copy(const IT_PLANE_INT_CURVE& r, Pair& p)
{
    p.Free();
    if ((r.uvcv != nullptr && nwCpyNbs(r.uvcv, &p.uv) != 0) || (r.xyzcv != nullptr && nwCpyNbs(r.xyzcv, &p.xyz) != 0))
        return IT_TRIM_NO_MEMORY;
    return 0;
}

bool IsClosed(const NW_CURVE* uv, const CurveTol& ct)
{
    // Without a closing flag the first and last control points decide. They must agree within a
    // thousandth of the margins, far tighter than the test for equal crossings.
    if (uv->clsflg == 1 || uv->clsflg == 2)
        return true;
    double a[3], b[3];
    return ControlUv(uv, 0, a) && ControlUv(uv, uv->ncpnt - 1, b) && std::fabs(a[0] - b[0]) <= 1e-3 * ct.pu &&
           std::fabs(a[1] - b[1]) <= 1e-3 * ct.pv;
}

// dAngle is carried from curve to curve: each one that can derive an angle stores it, and one
// whose box is too small to do so uses the last stored value.
int TrimCurve(const Ctx& x, const IT_PLANE_INT_CURVE& r, double& dAngle, NewList& out)
{
    const double T0 = x.tol[0], T1 = x.tol[1], T2 = x.tol[2];
    const double U = 100.0 * T0;
    const NW_CURVE* uvcv = r.uvcv;
    if (uvcv == nullptr || r.xyzcv == nullptr || uvcv->ncpnt < 1)
        return IT_TRIM_BOX_OR_CUT;
    double mn[3] = {0, 0, 0}, mx[3] = {0, 0, 0};
    if (nwBoxNbs2(&x.zt, uvcv, 2, mn, mx) != 0)
        return IT_TRIM_BOX_OR_CUT;
    CurveTol ct{0.1, 0.1, {0, 0, 0, 0}, dAngle};
    {
        const int32_t nMark = zb::ErrorMark();
        double du = 0.0, dv = 0.0;
        const double dPnt = zbGetPntTol();
        if (nfParTol(x.s, &du, &dv) == 0 && dPnt > 0.0) {
            // nfParTol gives steps for the thread's point tolerance, so they are rescaled to the
            // distance U. With T0 1e-5, U is 1e-3; a du of 2e-6 under a thread tolerance of 1e-5
            // becomes a pu of 2e-4. If the steps are unavailable, 0.1 stays in force.
            ct.pu = du * U / dPnt;
            ct.pv = dv * U / dPnt;
        } else {
            zb::DropErrorsTo(nMark);
        }
    }
    ct.box[0] = mn[0] - ct.pu;
    ct.box[1] = mn[1] - ct.pv;
    ct.box[2] = mx[0] + ct.pu;
    ct.box[3] = mx[1] + ct.pv;
    const double D = std::hypot(ct.box[2] - ct.box[0], ct.box[3] - ct.box[1]);
    if (D > T1) {
        // Larger boxes get a smaller angle, held between 5e-4 and one degree. With U and T2 both
        // 1e-3, margins of length 1e-3 and D = 1, the arctangent of 0.01 gives about 0.01, which
        // lies within the limits.
        const double a = std::atan(10.0 * U / T2 * std::hypot(ct.pu, ct.pv) / D);
        ct.angle = std::clamp(a, 5e-4, kPi / 180.0);
        dAngle = ct.angle;
    }

    std::vector<IT_LOOP_CROSSING> vc;
    if (const int rc = CollectCrossings(x, uvcv, ct, vc))
        return rc;

    const bool bClosed = IsClosed(uvcv, ct);
    // A closed curve that meets no loop is wholly inside or wholly outside, so its first control
    // point decides for all of it. An open one without crossings adds nothing, and neither does a
    // curve with a single crossing.
    if (vc.empty()) {
        if (!bClosed)
            return 0;
        double a[3];
        if (!ControlUv(uvcv, 0, a))
            return IT_TRIM_INSIDE_TEST;
        int iIn = 0;
        if (st_IsUvPointInside(x.trim, a, x.tol, x.dist, &iIn) != 0)
            return IT_TRIM_INSIDE_TEST;
        if (iIn == 0)
            return 0;
        Pair p;
        if (const int rc = Copy(r, p))
            return rc;
        NW_CURVE* uv = p.uv;
        NW_CURVE* xyz = p.xyz;
        p.uv = p.xyz = nullptr;
        return out.Append(uv, xyz, nullptr, nullptr, 0, nullptr) ? 0 : IT_TRIM_NO_MEMORY;
    }
    if (vc.size() == 1)
        return 0;

    // Merging compares each crossing only with the last one kept, so it needs this order. Equal
    // parameters stay in the order of collection.
    std::stable_sort(vc.begin(), vc.end(),
                     [](const IT_LOOP_CROSSING& a, const IT_LOOP_CROSSING& b) { return a.othprm < b.othprm; });
    std::vector<IT_LOOP_CROSSING> K;
    for (const IT_LOOP_CROSSING& c : vc) {
        if (!K.empty() && Merges(x, ct, K.back(), c)) {
            IT_LOOP_CROSSING& k = K.back();
            const int32_t nMark = zb::ErrorMark();
            int iSide = 1;
            if (st_CrossingSide(x.tol, x.trim, uvcv, &k, &iSide) != 0) {
                zb::DropErrorsTo(nMark);
                iSide = 1;
            }
            // A representative parallel to the curve tells nothing about the side, so the later
            // crossing replaces it. The mark is set afterwards because the assignment would
            // overwrite it; it lets WalkPiece use the merged crossing for two stretches.
            if (iSide == 0)
                k = c;
            k.mark = 1;
        } else if (!Push(K, c)) {
            return IT_TRIM_NO_MEMORY;
        }
    }
    if (K.size() > 2)
        for (size_t i = 1; i + 1 < K.size(); ++i)
            MarkTangential(x, uvcv, K[i]);
    if (K.size() < 2)
        return 0;

    const IT_LOOP_CROSSING& cF = K.front();
    const IT_LOOP_CROSSING& cL = K.back();
    // The parameter length of a full turn, used below to shift a crossing to the other side of the
    // seam.
    const double L = End(uvcv) - Start(uvcv);
    Pair main;
    Pair second;
    std::vector<IT_LOOP_CROSSING> C2;
    try {
        if (const int rc = Copy(r, main))
            return rc;
        // The stretch from the last crossing over the seam to the first would otherwise fall into
        // two parts. It becomes second, while main keeps the range from first to last; on an open
        // curve these outer parts are simply dropped by the walk.
        if (bClosed) {
            const bool bS = st_IsCurveEndAt(x.s, uvcv, 1, cF.othprm, cF.uv, x.tol) != 0;
            const bool bE = st_IsCurveEndAt(x.s, uvcv, 0, cL.othprm, cL.uv, x.tol) != 0;
            if (!bS && !bE) {
                // [first, last] and the wrap-around part after last joined with the part before first.
                Pair a, b, b1, b2;
                if (const int rc = Split(x, main, cF, a, b))
                    return rc;
                if (const int rc = Split(x, b, cL, b1, b2))
                    return rc;
                Move(main, b1);
                // Over 0 to 1 with outermost crossings at 0.2 and 0.7, b2 covers 0.7 to 1 and a
                // covers 0 to 0.2. Joined they run from 0.7 to 1.2, which is why the first
                // crossing is moved up by L.
                NW_CURVE* const apUv[2] = {b2.uv, a.uv};
                NW_CURVE* const apXyz[2] = {b2.xyz, a.xyz};
                if (uvConcat(2, apUv, &second.uv) != 0 || uvConcat(2, apXyz, &second.xyz) != 0)
                    return IT_TRIM_BOX_OR_CUT;
                IT_LOOP_CROSSING f = cF;
                f.othprm += L;
                C2 = {cL, f};
            } else if (bS && !bE) {
                Pair a;
                if (const int rc = Split(x, main, cL, a, second))
                    return rc;
                // The first crossing sits on the seam, so second needs no joining: with crossings
                // at 0 and 0.7 it covers 0.7 to 1, and the first crossing is met again at 1.
                Move(main, a);
                IT_LOOP_CROSSING f = cF;
                f.othprm += L;
                C2 = {cL, f};
            } else if (!bS && bE) {
                Pair b;
                if (const int rc = Split(x, main, cF, second, b))
                    return rc;
                // The mirrored case: with crossings at 0.2 and 1, second covers 0 to 0.2, and the
                // last crossing shifted down by L opens it at 0.
                Move(main, b);
                IT_LOOP_CROSSING l = cL;
                l.othprm -= L;
                C2 = {l, cF};
            }
        }
    } catch (const std::bad_alloc&) {
        return IT_TRIM_NO_MEMORY;
    }
    if (const int rc = WalkPiece(x, main, K, out))
        return rc;
    if (second.uv != nullptr)
        return WalkPiece(x, second, C2, out);
    return 0;
}

int TrimPoint(const Ctx& x, const IT_PLANE_INT_CURVE& r, NewList& out)
{
    double a[3];
    // A point result without a usable parameter curve is left out silently, whereas TrimCurve
    // reports an error for a missing curve.
    if (r.uvcv == nullptr || r.uvcv->ncpnt < 1 || !ControlUv(r.uvcv, 0, a))
        return 0;
    zbNotifyGeomChange(&r.uvcv->chghdr);
    int iIn = 0;
    if (st_IsUvPointInside(x.trim, a, x.tol, x.dist, &iIn) != 0)
        return IT_TRIM_INSIDE_TEST;
    if (iIn == 0)
        return 0;
    Pair p;
    if (const int rc = Copy(r, p))
        return rc;
    NW_CURVE* uv = p.uv;
    NW_CURVE* xyz = p.xyz;
    p.uv = p.xyz = nullptr;
    return out.Append(uv, xyz, nullptr, nullptr, 1, r.pnt) ? 0 : IT_TRIM_NO_MEMORY;
}

} // namespace

extern "C" {

void st_FreeIntCurveList(int32_t n, IT_PLANE_INT_CURVE** ppzArray)
{
    if (ppzArray == nullptr)
        return;
    IT_PLANE_INT_CURVE* a = *ppzArray;
    // The null check on the array sits in the loop condition, so a null list is accepted with any
    // count.
    for (int32_t i = 0; a != nullptr && i < n; ++i) {
        nwFreNbs(&a[i].uvcv);
        nwFreNbs(&a[i].xyzcv);
    }
    std::free(a);
    *ppzArray = nullptr;
}

int st_TrimSurfPlaneIntCurves(const NF_TRIM_SF* pzTrim, const IT_PLANE_DATA* pzPln, const double adTol[3],
                              double /*dSmall*/, double /*dZero*/, double dDistTol, int32_t* pnCount,
                              IT_PLANE_INT_CURVE** ppzArray)
{
    if (pnCount == nullptr || ppzArray == nullptr)
        return IT_TRIM_NULL_INPUT;
    // An empty list succeeds before the remaining arguments are looked at, so they may even be
    // null then.
    if (*pnCount <= 0)
        return 0;
    if (pzTrim == nullptr || pzTrim->srf == nullptr || pzPln == nullptr || adTol == nullptr || *ppzArray == nullptr ||
        (pzTrim->nloop > 0 && pzTrim->loops == nullptr))
        return IT_TRIM_NULL_INPUT;
    const Ctx x{pzTrim, pzTrim->srf, pzPln, adTol, {adTol[0], adTol[1], adTol[2]}, dDistTol};

    // The caller's list is only read until the new one is complete, so every
    // failure leaves it as it was.
    NewList out;
    double dAngle = -1.0;
    const IT_PLANE_INT_CURVE* in = *ppzArray;
    for (int32_t i = 0; i < *pnCount; ++i) {
        const int rc = in[i].pntflg != 0 ? TrimPoint(x, in[i], out) : TrimCurve(x, in[i], dAngle, out);
        if (rc != 0)
            return rc;
    }
    for (int32_t i = 0; i < out.n; ++i) {
        if (out.a[i].pntflg != 0)
            continue;
        // Only the new curves are changed, and this happens before the input is freed because it
        // can still fail. Point results are skipped.
        if ((out.a[i].uvcv != nullptr && nwStdKnt(&x.zt, out.a[i].uvcv) != 0) ||
            (out.a[i].xyzcv != nullptr && nwStdKnt(&x.zt, out.a[i].xyzcv) != 0))
            return IT_TRIM_STD_KNOT;
    }
    st_FreeIntCurveList(*pnCount, ppzArray);
    *pnCount = out.n;
    *ppzArray = out.n > 0 ? out.a : nullptr;
    // With no result the caller gets a null array and a count of 0, so an array that may have been
    // allocated is freed here.
    if (out.n == 0)
        std::free(out.a);
    // The array now belongs to the caller; clearing it keeps the destructor of out from freeing
    // it.
    out.a = nullptr;
    out.n = 0;
    return 0;
}

} // extern "C"
