/*
 * Decides whether two faces partly cover each other by adding up the overlap areas of their mesh
 * triangles. The triangles of each face are read and flagged when they may reach the other face's
 * oriented box, and a grid, where it pays, limits the pairs to neighbouring cells. Each remaining
 * pair is measured twice, once on either triangle, which gives one area per face. The faces count
 * as duplicate when either sum exceeds the area tolerance, which is derived from their common
 * edges when the caller passes a negative one. Both faces need a mesh beforehand, and a time limit
 * bounds the work per pair of faces.
 */
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyWithMesh.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/check/gm_CalcDistBetweenTwoTriangles.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_CalcIntAreaOf2Triangles.h"
#include "vuq_topology/face_shell_check/st_FaceMeshBoxes.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_length.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr int ST_MODE_MEASURE = 1;
// Each pair of faces gets this long, in nanoseconds of the time limit's clock.
constexpr int64_t ST_PAIR_TIME_LIMIT = 10LL * 1000000000LL;
// Fewer triangle pairs than this are compared without a grid.
constexpr double ST_GRID_MIN_PAIRS = 1000.0;
// A grid that would leave more triangle pairs than this per cell is not used.
constexpr double ST_GRID_MAX_PAIRS_PER_CELL = 1000000.0;
// Keeps cell counts and indices well inside int; more cells than triangles
// gain nothing anyway.
constexpr double ST_GRID_MAX_CELLS = 1 << 24;

// The array a holds the three corners one after the other, x, y, z each, and box holds the three
// minima followed by the three maxima. bFlag marks a triangle that may reach the other face.
// aiCell has meaning only for flagged triangles after st_AssignCells has returned true.
struct st_Triangle {
    double a[9];
    double box[6];
    bool bFlag = false;
    int aiCell[3] = {0, 0, 0};
};

void st_Sub(const double* a, const double* b, double* c)
{
    for (int k = 0; k < 3; ++k)
        c[k] = a[k] - b[k];
}

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void st_Cross(const double* a, const double* b, double* c)
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double st_Length(const double* a)
{
    return std::sqrt(st_Dot(a, a));
}

// Separated when along one axis of the box all three corners lie beyond the
// same side of it.
bool st_IsSeparatedFromOBB(const st_Triangle& t, const VM_OBB& zBox)
{
    // Only the three axes of the box are tried, so false means "not shown to be apart", not
    // "meeting". With a half size of 1, corners at 1.5, 2 and 3 along an axis are separated, while
    // corners at -2, 2 and 3 are not. The comparison adds no tolerance of its own.
    for (int k = 0; k < 3; ++k) {
        bool bBelow = true, bAbove = true;
        for (int i = 0; i < 3; ++i) {
            double d[3];
            st_Sub(t.a + 3 * i, zBox.center, d);
            const double c = st_Dot(d, zBox.axis[k]);
            bBelow = bBelow && c + zBox.half[k] < 0.0;
            bAbove = bAbove && c - zBox.half[k] > 0.0;
        }
        if (bBelow || bAbove)
            return true;
    }
    return false;
}

// 0; 13, 15, 16 the accessor that failed.
int st_ReadTriangles(const char* acName, const AX_MESH* pzMesh, std::vector<st_Triangle>* pv)
{
    int nPolygon = 0;
    if (ax_GetMeshNumPoly(pzMesh, &nPolygon) != 0)
        return ax_Fail(acName, 13, "ax_GetMeshNumPoly");
    // A count of zero or less leaves an empty list, which later adds no area.
    pv->assign(nPolygon > 0 ? nPolygon : 0, st_Triangle());
    for (int i = 0; i < nPolygon; ++i) {
        int aiPoint[3];
        if (ax_GetMeshPolygon(pzMesh, i, aiPoint) != 0)
            return ax_Fail(acName, 15, "ax_GetMeshPolygon");
        st_Triangle& t = (*pv)[i];
        for (int j = 0; j < 3; ++j)
            if (ax_GetMeshPoint(pzMesh, aiPoint[j], t.a + 3 * j, nullptr, nullptr) != 0)
                return ax_Fail(acName, 16, "ax_GetMeshPoint");
        for (int k = 0; k < 3; ++k) {
            // The box is the tight one, without tolerance; hxBoxInt and st_AssignCells bring in
            // the merge tolerance themselves.
            t.box[k] = std::min({t.a[k], t.a[3 + k], t.a[6 + k]});
            t.box[3 + k] = std::max({t.a[k], t.a[3 + k], t.a[6 + k]});
        }
    }
    return 0;
}

// Cells of a grid over the flagged triangles of both faces, so that only
// triangles in neighbouring cells are compared. false when no grid is used.
bool st_AssignCells(double dTolMerge, std::vector<st_Triangle>* pv0, std::vector<st_Triangle>* pv1)
{
    // The product is formed in double because two large int counts could overflow. It counts
    // unflagged triangles too, so it is an upper bound of the work: 40 by 20 triangles give 800,
    // below the limit, and no grid is made.
    const double dPairs = static_cast<double>(pv0->size()) * static_cast<double>(pv1->size());
    if (dPairs < ST_GRID_MIN_PAIRS)
        return false;
    const double dInf = std::numeric_limits<double>::infinity();
    // The inverted infinite box lets the first flagged triangle set all six limits.
    double adUnion[6] = {dInf, dInf, dInf, -dInf, -dInf, -dInf};
    double adLargest[3] = {0.0, 0.0, 0.0};
    bool bAny = false;
    for (const std::vector<st_Triangle>* pv : {pv0, pv1})
        for (const st_Triangle& t : *pv) {
            if (!t.bFlag)
                continue;
            bAny = true;
            for (int k = 0; k < 3; ++k) {
                adUnion[k] = std::min(adUnion[k], t.box[k]);
                adUnion[3 + k] = std::max(adUnion[3 + k], t.box[3 + k]);
                adLargest[k] = std::max(adLargest[k], t.box[3 + k] - t.box[k]);
            }
        }
    if (!bAny)
        return false;
    // Counts in double, so that a long thin union of small triangles cannot
    // overflow; a flat union (extent 0) has one cell along that axis.
    double adCount[3];
    double dCells = 1.0;
    for (int k = 0; k < 3; ++k) {
        const double dExtent = adUnion[3 + k] - adUnion[k];
        // A cell is at least as wide as the largest triangle plus twice the tolerance. Triangles
        // are sorted by their lower corner, and two whose boxes lie within the tolerance have
        // lower corners closer than that, so their indices differ by at most 1. With extent 10,
        // tolerance 0.01 and largest size 0.5, 10 / 0.52 gives 19 cells of about 0.526, while such
        // corners are at most 0.51 apart. Narrower cells would lose overlaps.
        double dCount = std::floor(dExtent / (2.0 * dTolMerge + adLargest[k]));
        // Written as a negation so that a NaN, as from 0 / 0 with a flat union and zero tolerance,
        // also ends up as one cell.
        if (!(dCount >= 1.0))
            dCount = 1.0;
        // Lowering the count only widens the cells, so the neighbour rule still holds.
        adCount[k] = std::min(dCount, ST_GRID_MAX_CELLS);
        dCells *= adCount[k];
    }
    // For example, 10000 by 10000 triangles over 50 cells would leave 2000000 pairs per cell. The
    // caller then compares all flagged pairs.
    if (dPairs / dCells > ST_GRID_MAX_PAIRS_PER_CELL)
        return false;
    for (std::vector<st_Triangle>* pv : {pv0, pv1})
        for (st_Triangle& t : *pv) {
            if (!t.bFlag)
                continue;
            for (int k = 0; k < 3; ++k) {
                const double dExtent = adUnion[3 + k] - adUnion[k];
                double dIndex = 0.0;
                // A flat axis keeps index 0, which also avoids a division by zero.
                if (dExtent > 0.0)
                    dIndex = std::floor((t.box[k] - adUnion[k]) * adCount[k] / dExtent);
                if (!(dIndex >= 0.0))
                    dIndex = 0.0;
                // A lower corner at the very top of the union would get an index equal to the cell
                // count, so it is put into the last cell.
                t.aiCell[k] = static_cast<int>(std::min(dIndex, adCount[k] - 1.0));
            }
        }
    return true;
}

bool st_NeighbourCells(const st_Triangle& a, const st_Triangle& b)
{
    // One step is allowed on each axis, diagonals included, because a triangle is filed under its
    // lower corner only and may reach into the next cell.
    for (int k = 0; k < 3; ++k)
        if (std::abs(a.aiCell[k] - b.aiCell[k]) > 1)
            return false;
    return true;
}

// Whether the pair can overlap at all: B near A's plane and not wholly
// outside one edge of A.
bool st_MayOverlap(const double adTol[3], double dTol, const double adA[9], const double adB[9])
{
    double e1[3], e2[3], n[3];
    st_Sub(adA + 3, adA, e1);
    st_Sub(adA + 6, adA, e2);
    st_Cross(e1, e2, n);
    const double dLen = st_Length(n);
    // dLen is twice the area of A. A triangle too thin to have a usable normal is taken as
    // covering nothing, and the negated test sends a NaN the same way.
    if (!(dLen > std::max(adTol[1], 1e-15)))
        return false;
    for (double& x : n)
        x /= dLen;
    bool bAbove = true, bBelow = true;
    for (int j = 0; j < 3; ++j) {
        double d[3];
        st_Sub(adB + 3 * j, adA, d);
        const double h = st_Dot(n, d);
        // B is rejected only when all its corners are beyond dTol on the same side. A triangle
        // that crosses the plane of A passes.
        bAbove = bAbove && h > dTol;
        bBelow = bBelow && h < -dTol;
    }
    if (bAbove || bBelow)
        return false;
    // A runs counter-clockwise about n, so its inside lies left of each edge.
    for (int i = 0; i < 3; ++i) {
        const double* p0 = adA + 3 * i;
        const double* p1 = adA + 3 * ((i + 1) % 3);
        double e[3];
        st_Sub(p1, p0, e);
        const double dEdge = st_Length(e);
        if (!(dEdge > 0.0))
            continue;
        int nOutside = 0;
        for (int j = 0; j < 3; ++j) {
            double w[3], c[3];
            st_Sub(adB + 3 * j, p0, w);
            st_Cross(w, e, c);
            // The quotient is the signed distance of B's corner from the line of the edge,
            // positive on the outside. With n along z and the edge along x, a corner at y = -1
            // gives +1.
            if (st_Length(w) >= adTol[0] && st_Dot(c, n) / dEdge > adTol[0])
                ++nOutside;
        }
        // All three corners must be outside the same edge. Corners outside different edges may
        // still span A, so such a pair goes on to the exact measurement.
        if (nOutside == 3)
            return false;
    }
    return true;
}

std::vector<AX_ELEMENT*> st_FaceEdges(AX_ELEMENT* pzFace)
{
    st_AxArray<AX_ELEMENT*> z;
    if (ax_CollectAllEdgeInFace(pzFace, &z.n, &z.p) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    return std::vector<AX_ELEMENT*>(z.begin(), z.end());
}

std::vector<AX_ELEMENT*> st_FaceVertices(AX_ELEMENT* pzFace)
{
    st_AxArray<AX_ELEMENT*> z;
    if (ax_GetFaceAllVertex(pzFace, 1, &z.n, &z.p) != 0)
        AX_RAISE("ax_GetFaceAllVertex");
    return std::vector<AX_ELEMENT*>(z.begin(), z.end());
}

// The vertices of face 0 that face 1 has too, in face 0's order.
std::vector<AX_ELEMENT*> st_GetFaceFaceCommonVertices(AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1)
{
    // The order of arguments matters only for the order of the result; the set serves just for
    // looking up face 1's vertices.
    const std::vector<AX_ELEMENT*> v0 = st_FaceVertices(pzFace0), v1 = st_FaceVertices(pzFace1);
    const std::set<AX_ELEMENT*> zOther(v1.begin(), v1.end());
    std::vector<AX_ELEMENT*> v;
    for (AX_ELEMENT* p : v0)
        if (zOther.count(p) != 0)
            v.push_back(p);
    return v;
}

} // namespace

// Measures the overlap on A, so swapping the triangles can give another area. Returns 0; 1 null
// area output; 2 iMode outside 0 to 1; 3 the area calculation; 4 the distance test. *piTouch, if
// wanted, becomes 1 only for a pair without area that is closer than dTol.
int st_CalcIntAreaOf2Triangles(const double adTol[3], double dTol, int iMode, const double adA[9],
                               const double adB[9], const double adBoxA[6], const double adBoxB[6], double* pdArea,
                               int* piTouch)
{
    static const char* const acName = "st_CalcIntAreaOf2Triangles";
    if (pdArea == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *pdArea = 0.0;
    if (piTouch != nullptr)
        *piTouch = 0;
    if (iMode < 0 || iMode > ST_MODE_MEASURE)
        return ax_Fail(acName, 2, "invalid input");
    // Mode 0 is valid but measures nothing: the area and the touch flag stay 0.
    if (iMode != ST_MODE_MEASURE)
        return 0;
    // The cheap box test comes first, and a pair rejected here also skips the distance test, so
    // its touch flag stays 0.
    if (hxBoxInt(dTol, adBoxA, adBoxB) == 0 || !st_MayOverlap(adTol, dTol, adA, adB))
        return 0;
    double dArea = 0.0;
    const int iRc = gm_CalcIntAreaOf2Triangles2(adTol, dTol, 0, adA, adB, &dArea, nullptr, nullptr);
    if (iRc > 0)
        return ax_Fail(acName, 3, "gm_CalcIntAreaOf2Triangles2");
    // A negative answer: degenerate, or B beyond A's slab; nothing covered.
    *pdArea = iRc == 0 ? dArea : 0.0;
    if (piTouch != nullptr && *pdArea == 0.0) {
        double dDist = 0.0;
        int bWithin = 0;
        // The strict comparison decides, not bWithin, so triangles exactly dTol apart do not
        // touch.
        if (gm_CheckDistBetweenTwoTriangles(dTol, adA, adB, nullptr, nullptr, &dDist, &bWithin) != 0)
            return ax_Fail(acName, 4, "gm_CheckDistBetweenTwoTriangles");
        *piTouch = dDist < dTol ? 1 : 0;
    }
    return 0;
}

// Derives the area an overlap must exceed from what the faces share. Neighbours along a common
// edge always lie within the merge tolerance near it, so a strip of that kind must not count as a
// duplicate. Without common edges, or when the shared topology already hints at more than
// neighbourhood, the small model tolerance adTol[1] is used instead.
int st_CalcTolArea(const double adTol[3], double dTol, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, double* pdArea)
{
    static const char* const acName = "st_CalcTolArea";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        AX_CHECK(adTol != nullptr && pzFace0 != nullptr && pzFace1 != nullptr && pdArea != nullptr);
        // The negative start value marks "no common edges" and leads to the last branch below. A
        // total edge length of zero ends there too.
        double dArea = -1.0;
        st_AxArray<AX_ELEMENT*> zCommon;
        if (ax_GetFaceFaceCommonEdges(pzFace0, pzFace1, &zCommon.n, &zCommon.p) != 0)
            AX_RAISE("ax_GetFaceFaceCommonEdges");
        if (zCommon.n > 0) {
            // The common edges come once per use by face 0; take each once,
            // in that order.
            std::vector<AX_ELEMENT*> vEdge;
            std::set<AX_ELEMENT*> zSeen;
            for (AX_ELEMENT* pzEdge : zCommon)
                if (zSeen.insert(pzEdge).second)
                    vEdge.push_back(pzEdge);
            const std::vector<AX_ELEMENT*> vEdge0 = st_FaceEdges(pzFace0), vEdge1 = st_FaceEdges(pzFace1);
            // Every edge of both faces is shared, so the faces have the same boundary and an
            // overlap is to be expected rather than excused.
            if (vEdge.size() == vEdge0.size() && vEdge.size() == vEdge1.size()) {
                dArea = adTol[1];
            } else {
                st_AxArray<AX_ELEMENT*> zOnEdges;
                if (ax_CollectVerticesFromEdges(static_cast<int>(vEdge.size()), vEdge.data(), &zOnEdges.n,
                                                &zOnEdges.p) != 0)
                    AX_RAISE("ax_CollectVerticesFromEdges");
                const std::set<AX_ELEMENT*> zOnEdgeSet(zOnEdges.begin(), zOnEdges.end());
                bool bOff = false;
                // A shared vertex that is on none of the shared edges means the faces meet in a
                // further place, so the edge allowance is not applied.
                for (AX_ELEMENT* pzVertex : st_GetFaceFaceCommonVertices(pzFace0, pzFace1))
                    bOff = bOff || zOnEdgeSet.count(pzVertex) == 0;
                if (bOff) {
                    dArea = adTol[1];
                } else {
                    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
                    double dLength = 0.0;
                    for (AX_ELEMENT* pzEdge : vEdge) {
                        NW_CURVE* pzCurve = nullptr;
                        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                            AX_RAISE("ax_GetEdgeGeometryPtr");
                        double t0 = 0.0, t1 = 1.0, dLen = 0.0;
                        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
                            AX_RAISE("gm_GetCurveParamRange");
                        if (nwLenNbs(&zTol, t0, t1, pzCurve, &dLen) != 0)
                            AX_RAISE("nwLenNbs");
                        dLength += dLen;
                    }
                    // A triangular strip beside the common edges: with dTol 0.01 and a total
                    // length of 10 the tolerance is 0.05.
                    dArea = 0.5 * dTol * dLength;
                }
            }
        }
        if (dArea > 0.0) {
            for (AX_ELEMENT* pzFace : {pzFace0, pzFace1}) {
                AX_MESH* pzMesh = nullptr;
                if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
                    AX_RAISE("ax_GetFaceMesh");
                if (pzMesh == nullptr) {
                    ax_Warn(acName, -1, "no mesh");
                    continue;
                }
                double dMeshArea = 0.0;
                if (gm_CalcAreaFromMesh(pzMesh, &dMeshArea) != 0)
                    AX_RAISE("gm_CalcAreaFromMesh");
                // Half the mesh area is the ceiling, so that a small face can still exceed the
                // tolerance. A face of area 0.06 lowers 0.05 to 0.03. A face without a mesh is
                // only warned about and sets no ceiling.
                dArea = std::min(dArea, 0.5 * dMeshArea);
            }
        } else {
            dArea = adTol[1];
        }
        *pdArea = dArea;
        return 0;
    });
}

// Returns 0; 2 to 5 for the steps before the triangles are read; 13, 15, 16 from reading them; 41,
// 42 from measuring on face 0 or on face 1; AX_DUPLICATE_PARTLY_TIME_OUT; 99 for a failed
// assertion or an exception. The outputs are zeroed before the work starts, so an error after that
// leaves "no duplicate" and zero areas.
int ax_CheckFacesDuplicatePartlyWithMesh2(double dTolMerge, double dTolArea, int bStop, int /*iNoEffect*/,
                                          AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, const VM_OBB* pzOBB0,
                                          const VM_OBB* pzOBB1, int* pbDuplicate, double* pdArea0, double* pdArea1)
{
    static const char* const acName = "ax_CheckFacesDuplicatePartlyWithMesh2";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        KXU_ASSERT(pzFace0 && pzFace1 && pzOBB0 && pzOBB1 && pbDuplicate);
        *pbDuplicate = 0;
        if (pdArea0 != nullptr)
            *pdArea0 = 0.0;
        if (pdArea1 != nullptr)
            *pdArea1 = 0.0;
        // Taken before the meshes are read, so that preparation counts towards the limit too.
        const int64_t iStart = st_TimeLimitClockNow();

        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        AX_MESH* apzMesh[2] = {nullptr, nullptr};
        AX_ELEMENT* const apzFace[2] = {pzFace0, pzFace1};
        for (int i = 0; i < 2; ++i) {
            if (st_GetFaceNonEmptyMesh(apzFace[i], &apzMesh[i]) != 0)
                return ax_Fail(acName, 3, "st_GetFaceNonEmptyMesh");
            if (apzMesh[i] == nullptr)
                return ax_Fail(acName, 4, "no mesh");
        }
        // A negative dTolArea asks for a derived value, which replaces the local copy of the
        // parameter. This needs the meshes, whose presence has just been checked.
        if (dTolArea < 0.0 && st_CalcTolArea(adTol, dTolMerge, pzFace0, pzFace1, &dTolArea) != 0)
            return ax_Fail(acName, 5, "st_CalcTolArea");

        std::vector<st_Triangle> av[2];
        for (int i = 0; i < 2; ++i)
            if (const int iRc = st_ReadTriangles(acName, apzMesh[i], &av[i]))
                return iRc;
        // Each face's triangles are tested against the box of the other face; testing them against
        // their own box would filter nothing.
        for (st_Triangle& t : av[0])
            t.bFlag = !st_IsSeparatedFromOBB(t, *pzOBB1);
        for (st_Triangle& t : av[1])
            t.bFlag = !st_IsSeparatedFromOBB(t, *pzOBB0);
        const bool bCells = st_AssignCells(dTolMerge, &av[0], &av[1]);

        double dArea0 = 0.0, dArea1 = 0.0;
        int iResult = 0;
        bool bDone = false;
        for (const st_Triangle& k : av[0]) {
            if (!k.bFlag)
                continue;
            for (const st_Triangle& l : av[1]) {
                if (!l.bFlag || (bCells && !st_NeighbourCells(k, l)))
                    continue;
                double a = 0.0;
                // The overlap is measured on one triangle at a time, so each pair needs a second
                // call with the roles and the boxes swapped.
                if (st_CalcIntAreaOf2Triangles(adTol, dTolMerge, ST_MODE_MEASURE, k.a, l.a, k.box, l.box, &a,
                                               nullptr) != 0)
                    return ax_Fail(acName, 41, "st_CalcIntAreaOf2Triangles");
                dArea0 += a;
                if (st_CalcIntAreaOf2Triangles(adTol, dTolMerge, ST_MODE_MEASURE, l.a, k.a, l.box, k.box, &a,
                                               nullptr) != 0)
                    return ax_Fail(acName, 42, "st_CalcIntAreaOf2Triangles");
                dArea1 += a;
                // With bStop the areas returned are only the sums up to this point, enough to
                // decide but not the full overlap.
                if (bStop && (dArea0 > dTolArea || dArea1 > dTolArea)) {
                    bDone = true;
                    break;
                }
            }
            if (bDone)
                break;
            // The clock is read once per flagged triangle of face 0, after its whole row, so the
            // limit can be overrun by one row. The flag and the areas are still set from what was
            // summed so far.
            if (st_TimeLimitClockNow() - iStart > ST_PAIR_TIME_LIMIT) {
                iResult = AX_DUPLICATE_PARTLY_TIME_OUT;
                break;
            }
        }
        *pbDuplicate = dArea0 > dTolArea || dArea1 > dTolArea ? 1 : 0;
        if (pdArea0 != nullptr)
            *pdArea0 = dArea0;
        if (pdArea1 != nullptr)
            *pdArea1 = dArea1;
        return iResult;
    });
}

// The same check without the parameter that is not read; 0 is passed in its place.
int ax_CheckFacesDuplicatePartlyWithMesh(double dTolMerge, double dTolArea, int bStop, AX_ELEMENT* pzFace0,
                                         AX_ELEMENT* pzFace1, const VM_OBB* pzOBB0, const VM_OBB* pzOBB1,
                                         int* pbDuplicate, double* pdArea0, double* pdArea1)
{
    return ax_CheckFacesDuplicatePartlyWithMesh2(dTolMerge, dTolArea, bStop, 0, pzFace0, pzFace1, pzOBB0, pzOBB1,
                                                 pbDuplicate, pdArea0, pdArea1);
}
