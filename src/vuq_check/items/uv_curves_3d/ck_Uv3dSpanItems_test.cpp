// Spans and cusps of UV curves in 3D: span lengths on a plane at the
// threshold and with a knot interval below the parameter tolerance, every
// edge of a cube short under a threshold of its length and none under a
// smaller one, and a UV curve bent at a knot (a right angle, a straight
// knot, a knot with a leg of no length); the log lines from the records.
#include "vuq_check/items/uv_curves_3d/ck_Uv3dSpanItems.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_check/items/ax_CheckUvcShortSegment.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"

#include "mox_model/brep/KxmBrepUVGeom.h"
#include "nurbs/zb/zb_construct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

geotest::CurvePtr Line2D(const std::vector<std::array<double, 2>>& vPoint, const std::vector<double>& vKnot)
{
    std::vector<double> v;
    for (const auto& a : vPoint)
        v.insert(v.end(), {a[0], a[1], 0.0, 1.0});
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(static_cast<int32_t>(vKnot.size() - vPoint.size()), static_cast<int32_t>(vPoint.size()),
                           v.data(), vKnot.data(), 2, 0, &pz));
    if (pz != nullptr)
        pz->clsflg = 0;
    return geotest::CurvePtr(pz);
}

TEST(Uv3dSpanLength, SpansAtTheThresholdAndMergedIntervals)
{
    const double adTol[3] = {1e-7, 1e-12, 1e-4};
    const geotest::SurfacePtr zPlane = geotest::Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const geotest::CurvePtr z2D = Line2D({{0, 0}, {0.25, 0}, {1, 0}}, {0, 0, 0.25, 1, 1});
    struct Case {
        double dThreshold;
        std::vector<int> vIndex;
        std::vector<double> vLength;
    } aCase[] = {{0.25, {1}, {0.25}}, {0.1, {}, {}}, {1.0, {1, 2}, {0.25, 0.75}}};
    for (const Case& c : aCase) {
        int n = -1;
        CkArray<int> zIndex;
        CkArray<double> zLength;
        ASSERT_EQ(0, ax_CheckUvcShortSegment(adTol, c.dThreshold, z2D.get(), zPlane.get(), &n, &zIndex.p,
                                             &zLength.p));
        ASSERT_EQ(static_cast<int>(c.vIndex.size()), n) << c.dThreshold;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(c.vIndex[static_cast<size_t>(i)], zIndex.p[i]) << c.dThreshold;
            EXPECT_NEAR(c.vLength[static_cast<size_t>(i)], zLength.p[i], 1e-12) << c.dThreshold;
        }
    }
    // Exactly the threshold: short for the check, not for the one-span test.
    int bShort = -1;
    ASSERT_EQ(0, ax_CheckUvcShortSegmentFor1Seg(adTol, 0.25, z2D.get(), zPlane.get(), 0.0, 0.25, &bShort));
    EXPECT_EQ(0, bShort);
    ASSERT_EQ(0, ax_CheckUvcShortSegmentFor1Seg(adTol, 0.2500001, z2D.get(), zPlane.get(), 0.0, 0.25, &bShort));
    EXPECT_EQ(1, bShort);

    // An interval below the parameter tolerance joins the next span, which
    // is recorded by its closing knot.
    const geotest::CurvePtr zMerged = Line2D({{0, 0}, {1e-14, 0}, {0.25, 0}, {1, 0}}, {0, 0, 1e-14, 0.25, 1, 1});
    int n = -1;
    CkArray<int> zIndex;
    ASSERT_EQ(0, ax_CheckUvcShortSegment(adTol, 0.3, zMerged.get(), zPlane.get(), &n, &zIndex.p, nullptr));
    ASSERT_EQ(1, n);
    EXPECT_EQ(2, zIndex.p[0]);

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, ax_CheckUvcShortSegment(adTol, 0.3, nullptr, zPlane.get(), &n, nullptr, nullptr));
    EXPECT_EQ(99, ax_CheckUvcShortSegmentFor1Seg(adTol, 0.3, z2D.get(), zPlane.get(), 0, 1, nullptr));
}

class Uv3dSpanItemsTest : public cktest::CheckItemFixture {
protected:
    void TearDown() override
    {
        ch_SetFlagWriteIdentification(0);
        CheckItemFixture::TearDown();
    }
    static NW_CURVE* Curve2D(AX_ELEMENT* pzUvc)
    {
        int iStatus = 0;
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz));
        return pz;
    }
    // The UV curve's line A-B replaced by A-C-B with a knot at C, C = the
    // middle M moved by dOut times |B - A| / 2 to the side, or A itself.
    static void Bend(AX_ELEMENT* pzUvc, double dOut, bool bAtStart = false)
    {
        const NW_CURVE* pz = Curve2D(pzUvc);
        ASSERT_NE(nullptr, pz);
        ASSERT_EQ(0, pz->ratflg);
        // The line's two points, whatever the stride of its control points.
        const int nStride = pz->dim;
        const double* adLast = pz->cpnt + static_cast<size_t>((pz->ncpnt - 1) * nStride);
        const std::array<double, 2> a = {pz->cpnt[0], pz->cpnt[1]};
        const std::array<double, 2> b = {adLast[0], adLast[1]};
        const std::array<double, 2> m = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2};
        const std::array<double, 2> d = {(b[0] - a[0]) / 2, (b[1] - a[1]) / 2};
        const std::array<double, 2> c = bAtStart ? a : std::array<double, 2>{m[0] - dOut * d[1], m[1] + dOut * d[0]};
        geotest::CurvePtr zNew = Line2D({a, c, b}, {0, 0, 0.5, 1, 1});
        axtest::BrepObjectOf<mox::KxmBrepTEdge>(pzUvc)->GetUVGeom()->SetUVCurveForVuqInternalUse(zNew.release());
    }
};

TEST_F(Uv3dSpanItemsTest, EveryCubeEdgeIsShortUnderItsLengthNoneBelow)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles h = axtest::AddCube(b);
    ASSERT_EQ(0, ck_CheckUv3dShortSegInBody(m_pzBody, 0.5));
    ASSERT_EQ(0, ck_CheckUv3dCuspInBody(m_pzBody, 10.0));
    EXPECT_TRUE(Records(AX_CHECK_UV3D_SHORT_SEG).empty());
    EXPECT_TRUE(Records(AX_CHECK_UV3D_CUSP).empty());

    ASSERT_EQ(0, ck_CheckUv3dShortSegInBody(m_pzBody, 1.0));
    const std::vector<std::vector<AX_ELEMENT*>> vv = Related(AX_CHECK_UV3D_SHORT_SEG);
    ASSERT_EQ(12u, vv.size());
    for (const std::vector<AX_ELEMENT*>& v : vv)
        EXPECT_EQ(2u, v.size());
    // Form 0: one line a UV curve; form 2: the first of each record only.
    const std::string strLog = Log(AX_CHECK_UV3D_SHORT_SEG);
    EXPECT_EQ(24, std::count(strLog.begin(), strLog.end(), '\n'));
    EXPECT_NE(std::string::npos, strLog.find(",1,1.000000\n"));
    ch_SetFlagWriteIdentification(2);
    const std::string strForm2 = Log(AX_CHECK_UV3D_SHORT_SEG);
    EXPECT_EQ(12, std::count(strForm2.begin(), strForm2.end(), '\n'));
    EXPECT_NE(std::string::npos, strForm2.find(",,Found 1 error(s). ( 1.000000 [mm], ... ).\n"));
    ch_SetFlagWriteIdentification(1);
    EXPECT_NE(std::string::npos, Log(AX_CHECK_UV3D_SHORT_SEG).find(",1,(0.000000)-(1.000000),1.000000,\n"));
    (void)h;
}

TEST_F(Uv3dSpanItemsTest, KnotsWhereTheTangentTurns)
{
    axtest::BrepBodyBuilder b = Builder();
    const axtest::BrepHandles h = axtest::AddCube(b);
    AX_ELEMENT* pzRight = h.vUvc[0];
    AX_ELEMENT* pzStraight = h.vUvc[1];
    AX_ELEMENT* pzNoLeg = h.vUvc[2];
    Bend(pzRight, 1.0);
    Bend(pzStraight, 0.0);
    Bend(pzNoLeg, 0.0, true);

    int bFound = -1;
    ASSERT_EQ(0, ck_CheckUv3dCusp(pzRight, 100.0, &bFound));
    EXPECT_EQ(0, bFound);
    ASSERT_EQ(0, ck_CheckUv3dCusp(pzRight, 45.0, &bFound));
    EXPECT_EQ(1, bFound);
    ASSERT_EQ(0, ck_CheckUv3dCusp(pzStraight, 1.0, &bFound));
    EXPECT_EQ(0, bFound);
    ASSERT_EQ(0, ck_CheckUv3dCusp(pzNoLeg, 45.0, &bFound));
    EXPECT_EQ(1, bFound);

    // One record per edge, its UV curves' blocks in order.
    std::vector<double> vAngle;
    for (AX_ELEMENT* pzAttr : Records(AX_CHECK_UV3D_CUSP)) {
        int nUvc = 0;
        AX_ELEMENT** apzUvc = nullptr;
        int* anCusp = nullptr;
        double** aadParam = nullptr;
        double** aadAngle = nullptr;
        double* adPoint = nullptr;
        ASSERT_EQ(0, ck_GetErrorInfoUv3dCusp(pzAttr, &nUvc, &apzUvc, &anCusp, &aadParam, &aadAngle, &adPoint));
        ASSERT_EQ(1, nUvc);
        ASSERT_EQ(1, anCusp[0]);
        EXPECT_DOUBLE_EQ(0.5, aadParam[0][0]);
        vAngle.push_back(aadAngle[0][0]);
        for (void* pv : {static_cast<void*>(aadParam[0]), static_cast<void*>(aadAngle[0]), static_cast<void*>(apzUvc),
                         static_cast<void*>(anCusp), static_cast<void*>(aadParam), static_cast<void*>(aadAngle),
                         static_cast<void*>(adPoint)})
            ax_free(&pv);
    }
    ASSERT_EQ(2u, vAngle.size());
    EXPECT_NEAR(90.0, vAngle[0], 1e-9);
    EXPECT_DOUBLE_EQ(-1.0, vAngle[1]);
    EXPECT_NE(std::string::npos, Log(AX_CHECK_UV3D_CUSP).find(",1,90.000000\n"));

    // A UV curve without precise geometry is not measured.
    ASSERT_EQ(0, ax_SetUvcGeomStatus(h.vUvc[3], 0));
    ASSERT_EQ(0, ck_CheckUv3dShortSeg(h.vUvc[3], 10.0, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(99, ck_CheckUv3dCusp(nullptr, 1.0, &bFound));
}

} // namespace
