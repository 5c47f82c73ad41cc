// Boolean areas of factory-built squares on one plane: the faces built
// must obey union = A + B - intersection and difference = A -
// intersection, and a call leaves no face behind but its result.
#include "vuq_topology/wireframe_faces/ax_CalcFaceAreaBoolean.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

using duptest::Point3;

// The plane z = 0 with u, v over [0, 10].
const Point3 kO = {0, 0, 0}, kU = {10, 0, 0}, kV = {0, 10, 0};

// Corners run counterclockwise seen from +z, provided x0 < x1 and y0 < y1; Box(2, 1, 6, 5) gives
// (2,1), (6,1), (6,5), (2,5), a square of area 16.
std::vector<Point3> Box(double x0, double y0, double x1, double y1)
{
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

// Adds the calculation tolerances and the bookkeeping on faces to the shared fixture: face ids and
// counts taken before a call tell its results from the faces that were there already.
class FaceAreaBooleanTest : public duptest::DuplicateFaceFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the tolerances are read in the state it leaves. A fatal
        // failure here keeps the test body from running with zero tolerances.
        DuplicateFaceFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }

    static double Area(AX_ELEMENT* pFace) { return duptest::FaceArea(pFace); }
    static int MaxFaceId()
    {
        int i = 0;
        EXPECT_EQ(0, ax_mxfcid2(&i));
        return i;
    }
    size_t FaceCount() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size(); }

    // Takes an output array: the faces' areas (ascending), the faces
    // checked to be new and then deleted, the array freed.
    std::vector<double> TakeAreas(int n, AX_ELEMENT** apFace, int iMaxBefore)
    {
        std::vector<double> v;
        for (int i = 0; i < n; ++i) {
            // An id above the highest one before the call proves that the face was built by it and
            // is not one of the inputs handed back.
            EXPECT_GT(axtest::BrepIdOf(apFace[i]), iMaxBefore);
            // The area has to be read before the two calls below take the face away.
            v.push_back(Area(apFace[i]));
            EXPECT_EQ(0, ax_RemoveFaceMesh(apFace[i]));
            EXPECT_EQ(0, ax_delfac(1, apFace[i]));
        }
        // ax_free wants the address of a void pointer, hence the copy. The caller's own pointer
        // keeps its old value and must not be used until the next call sets it. With n 0 the loop
        // above is skipped and the null array comes straight here.
        void* pv = apFace;
        ax_free(&pv);
        // Sorted, the areas compare with the expected lists whatever order the faces were returned
        // in.
        std::sort(v.begin(), v.end());
        return v;
    }

    double m_adTol[3] = {0, 0, 0};
};

double Sum(const std::vector<double>& v)
{
    // The start value 0.0 makes the sum run in double; with 0 it would be cut to int at each step.
    // An empty list, as for a missing intersection, sums to 0.
    return std::accumulate(v.begin(), v.end(), 0.0);
}

// Two squares on one plane; every operation is run on the same pair, each
// result deleted before the next one, so A and B alone remain.
TEST_F(FaceAreaBooleanTest, UnionIntersectionAndDifferenceOfTwoSquares)
{
    // Expected areas per operation, ascending, one entry per face. In the first case the squares
    // share x 2 to 4 and y 1 to 4, area 6, so the union is 16 + 16 - 6 = 26 and the difference 16
    // - 6 = 10. With B inside A the difference is one face of 36 - 4 = 32 around a hole.
    const struct {
        const char* acName;
        std::vector<Point3> vA, vB;
        std::vector<double> vUnion, vIntersection, vDifference;
    } aCase[] = {
        {"overlapping", Box(0, 0, 4, 4), Box(2, 1, 6, 5), {26}, {6}, {10}},
        {"disjoint", Box(0, 0, 2, 2), Box(5, 5, 7, 7), {4, 4}, {}, {4}},
        {"B inside A", Box(0, 0, 6, 6), Box(2, 2, 4, 4), {36}, {4}, {32}},
        {"A inside B", Box(2, 2, 4, 4), Box(0, 0, 6, 6), {36}, {4}, {}},
        // The common side is one edge of both.
        {"side by side", Box(0, 0, 2, 2), Box(2, 0, 4, 2), {8}, {}, {4}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        duptest::FactoryFaces f(nullptr);
        AX_ELEMENT* pA = f.Face(kO, kU, kV, c.vA);
        // B is put on A's trimmed surface, which the operations demand; a second call of Face
        // would give it a surface of its own and have the pair refused.
        AX_ELEMENT* pB = f.FaceOn(pA, kO, kU, kV, c.vB);
        const double dA = Area(pA), dB = Area(pB);
        // Baselines for all three operations, so they are taken after both faces exist and before
        // the first call.
        const size_t nFace = FaceCount();
        const int iMax = MaxFaceId();

        int n = -1;
        AX_ELEMENT** ap = nullptr;
        ASSERT_EQ(0, ax_CalcFaceAreaUnion(m_adTol, -1.0, pA, pB, &n, &ap));
        const std::vector<double> vUnion = TakeAreas(n, ap, iMax);
        ASSERT_EQ(0, ax_CalcFaceAreaIntersection(m_adTol, -1.0, pA, pB, &n, &ap));
        const std::vector<double> vIntersection = TakeAreas(n, ap, iMax);
        ASSERT_EQ(0, ax_CalcFaceAreaDifference(m_adTol, -1.0, pA, pB, &n, &ap));
        const std::vector<double> vDifference = TakeAreas(n, ap, iMax);

        // The sizes must agree before the loop, which indexes the expected list by the length of
        // the actual one.
        ASSERT_EQ(c.vUnion.size(), vUnion.size());
        for (size_t i = 0; i < vUnion.size(); ++i)
            EXPECT_NEAR(c.vUnion[i], vUnion[i], 1e-6);
        ASSERT_EQ(c.vIntersection.size(), vIntersection.size());
        for (size_t i = 0; i < vIntersection.size(); ++i)
            EXPECT_NEAR(c.vIntersection[i], vIntersection[i], 1e-6);
        ASSERT_EQ(c.vDifference.size(), vDifference.size());
        for (size_t i = 0; i < vDifference.size(); ++i)
            EXPECT_NEAR(c.vDifference[i], vDifference[i], 1e-6);
        // The identities are checked on measured areas, independently of the table: for the first
        // case 16 + 16 - 6 = 26 and 16 - 6 = 10.
        EXPECT_NEAR(dA + dB - Sum(vIntersection), Sum(vUnion), 1e-6);
        EXPECT_NEAR(dA - Sum(vIntersection), Sum(vDifference), 1e-6);
        // Only the given faces are left, with their areas.
        EXPECT_EQ(nFace, FaceCount());
        // Breaking the edges of A and B where they cross may give them more edges, but must leave
        // their areas alone.
        EXPECT_NEAR(dA, Area(pA), 1e-6);
        EXPECT_NEAR(dB, Area(pB), 1e-6);
        // The given faces go as well, so that the next case does not find them in the body.
        for (AX_ELEMENT* p : {pA, pB}) {
            EXPECT_EQ(0, ax_RemoveFaceMesh(p));
            EXPECT_EQ(0, ax_delfac(0, p));
        }
    }
}

TEST_F(FaceAreaBooleanTest, FacesOnDifferentSurfacesAreRefused)
{
    duptest::FactoryFaces f(nullptr);
    AX_ELEMENT* pA = f.Face(kO, kU, kV, Box(0, 0, 4, 4));
    // Same plane and a real overlap of area 6, but a surface element of its own: what counts is
    // the shared surface, not the matching geometry.
    AX_ELEMENT* pB = f.Face(kO, kU, kV, Box(2, 1, 6, 5));
    const size_t nFace = FaceCount();
    QrvErrorLogScope zLog;
    int n = -1;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(1, ax_CalcFaceAreaIntersection(m_adTol, -1.0, pA, pB, &n, &ap));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_CalcFaceAreaBoolean", "failed because of different surface"));
    EXPECT_EQ(1, ax_CalcFaceAreaDifference(m_adTol, -1.0, pA, pB, &n, &ap));
    // The union reports the same refusal as 99, where the other two return 1.
    EXPECT_EQ(99, ax_CalcFaceAreaUnion(m_adTol, -1.0, pA, pB, &n, &ap));
    EXPECT_TRUE(zLog.HasName("ax_CalcFaceAreaUnion"));
    // n started at -1, so 0 shows that the refused calls do write the count.
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, ap);
    EXPECT_EQ(99, ax_CalcFaceAreaUnion(m_adTol, -1.0, pA, pB, nullptr, &ap));
    AX_ELEMENT* apIn[2] = {pA, pB};
    EXPECT_EQ(99, ax_CalcFaceArrayAreaUnion(m_adTol, -1.0, 2, apIn, &n, &ap, nullptr, nullptr));
    // One face is below the minimum of two, whatever surface it lies on.
    EXPECT_EQ(99, ax_CalcFaceArrayAreaUnion(m_adTol, -1.0, 1, apIn, &n, &ap, nullptr, nullptr));
    // The copies the array union made are gone again.
    EXPECT_EQ(nFace, FaceCount());
}

// Faces join while any two of them overlap; the given faces stay as they
// were, and each output face names the inputs it covers.
TEST_F(FaceAreaBooleanTest, ArrayUnionJoinsOverlappingFacesOnly)
{
    // In the first case faces 0 and 2 share a 2 by 2 corner, giving 16 + 16 - 4 = 28; the lone
    // face of area 4 has the lower id and so comes first. In the chain faces 0 and 1 do not touch
    // and join only through face 2: 9 + 9 + 3 - 1 - 1 = 19.
    const struct {
        const char* acName;
        std::vector<std::vector<Point3>> vvFace;
        std::vector<double> vArea;                 // per output face, by id
        std::vector<std::vector<int>> vvCovered;   // likewise
    } aCase[] = {
        {"first overlaps only third", {Box(0, 0, 4, 4), Box(7, 7, 9, 9), Box(2, 2, 6, 6)}, {4, 28}, {{1}, {0, 2}}},
        {"disjoint", {Box(0, 0, 2, 2), Box(3, 0, 5, 2)}, {4, 4}, {{0}, {1}}},
        {"a chain", {Box(0, 0, 3, 3), Box(4, 0, 7, 3), Box(2, 1, 5, 2)}, {19}, {{0, 1, 2}}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        duptest::FactoryFaces f(nullptr);
        // The first face brings the surface and the others are built on it, since faces on
        // different surfaces would make the call fail.
        std::vector<AX_ELEMENT*> vIn = {f.Face(kO, kU, kV, c.vvFace[0])};
        for (size_t i = 1; i < c.vvFace.size(); ++i)
            vIn.push_back(f.FaceOn(vIn[0], kO, kU, kV, c.vvFace[i]));
        // Edges are counted too, because a break made in an input instead of its copy would show
        // here and not in the face count.
        const size_t nEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
        const size_t nFace = FaceCount();
        const int iMax = MaxFaceId();

        int n = -1;
        AX_ELEMENT** ap = nullptr;
        int* anCovered = nullptr;
        int** aaiIndex = nullptr;
        ASSERT_EQ(0, ax_CalcFaceArrayAreaUnion(m_adTol, -1.0, static_cast<int>(vIn.size()), vIn.data(), &n, &ap,
                                               &anCovered, &aaiIndex));
        // Fatal on a mismatch, as the loop below indexes the expected areas by n.
        ASSERT_EQ(static_cast<int>(c.vArea.size()), n);
        std::vector<std::vector<int>> vvCovered;
        for (int i = 0; i < n; ++i) {
            if (i > 0) {
                EXPECT_LT(axtest::BrepIdOf(ap[i - 1]), axtest::BrepIdOf(ap[i]));
            }
            EXPECT_GT(axtest::BrepIdOf(ap[i]), iMax);
            EXPECT_NEAR(c.vArea[i], Area(ap[i]), 1e-6);
            // The inner array carries no length of its own; anCovered[i] gives its end.
            vvCovered.emplace_back(aaiIndex[i], aaiIndex[i] + anCovered[i]);
        }
        EXPECT_EQ(c.vvCovered, vvCovered);
        // Inputs and results are all that may remain: copies and unions replaced on the way must
        // be gone, so the first case ends with 3 + 2 = 5 faces.
        EXPECT_EQ(nFace + n, FaceCount());
        for (int i = 0; i < n; ++i) {
            // The results bring edges of their own, so they are deleted before the edges are
            // counted again.
            EXPECT_EQ(0, ax_RemoveFaceMesh(ap[i]));
            EXPECT_EQ(0, ax_dlfcal(1, ap[i]));
        }
        // The inner index arrays are allocated one by one, so the count is needed to free them
        // along with the outer array.
        MogFreePointerArray(n, &aaiIndex);
        for (void* pv : {static_cast<void*>(ap), static_cast<void*>(anCovered)})
            ax_free(&pv);
        // The inputs were not touched: their edges are as many as before.
        EXPECT_EQ(nEdge, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());
        for (size_t i = 0; i < vIn.size(); ++i)
            EXPECT_EQ(0, ax_dlfcal(0, vIn[i]));
    }
}

} // namespace
