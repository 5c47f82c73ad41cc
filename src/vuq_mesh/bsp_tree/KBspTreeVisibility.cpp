// Visibility of the tree's polygons and faces along a direction D that
// points from the body toward the viewer. The ray method shoots short rays
// along D; the region method walks the nodes front to back and keeps the
// union of the projections drawn so far as a planar region.
#include "vuq_mesh/bsp_tree/KBspTree.h"

#include "vuq_mesh/bsp_tree/st_BspPoolAccess.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_geometry/check/gm_CalcDistFromPointToLine2.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace vuq {

namespace {

// Shared lower bound: shorter vectors count as having no direction, projected points closer than
// this merge, and st_RoughRays takes a normal whose dot product with D falls below it as not
// facing the viewer.
constexpr double ST_ZERO = 1e-12;
// End of the parameter interval handed to RayIntersect along with a unit direction; an obstacle
// farther along the ray than this does not count as blocking.
constexpr double ST_RAY_END = 1000.0;
constexpr double ST_DEGREES = 57.29577951308232;
constexpr double ST_DEFAULT_TOL_2D = 0.005;
// Three-dimensional distance within which a polygon vertex counts as lying on a released model
// edge. It is absolute and does not scale with dTol2D.
constexpr double ST_EDGE_NEAR = 0.01;
// 1 - 0.9 as computed in double precision.
constexpr double ST_SHRINK_DIVISOR = 0.09999999999999998;
// Unions add nodes to the region tree, so ClassifyVisiblePolygon condenses it whenever the
// polygon's sequence number is a multiple of this.
constexpr int ST_CONDENSE_EVERY = 20;

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Answers false for a null pointer or a vector hxVecUnt cannot normalise. The ray tests then
// report "not visible", while the KBspViewContext constructor throws.
bool st_Unit(const double* adDir, double adUnit[3])
{
    return adDir != nullptr && hxVecUnt(ST_ZERO, adDir, adUnit) == 0;
}

// The search starts at dT0 rather than 0 so that the surface the ray leaves does not block itself.
// The price is that an obstacle nearer than dT0 goes unnoticed. The hit parameter is discarded
// because callers need just a yes or no.
bool st_Blocked(const KBspTree& zTree, const double adOrigin[3], const double adDir[3], double dT0)
{
    double dT = 0;
    return zTree.RayIntersect(adOrigin, adDir, dT0, ST_RAY_END, &dT);
}

double st_AngleDeg(const double* a, const double* b)
{
    return hxVecAng(ST_ZERO, a, b) * ST_DEGREES;
}

// A null element and a failed ax_getidx both give 0, so callers looking the result up in an id set
// or map handle a missing face like one with id 0.
int32_t st_IdOf(const void* pzElement)
{
    int32_t iId = 0;
    return pzElement != nullptr && ax_getidx(pzElement, &iId) == 0 ? iId : 0;
}

// An element array handed out by an accessor, freed on every way out.
class st_ElementArray {
public:
    st_ElementArray() = default;
    // Copying is disabled because two owners would free the same array in their destructors.
    st_ElementArray(const st_ElementArray&) = delete;
    st_ElementArray& operator=(const st_ElementArray&) = delete;
    // Frees the pointer array itself and makes no call on the elements it lists. Going through a
    // local void* gives ax_free the void** it takes.
    ~st_ElementArray()
    {
        if (m_ppz != nullptr) {
            void* p = m_ppz;
            ax_free(&p);
        }
    }
    // Pass Out() and Count() to one accessor call per object: a second fill would overwrite the
    // pointer and lose the first array.
    AX_ELEMENT*** Out() { return &m_ppz; }
    int* Count() { return &m_n; }
    // A null array reports 0 whatever the count says, so a loop up to Size() does not index
    // through null.
    int Size() const { return m_ppz == nullptr ? 0 : m_n; }
    AX_ELEMENT* operator[](int i) const { return m_ppz[i]; }

private:
    AX_ELEMENT** m_ppz = nullptr;
    int m_n = 0;
};

// Each vertex as (v . U, v . V); a point within 1e-12 of the point kept
// before it is dropped.
std::vector<KPoint2> st_ProjectPolygon(const KBspPolygonPool& zPool, int32_t iPolygon,
                                       const KBspViewContext& zContext)
{
    std::vector<KPoint2> v;
    const int n = bspPoolVertexCount(zPool, iPolygon);
    for (int k = 0; k < n; ++k) {
        const double* p = bspPoolVertex(zPool, iPolygon, k);
        const KPoint2 q = {st_Dot(p, zContext.adAxisU), st_Dot(p, zContext.adAxisV)};
        // The comparison is with the last point kept, so stacked neighbours collapse: (0,0),
        // (0,0), (1,0), (1,0) becomes (0,0), (1,0). The last point is not compared with the first,
        // so a coincident closing pair stays in the list.
        if (!v.empty() && std::hypot(q[0] - v.back()[0], q[1] - v.back()[1]) < ST_ZERO)
            continue;
        v.push_back(q);
    }
    return v;
}

// This is the mean of the vertices, not the centre of area, so it shifts toward densely spaced
// vertices. An empty list gives (0,0) without a division, since the loop body does not run.
KPoint2 st_Centroid(const std::vector<KPoint2>& v)
{
    KPoint2 c = {0, 0};
    for (const KPoint2& p : v) {
        c[0] += p[0] / static_cast<double>(v.size());
        c[1] += p[1] / static_cast<double>(v.size());
    }
    return c;
}

// 1 when the segment reaches outside the region, -1 when it lies inside
// and 0 when it runs along the boundary.
int st_ClassifySegmentToRegion(const KBspViewContext& zContext, const KPoint2& a, const KPoint2& b)
{
    // Before the first polygon is drawn there is nothing to hide behind, so the segment counts as
    // visible without a point query.
    if (zContext.region.GetRoot() == nullptr)
        return 1;
    const KPoint2 m = {0.5 * (a[0] + b[0]), 0.5 * (a[1] + b[1])};
    bool bIn = false;
    // Three samples, the two ends and the middle, stand for the whole segment; a stretch that
    // leaves the region between samples goes unseen. One outside sample decides at once. With both
    // ends on the boundary (0, 0) and the middle inside (-1), the answer is -1; with three zeros
    // it is 0.
    for (const KPoint2* p : {&a, &b, &m}) {
        const int iClass = zContext.region.ClassifyPoint(zContext.dTol2D, p->data(), nullptr);
        if (iClass == 1)
            return 1;
        bIn = bIn || iClass == -1;
    }
    return bIn ? -1 : 0;
}

// The 3-D vertex whose projection is the projected point: dropped points
// and a reversed order leave the projected indices apart from the pool's.
int st_VertexOfProjected(const KBspPolygonPool& zPool, int32_t iPolygon, const KBspViewContext& zContext,
                         const KPoint2& q)
{
    const int n = bspPoolVertexCount(zPool, iPolygon);
    int iBest = -1;
    double dBest = 0;
    for (int k = 0; k < n; ++k) {
        const double* p = bspPoolVertex(zPool, iPolygon, k);
        const double d = std::hypot(st_Dot(p, zContext.adAxisU) - q[0], st_Dot(p, zContext.adAxisV) - q[1]);
        // The strict comparison lets the lowest index win a tie, which happens when several
        // vertices lie behind one another along D and share a projection. The result is -1 when
        // the polygon has no vertices.
        if (iBest < 0 || d < dBest) {
            iBest = k;
            dBest = d;
        }
    }
    return iBest;
}

// Whether the two faces of the edge meet concave at the middle parameter
// of its curve; any failure answers false.
bool st_CheckEdgeConvexity(AX_ELEMENT* pzEdge)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return false;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return false;
    double adPoint[3];
    if (ax_gtptvc(adTol, 0, 0.5, pzCurve, adPoint, nullptr, nullptr) != 0)
        return false;
    int iConvex = 0;
    double dAngle = 0;
    if (ax_CheckConvexConcaveAtPoints(adTol, pzEdge, 1, adPoint, &iConvex, &dAngle) != 0)
        return false;
    // The value -1 is the one outcome that releases an edge. Since a failure also answers false,
    // an edge that cannot be evaluated goes on hiding as usual.
    return iConvex == -1;
}

} // namespace

KBspViewContext::KBspViewContext(const double adViewDir[3], double dTolRegion, double dTolPlanar)
    : adDir{0, 0, 0}, adAxisU{0, 0, 0}, adAxisV{0, 0, 0},
      dTol2D(dTolPlanar > 0 ? dTolPlanar : ST_DEFAULT_TOL_2D), region(false, dTolRegion)
{
    // The axes are derived from adDir, so it must be normalised first. The same unit vector later
    // serves the facing tests and the rays. A dTolPlanar of zero or less has already been replaced
    // by 0.005 in the initialiser list.
    if (!st_Unit(adViewDir, adDir))
        throw KxuRuntimeError("|adDir| > 1e-12", __FILE__, __LINE__);
    if (ms_CalcPlaneAxes(adDir, adAxisU, adAxisV) != 0)
        throw KxuRuntimeErrorWithMsg("ms_CalcPlaneAxes", __FILE__, __LINE__);
}

// Gives null in two situations: silently when there is no tessellated pool, and with a logged
// error when the id is unknown, its index is out of range or its slot is empty. Callers turn null
// into 0, false, an empty list or a failed check, depending on what they return.
const KBspPolygonFace* KBspTree::FindPoolFace(const char* acName, int32_t iFaceId) const
{
    if (m_pPolygonData == nullptr || !m_pPolygonData->IsTessellated())
        return nullptr;
    const std::map<int32_t, int32_t>& mapIndex = m_pPolygonData->GetFaceIndexMap();
    const auto it = mapIndex.find(iFaceId);
    if (it == mapIndex.end() || it->second < 0 || it->second >= m_pPolygonData->GetFaceCount() ||
        m_pPolygonData->GetPolygonFace(it->second) == nullptr) {
        KxuErrorLog::ErrorPush(acName, 0, "unknown face id", __FILE__, __LINE__);
        return nullptr;
    }
    return m_pPolygonData->GetPolygonFace(it->second);
}

int32_t KBspTree::GetFaceTriangleCount(int32_t iFaceId) const
{
    static const char* const acName = "KBspTree::GetFaceTriangleCount";
    return KXU_GUARD(acName, [&] {
        const KBspPolygonFace* pz = FindPoolFace(acName, iFaceId);
        return pz == nullptr ? 0 : static_cast<int32_t>(pz->GetTriangles().size());
    });
}

// A missing face yields {-1, -1, -1}, whereas a triangle index out of range on an existing face
// fails the check. Callers should therefore test for -1 before using the entries as vertex
// indices.
std::array<int32_t, 3> KBspTree::GetFaceTriangle(int32_t iFaceId, int32_t iTriangle) const
{
    static const char* const acName = "KBspTree::GetFaceTriangle";
    return KXU_GUARD(acName, [&] {
        const KBspPolygonFace* pz = FindPoolFace(acName, iFaceId);
        if (pz == nullptr)
            return std::array<int32_t, 3>{-1, -1, -1};
        KXU_CHECK(iTriangle >= 0 && iTriangle < static_cast<int32_t>(pz->GetTriangles().size()));
        return pz->GetTriangles()[static_cast<size_t>(iTriangle)];
    });
}

const KPoint3& KBspTree::GetFaceVertex(int32_t iFaceId, int32_t iVertex) const
{
    static const char* const acName = "KBspTree::GetFaceVertex";
    // The explicit return type matters: without it the lambda would return a copy and the method
    // would hand out a reference to a dead temporary. With a reference as result there is no
    // neutral value for a missing face either, so that case fails the check.
    return KXU_GUARD(acName, [&]() -> const KPoint3& {
        const KBspPolygonFace* pz = FindPoolFace(acName, iFaceId);
        KXU_CHECK(pz != nullptr);
        KXU_CHECK(iVertex >= 0 && iVertex < static_cast<int32_t>(pz->GetPoints().size()));
        return pz->GetPoints()[static_cast<size_t>(iVertex)];
    });
}

const KPoint3& KBspTree::GetFaceVertexNormal(int32_t iFaceId, int32_t iVertex) const
{
    static const char* const acName = "KBspTree::GetFaceVertexNormal";
    return KXU_GUARD(acName, [&]() -> const KPoint3& {
        const KBspPolygonFace* pz = FindPoolFace(acName, iFaceId);
        KXU_CHECK(pz != nullptr);
        // Checked against the normal array, not the point array, because a face may carry fewer
        // normals than points; IsFaceVisible allows for the same case.
        KXU_CHECK(iVertex >= 0 && iVertex < static_cast<int32_t>(pz->GetNormals().size()));
        return pz->GetNormals()[static_cast<size_t>(iVertex)];
    });
}

std::vector<int32_t> KBspTree::GetFacePolygonVertexIndex(int32_t iFaceId, int32_t iPolygon) const
{
    static const char* const acName = "KBspTree::GetFacePolygonVertexIndex";
    return KXU_GUARD(acName, [&] {
        std::vector<int32_t> v;
        const KBspPolygonFace* pz = FindPoolFace(acName, iFaceId);
        if (pz == nullptr)
            return v;
        KXU_CHECK(iPolygon >= 0 && iPolygon < pz->GetPolygonCount());
        // Collects the polygon's indices into the face's own vertex list in stored order. These
        // are the numbers GetFaceVertex expects, not pool-wide ones.
        for (int32_t j = 0; j < pz->GetPolygonVertexCount(iPolygon); ++j)
            v.push_back(pz->GetPolygonVertexIndex(iPolygon, j));
        return v;
    });
}

int32_t KBspTree::GetFaceVertexCount(int32_t iFaceId) const
{
    static const char* const acName = "KBspTree::GetFaceVertexCount";
    return KXU_GUARD(acName, [&] {
        const KBspPolygonFace* pz = FindPoolFace(acName, iFaceId);
        return pz == nullptr ? 0 : pz->GetVertexCount();
    });
}

int32_t KBspTree::GetFacePolygonCount(int32_t iFaceId) const
{
    static const char* const acName = "KBspTree::GetFacePolygonCount";
    return KXU_GUARD(acName, [&] {
        const KBspPolygonFace* pz = FindPoolFace(acName, iFaceId);
        return pz == nullptr ? 0 : pz->GetPolygonCount();
    });
}

// Shoots one ray per corner and needs all three to be free, so a partly covered triangle counts as
// hidden once one of its rays is blocked. An obstacle that passes between the three rays is not
// noticed.
bool KBspTree::IsTriVisible(const double aadVertex[3][3], const double aadNormal[3][3], const double adDir[3],
                            double dOffset) const
{
    return KXU_GUARD("KBspTree::IsTriVisible", [&] {
        double adD[3];
        if (!st_Unit(adDir, adD))
            return false;
        double c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = (aadVertex[0][k] + aadVertex[1][k] + aadVertex[2][k]) / 3.0;
        for (int j = 0; j < 3; ++j) {
            double adOrigin[3];
            // Pulling the origin a fifth of the way to the centroid keeps the ray off edges shared
            // with neighbours, and the normal term lifts it from the surface. For (0,0,0),
            // (3,0,0), (0,3,0) the centroid is (1,1,0); with normal (0,0,1) and dOffset 0.01 the
            // first ray starts at (0.2, 0.2, 0.01).
            for (int k = 0; k < 3; ++k)
                adOrigin[k] = 0.8 * aadVertex[j][k] + 0.2 * c[k] + dOffset * aadNormal[j][k];
            if (st_Blocked(*this, adOrigin, adD, 0.1))
                return false;
        }
        return true;
    });
}

namespace {

// The rough test on a vertex list with its plane (when it has one).
bool st_RoughRays(const KBspTree& zTree, const std::vector<KPoint3>& vPoint, const KBspPlane* pzPlane,
                  const double adDir[3], double dOffset, bool bAnyOrientation)
{
    double adD[3];
    if (!st_Unit(adDir, adD) || vPoint.empty())
        return false;
    // The bound is slightly above zero, so exactly edge-on polygons are turned away along with
    // back-facing ones. Callers testing edge-on polygons must therefore pass bAnyOrientation as
    // true. Without a plane the facing test is skipped.
    if (!bAnyOrientation && pzPlane != nullptr && st_Dot(pzPlane->adNormal, adD) < ST_ZERO)
        return false;
    double c[3] = {0, 0, 0};
    for (const KPoint3& v : vPoint)
        for (int k = 0; k < 3; ++k)
            c[k] += v[static_cast<size_t>(k)] / static_cast<double>(vPoint.size());
    // The offset is applied to the centroid, and each origin takes a tenth of the centroid, so the
    // real lift is a tenth of dOffset: 0.005 raises the ray starts by 0.0005.
    if (pzPlane != nullptr)
        for (int k = 0; k < 3; ++k)
            c[k] += dOffset * pzPlane->adNormal[k];
    for (const KPoint3& v : vPoint) {
        double adOrigin[3];
        for (int k = 0; k < 3; ++k)
            adOrigin[k] = 0.9 * v[static_cast<size_t>(k)] + 0.1 * c[k];
        // The rays start at 0.2, twice as far out as in IsTriVisible, so obstacles closer than
        // that do not count here.
        if (st_Blocked(zTree, adOrigin, adD, 0.2))
            return false;
    }
    return true;
}

} // namespace

bool KBspTree::IsPolygonVisibleRough(int32_t iPolygon, const double adDir[3], double dOffset,
                                     bool bAnyOrientation) const
{
    return KXU_GUARD("KBspTree::IsPolygonVisibleRough", [&] {
        KXU_CHECK(m_pPolygonData != nullptr);
        KXU_CHECK(iPolygon >= 0 && iPolygon < bspPoolPolygonCount(*m_pPolygonData));
        std::vector<KPoint3> vPoint;
        for (int k = 0; k < bspPoolVertexCount(*m_pPolygonData, iPolygon); ++k)
            vPoint.push_back(m_pPolygonData->GetPolygonVertex(iPolygon, k));
        KBspPlane zPlane{};
        // A polygon whose plane cannot be computed is still tested, with neither facing test nor
        // lift. The overload taking a point list differs: it answers false in that case.
        const bool bPlane = bspCalcPolygonPlane(m_dTol, *m_pPolygonData, iPolygon, &zPlane);
        return st_RoughRays(*this, vPoint, bPlane ? &zPlane : nullptr, adDir, dOffset, bAnyOrientation);
    });
}

bool KBspTree::IsPolygonVisibleRough(const std::vector<KPoint3>& vPoint, const double adDir[3], double dOffset,
                                     bool bAnyOrientation) const
{
    return KXU_GUARD("KBspTree::IsPolygonVisibleRough", [&] {
        KBspPlane zPlane{};
        // The plane is required here, so a list too degenerate to define one is reported as not
        // visible before a ray is shot.
        if (!st_PlaneOfVertices(
                m_dTol, static_cast<int32_t>(vPoint.size()),
                [&](int32_t k) -> const KPoint3& { return vPoint[static_cast<size_t>(k)]; }, &zPlane))
            return false;
        return st_RoughRays(*this, vPoint, &zPlane, adDir, dOffset, bAnyOrientation);
    });
}

// Every triangle of the face must be visible, and the first failure ends the search. Unless
// bOneWay is set, a triangle may pass along either D or -D, chosen triangle by triangle, so one
// face can mix both directions. A face without triangles counts as visible.
bool KBspTree::IsFaceVisible(int32_t iFaceId, double dOffset, const double adDir[3], bool bOneWay) const
{
    static const char* const acName = "KBspTree::IsFaceVisible";
    return KXU_GUARD(acName, [&] {
        const KBspPolygonFace* pz = FindPoolFace(acName, iFaceId);
        if (pz == nullptr)
            return false;
        double adD[3], adMinus[3];
        if (!st_Unit(adDir, adD))
            return false;
        for (int k = 0; k < 3; ++k)
            adMinus[k] = -adD[k];
        const std::vector<KPoint3>& vPoint = pz->GetPoints();
        const std::vector<KPoint3>& vNormal = pz->GetNormals();
        for (const std::array<int32_t, 3>& t : pz->GetTriangles()) {
            double aadV[3][3], aadN[3][3];
            for (int j = 0; j < 3; ++j) {
                const int32_t i = t[static_cast<size_t>(j)];
                KXU_CHECK(i >= 0 && i < static_cast<int32_t>(vPoint.size()));
                // Points beyond the end of the normal array get a zero normal, which turns off the
                // offset for that corner instead of reading past the array.
                const bool bNormal = i < static_cast<int32_t>(vNormal.size());
                for (int k = 0; k < 3; ++k) {
                    aadV[j][k] = vPoint[static_cast<size_t>(i)][static_cast<size_t>(k)];
                    aadN[j][k] = bNormal ? vNormal[static_cast<size_t>(i)][static_cast<size_t>(k)] : 0.0;
                }
            }
            if (IsTriVisible(aadV, aadN, adD, dOffset))
                continue;
            // The reverse direction is tried when the forward one failed, which saves three rays
            // for a triangle already seen along D.
            if (bOneWay || !IsTriVisible(aadV, aadN, adMinus, dOffset))
                return false;
        }
        return true;
    });
}

// Looks at vertex normals alone: the face runs along the direction when each normal is within
// dAngleTol degrees of perpendicular. With a tolerance of 1, angles from 89 to 91 pass. A face
// without normals passes too, as nothing contradicts it.
bool KBspTree::IsFaceParallel(int32_t iFaceId, double dAngleTol, const double adDir[3]) const
{
    static const char* const acName = "KBspTree::IsFaceParallel";
    return KXU_GUARD(acName, [&] {
        const KBspPolygonFace* pz = FindPoolFace(acName, iFaceId);
        if (pz == nullptr)
            return false;
        for (const KPoint3& n : pz->GetNormals())
            if (std::fabs(st_AngleDeg(n.data(), adDir) - 90.0) > dAngleTol)
                return false;
        return true;
    });
}

bool KBspTree::IsFaceUpside(int32_t iFaceId, double dAngleTol, const double adDir[3]) const
{
    static const char* const acName = "KBspTree::IsFaceUpside";
    return KXU_GUARD(acName, [&] {
        const KBspPolygonFace* pz = FindPoolFace(acName, iFaceId);
        if (pz == nullptr)
            return false;
        bool bUp = false;
        // One normal clearly away from the viewer rejects the face, and at least one must lean
        // clearly toward it. With a tolerance of 1, angles 30 and 90.5 give true, 30 and 92 give
        // false, and 90 throughout gives false. No normals also means false, unlike in
        // IsFaceParallel.
        for (const KPoint3& n : pz->GetNormals()) {
            const double dAngle = st_AngleDeg(n.data(), adDir);
            if (dAngle > 90.0 + dAngleTol)
                return false;
            bUp = bUp || dAngle < 90.0 - dAngleTol;
        }
        return bUp;
    });
}

// Ids are added to the caller's set without clearing it, so results of several directions can be
// gathered in one set.
void KBspTree::GetUpsideFaceId(double dAngleTol, const double adDir[3], std::set<int32_t>& setFaceId) const
{
    KXU_GUARD("KBspTree::GetUpsideFaceId", [&] {
        if (m_pPolygonData == nullptr || !m_pPolygonData->IsTessellated())
            return;
        for (int32_t i = 0; i < m_pPolygonData->GetFaceCount(); ++i) {
            const int32_t iId = st_IdOf(m_pPolygonData->GetFace(i));
            if (IsFaceUpside(iId, dAngleTol, adDir))
                setFaceId.insert(iId);
        }
    });
}

void KBspTree::GetStraightFaceId(double dAngleTol, double dOffset, double dOffsetType1,
                                 const KBspViewContext& zContext, bool bSplit, std::set<int32_t>& setParallel,
                                 std::set<int32_t>& setVisible, std::set<int32_t>& setHidden) const
{
    static const char* const acName = "KBspTree::GetStraightFaceId";
    KXU_GUARD(acName, [&] {
        if (m_pPolygonData == nullptr || !m_pPolygonData->IsTessellated())
            return;
        const double* adD = zContext.adDir;
        for (int32_t i = 0; i < m_pPolygonData->GetFaceCount(); ++i) {
            AX_ELEMENT* pzFace = m_pPolygonData->GetFace(i);
            const int32_t iId = st_IdOf(pzFace);
            int iType = 0;
            KXU_CALL(acName, "ax_GetFaceType", ax_GetFaceType(pzFace, &iType));
            const bool bType1 = iType == 1;
            const double dFaceOffset = bType1 ? dOffsetType1 : dOffset;
            // Faces not parallel to D are left out of the three sets. A parallel face that later
            // proves visible along neither direction stays in setParallel alone, so setVisible and
            // setHidden together need not cover setParallel.
            if (!IsFaceParallel(iId, dAngleTol, adD))
                continue;
            setParallel.insert(iId);
            bool bVisible = IsFaceVisible(iId, dFaceOffset, adD, false);
            // Faces of other types get a second try with the type 1 offset, because the first
            // offset may leave the ray starts too close to neighbouring geometry. Type 1 faces
            // were already tested with it.
            if (!bVisible && !bType1)
                bVisible = IsFaceVisible(iId, dOffsetType1, adD, false);
            if (!bVisible)
                continue;
            // Without bSplit, being visible along D or -D is enough. With it the face must be
            // fully visible along D by itself, again with the second offset as fallback for types
            // other than 1; a face that needed -D for some triangle goes to setHidden.
            if (!bSplit) {
                setVisible.insert(iId);
            } else if (IsFaceVisible(iId, dFaceOffset, adD, true)) {
                setVisible.insert(iId);
            } else if (bType1) {
                setHidden.insert(iId);
            } else if (IsFaceVisible(iId, dOffsetType1, adD, true)) {
                setVisible.insert(iId);
            } else {
                setHidden.insert(iId);
            }
        }
    });
}

void KBspTree::GetSliverFaceId(std::set<int32_t>& setFaceId) const
{
    KXU_GUARD("KBspTree::GetSliverFaceId", [&] { setFaceId.insert(m_aiSliverFaceId.begin(), m_aiSliverFaceId.end()); });
}

void KBspTree::PushbackVisibleNode(const KBspNode3* pzNode, KBspVisibleQuery& zQuery) const
{
    KXU_GUARD("KBspTree::PushbackVisibleNode", [&] {
        if (pzNode == nullptr || pzNode->aiPolygon.empty())
            return;
        KBspPlane zPlane = pzNode->plane;
        // A partition node brings its own plane. For other nodes the first polygon with a
        // computable plane stands for the node, and if none has one the node is left out with all
        // its polygons.
        if (pzNode->eType != KBSP_NODE_TYPE_PARTITION) {
            KXU_CHECK(m_pPolygonData != nullptr);
            bool bFound = false;
            for (int32_t p : pzNode->aiPolygon)
                if ((bFound = bspCalcPolygonPlane(m_dTol, *m_pPolygonData, p, &zPlane)))
                    break;
            if (!bFound)
                return;
        }
        const double c = st_Dot(zPlane.adNormal, zQuery.adDir);
        // The absolute cosine between normal and direction decides, so both facings count alike:
        // with dTolParallel 0.01, a cosine of -0.005 marks the node edge-on and -0.5 does not. The
        // entry stores pointers to this tree and node, so it must not outlive them.
        zQuery.aNode.push_back(KBspVisibleNode{this, pzNode, std::fabs(c) > zQuery.dTolParallel});
    });
}

void KBspTree::GetVisibleSideFrontToBack(const KBspNode3* pzNode, KBspVisibleQuery& zQuery) const
{
    KXU_GUARD("KBspTree::GetVisibleSideFrontToBack", [&] {
        // One frame per node on the current path replaces recursion, so a deep tree does not use
        // up the call stack. State 0 descends into the nearer child, state 1 emits the node's own
        // polygons and descends into the farther child, and state 2 drops the frame.
        struct Frame {
            const KBspNode3* pNode;
            const KBspNode3* pSecond;
            int iState;
        };
        std::vector<Frame> vzStack;
        if (pzNode != nullptr)
            vzStack.push_back(Frame{pzNode, nullptr, 0});
        while (!vzStack.empty()) {
            Frame& z = vzStack.back();
            const KBspNode3* p = z.pNode;
            if (p->eType != KBSP_NODE_TYPE_PARTITION || (p->pFront == nullptr && p->pBack == nullptr)) {
                PushbackVisibleNode(p, zQuery);
                vzStack.pop_back();
                continue;
            }
            if (z.iState == 0) {
                // D points to the viewer, so the side the normal points to is nearer when the dot
                // product is positive. Near zero the order hardly matters and the front goes
                // first: with dTolParallel 0.01, -0.005 still takes the front child and -0.5 takes
                // the back one.
                const bool bFrontFirst = st_Dot(p->plane.adNormal, zQuery.adDir) > -zQuery.dTolParallel;
                const KBspNode3* pFirst = bFrontFirst ? p->pFront : p->pBack;
                z.pSecond = bFrontFirst ? p->pBack : p->pFront;
                // State and second child must be stored before the push, because push_back may
                // move the frames and leave the reference z dangling. State 1 copies pSecond out
                // for the same reason.
                z.iState = 1;
                if (pFirst != nullptr)
                    vzStack.push_back(Frame{pFirst, nullptr, 0});
            } else if (z.iState == 1) {
                PushbackVisibleNode(p, zQuery);
                z.iState = 2;
                const KBspNode3* pSecond = z.pSecond;
                if (pSecond != nullptr)
                    vzStack.push_back(Frame{pSecond, nullptr, 0});
            } else {
                vzStack.pop_back();
            }
        }
    });
}

// Returns false when there is no tree or polygon data, and when the progress call ends the run
// early. In the latter case the polygons found up to then remain in the query's lists. Those lists
// are appended to, whereas aNode is rebuilt on each call.
bool KBspTree::GetVisiblePolygonSetPB(KBspVisibleQuery& zQuery, bool bProgress, const int aiProgressRange[2]) const
{
    return KXU_GUARD("KBspTree::GetVisiblePolygonSetPB", [&] {
        if (m_pRoot == nullptr || m_pPolygonData == nullptr)
            return false;
        KBspViewContext zContext(zQuery.adDir, zQuery.dTolRegion, zQuery.dTol2D);
        // The order and the edge-on test read the same unit direction.
        for (int k = 0; k < 3; ++k)
            zQuery.adDir[k] = zContext.adDir[k];
        zQuery.aNode.clear();
        GetVisibleSideFrontToBack(m_pRoot, zQuery);
        // Lives for the whole query because the same model edge is met from many polygons and
        // nodes, and its concavity check is costly compared with a lookup.
        KBspEdgeCache mapEdgeCache;
        const int nCount = static_cast<int>(zQuery.aNode.size());
        for (int i = 0; i < nCount; ++i) {
            if (bProgress && ax_UpdateProgress(i, nCount, aiProgressRange != nullptr ? aiProgressRange[0] : -1,
                                               aiProgressRange != nullptr ? aiProgressRange[1] : -1) == 99)
                return false;
            // Nodes must be handled in list order: each call tests against the region left by
            // nearer nodes and then enlarges it. Another order would let far polygons hide near
            // ones.
            GetVisiblePolygonSetInNode(zContext, zQuery.bFrontOnly, zQuery.pForceFaceId, zQuery.pSkipFaceId,
                                       zQuery.pFrontForceFaceId, zQuery.aNode[static_cast<size_t>(i)],
                                       zQuery.aiVisible, zQuery.aiRoughVisible, mapEdgeCache);
        }
        return true;
    });
}

void KBspTree::GetVisiblePolygonSetInNode(KBspViewContext& zContext, bool bFrontOnly,
                                          const std::set<int32_t>* pForceFaceId,
                                          const std::set<int32_t>* pSkipFaceId,
                                          const std::set<int32_t>* pFrontForceFaceId, const KBspVisibleNode& zEntry,
                                          std::vector<int32_t>& aiVisible, std::vector<int32_t>& aiRoughVisible,
                                          KBspEdgeCache& mapEdgeCache) const
{
    KXU_GUARD("KBspTree::GetVisiblePolygonSetInNode", [&] {
        KXU_CHECK(zEntry.pzNode != nullptr && m_pPolygonData != nullptr);
        auto bIn = [](const std::set<int32_t>* pSet, int32_t iId) { return pSet != nullptr && pSet->count(iId) > 0; };
        int iSequence = 0;
        std::vector<int32_t> aiScratch;
        for (int32_t p : zEntry.pzNode->aiPolygon) {
            const int32_t iFaceId = GetPolygonFaceId(p);
            // The order of these tests sets the priority: a face in both sets is skipped, not
            // forced. Forced polygons are reported without a test and do not join the region, so
            // they hide nothing in the region method.
            if (bIn(pSkipFaceId, iFaceId))
                continue;
            if (bIn(pForceFaceId, iFaceId)) {
                aiRoughVisible.push_back(p);
                continue;
            }
            // Polygons of an edge-on node project to nearly a line, which has no area to compare
            // with the region, so rays decide instead. pFrontForceFaceId applies here whatever
            // bFrontOnly says; further down it matters in front-only mode alone.
            if (!zEntry.bNotEdgeOn) {
                if (bIn(pFrontForceFaceId, iFaceId))
                    aiRoughVisible.push_back(p);
                else
                    ClassifyParallelPolygon(p, zContext, aiRoughVisible);
                continue;
            }
            KBspPlane zPlane{};
            // Facing is judged by the polygon's own plane, since polygons in one node may face
            // opposite ways. A polygon without a computable plane is passed over.
            if (!bspCalcPolygonPlane(m_dTol, *m_pPolygonData, p, &zPlane))
                continue;
            const double c = st_Dot(zPlane.adNormal, zContext.adDir);
            if (bFrontOnly) {
                if (c < 0)
                    continue;
                if (bIn(pFrontForceFaceId, iFaceId)) {
                    aiRoughVisible.push_back(p);
                    continue;
                }
            }
            ++iSequence;
            // Back-facing polygons arrive here when bFrontOnly is false, flagged so that they can
            // hide others without being listed as visible.
            ClassifyVisiblePolygon(iSequence, p, zContext, !bFrontOnly && c < 0, pForceFaceId, aiVisible,
                                   aiRoughVisible, aiScratch, mapEdgeCache);
        }
    });
}

void KBspTree::ClassifyParallelPolygon(int32_t iPolygon, const KBspViewContext& zContext,
                                       std::vector<int32_t>& aiList, bool* pbVisible) const
{
    KXU_GUARD("KBspTree::ClassifyParallelPolygon", [&] {
        // Any orientation is accepted because an edge-on polygon would fail the facing test by its
        // nature. The planar tolerance doubles as the offset along the normal.
        const bool bVisible = IsPolygonVisibleRough(iPolygon, zContext.adDir, zContext.dTol2D, true);
        if (bVisible)
            aiList.push_back(iPolygon);
        if (pbVisible != nullptr)
            *pbVisible = bVisible;
    });
}

void KBspTree::ClassifyVisiblePolygon(int iSequence, int32_t iPolygon, KBspViewContext& zContext, bool bBackFacing,
                                      const std::set<int32_t>* pForceFaceId, std::vector<int32_t>& aiVisible,
                                      std::vector<int32_t>& aiRoughVisible, std::vector<int32_t>& aiScratch,
                                      KBspEdgeCache& mapEdgeCache) const
{
    static const char* const acName = "KBspTree::ClassifyVisiblePolygon";
    KXU_GUARD(acName, [&] {
        KXU_CHECK(m_pPolygonData != nullptr);
        std::vector<KPoint2> vProjected = st_ProjectPolygon(*m_pPolygonData, iPolygon, zContext);
        // Seen from behind, a polygon projects with the opposite winding. Reversing it gives the
        // segments the same sense as front-facing ones before they enter the region tree.
        if (bBackFacing)
            std::reverse(vProjected.begin(), vProjected.end());
        const double dTol2D = zContext.dTol2D;
        const double h = ms_CalcPolygonHeight2D(vProjected);
        // A projection thinner than the tolerance has no dependable interior, so rays decide. If
        // visible, it goes to aiVisible rather than aiRoughVisible, and it is not added to the
        // region.
        if (h < dTol2D) {
            ClassifyParallelPolygon(iPolygon, zContext, aiVisible);
            return;
        }

        // Edges shared with a forced face and concave there do not hide.
        std::vector<int32_t> aiReleased;
        AX_ELEMENT* pzFace = bspPoolFaceElement(*m_pPolygonData, iPolygon);
        if (pForceFaceId != nullptr && pzFace != nullptr) {
            st_ElementArray zLoops;
            if (ax_GetFaceAllLoop(pzFace, zLoops.Count(), zLoops.Out()) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetFaceAllLoop", __FILE__, __LINE__);
            for (int l = 0; l < zLoops.Size(); ++l) {
                st_ElementArray zUvcs;
                KXU_CALL(acName, "ax_GetLoopAllUVc", ax_GetLoopAllUVc(zLoops[l], zUvcs.Count(), zUvcs.Out()));
                for (int u = 0; u < zUvcs.Size(); ++u) {
                    int iDegen = 0;
                    if (ax_GetUvcCurveDegenFlag(zUvcs[u], &iDegen) == 0 && iDegen == 1)
                        continue;
                    AX_ELEMENT* pzNext = nullptr;
                    AX_ELEMENT* pzNextFace = nullptr;
                    // Steps across the edge to the neighbouring face and keeps the edge when that
                    // face is forced. A missing neighbour or a failed query leaves the edge
                    // unreleased.
                    if (ax_GetUvcNextInEdge(zUvcs[u], &pzNext) != 0 || pzNext == nullptr ||
                        ax_GetUvcFace(pzNext, &pzNextFace) != 0 || pForceFaceId->count(st_IdOf(pzNextFace)) == 0)
                        continue;
                    AX_ELEMENT* pzEdge = nullptr;
                    if (ax_GetUvcEdge(zUvcs[u], &pzEdge) != 0 || pzEdge == nullptr)
                        continue;
                    auto it = mapEdgeCache.find(pzEdge);
                    // A failed check is cached as false like a convex result, so it is not
                    // repeated for the next polygon on this edge.
                    if (it == mapEdgeCache.end())
                        it = mapEdgeCache.emplace(pzEdge, st_CheckEdgeConvexity(pzEdge)).first;
                    if (it->second)
                        aiReleased.push_back(st_IdOf(pzEdge));
                }
            }
        }

        int nVisible = 0, nOn = 0, nHidden = 0;
        // The polygon is compared with the region before it is merged in; merged first, it would
        // find itself hidden by its own area.
        CheckPolygonVisible(GetPolygonFaceId(iPolygon), iPolygon, zContext, vProjected, h, true, aiReleased,
                            &nVisible, &nOn, &nHidden);
        // The first pass samples three points per edge, so a zero count may just mean the samples
        // missed something. The second look uses exact segment splitting on a shrunken outline, so
        // that contact along a shared boundary is not taken for overlap.
        if (nVisible == 0 || nHidden == 0) {
            const KPoint2 c2 = st_Centroid(vProjected);
            std::vector<KPoint2> vShrunk = vProjected;
            for (KPoint2& p : vShrunk) {
                const double d = std::hypot(p[0] - c2[0], p[1] - c2[1]);
                // Each vertex moves toward the centroid by 5 * dTol2D, but by no more than a tenth
                // of its distance. With dTol2D 0.005 the switch is at 0.25: a vertex at distance 1
                // gets k = 0.975 and moves 0.025, one at 0.1 gets 0.9 and moves 0.01. The first
                // branch also avoids dividing by a zero distance.
                const double k = d < 5.0 * dTol2D / ST_SHRINK_DIVISOR ? 0.9 : (d - 5.0 * dTol2D) / d;
                p = {c2[0] + k * (p[0] - c2[0]), c2[1] + k * (p[1] - c2[1])};
            }
            const bool bNoVisible = nVisible == 0, bNoHidden = nHidden == 0;
            if (bNoHidden && CheckPolygonHidden(zContext, vShrunk))
                nHidden = 1;
            if (bNoVisible && HasPolygonVisiblePart(zContext, vShrunk))
                nVisible = 1;
        }
        if (bBackFacing) {
            // Marking it hidden keeps a back-facing polygon out of aiVisible, and taking this
            // branch skips the early return below, so it still joins the region and covers what
            // lies behind it.
            nHidden = 1;
        } else if (nVisible == 0) {
            // With nothing found visible, the case is unclear if nothing was hidden either, or if
            // a thin polygon (under 0.025 at the default tolerance) touches the boundary; rays
            // then settle it. Otherwise it is covered. On both paths the polygon stays out of the
            // union.
            if (nHidden == 0 || (nOn > 0 && h < 5.0 * dTol2D))
                ClassifyParallelPolygon(iPolygon, zContext, aiRoughVisible);
            else
                aiScratch.push_back(iPolygon);
            return;
        }
        // Partly hidden polygons go to the scratch list and not to aiVisible, yet they continue to
        // the union below because their visible part covers what lies behind.
        if (nHidden > 0)
            aiScratch.push_back(iPolygon);
        else
            aiVisible.push_back(iPolygon);

        std::vector<KBspSegment2> vzSegment;
        const size_t n = vProjected.size();
        for (size_t i = 0; i < n; ++i) {
            const KPoint2& a = vProjected[i];
            // The modulo closes the outline by joining the last point to the first; the region
            // tree needs a closed loop to tell inside from outside.
            const KPoint2& b = vProjected[(i + 1) % n];
            vzSegment.push_back(KBspSegment2{{a[0], a[1]}, {b[0], b[1]}, false, iSequence});
        }
        // The first polygon becomes the region itself. Later ones get a tree of their own with the
        // region's tolerance, since Union combines two trees.
        if (zContext.region.GetRoot() == nullptr) {
            zContext.region.BuildBspTree(vzSegment, true);
        } else {
            KBspTree2 zPiece(false, zContext.region.GetTol());
            zPiece.BuildBspTree(vzSegment, true);
            zContext.region.Union(zPiece);
            if (iSequence % ST_CONDENSE_EVERY == 0)
                zContext.region.Condense();
        }
    });
}

// The face id stays in the interface; the pool polygon names its face.
void KBspTree::CheckPolygonVisible(int32_t /*iFaceId*/, int32_t iPolygon, const KBspViewContext& zContext,
                                   const std::vector<KPoint2>& vProjected, double dHeight, bool bEdgeCheck,
                                   const std::vector<int32_t>& aiReleasedEdgeId, int* piVisible, int* piOn,
                                   int* piHidden) const
{
    static const char* const acName = "KBspTree::CheckPolygonVisible";
    KXU_GUARD(acName, [&] {
        KXU_CHECK(piVisible != nullptr && piOn != nullptr && piHidden != nullptr);
        KXU_CHECK(m_pPolygonData != nullptr);
        double adTol[3];
        KXU_CALL(acName, "ax_GetTol", ax_GetTol(adTol));
        const double dTol2D = zContext.dTol2D;
        const KBspPolygonPool& zPool = *m_pPolygonData;
        int nVisible = 0, nOn = 0, nHidden = 0;
        const size_t n = vProjected.size();
        for (size_t f = 0; f < n; ++f) {
            const size_t g = (f + 1) % n;
            const int iClass = st_ClassifySegmentToRegion(zContext, vProjected[f], vProjected[g]);
            if (iClass == 1) {
                ++nVisible;
                continue;
            }
            if (iClass == 0) {
                ++nOn;
                continue;
            }
            // Without the edge check one hidden edge is enough, so the loop stops there and the
            // counts cover just the edges seen so far.
            if (!bEdgeCheck) {
                ++nHidden;
                break;
            }
            bool bOnEdge = false;
            if (!aiReleasedEdgeId.empty()) {
                // Model edge polylines are three-dimensional, so the projected ends are traced
                // back to pool vertices before distances are measured.
                const int kf = st_VertexOfProjected(zPool, iPolygon, zContext, vProjected[f]);
                const int kg = st_VertexOfProjected(zPool, iPolygon, zContext, vProjected[g]);
                const double* vf = bspPoolVertex(zPool, iPolygon, kf);
                const double* vg = bspPoolVertex(zPool, iPolygon, kg);
                const KPoint2 m = {0.5 * (vProjected[f][0] + vProjected[g][0]),
                                   0.5 * (vProjected[f][1] + vProjected[g][1])};
                const std::map<int32_t, int32_t>& mapEdge = zPool.GetEdgeIndexMap();
                for (int32_t iEdgeId : aiReleasedEdgeId) {
                    const auto it = mapEdge.find(iEdgeId);
                    if (it == mapEdge.end() || it->second < 0 || it->second >= zPool.GetEdgeCount()) {
                        // No polyline in the pool: the edge cannot release.
                        KxuErrorLog::ErrorPush(acName, 0, "unknown edge id", __FILE__, __LINE__);
                        continue;
                    }
                    const int32_t nPoint = zPool.GetEdgePointCount(it->second);
                    for (int32_t s = 0; s + 1 < nPoint && !bOnEdge; ++s) {
                        const double* a = zPool.GetEdgePoint(it->second, s);
                        const double* b = zPool.GetEdgePoint(it->second, s + 1);
                        double dF = 0, dG = 0;
                        KXU_CALL(acName, "gm_CalcDistFromPointToLine2",
                                 gm_CalcDistFromPointToLine2(adTol[1], a, b, vf, nullptr, nullptr, nullptr, &dF));
                        KXU_CALL(acName, "gm_CalcDistFromPointToLine2",
                                 gm_CalcDistFromPointToLine2(adTol[1], a, b, vg, nullptr, nullptr, nullptr, &dG));
                        const bool bNearF = dF < ST_EDGE_NEAR, bNearG = dG < ST_EDGE_NEAR;
                        // Both ends near the same polyline piece put the polygon edge on the
                        // released edge. With one end near, it counts as on when the polygon is
                        // thin or when the middle is not inside the region at five times the
                        // planar tolerance, 0.025 by default; a middle deep inside stays hidden.
                        if (bNearF && bNearG)
                            bOnEdge = true;
                        else if (bNearF != bNearG)
                            bOnEdge = dHeight < 5.0 * dTol2D ||
                                      zContext.region.ClassifyPoint(5.0 * dTol2D, m.data(), nullptr) != -1;
                    }
                    if (bOnEdge)
                        break;
                }
            }
            if (bOnEdge)
                ++nOn;
            else
                ++nHidden;
        }
        // An outline running wholly along the boundary or released edges may fill a gap or lie
        // over covered area, and the edges cannot tell which. The centroid decides. If it too is
        // on the boundary, both counts stay zero and the caller falls back on the shrunken
        // outline.
        if (nVisible == 0 && nHidden == 0 && n > 0) {
            const KPoint2 c = st_Centroid(vProjected);
            const int iClass = zContext.region.ClassifyPoint(zContext.region.GetTol(), c.data(), nullptr);
            if (iClass == -1)
                nHidden = 1;
            else if (iClass == 0)
                ++nOn;
            else
                nVisible = 1;
        }
        *piVisible = nVisible;
        *piOn = nOn;
        *piHidden = nHidden;
    });
}

// True when some part of the outline is inside the region, even a short stretch, since
// ClassifySegment splits the segment instead of sampling it. With no region or no points nothing
// can be hidden.
bool KBspTree::CheckPolygonHidden(const KBspViewContext& zContext, const std::vector<KPoint2>& vProjected) const
{
    return KXU_GUARD("KBspTree::CheckPolygonHidden", [&] {
        if (zContext.region.GetRoot() == nullptr || vProjected.empty())
            return false;
        const size_t n = vProjected.size();
        for (size_t i = 0; i < n; ++i) {
            bool bIn = false, bOut = false, bOn = false;
            zContext.region.ClassifySegment(ST_ZERO, vProjected[i].data(), vProjected[(i + 1) % n].data(), &bIn,
                                            &bOut, &bOn);
            if (bIn)
                return true;
        }
        // Catches a covered patch that lies within the polygon without reaching its outline,
        // provided the patch contains the centroid.
        const KPoint2 c = st_Centroid(vProjected);
        return zContext.region.ClassifyPoint(zContext.region.GetTol(), c.data(), nullptr) == -1;
    });
}

bool KBspTree::HasPolygonVisiblePart(const KBspViewContext& zContext, const std::vector<KPoint2>& vProjected) const
{
    return KXU_GUARD("KBspTree::HasPolygonVisiblePart", [&] {
        // This test precedes the one for an empty outline, so with no region yet the answer is
        // true even for an empty list.
        if (zContext.region.GetRoot() == nullptr)
            return true;
        if (vProjected.empty())
            return false;
        const size_t n = vProjected.size();
        // Mirrors CheckPolygonHidden with the outside flag. Both methods can answer true for one
        // polygon, which then counts as partly hidden.
        for (size_t i = 0; i < n; ++i) {
            bool bIn = false, bOut = false, bOn = false;
            zContext.region.ClassifySegment(ST_ZERO, vProjected[i].data(), vProjected[(i + 1) % n].data(), &bIn,
                                            &bOut, &bOn);
            if (bOut)
                return true;
        }
        // A gap in the region may lie wholly within a polygon whose outline is covered; the
        // centroid finds it when it falls in that gap.
        const KPoint2 c = st_Centroid(vProjected);
        return zContext.region.ClassifyPoint(zContext.region.GetTol(), c.data(), nullptr) == 1;
    });
}

} // namespace vuq
