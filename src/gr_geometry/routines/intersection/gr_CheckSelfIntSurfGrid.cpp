// The grid check of the surface self-intersection check: grids of the
// sampled mesh that are not neighbours on the surface but whose pieces meet
// in space, far apart on the surface compared with their distance. Cheap
// filters run first (integer boxes, oriented boxes, seam and pole rules, a
// side test, boxes in a local frame); the piece intersection runs last.
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurfSteps.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/gr_AreIntersectingSurfaces.h"
#include "gr_geometry/routines/intersection/gr_CalcShortestDistOnSurface.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_array.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace gr_selfint {

namespace {

using hx::Sub;
using hx::Cross;
using hx::Dot;
using hx::Len;
// The length is compared as !(l > dTol), so a NaN length is refused along with a short one. On
// false, r is left unwritten and the caller must not read it. The length is taken before r is
// written, so a and r may be the same array.
bool Unit(double dTol, const double* a, double* r)
{
    const double l = Len(a);
    if (!(l > dTol))
        return false;
    for (int k = 0; k < 3; ++k)
        r[k] = a[k] / l;
    return true;
}

// Entries 0 to 2 are the lower cell indices and 3 to 5 the upper ones. Boxes that share just a
// boundary cell count as overlapping. An inverted box (lower 1, upper 0) overlaps nothing, because
// on its axis the larger lower bound is at least 1 and the smaller upper bound at most 0.
bool IntBoxesOverlap(const int32_t* a, const int32_t* b)
{
    for (int k = 0; k < 3; ++k)
        if (std::max(a[k], b[k]) > std::min(a[k + 3], b[k + 3]))
            return false;
    return true;
}

// Flag values 1 and 2 both count as closed for the seam rules; any other value leaves the seam
// rules off.
bool Closed(int32_t iFlag)
{
    return iFlag == 1 || iFlag == 2;
}

// One non-zero closure or pole flag is enough to turn on the seam and pole rules in the grid
// search. It also keeps the narrow-boundary test from choosing Bezier pieces there.
int st_MustCheckException(const MeshedSurfData* m, int* piFlag)
{
    if (piFlag == nullptr)
        return 1;
    *piFlag = (m->closedU != 0 || m->closedV != 0 || m->poleU != 0 || m->poleV != 0) ? 1 : 0;
    return 0;
}

// Seam and pole rule for grid (r, c) against mesh point (pr, pc).
int st_CheckSkip(const MeshedSurfData* m, int32_t r, int32_t c, int32_t pr, int32_t pc, int* pbSkip)
{
    if (pbSkip == nullptr)
        return 1;
    const int32_t nu = m->nu, nv = m->nv;
    const bool cu = Closed(m->closedU), cv = Closed(m->closedV);
    // Across a closed direction the first grid line and the last point line lie on the same seam,
    // so contact there is no self-intersection. With nu = 10 and closed u, grid (0, 3) skips point
    // (9, 4) but not (9, 5). The search visits points in the row of the grid or later, so just the
    // grid side is tested at index 0. The third clause adds the diagonal corner, which the first
    // two miss on larger meshes because the other index differs by more than 1.
    bool b = (cu && r == 0 && pr == nu - 1 && std::abs(c - pc) <= 1) ||
             (cv && c == 0 && pc == nv - 1 && std::abs(r - pr) <= 1) ||
             (cu && cv && r == 0 && c == 0 && pr == nu - 1 && pc == nv - 1);
    // Pole value 1 means the start of the direction, 2 the end and 3 both. Here g is a grid index
    // and p a point index, so their ranges at the end differ: with n = 10 the last grid is 8 while
    // the last points are 8 and 9, and g > 7 with p > 7 picks exactly those. Pieces that run into
    // the same pole meet there by construction.
    const auto Pole = [](int32_t iPole, int32_t g, int32_t p, int32_t n) {
        const bool bStart = g <= 1 && p <= 1, bEnd = g > n - 3 && p > n - 3;
        return (iPole == 1 && bStart) || (iPole == 2 && bEnd) || (iPole == 3 && (bStart || bEnd));
    };
    b = b || Pole(m->poleU, r, pr, nu) || Pole(m->poleV, c, pc, nv);
    *pbSkip = b ? 1 : 0;
    return 0;
}

// Flags of the mesh surface itself, decided once per check.
struct GridFlags {
    bool bDone = false;
    // Closure flags in u and v, then pole flags in u and v. They hold real answers once bDone is
    // set.
    int cu = 0, cv = 0, pu = 0, pv = 0;
};

// Grid-against-grid form of the seam and pole rule. It relies on flags computed from m->surf
// rather than on those stored in the mesh, and f must be the same object for the whole search so
// that the two surface checks run once.
int st_CheckSkipGrid(const double adTol[3], const MeshedSurfData* m, int iKeepPole, GridFlags& f, int32_t r1,
                     int32_t c1, int32_t r2, int32_t c2, int* pbSkip)
{
    static const char* const acName = "st_CheckSkipGrid";
    if (pbSkip == nullptr)
        return 1;
    if (!f.bDone) {
        if (const int iRc = gr_CheckNbfOpnCls(adTol, adTol[2], m->surf, &f.cu, &f.cv)) {
            gr_ErrorPush(acName, iRc, "gr_CheckNbfOpnCls", kFile, __LINE__);
            return iRc;
        }
        if (const int iRc = gr_CheckNbfPole2(adTol, m->surf, iKeepPole, &f.pu, &f.pv)) {
            gr_ErrorPush(acName, iRc, "gr_CheckNbfPole2", kFile, __LINE__);
            return iRc;
        }
        // Set after both checks have succeeded; after a failure the flags are still marked as
        // undecided.
        f.bDone = true;
    }
    const int32_t lu = m->nu - 2, lv = m->nv - 2; // last grid row and column
    const bool cu = Closed(f.cu), cv = Closed(f.cv);
    // Rows 0 and lu touch across a closed u seam, in either order, when the columns differ by at
    // most 1; v works the same way. With nu = 10, lu is 8, so grids (0, 4) and (8, 5) are skipped.
    // The last clause takes the two diagonal pairs of corner grids that meet where both seams
    // cross.
    bool b = (cu && ((r1 == 0 && r2 == lu) || (r2 == 0 && r1 == lu)) && std::abs(c1 - c2) <= 1) ||
             (cv && ((c1 == 0 && c2 == lv) || (c2 == 0 && c1 == lv)) && std::abs(r1 - r2) <= 1) ||
             (cu && cv && r1 == 0 && ((c1 == 0 && r2 == lu && c2 == lv) || (c1 == lv && r2 == lu && c2 == 0)));
    // Both arguments are grid indices here, so the end test uses n - 4: with n = 10 it covers grid
    // rows 7 and 8, the last two. This differs from the point version above, which must not be
    // reused for grids.
    const auto Pole = [](int iPole, int32_t g1, int32_t g2, int32_t n) {
        const bool bStart = g1 <= 1 && g2 <= 1, bEnd = g1 > n - 4 && g2 > n - 4;
        return (iPole == 1 && bStart) || (iPole == 2 && bEnd) || (iPole == 3 && (bStart || bEnd));
    };
    b = b || Pole(f.pu, r1, r2, m->nu) || Pole(f.pv, c1, c2, m->nv);
    *pbSkip = b ? 1 : 0;
    return 0;
}

// Turns cell indices back into model coordinates with the mesh's own cell size and box origin, the
// inverse scaling of the one that built the integer box. With origin 1 and cell 2, index 3 becomes
// 7. Any failure of the box test comes back as 1.
int st_CheckIntOBBandAABB(double dDist, const MeshedSurfData* m, const int32_t* aiBox, const VM_OBB* pzObb, int* pbHit)
{
    double ad[6];
    for (int k = 0; k < 3; ++k) {
        ad[k] = aiBox[k] * m->cell[k] + m->box[k];
        ad[k + 3] = aiBox[k + 3] * m->cell[k] + m->box[k];
    }
    if (vmOBBAABBInt(dDist, pzObb, ad, pbHit) != 0)
        return 1;
    return 0;
}

// Whether mesh point P lies over grid (r, c) rather than beyond one of its
// inner edges, and near its corner planes.
int st_RoughCheckGridAndPoint(const MeshedSurfData* m, double dUnderflow, int32_t r, int32_t c, const double* P,
                              int* pbNear)
{
    // Corner names give the row offset, then the column offset. Edges a and b run along u at
    // columns c and c + 1; d and e run along v at rows r and r + 1.
    const double* C00 = m->Point(r, c)->p;
    const double* C01 = m->Point(r, c + 1)->p;
    const double* C10 = m->Point(r + 1, c)->p;
    const double* C11 = m->Point(r + 1, c + 1)->p;
    double a[3], b[3], d[3], e[3];
    Sub(C10, C00, a);
    Sub(C11, C01, b);
    Sub(C01, C00, d);
    Sub(C11, C10, e);
    // One normal per corner, because the four corners need not lie in a plane. Each is the u edge
    // crossed with the v edge meeting at that corner, which fixes the signs used below.
    double ad[3], ae[3], bd[3], be[3];
    Cross(a, d, ad);
    Cross(a, e, ae);
    Cross(b, d, bd);
    Cross(b, e, be);
    double w[3], x[3];
    const auto Side1 = [&](const double* edge, const double* corner, const double* n) { // (edge x (P - corner)) . n
        Sub(P, corner, w);
        Cross(edge, w, x);
        return Dot(x, n);
    };
    const auto Side2 = [&](const double* corner, const double* edge, const double* n) { // ((P - corner) x edge) . n
        Sub(P, corner, w);
        Cross(w, edge, x);
        return Dot(x, n);
    };
    // Each edge is judged twice, with the normal at either end. For a unit square with a along x
    // and d along y, P = (0.5, -1, 0) gives s0 = -1, so a negative value means beyond column c.
    // For s1 and s3 a positive value means beyond column c + 1. Likewise s4 and s5 are negative
    // before row r, and s6 and s7 positive past row r + 1.
    const double s0 = Side1(a, C00, ad), s2 = Side1(a, C10, ae), s1 = Side1(b, C01, bd), s3 = Side1(b, C11, be);
    const double s4 = Side2(C00, d, ad), s5 = Side2(C01, d, bd), s6 = Side2(C10, e, ae), s7 = Side2(C11, e, be);
    *pbNear = 0;
    // Both normals of an edge must agree before the point is ruled out, so a twisted grid does not
    // lose it on one corner's opinion. Edges on the mesh border are left out because no grid lies
    // across them that could take the point instead.
    if ((r > 0 && s4 < 0 && s5 < 0) || (r < m->nu - 2 && s6 > 0 && s7 > 0) || (c > 0 && s0 < 0 && s2 < 0) ||
        (c < m->nv - 2 && s1 > 0 && s3 > 0))
        return 0;
    const double* aCorner[4] = {C00, C01, C10, C11};
    const double* aNormal[4] = {ad, bd, ae, be};
    // Starts far above normal model sizes. If all four corner normals are too short to use, it
    // keeps this value and the point normally ends up as not near.
    double dMin = 1e16;
    for (int k = 0; k < 4; ++k) {
        double n[3];
        if (!Unit(dUnderflow, aNormal[k], n))
            continue;
        Sub(P, aCorner[k], w);
        dMin = std::min(dMin, std::fabs(Dot(n, w)));
    }
    // The limit scales with the grid: with a longest edge of 2, P may be up to 10 away from the
    // closest corner plane. This is a distance to planes, not to the corners themselves.
    const double dEdge = std::max({Len(a), Len(b), Len(d), Len(e)});
    *pbNear = dMin <= 5.0 * dEdge ? 1 : 0;
    return 0;
}

// The 12 boundary control points of the grid's cubic Hermite patch.
void BoundaryPoints(const MeshedSurfData* m, int32_t r, int32_t c, double aad[12][3])
{
    const MeshPoint* C00 = m->Point(r, c);
    const MeshPoint* C01 = m->Point(r, c + 1);
    const MeshPoint* C10 = m->Point(r + 1, c);
    const MeshPoint* C11 = m->Point(r + 1, c + 1);
    // Parameter widths of the grid. The stored derivatives are per unit of u or v, so they must be
    // scaled by these widths before they become control point offsets.
    const double du = C10->u - C00->u, dv = C01->v - C00->v;
    const MeshPoint* aC[4] = {C00, C01, C10, C11};
    for (int k = 0; k < 4; ++k)
        std::copy(aC[k]->p, aC[k]->p + 3, aad[k]);
    // For each corner, the two neighbouring control points on its boundary edges: bU picks the u
    // or v derivative, and s is -1 where the corner is the far end of that edge, so the offset
    // points back into the grid. Together with the four corners this gives 12 points; the four
    // inner points of the patch are not formed.
    const struct {
        const MeshPoint* p;
        int bU;
        double s;
    } aT[8] = {{C00, 1, 1}, {C00, 0, 1}, {C01, 1, 1}, {C01, 0, -1}, {C10, 1, -1}, {C10, 0, 1}, {C11, 1, -1},
               {C11, 0, -1}};
    for (int k = 0; k < 8; ++k) {
        const double* D = aT[k].bU ? aT[k].p->su : aT[k].p->sv;
        // Hermite to Bezier conversion: the control point lies one third of the scaled derivative
        // away from the corner. With du = 0.6 and su = (5, 0, 0) the offset is 0.6 * 5 / 3 = 1
        // along x.
        const double f = aT[k].s * (aT[k].bU ? du : dv) / 3.0;
        for (int i = 0; i < 3; ++i)
            aad[4 + k][i] = aT[k].p->p[i] + f * D[i];
    }
}

// Compares the two grids by boxes in a frame laid along grid (r1, c1), which fit a slanted grid
// more tightly than boxes along the model axes. The boxes enclose the boundary control points, so
// they allow for curved edges and not just for the corners.
int st_CheckBoxIntInLocalSys(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDist,
                             const MeshedSurfData* m, int32_t r1, int32_t c1, int32_t r2, int32_t c2, int* pbHit)
{
    if (pbHit == nullptr)
        return 1;
    *pbHit = 0;
    const double* C00 = m->Point(r1, c1)->p;
    double a[3], d[3], X[3], Z[3], Y[3], t[3];
    Sub(m->Point(r1 + 1, c1)->p, C00, a);
    Sub(m->Point(r1, c1 + 1)->p, C00, d);
    // A u edge shorter than the tolerance gives no X axis. The function then returns success with
    // *pbHit still 0, and the same happens below when the two edges are parallel.
    if (!Unit(adTol[1], a, X))
        return 0;
    Cross(d, X, t);
    if (!Unit(adTol[1], t, Z))
        return 0;
    // Z and X are perpendicular unit vectors, so Y needs no scaling. The signs of Y and Z do not
    // matter, since both boxes are measured along the same axes.
    Cross(Z, X, Y);
    double box[2][6];
    const int32_t ar[2] = {r1, r2}, ac[2] = {c1, c2};
    for (int g = 0; g < 2; ++g) {
        double aad[12][3];
        BoundaryPoints(m, ar[g], ac[g], aad);
        for (int k = 0; k < 12; ++k) {
            double w[3];
            Sub(aad[k], C00, w);
            const double q[3] = {Dot(w, X), Dot(w, Y), Dot(w, Z)};
            for (int i = 0; i < 3; ++i) {
                // The first control point seeds the minimum and maximum, so the box needs no other
                // starting value. For the first grid that point is the frame origin and gives (0,
                // 0, 0).
                box[g][i] = k == 0 ? q[i] : std::min(box[g][i], q[i]);
                box[g][i + 3] = k == 0 ? q[i] : std::max(box[g][i + 3], q[i]);
            }
        }
    }
    // When both context switches are on, the boxes may be half of dDist apart and still count as
    // meeting; otherwise just adTol[2] is allowed.
    const bool bLoose = GrgGeometryRoutines::GetIsCallingProcessHealing(pzCtx) != 0 &&
                        GrgGeometryRoutines::GetParasolidConversionType2(pzCtx) != 0;
    *pbHit = hxBoxInt(bLoose ? 0.5 * dDist : adTol[2], box[0], box[1]) ? 1 : 0;
    return 0;
}

// Only the thread recorded in its context asks the user; the others see
// the status that thread stored.
bool Interrupted()
{
    if (zbIsOwnerThread()) {
        const int32_t iAnswer = ts_CheckInterrupt();
        if (iAnswer == 1 || iAnswer == 2) {
            // The stored status is how the other threads learn of the stop, so it must be set
            // before returning. Answers 1 and 2 are both stored as 2, the value tested below.
            SetInterruptStatus(2);
            return true;
        }
        return false;
    }
    return GetInterruptStatus() == 2;
}

// Block i covers the mesh lines from b[i] up to but not including b[i + 1], so k blocks need k + 1
// bounds. An empty list means no blocks.
struct Blocks {
    std::vector<int32_t> b;
    int32_t Count() const { return b.empty() ? 0 : int32_t(b.size()) - 1; }
};

// Narrows down from pairs of blocks to a grid (r1, c1) and a mesh point (r2, c2), then to the up
// to four grids around that point, and intersects the pieces that are left. Returns 0 when the
// search ends, with *piFound telling the result, -1 when interrupted, and other non-zero values on
// failure. adPlace is written just on a hit, as u, v on the first grid's piece and then u, v on
// the other.
int st_CheckSelfIntEachGrid(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDist,
                            MeshedSurfData* m, int bException, int iKeepPole, int bStrict, int* piFound,
                            double adPlace[4], int* pnFailed)
{
    static const char* const acName = "st_CheckSelfIntEachGrid";
    *piFound = 0;
    const int32_t nu = m->nu, nv = m->nv;
    if (nu < 2 || nv < 2 || m->grids == nullptr)
        return 0;
    Blocks bu, bv;
    if (st_GetSampleIndex(nu, bu.b) != 0 || st_GetSampleIndex(nv, bv.b) != 0) {
        gr_ErrorPush(acName, 2, "st_GetSampleIndex", kFile, __LINE__);
        return 2;
    }
    const int32_t nBu = bu.Count(), nBv = bv.Count();
    // Block boxes pay off when there is something to rule out. A direction has either one block or
    // at least three, since splitting begins at 30 lines, so this is true as soon as one direction
    // is split.
    const bool bMany = nBu > 2 || nBv > 2;
    int32_t ku = 0, kv = 0;
    if (const int iRc = nfGetInt(m->surf, &ku, &kv, nullptr, nullptr, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "nfGetInt", kFile, __LINE__);
        return iRc;
    }
    int bBezier = 0;
    SurfaceHolder zDecomposed;
    // Chooses how pieces are cut. Up to 100 mesh points, for example 10 by 10, they are trimmed
    // one by one. On larger meshes a pole selects Bezier extraction outright; without a pole or
    // closed direction, a narrow boundary does, provided the products with ku and kv stay below
    // 5000.
    if (int64_t(nu) * nv > 100) {
        const bool bPole = (m->poleU >= 1 && m->poleU <= 3) || (m->poleV >= 1 && m->poleV <= 3);
        if (bPole)
            bBezier = 1;
        else if (int64_t(nu) * ku < 5000 && int64_t(nv) * kv < 5000 && !bException)
            bBezier = st_HasNarrowBoundary(dDist, m);
        if (bBezier) {
            const int iRc = st_MakeModifiedSurf(pzCtx, adTol, m, &zDecomposed.p);
            if (iRc > 0) {
                gr_ErrorPush(acName, iRc, "st_MakeModifiedSurf", kFile, __LINE__);
                return iRc;
            }
            // A negative code means the surface with all knots inserted would exceed the point
            // limit. This is not a failure: the search goes on with trimmed pieces.
            if (iRc < 0) {
                gr_ErrorClear(acName, iRc, "cannot insert knots at once because of too heavy surface creation",
                              kFile, __LINE__);
                bBezier = 0;
            }
        }
    }
    // Block boxes, only with many blocks.
    std::vector<int32_t> vBlockBox;
    std::vector<VM_OBB> vBlockObb;
    const auto BlockIndex = [&](int32_t i, int32_t j) { return size_t(i) * size_t(nBv) + size_t(j); };
    if (bMany) {
        try {
            vBlockBox.assign(size_t(nBu) * size_t(nBv) * 6, 0);
            vBlockObb.resize(size_t(nBu) * size_t(nBv));
            std::vector<double> vPts;
            std::vector<unsigned char> vSel;
            for (int32_t i = 0; i < nBu; ++i)
                for (int32_t j = 0; j < nBv; ++j) {
                    int32_t* box = &vBlockBox[BlockIndex(i, j) * 6];
                    bool bFirst = true;
                    // The last bound is nu, a count of points, while grid rows end at nu - 2,
                    // hence the extra limit. Without it the last block would read a grid that does
                    // not exist.
                    for (int32_t r = bu.b[i]; r < bu.b[i + 1] && r <= nu - 2; ++r)
                        for (int32_t c = bv.b[j]; c < bv.b[j + 1] && c <= nv - 2; ++c) {
                            const int32_t* g = m->Grid(r, c).box;
                            for (int k = 0; k < 3; ++k) {
                                box[k] = bFirst ? g[k] : std::min(box[k], g[k]);
                                box[k + 3] = bFirst ? g[k + 3] : std::max(box[k + 3], g[k + 3]);
                            }
                            bFirst = false;
                        }
                    if (bFirst) { // a block without grids meets nothing
                        box[0] = box[1] = box[2] = 1;
                        box[3] = box[4] = box[5] = 0;
                    }
                    vPts.clear();
                    // The bounds are inclusive here, unlike in the grid loop above: the grids in
                    // row b[i + 1] - 1 have their far corners on line b[i + 1]. Leaving that line
                    // out would make the oriented box too small for its grids.
                    for (int32_t r = bu.b[i]; r <= bu.b[i + 1] && r <= nu - 1; ++r)
                        for (int32_t c = bv.b[j]; c <= bv.b[j + 1] && c <= nv - 1; ++c)
                            vPts.insert(vPts.end(), m->Point(r, c)->p, m->Point(r, c)->p + 3);
                    const int32_t n = int32_t(vPts.size() / 3);
                    vSel.assign(size_t(n), 1);
                    if (const int iRc = st_MakeOBB(adTol, dDist, n, reinterpret_cast<const double(*)[3]>(vPts.data()),
                                                   n, vSel.data(), &vBlockObb[BlockIndex(i, j)])) {
                        gr_ErrorPush(acName, iRc, "st_MakeOBB", kFile, __LINE__);
                        return iRc;
                    }
                }
        } catch (const std::bad_alloc&) {
            gr_ErrorPush(acName, 2, "ts_calloc", kFile, __LINE__);
            return 2;
        }
    }
    const double dFactor = GrgGeometryRoutines::GetSelfIntSurfFactor(pzCtx);
    GridFlags zFlags;
    // Both ways store the piece in the grid and return that pointer, so repeated requests are
    // cheap and the mesh keeps ownership. bBezier must not change once pieces have been requested.
    const auto Piece = [&](int32_t r, int32_t c, NF_SURFACE** pp) {
        return bBezier ? st_ExtractBezierSurf(adTol, m, zDecomposed.p, r, c, pp) : st_GetPartSurface(adTol, m, r, c, pp);
    };
    const auto GridExists = [&](int32_t r, int32_t c) { return r >= 0 && r <= nu - 2 && c >= 0 && c <= nv - 2; };
    for (int32_t bu1 = 0; bu1 < nBu; ++bu1)
        for (int32_t bv1 = 0; bv1 < nBv; ++bv1)
            for (int32_t bu2 = bu1; bu2 < nBu; ++bu2)
                for (int32_t bv2 = 0; bv2 < nBv; ++bv2) {
                    // Asked once per pair of blocks, before any filter, so a stop request is seen
                    // even when all pairs are rejected early. The value -1 sets it apart from the
                    // positive error codes used here.
                    if (Interrupted())
                        return -1;
                    if (!bStrict && bu2 == bu1 && bv2 < bv1)
                        continue;
                    if (bStrict && bu2 > bu1 && bv2 < bv1)
                        continue;
                    // A block trivially overlaps itself, so the block filters apply to different
                    // blocks only.
                    const bool bOther = bu1 != bu2 || bv1 != bv2;
                    const int32_t* box2 = bMany ? &vBlockBox[BlockIndex(bu2, bv2) * 6] : nullptr;
                    if (bMany && bOther) {
                        // The integer comparison comes first because it costs a few comparisons;
                        // the oriented box test, which also takes dDist into account, runs on what
                        // remains.
                        if (!IntBoxesOverlap(&vBlockBox[BlockIndex(bu1, bv1) * 6], box2))
                            continue;
                        int bHit = 0;
                        if (vmOBBsInt(dDist, &vBlockObb[BlockIndex(bu1, bv1)], &vBlockObb[BlockIndex(bu2, bv2)],
                                      &bHit) != 0) {
                            gr_ErrorPush(acName, 3, "vmOBBsInt", kFile, __LINE__);
                            return 3;
                        }
                        if (!bHit)
                            continue;
                    }
                    for (int32_t r1 = bu.b[bu1]; r1 < bu.b[bu1 + 1]; ++r1)
                        for (int32_t c1 = bv.b[bv1]; c1 < bv.b[bv1 + 1]; ++c1) {
                            // Block bounds count points, so the last row and column have no grid
                            // of their own. The inner loops keep them, because there r2 and c2
                            // name mesh points.
                            if (r1 >= nu - 1 || c1 >= nv - 1)
                                continue;
                            MeshGrid& G1 = m->Grid(r1, c1);
                            if (bMany && bOther) {
                                // The same two filters again, now with the box of this one grid
                                // against the whole second block, so a grid far from the block
                                // skips all of its points.
                                if (!IntBoxesOverlap(G1.box, box2))
                                    continue;
                                int bHit = 0;
                                if (const int iRc = st_CheckIntOBBandAABB(
                                        dDist, m, G1.box, &vBlockObb[BlockIndex(bu2, bv2)], &bHit)) {
                                    gr_ErrorPush(acName, iRc, "st_CheckIntOBBandAABB", kFile, __LINE__);
                                    return iRc;
                                }
                                if (!bHit)
                                    continue;
                            }
                            // Grids within one row and one column of grid 1 share an edge or a
                            // corner with it, or are grid 1 itself, and so touch it without any
                            // self-intersection.
                            const auto Near1 = [&](int32_t rr, int32_t cc) {
                                return std::abs(rr - r1) <= 1 && std::abs(cc - c1) <= 1;
                            };
                            for (int32_t r2 = bu.b[bu2]; r2 < bu.b[bu2 + 1]; ++r2)
                                for (int32_t c2 = bv.b[bv2]; c2 < bv.b[bv2 + 1]; ++c2) {
                                    // Keeps points that come after (r1, c1) in row order. A grid
                                    // can still come up through several of its corners, which is
                                    // why pieces are kept in the mesh.
                                    if (r2 < r1 || (r2 == r1 && c2 <= c1))
                                        continue;
                                    // The point is a corner of grid 1 itself, so it lies on that
                                    // grid by construction.
                                    if ((r2 == r1 || r2 == r1 + 1) && (c2 == c1 || c2 == c1 + 1))
                                        continue;
                                    // Matters at the mesh border, where some of the four grids
                                    // around the point are absent. With nu = 10, grid (7, 3) and
                                    // point (9, 4), just grids (8, 3) and (8, 4) exist; both are
                                    // neighbours, so nothing is left to test.
                                    bool bAllNear = true;
                                    for (int32_t rr = r2 - 1; rr <= r2; ++rr)
                                        for (int32_t cc = c2 - 1; cc <= c2; ++cc)
                                            if (GridExists(rr, cc) && !Near1(rr, cc))
                                                bAllNear = false;
                                    if (bAllNear)
                                        continue;
                                    if (bException) {
                                        int bSkip = 0;
                                        // The return code needs no test, since the function fails
                                        // for a null result pointer alone.
                                        st_CheckSkip(m, r1, c1, r2, c2, &bSkip);
                                        if (bSkip)
                                            continue;
                                    }
                                    // One overlap among the grids around the point is enough to go
                                    // on. When r2 is r1 + 2, the grids in row r2 - 1 lie in the
                                    // row next to grid 1 and are not tried through this point;
                                    // columns follow the same rule.
                                    bool bBox = false;
                                    if (r2 < nu - 1 && c2 < nv - 1)
                                        bBox = IntBoxesOverlap(G1.box, m->Grid(r2, c2).box);
                                    if (!bBox && r2 != r1 + 2 && r2 > 0 && c2 < nv - 1)
                                        bBox = IntBoxesOverlap(G1.box, m->Grid(r2 - 1, c2).box);
                                    if (!bBox && r2 != r1 + 2 && r2 > 0 && c2 != c1 + 2 && c2 > 0)
                                        bBox = IntBoxesOverlap(G1.box, m->Grid(r2 - 1, c2 - 1).box);
                                    if (!bBox && c2 != c1 + 2 && c2 > 0 && r2 < nu - 1)
                                        bBox = IntBoxesOverlap(G1.box, m->Grid(r2, c2 - 1).box);
                                    if (!bBox)
                                        continue;
                                    int bNear = 0;
                                    st_RoughCheckGridAndPoint(m, adTol[1], r1, c1, m->Point(r2, c2)->p, &bNear);
                                    if (!bNear)
                                        continue;
                                    // Holds at most the four grids around the point. The pointers
                                    // are borrowed from the mesh, which frees the pieces, so they
                                    // must not be freed here.
                                    NF_SURFACE* apzCand[4];
                                    int nCand = 0;
                                    for (int32_t rr = r2 - 1; rr <= r2; ++rr)
                                        for (int32_t cc = c2 - 1; cc <= c2; ++cc) {
                                            if (!GridExists(rr, cc) || Near1(rr, cc))
                                                continue;
                                            if (bException) {
                                                int bSkip = 0;
                                                // The point passed the seam and pole rule above, but
                                                // the grids around it can still touch grid 1 across
                                                // a seam or at a pole, so each is tested again by
                                                // its own indices.
                                                if (const int iRc = st_CheckSkipGrid(adTol, m, iKeepPole, zFlags, r1,
                                                                                     c1, rr, cc, &bSkip)) {
                                                    gr_ErrorPush(acName, iRc, "st_CheckSkipGrid", kFile, __LINE__);
                                                    return iRc;
                                                }
                                                if (bSkip)
                                                    continue;
                                            }
                                            int bHit = 0;
                                            st_CheckBoxIntInLocalSys(pzCtx, adTol, dDist, m, r1, c1, rr, cc, &bHit);
                                            if (!bHit)
                                                continue;
                                            NF_SURFACE* pz = nullptr;
                                            if (const int iRc = Piece(rr, cc, &pz)) {
                                                gr_ErrorPush(acName, iRc, "st_GetPartSurface", kFile, __LINE__);
                                                return iRc;
                                            }
                                            apzCand[nCand++] = pz;
                                        }
                                    if (nCand == 0)
                                        continue;
                                    // Cut after at least one candidate has survived, so grids
                                    // without a serious partner never cost a trim or an
                                    // extraction.
                                    NF_SURFACE* pz1 = nullptr;
                                    if (const int iRc = Piece(r1, c1, &pz1)) {
                                        gr_ErrorPush(acName, iRc, "st_GetPartSurface", kFile, __LINE__);
                                        return iRc;
                                    }
                                    for (int k = 0; k < nCand; ++k) {
                                        int bInt = 0;
                                        double adUV[4] = {0, 0, 0, 0};
                                        if (const int iRc = gr_AreIntersectingSurfaces(
                                                adTol, dDist, pz1, apzCand[k], pz1, apzCand[k], &bInt, adUV,
                                                pnFailed)) {
                                            gr_ErrorPush(acName, iRc, "gr_AreIntersectingSurfaces", kFile, __LINE__);
                                            return iRc;
                                        }
                                        if (!bInt)
                                            continue;
                                        double P1[3], P2[3];
                                        // The parameters found on the pieces are evaluated on the
                                        // whole surface, which works because the pieces keep its
                                        // parameters. Pieces with their own parameter range would
                                        // break this and the distance calls below.
                                        if (gr_sfvect(0, adUV[0], adUV[1], m->surf, P1, nullptr, nullptr) != 0 ||
                                            gr_sfvect(0, adUV[2], adUV[3], m->surf, P2, nullptr, nullptr) != 0) {
                                            gr_ErrorPush(acName, 11, "gr_sfvect", kFile, __LINE__);
                                            return 11;
                                        }
                                        double w[3];
                                        Sub(P1, P2, w);
                                        const double dChord = Len(w);
                                        double L0 = 0.0;
                                        // A failure here is cleared and the decision is left to
                                        // the second call, whereas a failure of the second call
                                        // ends the search. Without a failure, a hit must pass the
                                        // limits with both settings.
                                        if (gr_CalcShortestDistOnSurface(adTol, m->surf, adUV, 0, &L0) != 0) {
                                            gr_ErrorClear(acName, 12, "gr_CalcShortestDistOnSurface", kFile,
                                                          __LINE__);
                                        } else if (bStrict ? L0 <= dFactor * dDist
                                                           : (L0 <= 0.5 * dDist || L0 <= dFactor * dChord)) {
                                            continue;
                                        }
                                        double L1 = 0.0;
                                        if (const int iRc = gr_CalcShortestDistOnSurface(adTol, m->surf, adUV, 1, &L1)) {
                                            gr_ErrorPush(acName, iRc, "gr_CalcShortestDistOnSurface", kFile,
                                                         __LINE__);
                                            return iRc;
                                        }
                                        const bool bHit = bStrict ? L1 > dFactor * dDist
                                                                  : (L1 > 0.5 * dDist && L1 > dFactor * dChord);
                                        if (bHit) {
                                            *piFound = 1;
                                            // The first confirmed place ends the search; further
                                            // ones are not collected.
                                            std::copy(adUV, adUV + 4, adPlace);
                                            return 0;
                                        }
                                    }
                                }
                        }
                }
    return 0;
}

} // namespace

// Builds the mesh, searches it and releases it again on all return paths. An interrupted search
// comes back as -1, like any other non-zero code from the grid search, with *piFound still 0.
// adPlace may be null, and is left untouched when nothing is found.
int st_CheckSelfIntSurf(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dDist,
                        NF_SURFACE* pzSurface, int iKeepPole, int bStrict, int* piFound, double* adPlace,
                        int* pnFailed)
{
    static const char* const acName = "st_CheckSelfIntSurf";
    *piFound = 0;
    // A failure to prepare the polynomial form is cleared and does not stop the check.
    if (ac_PrepareNbfPolynomial(pzSurface) != 0)
        gr_ErrorClear(acName, 1, "ac_PrepareNbfPolynomial", kFile, __LINE__);
    // Must start zeroed: the guard below also runs after a half-finished build, and the release
    // looks at the pointers and counts to see what exists.
    MeshedSurfData zMesh{};
    struct Free {
        MeshedSurfData* p;
        ~Free() { st_FreeMeshedSurfData(p); }
    } zFree{&zMesh};
    if (const int iRc = st_SetMeshedSurfData(adTol, dDist, pzSurface, iKeepPole, &zMesh)) {
        gr_ErrorPush(acName, iRc, "st_SetMeshedSurfData", kFile, __LINE__);
        return iRc;
    }
    int bException = 0;
    if (st_MustCheckException(&zMesh, &bException) != 0) {
        gr_ErrorPush(acName, 1, "st_MustCheckException", kFile, __LINE__);
        return 1;
    }
    double adUV[4] = {0, 0, 0, 0};
    int bFound = 0;
    if (const int iRc = st_CheckSelfIntEachGrid(pzCtx, adTol, dDist, &zMesh, bException, iKeepPole, bStrict, &bFound,
                                                adUV, pnFailed)) {
        gr_ErrorPush(acName, iRc, "st_CheckSelfIntEachGrid", kFile, __LINE__);
        return iRc;
    }
    *piFound = bFound == 1 ? 1 : 0;
    if (*piFound && adPlace != nullptr)
        std::copy(adUV, adUV + 4, adPlace);
    return 0;
}

} // namespace gr_selfint
