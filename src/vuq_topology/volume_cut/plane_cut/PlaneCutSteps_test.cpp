#include "vuq_topology/volume_cut/plane_cut/PlaneCutSteps.h"

#include "vuq_topology/face_shell_check/SolidTestSupport.h"
#include "vuq_topology/volume_cut/retrim/KtpTrimmingEdgeContainer.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

namespace {

using namespace plane_cut;

static_assert(!std::is_copy_constructible<PlaneCutFaceData>::value, "the face record owns its curves");
static_assert(std::is_nothrow_move_constructible<PlaneCutFaceData>::value, "the face record moves");

const double kBox[2][3] = {{0, 0, 0}, {1, 1, 1}};

class PlaneCutStepsTest : public solidtest::SolidFixture {
protected:
    static NF_SURFACE* SurfaceOf(AX_ELEMENT* pzFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFace, &pz));
        return pz;
    }
    // Cube faces in builder order: bottom, top, front (y = 0), right
    // (x = 1), back (y = 1), left (x = 0).
    enum { BOTTOM, TOP, FRONT, RIGHT, BACK, LEFT };
};

// The control net decides: faces wholly beyond the band are above or
// below, faces the plane reaches cross; a face in the plane facing against
// the normal is "reversed".
TEST_F(PlaneCutStepsTest, PositionsOfCubeFaces)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    const double n[3] = {0, 0, 1};
    const struct {
        const char* acName;
        double dZ;
        int aiPos[2];  // bottom, front
    } aCase[] = {
        {"below the cube", -1.0, {POS_ABOVE, POS_ABOVE}},
        {"above the cube", 2.0, {POS_BELOW, POS_BELOW}},
        {"through the middle", 0.5, {POS_BELOW, POS_CROSSING}},
        {"on the bottom", 0.0, {POS_CROSSING, POS_CROSSING}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const double o[3] = {0, 0, c.dZ};
        const PlaneCutPlaneData zPlane(-1.0, o, n, kBox);
        EXPECT_EQ(c.aiPos[0], st_GetSurfacePositionAgainstPlain(zPlane, SurfaceOf(z.vFace[BOTTOM])));
        EXPECT_EQ(c.aiPos[1], st_GetSurfacePositionAgainstPlain(zPlane, SurfaceOf(z.vFace[FRONT])));
    }
    // The bottom faces -z: against the normal +z, along -z.
    for (int bDown = 0; bDown < 2; ++bDown) {
        const double o[3] = {0, 0, 0}, m[3] = {0, 0, bDown ? -1.0 : 1.0};
        const PlaneCutPlaneData zPlane(-1.0, o, m, kBox);
        EXPECT_EQ(!bDown, st_IsFaceReversedPlane(zPlane, zPlane.m_zTol, z.vFace[BOTTOM], 1));
        EXPECT_EQ(bDown == 1, st_IsFaceReversedPlane(zPlane, zPlane.m_zTol, z.vFace[BOTTOM], -1));
    }
}

// A plane through the cube's top: the front face's section runs along its
// top edge, which then stands in for it (no section is kept), registered
// with the sense the cap uses in one-sided work and with 0 in two-sided
// work. The top face lies in the plane facing along the normal; it adds
// no sense of its own, and in two-sided work all its edges.
TEST_F(PlaneCutStepsTest, SectionAlongAnEdgeRegistersTheEdge)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    const double o[3] = {0, 0, 1}, n[3] = {0, 0, 1};
    const PlaneCutPlaneData zPlane(-1.0, o, n, kBox);
    for (int bOneSided = 0; bOneSided < 2; ++bOneSided) {
        SCOPED_TRACE(bOneSided);
        PlaneCutWorkData zWork(bOneSided);
        PlaneCutFaceData* pz = st_PrepareFacePlaneCutData(zPlane, z.vFace[FRONT], bOneSided, zWork);
        ASSERT_NE(nullptr, pz);
        EXPECT_EQ(0, pz->m_nIntCrv);
        EXPECT_EQ(POS_BELOW, pz->m_ePosition);
        std::vector<vuq::KtpDirectedEdge> v = zWork.GetDirectedEdges();
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ(z.vEdge[4], v[0].GetEdge());
        // The front face runs against edge 5 (x increasing at the top);
        // the cap facing +z runs along it.
        EXPECT_EQ(bOneSided ? 1 : 0, v[0].m_iDirection);
        pz = st_PrepareFacePlaneCutData(zPlane, z.vFace[TOP], bOneSided, zWork);
        ASSERT_NE(nullptr, pz);
        EXPECT_EQ(POS_CROSSING, pz->m_ePosition);
        v = zWork.GetDirectedEdges();
        EXPECT_EQ(bOneSided ? 1u : 4u, v.size());
    }
}

// Breaking points along the bottom edge x in [0, 1] (y = z = 0) with the
// spacing g = 0.1: points closer than g to the last kept one go, a point
// within g of the edge's end ends the walk.
TEST_F(PlaneCutStepsTest, BreakingPointSpacing)
{
    const axtest::BrepHandles z = AddBoxBody({0, 0, 0}, {1, 1, 1});
    const double o[3] = {0.5, 0, 0}, n[3] = {1, 0, 0};
    const PlaneCutPlaneData zPlane(-1.0, o, n, kBox);
    AX_ELEMENT* pzEdge = z.vEdge[0];
    auto Points = [](std::initializer_list<double> l) {
        std::list<PlaneCutBreakPoint> v;
        for (double t : l) {
            PlaneCutBreakPoint zp;
            zp.dParam = t;
            zp.adPntOnEdge[0] = zp.adCurveEnd[0] = t;
            v.push_back(zp);
        }
        return v;
    };
    const struct {
        const char* acName;
        std::list<PlaneCutBreakPoint> lz;
        std::vector<double> vd;
    } aCase[] = {
        {"none", Points({}), {}},
        {"one", Points({0.5}), {0.5}},
        {"two close, unsorted", Points({0.55, 0.5}), {0.5}},
        {"two apart", Points({0.7, 0.3}), {0.3, 0.7}},
        {"near the start", Points({0.05, 0.5}), {0.5}},
        {"near the end stops the walk", Points({0.4, 0.95, 0.97}), {0.4}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        const std::vector<double> vd = st_CalcEdgeBreakingPoints(zPlane, 1, 0.1, pzEdge, c.lz);
        ASSERT_EQ(c.vd.size(), vd.size());
        for (size_t i = 0; i < vd.size(); ++i)
            EXPECT_NEAR(c.vd[i], vd[i], 1e-9);
    }
    // Two-sided, a section end 0.2 off the edge at 45 degrees to the plane
    // raises the spacing to 1.25 x 0.2 x tan 45 = 0.25: 0.5 and 0.7 merge.
    std::list<PlaneCutBreakPoint> lz = Points({0.5, 0.7});
    lz.front().adCurveEnd[0] += 0.1414213562;
    lz.front().adCurveEnd[1] += 0.1414213562;
    EXPECT_EQ(2u, st_CalcEdgeBreakingPoints(zPlane, 1, 0.1, pzEdge, lz).size());
    EXPECT_EQ(1u, st_CalcEdgeBreakingPoints(zPlane, 0, 0.1, pzEdge, lz).size());
}

// Three sides of the unit square at z = 0 as an open chain: closed through
// the fourth side when it is given as an edge in the plane, else by a
// straight bridge; either way one cap face of four edges and area 1.
TEST_F(PlaneCutStepsTest, OpenChainClosedByEdgeOrBridge)
{
    for (int bWithEdge = 0; bWithEdge < 2; ++bWithEdge) {
        SCOPED_TRACE(bWithEdge);
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* v[4] = {b.AddVertex({0, 0, 0}), b.AddVertex({1, 0, 0}), b.AddVertex({1, 1, 0}),
                            b.AddVertex({0, 1, 0})};
        AX_ELEMENT* e[4];
        for (int i = 0; i < 4; ++i)
            e[i] = b.AddLineEdge(v[i], v[(i + 1) % 4]);
        AX_ELEMENT* pzShell = b.AddShell(b.AddVolume());
        const double o[3] = {0, 0, 0}, n[3] = {0, 0, 1};
        const PlaneCutPlaneData zPlane(-1.0, o, n, kBox);
        std::vector<AX_ELEMENT*> vpzOnPlane;
        if (bWithEdge)
            vpzOnPlane.push_back(e[3]);
        const std::vector<vuq::KtpDirectedEdge> vzDir{{e[0], 1}, {e[1], 1}, {e[2], 1}};
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        ASSERT_EQ(0, st_CreateShellPlanarFacesFromIntersectionEdges(zPlane, pzShell, nullptr, vpzOnPlane, vzDir, 1,
                                                                    &nFace, &apzFace));
        const std::vector<AX_ELEMENT*> vpzFace = st_Take(nFace, apzFace);
        ASSERT_EQ(1u, vpzFace.size());
        const std::vector<AX_ELEMENT*> vpzLoop = axtest::BrepListOf(vpzFace[0], AX_LIST_FACE_LOOP);
        ASSERT_EQ(1u, vpzLoop.size());
        const std::vector<AX_ELEMENT*> vpzUvc = axtest::BrepListOf(vpzLoop[0], AX_LIST_LOOP_UVC);
        ASSERT_EQ(4u, vpzUvc.size());
        std::set<AX_ELEMENT*> setEdge;
        for (AX_ELEMENT* pzUvc : vpzUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            ASSERT_EQ(0, ax_GetUvcEdge(pzUvc, &pzEdge));
            setEdge.insert(pzEdge);
        }
        EXPECT_EQ(bWithEdge == 1, setEdge.count(e[3]) == 1);
        double dArea = 0;
        const double adMeshTol[2] = {0.01, 5.0};
        ASSERT_EQ(0, ax_CalculateFaceArea(adMeshTol, vpzFace[0], &dArea));
        EXPECT_NEAR(1.0, dArea, 1e-6);
    }
}

// A volume of a body other than the current one is refused before
// anything is cut.
TEST_F(PlaneCutStepsTest, TrimmingRefusesFacesOutsideTheCurrentBody)
{
    const axtest::BrepHandles z1 = AddBoxBody({0, 0, 0}, {1, 1, 1});
    _AX_BODY* pzFirst = m_pzBody;
    AddBoxBody({5, 0, 0}, {1, 1, 1});
    ASSERT_NE(pzFirst, m_pzBody);
    const double o[3] = {0, 0, 0.5}, n[3] = {0, 0, 1};
    const PlaneCutPlaneData zPlane(-1.0, o, n, kBox);
    vuq::KtpTrimmingEdgeContainer zContainer;
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_MakeFaceTrimmingEdgesByPlane(zPlane, Volume(z1), 0, 0, nullptr, 1, 1, nullptr, 1, nullptr,
                                                  nullptr, zContainer, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_MakeFaceTrimmingEdgesByPlane", "pzBody == pzCurrentBody"));
}

} // namespace
