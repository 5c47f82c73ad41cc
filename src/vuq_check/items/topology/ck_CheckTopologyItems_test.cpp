// Loop directions, faces of several regions, bodies of several volumes,
// volumes with voids and narrow volumes on factory bodies: each planted
// defect is recorded on its elements and logged from its record; clean
// bodies record nothing.
#include "vuq_check/items/topology/ck_CheckTopologyItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_uv/ax_cllpar.h"

namespace {

using axtest::BrepEdgeUse;

class TopologyItemsTest : public cktest::CheckItemFixture {
protected:
    void TearDown() override
    {
        ch_SetFlagWriteIdentification(0);
        CheckItemFixture::TearDown();
    }
    // A square of side d at (x0, y0) in the plane z, its edges counter-
    // clockwise about +z.
    std::vector<BrepEdgeUse> Square(axtest::BrepBodyBuilder& b, double x0, double y0, double d, double z, int iSense)
    {
        AX_ELEMENT* v[4] = {b.AddVertex({x0, y0, z}), b.AddVertex({x0 + d, y0, z}), b.AddVertex({x0 + d, y0 + d, z}),
                            b.AddVertex({x0, y0 + d, z})};
        std::vector<BrepEdgeUse> vUse;
        for (int i = 0; i < 4; ++i)
            vUse.push_back({b.AddLineEdge(v[i], v[(i + 1) % 4]), 1});
        if (iSense < 0) {
            std::reverse(vUse.begin(), vUse.end());
            for (BrepEdgeUse& u : vUse)
                u.iSense = -1;
        }
        return vUse;
    }
    static void SetLoopType(AX_ELEMENT* pLoop, int iType)
    {
        axtest::BrepObjectOf<mox::KxmBrepLoop>(pLoop)->SetLoopTypeForVuqInternalUse(iType);
    }
};

TEST_F(TopologyItemsTest, CleanBoxCylinderAndSphereRecordNothing)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddCube(b);
    cktest::AddClosedCylinder(b, 2.0);
    cktest::AddClosedSphere(b, 3.0);
    const std::initializer_list<int32_t> kIds = {AX_CHECK_LOOP_DIRECTION, AX_CHECK_FACE_MULTI_REGION,
                                                 AX_CHECK_VOLUME_VOID};
    for (int32_t iId : kIds)
        ASSERT_EQ(0, ck_SetCheckSwitch(iId, 1));
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    for (int32_t iId : kIds)
        EXPECT_TRUE(Related(iId).empty()) << iId;
    // Three closed volumes make one body of several volumes, owned by the
    // body and related to nothing.
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckBodyMultiVolume(m_pzBody, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(std::vector<std::vector<AX_ELEMENT*>>{{}}, Related(AX_CHECK_BODY_MULTI_VOLUME));
    AX_ELEMENT* pBody = nullptr;
    ASSERT_EQ(0, ck_GetErrorInfoBodyMultiVolume(Records(AX_CHECK_BODY_MULTI_VOLUME)[0], &pBody));
    EXPECT_EQ(m_pzBody, pBody);
    EXPECT_EQ("    Body ID[" + Id(m_pzBody) + "]\n", Log(AX_CHECK_BODY_MULTI_VOLUME));
}

// The loop of a face whose plane is parametrised with u along y and v along
// x runs clockwise in UV though counter-clockwise about the normal: an
// outer loop against its role. A box face's loop typed inner runs the
// wrong way too; typed -1 it is the face's first outer loop and right.
TEST_F(TopologyItemsTest, LoopsRunningAgainstTheirRole)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    AX_ELEMENT* v[4] = {b.AddVertex({0, 0, 5}), b.AddVertex({1, 0, 5}), b.AddVertex({1, 1, 5}),
                        b.AddVertex({0, 1, 5})};
    std::vector<fptest::UvcUse> vUse;
    const std::array<double, 2> aUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i)
        vUse.push_back({b.AddLineEdge(v[i], v[(i + 1) % 4]), 1, aUv[i], aUv[(i + 1) % 4], 0});
    AX_ELEMENT* pMirrored = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()),
                                                     geotest::Plane({0, 0, 5}, {0, 1, 0}, {1, 0, 0}), vUse);
    AX_ELEMENT* pMirroredLoop = axtest::BrepListOf(pMirrored, AX_LIST_FACE_LOOP)[0];
    AX_ELEMENT* pInner = axtest::BrepListOf(z.vFace[0], AX_LIST_FACE_LOOP)[0];
    SetLoopType(pInner, 1);
    SetLoopType(axtest::BrepListOf(z.vFace[1], AX_LIST_FACE_LOOP)[0], -1);
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_LOOP_DIRECTION, 1));
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    const std::vector<AX_ELEMENT*> vRecorded = [&] {
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pAttr : Records(AX_CHECK_LOOP_DIRECTION)) {
            AX_ELEMENT* pLoop = nullptr;
            EXPECT_EQ(0, ck_GetErrorInfoLoopDirection(pAttr, &pLoop));
            v.push_back(pLoop);
        }
        return v;
    }();
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pInner, pMirroredLoop}), vRecorded);
    // Each record relates the face first, then the loop's edges.
    const std::vector<std::vector<AX_ELEMENT*>> vRelated = Related(AX_CHECK_LOOP_DIRECTION);
    ASSERT_EQ(2u, vRelated.size());
    EXPECT_EQ(5u, vRelated[1].size());
    EXPECT_EQ(pMirrored, vRelated[1][0]);
    // The built-in line has no line end: two records make one line.
    EXPECT_EQ(",," + Id(pInner) + "," + Id(z.vFace[0]) + ",," + Id(pMirroredLoop) + "," + Id(pMirrored),
              Log(AX_CHECK_LOOP_DIRECTION));
    double dArea = 0.0;
    ASSERT_EQ(0, ax_cllpar(AX_CLLPAR_SIGNED_AREA, pMirroredLoop, &dArea));
    EXPECT_LT(dArea, 0.0);
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckLoopDirection(axtest::BrepListOf(z.vFace[2], AX_LIST_FACE_LOOP)[0], &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(11, ck_CheckLoopDirection(nullptr, &bFound));
    EXPECT_EQ(1, ck_WriteLogLoopDirection(Records(AX_CHECK_LOOP_DIRECTION)[0], nullptr));
}

// A loop whose UV curves lost their geometry gets them again before its
// direction is judged.
TEST_F(TopologyItemsTest, LoopDirectionMakesMissingUvCurves)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles z = axtest::AddCube(b);
    AX_ELEMENT* pLoop = axtest::BrepListOf(z.vFace[3], AX_LIST_FACE_LOOP)[0];
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC);
    for (AX_ELEMENT* pUvc : vUvc)
        axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->SetGeometryStatusForVuqInternalUse(0);
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckLoopDirection(pLoop, &bFound));
    EXPECT_EQ(0, bFound);
    for (AX_ELEMENT* pUvc : axtest::BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pz2D));
        EXPECT_NE(0, iStatus);
        EXPECT_NE(nullptr, pz2D);
    }
}

// A face of two outer loops has two regions; one outer loop with three
// holes is one region.
TEST_F(TopologyItemsTest, FacesOfSeveralRegions)
{
    axtest::BrepBodyBuilder b = Builder();
    AX_ELEMENT* pShell = b.AddShell(b.AddVolume());
    AX_ELEMENT* pTwo = b.AddPlanarFace(pShell, Square(b, 0, 0, 1, 0, 1));
    b.AddLoop(pTwo, Square(b, 0.25, 0.25, 0.5, 0, 1), 0);
    AX_ELEMENT* pHoles = b.AddPlanarFace(pShell, Square(b, 0, 0, 4, 2, 1));
    for (double x : {0.5, 1.5, 2.5})
        b.AddLoop(pHoles, Square(b, x, 0.5, 0.5, 2, -1), 1);
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_FACE_MULTI_REGION, 1));
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{pTwo}}), Related(AX_CHECK_FACE_MULTI_REGION));
    EXPECT_EQ("    Face ID[" + Id(pTwo) + "]\n", Log(AX_CHECK_FACE_MULTI_REGION));
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckFaceMultiRegion(pHoles, &bFound));
    EXPECT_EQ(0, bFound);
}

// Two closed volumes make a body of several volumes; a closed and an open
// one, or one volume, do not.
TEST_F(TopologyItemsTest, BodiesOfSeveralClosedVolumes)
{
    struct Case {
        const char* acName;
        int nCube;
        unsigned uSecondFaces;
        int bFound;
    };
    for (const Case& c : {Case{"one volume", 1, 0, 0}, Case{"a closed and an open volume", 2,
                                                            axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP, 0},
                          Case{"two closed volumes", 2, axtest::BREP_CUBE_ALL, 1}}) {
        SCOPED_TRACE(c.acName);
        m_pzBody = reinterpret_cast<AX_ELEMENT*>(NewBody());
        axtest::BrepBodyBuilder b = Builder();
        axtest::AddCube(b);
        if (c.nCube == 2)
            axtest::AddCube(b, {3, 0, 0}, 1.0, c.uSecondFaces);
        ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_BODY_MULTI_VOLUME, 1));
        EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
        EXPECT_EQ(static_cast<size_t>(c.bFound), Records(AX_CHECK_BODY_MULTI_VOLUME).size());
    }
}

// A cube with a closed cube inside its volume has a void; an inner shell
// that is open, or not known to be closed, makes none.
TEST_F(TopologyItemsTest, VolumesWithVoids)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles zOuter = axtest::AddCube(b, {0, 0, 0}, 4.0);
    const axtest::BrepHandles zInner = axtest::AddCube(b, {1, 1, 1}, 1.0, axtest::BREP_CUBE_ALL, zOuter.vVolume[0]);
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_VOLUME_VOID, 1));
    EXPECT_EQ(0, ck_CheckAllInBody(m_pzBody));
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{zOuter.vVolume[0]}}), Related(AX_CHECK_VOLUME_VOID));
    EXPECT_EQ(",," + Id(zOuter.vVolume[0]) + "\n", Log(AX_CHECK_VOLUME_VOID));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(1));
    EXPECT_EQ(",," + Id(zOuter.vVolume[0]) + ",\n", Log(AX_CHECK_VOLUME_VOID));
    ASSERT_EQ(0, ch_SetFlagWriteIdentification(2));
    EXPECT_EQ(",,<*>,<*>,<->,\n", Log(AX_CHECK_VOLUME_VOID));
    for (int iState : {0, -1}) {
        ASSERT_EQ(0, ax_SetShellOpenClose(zInner.vShell[0], iState));
        int bFound = -1;
        EXPECT_EQ(0, ck_CheckVolumeVoid(zOuter.vVolume[0], &bFound));
        EXPECT_EQ(0, bFound) << iState;
    }
}

// A slab 0.001 thick is narrower than 0.01 everywhere; a unit cube is not.
TEST_F(TopologyItemsTest, EntirelyNarrowVolumes)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles zSlab = axtest::AddBox(b, {0, 0, 0}, {1, 1, 0.001});
    axtest::AddCube(b, {3, 0, 0});
    EXPECT_EQ(0, ck_CheckVolumeEntirelyNarrowInBody(m_pzBody, 0.01));
    EXPECT_EQ((std::vector<std::vector<AX_ELEMENT*>>{{zSlab.vVolume[0]}}), Related(AX_CHECK_VOLUME_ENTIRELY_NARROW));
    EXPECT_EQ(",," + Id(zSlab.vVolume[0]) + "\n", Log(AX_CHECK_VOLUME_ENTIRELY_NARROW));
    EXPECT_EQ(1, ck_WriteLogVolumeEntirelyNarrow(nullptr, stdout));
    int bFound = -1;
    EXPECT_EQ(1, ck_CheckVolumeEntirelyNarrow(zSlab.vVolume[0], 0.0, &bFound));
    EXPECT_EQ(0, bFound);
}

} // namespace
