// Spatial queries of the triangle storage: a visitor walk down the top tree
// and through the sections' cell grids, nearest and in-sphere searches over
// the cells near a point, and brute-force checks of a nearest answer. All
// coordinates are read as floats. Searches start from the radius of the
// previous search of the same kind, so that repeated queries on a mesh of
// even density mostly need one cell collection.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include "mox_model/ooc/KxmEpCellIterator.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTrianglePrimitiveVisitor.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <utility>

namespace mox {

namespace {

// Bounds the retries of Nearest and NearestK, whose radius grows after each try that finds too
// little. Reaching it is a failure.
constexpr int MAX_COLLECTIONS = 1000;
// An absolute threshold that does not scale with the mesh. PlaneTest compares it with sums of
// absolute components, but SquaredDistanceToSegment with a squared length, so there a segment
// shorter than about 1e-6 counts as a point.
constexpr double TINY = 1e-12;

// Only the x range is read: minimum above maximum means empty, while a flat box with equal ends is
// not empty.
bool IsEmptyBox(const float* afBox)
{
    return afBox[0] > afBox[3];
}

using hx::Dot;

double Norm1(const double* a)
{
    return std::fabs(a[0]) + std::fabs(a[1]) + std::fabs(a[2]);
}

// Plane distance and interior test of a triangle: false when degenerate.
// *pbInterior tells whether the projection lies strictly inside.
bool PlaneTest(const float* afPoint, const float* afTriangle, double* pdPlane2, bool* pbInterior)
{
    // Corner 0 becomes the origin. The values are widened to double before the subtraction, so
    // that coordinates far from zero keep their digits.
    double k[3], u[3], v[3], w[3];
    for (int j = 0; j < 3; ++j) {
        k[j] = afTriangle[j];
        u[j] = static_cast<double>(afTriangle[3 + j]) - k[j];
        v[j] = static_cast<double>(afTriangle[6 + j]) - k[j];
        w[j] = static_cast<double>(afPoint[j]) - k[j];
    }
    // The cross product is left unnormalised; its length is twice the triangle's area, so it
    // vanishes when the corners lie in line.
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    // Two coinciding corners or three in line give no usable plane; the callers then fall back to
    // the edges.
    if (Norm1(u) < TINY || Norm1(v) < TINY || Norm1(n) < TINY)
        return false;
    const double dN2 = Dot(n, n);
    // This is the plane distance times the length of n, so its square is divided by the squared
    // length and no root is needed.
    const double dPlane = Dot(w, n);
    *pdPlane2 = dPlane * dPlane / dN2;
    // Barycentric coordinates of the projection.
    const double uu = Dot(u, u), uv = Dot(u, v), vv = Dot(v, v), wu = Dot(w, u), wv = Dot(w, v);
    // Mathematically equal to dN2, but computed another way, so it may still round to zero.
    // *pdPlane2 is already written by then, hence callers use the outputs only after a true
    // result.
    const double d = uu * vv - uv * uv;
    if (d == 0.0)
        return false;
    // Corners (0,0,0), (4,0,0), (0,2,0) and point (1,1,3) give uu = 16, uv = 0, vv = 4, wu = 4, wv
    // = 2 and d = 64, so s = 0.25 and t = 0.5. Their sum 0.75 is below 1: the projection is
    // inside, at a squared plane distance of 24 * 24 / 64 = 9.
    const double s = (vv * wu - uv * wv) / d;
    const double t = (uu * wv - uv * wu) / d;
    *pbInterior = s > 0.0 && t > 0.0 && s + t < 1.0;
    return true;
}

} // namespace

// ---- geometry ---------------------------------------------------------------------------------

double KxmEpMultiTriangle::SquaredDistanceToBox(const float* afPoint, const float* afBox)
{
    // For each axis, how far the point lies outside the box, or 0 between the two ends. Box 0 to 1
    // on every axis and point (3, 0.5, 2) give 2, 0 and 1, hence 5.
    double ad[3];
    int nOutside = 0;
    for (int j = 0; j < 3; ++j) {
        const double dBelow = static_cast<double>(afBox[j]) - afPoint[j];
        const double dAbove = static_cast<double>(afPoint[j]) - afBox[j + 3];
        ad[j] = dBelow > 0 ? dBelow : (dAbove > 0 ? dAbove : 0.0);
        nOutside += ad[j] > 0 ? 1 : 0;
    }
    // With one axis outside, the sum is that single distance, and its square equals the general
    // formula with fewer multiplications.
    if (nOutside == 1) {
        const double d = ad[0] + ad[1] + ad[2];
        return d * d;
    }
    return ad[0] * ad[0] + ad[1] * ad[1] + ad[2] * ad[2];
}

// Projects the point onto the line through both ends and clamps the parameter to 0..1, so that
// past an end the distance is to that end. For K (0,0,0), L (4,0,0) and point (6,3,0), t = 24 / 16
// = 1.5 becomes 1 and the result is 4 + 9 = 13.
double KxmEpMultiTriangle::SquaredDistanceToSegment(const float* afPoint, const float* afK, const float* afL)
{
    double u[3], w[3];
    for (int j = 0; j < 3; ++j) {
        u[j] = static_cast<double>(afL[j]) - afK[j];
        w[j] = static_cast<double>(afPoint[j]) - afK[j];
    }
    const double uu = Dot(u, u);
    // A segment of almost no length would divide by nearly zero; t = 0 measures to K instead.
    double t = uu < TINY ? 0.0 : Dot(w, u) / uu;
    if (t < TINY)
        t = 0.0;
    else if (t > 1.0)
        t = 1.0;
    double d = 0.0;
    for (int j = 0; j < 3; ++j) {
        const double e = w[j] - t * u[j];
        d += e * e;
    }
    return d;
}

double KxmEpMultiTriangle::SquaredDistanceToTriangle(const float* afPoint, const float* afTriangle, double dBound,
                                                     bool* pbInside)
{
    // Cleared first, so that each way out other than the interior hit reports false, including a
    // nearest point on an edge or corner.
    if (pbInside != nullptr)
        *pbInside = false;
    double dPlane2 = 0.0;
    bool bInterior = false;
    if (PlaneTest(afPoint, afTriangle, &dPlane2, &bInterior)) {
        // The plane is already farther than the caller cares about. The value returned is not a
        // distance, just one above the bound, which requires dBound to be greater than 0.
        if (dPlane2 > dBound)
            return 2 * dBound;
        if (bInterior) {
            if (pbInside != nullptr)
                *pbInside = true;
            return dPlane2;
        }
    }
    // The projection falls outside or on the border, or the triangle is degenerate. Either way the
    // closest point lies on one of the three edges.
    double d = SquaredDistanceToSegment(afPoint, afTriangle, afTriangle + 3);
    d = std::min(d, SquaredDistanceToSegment(afPoint, afTriangle + 3, afTriangle + 6));
    return std::min(d, SquaredDistanceToSegment(afPoint, afTriangle + 6, afTriangle));
}

double KxmEpMultiTriangle::SquaredDistanceToTriangle(const float* afPoint, const float* afTriangle, bool* pbInside)
{
    // A quarter of the largest double serves as no bound, because the callee may return twice the
    // bound and that must not overflow.
    return SquaredDistanceToTriangle(afPoint, afTriangle, std::numeric_limits<double>::max() / 4, pbInside);
}

// A distance just good enough to compare with a threshold between dLow and dHigh: dHigh stands for
// anything at least that far, 0 for an edge nearer than dLow. With limits 3.992 and 4.008 around
// 4, an edge at 3 yields 0 and a plane at 5 yields 4.008.
double KxmEpMultiTriangle::SquaredDistanceToTriangleBounded(const float* afPoint, const float* afTriangle,
                                                            double dLow, double dHigh)
{
    double dPlane2 = 0.0;
    bool bInterior = false;
    if (PlaneTest(afPoint, afTriangle, &dPlane2, &bInterior)) {
        if (dPlane2 > dHigh)
            return dHigh;
        // An interior hit is exact even below dLow, since the plane distance is already at hand.
        if (bInterior)
            return dPlane2;
    }
    double d = std::numeric_limits<double>::max();
    for (int k = 0; k < 3; ++k) {
        // The modulus closes the loop: edges 0-1, 1-2 and 2-0.
        const double e = SquaredDistanceToSegment(afPoint, afTriangle + 3 * k, afTriangle + 3 * ((k + 1) % 3));
        // One edge this near settles the comparison, so the remaining edges are not measured.
        if (e < dLow)
            return 0.0;
        d = std::min(d, e);
    }
    return std::min(d, dHigh);
}

// ---- reading primitives ---------------------------------------------------------------------------

bool KxmEpMultiTriangle::ReadTriangle(int64_t iTriangle, int64_t* aiVertex, float* afPoint) const
{
    const KxmEpPrimitiveRef z = FindTriangle(iTriangle);
    if (z.IsEmpty())
        return MogEpFail();
    // The corners are vertex indices local to this section, so coordinates can be read without
    // going to another section.
    const auto& ac = z.pzSection->m_vTriangleCorner[z.iLocal];
    for (int k = 0; k < 3; ++k) {
        z.pzSection->GetVertexPoint(ac[static_cast<size_t>(k)], afPoint + 3 * k);
        if (aiVertex != nullptr) {
            // The local corner may be a copy of a vertex whose primary lives elsewhere; resolving
            // it gives callers one id per vertex. Passing null for aiVertex spares this lookup. If
            // it fails, the outputs are already partly written.
            aiVertex[k] = ResolvePrimary(MogEpMakeId(z.iSection, ac[static_cast<size_t>(k)]));
            if (aiVertex[k] < 0)
                return MogEpFail();
        }
    }
    return true;
}

namespace {

void TriangleBox(const float* af, float* afBox)
{
    for (int j = 0; j < 3; ++j) {
        afBox[j] = std::min({af[j], af[3 + j], af[6 + j]});
        afBox[j + 3] = std::max({af[j], af[3 + j], af[6 + j]});
    }
}

// The squared distance from a point to a triangle's bounding box: the cheap
// bound that spares the exact distance.
double SquaredDistanceToTriangleBox(const float* afPoint, const float* afTriangle)
{
    // The triangle lies within its box, so this is a lower bound: a triangle whose box is too far
    // away can be dropped unmeasured.
    float afBox[6];
    TriangleBox(afTriangle, afBox);
    return KxmEpMultiTriangle::SquaredDistanceToBox(afPoint, afBox);
}

double SquaredDistance(const float* a, const float* b)
{
    double d = 0.0;
    for (int j = 0; j < 3; ++j) {
        const double e = static_cast<double>(a[j]) - b[j];
        d += e * e;
    }
    return d;
}

} // namespace

// ---- visitor traversal ----------------------------------------------------------------------------

bool KxmEpMultiTriangle::Visit(KxmEpMultiTrianglePrimitiveVisitor* pVisitor)
{
    if (pVisitor == nullptr)
        return MogEpFail();
    // Both pointers are set, so a callback that only reads can use the const one in either form of
    // Visit.
    pVisitor->m_pMultiTriangle = this;
    pVisitor->m_pConstMultiTriangle = this;
    return TraverseNode(*pVisitor, GetRootNode());
}

bool KxmEpMultiTriangle::Visit(KxmEpMultiTrianglePrimitiveVisitor* pVisitor) const
{
    if (pVisitor == nullptr)
        return MogEpFail();
    // Also overwrites what an earlier writable visit left in the same visitor, so that a read-only
    // walk hands out no modifiable pointer.
    pVisitor->m_pMultiTriangle = nullptr;
    pVisitor->m_pConstMultiTriangle = this;
    return TraverseNode(*pVisitor, GetRootNode());
}

// The verdict of TestBox picks the path: skip the node, go down into its halves or sections, or
// report everything below it in bulk. False means either an error or a stop asked for by a visit;
// the return value does not tell them apart.
bool KxmEpMultiTriangle::TraverseNode(KxmEpMultiTrianglePrimitiveVisitor& visitor, const KxmEpTreeNode& zNode) const
{
    float afBox[6];
    if (!GetNodeBox(zNode, afBox))
        return MogEpFail();
    // A node without content succeeds without the visitor hearing of it.
    if (IsEmptyBox(afBox))
        return true;
    const int r = visitor.TestBox(afBox);
    if (r < 0)
        return true;
    if (r == 0) {
        if (IsLeafNode(zNode)) {
            std::vector<int64_t> vSection;
            // The section member names the leaf when it is set; otherwise the node's index serves
            // as the section number.
            const KxmEpSection* pzLeaf = GetSection(zNode.section >= 0 ? zNode.section : zNode.index);
            if (pzLeaf == nullptr || !pzLeaf->CollectSubtree(vSection))
                return MogEpFail();
            // The leaf may have been split, so the walk covers the sections of its subtree, listed
            // before the first callback runs.
            for (int64_t s : vSection)
                if (!TraverseSection(visitor, s))
                    return MogEpFail();
            return true;
        }
        KxmEpTreeNode zUpper, zLower;
        // The chain ends at the first failure, so a stop in the lower half keeps the upper half
        // from being entered.
        if (!SplitTreeNode(zNode, &zUpper, &zLower) || !TraverseNode(visitor, zLower) ||
            !TraverseNode(visitor, zUpper))
            return MogEpFail();
        return true;
    }
    // Wholly inside: everything below is visited without further tests.
    const int64_t iFirstLeaf = zNode.index - zNode.count + 1;
    // The node spans count consecutive leaves ending at index: index 7 and count 4 mean leaves 4
    // to 7.
    const int64_t iLastLeaf = zNode.index;
    const int64_t iEnd = GetEndId();
    auto fnStop = [](int iResult) { return iResult != 0; };
    // Runs a function on each section below the node's leaves. It serves the reports that need
    // coordinates or corners, which are read straight from the section arrays.
    auto fnSections = [&](const std::function<bool(const KxmEpSection&, int64_t)>& fnSection) {
        std::vector<int64_t> vSection;
        for (int64_t j = iFirstLeaf; j <= iLastLeaf; ++j) {
            vSection.clear();
            const KxmEpSection* pzLeaf = GetSection(j);
            if (pzLeaf == nullptr || !pzLeaf->CollectSubtree(vSection))
                return false;
            for (int64_t s : vSection)
                if (!fnSection(*GetSection(s), s))
                    return false;
        }
        return true;
    };
    // Serves the reports that need the id alone: it steps with NextPrimitive from the node's first
    // leaf up to the first primitive of the leaf after its last.
    auto fnRange = [&](uint32_t nKind, const std::function<int(int64_t)>& fnVisit) {
        auto fnAtOrAfter = [&](int64_t iLeaf) {
            // The node may end at the last leaf, so there is no following one to start from and
            // the end id takes its place.
            if (iLeaf >= m_nPrimarySection)
                return iEnd;
            const int64_t i = MogEpMakeId(iLeaf, 0);
            // Slot 0 has to be checked by itself, because NextPrimitive moves on from the id it is
            // given.
            return IsPresentPrimitive(nKind, i) ? i : NextPrimitive(nKind, i);
        };
        // If the leaves hold nothing of this kind, the start search arrives at this same id and
        // the loop does not run.
        const int64_t iStop = fnAtOrAfter(iLastLeaf + 1);
        for (int64_t i = fnAtOrAfter(iFirstLeaf); i != iStop && i != iEnd; i = NextPrimitive(nKind, i))
            if (fnStop(fnVisit(i)))
                return false;
        return true;
    };
    // The flag with coordinates takes precedence over the plain one, so a vertex is not reported
    // through both callbacks.
    if (visitor.m_bVertexWithCoord) {
        if (!fnSections([&](const KxmEpSection& z, int64_t s) {
                for (uint32_t v = 0; v < z.m_vVertex.size(); ++v) {
                    // Sections hold copies of shared vertices; reporting just the primary keeps a
                    // vertex from being visited once per copy.
                    if (!z.IsPrimaryVertex(v))
                        continue;
                    float af[3];
                    z.GetVertexPoint(v, af);
                    if (fnStop(visitor.OnVertex(MogEpMakeId(s, v), af)))
                        return false;
                }
                return true;
            }))
            return MogEpFail();
    } else if (visitor.m_bVisitVertex) {
        if (!fnRange(KXM_EP_VERTEX, [&](int64_t i) { return visitor.OnVertexId(i); }))
            return MogEpFail();
    }
    if (visitor.m_bTriangleWithCoord || visitor.m_bTriangleWithVertex) {
        // With both flags set, coordinates win and OnTriangle is not called.
        const bool bCoord = visitor.m_bTriangleWithCoord;
        if (!fnSections([&](const KxmEpSection& z, int64_t s) {
                for (uint32_t t = 0; t < z.m_vTriangleCorner.size(); ++t) {
                    // A first corner of 0 marks a slot that holds no triangle.
                    if (z.m_vTriangleCorner[t][0] == 0)
                        continue;
                    float af[9];
                    int64_t ai[3];
                    // Corner ids are resolved only for OnTriangle; OnTrianglePoints does not
                    // receive them.
                    if (!ReadTriangle(MogEpMakeId(s, t), bCoord ? nullptr : ai, af))
                        return false;
                    const int iResult = bCoord ? visitor.OnTrianglePoints(MogEpMakeId(s, t), af, af + 3, af + 6)
                                               : visitor.OnTriangle(MogEpMakeId(s, t), ai, af, af + 3, af + 6);
                    if (fnStop(iResult))
                        return false;
                }
                return true;
            }))
            return MogEpFail();
    } else if (visitor.m_bVisitTriangle) {
        if (!fnRange(KXM_EP_TRIANGLE, [&](int64_t i) { return visitor.OnTriangleId(i); }))
            return MogEpFail();
    }
    return true;
}

// The classification boxes of a slab reach over the next slab (slabs s and
// s + 1, the last two to the section maximum), like the node cell boxes.
bool KxmEpMultiTriangle::TraverseSection(KxmEpMultiTrianglePrimitiveVisitor& visitor, int64_t iSection) const
{
    KxmEpSection* pz = GetSection(iSection);
    if (pz == nullptr)
        return MogEpFail();
    // The box is refreshed on demand. This has to precede the emptiness test and the slab boxes,
    // which both read it.
    if (pz->m_bBoxDirty && !pz->RecomputeBox())
        return MogEpFail();
    // An empty section is reported to the error hook, yet counts as success so that the walk goes
    // on.
    if (pz->IsBoxEmpty()) {
        MogCallEpErrorHook();
        return true;
    }
    const bool bVertices = visitor.m_bVisitVertex || visitor.m_bVertexWithCoord;
    const bool bTriangles = visitor.m_bVisitTriangle || visitor.m_bTriangleWithVertex || visitor.m_bTriangleWithCoord;
    // One pass per kind, since each has its own grid: the section's vertices come before its
    // triangles.
    for (uint32_t nRow : {KXM_EP_VERTEX, KXM_EP_TRIANGLE}) {
        if ((nRow == KXM_EP_VERTEX && !bVertices) || (nRow == KXM_EP_TRIANGLE && !bTriangles))
            continue;
        // The slab ranges and cell lists used below come from this grid, so it must be built
        // first.
        if (!pz->BuildGrid(nRow, iSection))
            return MogEpFail();
        // afOuter narrowed on axis a to the classification box of slab s.
        auto fnSlabBox = [&](const float* afOuter, int a, int s, float* afBox) {
            std::copy(afOuter, afOuter + 6, afBox);
            float fLow, fHigh;
            // Only the low end of slab s is kept; the high end comes from the next slab or the
            // section. If a section from 0 to 4 had slabs 1 wide, slabs 0 to 3 would give the
            // boxes 0..2, 1..3, 2..4 and 3..4.
            pz->GetSlabRange(nRow, a, s, &afBox[a], &fHigh);
            if (s < 2)
                pz->GetSlabRange(nRow, a, s + 1, &fLow, &afBox[a + 3]);
            else
                afBox[a + 3] = pz->m_afBox[a + 3];
        };
        for (int x = 0; x < 4; ++x) {
            float afX[6];
            fnSlabBox(pz->m_afBox, 0, x, afX);
            // IsEmptyBox looks at x alone, so the check belongs at the level where x is narrowed.
            if (IsEmptyBox(afX))
                continue;
            const int e = visitor.TestBox(afX);
            if (e < 0)
                continue;
            for (int y = 0; y < 4; ++y) {
                float afY[6];
                fnSlabBox(afX, 1, y, afY);
                // A verdict above 0 is handed down: neither the narrower boxes nor the primitives
                // inside are tested again.
                const int f = e > 0 ? 1 : visitor.TestBox(afY);
                if (f < 0)
                    continue;
                for (int z = 0; z < 4; ++z) {
                    float afZ[6];
                    fnSlabBox(afY, 2, z, afZ);
                    const int c = f > 0 ? 1 : visitor.TestBox(afZ);
                    if (c < 0)
                        continue;
                    KxmEpCellIterator it;
                    // The cell number packs the three slabs in base 4, from 0 to 63: x = 1, y = 2,
                    // z = 3 give 16 + 8 + 3 = 27. A negative item ends the cell.
                    for (pz->BeginCell(nRow, static_cast<uint32_t>(16 * x + 4 * y + z), it); it.iItem >= 0;
                         pz->NextInCell(it)) {
                        const int64_t p = MogEpMakeId(iSection, it.iItem);
                        int iResult = 0;
                        if (nRow == KXM_EP_VERTEX) {
                            float af[3];
                            pz->GetVertexPoint(static_cast<uint32_t>(it.iItem), af);
                            // Unlike for a box, 0 means skip here, because a primitive has nothing
                            // further inside to examine.
                            if (c == 0 && visitor.TestVertex(af) < 1)
                                continue;
                            iResult = visitor.m_bVertexWithCoord ? visitor.OnVertex(p, af) : visitor.OnVertexId(p);
                        } else {
                            float af[9];
                            int64_t ai[3];
                            // ReadTriangle has already gone through MogEpFail, so plain false is
                            // enough.
                            if (!ReadTriangle(p, ai, af))
                                return false;
                            if (c == 0 && visitor.TestTriangle(af, af + 3, af + 6) < 1)
                                continue;
                            // The same precedence as in the bulk reports: coordinates, then corner
                            // ids, then the id alone.
                            iResult = visitor.m_bTriangleWithCoord ? visitor.OnTrianglePoints(p, af, af + 3, af + 6)
                                      : visitor.m_bTriangleWithVertex
                                          ? visitor.OnTriangle(p, ai, af, af + 3, af + 6)
                                          : visitor.OnTriangleId(p);
                        }
                        // A stop leaves the same way as an error, and the levels above pass it on.
                        if (iResult != 0)
                            return MogEpFail();
                    }
                }
            }
        }
    }
    return true;
}

// ---- cell collection -----------------------------------------------------------------------

bool KxmEpMultiTriangle::CollectCells(uint32_t nKind, const float* afPoint, double dRadius, const KxmEpTreeNode& zNode,
                                      std::vector<CellEntry>& vCell) const
{
    if ((nKind != KXM_EP_VERTEX && nKind != KXM_EP_TRIANGLE) || afPoint == nullptr)
        return MogEpFail();
    // A negative radius reaches nothing, which is a success with no cells added.
    if (dRadius < 0)
        return true;
    float afBox[6];
    if (!GetNodeBox(zNode, afBox))
        return MogEpFail();
    // Squared values are compared to avoid a root; a node that just touches the sphere is kept.
    if (IsEmptyBox(afBox) || SquaredDistanceToBox(afPoint, afBox) > dRadius * dRadius)
        return true;
    if (IsLeafNode(zNode)) {
        const KxmEpSection* pzLeaf = GetSection(zNode.section >= 0 ? zNode.section : zNode.index);
        std::vector<int64_t> vSection;
        if (pzLeaf == nullptr || !pzLeaf->CollectSubtree(vSection))
            return MogEpFail();
        std::vector<uint16_t> vFound;
        for (int64_t s : vSection) {
            // Building the grid here is what lets Nearest and InSphere walk the collected cells
            // without building it themselves.
            KxmEpSection* pz = GetSection(s);
            if (pz == nullptr || !pz->BuildGrid(nKind, s) ||
                !pz->FindCellsNearPoint(nKind, afPoint, static_cast<float>(dRadius), vFound))
                return MogEpFail();
            // Sections without a near cell get no entry. Entries are appended and the list is not
            // cleared here, so a caller that collects again must empty it.
            if (!vFound.empty())
                vCell.push_back({s, vFound});
        }
        return true;
    }
    KxmEpTreeNode zUpper, zLower;
    return SplitTreeNode(zNode, &zUpper, &zLower) && CollectCells(nKind, afPoint, dRadius, zLower, vCell) &&
           CollectCells(nKind, afPoint, dRadius, zUpper, vCell);
}

// ---- nearest --------------------------------------------------------------------------------

bool KxmEpMultiTriangle::Nearest(uint32_t nKind, const float* afPoint, float* pfDistance, int64_t* piId,
                                 bool* pbInside)
{
    // Without a primitive of this kind no radius would ever succeed, so that case fails at once.
    // pbInside may be null.
    if (afPoint == nullptr || pfDistance == nullptr || piId == nullptr || CountByKind(nKind) < 1)
        return MogEpFail();
    *pfDistance = 0.0f;
    *piId = 0;
    // References, so that the result of this search is kept in the object for the next. Each kind
    // has its own pair, which NearestK shares; concurrent searches on one object would therefore
    // write the same members.
    float& fCacheRadius = nKind == KXM_EP_VERTEX ? m_fVertexSearchRadius : m_fTriangleSearchRadius;
    uint32_t& nCacheCount = nKind == KXM_EP_VERTEX ? m_nVertexSearchCount : m_nTriangleSearchCount;
    // The start radius is the cached one per primitive found, plus a fifth. A cached radius of 3
    // for 1 primitive gives 3.6, one of 5 for 10 gives 0.6; without a usable cache it is 0.1.
    double dRadius = fCacheRadius > 0.000001f && nCacheCount != 0 ? 1.2 * fCacheRadius / nCacheCount : 0.1;
    std::vector<CellEntry> vCell;
    for (int n = 0; n < MAX_COLLECTIONS; ++n, dRadius *= 2) {
        vCell.clear();
        if (!CollectCells(nKind, afPoint, dRadius, GetRootNode(), vCell))
            return MogEpFail();
        // Starting at the radius refuses hits beyond it, because a nearer primitive could then lie
        // in a cell that was not collected.
        double dBest2 = dRadius * dRadius;
        // Slightly above dBest2, so that a triangle as near as the best is still measured and not
        // cut off by rounding.
        double dBound = (1.001 * dRadius) * (1.001 * dRadius);
        bool bFound = false;
        for (const CellEntry& zEntry : vCell) {
            const KxmEpSection* pz = GetSection(zEntry.iSection);
            for (uint16_t nCell : zEntry.vCell) {
                float afCell[6];
                // dBest2 shrinks as hits come in, so cells collected earlier may now be too far to
                // matter.
                if (!pz->GetCellBox(nKind, nCell, afCell) || SquaredDistanceToBox(afPoint, afCell) > dBest2)
                    continue;
                KxmEpCellIterator it;
                for (pz->BeginCell(nKind, nCell, it); it.iItem >= 0; pz->NextInCell(it)) {
                    const int64_t p = MogEpMakeId(zEntry.iSection, it.iItem);
                    if (nKind == KXM_EP_VERTEX) {
                        float af[3];
                        pz->GetVertexPoint(static_cast<uint32_t>(it.iItem), af);
                        const double d2 = SquaredDistance(af, afPoint);
                        // Equality is accepted: a later vertex at the same distance replaces the
                        // earlier one, and one exactly at the radius counts.
                        if (dBest2 >= d2) {
                            dBest2 = d2;
                            *piId = p;
                            bFound = true;
                        }
                        continue;
                    }
                    float af[9];
                    if (!ReadTriangle(p, nullptr, af))
                        return MogEpFail();
                    if (SquaredDistanceToTriangleBox(afPoint, af) > dBest2)
                        continue;
                    bool bInside = false;
                    const double d2 = SquaredDistanceToTriangle(afPoint, af, dBound, &bInside);
                    // A later triangle at equal distance replaces an earlier one.
                    if (dBest2 >= d2) {
                        dBest2 = d2;
                        // The added 1e-12 keeps the bound above 0 when the point lies on a
                        // triangle. With a bound of 0, a farther triangle that was cut off would
                        // return 2 * 0 and tie with the true hit.
                        dBound = d2 * 1.001 + 1e-12;
                        *piId = p;
                        // Follows the current best triangle, and is not written at all if no
                        // triangle is accepted.
                        if (pbInside != nullptr)
                            *pbInside = bInside;
                        bFound = true;
                    }
                }
            }
        }
        // The radius was too small; the loop header doubles it and the cells are collected anew
        // from the root.
        if (!bFound)
            continue;
        const float fFound = static_cast<float>(std::sqrt(dBest2));
        *pfDistance = fFound;
        // The radius follows larger distances fast and smaller ones slowly.
        if (nCacheCount == 1)
            fCacheRadius = fFound > fCacheRadius ? 0.75f * fFound + 0.25f * fCacheRadius
                                                 : 0.25f * fFound + 0.75f * fCacheRadius;
        else
            fCacheRadius = fFound;
        // From now on the radius stands for one primitive. The blend above applies only if that
        // was so before; otherwise the found distance replaces the cache. A cached 2 and a found 6
        // give 5, as do a cached 6 and a found 2.
        nCacheCount = 1;
        return true;
    }
    return MogEpFail();
}

bool KxmEpMultiTriangle::FindNearestVertex(const float* afPoint, float* pfDistance, int64_t* piVertex)
{
    return Nearest(KXM_EP_VERTEX, afPoint, pfDistance, piVertex, nullptr);
}

bool KxmEpMultiTriangle::FindNearestTriangle(const float* afPoint, float* pfDistance, int64_t* piTriangle,
                                             bool* pbInside)
{
    return Nearest(KXM_EP_TRIANGLE, afPoint, pfDistance, piTriangle, pbInside);
}

// ---- spheres ----------------------------------------------------------------------------------

bool KxmEpMultiTriangle::InSphere(uint32_t nKind, const float* afPoint, float fRadius, std::vector<int64_t>& vOut) const
{
    // Emptied before the checks, so that old ids do not survive a failure or a negative radius,
    // which yields an empty success.
    vOut.clear();
    if (afPoint == nullptr)
        return MogEpFail();
    if (fRadius < 0.0f)
        return true;
    std::vector<CellEntry> vCell;
    if (!CollectCells(nKind, afPoint, fRadius, GetRootNode(), vCell))
        return MogEpFail();
    // Only an estimate: the size of vCell counts sections with near cells, not the cells.
    vOut.reserve(50 * vCell.size());
    const double r = fRadius;
    const double dRadius2 = r * r;
    // The limits lie 0.1 percent either side of the radius. For radius 2 they are about 3.992 and
    // 4.008 around 4, so the shortcut values 0 and dHigh fall on the correct side of the
    // comparison below.
    const double dLow = (0.999 * r) * (0.999 * r), dHigh = (1.001 * r) * (1.001 * r);
    for (const CellEntry& zEntry : vCell) {
        const KxmEpSection* pz = GetSection(zEntry.iSection);
        for (uint16_t nCell : zEntry.vCell) {
            KxmEpCellIterator it;
            for (pz->BeginCell(nKind, nCell, it); it.iItem >= 0; pz->NextInCell(it)) {
                const int64_t p = MogEpMakeId(zEntry.iSection, it.iItem);
                if (nKind == KXM_EP_VERTEX) {
                    float af[3];
                    pz->GetVertexPoint(static_cast<uint32_t>(it.iItem), af);
                    // A vertex exactly on the sphere is included.
                    if (SquaredDistance(af, afPoint) <= dRadius2)
                        vOut.push_back(p);
                    continue;
                }
                float af[9];
                // If this fails, the ids found so far remain in vOut.
                if (!ReadTriangle(p, nullptr, af))
                    return MogEpFail();
                // The box test spares the exact measurement for triangles that share a near cell
                // but lie outside the sphere.
                if (SquaredDistanceToTriangleBox(afPoint, af) > dRadius2)
                    continue;
                if (SquaredDistanceToTriangleBounded(afPoint, af, dLow, dHigh) <= dRadius2)
                    vOut.push_back(p);
            }
        }
    }
    return true;
}

bool KxmEpMultiTriangle::FindVerticesInSphere(const float* afPoint, float fRadius, std::vector<int64_t>& vVertex) const
{
    return InSphere(KXM_EP_VERTEX, afPoint, fRadius, vVertex);
}

bool KxmEpMultiTriangle::FindTrianglesInSphere(const float* afPoint, float fRadius,
                                               std::vector<int64_t>& vTriangle) const
{
    return InSphere(KXM_EP_TRIANGLE, afPoint, fRadius, vTriangle);
}

double KxmEpMultiTriangle::SquaredDistanceOf(uint32_t nKind, int64_t iId, const float* afPoint, double dLow,
                                             double dHigh) const
{
    // Vertices are cheap to measure exactly, so the two limits are ignored for them. A result of
    // -1 marks failure, which no squared distance can equal.
    if (nKind == KXM_EP_VERTEX) {
        const KxmEpPrimitiveRef z = FindVertex(iId);
        if (z.IsEmpty())
            return -1.0;
        float af[3];
        z.pzSection->GetVertexPoint(z.iLocal, af);
        return SquaredDistance(af, afPoint);
    }
    float af[9];
    if (!ReadTriangle(iId, nullptr, af))
        return -1.0;
    return SquaredDistanceToTriangleBounded(afPoint, af, dLow, dHigh);
}

bool KxmEpMultiTriangle::NearestK(uint32_t nKind, const float* afPoint, uint32_t nLeast, uint32_t nMost,
                                  std::vector<int64_t>& vOut)
{
    vOut.clear();
    // The caller gives a window: between nLeast and nMost results are acceptable, which often
    // avoids sorting.
    if (nMost < nLeast || afPoint == nullptr)
        return MogEpFail();
    if (nLeast == 0)
        return true;
    if (CountByKind(nKind) < static_cast<int64_t>(nLeast))
        return MogEpFail();
    float& fCacheRadius = nKind == KXM_EP_VERTEX ? m_fVertexSearchRadius : m_fTriangleSearchRadius;
    uint32_t& nCacheCount = nKind == KXM_EP_VERTEX ? m_nVertexSearchCount : m_nTriangleSearchCount;
    // Scales the cached radius in proportion to the count wanted: radius 2 for 10 primitives and
    // nLeast 20 give 2 * 1.2 * 20 / 10 = 4.8.
    float fRadius = fCacheRadius > 0.000001f && nCacheCount != 0 ? fCacheRadius * 1.2f * nLeast / nCacheCount : 0.1f;
    std::vector<int64_t> vCandidate;
    for (int n = 0; n < MAX_COLLECTIONS; ++n) {
        if (!InSphere(nKind, afPoint, fRadius, vCandidate))
            return false;
        const size_t c = vCandidate.size();
        if (c < nLeast) {
            // The fewer were found, the faster the radius grows. For nLeast 90, finding 2
            // multiplies it by 6, finding 20 by 2 and finding 40 by 1.5.
            fRadius *= 30 * c < nLeast ? 6.0f : (3 * c < nLeast ? 2.0f : 1.5f);
            continue;
        }
        // The count fits the window, so all candidates are returned in the order they were
        // collected, not by distance.
        if (c <= nMost) {
            vOut.swap(vCandidate);
            fCacheRadius = fRadius;
            nCacheCount = static_cast<uint32_t>(c);
            return true;
        }
        // Too many were found, so the nearest nLeast are picked out. A lower limit of 0 and an
        // upper one just past the radius switch off the shortcuts, because sorting needs real
        // distances.
        const double dHigh = (1.001 * fRadius) * (1.001 * fRadius);
        std::vector<std::pair<double, int64_t>> vSorted;
        vSorted.reserve(c);
        for (int64_t i : vCandidate) {
            const double d2 = SquaredDistanceOf(nKind, i, afPoint, 0.0, dHigh);
            if (d2 < 0.0)
                return MogEpFail();
            vSorted.emplace_back(d2, i);
        }
        // Pairs compare by distance first and then by id, so ties are cut the same way whatever
        // the collection order.
        std::sort(vSorted.begin(), vSorted.end());
        for (uint32_t k = 0; k < nLeast; ++k)
            vOut.push_back(vSorted[k].second);
        // The distance of the last one kept becomes the cached radius. If it is 0, the next search
        // falls back to its default of 0.1.
        fCacheRadius = static_cast<float>(std::sqrt(vSorted[nLeast - 1].first));
        nCacheCount = nLeast;
        return true;
    }
    return MogEpFail();
}

bool KxmEpMultiTriangle::FindNearestVertices(const float* afPoint, uint32_t nLeast, uint32_t nMost,
                                             std::vector<int64_t>& vVertex)
{
    return NearestK(KXM_EP_VERTEX, afPoint, nLeast, nMost, vVertex);
}

bool KxmEpMultiTriangle::FindNearestTriangles(const float* afPoint, uint32_t nLeast, uint32_t nMost,
                                              std::vector<int64_t>& vTriangle)
{
    return NearestK(KXM_EP_TRIANGLE, afPoint, nLeast, nMost, vTriangle);
}

// ---- brute-force checks ----------------------------------------------------------------------

bool KxmEpMultiTriangle::CheckNearest(uint32_t nKind, const float* afPoint, const std::vector<int64_t>& vListed,
                                      float* pfFarthest, float* pfNearest) const
{
    if (afPoint == nullptr || pfFarthest == nullptr || pfNearest == nullptr)
        return MogEpFail();
    // Starts at 0, so an empty list counts as having its farthest member at distance 0.
    double dFar2 = 0.0;
    // The largest float rather than double keeps the root within float range. If no unlisted
    // primitive exists, *pfNearest is about 1.8e19 and the check passes.
    double dNear2 = std::numeric_limits<float>::max();
    const std::unordered_set<int64_t> setListed(vListed.begin(), vListed.end());
    for (int64_t i : vListed) {
        // The farthest distance so far is the lower limit: a triangle nearer than that may come
        // back as 0, which leaves the maximum unchanged.
        const double d2 = SquaredDistanceOf(nKind, i, afPoint, dFar2, std::numeric_limits<double>::max() / 4);
        if (d2 < 0.0)
            return MogEpFail();
        dFar2 = std::max(dFar2, d2);
    }
    *pfFarthest = static_cast<float>(std::sqrt(dFar2));
    const int64_t iEnd = GetEndId();
    // Walks every primitive without using the grids or the cached radius, so the answer does not
    // depend on what it checks.
    for (int64_t i = FirstPrimitive(nKind); i != iEnd; i = NextPrimitive(nKind, i)) {
        if (setListed.count(i) != 0)
            continue;
        if (nKind == KXM_EP_TRIANGLE) {
            float af[9];
            if (!ReadTriangle(i, nullptr, af))
                return MogEpFail();
            if (SquaredDistanceToTriangleBox(afPoint, af) > dNear2)
                continue;
            // The nearest distance so far is the upper limit, so farther triangles are cut off
            // early without changing the minimum.
            dNear2 = std::min(dNear2, SquaredDistanceToTriangleBounded(afPoint, af, 0.0, dNear2));
            continue;
        }
        // The zero limits have no effect, since only vertices get here.
        const double d2 = SquaredDistanceOf(nKind, i, afPoint, 0.0, 0.0);
        if (d2 < 0.0)
            return MogEpFail();
        dNear2 = std::min(dNear2, d2);
    }
    *pfNearest = static_cast<float>(std::sqrt(dNear2));
    // Equality passes, so a listed and an unlisted primitive at the same distance are no error;
    // the comparison uses the rounded floats that the caller receives.
    return *pfNearest >= *pfFarthest || MogEpFail();
}

bool KxmEpMultiTriangle::CheckNearestVertices(const float* afPoint, const std::vector<int64_t>& vVertex,
                                              float* pfFarthest, float* pfNearest) const
{
    return CheckNearest(KXM_EP_VERTEX, afPoint, vVertex, pfFarthest, pfNearest);
}

bool KxmEpMultiTriangle::CheckNearestTriangles(const float* afPoint, const std::vector<int64_t>& vTriangle,
                                               float* pfFarthest, float* pfNearest) const
{
    return CheckNearest(KXM_EP_TRIANGLE, afPoint, vTriangle, pfFarthest, pfNearest);
}

} // namespace mox
