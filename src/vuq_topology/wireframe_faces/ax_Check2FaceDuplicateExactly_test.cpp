#include "vuq_topology/wireframe_faces/ax_Check2FaceDuplicateExactly.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using duptest::Point3;

const double kMeshTol[2] = {0.1, 10.0};
const Point3 kO = {0, 0, 0}, kX = {1, 0, 0}, kY = {0, 1, 0};
const std::vector<Point3> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

class ExactDuplicateTest : public duptest::DuplicateFaceFixture {
protected:
    size_t EdgeCount() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size(); }

    std::vector<double> ModelTolerances() const
    {
        std::vector<double> v(16, 0.0);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &v[i]));
        return v;
    }
};

// The unit square against a second face built apart (its own vertices and
// edges) or on the first one's corners, with and without mesh screening.
TEST_F(ExactDuplicateTest, PairsOfFacesInOnePlane)
{
    const struct {
        const char* acName;
        bool bOwnElements;
        std::vector<Point3> vCorner;
        int bDuplicate;
        int nNewEdge;
    } aCase[] = {
        {"the same corners", false, kSquare, 1, 0},
        {"its own elements at the same place", true, kSquare, 1, 0},
        // The first square's bottom edge is broken at the second's extra
        // corner and stays broken.
        {"a side split in two", false, {{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1, 1},
        // The second half lies on the first, so both sides it ends on are
        // broken before the edges tell them apart.
        {"half of it", false, {{0, 0, 0}, {0.5, 0, 0}, {0.5, 1, 0}, {0, 1, 0}}, 0, 2},
    };
    for (const double* adMeshTol : {static_cast<const double*>(nullptr), kMeshTol}) {
        for (const auto& c : aCase) {
            SCOPED_TRACE(std::string(c.acName) + (adMeshTol != nullptr ? ", screened" : ""));
            duptest::FactoryFaces f(m_pShell), g(m_pShell);
            AX_ELEMENT* pA = f.Face(kO, kX, kY, kSquare);
            AX_ELEMENT* pB = (c.bOwnElements ? g : f).Face(kO, kX, kY, c.vCorner);
            const size_t nEdge = EdgeCount();
            const std::vector<double> vBefore = ModelTolerances();
            int bDuplicate = 0;
            ASSERT_EQ(0, ax_Check2FaceDuplicateExactly(0.01, adMeshTol, pA, pB, &bDuplicate));
            EXPECT_EQ(c.bDuplicate, bDuplicate);
            EXPECT_EQ(vBefore, ModelTolerances());
            EXPECT_EQ(nEdge + c.nNewEdge, EdgeCount());
        }
    }
}

// Faces that overlap only in part, neither lying on the other, are told
// apart by their meshes: nothing is split. The answer is only ever raised,
// so a caller's 1 stays.
TEST_F(ExactDuplicateTest, FlagIsNeverCleared)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pA = f.Face(kO, kX, kY, kSquare);
    AX_ELEMENT* pB = f.Rectangle({0.5, 0, 0}, kX, kY);
    const size_t nEdge = EdgeCount();
    int bDuplicate = 1;
    ASSERT_EQ(0, ax_Check2FaceDuplicateExactly(0.01, kMeshTol, pA, pB, &bDuplicate));
    EXPECT_EQ(1, bDuplicate);
    EXPECT_EQ(nEdge, EdgeCount());
    bDuplicate = 0;
    ASSERT_EQ(0, ax_Check2FaceDuplicateExactly(0.01, kMeshTol, pA, pB, &bDuplicate));
    EXPECT_EQ(0, bDuplicate);
}

TEST_F(ExactDuplicateTest, NullArgumentsFailWith99)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pA = f.Face(kO, kX, kY, kSquare);
    QrvErrorLogScope zLog;
    const std::vector<double> vBefore = ModelTolerances();
    int bDuplicate = 0;
    EXPECT_EQ(99, ax_Check2FaceDuplicateExactly(0.01, kMeshTol, pA, nullptr, &bDuplicate));
    EXPECT_EQ(99, ax_Check2FaceDuplicateExactly(0.01, nullptr, pA, pA, nullptr));
    EXPECT_TRUE(zLog.HasName("ax_Check2FaceDuplicateExactly"));
    EXPECT_EQ(0, bDuplicate);
    EXPECT_EQ(vBefore, ModelTolerances());
}

} // namespace
