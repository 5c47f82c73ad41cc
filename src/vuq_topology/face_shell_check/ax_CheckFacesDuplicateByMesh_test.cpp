#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicateByMesh.h"

#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using duptest::Point3;

const double kMeshTol[2] = {0.1, 10.0};
const Point3 kO = {0, 0, 0}, kX = {1, 0, 0}, kY = {0, 1, 0};

class DuplicateByMeshTest : public duptest::DuplicateFaceFixture {
protected:
    int Check(std::vector<AX_ELEMENT*> vA, std::vector<AX_ELEMENT*> vB, double dTol, int* pbDuplicate)
    {
        *pbDuplicate = -1;
        return ax_CheckFacesDuplicateByMesh(kMeshTol, static_cast<int>(vA.size()), vA.data(),
                                            static_cast<int>(vB.size()), vB.data(), dTol, pbDuplicate);
    }

    std::vector<double> ModelTolerances() const
    {
        std::vector<double> v(16, 0.0);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(0, ax_GetModelTolerance(m_pzModel, i, &v[i]));
        return v;
    }
};

// A face of A against the unit square B at z = 0, with the merge distance
// 0.01 unless the case raises it.
TEST_F(DuplicateByMeshTest, FaceOnOrOffAnotherFace)
{
    const struct {
        const char* acName;
        Point3 o, du, dv;
        double dTol;
        int bDuplicate;
    } aCase[] = {
        {"the same square", kO, kX, kY, 0.01, 1},
        {"a square inside", {0.25, 0.25, 0}, {0.5, 0, 0}, {0, 0.5, 0}, 0.01, 1},
        {"the same square facing the other way", kO, kY, kX, 0.01, 1},
        {"reaching beyond", {0.5, 0, 0}, kX, kY, 0.01, 0},
        {"apart", {2, 0, 0}, kX, kY, 0.01, 0},
        {"lifted within the distance", {0, 0, 0.005}, kX, kY, 0.01, 1},
        {"lifted beyond the distance", {0, 0, 0.03}, kX, kY, 0.01, 0},
        {"lifted within a distance above the model's", {0, 0, 0.03}, kX, kY, 0.05, 1},
        {"tilted out of the plane", {0.25, 0.25, 0}, {0.5, 0, 0.2}, {0, 0.5, 0}, 0.01, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        duptest::FactoryFaces f(m_pShell);
        AX_ELEMENT* pB = f.Rectangle(kO, kX, kY);
        AX_ELEMENT* pA = f.Rectangle(c.o, c.du, c.dv);
        const std::vector<double> vBefore = ModelTolerances();
        int bDuplicate = -1;
        ASSERT_EQ(0, Check({pA}, {pB}, c.dTol, &bDuplicate));
        EXPECT_EQ(c.bDuplicate, bDuplicate);
        EXPECT_EQ(vBefore, ModelTolerances());
    }
}

// B in two faces of one plane: A over their common edge lies on B, while
// each half of B alone does not hold A.
TEST_F(DuplicateByMeshTest, FaceOverTwoFacesOfOneSurface)
{
    duptest::FactoryFaces f(m_pShell);
    const Point3 du = {2, 0, 0};
    AX_ELEMENT* pB1 = f.Face(kO, du, kY, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    AX_ELEMENT* pB2 = f.Face(kO, du, kY, {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}});
    AX_ELEMENT* pA = f.Rectangle({0.5, 0, 0}, kX, kY);
    int bDuplicate = -1;
    ASSERT_EQ(0, Check({pA}, {pB1, pB2}, 0.01, &bDuplicate));
    EXPECT_EQ(1, bDuplicate);
    ASSERT_EQ(0, Check({pA}, {pB1}, 0.01, &bDuplicate));
    EXPECT_EQ(0, bDuplicate);
    // The other way round B's faces lie on A only in part.
    ASSERT_EQ(0, Check({pB1, pB2}, {pA}, 0.01, &bDuplicate));
    EXPECT_EQ(0, bDuplicate);
}

// The square [0, 3]^2 over the plate with the hole [1, 2]^2: every edge of
// the square lies on the plate, but its middle lies over the hole.
TEST_F(DuplicateByMeshTest, InnerPointOverAHoleIsAMiss)
{
    duptest::FactoryFaces f(m_pShell);
    const Point3 du = {3, 0, 0}, dv = {0, 3, 0};
    AX_ELEMENT* pPlate = f.Rectangle(kO, du, dv);
    f.AddLoop(pPlate, kO, du, dv, {{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}});
    AX_ELEMENT* pSquare = f.Rectangle(kO, du, dv);
    // A grid with a point at the square's middle.
    ASSERT_EQ(0, ax_UpdateFaceMesh(pSquare, duptest::GridMesh(kO, du, dv, 2, kMeshTol)));
    int bDuplicate = -1;
    ASSERT_EQ(0, Check({pSquare}, {pPlate}, 0.01, &bDuplicate));
    EXPECT_EQ(0, bDuplicate);
    // The plate lies on the square.
    ASSERT_EQ(0, Check({pPlate}, {pSquare}, 0.01, &bDuplicate));
    EXPECT_EQ(1, bDuplicate);
}

// A bulging edge fails the edge screen, so A is never meshed.
TEST_F(DuplicateByMeshTest, BulgingEdgeFailsBeforeAIsMeshed)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pB = f.Rectangle(kO, kX, kY);
    AX_ELEMENT* pA = f.Rectangle({0.25, 0.25, 0}, {0.5, 0, 0}, {0, 0.5, 0});
    int iDirection = 0;
    AX_ELEMENT* pEdge = f.Edge({0.25, 0.25, 0}, {0.75, 0.25, 0}, &iDirection);
    // A parabola through the same ends, 0.05 above the plane at its middle.
    const double adCpnt[12] = {0.25, 0.25, 0, 1, 0.5, 0.25, 0.1, 1, 0.75, 0.25, 0, 1};
    const double adKnot[6] = {0, 0, 0, 1, 1, 1};
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, nwStNURB2(3, 3, adCpnt, adKnot, 3, 0, &pzCurve));
    fptest::SetEdgeCurve(pEdge, geotest::CurvePtr(pzCurve));
    int bDuplicate = -1;
    ASSERT_EQ(0, Check({pA}, {pB}, 0.01, &bDuplicate));
    EXPECT_EQ(0, bDuplicate);
    AX_MESH* pz = nullptr;
    ASSERT_EQ(0, ax_GetFaceMesh(pA, &pz));
    EXPECT_EQ(nullptr, pz);
    ASSERT_EQ(0, ax_GetFaceMesh(pB, &pz));
    EXPECT_NE(nullptr, pz);
}

// A face of A whose mesh has no points cannot show that it lies on B.
TEST_F(DuplicateByMeshTest, FaceWithoutMeshPointsIsNoDuplicate)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pB = f.Rectangle(kO, kX, kY);
    AX_ELEMENT* pA = f.Rectangle(kO, kX, kY);
    duptest::MeshData zEmpty;
    ASSERT_EQ(0, ax_UpdateFaceMesh(pA, zEmpty.Make(kMeshTol)));
    int bDuplicate = -1;
    ASSERT_EQ(0, Check({pA}, {pB}, 0.01, &bDuplicate));
    EXPECT_EQ(0, bDuplicate);
}

TEST_F(DuplicateByMeshTest, RefusesEmptyListsAndNullPointers)
{
    duptest::FactoryFaces f(m_pShell);
    AX_ELEMENT* pB = f.Rectangle(kO, kX, kY);
    QrvErrorLogScope zLog;
    int bDuplicate = -1;
    EXPECT_EQ(2, Check({}, {pB}, 0.01, &bDuplicate));
    EXPECT_EQ(0, bDuplicate);
    EXPECT_EQ(2, Check({pB}, {}, 0.01, &bDuplicate));
    AX_ELEMENT* ap[1] = {pB};
    EXPECT_EQ(1, ax_CheckFacesDuplicateByMesh(kMeshTol, 1, ap, 1, ap, 0.01, nullptr));
    EXPECT_EQ(1, ax_CheckFacesDuplicateByMesh(nullptr, 1, ap, 1, ap, 0.01, &bDuplicate));
}

} // namespace
