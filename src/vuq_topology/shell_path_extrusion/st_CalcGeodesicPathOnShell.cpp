// The exact shortest path over a shell's triangle mesh, by a best-first
// search over windows: intervals of polygon edges seen straight from the
// start point, or from a saddle vertex, once the polygons between are
// unfolded into the plane of the window's source. Windows carried across a
// polygon keep their parent's frame; windows spawned at a saddle start a
// frame of their own with the saddle at the origin.
#include "vuq_topology/shell_path_extrusion/st_GeodesicPath.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/gm_CalcDistBetweenTwoLines.h"
#include "vuq_geometry/check/gm_CalcDistFromPointToLine2.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuRefCount.h"

#include "vecmath/hx_matrix.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <memory>

namespace vuq_shell_path {

using vuq::KmsMeshTopology;
using vuq::KmsMeshTopologyWithSaddleInfo;
using vuq::Polygon;
using vuq::TPolygon;
using vuq::TPolygonEdge;
using SaddleInfo = KmsMeshTopologyWithSaddleInfo::SaddleInfo;

namespace {

const double ST_PI = 3.141592653589793238462643383279;
const double ST_INFINITY = std::numeric_limits<double>::infinity();

// The side is judged counterclockwise from the window's source: ST_LOWER is clockwise of the lower
// border, ST_UPPER is beyond the upper border. st_GetNextVisiblePolygonEdge picks the side to
// continue through from this value, and st_CheckNextPolygon picks the border to bend at.
enum VisibleStatus { ST_VISIBLE = 0, ST_LOWER = 1, ST_UPPER = 2 };

double st_Len2(const double a[2])
{
    return std::hypot(a[0], a[1]);
}

double st_Dist3(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

double st_Cross2(const double a[2], const double b[2])
{
    return a[0] * b[1] - a[1] * b[0];
}

// Distance of point p from the segment a-b, all 2D; the foot when asked.
double st_DistPointSegment2(double dTol, const double a[2], const double b[2], const double p[2],
                            double adFoot[2] = nullptr)
{
    const double a3[3] = {a[0], a[1], 0}, b3[3] = {b[0], b[1], 0}, p3[3] = {p[0], p[1], 0};
    double adFoot3[3] = {0, 0, 0}, dDist = 0.0;
    if (gm_CalcDistFromPointToLine2(dTol, a3, b3, p3, nullptr, adFoot3, nullptr, &dDist) != 0)
        AX_RAISE("gm_CalcDistFromPointToLine2");
    if (adFoot != nullptr) {
        adFoot[0] = adFoot3[0];
        adFoot[1] = adFoot3[1];
    }
    return dDist;
}

// The point of segment a-b nearest to the ray from the origin along dir
// with length dLen: where the ray crosses the segment, the crossing.
void st_NearestOnSegmentToRay(const double adTol[3], const double dir[2], double dLen, const double a[2],
                              const double b[2], double adOut[2])
{
    const double o[3] = {0, 0, 0};
    const double d1[3] = {dir[0] * dLen, dir[1] * dLen, 0};
    const double p2[3] = {a[0], a[1], 0};
    const double d2[3] = {b[0] - a[0], b[1] - a[1], 0};
    double s = 0.0, t = 0.0, d = 0.0, q1[3], q2[3];
    if (gm_CalcDistBetweenTwoLines2(adTol, o, d1, p2, d2, &s, &t, &d, q1, q2) != 0)
        AX_RAISE("gm_CalcDistBetweenTwoLines2");
    adOut[0] = q2[0];
    adOut[1] = q2[1];
}

// The corners come in the polygon's own order, and the code below relies on apzEdge[i] being the
// side opposite corner i. Node numbers index the mesh of the polygon's face, so they can be
// compared only between polygons of one face; across faces corners are matched by position.
void st_PolygonPoints(const KmsMeshTopology* pzTopology, const Polygon& z, double aadPoint[3][3],
                      int32_t aiNode[3] = nullptr)
{
    int32_t ai[3];
    pzTopology->GetPolygonNodeIdx(z, ai);
    const AX_MESH* pzMesh = z.GetMesh();
    for (int k = 0; k < 3; ++k) {
        if (ax_GetMeshPoint(pzMesh, ai[k], aadPoint[k], nullptr, nullptr) != 0)
            AX_RAISE("ax_GetMeshPoint");
        if (aiNode != nullptr)
            aiNode[k] = ai[k];
    }
}

// ---- Windows ----

class VisiblePolygonEdge;
using WindowPtr = KxuRefCountPtr<VisiblePolygonEdge>;

// The source sits at the origin of the 2D frame. P1 is the end on the lower side of the cone and
// P2 the end on the upper side, counterclockwise from P1. The border directions have unit length,
// which lets cross products with them be read as distances. A window holds a counted reference to
// its parent, so the chain back to the start polygon stays alive for tracing.
class VisiblePolygonEdge : public KxuRefCountPointeeBase {
public:
    VisiblePolygonEdge(const VisiblePolygonEdge&) = delete;
    VisiblePolygonEdge& operator=(const VisiblePolygonEdge&) = delete;
    VisiblePolygonEdge(double dTol1, double dChkLen, const double* adTarget, const WindowPtr& pzParent,
                       TPolygonEdge* pzPolyEdge, TPolygon* pzPoly, const double adP1[2], const double adP2[2],
                       const double adLowerDir[2], const double adUpperDir[2], double dRestLen, int bChkSaddle,
                       int iPrevSaddle)
        : m_pzParent(pzParent), m_pzPolyEdge(pzPolyEdge), m_pzPoly(pzPoly), m_dRestLen(dRestLen),
          m_bChkSaddle(bChkSaddle), m_iPrevSaddle(iPrevSaddle)
    {
        std::copy(adP1, adP1 + 2, m_adP1);
        std::copy(adP2, adP2 + 2, m_adP2);
        std::copy(adLowerDir, adLowerDir + 2, m_adLowerDir);
        std::copy(adUpperDir, adUpperDir + 2, m_adUpperDir);
        const double adO[2] = {0, 0};
        // dChkLen - m_dRestLen is the length already spent between the start point and this
        // source, so the sum is a total length from the start. The distance is taken to the whole
        // segment, not just the part inside the cone, so it is a lower bound. With P1 = (3, 0), P2
        // = (0, 4) and 2 already spent, it is 2.4 + 2 = 4.4.
        m_dMinDist = st_DistPointSegment2(dTol1, m_adP1, m_adP2, adO) + dChkLen - m_dRestLen;
        m_dMinDistToTarget = -1.0;
        if (adTarget != nullptr) {
            double a[3], b[3], adFoot[3], dDist = 0.0;
            vuq::GetTerminalCod(pzPolyEdge, a, b);
            if (gm_CalcDistFromPointToLine2(dTol1, a, b, adTarget, nullptr, adFoot, nullptr, &dDist) != 0)
                AX_RAISE("gm_CalcDistFromPointToLine2");
            // The straight 3D distance from the edge to the target is added, and a path over the
            // shell cannot be shorter than that, so this too is a lower bound. Without a target
            // the value stays at -1 and must not be used as a queue key.
            m_dMinDistToTarget = m_dMinDist + dDist;
        }
    }

    // A long chain of parents is let go in a loop, not by recursion.
    ~VisiblePolygonEdge() noexcept(false) override
    {
        // Each parent that nobody else holds has its own parent moved out before it is let go, so
        // its destructor finds an empty pointer and ends at once. The loop stops at the first
        // parent that another window still shares.
        WindowPtr pz = std::move(m_pzParent);
        while (pz && pz->GetRefCount() == 1) {
            WindowPtr pzNext = std::move(pz->m_pzParent);
            pz = std::move(pzNext);
        }
    }

    double CalcMaxDist(double dChkLen) const
    {
        const double adD[2] = {m_adP1[0] - m_adP2[0], m_adP1[1] - m_adP2[1]};
        // The farthest end of the segment plus the segment's full length bounds the way to every
        // point of the edge. With P1 = (3, 0), P2 = (0, 4) and 2 already spent, it gives 4 + 5 + 2
        // = 11. st_IsBeyondEdgeBound compares this with the m_dMinDist of later windows.
        return std::max(st_Len2(m_adP1), st_Len2(m_adP2)) + st_Len2(adD) + dChkLen - m_dRestLen;
    }
    bool IsPolygonEdgeReachable(const double adTol[3]) const;

    WindowPtr m_pzParent;
    // The edge and the polygon are plain pointers into the topology, so the topology must outlive
    // the windows. m_pzPoly is the polygon on the near side of the edge, the one the window's rays
    // have just crossed.
    TPolygonEdge* m_pzPolyEdge;
    TPolygon* m_pzPoly;
    double m_adP1[2];
    double m_adP2[2];
    // Filled in by st_CalculateNextPolygon2d and meaningful only after that call found a polygon
    // beyond the edge. st_CheckNextPolygon and st_GetNextVisiblePolygonEdge read it, so they must
    // come later.
    double m_adNextVtx[2] = {0, 0};
    double m_adLowerDir[2];
    double m_adUpperDir[2];
    // The length still allowed from this window's source onwards. It is unchanged while windows
    // stay in one frame and drops by the distance to the saddle when a new frame starts there.
    double m_dRestLen;
    double m_dMinDist = 0.0;
    double m_dMinDistToTarget = -1.0;
    // Set when the vertex at P2 is near enough to turn around and has to be examined as a saddle.
    // The vertex at P1 is not covered by this flag.
    int m_bChkSaddle;
    // The corner of m_pzPoly that is the saddle at this frame's origin, or -1 when the window
    // shares its parent's frame or belongs to the start polygon. Tracing uses it to see where the
    // frame changes.
    int m_iPrevSaddle;
};

// Ordered by the bound the search runs on; equal keys keep their order of
// arrival, the front is taken first.
using WindowQueue = std::multimap<double, WindowPtr>;
using EdgeKey = std::array<double, 6>;

EdgeKey st_EdgeKey(const TPolygonEdge* pzEdge)
{
    double a[3], b[3];
    vuq::GetTerminalCod(pzEdge, a, b);
    return {a[0], a[1], a[2], b[0], b[1], b[2]};
}

// The distance from the window's source to the part of its segment inside
// its cone, with the foot point.
double st_CalcDist2VisiblePolygonEdge(const double adTol[3], const VisiblePolygonEdge& w, double adFoot[2])
{
    return KXU_GUARD("st_CalcDist2VisiblePolygonEdge", [&] {
        // No point of the segment is farther from the origin than its farther end, so a ray as
        // long as both end distances together is long enough to cross it. Each border ray trims
        // one end of the segment, and the distance is then measured to what remains.
        const double g = st_Len2(w.m_adP1) + st_Len2(w.m_adP2);
        double adLow[2], adUp[2];
        st_NearestOnSegmentToRay(adTol, w.m_adLowerDir, g, w.m_adP1, w.m_adP2, adLow);
        st_NearestOnSegmentToRay(adTol, w.m_adUpperDir, g, w.m_adP1, w.m_adP2, adUp);
        const double adO[2] = {0, 0};
        return st_DistPointSegment2(adTol[1], adLow, adUp, adO, adFoot);
    });
}

bool VisiblePolygonEdge::IsPolygonEdgeReachable(const double adTol[3]) const
{
    // The test is strict, so an edge that would use up the remaining length exactly counts as out
    // of reach.
    return KXU_GUARD("VisiblePolygonEdge::IsPolygonEdgeReachable",
                     [&] { return st_CalcDist2VisiblePolygonEdge(adTol, *this, nullptr) < m_dRestLen; });
}

int st_CheckPointVisible(double dTol, const VisiblePolygonEdge& w, const double ad2dCod[2], int* peVisibleStatus)
{
    return KXU_GUARD_RC("st_CheckPointVisible", ST_RC_EXCEPTION, [&] {
        AX_CHECK(ad2dCod != 0);
        AX_CHECK(peVisibleStatus != 0);
        // A point at the source has no direction and counts as visible. For the rest, the cross
        // product with a unit border direction is the signed distance from that border, so dTol
        // widens the cone by a length, not an angle. With lower direction (1, 0), the point (2,
        // -0.5) gives -0.5 and is ST_LOWER. The lower border is tested first, so a point behind
        // both borders is ST_LOWER.
        if (st_Len2(ad2dCod) < dTol)
            *peVisibleStatus = ST_VISIBLE;
        else if (st_Cross2(w.m_adLowerDir, ad2dCod) < -dTol)
            *peVisibleStatus = ST_LOWER;
        else if (st_Cross2(w.m_adUpperDir, ad2dCod) > dTol)
            *peVisibleStatus = ST_UPPER;
        else
            *peVisibleStatus = ST_VISIBLE;
        return 0;
    });
}

// The polygon beyond the window's edge, its far vertex unfolded into the
// window's frame (m_adNextVtx); null at a free boundary.
int st_CalculateNextPolygon2d(KmsMeshTopology* pzTopology, VisiblePolygonEdge& w, TPolygon** ppzNextPoly)
{
    return KXU_GUARD_RC("st_CalculateNextPolygon2d", ST_RC_EXCEPTION, [&] {
        AX_CHECK(ppzNextPoly != 0);
        *ppzNextPoly = nullptr;
        TPolygon* pzNext = pzTopology->GetAdjacentPolygon(w.m_pzPoly, w.m_pzPolyEdge);
        // At a free boundary this is a success with a null polygon, and m_adNextVtx keeps its
        // former value. Callers must test the polygon before they use the vertex.
        if (pzNext == nullptr)
            return 0;
        double aadV[3][3];
        int32_t aiNode[3];
        st_PolygonPoints(pzTopology, *pzNext, aadV, aiNode);
        const TPolygonEdge* pzEdge = w.m_pzPolyEdge;
        // The edge records one opposite node for each of its two polygons, in the same order as
        // apzPolygon. The one on the next polygon's side is the far vertex.
        const int32_t iOff = pzEdge->apzPolygon[0] == pzNext ? pzEdge->aiOppositeNode[0] : pzEdge->aiOppositeNode[1];
        int iNextVtx = 0;
        while (iNextVtx < 3 && aiNode[iNextVtx] != iOff)
            ++iNextVtx;
        AX_CHECK(iNextVtx < 3);
        // The two polygons run along their shared edge in opposite senses. The corner after the
        // far vertex therefore matches P2, and the one after that matches P1.
        const double* adVi = aadV[iNextVtx];
        const double* adV1 = aadV[(iNextVtx + 1) % 3];
        const double* adV2 = aadV[(iNextVtx + 2) % 3];
        double adR[3], adC[3], adDR[3], adDC[3];
        for (int c = 0; c < 3; ++c) {
            adDR[c] = adV2[c] - adV1[c];
            adDC[c] = adVi[c] - adV1[c];
        }
        const double dTol1 = [&] {
            double d = 0.0;
            if (ax_GetTolByIndex(1, &d) != 0)
                AX_RAISE("ax_GetTolByIndex");
            return d;
        }();
        if (hxVecUnt(dTol1, adDR, adR) != 0 || hxVecUnt(dTol1, adDC, adC) != 0)
            AX_RAISE("hxVecUnt");
        const double d = st_Dist3(adVi, adV1);
        // Only the angle at the corner matching P2 and the length of the side to the far vertex
        // are taken from 3D. Neither depends on how the two polygons are folded against each
        // other, which is what makes the unfolding exact.
        const double dCos = adR[0] * adC[0] + adR[1] * adC[1] + adR[2] * adC[2];
        const double adX[3] = {adR[1] * adC[2] - adR[2] * adC[1], adR[2] * adC[0] - adR[0] * adC[2],
                               adR[0] * adC[1] - adR[1] * adC[0]};
        const double dSin = std::sqrt(adX[0] * adX[0] + adX[1] * adX[1] + adX[2] * adX[2]);
        const double adRot[4] = {dCos, -dSin, dSin, dCos};
        // The direction from P2 to P1 is turned counterclockwise by that angle. The sine is a
        // vector length and so not negative, which puts the far vertex on the side away from the
        // source. For P1 = (2, 0), P2 = (0, 2), a right angle and a side of length 2, the
        // direction (2, -2) turns to (2, 2) and the vertex lands at about (1.41, 3.41).
        const double adEdge[2] = {w.m_adP1[0] - w.m_adP2[0], w.m_adP1[1] - w.m_adP2[1]};
        double adTurned[2], adUnit[2];
        if (hxMtxPrd(2, 2, 1, adRot, adEdge, adTurned) != 0)
            AX_RAISE("hxMtxPrd");
        if (hxVecUnt2D(dTol1, adTurned, adUnit) != 0)
            AX_RAISE("hxVecUnt2D");
        w.m_adNextVtx[0] = w.m_adP2[0] + d * adUnit[0];
        w.m_adNextVtx[1] = w.m_adP2[1] + d * adUnit[1];
        *ppzNextPoly = pzNext;
        return 0;
    });
}

// The index of the next polygon's side that the window's polygon lies
// across.
int st_FindEdgeToward(const TPolygon* pzNext, const TPolygon* pzFrom)
{
    int iEdge = 0;
    while (iEdge < 3 && !(pzNext->apzEdge[iEdge] != nullptr && (pzNext->apzEdge[iEdge]->apzPolygon[0] == pzFrom ||
                                                                pzNext->apzEdge[iEdge]->apzPolygon[1] == pzFrom)))
        ++iEdge;
    // The two polygons must be neighbours. If no side of the next polygon names the other one, the
    // check fails instead of an index of 3 being returned.
    AX_CHECK(iEdge < 3);
    return iEdge;
}

// Whether the next polygon is the target's, and if so the length from the
// window's source to the target (straight, or bent at the window's end on
// the side the target lies off the cone) and the 2D point the path leaves
// the source's frame at.
int st_CheckNextPolygon(const double adTole[3], KmsMeshTopology* pzTopology, const VisiblePolygonEdge& w,
                        const TPolygon* pzNextPoly, const Polygon& zTarget, const double adTargetXyz[3],
                        int* pbSamePolygon, int* pbReachable, double* pdDistAlongShell, double ad2d[2])
{
    return KXU_GUARD_RC("st_CheckNextPolygon", ST_RC_EXCEPTION, [&] {
        AX_CHECK(adTargetXyz != 0);
        AX_CHECK(pbSamePolygon != 0);
        AX_CHECK(pbReachable != 0);
        AX_CHECK(pdDistAlongShell != 0);
        *pbSamePolygon = 0;
        *pbReachable = 0;
        // For any other polygon the length and the 2D point are left unwritten, so the caller may
        // read them only when pbSamePolygon is set.
        if (!pzNextPoly->IsSame(zTarget))
            return 0;
        *pbSamePolygon = 1;
        // The window's edge carries the node numbers of its own face's mesh. When the target lies
        // on another face, the target polygon's own copy of the edge is needed, or the comparison
        // with its node numbers below would mean nothing.
        const TPolygonEdge* pzShared = w.m_pzPolyEdge;
        if (zTarget.pzFace != w.m_pzPoly->pzFace)
            pzShared = pzNextPoly->apzEdge[st_FindEdgeToward(pzNextPoly, w.m_pzPoly)];
        double aadV[3][3];
        int32_t aiNode[3];
        st_PolygonPoints(pzTopology, *pzNextPoly, aadV, aiNode);
        // Looks for the corner that is not on the shared edge. The next two corners, A and B, then
        // match P2 and P1, as in st_CalculateNextPolygon2d.
        int i = 0;
        while (i < 3 && (aiNode[i] == pzShared->aiNode[0] || aiNode[i] == pzShared->aiNode[1]))
            ++i;
        AX_CHECK(i < 3);
        const double* A = aadV[(i + 1) % 3];
        const double* B = aadV[(i + 2) % 3];
        const double* C = aadV[i];
        double e1[3], e2[3], wv[3];
        for (int c = 0; c < 3; ++c) {
            e1[c] = B[c] - A[c];
            e2[c] = C[c] - A[c];
            wv[c] = adTargetXyz[c] - A[c];
        }
        auto dot = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
        const double d11 = dot(e1, e1), d22 = dot(e2, e2), d12 = dot(e1, e2);
        // This is the square of twice the triangle's area, so a polygon without area fails the
        // check before it is divided by. For sides (4, 0) and (0, 3) it is 16 * 9 - 0 = 144, and
        // the target at (1, 1) from A gets the weights 36 / 144 = 0.25 and 48 / 144 = 1/3.
        const double dDenom = d11 * d22 - d12 * d12;
        AX_CHECK(dDenom > adTole[1]);
        const double w1 = dot(wv, e1), w2 = dot(wv, e2);
        const double dAlpha = (w1 * d22 - w2 * d12) / dDenom;
        const double dBeta = (w2 * d11 - w1 * d12) / dDenom;
        // The same two weights applied to the unfolded corners give the target's place in the
        // window's frame, because unfolding keeps the triangle's shape.
        double adPos[2];
        for (int c = 0; c < 2; ++c)
            adPos[c] = w.m_adP2[c] + dAlpha * (w.m_adP1[c] - w.m_adP2[c]) + dBeta * (w.m_adNextVtx[c] - w.m_adP2[c]);
        int eStatus = ST_VISIBLE;
        if (st_CheckPointVisible(adTole[1], w, adPos, &eStatus) != 0)
            AX_RAISE("st_CheckPointVisible");
        if (eStatus == ST_VISIBLE) {
            *pdDistAlongShell = st_Len2(adPos);
            std::copy(adPos, adPos + 2, ad2d);
        } else {
            // The target is off the cone, so the path runs along the nearer border to the edge and
            // from there straight to the target inside the next polygon. It is a path that exists,
            // though a window from another source may find a shorter one.
            const double g = st_Len2(w.m_adP1) + st_Len2(w.m_adP2);
            double adX[2];
            st_NearestOnSegmentToRay(adTole, eStatus == ST_LOWER ? w.m_adLowerDir : w.m_adUpperDir, g, w.m_adP1,
                                     w.m_adP2, adX);
            const double adXT[2] = {adPos[0] - adX[0], adPos[1] - adX[1]};
            *pdDistAlongShell = st_Len2(adX) + st_Len2(adXT);
            std::copy(adX, adX + 2, ad2d);
        }
        *pbReachable = *pdDistAlongShell < w.m_dRestLen ? 1 : 0;
        return 0;
    });
}

// The windows that continue a window through the next polygon: split at
// the polygon's far vertex O when O is inside the cone, else the one side
// the cone reaches.
int st_GetNextVisiblePolygonEdge(const double adTole[3], double dChkLen, const double* adTarget, const WindowPtr& pzW,
                                 TPolygon* pzNextPoly, WindowPtr* ppzFirst, WindowPtr* ppzSecond)
{
    return KXU_GUARD_RC("st_GetNextVisiblePolygonEdge", ST_RC_EXCEPTION, [&] {
        AX_CHECK(pzNextPoly != 0);
        ppzFirst->Reset();
        ppzSecond->Reset();
        const VisiblePolygonEdge& w = *pzW;
        const double dTol = adTole[1];
        // Side e is the shared one and lies opposite the far vertex O, which is corner e. Corners
        // e + 1 and e + 2 match P2 and P1, so side e + 1 runs between P1 and O, and side e + 2
        // between O and P2.
        const int e = st_FindEdgeToward(pzNextPoly, w.m_pzPoly);
        TPolygonEdge* pzEdgeP1O = pzNextPoly->apzEdge[(e + 1) % 3];
        TPolygonEdge* pzEdgeOP2 = pzNextPoly->apzEdge[(e + 2) % 3];
        const double* O = w.m_adNextVtx;
        int eStatus = ST_VISIBLE;
        if (st_CheckPointVisible(dTol, w, O, &eStatus) != 0)
            AX_RAISE("st_CheckPointVisible");
        auto make = [&](TPolygonEdge* pzEdge, const double* a, const double* b, const double* lo, const double* up,
                        int bChk) -> WindowPtr {
            // A missing side gives an empty window instead of an error. Windows made here stay in
            // the parent's frame, hence the unchanged remaining length and the -1 for the saddle.
            if (pzEdge == nullptr)
                return WindowPtr();
            return WindowPtr(new VisiblePolygonEdge(dTol, dChkLen, adTarget, pzW, pzEdge, pzNextPoly, a, b, lo, up,
                                                    w.m_dRestLen, bChk, -1));
        };
        WindowPtr pzA, pzB;
        // With O clockwise of the cone, the visible rays all pass between O and P2. The cone is
        // handed on unchanged although the new segment sticks out of it, which is why the distance
        // has to be measured to the trimmed segment.
        if (eStatus == ST_LOWER) {
            pzA = make(pzEdgeOP2, O, w.m_adP2, w.m_adLowerDir, w.m_adUpperDir, 0);
            if (pzA && !pzA->IsPolygonEdgeReachable(adTole))
                pzA.Reset();
        } else if (eStatus == ST_UPPER) {
            pzA = make(pzEdgeP1O, w.m_adP1, O, w.m_adLowerDir, w.m_adUpperDir, 0);
            if (pzA && !pzA->IsPolygonEdgeReachable(adTole))
                pzA.Reset();
        } else {
            // O is inside the cone, so the direction to it becomes the upper border of the first
            // window and the lower border of the second. The two cones meet there without a gap.
            double u[2];
            if (hxVecUnt2D(dTol, O, u) != 0)
                AX_RAISE("hxVecUnt2D");
            const bool bNear = st_Len2(O) < w.m_dRestLen;
            // O is the P2 end of the first window, so that one alone carries the saddle flag. In
            // the second window P2 is the parent's old end, and flagging it would examine the same
            // vertex again.
            pzA = make(pzEdgeP1O, w.m_adP1, O, w.m_adLowerDir, u, bNear ? 1 : 0);
            pzB = make(pzEdgeOP2, O, w.m_adP2, u, w.m_adUpperDir, 0);
            // If O is within the remaining length, both windows contain a point in reach and need
            // no test. Otherwise each side can still have a nearer point of its own and is tested
            // separately.
            if (!bNear) {
                if (pzA && !pzA->IsPolygonEdgeReachable(adTole))
                    pzA.Reset();
                if (pzB && !pzB->IsPolygonEdgeReachable(adTole))
                    pzB.Reset();
            }
        }
        // A side that leads straight back into the window's own polygon.
        for (WindowPtr* pp : {&pzA, &pzB})
            if (*pp && (*pp)->m_pzPolyEdge->GetOtherPolygon(pzNextPoly) == w.m_pzPoly)
                pp->Reset();
        // Moves a lone second window forward, so that an empty first result means there is no
        // continuation at all.
        if (!pzA) {
            pzA = std::move(pzB);
            pzB.Reset();
        }
        *ppzFirst = std::move(pzA);
        *ppzSecond = std::move(pzB);
        return 0;
    });
}

// The windows seen from the vertex at the window's P2 end when it is a
// saddle: the region behind it that straight rays past it cannot reach.
int st_CalculateHiddenPolygonEdge(const double adTole[3], double dChkLen, const double* adTarget,
                                  KmsMeshTopologyWithSaddleInfo* pzTopology, const WindowPtr& pzW,
                                  std::map<const SaddleInfo*, double>& mapSaddleDist,
                                  std::list<WindowPtr>& rlistpzHiddenVPolyEdge, const SaddleInfo** ppzSaddleInfo)
{
    return KXU_GUARD_RC("st_CalculateHiddenPolygonEdge", ST_RC_EXCEPTION, [&] {
        AX_CHECK(rlistpzHiddenVPolyEdge.empty());
        AX_CHECK(ppzSaddleInfo != 0);
        *ppzSaddleInfo = nullptr;
        const VisiblePolygonEdge& w = *pzW;
        int32_t aiNode[3];
        pzTopology->GetPolygonNodeIdx(*w.m_pzPoly, aiNode);
        // The corner opposite the window's edge is i, and going round from it come P1 and then P2,
        // so (i + 2) % 3 is the corner at P2.
        int iSaddleVtx = -1;
        for (int i = 0; i < 3 && iSaddleVtx < 0; ++i)
            if (aiNode[i] != w.m_pzPolyEdge->aiNode[0] && aiNode[i] != w.m_pzPolyEdge->aiNode[1])
                iSaddleVtx = (i + 2) % 3;
        AX_CHECK(iSaddleVtx >= 0);
        const int32_t iNode = aiNode[iSaddleVtx];
        // The information must be computed before its slot is read. An empty slot means the vertex
        // is not handled as a saddle, and the function succeeds with an empty list.
        pzTopology->CalcSaddleInfo(w.m_pzPoly, iNode);
        const SaddleInfo* pzInfo = pzTopology->GetSaddleInfoSlot(w.m_pzPoly->pzFace, iNode).get();
        if (pzInfo == nullptr)
            return 0;
        const auto& rlistzPolyInfo = pzInfo->lstPolygonAngle;
        const int nPolyInfo = static_cast<int>(rlistzPolyInfo.size());
        auto citList = std::find_if(rlistzPolyInfo.begin(), rlistzPolyInfo.end(),
                                    [&](const std::pair<TPolygon*, double>& e) { return e.first == w.m_pzPoly; });
        AX_CHECK(citList != rlistzPolyInfo.end());

        // Angles at the saddle inside W's polygon, from the incoming ray's
        // back direction to the side towards P1 and to the other side.
        double adFirstAngle[2] = {0, 0};
        // With the source at the vertex itself there is no incoming ray to measure from, and the
        // first angle stays 0. Otherwise the angle between P2 and P2 - P1 equals the one between
        // the way back to the source and the side to P1. For P1 = (3, 0) and P2 = (3, 3) it is 45
        // degrees.
        if (st_Len2(w.m_adP2) > adTole[1]) {
            const double a[3] = {w.m_adP2[0], w.m_adP2[1], 0};
            const double b[3] = {w.m_adP2[0] - w.m_adP1[0], w.m_adP2[1] - w.m_adP1[1], 0};
            if (hxVecRad(adTole[1], a, b, &adFirstAngle[0]) != 0)
                AX_RAISE("hxVecRad");
        }
        adFirstAngle[1] = citList->second - adFirstAngle[0];
        AX_CHECK(adFirstAngle[0] >= -adTole[0] && adFirstAngle[0] <= (3.141592653589793238462643383279) + adTole[0]);
        AX_CHECK(adFirstAngle[1] >= -adTole[0] && adFirstAngle[1] <= (3.141592653589793238462643383279) + adTole[0]);

        // What is left after walking on to the saddle, and from it the full length from the start
        // to the saddle. With dChkLen = 10, 7 remaining and |P2| = 2, l is 5 and the saddle is
        // reached after 5.
        const double l = w.m_dRestLen - st_Len2(w.m_adP2);
        const double dToSaddle = dChkLen - l;
        const auto itDist = mapSaddleDist.find(pzInfo);
        // A saddle is expanded again only when it is reached by a strictly shorter way. On this
        // return *ppzSaddleInfo is still null, so the caller sees no new saddle.
        if (itDist != mapSaddleDist.end() && itDist->second <= dToSaddle)
            return 0;
        mapSaddleDist[pzInfo] = dToSaddle;
        *ppzSaddleInfo = pzInfo;

        // The polygons holding the straight continuation of the ray, one
        // going round in list order and one against it.
        using It = std::list<std::pair<TPolygon*, double>>::const_iterator;
        auto step = [&](It it, int iDir) {
            if (iDir == 0) {
                ++it;
                if (it == rlistzPolyInfo.end())
                    it = rlistzPolyInfo.begin();
            } else {
                if (it == rlistzPolyInfo.begin())
                    it = rlistzPolyInfo.end();
                --it;
            }
            return it;
        };
        It aitEnd[2];
        double adOffset[2] = {0, 0};
        int iPolyCount = 0;
        for (int iDir = 0; iDir < 2; ++iDir) {
            AX_CHECK(iPolyCount++ < nPolyInfo + 2);
            double s = 0.0, a = adFirstAngle[iDir];
            It it = citList;
            int iPolyCount2 = 0;
            // Adds up angles from the incoming ray until the polygon that holds the direction at
            // 180 degrees is found. Here s is the angle up to where that polygon begins and a is
            // the polygon's own angle. The check ends the walk if going once round the vertex does
            // not reach 180 degrees.
            while (s + a < ST_PI) {
                AX_CHECK(iPolyCount2++ < nPolyInfo);
                it = step(it, iDir);
                s += a;
                a = it->second;
            }
            aitEnd[iDir] = it;
            // Both offsets are measured in list order from the polygon's first side, so the walk
            // against the list has to subtract from the full angle. Take five right angles, the
            // ray splitting the first into 45 and 45 degrees: each walk ends at s = 135 with an
            // offset of 45. The shadow is then 45 to 90 in one polygon and 0 to 45 in the next,
            // together the 90 degrees beyond a full turn.
            adOffset[iDir] = iDir == 0 ? ST_PI - s : it->second - (ST_PI - s);
        }
        // The shadow: from the first continuation on in list order up to
        // the second.
        It it = aitEnd[0];
        int iGuard = 0;
        while (true) {
            AX_CHECK(iGuard++ <= nPolyInfo);
            const bool bFirst = it == aitEnd[0];
            const bool bLast = it == aitEnd[1];
            TPolygon* pzPoly = it->first;
            const double dAlpha = it->second;
            // Polygons between the two ends are in shadow over their whole angle. The first and
            // last are cut at their offsets, and both cuts apply when they are the same polygon.
            const double lo = bFirst ? adOffset[0] : 0.0;
            const double hi = bLast ? adOffset[1] : dAlpha;
            // An entry without a polygon still counts in the angle sums but has no edge to make a
            // window from. Slivers that are too narrow are dropped too.
            if (hi - lo > adTole[1] && pzPoly != nullptr) {
                double aadV[3][3];
                st_PolygonPoints(pzTopology, *pzPoly, aadV);
                // The saddle is found by position because the polygon may belong to another face,
                // with its own node numbers.
                int v = -1;
                for (int k = 0; k < 3 && v < 0; ++k)
                    if (st_Dist3(aadV[k], pzInfo->adCoord) < adTole[1])
                        v = k;
                AX_CHECK(v >= 0);
                const double M = st_Dist3(aadV[v], aadV[(v + 1) % 3]);
                const double J = st_Dist3(aadV[v], aadV[(v + 2) % 3]);
                // The new frame has the saddle at the origin and the side to the next corner along
                // the x axis. The opposite edge then runs from angle 0 to dAlpha, and the cone
                // from lo to hi lies within it.
                const double adA[2] = {M, 0};
                const double adB[2] = {J * std::cos(dAlpha), J * std::sin(dAlpha)};
                const double adLo[2] = {std::cos(lo), std::sin(lo)};
                const double adHi[2] = {std::cos(hi), std::sin(hi)};
                // When the cone stops clearly before the far side, the corner at P2 is not seen
                // from this saddle and must not be examined as the next one.
                const bool bShort = bLast && dAlpha - hi >= adTole[1];
                rlistpzHiddenVPolyEdge.push_back(
                    WindowPtr(new VisiblePolygonEdge(adTole[1], dChkLen, adTarget, pzW, pzPoly->apzEdge[v], pzPoly, adA,
                                                     adB, adLo, adHi, l, (!bShort && l > J) ? 1 : 0, v)));
                // A side on the free boundary gets a window of its own that lies along it. No
                // polygon follows beyond it, but its P2 end is the next boundary corner, so the
                // path can run along the edge and turn there.
                TPolygonEdge* pzSide = pzPoly->apzEdge[(v + 2) % 3];
                if (pzSide != nullptr && pzSide->GetOtherPolygon(pzPoly) == nullptr) {
                    const double adO[2] = {0, 0};
                    rlistpzHiddenVPolyEdge.push_back(WindowPtr(new VisiblePolygonEdge(
                        adTole[1], dChkLen, adTarget, pzW, pzSide, pzPoly, adO, adA, adLo, adHi, l, l > M ? 1 : 0, v)));
                }
            }
            if (bLast)
                break;
            it = step(it, 0);
        }
        return 0;
    });
}

// The path's pass points, traced back from the final window through its
// parents; q is where the path leaves the final window's frame (the
// target's or bend point's 2D position, or the foot on an edge).
void st_CalcPassPointsByTracingPolygonEdge(const double adTole[3], double dSnapTol, KmsMeshTopology* pzTopology,
                                           const TPolygon* pzStartTPoly, const TPolygon* pzTargetTPoly,
                                           const double adStart[3], const double* adTarget, const WindowPtr& pzFinal,
                                           const double adQ[2], bool bFromSaddle, std::vector<PassPoint>* pvzPassPnt)
{
    KXU_GUARD("st_CalcPassPointsByTracingPolygonEdge", [&] {
        AX_CHECK(pvzPassPnt != 0);
        std::vector<PassPoint>& v = *pvzPassPnt;
        v.clear();
        // The list is built backwards, from the target to the start, and reversed at the end. A
        // search for edges passes no target, and the crossing on the last edge is then the end
        // point.
        if (pzTargetTPoly != nullptr && adTarget != nullptr)
            v.push_back(st_CreateTerminalPassPoint(adTole, dSnapTol, pzTopology, pzTargetTPoly, adTarget));
        std::vector<PassEdge> vzPassEdge;
        for (const VisiblePolygonEdge* pz = pzFinal.Get(); pz != nullptr; pz = pz->m_pzParent.Get()) {
            PassEdge z;
            z.pzPolyEdge = pz->m_pzPolyEdge;
            z.pzPoly = pz->m_pzPoly;
            std::copy(pz->m_adP1, pz->m_adP1 + 2, z.adP1);
            std::copy(pz->m_adP2, pz->m_adP2 + 2, z.adP2);
            z.iPrevSaddle = pz->m_iPrevSaddle;
            vzPassEdge.push_back(z);
        }
        std::reverse(vzPassEdge.begin(), vzPassEdge.end());
        AX_CHECK(!vzPassEdge.empty());
        // A final window entered from its saddle needs that saddle as its origin, since adQ holds
        // no usable point in that case.
        if (bFromSaddle)
            AX_CHECK(vzPassEdge.back().iPrevSaddle >= 0);
        double q[2] = {adQ[0], adQ[1]};
        bool bAppended = false;
        for (size_t j = vzPassEdge.size(); j-- > 0;) {
            const PassEdge& z = vzPassEdge[j];
            // From a saddle the path goes straight to the target inside the final window's polygon
            // and does not cross that window's edge. For the other windows the crossing is sought
            // on the line from the source to q.
            if (!(j + 1 == vzPassEdge.size() && bFromSaddle)) {
                PassPoint zPoint = st_CreatePassPointFromPolygonEdgeIntersection(adTole, dSnapTol, pzTopology, z, q);
                // A path through a vertex crosses several edges at one place, and such repeats are
                // dropped. The target point itself is not compared, because bAppended is still
                // false for the first crossing.
                if (!(bAppended && st_Dist3(zPoint.adXyz, v.back().adXyz) <= adTole[0]))
                    v.push_back(std::move(zPoint));
                bAppended = true;
            }
            if (z.iPrevSaddle >= 0) {
                v.push_back(
                    st_CreatePassPointOnPolygonVertex(adTole, pzTopology, z.pzPoly, z.iPrevSaddle, dSnapTol >= 0.0));
                bAppended = true;
                if (j > 0) {
                    // The saddle is the origin of this frame but an end of the edge in the
                    // parent's frame. From here back, q has to be that end, or the earlier
                    // crossings would be computed with coordinates of the wrong frame.
                    const PassEdge& zEarlier = vzPassEdge[j - 1];
                    double adVtx[3], adFirst[3];
                    vuq::GetVtxCod(*z.pzPoly, z.iPrevSaddle, adVtx);
                    vuq::GetTerminalCod(zEarlier.pzPolyEdge, adFirst, nullptr);
                    // An edge runs from P1 to P2 as seen by its first polygon and from P2 to P1 as
                    // seen by its second. So the edge's first end is P1 on the first side and P2
                    // on the second.
                    const bool bFirstSide = zEarlier.pzPolyEdge->apzPolygon[0] == zEarlier.pzPoly;
                    const bool bAtFirstEnd = st_Dist3(adVtx, adFirst) < adTole[1];
                    const double* adEnd = bFirstSide != bAtFirstEnd ? zEarlier.adP2 : zEarlier.adP1;
                    q[0] = adEnd[0];
                    q[1] = adEnd[1];
                }
            }
        }
        v.push_back(st_CreateTerminalPassPoint(adTole, dSnapTol, pzTopology, pzStartTPoly, adStart));
        std::reverse(v.begin(), v.end());
    });
}

// ---- The searches ----

void st_CheckParam(const double adParam[2], const double adTole[3], bool bTarget)
{
    // The parameters are the weights of the second and third corners, and the first corner takes
    // the rest. All three may fall below zero by less than the tolerance, so points on the border
    // pass in spite of rounding.
    if (!bTarget) {
        const double* adStartParam = adParam;
        AX_CHECK(adStartParam[0] > -adTole[0]);
        AX_CHECK(adStartParam[1] > -adTole[0]);
        AX_CHECK(1.0 - adStartParam[0] - adStartParam[1] > -adTole[0]);
    } else {
        const double* adTargetParam = adParam;
        AX_CHECK(adTargetParam[0] > -adTole[0]);
        AX_CHECK(adTargetParam[1] > -adTole[0]);
        AX_CHECK(1.0 - adTargetParam[0] - adTargetParam[1] > -adTole[0]);
    }
}

// Reads the corners from the mesh directly, so it can be used before a topology exists. The
// parameters (0.25, 0.5) give a quarter of the first corner, a quarter of the second and half of
// the third.
void st_PointOfParam(const Polygon& z, const double adParam[2], double adPoint[3])
{
    const AX_MESH* pzMesh = z.GetMesh();
    int32_t aiTri[3];
    if (ax_GetMeshPolygon(pzMesh, z.iPolygon, aiTri) != 0)
        AX_RAISE("ax_GetMeshPolygon");
    double aadV[3][3];
    for (int k = 0; k < 3; ++k)
        if (ax_GetMeshPoint(pzMesh, aiTri[k], aadV[k], nullptr, nullptr) != 0)
            AX_RAISE("ax_GetMeshPoint");
    const double w0 = 1.0 - adParam[0] - adParam[1];
    for (int c = 0; c < 3; ++c)
        adPoint[c] = w0 * aadV[0][c] + adParam[0] * aadV[1][c] + adParam[1] * aadV[2][c];
}

void st_ReadTolerances(double adTole[3])
{
    if (ax_GetTol(adTole) != 0)
        AX_RAISE("ax_GetTol");
}

// The three windows of the start polygon's sides, seen from S.
void st_AddStartVisiblePolygonEdges(const double adTole[3], double dChkLen, const double* adTarget,
                                    KmsMeshTopology* pzTopology, TPolygon* pzStart, const double adS[3], bool bByTarget,
                                    WindowQueue& queue)
{
    double aadC[3][3];
    st_PolygonPoints(pzTopology, *pzStart, aadC);
    for (int k = 0; k < 3; ++k) {
        // The side between corners k and k + 1 lies opposite corner k + 2. These corners become P1
        // and P2, which keeps the order that the unfolding depends on.
        TPolygonEdge* pzEdge = pzStart->apzEdge[(k + 2) % 3];
        if (pzEdge == nullptr)
            continue;
        double a[3], b[3];
        for (int c = 0; c < 3; ++c) {
            a[c] = aadC[k][c] - adS[c];
            b[c] = aadC[(k + 1) % 3][c] - adS[c];
        }
        const double u = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        const double v = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
        double adP1[2], adP2[2], adUpper[2];
        const double adLower[2] = {1, 0};
        // S lies on a corner, so one end of the side is the source itself and the triangle with S
        // has no area. The side is laid along the x axis and the cone opened to the half plane
        // above it, where the next polygon will be unfolded. The other two cases avoid dividing by
        // u = 0.
        if (u < adTole[0]) {
            adP1[0] = 0, adP1[1] = 0, adP2[0] = -v, adP2[1] = 0, adUpper[0] = -1, adUpper[1] = 0;
        } else if (v < adTole[0]) {
            adP1[0] = u, adP1[1] = 0, adP2[0] = 0, adP2[1] = 0, adUpper[0] = -1, adUpper[1] = 0;
        } else {
            const double adX[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
            // P1 goes on the x axis, and P2 follows from the dot and cross products. For a = (3,
            // 4, 0) and b = (0, 5, 0), u is 5 and P2 is (20 / 5, 15 / 5) = (4, 3), which keeps the
            // length 5.
            adP1[0] = u, adP1[1] = 0;
            adP2[0] = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / u;
            adP2[1] = std::sqrt(adX[0] * adX[0] + adX[1] * adX[1] + adX[2] * adX[2]) / u;
            if (hxVecUnt2D(adTole[1], adP2, adUpper) != 0)
                AX_RAISE("hxVecUnt2D");
        }
        // These windows have no parent and the whole length still to use. Neighbouring sides share
        // their corners, and each side flags its own P2, so each corner is flagged by the side
        // that ends there.
        WindowPtr pz(new VisiblePolygonEdge(adTole[1], dChkLen, adTarget, WindowPtr(), pzEdge, pzStart, adP1, adP2,
                                            adLower, adUpper, dChkLen, dChkLen > v ? 1 : 0, -1));
        queue.emplace(bByTarget ? pz->m_dMinDistToTarget : pz->m_dMinDist, std::move(pz));
    }
}

// The nearest window off the queue; false, warned, once the search has run
// more than nMaxLoop rounds.
bool st_PopWindow(const char* acName, int nMaxLoop, WindowQueue& queue, int* pnLoop, WindowPtr* ppzW)
{
    *ppzW = std::move(queue.begin()->second);
    // The queue must not be empty on entry. The window is moved out before its entry is erased, so
    // it stays alive for the caller even if the queue is cleared later.
    queue.erase(queue.begin());
    if (++*pnLoop > nMaxLoop) {
        ax_Warn(acName, -1, "Over max loop number");
        return false;
    }
    return true;
}

// Whether a window is passed over: an earlier window on its edge already
// reaches every point nearer than this one starts. Otherwise the edge's
// bound takes the window's farthest reach.
bool st_IsBeyondEdgeBound(std::map<EdgeKey, double>& mapEdgeBound, const VisiblePolygonEdge& w, double dChkLen)
{
    // The key is made of exact end coordinates in the edge's own order. Separate edge objects at
    // the same place share a bound only if they also run the same way.
    const EdgeKey key = st_EdgeKey(w.m_pzPolyEdge);
    const auto itBound = mapEdgeBound.find(key);
    // Both sides are total lengths from the start, so windows from different sources can be
    // compared. After a bound of 11 is stored, a window starting at 11.5 is passed over. One that
    // starts at 6 and reaches to 9 is kept and lowers the bound to 9.
    if (itBound != mapEdgeBound.end() && w.m_dMinDist > itBound->second)
        return true;
    const double dMax = w.CalcMaxDist(dChkLen);
    if (itBound == mapEdgeBound.end())
        mapEdgeBound.emplace(key, dMax);
    else
        itBound->second = std::min(itBound->second, dMax);
    return false;
}

// The local topology of a search whose caller gave none.
struct TopologyHolder {
    // Windows point into the topology, so the holder must be declared before them in the search
    // and destroyed after them.
    std::unique_ptr<KmsMeshTopologyWithSaddleInfo> pzOwn;
    KmsMeshTopologyWithSaddleInfo* Get(KmsMeshTopologyWithSaddleInfo* pzGiven)
    {
        if (pzGiven != nullptr)
            return pzGiven;
        pzOwn = std::make_unique<KmsMeshTopologyWithSaddleInfo>();
        return pzOwn.get();
    }
};

}  // namespace

int st_CalcGeodesicPathOnShell(double dSnapTol, KmsMeshTopologyWithSaddleInfo* pzTopology, AX_ELEMENT* pzStartFace,
                               int iStartPoly, const double adStartParam[2], AX_ELEMENT* pzTargetFace, int iTargetPoly,
                               const double adTargetParam[2], int iMode, double dChkLen, int* pbConnectable,
                               double* pdLength, std::vector<PassPoint>* pvzPassPnt, int nMaxLoop)
{
    static const char* const acName = "st_CalcGeodesicPathOnShell";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        AX_CHECK(adStartParam != 0);
        AX_CHECK(adTargetParam != 0);
        AX_CHECK(pbConnectable != 0);
        double adTole[3];
        st_ReadTolerances(adTole);
        st_CheckParam(adStartParam, adTole, false);
        st_CheckParam(adTargetParam, adTole, true);
        const Polygon zStart{pzStartFace, iStartPoly};
        const Polygon zTarget{pzTargetFace, iTargetPoly};
        double S[3], T[3];
        st_PointOfParam(zStart, adStartParam, S);
        st_PointOfParam(zTarget, adTargetParam, T);
        // No path on the shell is shorter than the straight line, so this settles the question
        // before any topology is built. The length and the pass points are not written on this
        // return.
        if (dChkLen < st_Dist3(S, T)) {
            *pbConnectable = 0;
            return 0;
        }
        TopologyHolder zHolder;
        KmsMeshTopologyWithSaddleInfo* pzTopo = zHolder.Get(pzTopology);
        pzTopo->AddOneFaceMesh(pzStartFace);
        pzTopo->MergeBoundary();
        // The start polygon can be looked up only after its face has been added.
        TPolygon* pzStartTPoly = pzTopo->GetPolygonTPolygon(zStart);
        AX_CHECK(pzStartTPoly != 0);

        if (zStart.IsSame(zTarget)) {
            // Inside one flat polygon the straight line is the path. The length is reported even
            // when it exceeds the limit, while the pass points are written only for a connection.
            const double d = st_Dist3(S, T);
            *pbConnectable = dChkLen > d ? 1 : 0;
            if (pdLength != nullptr)
                *pdLength = d;
            if (*pbConnectable && pvzPassPnt != nullptr) {
                pvzPassPnt->clear();
                pvzPassPnt->push_back(st_CreateTerminalPassPoint(adTole, dSnapTol, pzTopo, pzStartTPoly, S));
                pvzPassPnt->push_back(st_CreateTerminalPassPoint(adTole, dSnapTol, pzTopo, pzStartTPoly, T));
            }
            return 0;
        }
        if (pzStartFace != pzTargetFace) {
            FaceSet setReached = {pzStartFace};
            const std::vector<AX_ELEMENT*> vpzFront = {pzStartFace};
            int bFar = 0;
            // A failed rough check does not end the call: it is warned about and treated as not
            // far, and the exact search decides.
            if (st_RoughCheckByBrep(adTole, S, setReached, vpzFront, pzTargetFace, dChkLen, 0, &bFar) != 0) {
                ax_Warn(acName, 0, "st_RoughCheckByBrep");
                bFar = 0;
            }
            if (bFar) {
                *pbConnectable = 0;
                return 0;
            }
        }

        WindowQueue queue;
        st_AddStartVisiblePolygonEdges(adTole, dChkLen, T, pzTopo, pzStartTPoly, S, true, queue);
        double dBest = ST_INFINITY;
        bool bConnected = false;
        std::vector<PassPoint> vzPath;
        std::map<EdgeKey, double> mapEdgeBound;
        std::map<const SaddleInfo*, double> mapSaddleDist;
        int nLoop = 0;
        int iResult = 0;
        auto connect = [&] {
            // Clearing the queue ends the loop after the current round, so in this mode the first
            // connection is returned even if a shorter one exists.
            bConnected = true;
            if (iMode == ST_MODE_FIRST_CONNECTION)
                queue.clear();
        };
        while (!queue.empty()) {
            WindowPtr pzW;
            if (!st_PopWindow(acName, nMaxLoop, queue, &nLoop, &pzW)) {
                iResult = ST_RC_OVER_MAX_LOOP;
                break;
            }
            VisiblePolygonEdge& w = *pzW;
            // The queue is sorted by this lower bound, so once the front cannot beat the best
            // length, nothing behind it can. That justifies leaving the loop instead of skipping
            // one window.
            if (!(w.m_dMinDistToTarget < dBest))
                break;
            // An edge shorter than the tolerance gives no direction to unfold the next polygon
            // from, and the unfolding would raise an error.
            const double adWidth[2] = {w.m_adP1[0] - w.m_adP2[0], w.m_adP1[1] - w.m_adP2[1]};
            if (st_Len2(adWidth) < adTole[1])
                continue;
            if (st_IsBeyondEdgeBound(mapEdgeBound, w, dChkLen))
                continue;

            TPolygon* pzNext = nullptr;
            // Must run before the next two calls, because it stores the far vertex they read from
            // the window.
            if (st_CalculateNextPolygon2d(pzTopo, w, &pzNext) != 0)
                AX_RAISE("st_CalculateNextPolygon2d");
            bool bReachedTarget = false;
            if (pzNext != nullptr) {
                int bSame = 0, bReachable = 0;
                double dDist = 0.0, ad2d[2] = {0, 0};
                if (st_CheckNextPolygon(adTole, pzTopo, w, pzNext, zTarget, T, &bSame, &bReachable, &dDist, ad2d) != 0)
                    AX_RAISE("st_CheckNextPolygon");
                if (bSame) {
                    bReachedTarget = true;
                    // Adds the length spent before this source. With dChkLen = 10, 7 remaining and
                    // 4 to the target, the total is 4 + 10 - 7 = 7.
                    const double L = dDist + dChkLen - w.m_dRestLen;
                    if (L < dBest) {
                        dBest = L;
                        st_CalcPassPointsByTracingPolygonEdge(adTole, dSnapTol, pzTopo, pzStartTPoly, pzNext, S, T, pzW,
                                                              ad2d, false, &vzPath);
                        // A path that is too long still lowers dBest, to a value of at least
                        // dChkLen, and so trims the queue without counting as a connection. Once a
                        // connection exists dBest is below dChkLen, so such a path cannot replace
                        // it.
                        if (bReachable)
                            connect();
                    }
                } else {
                    WindowPtr pzA, pzB;
                    if (st_GetNextVisiblePolygonEdge(adTole, dChkLen, T, pzW, pzNext, &pzA, &pzB) != 0)
                        AX_RAISE("st_GetNextVisiblePolygonEdge");
                    for (WindowPtr* pp : {&pzA, &pzB})
                        if (*pp && (*pp)->m_dMinDistToTarget < dBest)
                            queue.emplace((*pp)->m_dMinDistToTarget, std::move(*pp));
                }
            }
            // This also runs when there is no polygon beyond the edge, since a path may turn at a
            // vertex on the free boundary. It is skipped when the next polygon is the target's.
            if (!bReachedTarget && w.m_bChkSaddle) {
                std::list<WindowPtr> lstHidden;
                const SaddleInfo* pzSaddle = nullptr;
                if (st_CalculateHiddenPolygonEdge(adTole, dChkLen, T, pzTopo, pzW, mapSaddleDist, lstHidden,
                                                  &pzSaddle) != 0) {
                    // A failure here loses only the windows behind this one saddle, and the search
                    // goes on with the rest.
                    ax_Warn(acName, 0, "st_CalculateHiddenPolygonEdge");
                } else if (pzSaddle != nullptr) {
                    const auto itTarget = std::find_if(lstHidden.begin(), lstHidden.end(), [&](const WindowPtr& p) {
                        return p->m_pzPoly->IsSame(zTarget);
                    });
                    if (itTarget != lstHidden.end()) {
                        const WindowPtr& pzH = *itTarget;
                        // The saddle is a corner of the target's polygon, so the straight line
                        // between them lies inside it, whatever the cone of the hidden window is.
                        // The window's remaining length is already counted from the saddle.
                        const double s = st_Dist3(pzSaddle->adCoord, T);
                        const double L = s + dChkLen - pzH->m_dRestLen;
                        if (L < dBest) {
                            dBest = L;
                            // The path leaves from the saddle itself, so no point in the final
                            // window's frame is needed. The infinite values are replaced by the
                            // saddle's place in the parent's frame before any crossing is
                            // computed.
                            const double adInf[2] = {ST_INFINITY, ST_INFINITY};
                            st_CalcPassPointsByTracingPolygonEdge(adTole, dSnapTol, pzTopo, pzStartTPoly, pzH->m_pzPoly,
                                                                  S, T, pzH, adInf, true, &vzPath);
                            if (s < pzH->m_dRestLen)
                                connect();
                        }
                    } else {
                        for (WindowPtr& p : lstHidden)
                            if (p->m_dMinDistToTarget < dBest)
                                queue.emplace(p->m_dMinDistToTarget, std::move(p));
                    }
                }
            }
        }
        // This is reached after the loop limit as well. The best connection so far is then handed
        // out together with ST_RC_OVER_MAX_LOOP, and it need not be the shortest.
        if (bConnected) {
            *pbConnectable = 1;
            if (pdLength != nullptr)
                *pdLength = dBest;
            if (pvzPassPnt != nullptr)
                *pvzPassPnt = std::move(vzPath);
        } else {
            *pbConnectable = 0;
        }
        return iResult;
    });
}

int st_CalcGeodesicPathOnShell(KmsMeshTopologyWithSaddleInfo* pzTopology, PolyEdgeBrepEdgeCache& mapCache,
                               AX_ELEMENT* pzStartFace, int iStartPoly, const double adStartParam[2],
                               const EdgeSet& setTargetEdge, double dChkLen, std::vector<PassPoint>* pvzPassPnt,
                               int nMaxLoop)
{
    static const char* const acName = "st_CalcGeodesicPathOnShell";
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&] {
        AX_CHECK(pzTopology != 0);
        AX_CHECK(adStartParam != 0);
        AX_CHECK(pvzPassPnt != 0);
        double adTole[3];
        st_ReadTolerances(adTole);
        st_CheckParam(adStartParam, adTole, false);
        const Polygon zStart{pzStartFace, iStartPoly};
        double S[3];
        st_PointOfParam(zStart, adStartParam, S);
        pzTopology->AddOneFaceMesh(pzStartFace);
        pzTopology->MergeBoundary();
        TPolygon* pzStartTPoly = pzTopology->GetPolygonTPolygon(zStart);
        AX_CHECK(pzStartTPoly != 0);

        WindowQueue queue;
        st_AddStartVisiblePolygonEdges(adTole, dChkLen, nullptr, pzTopology, pzStartTPoly, S, false, queue);
        // The best length starts at the limit itself, so windows that begin beyond the limit are
        // cut by the same comparison as those beyond a found path.
        double dBest = dChkLen;
        std::vector<PassPoint> vzPath;
        std::map<EdgeKey, double> mapEdgeBound;
        std::map<const SaddleInfo*, double> mapSaddleDist;
        int nLoop = 0;
        int iResult = 0;
        while (!queue.empty()) {
            WindowPtr pzW;
            if (!st_PopWindow(acName, nMaxLoop, queue, &nLoop, &pzW)) {
                iResult = ST_RC_OVER_MAX_LOOP;
                break;
            }
            VisiblePolygonEdge& w = *pzW;
            // Without a target point the queue is sorted by the distance from the start alone. As
            // it is a lower bound, the first window that fails ends the search.
            if (!(w.m_dMinDist < dBest))
                break;
            if (st_IsBeyondEdgeBound(mapEdgeBound, w, dChkLen))
                continue;

            TPolygon* pzNext = nullptr;
            if (st_CalculateNextPolygon2d(pzTopology, w, &pzNext) != 0)
                AX_RAISE("st_CalculateNextPolygon2d");

            AX_ELEMENT* pzBrepEdge = nullptr;
            // Null answers are cached too, so polygon edges that belong to no model edge are
            // looked up just once. The keys are pointers to edges of the topology, so a cache may
            // be reused only together with the topology it was filled from.
            const auto itCache = mapCache.find(w.m_pzPolyEdge);
            if (itCache != mapCache.end()) {
                pzBrepEdge = itCache->second;
            } else {
                double a[3], b[3], m[3];
                vuq::GetTerminalCod(w.m_pzPolyEdge, a, b);
                for (int c = 0; c < 3; ++c)
                    m[c] = (a[c] + b[c]) / 2.0;
                pzBrepEdge = st_GetPolygonEdgeRelatedBrepEdge(adTole, pzTopology, w.m_pzPolyEdge, m);
                mapCache.emplace(w.m_pzPolyEdge, pzBrepEdge);
            }
            if (pzBrepEdge != nullptr && setTargetEdge.count(pzBrepEdge) != 0) {
                double adFoot[2];
                const double d = st_CalcDist2VisiblePolygonEdge(adTole, w, adFoot);
                // The distance is measured to the part of the edge inside the cone, and the foot
                // found there becomes the end of the path. Both tests are strict, so a path of
                // exactly dChkLen is not accepted.
                const double L = dChkLen + d - w.m_dRestLen;
                if (d < w.m_dRestLen && L < dBest) {
                    dBest = L;
                    st_CalcPassPointsByTracingPolygonEdge(adTole, -1.0, pzTopology, pzStartTPoly, nullptr, S, nullptr,
                                                          pzW, adFoot, false, &vzPath);
                }
                // The window ends at a target edge whether or not it improved the result. A path
                // carried on from here would already have touched a target.
                continue;
            }
            if (pzNext != nullptr) {
                WindowPtr pzA, pzB;
                if (st_GetNextVisiblePolygonEdge(adTole, dChkLen, nullptr, pzW, pzNext, &pzA, &pzB) != 0)
                    AX_RAISE("st_GetNextVisiblePolygonEdge");
                for (WindowPtr* pp : {&pzA, &pzB})
                    if (*pp && (*pp)->m_dMinDist < dBest)
                        queue.emplace((*pp)->m_dMinDist, std::move(*pp));
            }
            if (w.m_bChkSaddle) {
                std::list<WindowPtr> lstHidden;
                const SaddleInfo* pzSaddle = nullptr;
                if (st_CalculateHiddenPolygonEdge(adTole, dChkLen, nullptr, pzTopology, pzW, mapSaddleDist, lstHidden,
                                                  &pzSaddle) != 0) {
                    ax_Warn(acName, 0, "st_CalculateHiddenPolygonEdge");
                } else {
                    // When the vertex is no saddle, or was reached before by a way no longer than
                    // this one, the list is empty and nothing is queued.
                    for (WindowPtr& p : lstHidden)
                        if (p->m_dMinDist < dBest)
                            queue.emplace(p->m_dMinDist, std::move(p));
                }
            }
        }
        // An empty list is the sign that no target edge lies within the limit, since the return
        // code is 0 in that case as well. After the loop limit the best path so far is still
        // handed out with the code.
        if (dBest < dChkLen)
            *pvzPassPnt = std::move(vzPath);
        else
            pvzPassPnt->clear();
        return iResult;
    });
}

}  // namespace vuq_shell_path
