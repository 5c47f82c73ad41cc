#include "vuq_topology/face_shell_check/st_CheckFacesDuplicatePartlyWithBoundaryEdge.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyInFaceArray.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using duptest::Point3;

const double kMeshTol[2] = {0.1, 10.0};
const Point3 kO = {0, 0, 0}, kX = {1, 0, 0}, kY = {0, 1, 0};

class BoundaryConfirmationTest : public duptest::DuplicateFaceFixture {
protected:
    // Faces, edges and vertices of the body: what a confirmation must leave
    // as it found it.
    std::array<size_t, 3> Counts() const
    {
        return {axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size(),
                axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size(),
                axtest::BrepListOf(m_pzBody, AX_LIST_BODY_VERTEX).size()};
    }
};

// Face 0 the unit square at z = 0; face 1 as the case builds it. The pair
// is confirmed when all of face 1 lies on face 0's boundary, when face 0
// lies within face 1, or when face 1's inside edges cut a piece out of face
// 0 that is bounded on face 1; the copies and everything made of them go.
TEST_F(BoundaryConfirmationTest, PairsOfFacesInAndAcrossAPlane)
{
    const struct {
        const char* acName;
        bool bSmallFirst;
        Point3 o, du, dv;
        int iRc, bConfirmed;
    } aCase[] = {
        {"the same boundary", false, kO, kX, kY, 0, 1},
        {"the same square lifted within the tolerance", false, {0, 0, 0.005}, kX, kY, 0, 1},
        {"a small square inside, lifted, given first", true, {0.25, 0.25, 0.005}, {0.5, 0, 0}, {0, 0.5, 0}, 0, 1},
        {"a small square inside, given first", true, {0.25, 0.25, 0}, {0.5, 0, 0}, {0, 0.5, 0}, 0, 1},
        {"side by side", false, {1, 0, 0}, kX, kY, 0, 0},
        {"a small square inside, given second", false, {0.25, 0.25, 0}, {0.5, 0, 0}, {0, 0.5, 0}, 0, 1},
        {"half over", false, {0.5, 0, 0}, kX, kY, 0, 1},
        // Its bottom edge cuts the square, but no half lies in its plane.
        {"standing across", false, {0.5, 0, 0}, kY, {0, 0, 1}, 0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        duptest::FactoryFaces f(m_pShell);
        AX_ELEMENT* pSquare = f.Rectangle(kO, kX, kY);
        AX_ELEMENT* pOther = f.Rectangle(c.o, c.du, c.dv);
        const std::array<size_t, 3> anBefore = Counts();
        QrvErrorLogScope zLog;
        int bConfirmed = -1;
        EXPECT_EQ(c.iRc, c.bSmallFirst
                             ? st_CheckFacesDuplicatePartlyWithBoundaryEdge(0.01, pOther, pSquare, &bConfirmed)
                             : st_CheckFacesDuplicatePartlyWithBoundaryEdge(0.01, pSquare, pOther, &bConfirmed));
        EXPECT_EQ(c.bConfirmed, bConfirmed);
        EXPECT_EQ(anBefore, Counts());
    }
}

// The partly duplicate search keeps the pairs their boundaries confirm and
// drops those they do not, or cannot, confirm.
TEST_F(BoundaryConfirmationTest, SearchKeepsConfirmedPairs)
{
    const struct {
        const char* acName;
        Point3 o, du, dv;
        int nPair;
    } aCase[] = {
        {"a small square inside", {0.25, 0.25, 0}, {0.5, 0, 0}, {0, 0.5, 0}, 1},
        {"half over", {0.5, 0, 0}, kX, kY, 1},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        duptest::FactoryFaces f(m_pShell);
        // The small face first, so that it is face 0 of the confirmation.
        std::vector<AX_ELEMENT*> v = {f.Rectangle(c.o, c.du, c.dv), f.Rectangle(kO, kX, kY)};
        QrvErrorLogScope zLog;
        int nPair = -1;
        AX_ELEMENT** apzPair = nullptr;
        ASSERT_EQ(0, ax_CheckFacesDuplicatePartlyInFaceArray(2, v.data(), 0.01, 0.1, 1, kMeshTol, 1, 0, 0, &nPair,
                                                             &apzPair, nullptr));
        EXPECT_EQ(c.nPair, nPair);
        void* pv = apzPair;
        ax_free(&pv);
    }
}

TEST_F(BoundaryConfirmationTest, NullAnswerFails)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pSquare = f.Rectangle(kO, kX, kY);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_CheckFacesDuplicatePartlyWithBoundaryEdge(0.01, pSquare, pSquare, nullptr));
    EXPECT_TRUE(zLog.Raised("pbDuplicate"));
}

} // namespace
