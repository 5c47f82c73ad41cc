#include "vuq_check/items/connections/ck_ConnectionItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

class ConnectionItemsTest : public cktest::CheckItemFixture {
protected:
    // The point of the edge's curve at t.
    static std::array<double, 3> At(AX_ELEMENT* pEdge, double t)
    {
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetEdgeGeometryPtr(pEdge, &pz));
        double adTol[3];
        EXPECT_EQ(0, ax_GetTol(adTol));
        std::array<double, 3> a{};
        EXPECT_EQ(0, ax_gtptvc(adTol, 0, t, pz, a.data(), nullptr, nullptr));
        return a;
    }
};

// Nothing on a closed box: its vertices lie apart, its edges meet only at
// vertices, its faces meet at right angles.
TEST_F(ConnectionItemsTest, AClosedBoxRecordsNothing)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b);
    EXPECT_EQ(0, ck_CheckVerticesConcentratedInBody(m_pzBody, 0.5));
    EXPECT_EQ(0, ck_CheckEdgesCoincidentPoint(m_pzBody, 0.01));
    EXPECT_EQ(0, ck_CheckFacesAcuteConnectionInBody(m_pzBody, 80.0));
    for (int32_t iId : {AX_CHECK_VERTICES_CONCENTRATED, AX_CHECK_EDGES_COINCIDENT_POINT, AX_CHECK_FACES_ACUTE_CONNECTION})
        EXPECT_TRUE(Records(iId).empty()) << iId;
}

// Three vertices within the distance of each other end in one record of
// all three; a pair exactly the distance apart is not concentrated; each
// log line comes from its record.
TEST_F(ConnectionItemsTest, CloseVerticesFormOneClusterRecord)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* v1 = b.AddVertex({5, 0, 0});
    AX_ELEMENT* v2 = b.AddVertex({5.2, 0, 0});
    AX_ELEMENT* v3 = b.AddVertex({5, 0.2, 0});
    b.AddVertex({8, 0, 0});
    b.AddVertex({8.5, 0, 0});  // exactly 0.5 from the one before
    EXPECT_EQ(0, ck_CheckVerticesConcentratedInBody(m_pzBody, 0.5));
    const auto vv = Related(AX_CHECK_VERTICES_CONCENTRATED);
    ASSERT_EQ(1u, vv.size());
    EXPECT_EQ((std::set<AX_ELEMENT*>{v1, v2, v3}), std::set<AX_ELEMENT*>(vv[0].begin(), vv[0].end()));
    std::vector<std::string> vId;
    for (AX_ELEMENT* p : vv[0])
        vId.push_back(Id(p));
    EXPECT_EQ(",,3," + vId[0] + "," + vId[1] + "," + vId[2] + "\n", Log(AX_CHECK_VERTICES_CONCENTRATED));
    // A second run finds every pair inside the record and leaves it alone.
    EXPECT_EQ(0, ck_CheckVerticesConcentratedInBody(m_pzBody, 0.5));
    EXPECT_EQ(1u, Records(AX_CHECK_VERTICES_CONCENTRATED).size());
    int bFound = 1;
    EXPECT_EQ(1, ck_CheckVerticesConcentrated(v1, v2, 0.5, nullptr));
    EXPECT_EQ(0, ck_CheckVerticesConcentrated(v1, v2, 0.5, &bFound));
    EXPECT_EQ(0, bFound);
}

// A second box in the volume of the first crosses two of its edges in
// their middles: one record per pair with the parameters of the crossing.
// A wire edge across the first box is in no volume and never compared.
TEST_F(ConnectionItemsTest, EdgesOfOneVolumeCrossingAreRecordedWithTheirParameters)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles zA = axtest::AddCube(b);
    axtest::AddCube(b, {0.5, -1, -0.5}, 1.0, axtest::BREP_CUBE_ALL, zA.vVolume[0]);
    AX_ELEMENT* pWire = b.AddLineEdge(b.AddVertex({0.5, -0.5, 0.5}), b.AddVertex({0.5, 0.5, 0.5}));
    (void)pWire;
    ASSERT_EQ(0, ck_CheckEdgesCoincidentPoint(m_pzBody, 0.01));
    std::vector<std::array<double, 3>> vPoint;
    for (AX_ELEMENT* pAttr : Records(AX_CHECK_EDGES_COINCIDENT_POINT)) {
        AX_ELEMENT *p1 = nullptr, *p2 = nullptr;
        int n = 0;
        double *pd1 = nullptr, *pd2 = nullptr;
        ASSERT_EQ(0, ck_GetErrorInfoEdgesCoincidentPoint(pAttr, &p1, &p2, &n, &pd1, &pd2));
        ASSERT_EQ(1, n);
        EXPECT_NE(pWire, p1);
        EXPECT_NE(pWire, p2);
        // Both parameters name the same point.
        const auto a = At(p1, pd1[0]), c = At(p2, pd2[0]);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(a[k], c[k], 1e-3);
        vPoint.push_back(a);
        EXPECT_EQ(",," + Id(p1) + "," + Id(p2) + ",1," + [&] {
            char ac[64];
            std::snprintf(ac, sizeof ac, "%lf,%lf\n", pd1[0], pd2[0]);
            return std::string(ac);
        }(), [&] {
            FILE* pz = std::tmpfile();
            EXPECT_EQ(0, ck_WriteLogEdgesCoincidentPoint(pAttr, pz));
            std::rewind(pz);
            char ac[256] = "";
            EXPECT_NE(nullptr, std::fgets(ac, sizeof ac, pz));
            std::fclose(pz);
            return std::string(ac);
        }());
        void* pv = pd1;
        ax_free(&pv);
        pv = pd2;
        ax_free(&pv);
    }
    ASSERT_EQ(2u, vPoint.size());
    std::sort(vPoint.begin(), vPoint.end());
    const std::array<double, 3> aExpect[2] = {{0.5, 0, 0}, {1, 0, 0.5}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(aExpect[i][k], vPoint[static_cast<size_t>(i)][k], 1e-3);
}

// A box on top of another in one volume: the edges they share in position
// coincide without a common vertex and are recorded without points.
TEST_F(ConnectionItemsTest, CoincidingEdgesAreRecordedAsDuplicatedCurves)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles zA = axtest::AddCube(b);
    axtest::AddCube(b, {0, 0, 1}, 1.0, axtest::BREP_CUBE_ALL, zA.vVolume[0]);
    ASSERT_EQ(0, ck_CheckEdgesCoincidentPoint(m_pzBody, 0.01));
    int nDuplicate = 0;
    for (AX_ELEMENT* pAttr : Records(AX_CHECK_EDGES_COINCIDENT_POINT)) {
        AX_ELEMENT *p1 = nullptr, *p2 = nullptr;
        int n = -1;
        ASSERT_EQ(0, ck_GetErrorInfoEdgesCoincidentPoint(pAttr, &p1, &p2, &n, nullptr, nullptr));
        if (n == 0) {
            ++nDuplicate;
            EXPECT_NE(Log(AX_CHECK_EDGES_COINCIDENT_POINT).find(",," + Id(p1) + "," + Id(p2) + ",Duplicated curves\n"),
                      std::string::npos);
        }
    }
    EXPECT_EQ(4, nDuplicate);
}

// A block whose front face leans 6.34 degrees off its bottom: the edge
// between them is recorded with that angle, the right angles of the other
// edges are not, and an edge with one UV curve is never tested.
TEST_F(ConnectionItemsTest, SharpFaceAngleIsRecordedOnItsEdge)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddHexahedron(
        b, {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.9, 0.1}, {1, 0.9, 0.1}, {1, 1, 0.1}, {0, 1, 0.1}}});
    const double dExpect = std::atan2(0.1, 0.9) * 180.0 / M_PI;
    ASSERT_EQ(0, ck_CheckFacesAcuteConnectionInBody(m_pzBody, 10.0));
    const auto vv = Related(AX_CHECK_FACES_ACUTE_CONNECTION);
    ASSERT_EQ(1u, vv.size());
    ASSERT_EQ(1u, vv[0].size());
    EXPECT_EQ(z.vEdge[0], vv[0][0]);
    AX_ELEMENT* pEdge = nullptr;
    double dAngle = 0.0, dParam = -1.0, adPoint[6];
    ASSERT_EQ(0, ck_GetErrorInfoFacesAcuteConnection(Records(AX_CHECK_FACES_ACUTE_CONNECTION)[0], &pEdge, &dAngle,
                                                     &dParam, adPoint));
    EXPECT_NEAR(dExpect, dAngle, 1e-6);
    EXPECT_GE(dParam, 0.0);
    EXPECT_LE(dParam, 1.0);
    const std::string str = Log(AX_CHECK_FACES_ACUTE_CONNECTION);
    char ac[128];
    std::snprintf(ac, sizeof ac, ",,%s,%s,%s,%lf,%lf", Id(z.vEdge[0]).c_str(), Id(z.vFace[0]).c_str(),
                  Id(z.vFace[2]).c_str(), dAngle, dParam);
    EXPECT_EQ(0u, str.find(ac)) << str;
    EXPECT_EQ('\n', str.back());

    int bFound = 0;
    EXPECT_EQ(0, ck_CheckFacesAcuteConnection(z.vEdge[0], 100.0, &bFound));
    EXPECT_EQ(1, bFound);
}

TEST_F(ConnectionItemsTest, EdgesWithOneUseAreNotMeasured)
{
    axtest::BrepBodyBuilder b = Builder();
    const unsigned uNoTop = axtest::BREP_CUBE_ALL & ~2u;
    axtest::AddCube(b, {0, 0, 0}, 1.0, uNoTop);
    ASSERT_EQ(0, ck_CheckFacesAcuteConnectionInBody(m_pzBody, 100.0));
    // Every right-angled edge of two faces: 12 less the 4 round the opening.
    EXPECT_EQ(8u, Records(AX_CHECK_FACES_ACUTE_CONNECTION).size());
}

// A user interrupt ends the pair walks with 99 before a pair is recorded.
TEST_F(ConnectionItemsTest, AnInterruptEndsThePairWalks)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles zA = axtest::AddCube(b);
    axtest::AddCube(b, {0, 0, 1}, 1.0, axtest::BREP_CUBE_ALL, zA.vVolume[0]);
    const AX_INTERRUPT_CALLBACK pfSaved = ax_SetInterruptCallback([] { return 1; });
    EXPECT_EQ(99, ck_CheckVerticesConcentratedInBody(m_pzBody, 0.01));
    EXPECT_EQ(AX_INTERRUPT_ABORTED, ax_GetInterruptStatus());
    EXPECT_EQ(99, ck_CheckEdgesCoincidentPoint(m_pzBody, 0.01));
    ax_SetInterruptCallback(pfSaved);
    ax_SetInterruptStatus(0);
    EXPECT_TRUE(Records(AX_CHECK_VERTICES_CONCENTRATED).empty());
    EXPECT_TRUE(Records(AX_CHECK_EDGES_COINCIDENT_POINT).empty());
    // Uninterrupted, the four pairs of stacked vertices form four records.
    EXPECT_EQ(0, ck_CheckVerticesConcentratedInBody(m_pzBody, 0.01));
    EXPECT_EQ(4u, Records(AX_CHECK_VERTICES_CONCENTRATED).size());
}

// The forms of the WriteIdentification flag for a sharp face angle: ids
// and values (0), with the identifications (1), the point on the edge and
// the angle in words (2).
TEST_F(ConnectionItemsTest, SharpFaceAngleLogFollowsTheIdentificationForm)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddHexahedron(
        b, {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0.9, 0.1}, {1, 0.9, 0.1}, {1, 1, 0.1}, {0, 1, 0.1}}});
    ASSERT_EQ(0, ck_CheckFacesAcuteConnectionInBody(m_pzBody, 10.0));
    AX_ELEMENT* pEdge = nullptr;
    double dAngle = 0.0, dParam = 0.0, ad[6];
    ASSERT_EQ(0, ck_GetErrorInfoFacesAcuteConnection(Records(AX_CHECK_FACES_ACUTE_CONNECTION).at(0), &pEdge, &dAngle,
                                                     &dParam, ad));
    const std::string strIds = Id(z.vEdge[0]) + "," + Id(z.vFace[0]) + "," + Id(z.vFace[2]);
    char ac[3][400];
    std::snprintf(ac[0], sizeof ac[0], ",,%s,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", strIds.c_str(), dAngle, dParam, ad[0],
                  ad[1], ad[2], ad[3], ad[4], ad[5]);
    std::snprintf(ac[1], sizeof ac[1], ",,%s,,,,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", strIds.c_str(), dAngle, dParam,
                  ad[0], ad[1], ad[2], ad[3], ad[4], ad[5]);
    const std::array<double, 3> p = At(pEdge, dParam);
    std::snprintf(ac[2], sizeof ac[2], ",,<*>,<*>,<*>,,%lf,%lf,%lf,,Angle: %lf [deg].\n", p[0], p[1], p[2], dAngle);
    for (unsigned uForm = 0; uForm < 3; ++uForm) {
        SCOPED_TRACE(uForm);
        ASSERT_EQ(0, ch_SetFlagWriteIdentification(uForm));
        EXPECT_EQ(ac[uForm], Log(AX_CHECK_FACES_ACUTE_CONNECTION));
    }
}

TEST_F(ConnectionItemsTest, WritersRefuseANullStream)
{
    EXPECT_EQ(1, ck_WriteLogVerticesConcentrated(nullptr, nullptr));
    EXPECT_EQ(1, ck_WriteLogEdgesCoincidentPoint(nullptr, nullptr));
    EXPECT_EQ(1, ck_WriteLogFacesAcuteConnection(nullptr, nullptr));
}

} // namespace
