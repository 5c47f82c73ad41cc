#include "vuq_topology/volume_cut/plane_cut/PlaneCutData.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"
#include "vuq_topology/volume_cut/plane_cut/PlaneCutSteps.h"
#include "vuq_topology/volume_cut/retrim/KtpTrimmingEdgeContainer.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/KelVuqListIterator.h"
#include "vuq_list/KliListType.h"
#include "hdr/testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using namespace plane_cut;

class PlaneCutDataTest : public solidtest::SolidFixture {
protected:
    double T0() const
    {
        double ad[3];
        EXPECT_EQ(0, ax_GetTol(ad));
        return ad[0];
    }
};

const double kBox[2][3] = {{0, 0, 0}, {1, 1, 1}};

// The band is 200 x t0 unless a requested tolerance above t1 replaces it,
// even one below the default; the plane covers the box's shadow plus one.
TEST_F(PlaneCutDataTest, PlaneRecordBandAndExtent)
{
    AddBoxBody({0, 0, 0}, {1, 1, 1});
    const double o[3] = {0, 0, 5}, n[3] = {0, 0, 2};
    const struct {
        const char* acName;
        double dRequested;
        double dExpected;
    } aCase[] = {
        {"default", -1.0, 200 * T0()},
        {"larger", 0.5, 0.5},
        {"smaller than default", T0(), T0()},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const PlaneCutPlaneData z(c.dRequested, o, n, kBox);
        EXPECT_DOUBLE_EQ(c.dExpected, z.m_dPlaneTol);
        EXPECT_DOUBLE_EQ(1.0, z.m_adNormal[2]);
        EXPECT_EQ(-1, z.m_iColorId);
        ASSERT_NE(nullptr, z.m_pzPlane);
        double adO[3], adU[3], adV[3], adN[3], u0, u1, v0, v1;
        ASSERT_EQ(0, ac_GetPlaneAll(z.m_pzPlane, adO, adU, adV, adN, &u0, &u1, &v0, &v1));
        // The unit square's shadow spans 1 in both axes, 3 with the margins.
        EXPECT_NEAR(3.0, u1 - u0, 1e-9);
        EXPECT_NEAR(3.0, v1 - v0, 1e-9);
        EXPECT_NEAR(1.0, std::fabs(adN[2]), 1e-12);
        EXPECT_NEAR(-3.0, z.Distance(std::array<double, 3>{0.5, 0.5, 2}.data()), 1e-12);
    }
    const double zero[3] = {0, 0, 0};
    try {
        PlaneCutPlaneData z(-1.0, o, zero, kBox);
        ADD_FAILURE() << "a zero normal was accepted";
    } catch (const KxuException& e) {
        EXPECT_STREQ("too short normal vector", e.GetMessage());
    }
}

// Indices count 1, 2, ... by first use; a second registration of an edge
// leaves direction 0, which one-sided work leaves out.
TEST_F(PlaneCutDataTest, WorkDataIndicesAndDirections)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    for (int bOneSided = 0; bOneSided < 2; ++bOneSided) {
        SCOPED_TRACE(bOneSided);
        PlaneCutWorkData zWork(bOneSided);
        EXPECT_EQ(1, zWork.GetOrgIndex(z.vEdge[4]));
        EXPECT_EQ(2, zWork.GetOrgIndex(z.vEdge[0]));
        EXPECT_EQ(1, zWork.GetOrgIndex(z.vEdge[4]));
        EXPECT_EQ(2, zWork.FindOrgIndex(z.vEdge[0]));
        EXPECT_THROW(zWork.FindOrgIndex(z.vEdge[1]), KxuException);
        EXPECT_THROW(zWork.GetEdgeRelatedVertices(7), KxuException);
        zWork.SetEdgeRelatedVertices(7, {z.vVertex[0]});
        EXPECT_EQ(std::vector<AX_ELEMENT*>{z.vVertex[0]}, zWork.GetEdgeRelatedVertices(7));

        zWork.RegisterEdgeDirection(z.vEdge[3], 1);
        zWork.RegisterEdgeDirection(z.vEdge[2], -1);
        zWork.RegisterEdgeDirection(z.vEdge[2], -1);
        const std::vector<vuq::KtpDirectedEdge> v = zWork.GetDirectedEdges();
        ASSERT_EQ(bOneSided ? 1u : 2u, v.size());
        if (bOneSided) {
            EXPECT_EQ(z.vEdge[3], v[0].GetEdge());
        } else {
            // Id order: edge 3 before edge 4.
            EXPECT_EQ(z.vEdge[2], v[0].GetEdge());
            EXPECT_EQ(0, v[0].m_iDirection);
            EXPECT_EQ(1, v[1].m_iDirection);
        }
    }
}

// The walk over a volume's shells and a shell's face uses ends where the
// ring comes round; a null parent is an empty walk.
TEST_F(PlaneCutDataTest, ListIteratorWalksOnce)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    int n = 0;
    KelVuqListIterator<AX_LIST_SHELL_TFACE> it;
    for (it.InitToBegin(Shell(z)); it.Get() != nullptr; ++it)
        ++n;
    EXPECT_EQ(6, n);
    it.InitToBegin(nullptr);
    EXPECT_EQ(nullptr, it.Get());
    std::vector<AX_ELEMENT*> vpzFace;
    st_GetVolumeAllTFace(Volume(z), vpzFace);
    EXPECT_EQ(z.vFace, vpzFace);
}

TEST(PlaneCutMatrixTest, MatrixTimesHomogeneousPoint)
{
    const double m[16] = {0, -1, 0, 2, 1, 0, 0, 3, 0, 0, 1, 4, 0, 0, 0, 2};
    const double p[4] = {1, 2, 3, 1};
    double q[4];
    MultiplyMatrixVector4(m, p, q);
    EXPECT_DOUBLE_EQ(0.0, q[0]);
    EXPECT_DOUBLE_EQ(4.0, q[1]);
    EXPECT_DOUBLE_EQ(7.0, q[2]);
    EXPECT_DOUBLE_EQ(2.0, q[3]);
}

} // namespace

namespace {

using namespace plane_cut;

class PlaneCutTrimmingEdgesTest : public solidtest::SolidFixture {};

// A unit cube cut at z = 0.25, one-sided: the four side faces each get one
// section edge, the edges crossing the plane are broken once each, the top
// face is handed back for deletion and one cap face lies in the plane,
// facing along the normal.
TEST_F(PlaneCutTrimmingEdgesTest, CubeSidesGetOneEdgeEachAndOneCap)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    const double o[3] = {0, 0, 0.25}, n[3] = {0, 0, 1};
    double aadBox[2][3] = {{0, 0, 0}, {1, 1, 1}};
    const PlaneCutPlaneData zPlane(-1.0, o, n, aadBox);
    vuq::KtpTrimmingEdgeContainer zContainer;
    std::vector<AX_ELEMENT*> vpzDelete;
    int nCap = 0;
    AX_ELEMENT** apzCap = nullptr;
    ASSERT_EQ(0, st_MakeFaceTrimmingEdgesByPlane(zPlane, Volume(z), 0, 0, nullptr, 1, 1, nullptr, 1, &nCap, &apzCap,
                                                 zContainer, &vpzDelete));
    int nTrimmed = 0;
    AX_ELEMENT** apzTrimmed = nullptr;
    zContainer.GetAllTrimmedFace(&nTrimmed, &apzTrimmed);
    EXPECT_EQ(4, nTrimmed);
    for (int i = 0; i < nTrimmed; ++i) {
        std::vector<vuq::KtpDirectedEdge> v;
        zContainer.GetEdgesForFace(apzTrimmed[i], &v);
        EXPECT_EQ(1u, v.size());
    }
    ASSERT_EQ(1u, vpzDelete.size());
    EXPECT_EQ(1, nCap);
    void* pv = apzTrimmed;
    ax_free(&pv);
    pv = apzCap;
    ax_free(&pv);
}

} // namespace
