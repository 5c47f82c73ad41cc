// Point and ray queries of the BSP tree. The inside of the solid is the back
// side of the polygons.
#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_mesh/bsp_tree/st_BspPoolAccess.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/check/gm_CalcDistFromPointToLine2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace vuq {

namespace {

using Xyz = std::array<double, 3>;

// Lengths and slopes below this count as zero; it is also the tolerance handed to the plane
// calculation of a polygon.
constexpr double ST_ZERO = 1e-12;
// Distance to a plane below which an undecided side is reported, and at the same time the
// tolerance a query must exceed to be tried again with shifted points.
constexpr double ST_AMBIGUOUS = 1e-6;
// Limits the recursive ray query only; the other walks keep their own stacks.
constexpr int ST_MAX_REC_DEPTH = 10000;
Xyz st_Sub(const double* a, const double* b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Xyz st_Cross(const Xyz& a, const Xyz& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double st_Dist(const double* a, const double* b)
{
    const Xyz d = st_Sub(a, b);
    return std::sqrt(st_Dot(d.data(), d.data()));
}

// A stack of a few entries kept in place, further ones in a vector, for
// the ray queries: most rays need no allocation at all.
template <class T, size_t N>
class st_Stack {
public:
    void Push(const T& t)
    {
        // The vector is used only once the array is full, so position k is found in the array
        // below N and at k - N in the vector from there on.
        if (m_n < N)
            m_a[m_n++] = t;
        else
            Spill(t);
    }
    // Entries pushed past the array lie on top.
    T Pop()
    {
        // With N = 64 the 65th entry sits in the vector and has to come back before the 64th.
        if (!m_v.empty()) {
            const T t = m_v.back();
            m_v.pop_back();
            return t;
        }
        // The caller tests Empty first; on an empty stack the unsigned count would wrap around.
        return m_a[--m_n];
    }
    bool Empty() const { return m_n == 0 && m_v.empty(); }
    // Read by position when nothing is ever popped (a list of points).
    int32_t Size() const { return static_cast<int32_t>(m_n + m_v.size()); }
    const T& operator[](int32_t i) const
    {
        const size_t k = static_cast<size_t>(i);
        return k < N ? m_a[k] : m_v[k - N];
    }

private:
    void Spill(const T& t) { m_v.push_back(t); }

    T m_a[N];
    size_t m_n = 0;
    std::vector<T> m_v;
};

// A node without children answers as a leaf, whatever its type (a root
// never split, a node read from a dump).
bool st_IsLeaf(const KBspNode3* pz)
{
    // A partition with a single child is not a leaf: the walks answer for its missing side by the
    // side itself.
    return pz->eType != KBSP_NODE_TYPE_PARTITION || (pz->pFront == nullptr && pz->pBack == nullptr);
}

int st_LeafAnswer(const KBspNode3* pz)
{
    // Only the inside type gives -1. A partition without children therefore answers 1, like an
    // outside leaf.
    return pz->eType == KBSP_NODE_TYPE_INSIDE ? -1 : 1;
}

// Distance from p to the polygon, exact only where it matters to the caller: a polygon shown to be
// at least dTol away may come back as infinity, as does one with fewer than three vertices.
double st_CalcDistPointToPolygon(double dTol, const double* p, const KBspPolygonPool& zPool, int iPolygon)
{
    const int n = bspPoolVertexCount(zPool, iPolygon);
    const double dInf = std::numeric_limits<double>::infinity();
    if (n < 3)
        return dInf;
    // Cheap rejection before the triangles. If each vertex is at least dTol away from p along the
    // direction to the centroid, the whole convex polygon lies beyond that distance. With dTol =
    // 0.1 and the vertices at 0.3 or more along u, no triangle is looked at.
    if (dTol > ST_ZERO) {
        Xyz c = {0, 0, 0};
        for (int k = 0; k < n; ++k) {
            const double* v = bspPoolVertex(zPool, iPolygon, k);
            for (int j = 0; j < 3; ++j)
                c[static_cast<size_t>(j)] += v[j] / n;
        }
        const Xyz u0 = st_Sub(c.data(), p);
        double u[3];
        // With p on the centroid there is no direction to normalise; the rejection is skipped and
        // the triangles decide.
        if (hxVecUnt(ST_ZERO, u0.data(), u) == 0) {
            bool bFar = true;
            for (int k = 0; k < n && bFar; ++k) {
                const Xyz w = st_Sub(bspPoolVertex(zPool, iPolygon, k), p);
                bFar = st_Dot(u, w.data()) >= dTol;
            }
            if (bFar)
                return dInf;
        }
    }
    double dBest = dInf;
    const double* v0 = bspPoolVertex(zPool, iPolygon, 0);
    // Triangles fan out from vertex 0, which covers a convex polygon: four vertices give (0, 1, 2)
    // and (0, 2, 3). A triangle for which the library reports an error adds nothing to the
    // minimum.
    for (int i = 2; i < n; ++i) {
        double adClosest[3], adBary[3];
        if (hxVecPointToTriangle(p, v0, bspPoolVertex(zPool, iPolygon, i - 1),
                                         bspPoolVertex(zPool, iPolygon, i), adClosest, adBary) != 0)
            continue;
        dBest = std::min(dBest, st_Dist(p, adClosest));
    }
    return dBest;
}

// Strict fan test: points on an edge are outside.
bool st_IsPointInsideConvexPolygon(const double* p, const KBspPolygonPool& zPool, int iPolygon, const double* n)
{
    // Needs convex vertices in counterclockwise order about n. The offset of p along n has no
    // influence on the signs, so whether p lies in the plane at all is for the caller to know.
    const int nv = bspPoolVertexCount(zPool, iPolygon);
    if (nv < 3)
        return false;
    const double* v0 = bspPoolVertex(zPool, iPolygon, 0);
    const Xyz w0 = st_Sub(p, v0);
    // Binary search for the fan wedge around vertex 0 that holds p. p lies left of the ray to
    // vertex lo and not left of the ray to hi, where 0 and nv are untested end marks. With nv = 4,
    // mid is 2 first; if p is left of it, 3 follows, and a failure there leaves the wedge between
    // 2 and 3.
    int lo = 0, hi = nv;
    while (lo + 1 < hi) {
        const int mid = (lo + hi) / 2;
        const Xyz c = st_Cross(st_Sub(bspPoolVertex(zPool, iPolygon, mid), v0), w0);
        if (st_Dot(c.data(), n) > 0.0)
            lo = mid;
        else
            hi = mid;
    }
    // An end mark still in place means that no wedge was found: p is not left of the ray to vertex
    // 1, or it is left of the ray to the last vertex.
    if (lo == 0 || hi == nv)
        return false;
    const double* vlo = bspPoolVertex(zPool, iPolygon, lo);
    // Inside the wedge one edge remains to be tested, the one from lo to hi that closes it.
    const Xyz c = st_Cross(st_Sub(bspPoolVertex(zPool, iPolygon, hi), vlo), st_Sub(p, vlo));
    return st_Dot(c.data(), n) > 0.0;
}

// dModelTol: model tolerance 1, the tree's underflow tolerance.
bool st_IsPointIntersectConvexPolygon(double dTol, double dModelTol, const double* p, const KBspPolygonPool& zPool,
                                      int iPolygon)
{
    return KXU_GUARD("st_IsPointIntersectConvexPolygon", [&] {
        KBspPlane zPlane{};
        // A polygon without a usable plane skips the interior test and can still be met along its
        // edges.
        if (bspCalcPolygonPlane(ST_ZERO, zPool, iPolygon, &zPlane) &&
            st_IsPointInsideConvexPolygon(p, zPool, iPolygon, zPlane.adNormal))
            return true;
        const int n = bspPoolVertexCount(zPool, iPolygon);
        if (n == 0)
            return false;
        for (int i = 0; i < n; ++i) {
            // For i = 0 the edge runs from the last vertex to the first and closes the ring.
            const double* a = bspPoolVertex(zPool, iPolygon, i == 0 ? n - 1 : i - 1);
            const double* b = bspPoolVertex(zPool, iPolygon, i);
            // An edge shorter than the tolerance (a repeated vertex of a
            // split piece) is skipped: its ends belong to the edges beside.
            if (st_Dist(a, b) <= dModelTol)
                continue;
            double dParam = 0, dDist = 0, adNear[3];
            if (hxVecPointToLineSegment(dModelTol, p, a, b, &dParam, &dDist, adNear) != 0)
                AX_RAISE("hxVecPointToLineSegment");
            // Accepts points on the border or slightly outside it, within dTol of an edge.
            if (dDist < dTol)
                return true;
        }
        return false;
    });
}

// A crossing snapped to a segment end counts only when it lies well inside
// the query segment and inside one of the node's polygons.
bool st_ValidateOutOfRangeLinePlaneIntersection(double dTol, const double* a, const double* b, const double* x,
                                                const KBspPolygonPool& zPool, const std::vector<int32_t>& aiPolygon)
{
    static const char* const acName = "st_ValidateOutOfRangeLinePlaneIntersection";
    return KXU_GUARD(acName, [&] {
        double dParam = 0, adFoot[3], dDist = 0;
        int iFlag = 0;
        // An error of the distance routine is handled here and counts as no crossing, so it does
        // not stop the ray query.
        if (const int iRc = gm_CalcDistFromPointToLine2(dTol, a, b, x, &dParam, adFoot, &iFlag, &dDist); iRc != 0) {
            ax_ErrorClear(acName, iRc, "gm_CalcDistFromPointToLine2", __FILE__, __LINE__);
            return false;
        }
        // The foot must be more than dTol from both ends of the whole query segment; being near
        // the end of a piece of it does no harm.
        if (iFlag != 0 || st_Dist(adFoot, a) <= dTol || st_Dist(adFoot, b) <= dTol)
            return false;
        // One polygon that contains x is enough. Polygons whose plane cannot be calculated are
        // passed over.
        for (int32_t p : aiPolygon) {
            KBspPlane zPlane{};
            if (bspCalcPolygonPlane(ST_ZERO, zPool, p, &zPlane) &&
                st_IsPointInsideConvexPolygon(x, zPool, p, zPlane.adNormal))
                return true;
        }
        return false;
    });
}

// The polygon of the list that contains x, -1 for none.
int st_FindPolygonAt(const KBspTree& zTree, const double* x, const std::vector<int32_t>& aiPolygon)
{
    const KBspPolygonPool& zPool = *zTree.GetPolygonPool();
    for (int32_t p : aiPolygon) {
        // The exact test recalculates the plane and also accepts points near an edge. The other
        // branch takes the normal stored in the pool, skips polygons without a valid one and has
        // no edge tolerance. Either way the first match in list order wins.
        if (zTree.GetExactPolygonTest()) {
            if (st_IsPointIntersectConvexPolygon(zTree.GetTolerance(), zTree.GetUnderflowTolerance(), x, zPool, p))
                return p;
            continue;
        }
        const KBspPolygonNormal& zNormal = bspPoolNormal(zPool, p);
        if (zNormal.bValid && st_IsPointInsideConvexPolygon(x, zPool, p, zNormal.adNormal))
            return p;
    }
    return -1;
}

} // namespace

// Descends one path; a point within tol of a plane evaluates both sides,
// with an explicit stack so that deep trees need no deep call stack.
int KBspTree::PointInSolid(double dTol, const double adPoint[3], const KBspNode3* pzNode, bool* pbAmbiguous) const
{
    return KXU_GUARD("KBspTree::PointInSolid", [&] {
        AX_CHECK(adPoint);
        // A node whose plane is within dTol of the point. It waits for the answers of both sides;
        // after the front has answered, iFront holds that answer, 1 or -1.
        struct Frame {
            const KBspNode3* pz;
            double s;
            int iFront; // 2 while the front side is being evaluated
        };
        std::vector<Frame> vzStack;
        const KBspNode3* pz = pzNode;
        int iFromFront = 1; // side a null node stands for
        for (;;) {
            // The answer on its way up: 1 outside, -1 inside, 0 on the boundary.
            int r = 0;
            // Descend to an answer or an ambiguous node.
            for (;;) {
                if (pz == nullptr) {
                    // A missing front child stands for outside and a missing back child for
                    // inside.
                    r = iFromFront;
                    break;
                }
                if (st_IsLeaf(pz)) {
                    r = st_LeafAnswer(pz);
                    break;
                }
                const double s = bspSignedDistance(pz->plane, adPoint);
                if (s > dTol) {
                    pz = pz->pFront;
                    iFromFront = 1;
                } else if (s < -dTol) {
                    pz = pz->pBack;
                    iFromFront = -1;
                } else {
                    // Too close to the plane to choose a side: the node waits and the front is
                    // evaluated first.
                    vzStack.push_back({pz, s, 2});
                    pz = pz->pFront;
                    iFromFront = 1;
                }
            }
            // Fold the answer into the waiting nodes.
            bool bDescend = false;
            while (!vzStack.empty() && !bDescend) {
                Frame& z = vzStack.back();
                if (z.iFront == 2) {
                    // A boundary answer from the front settles this node as well, so its back is
                    // not visited and the 0 passes on to the next waiting node.
                    if (r == 0) {
                        vzStack.pop_back();
                        continue;
                    }
                    // Keeps the front's answer and sends the walk down the back side; the next
                    // answer that reaches this frame is the back's.
                    z.iFront = r;
                    pz = z.pz->pBack;
                    iFromFront = -1;
                    bDescend = true;
                    continue;
                }
                const int f = z.iFront, b = r;
                // Equal sides mean that the plane separates nothing here, and a 0 from the back is
                // taken over as it is.
                if (b == 0 || f == b) {
                    r = b;
                } else {
                    // The sides disagree, so the point is on the boundary if one of the node's
                    // polygons is within dTol. Otherwise only the endless plane is near and the
                    // sign of s decides: front 1, back -1 and s = 0.0004 give 1 when no polygon is
                    // close.
                    bool bNear = false;
                    for (int32_t p : z.pz->aiPolygon)
                        if (st_CalcDistPointToPolygon(dTol, adPoint, *m_pPolygonData, p) < dTol) {
                            bNear = true;
                            break;
                        }
                    if (bNear) {
                        r = 0;
                    } else {
                        // Only the first node of the outer path reports.
                        if (vzStack.size() == 1 && pbAmbiguous != nullptr && std::fabs(z.s) < ST_AMBIGUOUS)
                            *pbAmbiguous = true;
                        r = z.s > 0.0 ? f : b;
                    }
                }
                vzStack.pop_back();
            }
            // No waiting node took the answer as its front, so it is the final one.
            if (!bDescend)
                return r;
        }
    });
}

int KBspTree::PointInSolid(double dTol, const double adPoint[3]) const
{
    return KXU_GUARD("KBspTree::PointInSolid", [&] {
        AX_CHECK(adPoint);
        // A tree without a root has no inside, so the whole space is outside.
        if (m_pRoot == nullptr)
            return 1;
        bool bAmbiguous = false;
        const int r = PointInSolid(dTol, adPoint, m_pRoot, &bAmbiguous);
        // A second look is taken only when the side at the outermost waiting node hung on a tiny
        // distance and the tolerance is wide enough to halve.
        if (!bAmbiguous || !(dTol > ST_AMBIGUOUS))
            return r;
        // Two probes half a tolerance above and below in z are asked with half the tolerance. For
        // dTol = 0.001 they lie 0.0005 away.
        const double dHalf = 0.5 * dTol;
        const double adUp[3] = {adPoint[0], adPoint[1], adPoint[2] + dHalf};
        const double adDown[3] = {adPoint[0], adPoint[1], adPoint[2] - dHalf};
        bool bUp = false, bDown = false;
        const int rUp = PointInSolid(dHalf, adUp, m_pRoot, &bUp);
        const int rDown = PointInSolid(dHalf, adDown, m_pRoot, &bDown);
        // The probes replace the first answer only if both are clear and agree; a single doubtful
        // one leaves r standing.
        return !bUp && !bDown && rUp == rDown ? rUp : r;
    });
}

bool KBspTree::RayIntersect(const double adP[3], const double adD[3], double dT0, double dT1, double* pdT,
                            AX_ELEMENT** ppzFace, bool* pbFromFront) const
{
    return KXU_GUARD("KBspTree::RayIntersect", [&] {
        AX_CHECK(adP);
        AX_CHECK(adD);
        // Cleared at the start so that a miss reports no face. The parameter and the side flag
        // keep the caller's values on a miss.
        if (ppzFace != nullptr)
            *ppzFace = nullptr;
        // The query works on the segment between the two parameters, so the direction need not
        // have unit length.
        const double a[3] = {adP[0] + dT0 * adD[0], adP[1] + dT0 * adD[1], adP[2] + dT0 * adD[2]};
        const double b[3] = {adP[0] + dT1 * adD[0], adP[1] + dT1 * adD[1], adP[2] + dT1 * adD[2]};
        double adHit[3];
        if (!RayIntersectNodeNonRec(m_pRoot, a, b, adHit, ppzFace, pbFromFront))
            return false;
        // Also protects the division below from a segment of no length.
        const double dLen = st_Dist(b, a);
        if (dLen < ST_ZERO)
            return false;
        // Converts the hit back by its share of the length: with limits 0 and 10 and a hit after
        // three tenths of the segment the parameter is 3.
        if (pdT != nullptr)
            *pdT = dT0 + (dT1 - dT0) * st_Dist(adHit, a) / dLen;
        return true;
    });
}

bool KBspTree::RayIntersectNodeNonRec(const KBspNode3* pzNode, const double adA[3], const double adB[3],
                                      double adHit[3], AX_ELEMENT** ppzFace, bool* pbFromFront) const
{
    return KXU_GUARD("KBspTree::RayIntersectNodeNonRec", [&] {
        if (pzNode == nullptr)
            return false;
        // Entries name their segment ends in the list of points met so far
        // (the query's ends, then one crossing per plane crossed).
        struct Entry {
            const KBspNode3* pz;
            int32_t iS, iE;
            // Set for an entry that does not descend but tests the node's own polygons at its end
            // point iE.
            bool bCheck;
        };
        st_Stack<Entry, 64> vz;
        st_Stack<Xyz, 64> vPoint;
        // Positions 0 and 1 are the ends of the query; the first new crossing gets position 2.
        // Points are not popped, so the positions held by waiting entries stay valid.
        vPoint.Push({adA[0], adA[1], adA[2]});
        vPoint.Push({adB[0], adB[1], adB[2]});
        vz.Push({pzNode, 0, 1, false});
        const double dModelTol = m_dUnderflowTol;
        const double dPointTol = 2.0 * m_dTol;
        const KBspPolygonPool& zPool = *m_pPolygonData;
        while (!vz.Empty()) {
            const Entry z = vz.Pop();
            if (z.pz == nullptr)
                continue;
            // Copies: a crossing appended below may move the points.
            const Xyz s = vPoint[z.iS], e = vPoint[z.iE];
            if (z.bCheck) {
                // The end point of a check entry is the crossing with the node's plane. Without a
                // polygon there the ray passes through a gap, and the entry for the far side
                // follows.
                const int p = st_FindPolygonAt(*this, e.data(), z.pz->aiPolygon);
                if (p < 0)
                    continue;
                if (adHit != nullptr)
                    for (int j = 0; j < 3; ++j)
                        adHit[j] = e[static_cast<size_t>(j)];
                if (ppzFace != nullptr)
                    *ppzFace = bspPoolFaceElement(zPool, p);
                // The start of the piece tells from which side the ray came; a start on the plane
                // counts as front.
                if (pbFromFront != nullptr)
                    *pbFromFront = bspSignedDistance(z.pz->plane, s.data()) >= 0.0;
                return true;
            }
            if (st_IsLeaf(z.pz))
                continue;
            // Near is the side on which this piece of the ray starts, not a fixed child.
            const bool bNearFront = bspSignedDistance(z.pz->plane, s.data()) >= 0.0;
            const KBspNode3* pzNear = bNearFront ? z.pz->pFront : z.pz->pBack;
            const KBspNode3* pzFar = bNearFront ? z.pz->pBack : z.pz->pFront;
            Xyz x{};
            int iCode = 0;
            bool bCross =
                ms_CalcSegmentPlaneCrossing(dPointTol, dModelTol, s.data(), e.data(), z.pz->plane, x.data(), &iCode);
            int32_t iX = -1;
            // A code other than 0 marks a crossing snapped to an end of the piece. If it does not
            // pass the validation, the node is treated as not crossed and only the near side is
            // searched.
            if (bCross && iCode != 0) {
                bCross = st_ValidateOutOfRangeLinePlaneIntersection(dModelTol, adA, adB, x.data(), zPool,
                                                                    z.pz->aiPolygon);
                // Uses the position of the snapped end again instead of storing the point twice.
                iX = iCode == 1 ? z.iS : z.iE;
            }
            if (bCross) {
                if (iX < 0) {
                    // Taken before the push, the size is the position the new point will get.
                    iX = vPoint.Size();
                    vPoint.Push(x);
                }
                // A leaf holds nothing a ray can meet: it is not pushed.
                if (pzFar != nullptr && !st_IsLeaf(pzFar))
                    vz.Push({pzFar, iX, z.iE, false});
                vz.Push({z.pz, z.iS, iX, true});
                if (pzNear != nullptr && !st_IsLeaf(pzNear))
                    vz.Push({pzNear, z.iS, iX, false});
            } else if (pzNear != nullptr && !st_IsLeaf(pzNear)) {
                // Without a crossing the whole piece stays on the near side.
                vz.Push({pzNear, z.iS, z.iE, false});
            }
        }
        return false;
    });
}

bool KBspTree::RayIntersectNodeRec(const KBspNode3* pzNode, const double adA[3], const double adB[3],
                                   double adHit[3], AX_ELEMENT** ppzFace, bool* pbFromFront, int iDepth) const
{
    return KXU_GUARD("KBspTree::RayIntersectNodeRec", [&] {
        if (pzNode == nullptr || st_IsLeaf(pzNode))
            return false;
        // The count grows by one per level, and a tree that is too deep raises an error before it
        // can exhaust the call stack.
        if (++iDepth > ST_MAX_REC_DEPTH)
            AX_RAISE("(RayIntersectNodeRec) Too many depth call");
        const double sS = bspSignedDistance(pzNode->plane, adA);
        const bool bNearFront = sS >= 0.0;
        const KBspNode3* pzNear = bNearFront ? pzNode->pFront : pzNode->pBack;
        const KBspNode3* pzFar = bNearFront ? pzNode->pBack : pzNode->pFront;
        double x[3];
        // A segment that does not cross the plane is followed unshortened on its near side.
        if (!ms_IntersectSegmentPlane(adA, adB, pzNode->plane, x))
            return RayIntersectNodeRec(pzNear, adA, adB, adHit, ppzFace, pbFromFront, iDepth);
        // The part before the plane is searched first, then the polygons on it, then the part
        // behind, so the first hit is the nearest. The non-recursive query gets the same order
        // from its stack.
        if (RayIntersectNodeRec(pzNear, adA, x, adHit, ppzFace, pbFromFront, iDepth))
            return true;
        const KBspPolygonPool& zPool = *m_pPolygonData;
        for (int32_t p : pzNode->aiPolygon) {
            KBspPlane zPlane{};
            // Calculates the plane anew for each polygon and tests the interior only, whatever the
            // tree's setting for the exact test.
            if (!bspCalcPolygonPlane(ST_ZERO, zPool, p, &zPlane) ||
                !st_IsPointInsideConvexPolygon(x, zPool, p, zPlane.adNormal))
                continue;
            if (adHit != nullptr)
                for (int j = 0; j < 3; ++j)
                    adHit[j] = x[j];
            if (ppzFace != nullptr)
                *ppzFace = bspPoolFaceElement(zPool, p);
            if (pbFromFront != nullptr)
                *pbFromFront = bNearFront;
            return true;
        }
        return RayIntersectNodeRec(pzFar, x, adB, adHit, ppzFace, pbFromFront, iDepth);
    });
}

// Adds to setT the parameters at which the line meets the planes of the nodes it passes through.
// These are crossings of planes and not of polygons, so a value need not lie on the boundary of
// the solid. Existing entries of the set stay.
void KBspTree::IntersectLineAndBspTree(double dTol, const double adP[3], const double adD[3], double dTMin,
                                       double dTMax, std::set<double>& setT) const
{
    KXU_GUARD("KBspTree::IntersectLineAndBspTree", [&] {
        struct Entry {
            const KBspNode3* pz;
            double t0, t1;
        };
        std::vector<Entry> vz;
        const KBspNode3* pz = m_pRoot;
        double t0 = dTMin, t1 = dTMax;
        for (;;) {
            // This piece has reached the bottom; go on with a waiting one, or stop when there is
            // none.
            if (pz == nullptr || st_IsLeaf(pz)) {
                if (vz.empty())
                    return;
                pz = vz.back().pz;
                t0 = vz.back().t0;
                t1 = vz.back().t1;
                vz.pop_back();
                continue;
            }
            // Along the line the distance to the plane is g * t + h: h is the distance of the
            // start point and g its change per unit of t.
            const double g = st_Dot(pz->plane.adNormal, adD);
            const double h = bspSignedDistance(pz->plane, adP);
            // Both ends are within the tolerance, so the piece runs in the plane. Both children
            // get the full range, and no parameter is added, as there is no definite crossing.
            if (std::fabs(g * t0 + h) < dTol && std::fabs(g * t1 + h) < dTol) {
                vz.push_back({pz->pFront, t0, t1});
                pz = pz->pBack;
                continue;
            }
            if (std::fabs(g) > ST_ZERO) {
                // m is the parameter of the crossing and o the tolerance converted to the
                // parameter. With g = 0.5, h = -1 and dTol = 0.001 the crossing is at 2 and o is
                // 0.002.
                const double m = -h / g, o = std::fabs(dTol / g);
                // A growing distance leads from the back to the front, so the front comes after
                // the crossing; a falling one reverses the two.
                const KBspNode3* pzAfter = g > 0.0 ? pz->pFront : pz->pBack;
                const KBspNode3* pzBefore = g > 0.0 ? pz->pBack : pz->pFront;
                if (m < t0 - o) {
                    pz = pzAfter;
                } else if (m <= t1 + o) {
                    setT.insert(m);
                    // The two pieces overlap by o on either side of m, so a plane that meets the
                    // line right at the crossing is seen from both.
                    vz.push_back({pzAfter, m - o, t1});
                    pz = pzBefore;
                    t1 = m + o;
                } else {
                    pz = pzBefore;
                }
                continue;
            }
            // The line runs parallel to the plane, so its side at t0 holds for the whole piece.
            pz = g * t0 + h >= 0.0 ? pz->pFront : pz->pBack;
        }
    });
}

void KBspTree::CalcLineSegIntersection(double dTol, const double adP[3], const double adD[3], double dTMin,
                                       double dTMax, bool* pbInside, double* pdInside, bool* pbOutside,
                                       double* pdOutside) const
{
    KXU_GUARD("KBspTree::CalcLineSegIntersection", [&] {
        // Starting with both limits makes the gaps between neighbouring values cover the whole
        // range. The set sorts the values and drops equal ones.
        std::set<double> setT = {dTMin, dTMax};
        IntersectLineAndBspTree(dTol, adP, adD, dTMin, dTMax, setT);
        bool bInside = false, bOutside = false;
        double dInside = 0.0, dOutside = 0.0;
        // An answer nobody asked for counts as known from the start, which lets the loop end as
        // soon as the requested one is found.
        bool bInsideKnown = pbInside == nullptr && pdInside == nullptr;
        bool bOutsideKnown = pbOutside == nullptr && pdOutside == nullptr;
        for (auto it = setT.begin(); it != setT.end() && !(bInsideKnown && bOutsideKnown); ++it) {
            auto itNext = std::next(it);
            if (itNext == setT.end())
                break;
            const double f = *it, g = *itNext;
            // Gaps of practically no length are skipped, as their midpoint would fall on the
            // crossing itself.
            if (!(g > f + ST_ZERO))
                continue;
            // The planes that matter to this stretch of the line are crossed at its ends, so its
            // midpoint is asked for the whole gap.
            const double t = 0.5 * (f + g);
            const double x[3] = {adP[0] + t * adD[0], adP[1] + t * adD[1], adP[2] + t * adD[2]};
            const int r = PointInSolid(dTol, x);
            // The first gap of each kind is kept. A midpoint on the boundary answers 0 and counts
            // for neither.
            if (r == -1 && !bInsideKnown) {
                bInside = bInsideKnown = true;
                dInside = t;
            } else if (r == 1 && !bOutsideKnown) {
                bOutside = bOutsideKnown = true;
                dOutside = t;
            }
        }
        if (pbInside != nullptr)
            *pbInside = bInside;
        // Without a match the parameter is written as 0.0, which can also be a real value; only
        // the flag tells the two apart.
        if (pdInside != nullptr)
            *pdInside = dInside;
        if (pbOutside != nullptr)
            *pbOutside = bOutside;
        if (pdOutside != nullptr)
            *pdOutside = dOutside;
    });
}

bool KBspTree::IsLineSegIntersectOutside(double dTol, const double adP[3], const double adD[3], double dTMin,
                                         double dTMax, double* pdT) const
{
    return KXU_GUARD("KBspTree::IsLineSegIntersectOutside", [&] {
        bool bOutside = false;
        double dT = 0.0;
        // The null arguments for the inside mark that answer as known, so the search stops at the
        // first outside stretch. The parameter is the midpoint of that stretch and not its
        // beginning.
        CalcLineSegIntersection(dTol, adP, adD, dTMin, dTMax, nullptr, nullptr, &bOutside, &dT);
        if (pdT != nullptr)
            *pdT = dT;
        return bOutside;
    });
}

bool KBspTree::IsLineSegIntersectOtherSide(int eSide, const double adP[3], const double adD[3], double dT0,
                                           double dT1, double* pdT) const
{
    return KXU_GUARD("KBspTree::IsLineSegIntersectOtherSide", [&] {
        if (eSide != 1 && eSide != -1)
            AX_RAISE("wrong side type");
        // Side 1 searches for inside leaves and side -1 for outside ones.
        const int iWanted = -eSide;
        struct Entry {
            const KBspNode3* pz;
            int iNullType;
            double t1;
        };
        // Waiting far pieces. An entry stores only its end, because it starts where the piece
        // before it stopped.
        std::vector<Entry> vz;
        const KBspNode3* pz = m_pRoot;
        int iNullType = 1; // the leaf type a missing node stands for
        double t0 = dT0, t1 = dT1;
        for (;;) {
            if (pz == nullptr || st_IsLeaf(pz)) {
                const int iType = pz == nullptr ? iNullType : st_LeafAnswer(pz);
                // Pieces are visited in the order of the line, so t0 is where the first stretch of
                // the wanted type begins. Without one the caller's value is left alone.
                if (iType == iWanted) {
                    if (pdT != nullptr)
                        *pdT = t0;
                    return true;
                }
                if (vz.empty())
                    return false;
                pz = vz.back().pz;
                iNullType = vz.back().iNullType;
                // Must come before t1 is replaced: the end of the finished piece is the start of
                // the next.
                t0 = t1;
                t1 = vz.back().t1;
                vz.pop_back();
                continue;
            }
            // Distance from the start point to the plane with its sign turned, positive when the
            // point is behind the plane. Near means the side of adP itself and not that of the
            // current piece.
            const double l = pz->plane.dD - st_Dot(pz->plane.adNormal, adP);
            const bool bNearBack = l > 0.0;
            const KBspNode3* pzNear = bNearBack ? pz->pBack : pz->pFront;
            const KBspNode3* pzFar = bNearBack ? pz->pFront : pz->pBack;
            const int iNearType = bNearBack ? -1 : 1;
            const double g = st_Dot(pz->plane.adNormal, adD);
            if (std::fabs(g) > ST_ZERO) {
                // For a plane at z = 0.5 facing up, a start at z = 1 and a direction of -1 in z, l
                // is -0.5, g is -1 and t is 0.5.
                const double t = l / g;
                // The plane cuts the current piece: the far side waits with the old end, and the
                // near side goes on up to t.
                if (t >= 0.0 && t <= t1 && t >= t0) {
                    vz.push_back({pzFar, -iNearType, t1});
                    t1 = t;
                    pz = pzNear;
                    iNullType = iNearType;
                    continue;
                }
                // The line crossed this plane before the piece begins, so the piece lies wholly on
                // the far side.
                if (t >= 0.0 && t <= t1 && t < t0) {
                    pz = pzFar;
                    iNullType = -iNearType;
                    continue;
                }
            }
            // Parallel to the plane, crossing it behind the start point or only after the piece
            // ends: the near side holds all of it.
            pz = pzNear;
            iNullType = iNearType;
        }
    });
}

bool KBspTree::RayIntersectSolid(const double adP[3], const double adD[3], double dT0, double dT1, double* pdT) const
{
    return KXU_GUARD("KBspTree::RayIntersectSolid",
                     [&] { return IsLineSegIntersectOtherSide(1, adP, adD, dT0, dT1, pdT); });
}

} // namespace vuq
