// The small-geometry items on factory bodies with the planted defect: an
// edge curve with two knots 1e-7 apart, a surface with two U knots that
// close, a bilinear patch whose last U side has shrunk to half a
// thousandth, and a thin plate whose four sides are tiny faces; nothing on
// a clean cube; the log lines from the records.
#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_check/framework/ck_CheckAllInBody.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"

#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SmallGeometryItemsTest : public cktest::CheckItemFixture {
protected:
    void TearDown() override
    {
        ck_SetKnotGapLowerBound(-1.0);
        ch_SetFlagWriteIdentification(0);
        for (NF_SURFACE*& pz : m_vpzOwned)
            nfFreNbf(&pz);
        CheckItemFixture::TearDown();
    }
    // A trimmed surface of the body over its own copy of the surface.
    AX_ELEMENT* BareTSur(NF_SURFACE* pz)
    {
        m_vpzOwned.push_back(pz);
        EXPECT_EQ(0, ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(m_pzBody)));
        AX_ELEMENT* pzSurf = nullptr;
        EXPECT_EQ(0, ax_CreateSurface(0, 1, 1, -1, 0, pz, &pzSurf));
        int iId = 0;
        EXPECT_EQ(0, ax_mxtsid2(&iId));
        AX_ELEMENT* pzTSur = nullptr;
        EXPECT_EQ(0, ax_cretsr(iId + 1, pzSurf, &pzTSur));
        return pzTSur;
    }
    // A bilinear patch on four corners P00, P01, P10, P11 (first index u),
    // order 2 both ways.
    static NF_SURFACE* Bilinear(const std::array<double, 12>& ad)
    {
        const double adKnot[4] = {0, 0, 1, 1};
        std::vector<double> v;
        for (int i = 0; i < 4; ++i)
            v.insert(v.end(), {ad[3 * i], ad[3 * i + 1], ad[3 * i + 2], 1.0});
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, 2, 2, v.data(), adKnot, adKnot, &pz));
        if (pz != nullptr)
            geotest::SetFlags(pz, 0);
        return pz;
    }
    std::vector<NF_SURFACE*> m_vpzOwned;
};

TEST_F(SmallGeometryItemsTest, IndistinctCurveKnots)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles h = axtest::AddCube(b);
    AX_ELEMENT* pzEdge = h.vEdge[0];
    // The cube's first edge from (0,0,0) to (1,0,0) as a cubic with knots 0.5
    // and 0.5000001.
    const double adKnot[10] = {0, 0, 0, 0, 0.5, 0.5000001, 1, 1, 1, 1};
    double adPoint[24] = {};
    for (int i = 0; i < 6; ++i) {
        adPoint[4 * i] = i / 5.0;
        adPoint[4 * i + 3] = 1.0;
    }
    NW_CURVE* pz = nullptr;
    ASSERT_EQ(0, nwStNURB2(4, 6, adPoint, adKnot, 3, 0, &pz));
    pz->clsflg = 0;
    fptest::SetEdgeCurve(pzEdge, geotest::CurvePtr(pz));

    int bFound = -1;
    ASSERT_EQ(0, ck_CheckCurveSmallKnotGap(pzEdge, 1e-6, &bFound));
    EXPECT_EQ(1, bFound);
    ASSERT_EQ(1u, Records(AX_CHECK_CURVE_SMALL_KNOT_GAP).size());
    AX_ELEMENT* pzOn = nullptr;
    int n = 0;
    CkArray<int32_t> zIndex;
    CkArray<double> zGap;
    ASSERT_EQ(0, ck_GetErrorInfoCurveSmallKnotGap(Records(AX_CHECK_CURVE_SMALL_KNOT_GAP)[0], &pzOn, &n, &zIndex.p,
                                                  &zGap.p));
    EXPECT_EQ(pzEdge, pzOn);
    ASSERT_EQ(1, n);
    EXPECT_EQ(5, zIndex.p[0]);
    EXPECT_NEAR(1e-7, zGap.p[0], 1e-15);
    EXPECT_EQ("    Edge ID[" + Id(pzEdge) + "] Number of Small Knot Gap = 1\n"
              "         Knot No [0.50000]-[0.50000]  Gap = (0.000000)\n",
              Log(AX_CHECK_CURVE_SMALL_KNOT_GAP));

    // A gap equal to the limit counts; with a lower bound of 0 the equal end
    // knots count as well.
    ck_SetKnotGapLowerBound(0.0);
    ASSERT_EQ(0, ck_CheckCurveSmallKnotGap(h.vEdge[1], 0.0, &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_CURVE_SMALL_KNOT_GAP);
    ASSERT_EQ(2u, v.size());
    ASSERT_EQ(0, ck_GetErrorInfoCurveSmallKnotGap(v[1], &pzOn, &n, nullptr));
    EXPECT_EQ(h.vEdge[1], pzOn);
    EXPECT_GT(n, 0);
    // Unset again: a line's end knots do not count.
    ck_SetKnotGapLowerBound(-1.0);
    ASSERT_EQ(0, ck_CheckCurveSmallKnotGap(h.vEdge[2], 0.0, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(1, ck_CheckCurveSmallKnotGap(pzEdge, 1e-6, nullptr));
}

TEST_F(SmallGeometryItemsTest, IndistinctSurfaceKnotsAreExclusive)
{
    // Order 2 in U with a knot pair 1e-7 apart.
    const double adKnotU[6] = {0, 0, 0.5, 0.5000001, 1, 1};
    const double adKnotV[4] = {0, 0, 1, 1};
    std::vector<double> v;
    const double adU[4] = {0, 0.5, 0.5000001, 1};
    for (double u : adU)
        for (double y : {0.0, 1.0})
            v.insert(v.end(), {u, y, 0, 1});
    NF_SURFACE* pz = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 4, 2, v.data(), adKnotU, adKnotV, &pz));
    geotest::SetFlags(pz, 0);
    AX_ELEMENT* pzTSur = BareTSur(pz);

    const double d = adKnotU[3] - adKnotU[2];
    int bFound = -1;
    const double adEqual[2] = {d, d};
    ASSERT_EQ(0, ck_CheckSurfaceSmallKnotGap(pzTSur, adEqual, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_TRUE(Records(AX_CHECK_SURFACE_SMALL_KNOT_GAP).empty());
    const double adLimit[2] = {1e-6, 1e-6};
    ASSERT_EQ(0, ck_CheckSurfaceSmallKnotGap(pzTSur, adLimit, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ("    Surface ID[" + Id(pzTSur) + "], Number of short knot (u,v)=(1,0)\n"
              "        U Knot No [1]-[2]  Gap = (0.000000)\n",
              Log(AX_CHECK_SURFACE_SMALL_KNOT_GAP));
}

TEST_F(SmallGeometryItemsTest, ShrunkBoundaryOfSurfaceAndPatch)
{
    // The side u = 1 runs from (1, 0, 0) to (1, 0.0005, 0).
    AX_ELEMENT* pzTSur = BareTSur(Bilinear({0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0.0005, 0}));
    const double adWide[2] = {1e-6, 1e-3};
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckSurfaceSmallBnd(pzTSur, adWide, &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> v = Records(AX_CHECK_SURFACE_SMALL_BND);
    ASSERT_EQ(1u, v.size());
    AX_ELEMENT* pzOn = nullptr;
    int iU = -1, iV = -1;
    CkArray<double> zLength;
    ASSERT_EQ(0, ck_GetErrorInfoSurfaceSmallBnd(v[0], &pzOn, &iU, &iV, &zLength.p));
    EXPECT_EQ(pzTSur, pzOn);
    EXPECT_EQ(2, iU);
    EXPECT_EQ(0, iV);
    EXPECT_NEAR(0.0005, zLength.p[1], 1e-12);
    EXPECT_EQ("    Tsur ID[" + Id(pzTSur) + "] Edge Info. = U1\n", Log(AX_CHECK_SURFACE_SMALL_BND));
    ch_SetFlagWriteIdentification(1);
    EXPECT_EQ(",," + Id(pzTSur) + ",,U1\n", Log(AX_CHECK_SURFACE_SMALL_BND));
    ch_SetFlagWriteIdentification(0);

    // The same side patch by patch.
    ASSERT_EQ(0, ck_CheckSurfacePatchSmallBnd(pzTSur, adWide, &bFound));
    EXPECT_EQ(1, bFound);
    const std::vector<AX_ELEMENT*> vPatch = Records(AX_CHECK_SURFACE_PATCH_SMALL_BND);
    ASSERT_EQ(1u, vPatch.size());
    int n = 0;
    CkArray<int32_t> zSpan, zCode;
    ASSERT_EQ(0, ck_GetErrorInfoSurfacePatchSmallBnd(vPatch[0], &pzOn, &n, &zSpan.p, nullptr, &zCode.p));
    ASSERT_EQ(1, n);
    EXPECT_EQ(2, zCode.p[0]);
    EXPECT_EQ(0, zCode.p[1]);
    EXPECT_NE(std::string::npos, Log(AX_CHECK_SURFACE_PATCH_SMALL_BND).find("Degen = U1\n"));

    // Corners farther apart than the upper bound: nothing collapses.
    AX_ELEMENT* pzOther = BareTSur(Bilinear({0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0.0005, 0}));
    const double adNarrow[2] = {1e-6, 1e-4};
    ASSERT_EQ(0, ck_CheckSurfaceSmallBnd(pzOther, adNarrow, &bFound));
    EXPECT_EQ(0, bFound);
    // A true pole (length 0) is no short boundary either.
    AX_ELEMENT* pzPole = BareTSur(Bilinear({0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0}));
    ASSERT_EQ(0, ck_CheckSurfaceSmallBnd(pzPole, adWide, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(1u, Records(AX_CHECK_SURFACE_SMALL_BND).size());
}

TEST_F(SmallGeometryItemsTest, TinyFacesOfAThinPlateNothingOnACube)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles hCube = axtest::AddCube(b);
    for (AX_ELEMENT* pzFace : hCube.vFace) {
        int bFound = -1;
        ASSERT_EQ(0, ck_CheckFaceSmallArea(pzFace, 0.05, &bFound));
        EXPECT_EQ(0, bFound);
    }
    ASSERT_EQ(0, ck_CheckSurfaceSmallAreaInBody(m_pzBody, 0.05));
    ASSERT_EQ(0, ck_CheckSurfacePatchSmallAreaInBody(m_pzBody, 0.05));
    const double adBnd[2] = {1e-6, 1e-3};
    ASSERT_EQ(0, ck_CheckSurfaceSmallBndInBody(m_pzBody, adBnd));
    ASSERT_EQ(0, ck_CheckSurfacePatchSmallBndInBody(m_pzBody, adBnd));
    ASSERT_EQ(0, ck_CheckSurfaceSmallKnotGapInBody(m_pzBody, adBnd));
    ASSERT_EQ(0, ck_CheckCurveSmallKnotGapInBody(m_pzBody, 1e-6));
    ASSERT_EQ(0, ck_CheckFaceSmallAreaInBody(m_pzBody, 0.05));
    for (int32_t iId : {AX_CHECK_CURVE_SMALL_KNOT_GAP, AX_CHECK_SURFACE_SMALL_AREA, AX_CHECK_SURFACE_PATCH_SMALL_AREA,
                        AX_CHECK_SURFACE_SMALL_BND, AX_CHECK_SURFACE_PATCH_SMALL_BND,
                        AX_CHECK_SURFACE_SMALL_KNOT_GAP, AX_CHECK_FACE_SMALL_AREA})
        EXPECT_TRUE(Records(iId).empty()) << iId;

    // A plate 1 x 1 x 0.01 beside it: its four sides have area 0.01.
    const axtest::BrepHandles hPlate = axtest::AddBox(b, {3, 0, 0}, {1, 1, 0.01});
    ASSERT_EQ(0, ck_CheckFaceSmallAreaInBody(m_pzBody, 0.05));
    std::vector<AX_ELEMENT*> vTiny;
    for (const std::vector<AX_ELEMENT*>& v : Related(AX_CHECK_FACE_SMALL_AREA)) {
        ASSERT_EQ(1u, v.size());
        vTiny.push_back(v[0]);
    }
    EXPECT_EQ(4u, vTiny.size());
    for (AX_ELEMENT* pzFace : vTiny) {
        double dArea = 0;
        AX_ELEMENT* pzOn = nullptr;
        for (AX_ELEMENT* pzAttr : Records(AX_CHECK_FACE_SMALL_AREA))
            if (ck_GetErrorInfoFaceSmallArea(pzAttr, &pzOn, &dArea) == 0 && pzOn == pzFace) {
                EXPECT_NEAR(0.01, dArea, 1e-6);
            }
        bool bPlate = false;
        for (AX_ELEMENT* pz : hPlate.vFace)
            bPlate = bPlate || pz == pzFace;
        EXPECT_TRUE(bPlate);
    }
    EXPECT_NE(std::string::npos, Log(AX_CHECK_FACE_SMALL_AREA).find("], Area = (0.010000)\n"));

    // The trimmed surfaces of those sides, whole and as single patches;
    // the faces the meshes are made on go again.
    const size_t nFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size();
    const size_t nTSur = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size();
    const size_t nEdge = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size();
    ASSERT_EQ(0, ck_CheckSurfaceSmallAreaInBody(m_pzBody, 0.05));
    EXPECT_EQ(4u, Records(AX_CHECK_SURFACE_SMALL_AREA).size());
    ASSERT_EQ(0, ck_CheckSurfacePatchSmallAreaInBody(m_pzBody, 0.05));
    EXPECT_EQ(4u, Records(AX_CHECK_SURFACE_PATCH_SMALL_AREA).size());
    EXPECT_NE(std::string::npos, Log(AX_CHECK_SURFACE_PATCH_SMALL_AREA).find("        Area  : (0.010000) \n"));
    EXPECT_EQ(nFace, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE).size());
    EXPECT_EQ(nTSur, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR).size());
    EXPECT_EQ(nEdge, axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE).size());

    // Below the zero tolerance of areas nothing is measured.
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckFaceSmallArea(hPlate.vFace[0], adTol[1] * 0.5, &bFound));
    EXPECT_EQ(0, bFound);
}

// A closed cylinder of radius 2 and a sphere of radius 1 beside it: their
// seams, circles and poles are no short boundaries, their knots no
// indistinct ones, their faces and surfaces no tiny ones.
TEST_F(SmallGeometryItemsTest, NothingOnACylinderAndASphere)
{
    axtest::BrepBodyBuilder b = Builder();
    cktest::AddClosedCylinder(b, 2.0);
    cktest::AddClosedSphere(b, 1.0);
    const double adBnd[2] = {1e-6, 1e-3};
    const double adGap[2] = {1e-6, 1e-6};
    ASSERT_EQ(0, ck_CheckCurveSmallKnotGapInBody(m_pzBody, 1e-6));
    ASSERT_EQ(0, ck_CheckSurfaceSmallBndInBody(m_pzBody, adBnd));
    ASSERT_EQ(0, ck_CheckSurfacePatchSmallBndInBody(m_pzBody, adBnd));
    ASSERT_EQ(0, ck_CheckSurfaceSmallKnotGapInBody(m_pzBody, adGap));
    ASSERT_EQ(0, ck_CheckFaceSmallAreaInBody(m_pzBody, 0.05));
    ASSERT_EQ(0, ck_CheckSurfaceSmallAreaInBody(m_pzBody, 0.05));
    for (int32_t iId : {AX_CHECK_CURVE_SMALL_KNOT_GAP, AX_CHECK_SURFACE_SMALL_AREA, AX_CHECK_SURFACE_SMALL_BND,
                        AX_CHECK_SURFACE_PATCH_SMALL_BND, AX_CHECK_SURFACE_SMALL_KNOT_GAP, AX_CHECK_FACE_SMALL_AREA})
        EXPECT_TRUE(Records(iId).empty()) << iId;
}

// Through the body check: each item from its slot with its threshold.
TEST_F(SmallGeometryItemsTest, TheBodyCheckRecordsEachUnderItsId)
{
    axtest::BrepBodyBuilder b = Builder();
    axtest::AddBox(b, {0, 0, 0}, {1, 1, 0.01});
    AX_ELEMENT* pzShrunk = BareTSur(Bilinear({0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0.0005, 0}));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_FACE_SMALL_AREA, 1));
    ASSERT_EQ(0, ck_SetThresholdDouble(AX_CHECK_FACE_SMALL_AREA, 0.05));
    ASSERT_EQ(0, ck_SetCheckSwitch(AX_CHECK_SURFACE_SMALL_BND, 1));
    const double adBnd[2] = {1e-6, 1e-3};
    ASSERT_EQ(0, ck_SetThresholdDoubleArrayN(AX_CHECK_SURFACE_SMALL_BND, 2, adBnd));
    ASSERT_EQ(0, ck_CheckAllInBody(m_pzBody));
    EXPECT_EQ(4u, Records(AX_CHECK_FACE_SMALL_AREA).size());
    ASSERT_EQ(1u, Related(AX_CHECK_SURFACE_SMALL_BND).size());
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzShrunk}, Related(AX_CHECK_SURFACE_SMALL_BND)[0]);
}

// Two sides of a plate, each 0.6 of the threshold, named alike: judged
// together with the grouping flag (their sum passes), each alone without.
TEST_F(SmallGeometryItemsTest, FacesNamedAlikeAreJudgedTogether)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles h = axtest::AddBox(b, {0, 0, 0}, {1, 1, 0.03});
    // Faces 2 to 5 are the sides; the front and the right share a name.
    AX_ELEMENT* apzNamed[2] = {h.vFace[2], h.vFace[3]};
    AX_ELEMENT* pzNote = nullptr;
    ASSERT_EQ(0, ax_CreateNote(2, apzNamed, &pzNote));
    ASSERT_EQ(0, ax_AddNoteProperty(pzNote, "ID", "pair"));

    ASSERT_EQ(0, ch_SetFlagCheckFaceSmallAreaGroupingByIDAttr(1));
    ASSERT_EQ(0, ck_CheckFaceSmallAreaInBody(m_pzBody, 0.05));
    std::vector<AX_ELEMENT*> vGrouped;
    for (const std::vector<AX_ELEMENT*>& v : Related(AX_CHECK_FACE_SMALL_AREA))
        vGrouped.insert(vGrouped.end(), v.begin(), v.end());
    EXPECT_EQ((std::vector<AX_ELEMENT*>{h.vFace[4], h.vFace[5]}), vGrouped);

    ASSERT_EQ(0, ch_SetFlagCheckFaceSmallAreaGroupingByIDAttr(0));
    for (AX_ELEMENT* pzAttr : Records(AX_CHECK_FACE_SMALL_AREA))
        ASSERT_EQ(0, ax_delatr(&pzAttr));
    ASSERT_EQ(0, ck_CheckFaceSmallAreaInBody(m_pzBody, 0.05));
    EXPECT_EQ(4u, Records(AX_CHECK_FACE_SMALL_AREA).size());
}

} // namespace
