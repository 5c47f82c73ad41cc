// Sliver and degenerated faces and loops: thin plane strips, a closed edge
// that runs out and back, clean squares and a cylinder patch.
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"

#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_uv/loop_face/LoopFaceTestSupport.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"

#include "mox_assembly/KxmBody.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using looptest::Polygon;
using looptest::Rect;

constexpr double WIDTH = 0.05;

class SliverFaceTest : public looptest::LoopFaceFixture {
protected:
    _AX_BODY* m_pzBody = nullptr;
    void SetUp() override
    {
        LoopFaceFixture::SetUp();
        // UV coincidence and underflow tolerances as a model read from a file carries them.
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelUVTolerance(ax_GetModel(), 1, 1e-9));
    }
    static double Tol(int i)
    {
        double ad[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetTol(ad));
        return ad[i];
    }
    static NW_CURVE* Polyline(const std::vector<uvtest::P3>& v)
    {
        std::vector<double> vd, vKnot = {0};
        for (size_t i = 0; i < v.size(); ++i) {
            vd.insert(vd.end(), {v[i][0], v[i][1], v[i][2], 1.0});
            vKnot.push_back(static_cast<double>(i));
        }
        vKnot.push_back(static_cast<double>(v.size() - 1));
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, static_cast<int32_t>(v.size()), vd.data(), vKnot.data(), 3, 0, &pz));
        return pz;
    }
    // A cubic whose inner control points sit on its ends: no tangent there.
    static NW_CURVE* FlatEnded(const uvtest::P3& a, const uvtest::P3& b)
    {
        const double ad[16] = {a[0], a[1], a[2], 1, a[0], a[1], a[2], 1, b[0], b[1], b[2], 1, b[0], b[1], b[2], 1};
        const double adKnot[8] = {0, 0, 0, 0, 1, 1, 1, 1};
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(4, 4, ad, adKnot, 3, 0, &pz));
        return pz;
    }
    axtest::BrepArchiveBytes Archive()
    {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(m_pzBody, &pzKxmBody));
        mox::KxmPointerSymbolTablePtr pzSymbols;
        return axtest::StoreBrepArchive(pzKxmBody->GetPairCompRep(), &pzSymbols);
    }
    int IsSliverLoop(double x)
    {
        const double ad[3] = {Tol(0), Tol(1), Tol(2)};
        std::vector<int> vDir(m_vEdge.size(), 1);
        int b = -1;
        EXPECT_EQ(0, ax_IsSliverEdgeLoop(ad, x, static_cast<int>(m_vEdge.size()), m_vEdge.data(), vDir.data(), &b));
        return b;
    }
};

struct StripCase {
    const char* acName;
    Polygon zOuter;
    double dWidth;
    int bSliver;
};

class SliverStripTest : public SliverFaceTest, public ::testing::WithParamInterface<StripCase> {};

// A strip narrower than the width is a sliver by its face and by its loop;
// a square or a strip wider than the width is not.
TEST_P(SliverStripTest, RecognisedByFaceAndLoop)
{
    const StripCase& z = GetParam();
    NewPlaneFace({z.zOuter}, false);
    int bSliver = -1;
    ASSERT_EQ(0, ax_IsSliverFace(z.dWidth, m_pFace, &bSliver));
    EXPECT_EQ(z.bSliver, bSliver);
    EXPECT_EQ(z.bSliver, IsSliverLoop(z.dWidth));
    int bUv = -1;
    ASSERT_EQ(0, ax_IsSliverFaceInUv(z.dWidth / 10.0, m_pFace, &bUv));  // UV of x = 10 u
    EXPECT_EQ(z.bSliver, bUv);
    int bImage = -1;
    ASSERT_EQ(0, ax_IsSliverFace2(1, z.dWidth, m_pFace, &bImage, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(z.bSliver, bImage);
    int bRemovable = -1;
    ASSERT_EQ(0, ax_LoopIsRemovable(z.dWidth, m_vLoop[0], &bRemovable));
    EXPECT_EQ(z.bSliver, bRemovable);
}

INSTANTIATE_TEST_SUITE_P(Strips, SliverStripTest,
                         ::testing::Values(StripCase{"ThinStrip", Rect(0, 0, 5, 0.01), WIDTH, 1},
                                           StripCase{"ThinUpright", Rect(2, 1, 2.02, 4), WIDTH, 1},
                                           StripCase{"Square", Rect(0, 0, 5, 5), WIDTH, 0},
                                           StripCase{"WiderThanWidth", Rect(0, 0, 5, 0.2), WIDTH, 0},
                                           StripCase{"ThinTriangle", Polygon{{0, 0}, {5, 0}, {0, 0.01}}, WIDTH, 1}),
                         [](const auto& i) { return std::string(i.param.acName); });

// Measured through the 3D images of the UV curves with switch 197
// NOT_KEEP_UV3D on, which drops each image once it has been measured: mode 1,
// and mode 2 with the UV curves' geometry origin saying the image counts,
// answer as the plain test does, and no image is left behind.
TEST_P(SliverStripTest, ImagesDroppedOnceMeasured)
{
    const StripCase& z = GetParam();
    NewPlaneFace({z.zOuter}, false);
    const vuq::KevAutoRestoreSwitch zKeep(AX_SW_NOT_KEEP_UV3D);
    ax_SetSwitch(AX_SW_NOT_KEEP_UV3D, 1);
    const std::vector<AX_ELEMENT*> vUvc = axtest::BrepListOf(m_vLoop.at(0), AX_LIST_LOOP_UVC);
    for (AX_ELEMENT* pUvc : vUvc)
        ASSERT_EQ(0, ax_SetUvcGeometryOrigin(pUvc, 1));
    for (const int iMode : {1, 2}) {
        SCOPED_TRACE(iMode);
        int bSliver = -1;
        ASSERT_EQ(0, ax_IsSliverFace2(iMode, z.dWidth, m_pFace, &bSliver, nullptr, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(z.bSliver, bSliver);
        for (AX_ELEMENT* pUvc : vUvc) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            NW_CURVE* pzImage = nullptr;
            EXPECT_EQ(0, ax_GetUvcUVGeomDataPtr(pUvc, &iStatus, &pz2D, &pzImage));
            EXPECT_NE(nullptr, pz2D);
            EXPECT_EQ(nullptr, pzImage);
        }
    }
}

// The pair of long sides and the two short ends come back; the ends are the
// edges to drop, the sides the ones to stitch, within the strip's width.
TEST_F(SliverFaceTest, StripHandsOutPairAndRest)
{
    NewPlaneFace({Rect(0, 0, 5, 0.01)}, false);
    int bSliver = 0, nPair = 0, nRest = 0;
    TempEdgeData* pz1 = nullptr;
    TempEdgeData* pz2 = nullptr;
    AX_ELEMENT** ppRest = nullptr;
    ASSERT_EQ(0, ax_IsSliverFace(WIDTH, m_pFace, &bSliver, &nPair, &pz1, &pz2, &nRest, &ppRest));
    ASSERT_EQ(1, bSliver);
    ASSERT_EQ(1, nPair);
    ASSERT_NE(nullptr, pz1);
    ASSERT_NE(nullptr, pz2);
    const std::vector<AX_ELEMENT*> vLong = {m_vEdge[0], m_vEdge[2]};
    EXPECT_NE(pz1[0].pzElement, pz2[0].pzElement);
    for (TempEdgeData* pz : {pz1, pz2}) {
        EXPECT_TRUE(pz->pzElement == vLong[0] || pz->pzElement == vLong[1]);
        EXPECT_NEAR(0.01, pz->dDistance, 1e-9);
    }
    ASSERT_EQ(2, nRest);
    EXPECT_TRUE((ppRest[0] == m_vEdge[1] && ppRest[1] == m_vEdge[3]) ||
                (ppRest[0] == m_vEdge[3] && ppRest[1] == m_vEdge[1]));
    ax_FreeTempEdgeData(nPair, &pz1);
    ax_FreeTempEdgeData(nPair, &pz2);
    ax_free(reinterpret_cast<void**>(&ppRest));
}

// One closed edge that runs out to (5, 0) and back over itself collapses:
// the face is degenerated with pair count -1; the same edge bulging out to a
// triangle does not.
TEST_F(SliverFaceTest, OneClosedEdgeCollapses)
{
    struct Case {
        std::vector<uvtest::P3> v;
        int bDegen;
    };
    for (const Case& c : {Case{{{1, 1, 0}, {6, 1, 0}, {1, 1.001, 0}, {1, 1, 0}}, 1},
                          Case{{{1, 1, 0}, {6, 1, 0}, {1, 4, 0}, {1, 1, 0}}, 0}}) {
        NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {c.v[0]}, {{0, 0, Polyline(c.v)}},
                {{{0, 1}}});
        ASSERT_EQ(0, ax_stfcpu(m_pFace));
        int bDegen = -1, nPair = 0;
        TempEdgeData* pz1 = nullptr;
        ASSERT_EQ(0, ax_IsSliverFace(WIDTH, m_pFace, &bDegen, &nPair, &pz1));
        EXPECT_EQ(c.bDegen, bDegen);
        if (c.bDegen != 0) {
            EXPECT_EQ(-1, nPair);
            ASSERT_NE(nullptr, pz1);
            EXPECT_EQ(m_vEdge[0], pz1->pzElement);
        }
        ax_FreeTempEdgeData(1, &pz1);
    }
}

// A cylinder patch round the whole axis, bounded by its two circles and the
// seam, is not a sliver.
TEST_F(SliverFaceTest, CylinderPatchIsNotSliver)
{
    NewCylinderFace(1.0, 2.0);
    ASSERT_EQ(0, ax_stfcpu(m_pFace));
    int bSliver = -1;
    ASSERT_EQ(0, ax_IsSliverFace(WIDTH, m_pFace, &bSliver));
    EXPECT_EQ(0, bSliver);
}

// A whole sphere without loops is a sliver exactly when the width exceeds
// pi times its radius.
TEST_F(SliverFaceTest, LooplessSphereByRadius)
{
    for (const auto& c : {std::pair<double, int>{3.0, 0}, std::pair<double, int>{3.3, 1}}) {
        NewFace(uvtest::FullSphere(1.0), {}, {}, {});
        int bSliver = -1, bNoEdge = -1;
        ASSERT_EQ(0, ax_IsDegeneratedFace(0, 0, c.first, m_pFace, &bSliver, &bNoEdge, nullptr, nullptr, nullptr,
                                          nullptr, nullptr));
        EXPECT_EQ(c.second, bSliver) << c.first;
        EXPECT_EQ(1, bNoEdge);
    }
}

// A whole torus without loops (R > r) is a sliver exactly when the width
// exceeds the tube's circumference.
TEST_F(SliverFaceTest, LooplessTorusByTube)
{
    for (const auto& c : {std::pair<double, int>{6.0, 0}, std::pair<double, int>{6.5, 1}}) {
        NewFace(uvtest::FullTorus(3.0, 1.0), {}, {}, {});
        int bSliver = -1;
        ASSERT_EQ(0, ax_IsSliverFace(c.first, m_pFace, &bSliver));
        EXPECT_EQ(c.second, bSliver) << c.first;
    }
}

// A cylinder band between its bottom and top circles, two open loops on the
// surface's boundary lines, is a sliver when lower than the width.
TEST_F(SliverFaceTest, CylinderBandBetweenOpenLoops)
{
    for (const auto& c : {std::pair<double, int>{0.01, 1}, std::pair<double, int>{2.0, 0}}) {
        const double h = c.first;
        NewFace(uvtest::FullCylinder(1.0, h), {{1, 0, 0}, {1, 0, h}},
                {{0, 0, uvtest::Circle(1.0, 0)}, {1, 1, uvtest::Circle(1.0, h)}}, {{{0, 1}}, {{1, -1}}});
        ASSERT_EQ(0, ax_stfcpu(m_pFace));
        for (AX_ELEMENT* pLoop : m_vLoop) {
            ASSERT_EQ(0, ax_SetLoopType(pLoop, -1));  // neither loop is the outer one
        }
        int bSliver = -1;
        ASSERT_EQ(0, ax_IsSliverFace(WIDTH, m_pFace, &bSliver));
        EXPECT_EQ(c.second, bSliver) << h;
    }
}

// A face of the upper half sphere bounded by one circle of latitude: the
// cap of radius 0.5 round the pole (0.52 from its circle to the pole) is a
// sliver at width 1 but not at 0.05; the whole half sphere above the
// equator, an open loop on the boundary opposite the pole, is none at 0.05.
TEST_F(SliverFaceTest, CapRoundPole)
{
    struct Case {
        double rc, dWidth;
        int bSliver;
    };
    for (const Case& c : {Case{0.5, 1.0, 1}, Case{0.5, WIDTH, 0}, Case{1.0, WIDTH, 0}}) {
        const double rc = c.rc, z = std::sqrt(1.0 - rc * rc);
        NewFace(uvtest::HalfSphere(1.0), {{rc, 0, z}}, {{0, 0, uvtest::Circle(rc, z)}}, {{{0, 1}}});
        ASSERT_EQ(0, ax_stfcpu(m_pFace));
        int bSliver = -1;
        ASSERT_EQ(0, ax_IsSliverFace(c.dWidth, m_pFace, &bSliver));
        EXPECT_EQ(c.bSliver, bSliver) << rc << " " << c.dWidth;
    }
}

// The meridian of the unit sphere in the plane y = 0 on the side x > 0,
// from the south pole up (or from the north pole down), over [0, 1] or,
// as a profile of the sphere's v, over [-pi / 2, pi / 2].
NW_CURVE* Meridian(bool bUp, bool bOverLatitude = false)
{
    const double s = std::sqrt(0.5), q = 0.5 * M_PI;
    const double ad[20] = {0, 0, -1, 1, s, 0, -s, s, 1, 0, 0, 1, s, 0, s, s, 0, 0, 1, 1};
    std::vector<double> v(ad, ad + 20);
    if (!bUp)
        for (int i = 0; i < 5; ++i)
            v[static_cast<size_t>(4 * i + 2)] = -v[static_cast<size_t>(4 * i + 2)];
    const double adKnot[8] = {0, 0, 0, 0.5, 0.5, 1, 1, 1};
    const double adLatitude[8] = {-q, -q, -q, 0, 0, q, q, q};
    NW_CURVE* pz = nullptr;
    EXPECT_EQ(0, nwStNURB2(3, 5, v.data(), bOverLatitude ? adLatitude : adKnot, 3, 1, &pz));
    return pz;
}

// The unit sphere as a surface of revolution: the meridian turned about z.
void MakeRevolution(NF_SURFACE* pz)
{
    auto* pzForm = static_cast<NF_REVOLUTION*>(nfNewGeo(NF_TYPE_REVOLUTION));
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, n[3] = {0, 0, 1};
    for (int k = 0; k < 3; ++k) {
        pzForm->u_vec[k] = x[k];
        pzForm->v_vec[k] = y[k];
        pzForm->n_vec[k] = n[k];
    }
    pzForm->prfcrv = Meridian(true, true);
    pzForm->botprm = -0.5 * M_PI;
    pzForm->topprm = 0.5 * M_PI;
    pzForm->endang = 2 * M_PI;
    ASSERT_EQ(0, ac_SetNbfType(pz, NF_TYPE_REVOLUTION));
    ASSERT_EQ(0, ac_UpdateNbfAnalytic(pz, pzForm));
}

// A sphere face bounded by two meridians from pole to pole lies on the seam
// of its closed direction, by the boundary flags of its UV curves or, where
// a flag says nothing, by their edges lying on the surface's boundary
// curve; it is wide when the equator cut to the loop's area is longer than
// the width. Between u = 0 and u = 2 pi it is the whole sphere (also as a
// surface of revolution, measured at the profile's point farthest from the
// axis), not a sliver though its loop alone is two coincident edges; with
// both meridians at u = 0 it has no width at all.
TEST_F(SliverFaceTest, PoleToPoleSeamLoopMeasuredInsideTheLoop)
{
    struct Case {
        const char* acName;
        int iDownFlag;       // boundary flag set on the down meridian, -2 as computed
        bool bDownOnUp;      // the down meridian's 2D curve moved onto the up meridian's u
        bool bRevolution;
        int bSliver;
    };
    const Case aCase[] = {
        {"AsComputed", -2, false, false, 0},
        {"SeamFlagOnConstantU", 6, false, false, 0},
        {"NoFlagButOnTheBoundaryCurve", 0, false, false, 0},
        {"Revolution", -2, false, true, 0},
        {"ZeroWidth", -2, true, false, 1},
        {"ZeroWidthRevolution", -2, true, true, 1},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NF_SURFACE* pzSphere = uvtest::FullSphere(1.0);
        if (c.bRevolution)
            MakeRevolution(pzSphere);
        m_pzBody = NewFace(pzSphere, {{0, 0, -1}, {0, 0, 1}}, {{0, 1, Meridian(true)}, {1, 0, Meridian(false)}},
                {{{0, 1}, {1, 1}}});
        ASSERT_EQ(0, ax_stfcpu(m_pFace));
        // The UV curves: up meridian, north pole, down meridian, south pole.
        const std::vector<AX_ELEMENT*> vUvc = UvcsOf(m_vLoop[0]);
        ASSERT_EQ(4u, vUvc.size());
        if (c.bDownOnUp) {
            // The down meridian runs where the up one does, the other way.
            const NW_CURVE* pzUp = Curve2DOf(vUvc[0]);
            const NW_CURVE* pz2D = Curve2DOf(vUvc[2]);
            ASSERT_NE(nullptr, pzUp);
            ASSERT_NE(nullptr, pz2D);
            const ZB_TOL zTol{1e-9, 1e-18, 1e-9};
            double t0 = 0, t1 = 0, a[3], b[3], up[3];
            ASSERT_EQ(0, ac_GetNbcParamRange(pz2D, &t0, &t1));
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t0, pz2D, a, nullptr, nullptr));
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t1, pz2D, b, nullptr, nullptr));
            ASSERT_EQ(0, ac_GetNbcParamRange(pzUp, &t0, &t1));
            ASSERT_EQ(0, nwGtPtVc(&zTol, 0, t0, pzUp, up, nullptr, nullptr));
            const double adLine[8] = {up[0], a[1], 0, 1, up[0], b[1], 0, 1};
            const double adKnot[4] = {0, 0, 1, 1};
            NW_CURVE* pzLine = nullptr;
            ASSERT_EQ(0, nwStNURB2(2, 2, adLine, adKnot, 2, 0, &pzLine));
            ASSERT_EQ(0, ax_AttachUvcGeometry(vUvc[2], pzLine, 1));
            nwFreNbs(&pzLine);
        }
        if (c.bDownOnUp) {
            int iUpFlag = 0;
            ASSERT_EQ(0, ax_GetUvcBndFlag(vUvc[0], &iUpFlag));
            ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[2], iUpFlag));
        }
        if (c.iDownFlag != -2) {
            ASSERT_EQ(0, ax_SetUvcBndFlag(vUvc[2], c.iDownFlag));
        }
        const axtest::BrepArchiveBytes vBefore = Archive();
        int bSliver = -1, nPair = 0;
        ASSERT_EQ(0, ax_IsSliverFace(WIDTH, m_pFace, &bSliver, &nPair));
        EXPECT_EQ(c.bSliver, bSliver);
        EXPECT_TRUE(vBefore == Archive());
        // The loop alone is two coincident long edges: a sliver by its edges.
        EXPECT_EQ(1, IsSliverLoop(WIDTH));
    }
}

// Removable-edge outputs belong to edge mode only.
TEST_F(SliverFaceTest, OutputsRefusedOutsideEdgeMode)
{
    NewPlaneFace({Rect(0, 0, 5, 0.01)}, false);
    int bSliver = -1, nPair = 0;
    EXPECT_EQ(2, ax_IsSliverFace2(1, WIDTH, m_pFace, &bSliver, &nPair, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, ax_IsSliverFace(WIDTH, m_pFace, nullptr));
}

// The cusps of a strip are its two long sides' junctions; a loop whose
// junction angles cannot be measured answers -2 and is not a sliver, while
// a loop of nothing but tiny elements is degenerated as a whole.
TEST_F(SliverFaceTest, CuspVertices)
{
    NewPlaneFace({Rect(0, 0, 5, 0.01)}, false);
    std::vector<int> vDir(4, 1);
    int aiPair[2] = {-1, -1};
    ASSERT_EQ(0, ax_CheckCuspVertex(0, WIDTH, 4, m_vEdge.data(), nullptr, vDir.data(), aiPair, nullptr, nullptr));
    EXPECT_EQ(0, aiPair[0]);
    EXPECT_EQ(2, aiPair[1]);

    NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {{0, 0, 0}, {5, 0, 0}},
            {{0, 1, FlatEnded({0, 0, 0}, {5, 0, 0})}, {1, 0, FlatEnded({5, 0, 0}, {0, 0, 0})}}, {{{0, 1}, {1, 1}}});
    EXPECT_EQ(-2, ax_CheckCuspVertex(0, WIDTH, 2, m_vEdge.data(), nullptr, vDir.data(), aiPair, nullptr, nullptr));
    EXPECT_EQ(0, IsSliverLoop(WIDTH));

    const double t = Tol(1);
    NewFace(geotest::Plane({0, 0, 0}, {10, 0, 0}, {0, 10, 0}).release(), {{0, 0, 0}, {t, 0, 0}},
            {{0, 1, uvtest::Line({0, 0, 0}, {t, 0, 0})}, {1, 0, uvtest::Line({t, 0, 0}, {0, 0, 0})}},
            {{{0, 1}, {1, 1}}});
    EXPECT_EQ(-1, ax_CheckCuspVertex(0, WIDTH, 2, m_vEdge.data(), nullptr, vDir.data(), aiPair, nullptr, nullptr));
    EXPECT_EQ(1, IsSliverLoop(WIDTH));
}

// When the second-sharpest junction is as sharp as the sharpest, every
// other near-sharp junction is a cusp candidate: a square gives the 2k +
// k(k - 1) / 2 = 5 pairs of its k = 2 other corners, a regular 14-gon its
// 12 other corners reduced to 10, 65 pairs, each with the smaller index first.
TEST_F(SliverFaceTest, CuspCandidates)
{
    struct Case {
        Polygon v;
        int nPair;
    };
    Polygon vGon;
    for (int i = 0; i < 14; ++i)
        vGon.push_back({5 + 4 * std::cos(2 * M_PI * i / 14), 5 + 4 * std::sin(2 * M_PI * i / 14)});
    for (const Case& c : {Case{Rect(0, 0, 5, 5), 5}, Case{vGon, 65}}) {
        NewPlaneFace({c.v}, false);
        const int n = static_cast<int>(m_vEdge.size());
        std::vector<int> vDir(static_cast<size_t>(n), 1);
        int aiPair[2] = {-1, -1}, nCand = 0;
        int(*paiCand)[2] = nullptr;
        ASSERT_EQ(0, ax_CheckCuspVertex(0, WIDTH, n, m_vEdge.data(), nullptr, vDir.data(), aiPair, &nCand, &paiCand));
        EXPECT_LT(aiPair[0], aiPair[1]);
        ASSERT_EQ(c.nPair, nCand);
        ASSERT_NE(nullptr, paiCand);
        for (int i = 0; i < nCand; ++i) {
            EXPECT_LT(paiCand[i][0], paiCand[i][1]);
            EXPECT_GE(paiCand[i][0], 0);
            EXPECT_LT(paiCand[i][1], n);
        }
        ax_free(reinterpret_cast<void**>(&paiCand));
    }
}

// Two loops facing each other within the width are removable as a pair.
TEST_F(SliverFaceTest, TwoLoopsWithinWidth)
{
    NewPlaneFace({Rect(0, 0, 5, 5), Rect(0.01, 0.01, 4.99, 4.99, true)}, false);
    const double ad[3] = {Tol(0), Tol(1), Tol(2)};
    std::vector<int> vDir(4, 1);
    int bDegen = -1;
    ASSERT_EQ(0, ax_CheckRemovableEdgesOf2Loops(0, ad, WIDTH, 4, 4, m_vEdge.data(), m_vEdge.data() + 4, vDir.data(),
                                                vDir.data(), nullptr, nullptr, &bDegen, nullptr, nullptr, nullptr,
                                                nullptr, nullptr));
    EXPECT_EQ(1, bDegen);
    NewPlaneFace({Rect(0, 0, 5, 5), Rect(1, 1, 2, 2, true)}, false);
    ASSERT_EQ(0, ax_CheckRemovableEdgesOf2Loops(0, ad, WIDTH, 4, 4, m_vEdge.data(), m_vEdge.data() + 4, vDir.data(),
                                                vDir.data(), nullptr, nullptr, &bDegen, nullptr, nullptr, nullptr,
                                                nullptr, nullptr));
    EXPECT_EQ(0, bDegen);
}

} // namespace
