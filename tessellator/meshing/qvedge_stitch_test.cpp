// Stitching the two uses of the edge shared by two squares of one plane,
// (u, v) -> (2u, v, 0.5): the left square x in [0, 1] and the right one x
// in [1, 2] meet along x = 1. Each use gets its points by hand and each
// face a fan of triangles over its boundary, so that the merges, the
// survivors, the clean-up and the insertion can be checked point by point.
#include "tessellator/meshing/qvedge.h"

#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvconvert.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"
#include "tessellator/meshing/qvtessellator.h"
#include "tessellator/meshing/qvuvedge.h"

#include "mox_utility/base/KxuMemory.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/UvFaceTestSupport.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace QvTess;

// Vertices a b c below, d e f above; edge 1 (b to e) is shared.
const uvtest::P3 kA = {0, 0, 0.5}, kB = {1, 0, 0.5}, kC = {2, 0, 0.5}, kD = {2, 1, 0.5}, kE = {1, 1, 0.5},
                 kF = {0, 1, 0.5};

class QvEdgeStitch : public uvtest::UvFaceFixture {
protected:
    void SetUp() override
    {
        UvFaceFixture::SetUp();
        NewFaces(rectest::MakePatch(rectest::PatchKind::Plane), {kA, kB, kC, kD, kE, kF},
                 {{0, 1, uvtest::Line(kA, kB)},
                  {1, 4, uvtest::Line(kB, kE)},
                  {4, 5, uvtest::Line(kE, kF)},
                  {0, 5, uvtest::Line(kA, kF)},
                  {1, 2, uvtest::Line(kB, kC)},
                  {2, 3, uvtest::Line(kC, kD)},
                  {3, 4, uvtest::Line(kD, kE)}},
                 {{{{0, 1}, {1, 1}, {2, 1}, {3, -1}}}, {{{4, 1}, {5, 1}, {6, 1}, {1, -1}}}});
        const double adTol[3] = {1e-4, 1e-12, 1e-3};
        std::vector<AX_ELEMENT*> vFaces = m_vFaces;
        // One fit tolerance and one done mark per face.
        std::vector<double> vFitTol(vFaces.size(), 1e-3);
        std::vector<char> vDone(vFaces.size(), 0);
        ASSERT_EQ(0, ax_CreateUVCurveOnFaces(adTol, 1, 0, static_cast<int>(vFaces.size()), vFaces.data(), vFitTol.data(),
                                             vDone.data()));
        m_pBody = std::make_unique<CQvBody>();
        m_pBody->m_defaultCrit = {0.05, 15.0, 0.05, -1.0};
        m_pEdges = std::make_unique<CQvEdge[]>(m_vEdge.size());
        for (size_t i = 0; i < m_vEdge.size(); ++i)
            m_pEdges[i].Init(m_vEdge[i]);
        for (const uvtest::P3& p : {kA, kB, kC, kD, kE, kF})
            m_vVertex.push_back(m_pBody->AddPoint({p[0], p[1], p[2]}));
        for (int32_t i : m_vVertex)
            m_pBody->UpdateBndPntMap(i, 0);
        for (AX_ELEMENT* pFace : m_vFaces) {
            m_vpFace.push_back(std::make_unique<CQvFace>());
            CQvFace& zFace = *m_vpFace.back();
            zFace.m_pzFace = pFace;
            ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &zFace.m_pSurface));
            ConvertNlibSurface(zFace.m_pSurface, &zFace.m_surface, &m_pBody->m_pool);
            int nLoop = 0;
            AX_ELEMENT** apLoop = nullptr;
            ASSERT_EQ(0, ax_GetAllLoopInFace(pFace, &nLoop, &apLoop));
            ASSERT_EQ(1, nLoop);
            m_vpLoop.push_back(std::make_unique<CQvLoop>());
            m_vpLoop.back()->Init(apLoop[0], &zFace);
            MogFreeMemory(reinterpret_cast<void**>(&apLoop));
        }
    }
    void TearDown() override
    {
        m_vpLoop.clear();
        m_pEdges.reset();
        m_vpFace.clear();
        m_pBody.reset();
        BodySlot() = nullptr;
        UvFaceFixture::TearDown();
    }

    static std::vector<CQvUvEdge*> Uses(CQvLoop& zLoop)
    {
        std::vector<CQvUvEdge*> v;
        for (CQvUvEdge& z : zLoop.m_uvEdges)
            v.push_back(&z);
        return v;
    }
    CQvEdge& Shared() { return m_pEdges[1]; }
    // The use of the shared edge in face f.
    CQvUvEdge* SharedUse(size_t f)
    {
        for (CQvUvEdge* p : Uses(*m_vpLoop[f]))
            if (p->m_pEdge == &Shared())
                return p;
        return nullptr;
    }

    // A boundary point of the given type.
    int32_t Point(double x, double y, int32_t iType)
    {
        const int32_t i = m_pBody->AddPoint({x, y, 0.5});
        if (iType != 2)
            m_pBody->UpdateBndPntMap(i, iType);
        return i;
    }

    // Gives every use of both loops its points: vertices at the ends, the
    // given inner points (body indices, in the use's direction) on the shared
    // edge, and saves them; then a fan of triangles of each face from its
    // centre over every boundary segment.
    void Tessellate(const std::vector<int32_t>& vLeftInner, const std::vector<int32_t>& vRightInner)
    {
        const std::map<const CQvEdge*, std::array<int, 2>> mEnds = {
            {&m_pEdges[0], {0, 1}}, {&m_pEdges[1], {1, 4}}, {&m_pEdges[2], {4, 5}}, {&m_pEdges[3], {0, 5}},
            {&m_pEdges[4], {1, 2}}, {&m_pEdges[5], {2, 3}}, {&m_pEdges[6], {3, 4}}};
        for (size_t f = 0; f < 2; ++f) {
            for (CQvUvEdge* pUse : Uses(*m_vpLoop[f])) {
                std::array<int, 2> aEnds = mEnds.at(pUse->m_pEdge);
                if (pUse->GetDirectionFlag() != 1)
                    std::swap(aEnds[0], aEnds[1]);
                std::vector<int32_t> vPoint = {m_vVertex[aEnds[0]]};
                if (pUse->m_pEdge == &Shared()) {
                    const std::vector<int32_t>& v = f == 0 ? vLeftInner : vRightInner;
                    vPoint.insert(vPoint.end(), v.begin(), v.end());
                }
                vPoint.push_back(m_vVertex[aEnds[1]]);
                for (int32_t i : vPoint) {
                    EvPoint3 z{};
                    m_pBody->GetPnt(i, z);
                    const double adUv[2] = {z.x / 2.0, z.y};
                    pUse->AddTempTessPoint(adUv, i);
                }
            }
            for (CQvUvEdge& z : m_vpLoop[f]->m_uvEdges)
                z.MergeTempTerminalWithNextUv();
            for (CQvUvEdge& z : m_vpLoop[f]->m_uvEdges)
                z.SaveTempTessResultForInternalUse();
            for (CQvUvEdge& z : m_vpLoop[f]->m_uvEdges)
                z.MergeTerminalImpl(true);
            Fan(*m_vpFace[f], *m_vpLoop[f], f == 0 ? 0.25 : 0.75);
        }
    }

    void Fan(CQvFace& zFace, CQvLoop& zLoop, double dCentreU)
    {
        std::vector<TessPointRef> vRing;
        for (CQvUvEdge* pUse : Uses(zLoop)) {
            int32_t n = 0;
            TessPointRef* pz = nullptr;
            pUse->GetTessPoints(n, &pz);
            const std::unique_ptr<TessPointRef[]> p(pz);
            for (int32_t i = 0; i + 1 < n; ++i)  // the last is the next use's first
                vRing.push_back(pz[i]);
        }
        const QvUvPair zCentre = {dCentreU, 0.5};
        int32_t iCentre = -1;
        zFace.AddUvPnt(1, &zCentre, nullptr, &iCentre);
        const size_t n = vRing.size();
        zFace.m_nTris = static_cast<int32_t>(n);
        zFace.m_pTris = std::make_unique<QvTriangle[]>(n);
        for (size_t i = 0; i < n; ++i) {
            const TessPointRef& a = vRing[i];
            const TessPointRef& b = vRing[(i + 1) % n];
            zFace.m_pTris[i] = {a.iFaceUv, b.iFaceUv, iCentre};
            m_pBody->AddPntTriMap(a, static_cast<int32_t>(i));
            m_pBody->AddPntTriMap(b, static_cast<int32_t>(i));
        }
    }

    // The roots of the points of a use, in its own direction.
    std::vector<int32_t> Roots(CQvUvEdge* pUse)
    {
        int32_t n = 0;
        TessPointRef* pz = nullptr;
        pUse->GetTessPoints(n, &pz);
        const std::unique_ptr<TessPointRef[]> p(pz);
        std::vector<int32_t> v;
        for (int32_t i = 0; i < n; ++i)
            v.push_back(pz[i].i3d);
        return v;
    }
    std::vector<int32_t> Reversed(std::vector<int32_t> v)
    {
        std::reverse(v.begin(), v.end());
        return v;
    }
    int32_t LiveTriangles(const CQvFace& zFace)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < zFace.m_nTris; ++i)
            if (zFace.m_pTris[i][0] >= 0 && zFace.m_pTris[i][1] >= 0 && zFace.m_pTris[i][2] >= 0)
                ++n;
        return n;
    }

    std::unique_ptr<CQvBody> m_pBody;
    std::unique_ptr<CQvEdge[]> m_pEdges;
    std::vector<std::unique_ptr<CQvFace>> m_vpFace;
    std::vector<std::unique_ptr<CQvLoop>> m_vpLoop;
    std::vector<int32_t> m_vVertex;
    QvTessOption m_zOption = {};
};

TEST_F(QvEdgeStitch, TheFixtureSharesTheEdgeAndItsVertices)
{
    const int32_t m = Point(1, 0.5, 1);
    Tessellate({m}, {m});
    ASSERT_NE(nullptr, SharedUse(0));
    ASSERT_NE(nullptr, SharedUse(1));
    EXPECT_EQ(1, SharedUse(0)->GetDirectionFlag());
    EXPECT_EQ(-1, SharedUse(1)->GetDirectionFlag());
    EXPECT_EQ((std::vector<int32_t>{m_vVertex[1], m, m_vVertex[4]}), Roots(SharedUse(0)));
    EXPECT_EQ((std::vector<int32_t>{m_vVertex[4], m, m_vVertex[1]}), Roots(SharedUse(1)));
    EXPECT_EQ(2u, Shared().GetUvEdges().size());
}

TEST_F(QvEdgeStitch, NothingHappensWhileTheMarkIsSetOrWithoutASecondTessellatedUse)
{
    const int32_t m1 = Point(1, 0.5, 1);
    const int32_t m2 = Point(1, 0.5 + 0.001, 1);
    Tessellate({m1}, {m2});
    // The mark is set: the nearby points stay apart.
    Shared().Stitch(&m_zOption);
    EXPECT_NE(m_pBody->GetPntNdx(m1), m_pBody->GetPntNdx(m2));
    // One use only.
    CQvEdge zSingle;
    zSingle.AddUvEdge(SharedUse(0));
    zSingle.m_bSkipStitch = false;
    zSingle.Stitch(&m_zOption);
    // The second use holds one point.
    CQvUvEdge zBare;
    zSingle.AddUvEdge(&zBare);
    zBare.m_pLoop = m_vpLoop[1].get();
    zBare.m_tessPoints.push_back(TessPoint{0, &zBare, {}});
    zSingle.Stitch(&m_zOption);
    EXPECT_NE(m_pBody->GetPntNdx(m1), m_pBody->GetPntNdx(m2));
    EXPECT_EQ(3u, SharedUse(0)->m_tessPoints.size());
}

TEST_F(QvEdgeStitch, APointNeverRegisteredOnTheBoundaryIsAnError)
{
    const int32_t m1 = Point(1, 0.5, 2);
    Tessellate({m1}, {m1});
    Shared().m_bSkipStitch = false;
    try {
        Shared().Stitch(&m_zOption);
        ADD_FAILURE() << "no error";
    } catch (_eTessError e) {
        EXPECT_EQ(QV_ERR_INTERNAL, e);
    }
}

}  // namespace

namespace {

TEST_F(QvEdgeStitch, UsesOnIdenticalPointsStayAsTheyAre)
{
    const int32_t m = Point(1, 0.5, 1);
    Tessellate({m}, {m});
    Shared().m_bSkipStitch = false;
    m_zOption.bStitchInsert = 1;
    const std::vector<int32_t> vLeft = Roots(SharedUse(0));
    const std::vector<int32_t> vRight = Roots(SharedUse(1));
    const int32_t nPoints = m_pBody->m_nPnts;
    Shared().Stitch(&m_zOption);
    EXPECT_EQ(vLeft, Roots(SharedUse(0)));
    EXPECT_EQ(vRight, Roots(SharedUse(1)));
    EXPECT_EQ(nPoints, m_pBody->m_nPnts);
    EXPECT_EQ(5, LiveTriangles(*m_vpFace[0]));
    EXPECT_EQ(5, LiveTriangles(*m_vpFace[1]));
}

TEST_F(QvEdgeStitch, PointsWithinTheMergeDistanceBecomeOne)
{
    // The merge distance is the coincidence tolerance 0.01 (the chord 0.05
    // is larger).
    struct Case {
        const char* acName;
        double dGap;
        int32_t iLeftType, iRightType;
        bool bMerged;
        int iSurvivor;  // 0 the left point, 1 the right one
    };
    const std::vector<Case> vCase = {
        {"half the distance", 0.005, 1, 1, true, 0},
        {"one and a half", 0.015, 1, 1, false, 0},
        {"an edge point outlives an inserted one", 0.005, 3, 1, true, 1},
        {"an edge point outlives an inserted one, either side", 0.005, 1, 3, true, 0},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        const int32_t m1 = Point(1, 0.5, c.iLeftType);
        const int32_t m2 = Point(1, 0.5 + c.dGap, c.iRightType);
        Tessellate({m1}, {m2});
        Shared().m_bSkipStitch = false;
        Shared().Stitch(&m_zOption);
        if (!c.bMerged) {
            EXPECT_NE(m_pBody->GetPntNdx(m1), m_pBody->GetPntNdx(m2));
            EXPECT_EQ((std::vector<int32_t>{m_vVertex[1], m1, m_vVertex[4]}), Roots(SharedUse(0)));
            continue;
        }
        const int32_t iSurvivor = c.iSurvivor == 0 ? m1 : m2;
        EXPECT_EQ(iSurvivor, m_pBody->GetPntNdx(m1));
        EXPECT_EQ(iSurvivor, m_pBody->GetPntNdx(m2));
        EXPECT_EQ((std::vector<int32_t>{m_vVertex[1], iSurvivor, m_vVertex[4]}), Roots(SharedUse(0)));
        EXPECT_EQ((std::vector<int32_t>{m_vVertex[4], iSurvivor, m_vVertex[1]}), Roots(SharedUse(1)));
        EXPECT_EQ(5, LiveTriangles(*m_vpFace[0]));
        EXPECT_EQ(5, LiveTriangles(*m_vpFace[1]));
    }
}

TEST_F(QvEdgeStitch, AVertexPointOutlivesAnyOtherAndTwoVerticesNeverMerge)
{
    // A point 0.005 above vertex b on the right use only: it goes into b.
    const int32_t m = Point(1, 0.005, 1);
    Tessellate({}, {m});
    Shared().m_bSkipStitch = false;
    Shared().Stitch(&m_zOption);
    EXPECT_EQ(m_vVertex[1], m_pBody->GetPntNdx(m));
    EXPECT_EQ((std::vector<int32_t>{m_vVertex[1], m_vVertex[4]}), Roots(SharedUse(0)));
    EXPECT_EQ((std::vector<int32_t>{m_vVertex[4], m_vVertex[1]}), Roots(SharedUse(1)));
    EXPECT_NE(m_pBody->GetPntNdx(m_vVertex[1]), m_pBody->GetPntNdx(m_vVertex[4]));
    // The right fan loses the sliver between m and b.
    EXPECT_EQ(4, LiveTriangles(*m_vpFace[1]));
}

TEST_F(QvEdgeStitch, TwoPointsOfOneUseMergeAndTheirSliverGoes)
{
    const int32_t m1 = Point(1, 0.5, 1);
    const int32_t m2 = Point(1, 0.505, 1);
    const int32_t m = Point(1, 0.5, 1);
    Tessellate({m1, m2}, {m});
    Shared().m_bSkipStitch = false;
    Shared().Stitch(&m_zOption);
    // m1 and m2 of the left use become one; the right use's m joins them.
    EXPECT_EQ(m_pBody->GetPntNdx(m1), m_pBody->GetPntNdx(m2));
    EXPECT_EQ(m_pBody->GetPntNdx(m1), m_pBody->GetPntNdx(m));
    const int32_t r = m_pBody->GetPntNdx(m1);
    EXPECT_EQ((std::vector<int32_t>{m_vVertex[1], r, m_vVertex[4]}), Roots(SharedUse(0)));
    EXPECT_EQ((std::vector<int32_t>{m_vVertex[4], r, m_vVertex[1]}), Roots(SharedUse(1)));
    // The left fan had 6 triangles; the one on the sliver m1-m2 is gone.
    EXPECT_EQ(5, LiveTriangles(*m_vpFace[0]));
}

TEST_F(QvEdgeStitch, APointOnlyTheOtherUseHasIsInsertedWhenAsked)
{
    for (const bool bInsert : {false, true}) {
        SCOPED_TRACE(bInsert);
        TearDown();
        SetUp();
        const int32_t m = Point(1, 0.3, 1);
        Tessellate({}, {m});
        Shared().m_bSkipStitch = false;
        m_zOption.bStitchInsert = bInsert ? 1 : 0;
        Shared().Stitch(&m_zOption);
        if (!bInsert) {
            EXPECT_EQ((std::vector<int32_t>{m_vVertex[1], m_vVertex[4]}), Roots(SharedUse(0)));
            EXPECT_EQ(4, LiveTriangles(*m_vpFace[0]));
            continue;
        }
        // The left use, running the other way, gets m between b and e; its
        // triangle on b-e is split in two.
        EXPECT_EQ((std::vector<int32_t>{m_vVertex[1], m, m_vVertex[4]}), Roots(SharedUse(0)));
        EXPECT_EQ((std::vector<int32_t>{m_vVertex[4], m, m_vVertex[1]}), Roots(SharedUse(1)));
        EXPECT_EQ(5, LiveTriangles(*m_vpFace[0]));
        // The new uv point lies on x = 1 at the height of m.
        const TessPoint& zNew = *std::next(SharedUse(0)->m_tessPoints.begin());
        const QvUvPair& zUv = m_vpFace[0]->m_uvPoints[static_cast<size_t>(zNew.iFaceUv)];
        EXPECT_NEAR(0.5, zUv[0], 1e-6);
        EXPECT_NEAR(0.3, zUv[1], 1e-6);
    }
}

}  // namespace

namespace {

// A closed cylinder of three faces: the side with its seam and the two
// disks on the circles.
class QvEdgeStitchBody : public uvtest::UvFaceFixture {
protected:
    // The plane z = z0 over [-r, r]^2, its normal up or down.
    static NF_SURFACE* Disk(double r, double z0, bool bUp)
    {
        std::vector<rectest::PatchPoint> v;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const double a = -r + 2 * r * i, b = -r + 2 * r * j;
                v.push_back(bUp ? rectest::PatchPoint{a, b, z0, 1.0} : rectest::PatchPoint{b, a, z0, 1.0});
            }
        return rectest::MakePatchSurface(2, 2, 2, 2, v, {0, 0, 1, 1}, {0, 0, 1, 1}, NF_TYPE_PLANE, 0, 0, 0, 0, -1);
    }
    _AX_BODY* ClosedCylinder(double r, double h)
    {
        _AX_BODY* pz = NewFaces({uvtest::FullCylinder(r, h), Disk(r, 0, false), Disk(r, h, true)},
                                {{r, 0, 0}, {r, 0, h}},
                                {{0, 0, uvtest::Circle(r, 0)},
                                 {0, 1, uvtest::Line({r, 0, 0}, {r, 0, h})},
                                 {1, 1, uvtest::Circle(r, h)}},
                                {{{{0, 1}, {1, 1}, {2, -1}, {1, -1}}}, {{{0, -1}}}, {{{2, 1}}}});
        const double adTol[3] = {1e-4, 1e-12, 1e-3};
        std::vector<AX_ELEMENT*> vFaces = m_vFaces;
        // One fit tolerance and one done mark per face.
        std::vector<double> vFitTol(vFaces.size(), 1e-3);
        std::vector<char> vDone(vFaces.size(), 0);
        EXPECT_EQ(0, ax_CreateUVCurveOnFaces(adTol, 1, 0, static_cast<int>(vFaces.size()), vFaces.data(), vFitTol.data(),
                                             vDone.data()));
        return pz;
    }
    // The same cylinder whose side is a band between the two circles, with
    // no seam edge.
    _AX_BODY* ClosedBand(double r, double h)
    {
        _AX_BODY* pz = NewFaces({uvtest::FullCylinder(r, h), Disk(r, 0, false), Disk(r, h, true)},
                                {{r, 0, 0}, {r, 0, h}},
                                {{0, 0, uvtest::Circle(r, 0)}, {1, 1, uvtest::Circle(r, h)}},
                                {{{{0, 1}}, {{1, -1}}}, {{{0, -1}}}, {{{1, 1}}}});
        const double adTol[3] = {1e-4, 1e-12, 1e-3};
        std::vector<AX_ELEMENT*> vFaces = m_vFaces;
        std::vector<double> vFitTol(vFaces.size(), 1e-3);
        std::vector<char> vDone(vFaces.size(), 0);
        EXPECT_EQ(0, ax_CreateUVCurveOnFaces(adTol, 1, 0, static_cast<int>(vFaces.size()), vFaces.data(), vFitTol.data(),
                                             vDone.data()));
        return pz;
    }
    // Meshes the body and expects a closed merged mesh of a sphere's Euler
    // characteristic.
    static void ExpectClosed(_AX_BODY* pzBody, const QvTessOption& zOption, const QvTessCrit& zCrit)
    {
        int32_t nPnt = 0, nTri = 0;
        double* adPnt = nullptr;
        int32_t* aiTri = nullptr;
        EXPECT_EQ(0, QvTessellateBody(pzBody, &zOption, &zCrit, nullptr, nullptr, &nPnt, &adPnt, &nTri, &aiTri));
        // Every edge of the merged mesh once in each direction.
        std::map<std::pair<int32_t, int32_t>, int> mDirected;
        for (int32_t t = 0; t < nTri; ++t)
            for (int k = 0; k < 3; ++k)
                ++mDirected[{aiTri[3 * t + k], aiTri[3 * t + (k + 1) % 3]}];
        int nOpen = 0;
        for (const auto& zEdge : mDirected) {
            const auto it = mDirected.find({zEdge.first.second, zEdge.first.first});
            if (zEdge.second != 1 || it == mDirected.end() || it->second != 1)
                ++nOpen;
        }
        EXPECT_EQ(0, nOpen);
        EXPECT_GT(nTri, 0);
        EXPECT_EQ(2, nPnt - static_cast<int32_t>(mDirected.size() / 2) + nTri);
        ax_free(reinterpret_cast<void**>(&adPnt));
        ax_free(reinterpret_cast<void**>(&aiTri));
    }
};

// Whether the uses of an edge keep the same points depends on the faces;
// with insertion the merged mesh is closed over a table of criteria, among
// them precise runs with a length limit, whose faces add boundary points
// that the other face lacks. Precise runs insert those points without
// being asked.
TEST_F(QvEdgeStitchBody, AClosedCylinderMeetsAlongEveryEdgeWithInsertionOrPrecision)
{
    _AX_BODY* pzBody = ClosedCylinder(2.0, 3.0);
    struct Case {
        QvTessCrit zCrit;
        uint8_t bPrecise, bRefine, bInsert;
    };
    const std::vector<Case> vCase = {
        {{0.01, 15, 0.01, -1}, 0, 0, 1},   {{0.5, 45, 0.5, 0.7}, 1, 0, 1},  {{0.01, 5, 0.01, 0.7}, 1, 1, 1},
        {{0.001, 15, 0.001, 0.7}, 1, 0, 1}, {{0.1, 15, 0.1, 0.7}, 0, 1, 1},  {{0.001, 5, 0.001, -1}, 1, 1, 1},
        {{0.5, 45, 0.5, 0.7}, 1, 0, 0},    {{0.01, 5, 0.01, 0.7}, 1, 1, 0}, {{0.001, 15, 0.001, 0.7}, 1, 0, 0},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(testing::Message() << c.zCrit.dChordHeight << " " << c.zCrit.dAngle << " " << c.zCrit.dMaxLength
                                        << " " << int{c.bPrecise} << int{c.bRefine} << int{c.bInsert});
        QvTessOption zOption = {};
        zOption.bStitchInsert = c.bInsert;
        zOption.bPrecise = c.bPrecise;
        zOption.bRefine = c.bRefine;
        ExpectClosed(pzBody, zOption, c.zCrit);
    }
}

// A closed cylinder whose side is a band between its circles, as many
// models carry it: the side joins its two loops along its seam, and the
// body meshes closed under every option.
TEST_F(QvEdgeStitchBody, AClosedCylinderWithoutASeamEdgeMeetsAlongEveryEdge)
{
    _AX_BODY* pzBody = ClosedBand(2.0, 3.0);
    struct Case {
        QvTessCrit zCrit;
        uint8_t bPrecise, bRefine, bInsert;
    };
    const std::vector<Case> vCase = {
        {{0.01, 15, 0.01, -1}, 0, 0, 0},  {{0.01, 15, 0.01, -1}, 0, 0, 1},  {{0.5, 45, 0.5, 0.7}, 1, 0, 0},
        {{0.01, 5, 0.01, 0.7}, 1, 1, 0},  {{0.1, 15, 0.1, 0.7}, 0, 1, 0},   {{0.001, 5, 0.001, -1}, 0, 0, 0},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(testing::Message() << c.zCrit.dChordHeight << " " << c.zCrit.dAngle << " " << c.zCrit.dMaxLength
                                        << " " << int{c.bPrecise} << int{c.bRefine} << int{c.bInsert});
        QvTessOption zOption = {};
        zOption.bStitchInsert = c.bInsert;
        zOption.bPrecise = c.bPrecise;
        zOption.bRefine = c.bRefine;
        ExpectClosed(pzBody, zOption, c.zCrit);
    }
}

}  // namespace
