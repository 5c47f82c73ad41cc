// Inclusion of a UV point in a face or a loop, with the boundary polylines
// made once per face, and the on-boundary test of the kernel interface.
#include "vuq_topology/curve_projection/ax_CheckUVPntOnFaceBoundary.h"

#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"
#include "vuq_topology/curve_projection/st_ProjectionBoundaryTests.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_uv/query/ax_CreatePolylineFromLoop.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

enum : int { AX_RC_INTERNAL = 99 };
// The values are symmetric about 0, so negating a result swaps inside and outside and leaves the
// boundary as it is; st_CheckLoopFaceIncludeUvcPnt relies on this for inner loops.
enum : int { ST_INSIDE = -1, ST_ON_BOUNDARY = 0, ST_OUTSIDE = 1 };
enum : int { ST_LOOP_OUTER = 0, ST_LOOP_INNER = 1, ST_LOOP_UNDECIDED = -1 };
enum : int { ST_UV_RETRY = 3, ST_UV_RETRY_FACTOR = 1 };
// One polyline per UV curve: no segments across gaps.
enum : int { ST_NO_GAP_SEGMENTS = 0 };

// UV curves for every loop of the face; a failure leaves the loops as they
// are and only empties the error stack.
void st_MakeUvCurves(AX_ELEMENT* pzFace)
{
    if (ax_CreateUVCurveOnFaceRetry(pzFace, ST_UV_RETRY, ST_UV_RETRY_FACTOR) != 0)
        erClear();
}

std::vector<AX_ELEMENT*> st_LoopsOf(AX_ELEMENT* pzFace)
{
    return st_Collect("ax_GetFaceAllLoop",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); });
}

int st_UvcCountOf(AX_ELEMENT* pzLoop)
{
    int n = 0;
    if (ax_gnuvlp(pzLoop, &n) != 0)
        AX_RAISE("ax_GetLoopAllUVc");
    return n;
}

// The loop's polylines, one per UV curve, stored from apzTarget on.
void st_MakeLoopPolylines(AX_ELEMENT* pzLoop, int nExpected, NW_CURVE** apzTarget)
{
    int n = 0;
    NW_CURVE** apz = nullptr;
    if (ax_CreatePolylineFromLoop(ST_NO_GAP_SEGMENTS, pzLoop, &n, &apz) != 0) {
        ac_FreeNbcArray2(n, &apz);
        AX_RAISE("ax_CreatePolylineFromLoop");
    }
    // The target has room for exactly the counted UV curves of this loop. Copying a different
    // number would overrun the next loop's slots or leave some unfilled, so the new polylines are
    // freed and the call raises.
    if (n != nExpected) {
        ac_FreeNbcArray2(n, &apz);
        AX_RAISE("ax_CreatePolylineFromLoop");
    }
    // Only the pointers are copied: the curves now belong to the target, and just the array that
    // carried them is freed.
    std::copy(apz, apz + n, apzTarget);
    void* pv = apz;
    ax_free(&pv);
}

// A new polyline set of the face's loops (ax_calloc), freed by the holder
// unless released.
class st_PolylineSet {
public:
    explicit st_PolylineSet(int n) : m_n(n)
    {
        void* pv = nullptr;
        // At least one slot is requested, so that a face without UV curves still gets a non-null
        // array.
        if (ax_calloc(static_cast<size_t>(n > 0 ? n : 1), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        m_apz = static_cast<NW_CURVE**>(pv);
    }
    // Lays the loops' polylines one after another in loop order. With counts 4 and 3, the first
    // loop takes slots 0 to 3 and the second 4 to 6; readers must use the same running offsets.
    void Fill(const std::vector<AX_ELEMENT*>& vLoop, const std::vector<int>& viCount)
    {
        int iOffset = 0;
        for (size_t l = 0; l < vLoop.size(); ++l) {
            if (viCount[l] > 0)
                st_MakeLoopPolylines(vLoop[l], viCount[l], m_apz + iOffset);
            iOffset += viCount[l];
        }
    }
    // Two holders of one array would both free it, so copying is ruled out.
    st_PolylineSet(const st_PolylineSet&) = delete;
    st_PolylineSet& operator=(const st_PolylineSet&) = delete;
    ~st_PolylineSet() { ac_FreeNbcArray2(m_n, &m_apz); }
    NW_CURVE** Get() const { return m_apz; }
    // Passes the array and its curves to the caller, who must free them; the holder no longer
    // refers to them.
    NW_CURVE** Release()
    {
        NW_CURVE** apz = m_apz;
        m_apz = nullptr;
        return apz;
    }

private:
    int m_n;
    NW_CURVE** m_apz;
};

// An undecided type is settled by position, the first loop as outer and the others as inner. The
// answer is used here only and is not written back to the loop.
int st_LoopTypeOf(AX_ELEMENT* pzLoop, bool bFirst)
{
    int iType = ST_LOOP_UNDECIDED;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        AX_RAISE("ax_GetLoopType");
    if (iType == ST_LOOP_UNDECIDED)
        iType = bFirst ? ST_LOOP_OUTER : ST_LOOP_INNER;
    return iType;
}

// Fills the usual three-value tolerance array from the model's two UV tolerances, the first
// serving again as the third: 1e-5 and 1e-12 give {1e-5, 1e-12, 1e-5}.
void st_UvTolerances(double adUvTol[3])
{
    for (int i = 0; i < 2; ++i)
        if (ax_GetModelUVTolerance(ax_GetModel(), i, &adUvTol[i]) != 0)
            AX_RAISE("ax_GetModelUVTolerance");
    adUvTol[2] = adUvTol[0];
}

} // namespace

UvPolylineCache::~UvPolylineCache()
{
    m_mapFace.clear();
}

// The first request for a face makes its UV curves and polylines and keeps them under the face
// pointer; later requests return the kept set without looking at the loops again, so it does not
// follow changes to the face. The curves stay with the cache and the caller must not free them.
void UvPolylineCache::GetPolyline(AX_ELEMENT* pzFace, int* pnCount, NW_CURVE*** pppzFirst)
{
    KXU_GUARD("UvPolylineCache::GetPolyline", [&] {
        auto it = m_mapFace.find(pzFace);
        if (it == m_mapFace.end()) {
            st_MakeUvCurves(pzFace);
            const std::vector<AX_ELEMENT*> vLoop = st_LoopsOf(pzFace);
            std::vector<int> viCount;
            int nSum = 0;
            for (AX_ELEMENT* pzLoop : vLoop) {
                viCount.push_back(st_UvcCountOf(pzLoop));
                nSum += viCount.back();
            }
            FaceCurves& z = m_mapFace[pzFace];
            // The number of polylines cached before this face, which gives its place in a
            // numbering across the faces: after a face with 4 curves, the next one starts 4
            // higher.
            z.iOffset = m_nNbc;
            z.nCount = nSum;
            z.zCurves.Resize(nSum);
            int iOffset = 0;
            for (size_t l = 0; l < vLoop.size(); ++l) {
                if (viCount[l] > 0)
                    st_MakeLoopPolylines(vLoop[l], viCount[l], &z.zCurves[iOffset]);
                iOffset += viCount[l];
            }
            m_nNbc += nSum;
            it = m_mapFace.find(pzFace);
        }
        if (pnCount != nullptr)
            *pnCount = it->second.nCount;
        // Without curves there is no element 0 to take the address of, so the caller gets null.
        if (pppzFirst != nullptr)
            *pppzFirst = it->second.nCount > 0 ? &it->second.zCurves[0] : nullptr;
    });
}

// Tests the boundary first, then each loop by its polylines. pnPolyline and pppzPolyline let a
// caller keep the polylines between points on the same face: a set with the matching count is
// reused, otherwise a new one is made and handed over. Only the count is compared, so a set from
// another face with equally many UV curves would be taken too.
int st_CheckFaceIncludeUVPnt(const double adTol[3], double dTol, const double adUv[2], AX_ELEMENT* pzFace,
                             int* piFlag, int* pnPolyline, NW_CURVE*** pppzPolyline, st_NearestUvcFinder* pzFinder)
{
    return KXU_GUARD_RC("st_CheckFaceIncludeUVPnt", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(piFlag != 0);
        st_MakeUvCurves(pzFace);
        const std::vector<AX_ELEMENT*> vLoop = st_LoopsOf(pzFace);
        for (AX_ELEMENT* pzLoop : vLoop)
            if (st_IsUVPntOnLoop(adTol, dTol, adUv, pzLoop, pzFinder)) {
                *piFlag = ST_ON_BOUNDARY;
                // Leaves before any polyline is made, so the caller's polyline arguments stay as
                // they were.
                return 0;
            }

        std::vector<int> viCount, viOffset;
        int nTotal = 0;
        for (AX_ELEMENT* pzLoop : vLoop) {
            viOffset.push_back(nTotal);
            viCount.push_back(st_UvcCountOf(pzLoop));
            nTotal += viCount.back();
        }
        // A caller's set of the right size is used as it is.
        const bool bGiven = pnPolyline != nullptr && pppzPolyline != nullptr && *pnPolyline == nTotal &&
                            *pppzPolyline != nullptr;
        std::unique_ptr<st_PolylineSet> pzNew;
        if (!bGiven) {
            pzNew = std::make_unique<st_PolylineSet>(nTotal);
            pzNew->Fill(vLoop, viCount);
        }
        NW_CURVE** apzPolyline = bGiven ? *pppzPolyline : pzNew->Get();

        // The point counts as inside until a loop excludes it; a face without loops therefore
        // gives inside.
        int iFlag = ST_INSIDE;
        for (size_t l = 0; l < vLoop.size(); ++l) {
            const int iType = st_LoopTypeOf(vLoop[l], l == 0);
            if (iType != ST_LOOP_OUTER && iType != ST_LOOP_INNER)
                continue;
            int iIn = ST_OUTSIDE, n = viCount[l];
            if (n == 0)
                continue;
            // The call gets the addresses of local copies of the count and the array position, so
            // the shared offsets and the caller's pointer are not exposed to it.
            NW_CURVE** apzLoop = apzPolyline + viOffset[l];
            if (ax_CheckLoopIncludeUVPnt2(nullptr, adUv, vLoop[l], &iIn, &n, &apzLoop) != 0)
                AX_RAISE("ax_CheckLoopIncludeUVPnt2");
            // The answer is relative to the loop itself, so the inside of an inner loop is a hole.
            // A point in a hole is inside the outer loop, which passes, and inside the inner one,
            // which makes it outside the face.
            if ((iType == ST_LOOP_OUTER && iIn == ST_OUTSIDE) || (iType == ST_LOOP_INNER && iIn == ST_INSIDE)) {
                iFlag = ST_OUTSIDE;
                break;
            }
        }
        *piFlag = iFlag;
        // Ownership of the new set moves to the caller. If either argument is null, the holder
        // frees the set on return.
        if (!bGiven && pnPolyline != nullptr && pppzPolyline != nullptr) {
            *pnPolyline = nTotal;
            *pppzPolyline = pzNew->Release();
        }
        return 0;
    });
}

// The third tolerance serves as the boundary distance. A point on the boundary is answered before
// the polyline arguments are touched.
int st_CheckLoopIncludeUVPnt(const double adTol[3], const double adUv[2], AX_ELEMENT* pzLoop, int* piFlag,
                             int* pnPolyline, NW_CURVE*** pppzPolyline)
{
    return KXU_GUARD_RC("st_CheckLoopIncludeUVPnt", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(piFlag != 0);
        if (st_IsUVPntOnLoop(adTol, adTol[2], adUv, pzLoop, nullptr)) {
            *piFlag = ST_ON_BOUNDARY;
            return 0;
        }
        if (ax_CheckLoopIncludeUVPnt2(nullptr, adUv, pzLoop, piFlag, pnPolyline, pppzPolyline) != 0)
            AX_RAISE("ax_CheckLoopIncludeUVPnt2");
        return 0;
    });
}

// Classifies the curve point at t against one loop, but as seen from the face: for an inner loop,
// a point in the hole comes out as outside.
int st_CheckLoopFaceIncludeUvcPnt(const double adTol[3], AX_ELEMENT* pzLoop, NW_CURVE* pz2D, double t, int* piFlag)
{
    return KXU_GUARD_RC("st_CheckLoopFaceIncludeUvcPnt", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(piFlag != 0);
        double adP[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 0, t, pz2D, adP, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetLoopFace");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        // Keeps the point within the surface's parameter range: with u from 0 to 1, a computed
        // 1.0000001 becomes 1.
        const double adUv[2] = {std::min(std::max(adP[0], u0), u1), std::min(std::max(adP[1], v0), v1)};
        int f = ST_ON_BOUNDARY;
        if (st_CheckLoopIncludeUVPnt(adTol, adUv, pzLoop, &f, nullptr, nullptr) != 0)
            AX_RAISE("st_CheckLoopIncludeUVPnt");
        if (f != ST_INSIDE && f != ST_OUTSIDE)
            f = ST_ON_BOUNDARY;
        int iType = ST_LOOP_UNDECIDED;
        if (ax_GetLoopType(pzLoop, &iType) != 0)
            AX_RAISE("ax_GetLoopType");
        // The sign is flipped for an inner loop, turning -1 in the hole into 1. Unlike
        // st_CheckFaceIncludeUVPnt, an undecided type is not settled by position here but raises.
        if (iType == ST_LOOP_OUTER)
            *piFlag = f;
        else if (iType == ST_LOOP_INNER)
            *piFlag = -f;
        else
            AX_RAISE("not supported loop type");
        return 0;
    });
}

// Decides the side from the curve's direction at the nearest point instead of from polylines. The
// finder must already hold a UV curve and its parameter, as a successful st_IsUVPntOnLoop leaves
// them. The result is inside or outside, never on the boundary.
int st_CheckInOutPreciselyNearBoundary(const double adUv[2], const st_NearestUvcFinder* pzFinder, int* piInOut)
{
    return KXU_GUARD_RC("st_CheckInOutPreciselyNearBoundary", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(piInOut);
        AX_CHECK(pzFinder != 0 && adUv != 0);
        AX_ELEMENT* pzUvc = pzFinder->pzNearestUvc;
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        double adUvTol[3];
        st_UvTolerances(adUvTol);
        const double adPoint[3] = {adUv[0], adUv[1], 0.0};
        double s = 0.0, adQ[3] = {0, 0, 0};
        if (ax_cvprp1(adUvTol, adUvTol[0], pz2D, adPoint, pzFinder->dEdgeParam, &s, adQ, nullptr) != 0)
            AX_RAISE("ax_cvprp1");
        double adQ2[3], adT[3] = {0, 0, 0};
        if (ax_gtptvc(adUvTol, 1, s, pz2D, adQ2, adT, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        int iDir = AX_DIR_UNKNOWN;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            AX_RAISE("ax_GetUvcDirectionFlag");
        // The tangent follows the 2D curve; when the UV curve runs against it, the tangent is
        // reversed to point along the loop.
        if (iDir == AX_DIR_AGAINST)
            for (double& x : adT)
                x = -x;
        // The face lies left of the loop direction.
        const double dx = adQ[0] - adUv[0], dy = adQ[1] - adUv[1];
        *piInOut = dx * adT[1] - dy * adT[0] > 0.0 ? ST_INSIDE : ST_OUTSIDE;
        return 0;
    });
}

// Searches the loops of the face for the nearest UV curve within dTol and reports it through
// whichever optional outputs are not null. When none is near enough, it still returns 0, with
// *pbIsOnLoop at 0 and the optional outputs unchanged.
int ax_CheckUVPntOnFaceBoundary(const double adTol[3], double dTol, AX_ELEMENT* pzFace, const double adNbfParam[2],
                                int* pbIsOnLoop, AX_ELEMENT** ppzUvc, double* pdEdgeParam, double adNearestUv[2],
                                double* pdDistance)
{
    return KXU_GUARD_RC("ax_CheckUVPntOnFaceBoundary", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pzFace != 0);
        AX_CHECK(adNbfParam != 0);
        AX_CHECK(pbIsOnLoop != 0);
        *pbIsOnLoop = 0;
        // The small addition lets a distance of exactly dTol pass the strict comparison below. The
        // limit then shrinks to the best distance so far, and on a tie the earlier loop is kept.
        double dBest = dTol + adTol[1];
        st_NearestUvcFinder zKept;
        // The null UV curve left by zeroing is what later tells that no loop matched.
        std::memset(&zKept, 0, sizeof zKept);
        for (AX_ELEMENT* pzLoop : st_LoopsOf(pzFace)) {
            st_NearestUvcFinder zFinder;
            std::memset(&zFinder, 0, sizeof zFinder);
            if (st_IsUVPntOnLoop(adTol, dTol, adNbfParam, pzLoop, &zFinder) && zFinder.dDistance < dBest) {
                zKept = zFinder;
                dBest = zFinder.dDistance;
            }
        }
        if (zKept.pzNearestUvc == nullptr)
            return 0;
        *pbIsOnLoop = 1;
        if (ppzUvc != nullptr)
            *ppzUvc = zKept.pzNearestUvc;
        if (pdEdgeParam != nullptr)
            *pdEdgeParam = zKept.dEdgeParam;
        if (adNearestUv != nullptr) {
            adNearestUv[0] = zKept.adNearestUv[0];
            adNearestUv[1] = zKept.adNearestUv[1];
        }
        if (pdDistance != nullptr)
            *pdDistance = zKept.dDistance;
        return 0;
    });
}
