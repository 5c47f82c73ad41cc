// Check 192 on the unit cube: the front face (y = 0) whose UV curve of the
// upright edge at x = 1 is moved 0.05 into the face, and the clean cube.
#include "vuq_check/items/ck_CheckLoopGapWithUv3d.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/items/UvLoopGapTestSupport.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"
#include "vuq_element/factory/ax_HandleErrorAttriuteLocation.h"
#include "vuq_utility/KutAxBlock.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kShift = 0.05;

class CheckLoopGapWithUv3dTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        m_zCube = axtest::AddCube(zBuilder);
    }
    void TearDown() override
    {
        ch_SetFlagCheckOnlyElemWithGeomOrigin(0);
        ch_SetFlagWriteErrorLocation(0);
        ch_SetFlagWriteIdentification(0);
        erClear();
        BrepBodyFixture::TearDown();
    }

    AX_ELEMENT* Front() const { return m_zCube.vFace[2]; }
    AX_ELEMENT* FrontLoop() const { return axtest::BrepListOf(Front(), AX_LIST_FACE_LOOP).at(0); }
    // Front loop: e1 (v1 -> v2), e10 (v2 -> v6), e5 reversed, e9 reversed.
    AX_ELEMENT* Edge(int i) const { return m_zCube.vEdge.at(static_cast<size_t>(i - 1)); }
    AX_ELEMENT* Vertex(int i) const { return m_zCube.vVertex.at(static_cast<size_t>(i - 1)); }
    AX_ELEMENT* FrontUvc(int iEdge) const
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcFromFaceAndEdge(Front(), Edge(iEdge), &p));
        return p;
    }

    // Check 192 on the front loop: what it found and what it recorded.
    int Check(double dTol, std::vector<AX_ELEMENT*>* pvRecord = nullptr)
    {
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckLoopGapWithUv3d(FrontLoop(), dTol, &bFound));
        std::vector<AX_ELEMENT*> v = uvgaptest::Records(Front(), AX_CHECK_LOOP_GAP_WITH_UV3D);
        if (pvRecord != nullptr)
            *pvRecord = v;
        else
            for (AX_ELEMENT* pAttr : v)
                EXPECT_EQ(0, ax_delatr(&pAttr));
        EXPECT_EQ(v.empty() ? 0 : 1, bFound);
        return static_cast<int>(v.size());
    }

    static std::vector<AX_ELEMENT*> Related(AX_ELEMENT* pAttr)
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAttrAllElements(pAttr, &n, z.Out()));
        return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + (z.Get() != nullptr ? n : 0));
    }
    static double GapOf(AX_ELEMENT* pAttr)
    {
        KutAxBlock<char> zText;
        EXPECT_EQ(0, ax_GetAttrData(pAttr, 0, zText.Out()));
        return zText.Get() != nullptr ? std::strtod(zText.Get(), nullptr) : -1.0;
    }

    _AX_BODY* m_pzBody = nullptr;
    axtest::BrepHandles m_zCube;
};

// The moved curve leaves 0.05 at each of its ends: one record at the
// corner v2 (relating the face, v2 once, e1 and e10) and one at v6 (the
// face, v6, e10 and e5). The clean cube gives none on any face.
TEST_F(CheckLoopGapWithUv3dTest, MovedUvCurveGivesARecordAtEachEnd)
{
    for (AX_ELEMENT* pFace : m_zCube.vFace)
        EXPECT_EQ(0, uvgaptest::LoopGaps(pFace, 0.0));
    uvgaptest::ShiftUvc(FrontUvc(10), kShift);
    std::vector<AX_ELEMENT*> vRecord;
    ASSERT_EQ(2, Check(0.01, &vRecord));
    const std::vector<std::vector<AX_ELEMENT*>> vWant = {{Front(), Vertex(2), Edge(1), Edge(10)},
                                                         {Front(), Vertex(6), Edge(10), Edge(5)}};
    std::vector<std::vector<AX_ELEMENT*>> vGot;
    for (AX_ELEMENT* pAttr : vRecord) {
        vGot.push_back(Related(pAttr));
        EXPECT_NEAR(kShift, GapOf(pAttr), 1e-9);
    }
    if (vGot.size() == 2 && vGot[0] != vWant[0])
        std::swap(vGot[0], vGot[1]);
    EXPECT_EQ(vWant, vGot);
    // The other faces keep their loops closed.
    for (AX_ELEMENT* pFace : m_zCube.vFace) {
        if (pFace != Front()) {
            EXPECT_EQ(0, uvgaptest::LoopGaps(pFace, 0.01)) << axtest::BrepIdOf(pFace);
        }
    }
}

// Only a gap strictly above the threshold is recorded.
TEST_F(CheckLoopGapWithUv3dTest, GapEqualToTheThresholdIsNotRecorded)
{
    uvgaptest::ShiftUvc(FrontUvc(10), kShift);
    std::vector<AX_ELEMENT*> vRecord;
    ASSERT_EQ(2, Check(0.0, &vRecord));
    const double dGap = GapOf(vRecord[0]);
    for (AX_ELEMENT* pAttr : vRecord)
        ASSERT_EQ(0, ax_delatr(&pAttr));
    EXPECT_EQ(0, Check(dGap));
    EXPECT_EQ(2, Check(dGap * (1 - 1e-9)));
    EXPECT_EQ(0, Check(0.06));
}

// A UV curve without 2D geometry is not computed: it is logged and passed
// over, and the other curves of the loop are still measured.
TEST_F(CheckLoopGapWithUv3dTest, UvCurveWithoutGeometryIsPassedOver)
{
    uvgaptest::ShiftUvc(FrontUvc(10), kShift);
    ASSERT_EQ(0, ax_RemoveUvc2DGeometry(FrontUvc(1)));
    std::vector<AX_ELEMENT*> vRecord;
    ASSERT_EQ(1, Check(0.01, &vRecord));
    EXPECT_EQ((std::vector<AX_ELEMENT*>{Front(), Vertex(6), Edge(10), Edge(5)}), Related(vRecord[0]));
    int iStatus = 9;
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(FrontUvc(1), &iStatus, &pz));
    EXPECT_EQ(0, iStatus);
    int32_t n = -1;
    EXPECT_EQ(0, erGetNum(&n));
    EXPECT_EQ(0, n);
}

// Under the geometry-origin restriction a UV curve of unknown origin is
// measured on its edge's 3D curve, one of origin 1 or 2 on its UV geometry.
TEST_F(CheckLoopGapWithUv3dTest, GeometryOriginChoosesWhatIsMeasured)
{
    uvgaptest::ShiftUvc(FrontUvc(10), kShift);
    ASSERT_EQ(0, ch_SetFlagCheckOnlyElemWithGeomOrigin(1));
    EXPECT_EQ(0, Check(0.01));
    for (int iOrigin : {1, 2}) {
        for (AX_ELEMENT* pUvc : axtest::BrepListOf(FrontLoop(), AX_LIST_LOOP_UVC))
            ASSERT_EQ(0, ax_SetUvcGeometryOrigin(pUvc, iOrigin));
        EXPECT_EQ(2, Check(0.01)) << iOrigin;
    }
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(FrontLoop(), AX_LIST_LOOP_UVC))
        ASSERT_EQ(0, ax_SetUvcGeometryOrigin(pUvc, 3));
    EXPECT_EQ(0, Check(0.01));
}

// With WriteErrorLocation a record carries the end of the first curve.
TEST_F(CheckLoopGapWithUv3dTest, RecordCarriesTheLocationWhenAsked)
{
    uvgaptest::ShiftUvc(FrontUvc(10), kShift);
    std::vector<AX_ELEMENT*> vRecord;
    ASSERT_EQ(2, Check(0.01, &vRecord));
    double adAt[3] = {0, 0, 0};
    for (AX_ELEMENT* pAttr : vRecord) {
        EXPECT_EQ(-1, ax_GetErrorAttributeLocation(pAttr, adAt));
        ASSERT_EQ(0, ax_delatr(&pAttr));
    }
    ASSERT_EQ(0, ch_SetFlagWriteErrorLocation(1));
    ASSERT_EQ(2, Check(0.01, &vRecord));
    std::vector<std::vector<double>> vAt;
    for (AX_ELEMENT* pAttr : vRecord) {
        ASSERT_EQ(0, ax_GetErrorAttributeLocation(pAttr, adAt));
        vAt.push_back({adAt[0], adAt[1], adAt[2]});
    }
    // The end of e1 at v2 (1, 0, 0), and the moved curve's end (0.95, 0, 1).
    ASSERT_EQ(2u, vAt.size());
    if (vAt[0][2] > 0.5)
        std::swap(vAt[0], vAt[1]);
    const std::vector<double> vAtV2 = {1, 0, 0}, vAtTop = {1 - kShift, 0, 1};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(vAtV2[k], vAt[0][k], 1e-9);
        EXPECT_NEAR(vAtTop[k], vAt[1][k], 1e-9);
    }
}

TEST_F(CheckLoopGapWithUv3dTest, NullInputsAreRefused)
{
    int bFound = 7;
    EXPECT_EQ(1, ck_CheckLoopGapWithUv3d(nullptr, 0.01, &bFound));
    EXPECT_EQ(1, ck_CheckLoopGapWithUv3d(FrontLoop(), 0.01, nullptr));
    erClear();
}

// The body walk finds the same two gaps; each log line is made of its
// record: the ids in the order vertex, edge, vertex, edge, face (form 0),
// the first vertex's position (form 2).
TEST_F(CheckLoopGapWithUv3dTest, BodyWalkAndLogLines)
{
    uvgaptest::ShiftUvc(FrontUvc(10), kShift);
    ASSERT_EQ(0, ck_CheckLoopGapWithUv3dInBody(m_pzBody, 0.01));
    const std::vector<AX_ELEMENT*> vRecord = uvgaptest::Records(Front(), AX_CHECK_LOOP_GAP_WITH_UV3D);
    ASSERT_EQ(2u, vRecord.size());
    auto id = [](AX_ELEMENT* p) { return std::to_string(axtest::BrepIdOf(p)); };
    auto log = [&](int iForm) {
        EXPECT_EQ(0, ch_SetFlagWriteIdentification(static_cast<unsigned>(iForm)));
        std::vector<std::string> v;
        for (AX_ELEMENT* pAttr : vRecord) {
            FILE* pz = std::tmpfile();
            EXPECT_EQ(0, ck_WriteLogLoopGapWithUv3d(pAttr, pz));
            std::rewind(pz);
            char ac[512] = {};
            v.emplace_back(std::fgets(ac, sizeof ac, pz) != nullptr ? ac : "");
            std::fclose(pz);
        }
        ch_SetFlagWriteIdentification(0);
        std::sort(v.begin(), v.end());
        return v;
    };
    std::vector<std::string> vWant = {
        "    Vertex ID[" + id(Vertex(2)) + "], Edge ID[" + id(Edge(1)) + "], Vertex ID[" + id(Vertex(2)) +
            "], Edge ID[" + id(Edge(10)) + "], Face ID[" + id(Front()) + "], Gap = (0.050000) \n",
        "    Vertex ID[" + id(Vertex(6)) + "], Edge ID[" + id(Edge(10)) + "], Vertex ID[" + id(Vertex(6)) +
            "], Edge ID[" + id(Edge(5)) + "], Face ID[" + id(Front()) + "], Gap = (0.050000) \n"};
    std::sort(vWant.begin(), vWant.end());
    EXPECT_EQ(vWant, log(0));
    EXPECT_EQ((std::vector<std::string>{",,<*>,<*>,<*>,,1.000000,0.000000,0.000000,,Gap: 0.050000 [mm].\n",
                                        ",,<*>,<*>,<*>,,1.000000,0.000000,1.000000,,Gap: 0.050000 [mm].\n"}),
              log(2));
    EXPECT_EQ(1, ck_WriteLogLoopGapWithUv3d(nullptr, stdout));
    EXPECT_EQ(2, ck_WriteLogLoopGapWithUv3d(vRecord[0], nullptr));
    EXPECT_EQ(1, ck_CheckLoopGapWithUv3dInBody(nullptr, 0.01));
    erClear();
}

}  // namespace
