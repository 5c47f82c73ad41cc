// The sampled mesh of a surface that the grid check of the self-intersection
// check works on, and the helpers next to it.
#include "gr_geometry/routines/intersection/gr_CheckSelfIntSurfSteps.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"
#include "gr_geometry/routines/evaluation/gr_CheckOnNbs.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "gr_geometry/routines/intersection/gr_SamplePointsOnSurface.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_bezier.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

namespace gr_selfint {

namespace {

using grh::CurveHolder;

// Owns a list allocated by a callee through the address of p and frees it when the scope ends,
// which covers the early error returns. It has no copy protection, so a copy would free the same
// list twice.
struct ListHolder {
    double* p = nullptr;
    ~ListHolder() { ts_free(reinterpret_cast<void**>(&p)); }
};

ZB_TOL Z(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Converting a double outside the int32_t range is undefined in C++, so such values are clamped
// first. The negated comparison also sends NaN to INT32_MIN. With dMin = 1 and a cell of 2, x =
// 7.9 gives 3.45 and so cell 3.
int32_t ToCell(double x, double dMin, double dCell)
{
    const double q = (x - dMin) / dCell;
    if (!(q > double(INT32_MIN)))
        return INT32_MIN;
    if (!(q < double(INT32_MAX)))
        return INT32_MAX;
    return static_cast<int32_t>(q); // truncated toward zero
}

// The cube about the corners' box whose half edge is the box's largest full
// extent, in cells of the control-point box.
void st_Set3DBoxOfGrid(const MeshedSurfData& m, MeshGrid& g)
{
    double lo[3], hi[3];
    for (int k = 0; k < 3; ++k) {
        lo[k] = hi[k] = g.corner[0]->p[k];
        for (int c = 1; c < 4; ++c) {
            lo[k] = std::min(lo[k], g.corner[c]->p[k]);
            hi[k] = std::max(hi[k], g.corner[c]->p[k]);
        }
    }
    // Corners spanning 4 by 2 by 0 give h = 4 and the centre (2, 1, 0), so the cube runs from -2
    // to 6, -3 to 5 and -4 to 4. Even a flat grid thus gets thickness, which leaves room for the
    // surface to bulge between its corners.
    const double h = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    for (int k = 0; k < 3; ++k) {
        const double c = 0.5 * (lo[k] + hi[k]);
        g.box[k] = ToCell(c - h, m.box[k], m.cell[k]);
        g.box[k + 3] = ToCell(c + h, m.box[k], m.cell[k]);
    }
}

} // namespace

// Both limits are inclusive, and zero lines pass. The product is formed in 64 bits so that it
// cannot overflow before it is compared.
int st_CheckMeshSize(int32_t nu, int32_t nv)
{
    if (nu < 0 || nv < 0 || nu > kMaxMeshLines || nv > kMaxMeshLines || int64_t(nu) * int64_t(nv) > kMaxMeshPoints)
        return kRcMeshTooLarge;
    return 0;
}

// Allocates one point and fills in its position and its u and v derivatives, which the grid check
// later turns into boundary control points. On success the caller owns the point; on failure the
// result stays null and the allocation is released.
int st_SetMeshPoint(const NF_SURFACE* pzSurface, double u, double v, MeshPoint** ppzPoint)
{
    static const char* const acName = "st_SetMeshPoint";
    *ppzPoint = nullptr;
    MeshPoint* p = nullptr;
    if (const int iRc = ts_calloc(1, sizeof(MeshPoint), reinterpret_cast<void**>(&p))) {
        gr_ErrorPush(acName, iRc, "ts_calloc", kFile, __LINE__);
        return iRc;
    }
    p->u = u;
    p->v = v;
    if (const int iRc = nfSfVect(pzSurface, u, v, 3, p->p, p->su, p->sv)) {
        gr_ErrorPush(acName, iRc, "nfSfVect", kFile, __LINE__);
        ts_free(reinterpret_cast<void**>(&p));
        return iRc;
    }
    *ppzPoint = p;
    return 0;
}

// Thins the u list and then the v list in place by comparing curves of constant parameter; curves
// that match within half of dDist mark a strip too narrow to be a useful grid. The counts shrink
// but the arrays are not reallocated, and lists of fewer than two values are left alone.
int st_RemoveNarrowGrid(const double adTol[3], double dDist, const NF_SURFACE* pzSurface, int32_t* pnU,
                        double* adU, int32_t* pnV, double* adV)
{
    static const char* const acName = "st_RemoveNarrowGrid";
    for (int iDir = 0; iDir < 2; ++iDir) {
        int32_t& n = iDir == 0 ? *pnU : *pnV;
        double* ad = iDir == 0 ? adU : adV;
        if (n < 2)
            continue;
        // Curves of constant u for the u list, of constant v for the v list.
        const auto Iso = [&](double t, NW_CURVE** pp) {
            return iDir == 0 ? nfVisoCv(pzSurface, t, pp) : nfUisoCv(pzSurface, t, pp);
        };
        CurveHolder zRef;
        if (const int iRc = Iso(ad[0], &zRef.p)) {
            gr_ErrorPush(acName, iRc, iDir == 0 ? "nfVisoCv" : "nfUisoCv", kFile, __LINE__);
            return iRc;
        }
        for (int32_t i = 1; i < n; ++i) {
            CurveHolder zCur;
            if (const int iRc = Iso(ad[i], &zCur.p)) {
                gr_ErrorPush(acName, iRc, iDir == 0 ? "nfVisoCv" : "nfUisoCv", kFile, __LINE__);
                return iRc;
            }
            int32_t bDup = 0;
            if (const int iRc = gr_CheckDuplicateNbs(adTol, 0.5 * dDist, zRef.p, zCur.p, &bDup)) {
                gr_ErrorPush(acName, iRc, "gr_CheckDuplicateNbs", kFile, __LINE__);
                return iRc;
            }
            if (!bDup) {
                // The current curve becomes the reference for the next step. After the swap the
                // holder zCur owns the old reference and frees it at the end of this pass.
                std::swap(zRef.p, zCur.p);
                continue;
            }
            // Index 0 is never dropped, and the last value goes only when it stands at index 1.
            // From {0, 1, 2, 3} with i = 2 the value 1 is removed, leaving {0, 2, 3}. A list of
            // two can shrink to one, which the caller must handle.
            const int32_t iGone = i == 1 ? 1 : i - 1;
            std::copy(ad + iGone + 1, ad + n, ad + iGone);
            --n;
        }
    }
    return 0;
}

// Fills a zeroed mesh in dependent steps: closure flags, working surface, poles, cell size,
// parameter lists, points and finally grids. After a failure m may be partly filled, and the
// caller must still pass it to st_FreeMeshedSurfData.
int st_SetMeshedSurfData(const double adTol[3], double dDist, NF_SURFACE* pzSurface, int iKeepPole,
                         MeshedSurfData* m)
{
    static const char* const acName = "st_SetMeshedSurfData";
    const ZB_TOL z = Z(adTol);
    int cu = 0, cv = 0;
    if (const int iRc = gr_CheckNbfOpnClsKeepPeriodic(adTol, adTol[2], pzSurface, &cu, &cv)) {
        gr_ErrorPush(acName, iRc, "gr_CheckNbfOpnClsKeepPeriodic", kFile, __LINE__);
        return iRc;
    }
    {
        // The u direction goes into a temporary surface and the v direction from there into
        // m->surf, which the mesh then owns. The surface passed in is not replaced.
        SurfaceHolder zTmp;
        if (const int iRc = nfMdfKnt(&z, 0, pzSurface, &zTmp.p)) {
            gr_ErrorPush(acName, iRc, "nfMdfKnt", kFile, __LINE__);
            return iRc;
        }
        if (const int iRc = nfMdfKnt(&z, 1, zTmp.p, &m->surf)) {
            gr_ErrorPush(acName, iRc, "nfMdfKnt", kFile, __LINE__);
            return iRc;
        }
    }
    // The closure was determined on the surface passed in, so it is written onto the modified copy
    // before the copy is checked for poles.
    if (ac_SetNbfCloseFlag(m->surf, 0, cu) != 0 || ac_SetNbfCloseFlag(m->surf, 1, cv) != 0) {
        gr_ErrorPush(acName, 1, "ac_SetNbfCloseFlag", kFile, __LINE__);
        return 1;
    }
    m->closedU = cu;
    m->closedV = cv;
    int pu = 0, pv = 0;
    if (const int iRc = gr_CheckNbfPole2(adTol, m->surf, iKeepPole, &pu, &pv)) {
        gr_ErrorPush(acName, iRc, "gr_CheckNbfPole2", kFile, __LINE__);
        return iRc;
    }
    m->poleU = pu;
    m->poleV = pv;
    if (const int iRc = nfGet3DBoxFromCpt(adTol[1], adTol[0], pzSurface, m->box)) {
        gr_ErrorPush(acName, iRc, "nfGet3DBoxFromCpt", kFile, __LINE__);
        return iRc;
    }
    // Splits the box into 65535 cells per axis, so an extent of 655.35 gives cells of 0.01. The
    // lower limit of three times adTol[0] keeps the cell size above zero on an axis where the
    // surface is flat; ToCell divides by it.
    for (int k = 0; k < 3; ++k)
        m->cell[k] = std::max((m->box[k + 3] - m->box[k]) / 65535.0, 3.0 * adTol[0]);
    int32_t ku = 0, kv = 0, nu = 0, nv = 0;
    if (const int iRc = nfGetInt(pzSurface, &ku, &kv, &nu, &nv, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "nfGetInt", kFile, __LINE__);
        return iRc;
    }
    // Halves the sampling density in a direction with more than 30 in nu or nv, but keeps at least
    // 1: ku = 5 becomes 2, and ku = 1 would become 0 without the limit.
    const int32_t nPerU = std::max(1, nu > 30 ? ku / 2 : ku), nPerV = std::max(1, nv > 30 ? kv / 2 : kv);
    ListHolder zU, zV;
    int32_t nU = 0, nV = 0;
    if (const int iRc = gr_SamplePointsOnSurface(adTol, pzSurface, iKeepPole, nPerU, nPerV, &nU, &zU.p, &nV, &zV.p)) {
        gr_ErrorPush(acName, iRc, "gr_SamplePointsOnSurface", kFile, __LINE__);
        return iRc;
    }
    if (const int iRc = st_RemoveNarrowGrid(adTol, dDist, pzSurface, &nU, zU.p, &nV, zV.p)) {
        gr_ErrorPush(acName, iRc, "st_RemoveNarrowGrid", kFile, __LINE__);
        return iRc;
    }
    // Checked after thinning, so the final counts decide, and before the allocations whose sizes
    // depend on them.
    if (st_CheckMeshSize(nU, nV) != 0) {
        gr_ErrorPush(acName, kRcMeshTooLarge, "too many mesh points", kFile, __LINE__);
        return kRcMeshTooLarge;
    }
    const int64_t nPoints = int64_t(nU) * int64_t(nV);
    if (const int iRc = ts_calloc(nPoints, sizeof(MeshPoint*), reinterpret_cast<void**>(&m->points))) {
        gr_ErrorPush(acName, iRc, "ts_calloc", kFile, __LINE__);
        return iRc;
    }
    // Set as soon as the point array exists, because the release uses these counts to walk it. If
    // they were set after the loop, a failing point would leave the earlier ones allocated.
    m->nu = nU;
    m->nv = nV;
    for (int32_t i = 0; i < nU; ++i)
        for (int32_t j = 0; j < nV; ++j)
            if (const int iRc = st_SetMeshPoint(pzSurface, zU.p[i], zV.p[j], &m->points[int64_t(i) * nV + j])) {
                gr_ErrorPush(acName, iRc, "st_SetMeshPoint", kFile, __LINE__);
                return iRc;
            }
    // With a single line in one direction there are no grids. This is a success with m->grids left
    // null, and the grid check then reports nothing found.
    if (nU < 2 || nV < 2)
        return 0;
    const int64_t nGrids = int64_t(nU - 1) * int64_t(nV - 1);
    if (const int iRc = ts_calloc(nGrids, sizeof(MeshGrid), reinterpret_cast<void**>(&m->grids))) {
        gr_ErrorPush(acName, iRc, "ts_calloc", kFile, __LINE__);
        return iRc;
    }
    for (int32_t i = 0; i + 1 < nU; ++i)
        for (int32_t j = 0; j + 1 < nV; ++j) {
            MeshGrid& g = m->Grid(i, j);
            // Corner 0 has the lowest parameters and corner 3 the highest, so those two give the u
            // and v range when a piece is cut. Neighbouring grids share the same points, which
            // belong to the point array and not to the grids.
            g.corner[0] = m->Point(i, j);
            g.corner[1] = m->Point(i, j + 1);
            g.corner[2] = m->Point(i + 1, j);
            g.corner[3] = m->Point(i + 1, j + 1);
            st_Set3DBoxOfGrid(*m, g);
        }
    return 0;
}

// Works on a partly built mesh too, since each part is released if its pointer is set. The struct
// itself belongs to the caller.
void st_FreeMeshedSurfData(MeshedSurfData* m)
{
    if (m == nullptr)
        return;
    if (m->surf != nullptr)
        nfFreNbf(&m->surf);
    if (m->grids != nullptr) {
        const int64_t n = m->nu > 1 && m->nv > 1 ? int64_t(m->nu - 1) * (m->nv - 1) : 0;
        // Pieces are cut on demand during the search, so many grids may have none.
        for (int64_t k = 0; k < n; ++k)
            if (m->grids[k].piece != nullptr)
                nfFreNbf(&m->grids[k].piece);
        ts_free(reinterpret_cast<void**>(&m->grids));
    }
    if (m->points != nullptr) {
        const int64_t n = int64_t(m->nu) * m->nv;
        for (int64_t k = 0; k < n; ++k)
            ts_free(reinterpret_cast<void**>(&m->points[k]));
        ts_free(reinterpret_cast<void**>(&m->points));
    }
    // Cleared last, because both loops above derive their lengths from these counts.
    m->nu = m->nv = 0;
}

int st_GetSampleIndex(int32_t n, std::vector<int32_t>& vBounds)
{
    vBounds.clear();
    if (n < 2) // no block (and no division by a zero step)
        return 0;
    // Below 30 lines there is one block, otherwise blocks of 10. Counting with n - 2 makes the
    // last block start no later than line n - 2, so it holds at least one grid: n = 32 gives 0,
    // 10, 20, 30, 32, while n = 31 gives 0, 10, 20, 31 with a longer last block.
    const int32_t nStep = n < 30 ? n : 10;
    const int32_t nCount = (n - 2) / nStep + 1;
    try {
        // The new entries are zero, which already sets the first bound; the loop below starts from
        // it.
        vBounds.resize(size_t(nCount) + 1);
    } catch (const std::bad_alloc&) {
        gr_ErrorPush("st_GetSampleIndex", 2, "ts_calloc", kFile, __LINE__);
        return 2;
    }
    for (int32_t k = 1; k < nCount; ++k)
        vBounds[k] = vBounds[k - 1] + nStep;
    vBounds[nCount] = n;
    return 0;
}

// Prepares the surface from which Bezier pieces are extracted, by raising the knots at all mesh
// lines. Returns 0 with a surface the caller owns, a positive code on failure, or -1 when the
// result would have too many control points. The caller treats -1 as a request to trim pieces
// instead.
int st_MakeModifiedSurf(const GrgGeometryRoutines* pzCtx, const double adTol[3], const MeshedSurfData* m,
                        NF_SURFACE** ppzSurface)
{
    static const char* const acName = "st_MakeModifiedSurf";
    *ppzSurface = nullptr;
    const ZB_TOL z = Z(adTol);
    SurfaceHolder zCopy;
    if (nfCpyNbf(m->surf, &zCopy.p) != 0) {
        gr_ErrorPush(acName, 1, "nfCpyNbf", kFile, __LINE__);
        return 1;
    }
    int ku = 0, kv = 0;
    if (ac_GetNbfOrder(zCopy.p, 0, &ku) != 0) {
        gr_ErrorPush(acName, 2, "ac_GetNbfOrder", kFile, __LINE__);
        return 2;
    }
    if (ac_GetNbfOrder(zCopy.p, 1, &kv) != 0) {
        gr_ErrorPush(acName, 3, "ac_GetNbfOrder", kFile, __LINE__);
        return 3;
    }
    std::vector<double> vdU, vdV;
    std::vector<int32_t> vnU, vnV;
    int64_t nInsU = 0, nInsV = 0;
    try {
        for (int32_t i = 0; i < m->nu; ++i) {
            // All points of a mesh row share the same u, so any column would do; the middle one is
            // read. The v values below are read the same way from the middle row.
            const double u = m->Point(i, m->nv / 2)->u;
            int32_t nMult = 0;
            if (nfSchMnt(&z, 0, u, zCopy.p, &nMult) != 0) {
                gr_ErrorPush(acName, 21, "nfSchMnt", kFile, __LINE__);
                return 21;
            }
            // A knot of multiplicity order minus one separates the Bezier pieces on its two sides.
            // With order 4 and one knot already there, 4 - 1 - 1 = 2 more are needed; an end knot
            // of multiplicity 4 gives -1 and is skipped.
            if (ku - nMult - 1 > 0) {
                vdU.push_back(u);
                vnU.push_back(ku - nMult - 1);
                nInsU += ku - nMult - 1;
            }
        }
        for (int32_t j = 0; j < m->nv; ++j) {
            const double v = m->Point(m->nu / 2, j)->v;
            int32_t nMult = 0;
            if (nfSchMnt(&z, 1, v, zCopy.p, &nMult) != 0) {
                gr_ErrorPush(acName, 22, "nfSchMnt", kFile, __LINE__);
                return 22;
            }
            if (kv - nMult - 1 > 0) {
                vdV.push_back(v);
                vnV.push_back(kv - nMult - 1);
                nInsV += kv - nMult - 1;
            }
        }
    } catch (const std::bad_alloc&) {
        gr_ErrorPush(acName, 11, "ts_calloc", kFile, __LINE__);
        return 11;
    }
    const int32_t nLimit = GrgGeometryRoutines::GetMaxPointForCheckSelfIntSurf(pzCtx);
    if (nLimit >= 1) {
        int32_t nu = 0, nv = 0;
        if (nfGetInt(zCopy.p, nullptr, nullptr, &nu, &nv, nullptr, nullptr) != 0) {
            gr_ErrorPush(acName, 23, "nfGetInt", kFile, __LINE__);
            return 23;
        }
        // Each inserted knot adds one line of control points, so the final size is known before
        // the insertion. With 20 by 20 points and 30 new knots each way it is 50 * 50 = 2500. A
        // limit below 1 turns this test off.
        if ((int64_t(nu) + nInsU) * (int64_t(nv) + nInsV) > int64_t(nLimit))
            return -1;
    }
    SurfaceHolder zU;
    if (!vdU.empty() &&
        nfInsNts(&z, 0, int32_t(vdU.size()), vdU.data(), vnU.data(), zCopy.p, &zU.p) != 0) {
        gr_ErrorPush(acName, 31, "nfInsNts", kFile, __LINE__);
        return 31;
    }
    // With nothing to insert in u, the copy itself moves on as the input for v. The same is done
    // after the v step, so zV always ends up holding the result.
    if (zU.p == nullptr)
        std::swap(zU.p, zCopy.p);
    SurfaceHolder zV;
    if (!vdV.empty() && nfInsNts(&z, 1, int32_t(vdV.size()), vdV.data(), vnV.data(), zU.p, &zV.p) != 0) {
        gr_ErrorPush(acName, 32, "nfInsNts", kFile, __LINE__);
        return 32;
    }
    if (zV.p == nullptr)
        std::swap(zV.p, zU.p);
    // Hands the surface over to the caller and leaves zV with the null set at the start, so the
    // holder does not free the result.
    std::swap(*ppzSurface, zV.p);
    return 0;
}

// Packs the selected points into one contiguous list for the box routine. nSelected just sizes the
// reservation, with negative values taken as 0; the count passed on comes from the points actually
// copied.
int st_MakeOBB(const double adTol[3], double dDist, int32_t n, const double (*aadPts)[3], int32_t nSelected,
               const unsigned char* abSelected, VM_OBB* pzObb)
{
    std::vector<double> vd;
    try {
        vd.reserve(size_t(std::max(nSelected, 0)) * 3);
        for (int32_t k = 0; k < n; ++k)
            if (abSelected[k])
                vd.insert(vd.end(), aadPts[k], aadPts[k] + 3);
    } catch (const std::bad_alloc&) {
        gr_ErrorPush("st_MakeOBB", 2, "ts_calloc", kFile, __LINE__);
        return 2;
    }
    const ZB_TOL z = Z(adTol);
    const int32_t nPts = int32_t(vd.size() / 3);
    if (vmOBBPnt(&z, dDist, nPts, reinterpret_cast<const double(*)[3]>(vd.data()), pzObb) != 0) {
        gr_ErrorPush("st_MakeOBB", 3, "vmOBBPnt", kFile, __LINE__);
        return 3;
    }
    return 0;
}

// Trims in u and then in v between corners 0 and 3 on the first request and keeps the piece in the
// grid. The grid owns it until the mesh is released, so callers must not free it. The call writes
// to the mesh, so it is not a pure read.
int st_GetPartSurface(const double adTol[3], MeshedSurfData* m, int32_t iRow, int32_t iCol, NF_SURFACE** ppzPiece)
{
    static const char* const acName = "st_GetPartSurface";
    MeshGrid& g = m->Grid(iRow, iCol);
    if (g.piece == nullptr) {
        const ZB_TOL z = Z(adTol);
        SurfaceHolder zU;
        if (const int iRc = nfTrmNbf(&z, 0, g.corner[0]->u, g.corner[3]->u, m->surf, &zU.p)) {
            gr_ErrorPush(acName, iRc, "nfTrmNbf", kFile, __LINE__);
            return iRc;
        }
        if (const int iRc = nfTrmNbf(&z, 1, g.corner[0]->v, g.corner[3]->v, zU.p, &g.piece)) {
            gr_ErrorPush(acName, iRc, "nfTrmNbf", kFile, __LINE__);
            return iRc;
        }
    }
    *ppzPiece = g.piece;
    return 0;
}

// Uses the same slot in the grid as st_GetPartSurface, so whichever runs first for a grid decides
// its piece. A search must therefore stay with one of the two. pzDecomposed is read just when the
// piece is still absent.
int st_ExtractBezierSurf(const double adTol[3], MeshedSurfData* m, const NF_SURFACE* pzDecomposed, int32_t iRow,
                         int32_t iCol, NF_SURFACE** ppzPiece)
{
    MeshGrid& g = m->Grid(iRow, iCol);
    if (g.piece == nullptr) {
        const ZB_TOL z = Z(adTol);
        // Ordered as u from, u to, v from, v to.
        const double adBox[4] = {g.corner[0]->u, g.corner[3]->u, g.corner[0]->v, g.corner[3]->v};
        if (nfExtractBezierPatches(&z, adBox, pzDecomposed, &g.piece) != 0) {
            gr_ErrorPush("st_ExtractBezierSurf", 1, "nfExtractBezierPatches", kFile, __LINE__);
            return 1;
        }
    }
    *ppzPiece = g.piece;
    return 0;
}

// Tells whether the mean distance between neighbouring mesh points on one of the four border lines
// is below dDist. A border of length 2 in 10 segments has a mean of 0.2 and counts as narrow for
// dDist = 0.3.
int st_HasNarrowBoundary(double dDist, const MeshedSurfData* m)
{
    const auto Mean = [&](int32_t i0, int32_t j0, int32_t di, int32_t dj, int32_t n) {
        // A line with one point has no segment. The huge value keeps it from counting as narrow
        // and avoids a division by zero.
        if (n < 2)
            return HUGE_VAL;
        double s = 0.0;
        for (int32_t k = 0; k + 1 < n; ++k) {
            const double* a = m->Point(i0 + k * di, j0 + k * dj)->p;
            const double* b = m->Point(i0 + (k + 1) * di, j0 + (k + 1) * dj)->p;
            s += std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                           (a[2] - b[2]) * (a[2] - b[2]));
        }
        return s / double(n - 1);
    };
    // An empty mesh has no border lines; without this return, nu - 1 or nv - 1 would be a negative
    // index.
    if (m->nu < 1 || m->nv < 1)
        return 0;
    // First and last row, each walked along v, then first and last column, each walked along u.
    const double ad[4] = {Mean(0, 0, 0, 1, m->nv), Mean(m->nu - 1, 0, 0, 1, m->nv), Mean(0, 0, 1, 0, m->nu),
                          Mean(0, m->nv - 1, 1, 0, m->nu)};
    for (double d : ad)
        if (dDist > d)
            return 1;
    return 0;
}

} // namespace gr_selfint
