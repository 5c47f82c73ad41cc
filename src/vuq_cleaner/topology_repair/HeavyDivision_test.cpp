// Heavy trimmed surfaces, faces and edges divided. The faces lie on the
// plane x = X (u - u0), y = Y (v - v0) over [u0, u0 + 1] x [v0, v0 + 1],
// written as a bilinear net of nU x nV control points on uniform knots, so
// that halving a range halves its spans; their loops are polygons of line
// edges. A net over the control-point limit is halved in the direction with
// more control points until every piece keeps the limit. The pieces' areas
// add up to the face's, also on ranges that do not start at 0.
#include "vuq_cleaner/topology_repair/ax_DivideHeavyEdgeAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideHeavyFaceInBody.h"
#include "vuq_cleaner/topology_repair/ax_DivideHeavySurfaceInBody.h"

#include "vuq_cleaner/topology_repair/PlaneFaceTestSupport.h"
#include "vuq_uv/loop_face/LoopFaceTestSupport.h"

#include "nurbs/nf/nf_project.h"
#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/face_division/ax_CheckToDivideHeavyElements.h"
#include "vuq_utility/MessageCaptureTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using looptest::Polygon;
using planetest::Box;

const char* const DIVIDED = "LogForBDF,DividedHeavyCurve,";

class HeavyDivisionTest : public looptest::LoopFaceFixture {
protected:
    void SetUp() override
    {
        looptest::LoopFaceFixture::SetUp();
        m_iLimit = ax_GetMaxNumSrfCpt(ax_GetModel());
    }
    void TearDown() override
    {
        ax_SetMaxNumSrfCpt(ax_GetModel(), m_iLimit);
        looptest::LoopFaceFixture::TearDown();
    }

    // The net over [u0, u0 + 1] x [v0, v0 + 1], x = X (u - u0), y = Y (v -
    // v0). With bPole the boundary u = u0 collapses into the origin (y =
    // Y (v - v0 - 0.5) (u - u0)) and the surface carries a pole in v at the
    // start.
    static NF_SURFACE* Net(double u0, double v0, int nU, int nV, double dX = 10, double dY = 10, bool bPole = false)
    {
        std::vector<double> v;
        for (int i = 0; i < nU; ++i)
            for (int j = 0; j < nV; ++j) {
                const double s = double(i) / (nU - 1), t = double(j) / (nV - 1);
                v.insert(v.end(), {dX * s, bPole ? dY * (t - 0.5) * s : dY * t, 0.0, 1.0});
            }
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, nfStNURB(2, 2, nU, nV, v.data(), Knots(u0, nU).data(), Knots(v0, nV).data(), &pz));
        if (pz != nullptr) {
            geotest::SetFlags(pz, 0);
            pz->vpolflg = bPole ? 1 : 0;
        }
        return pz;
    }
    static std::vector<double> Knots(double t0, int n)
    {
        std::vector<double> v = {t0};
        for (int i = 0; i < n; ++i)
            v.push_back(t0 + double(i) / (n - 1));
        v.push_back(t0 + 1);
        return v;
    }
    // The line a -> b over [t0, t1] in nSpan linear spans: nSpan + 1
    // distinct knots.
    static NW_CURVE* Segmented(const uvtest::P3& a, const uvtest::P3& b, int nSpan, double t0, double t1)
    {
        std::vector<double> vCpt, vKnot = {t0};
        for (int i = 0; i <= nSpan; ++i) {
            const double s = double(i) / nSpan;
            vCpt.insert(vCpt.end(), {a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1]), a[2] + s * (b[2] - a[2]), 1});
            vKnot.push_back(t0 + s * (t1 - t0));
        }
        vKnot.push_back(t1);
        NW_CURVE* pz = nullptr;
        EXPECT_EQ(0, nwStNURB2(2, nSpan + 1, vCpt.data(), vKnot.data(), 3, 0, &pz));
        if (pz != nullptr)
            pz->clsflg = 0;
        return pz;
    }

    // One face on the surface, its outer loop the rectangle (x0, y0) - (x1,
    // y1) with k edges a side; the first edge has nSpan spans over [t0, t1].
    void Build(NF_SURFACE* pzSurface, const Box& b, int k = 1, int nSpan = 1, double t0 = 0, double t1 = 1)
    {
        const std::array<std::array<double, 2>, 4> aCorner = {{{b[0], b[2]}, {b[1], b[2]}, {b[1], b[3]}, {b[0], b[3]}}};
        std::vector<uvtest::P3> vVertex;
        for (int s = 0; s < 4; ++s)
            for (int i = 0; i < k; ++i) {
                const auto& p = aCorner[static_cast<size_t>(s)];
                const auto& q = aCorner[static_cast<size_t>((s + 1) % 4)];
                const double t = double(i) / k;
                vVertex.push_back({p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1]), 0.0});
            }
        const int n = static_cast<int>(vVertex.size());
        std::vector<uvtest::EdgeDef> vEdge;
        std::vector<uvtest::EdgeUse> vUse;
        for (int j = 0; j < n; ++j) {
            const uvtest::P3& p = vVertex[static_cast<size_t>(j)];
            const uvtest::P3& q = vVertex[static_cast<size_t>((j + 1) % n)];
            vUse.push_back({j, 1});
            vEdge.push_back({j, (j + 1) % n, j == 0 ? Segmented(p, q, nSpan, t0, t1) : uvtest::Line(p, q)});
        }
        m_pzBody = NewFace(pzSurface, vVertex, vEdge, {vUse});
        ASSERT_EQ(0, ax_stfcpu(m_pFace));
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    }
    // A trimmed surface without faces on a copy of the surface (taken over)
    // in a new body.
    AX_ELEMENT* NewLoneTSur(NF_SURFACE* pzSurface)
    {
        m_pzBody = NewRecordBody();
        EXPECT_EQ(0, ax_SetCurrentBody(m_pzBody));
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzSurf = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        EXPECT_EQ(0, ax_CreateSurface2(0, 1, 1, zColor, 0, pzSurface, &pzSurf));
        EXPECT_EQ(0, ax_cretsr(1, pzSurf, &pzTSur));
        nfFreNbf(&pzSurface);
        return pzTSur;
    }

    std::vector<AX_ELEMENT*> Faces() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE); }
    std::vector<AX_ELEMENT*> TSurs() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR); }
    std::vector<AX_ELEMENT*> Edges() const { return axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE); }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    axtest::BrepArchiveBytes Archive() const { return axtest::BodyArchive(m_pzBody); }

    double TotalArea() const { return planetest::FacesArea(Faces()); }
    std::vector<Box> FaceBoxes() const { return planetest::FaceBoxes(Faces()); }
    // The plane boxes of the trimmed surfaces, from their surfaces' corners.
    std::vector<Box> SurfaceBoxes() const
    {
        std::vector<Box> v;
        for (AX_ELEMENT* p : TSurs()) {
            NF_SURFACE* pz = nullptr;
            EXPECT_EQ(0, ax_GetTSurGeometryPtr(p, &pz));
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0, a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
            EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
            EXPECT_EQ(0, nfSfVect(pz, u0, v0, 0, a, nullptr, nullptr));
            EXPECT_EQ(0, nfSfVect(pz, u1, v1, 0, b, nullptr, nullptr));
            v.push_back({a[0], b[0], a[1], b[1]});
        }
        std::sort(v.begin(), v.end());
        return v;
    }
    static int CptCount(AX_ELEMENT* pFace)
    {
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        int nU = 0, nV = 0;
        EXPECT_EQ(0, st_GetNbfNumCpt(pz, &nU, &nV));
        return nU * nV;
    }
    static void ExpectBoxes(const std::vector<Box>& vWant, const std::vector<Box>& vGot)
    {
        ASSERT_EQ(vWant.size(), vGot.size());
        for (size_t i = 0; i < vWant.size(); ++i)
            for (size_t j = 0; j < 4; ++j)
                EXPECT_NEAR(vWant[i][j], vGot[i][j], 1e-6) << i << " " << j;
    }
    // The x, y, z that ends a log line.
    static std::array<double, 3> PointOf(const std::string& str)
    {
        std::array<double, 3> a = {0, 0, 0};
        const size_t n = str.size();
        size_t iComma = n;
        for (int k = 0; k < 3 && iComma != std::string::npos; ++k)
            iComma = str.rfind(',', iComma - 1);
        EXPECT_NE(std::string::npos, iComma);
        EXPECT_EQ(3, std::sscanf(str.c_str() + iComma + 1, "%lf,%lf,%lf", &a[0], &a[1], &a[2]));
        return a;
    }

    _AX_BODY* m_pzBody = nullptr;
    int32_t m_iLimit = 0;
};

const Box kSquare = {0, 10, 0, 10};

TEST_F(HeavyDivisionTest, HeavySurfacesAreHalvedUntilThePiecesKeepTheLimit)
{
    // 5 x 17 control points (85), 13 x 49 (637) as Bezier patches of order
    // 4. Pieces in v: quarters hold 5 x 5.
    struct Case {
        const char* acName;
        double u0, v0;
        int nU, nV, nLimit, bBezier;
        std::vector<Box> vWant;  // empty: the body is left as it was
    };
    const std::vector<Box> vHalvesV = {{0, 10, 0, 5}, {0, 10, 5, 10}};
    const std::vector<Box> vHalvesU = {{0, 5, 0, 10}, {5, 10, 0, 10}};
    const std::vector<Box> vQuarters = {{0, 10, 0, 2.5}, {0, 10, 2.5, 5}, {0, 10, 5, 7.5}, {0, 10, 7.5, 10}};
    const std::vector<Case> vCase = {
        {"at the limit", 0, 0, 5, 17, 85, 0, {}},
        {"one over", 0, 0, 5, 17, 84, 0, vHalvesV},
        {"one over, shifted range", -1.5, 2, 5, 17, 84, 0, vHalvesV},
        {"more in u", 0, 0, 17, 5, 84, 0, vHalvesU},
        {"twice over", 0, 0, 5, 17, 40, 0, vQuarters},
        {"twice over, shifted range", 3, -7.25, 5, 17, 40, 0, vQuarters},
        {"limit 0", 0, 0, 5, 17, 0, 0, {}},
        {"negative limit", 0, 0, 5, 17, -3, 0, {}},
        {"Bezier count over", 0, 0, 5, 17, 600, 1, vHalvesV},
        {"plain count under", 0, 0, 5, 17, 600, 0, {}},
    };
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        Build(Net(c.u0, c.v0, c.nU, c.nV), kSquare);
        ax_SetMaxNumSrfCpt(ax_GetModel(), c.nLimit);
        const axtest::BrepArchiveBytes vBefore = Archive();
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_DivideHeavySurfaceInBody(Body(), 1, c.bBezier));
        EXPECT_EQ(0, zLog.Count());
        EXPECT_NEAR(100.0, TotalArea(), 1e-6);
        if (c.vWant.empty()) {
            EXPECT_TRUE(vBefore == Archive());
            continue;
        }
        ExpectBoxes(c.vWant, FaceBoxes());
        for (AX_ELEMENT* p : Faces()) {
            int bDivide = 1, nU = -1, nV = -1;
            AX_ELEMENT* pTSur = nullptr;
            ASSERT_EQ(0, ax_GetFaceTSur(p, &pTSur));
            EXPECT_EQ(0, st_CheckToDivideHeavyTSurCheckingNumCpt(pTSur, c.bBezier, &bDivide, &nU, nullptr, &nV,
                                                                 nullptr));
            EXPECT_EQ(0, bDivide);
        }
        // Settled: a second run leaves the pieces.
        const axtest::BrepArchiveBytes vCut = Archive();
        EXPECT_EQ(0, ax_DivideHeavySurfaceInBody(Body(), 1, c.bBezier));
        EXPECT_TRUE(vCut == Archive());
    }
}

TEST_F(HeavyDivisionTest, StepTypeTwoWeighsKnotsAndCutsAtTheMiddleKnot)
{
    // 22 x 22 distinct knots weigh 484 words, over the 461 allowed; the cut
    // in v lies at knot 11 of 0 .. 21, the pieces weigh 22 x 12.
    for (double v0 : {0.0, -4.0}) {
        SCOPED_TRACE(v0);
        Build(Net(0, v0, 22, 22), kSquare);
        const axtest::BrepArchiveBytes vBefore = Archive();
        EXPECT_EQ(0, ax_DivideHeavySurfaceInBody(Body(), 1, 0));
        EXPECT_TRUE(vBefore == Archive());
        EXPECT_EQ(0, ax_DivideHeavySurfaceInBody(Body(), 2, 0));
        const double y = 10.0 * 11 / 21;
        ExpectBoxes({{0, 10, 0, y}, {0, 10, y, 10}}, FaceBoxes());
        EXPECT_NEAR(100.0, TotalArea(), 1e-6);
    }
}

TEST_F(HeavyDivisionTest, TheDirectionFollowsCountsAspectAndPoles)
{
    // 10 x 40 control points against a limit of 399: v unless the aspect
    // (a long u side gives 1, a long v side 2) or a pole at the end of the
    // v cut turns it.
    struct Case {
        const char* acName;
        double u0, v0;
        int nU, nV;
        double dX, dY;
        bool bPole;
        int nLimit;
        int bDivide, iDir;
    };
    const std::vector<Case> vCase = {
        {"square", 0, 0, 10, 40, 10, 10, false, 399, 1, 1},
        {"exactly the limit", 0, 0, 10, 40, 10, 10, false, 400, 0, -1},
        {"long in u", 0, 0, 10, 40, 200, 10, false, 399, 1, 0},
        {"more in u, long in v", 0, 0, 40, 10, 10, 200, false, 399, 1, 1},
        {"more in u, square", 0, 0, 40, 10, 10, 10, false, 399, 1, 0},
        {"v cut ends at the pole", 0, 0, 10, 40, 10, 10, true, 399, 1, 0},
        {"v cut ends at the pole, shifted range", 2, -1, 10, 40, 10, 10, true, 399, 1, 0},
        // A cut in u would leave two spans of one: the pieces as heavy.
        {"long in u, one span in u", 0, 0, 2, 40, 200, 10, false, 79, 1, 1},
    };
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pTSur = NewLoneTSur(Net(c.u0, c.v0, c.nU, c.nV, c.dX, c.dY, c.bPole));
        int bDivide = -1, iDir = -2;
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, st_CheckToDivide(adTol, pTSur, c.nLimit, 0, &bDivide, &iDir));
        EXPECT_EQ(c.bDivide, bDivide);
        EXPECT_EQ(c.iDir, iDir);
        // The predicate's parameter is the middle of the chosen range.
        ax_SetMaxNumSrfCpt(ax_GetModel(), c.nLimit);
        int nU = -1, nV = -1;
        double* adU = nullptr;
        double* adV = nullptr;
        EXPECT_EQ(0, st_CheckToDivideHeavyTSurUsingNumOfCpt(pTSur, &bDivide, &nU, &adU, &nV, &adV));
        EXPECT_EQ(c.bDivide, bDivide);
        EXPECT_EQ(c.bDivide == 1 && c.iDir == 0 ? 1 : 0, nU);
        EXPECT_EQ(c.bDivide == 1 && c.iDir == 1 ? 1 : 0, nV);
        if (nU == 1) {
            ASSERT_NE(nullptr, adU);
            EXPECT_DOUBLE_EQ(c.u0 + 0.5, adU[0]);
        }
        if (nV == 1) {
            ASSERT_NE(nullptr, adV);
            EXPECT_DOUBLE_EQ(c.v0 + 0.5, adV[0]);
        }
        ax_free(reinterpret_cast<void**>(&adU));
        ax_free(reinterpret_cast<void**>(&adV));
        EXPECT_EQ(0, zLog.Count());
    }
    // Outputs missing: refused.
    QrvErrorLogScope zLog;
    int b = 0, n = 0;
    EXPECT_EQ(10, st_CheckToDivideHeavyTSurCheckingNumCpt(nullptr, 0, &b, &n, nullptr, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("st_CheckToDivideHeavyTSurCheckingNumCpt", "NULL output"));
}

// A limit that no division can meet leaves the body whole, with a warning:
// one span of the net holds 2 x 2 control points, and a net whose only
// interior knot lies at u = 0.9 keeps its three columns in the half cut
// off at u = 0.5, while v has no knot to cut.
TEST_F(HeavyDivisionTest, ALimitNoDivisionMeetsLeavesTheBodyWhole)
{
    // The plane x = 10 u, y = 10 v with the knot u = 0.9.
    const double adCpt[] = {0, 0, 0, 1, 0, 10, 0, 1, 9, 0, 0, 1, 9, 10, 0, 1, 10, 0, 0, 1, 10, 10, 0, 1};
    const double adU[] = {0, 0, 0.9, 1, 1}, adV[] = {0, 0, 1, 1};
    struct Case {
        const char* acName;
        NF_SURFACE* pzSurface;
        int nLimit;
        const char* acWarning;
    };
    NF_SURFACE* pzSkewed = nullptr;
    ASSERT_EQ(0, nfStNURB(2, 2, 3, 2, adCpt, adU, adV, &pzSkewed));
    geotest::SetFlags(pzSkewed, 0);
    const Case aCase[] = {
        {"one span over the limit", Net(0, 0, 2, 2), 3, "the control-point limit cannot be met"},
        {"spans over the limit", Net(0, 0, 5, 17), 3, "the control-point limit cannot be met"},
        {"no cut lowers the count", pzSkewed, 5, "no division lowers the control points"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.pzSurface, kSquare);
        ax_SetMaxNumSrfCpt(ax_GetModel(), c.nLimit);
        const axtest::BrepArchiveBytes vBefore = Archive();
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        EXPECT_EQ(0, ax_DivideHeavySurfaceInBody(Body(), 1, 0));
        EXPECT_TRUE(vBefore == Archive());
        EXPECT_TRUE(zPrinted.Has(c.acWarning)) << zPrinted.All();
    }
}

TEST_F(HeavyDivisionTest, AFacelessTrimmedSurfaceIsBrokenAsAWhole)
{
    for (double u0 : {0.0, 2.0}) {
        SCOPED_TRACE(u0);
        NewLoneTSur(Net(u0, u0 - 3, 5, 17));
        ax_SetMaxNumSrfCpt(ax_GetModel(), 40);
        // Trimming only has nothing to trim.
        axtest::BrepArchiveBytes vBefore = Archive();
        EXPECT_EQ(0, ax_DivideHeavySurfaceInBody(Body(), 3, 0));
        EXPECT_TRUE(vBefore == Archive());
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_DivideHeavySurfaceInBody(Body(), 1, 0));
        EXPECT_EQ(0, zLog.Count());
        ExpectBoxes({{0, 10, 0, 2.5}, {0, 10, 2.5, 5}, {0, 10, 5, 7.5}, {0, 10, 7.5, 10}}, SurfaceBoxes());
    }
}

TEST_F(HeavyDivisionTest, TrimmingOnlyCutsTheSurfaceToTheFaceAndKeepsTheFace)
{
    // The face covers [2, 6] x [3, 7] of the 5 x 17 net.
    const Box zInner = {2, 6, 3, 7};
    Build(Net(0, 0, 5, 17), zInner);
    ax_SetMaxNumSrfCpt(ax_GetModel(), 40);
    EXPECT_EQ(0, ax_DivideHeavySurfaceInBody(Body(), 3, 0));
    ASSERT_EQ(1u, Faces().size());
    EXPECT_LT(CptCount(Faces()[0]), 85);
    EXPECT_NEAR(16.0, TotalArea(), 1e-6);
    ExpectBoxes({zInner}, FaceBoxes());

    // Cutting as well: every piece keeps the limit, the area stays.
    Build(Net(0, 0, 5, 17), zInner);
    EXPECT_EQ(0, ax_DivideHeavySurfaceInBody(Body(), 1, 0));
    EXPECT_NEAR(16.0, TotalArea(), 1e-6);
    for (AX_ELEMENT* p : Faces())
        EXPECT_LE(CptCount(p), 40);
}

// A piece that still needs division when the depth runs out fails, its
// parent logs it and goes on; the pieces made stay.
TEST_F(HeavyDivisionTest, TheRecursionStopsAtDepthThousand)
{
    QrvErrorLogScope zLog;
    Build(Net(0, 0, 5, 17), kSquare);
    ax_SetMaxNumSrfCpt(ax_GetModel(), 40);
    const axtest::BrepArchiveBytes vBefore = Archive();
    StHeavySurfaceRecord zSurface{1, 0, st_CheckToDivideHeavyTSurUsingNumOfCpt, ST_MAX_DIVISION_DEPTH};
    EXPECT_EQ(1, st_DivideTSur(m_pTSur, &zSurface));
    EXPECT_TRUE(zLog.Has("st_DivideTSur", "Too many division"));
    EXPECT_TRUE(vBefore == Archive());
    // One level left: halved, the halves (5 x 9) still heavy.
    zSurface.iDepth = ST_MAX_DIVISION_DEPTH - 1;
    EXPECT_EQ(51, st_DivideTSur(m_pTSur, &zSurface));
    EXPECT_EQ(ST_MAX_DIVISION_DEPTH, zSurface.iDepth);
    ExpectBoxes({{0, 10, 0, 5}, {0, 10, 5, 10}}, FaceBoxes());
    EXPECT_NEAR(100.0, TotalArea(), 1e-6);
    erClear();

    // 50 edges a side: a loop of 800 words.
    Build(Net(0, 0, 2, 2), kSquare, 50);
    StHeavyFaceRecord zFace{ax_CheckToDivideFaceUsingNumOfLoopPntsForVIDOR, ST_MAX_DIVISION_DEPTH};
    EXPECT_EQ(101, st_DivideFace(m_pFace, &zFace));
    EXPECT_TRUE(zLog.Has("st_DivideFace", "Too many division"));
    EXPECT_EQ(1u, Faces().size());
    erClear();

    // 2000 spans: halves of 1000 spans are heavy again.
    msgtest::MessageCapture zShown(1);
    Build(Net(0, 0, 2, 2), kSquare, 1, 2000);
    StHeavyEdgeRecord zEdge{ax_CheckToDivideEdgeUsingNumOfEdgePntsForVIDOR, ST_MAX_DIVISION_DEPTH};
    EXPECT_EQ(101, st_DivideEdge(m_vEdge[0], &zEdge));
    EXPECT_EQ(4u, Edges().size());
    zEdge.iDepth = ST_MAX_DIVISION_DEPTH - 1;
    EXPECT_EQ(75, st_DivideEdge(m_vEdge[0], &zEdge));
    EXPECT_TRUE(zLog.Has("st_DivideEdge", "st_DivideEdge"));
    EXPECT_EQ(5u, Edges().size());
    EXPECT_EQ(1, msgtest::MessageCapture::Count(DIVIDED));
}

TEST_F(HeavyDivisionTest, AFaceWithAHeavyLoopIsCutAtTheLoopsCentre)
{
    // Four words per line edge: 4k edges weigh 16k words, over 750 from k =
    // 47 on. The square is cut in u through its centre once; the halves
    // weigh about half.
    struct Case {
        int k;
        double u0, v0;
        bool bCut;
    };
    for (const Case& c : {Case{46, 0, 0, false}, Case{47, 0, 0, true}, Case{50, 0, 0, true}, Case{50, -1, 2.5, true}}) {
        SCOPED_TRACE(::testing::Message() << c.k << " " << c.u0);
        Build(Net(c.u0, c.v0, 2, 2), kSquare, c.k);
        const axtest::BrepArchiveBytes vBefore = Archive();
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_DivideHeavyFaceInBody(Body()));
        EXPECT_EQ(0, zLog.Count());
        EXPECT_NEAR(100.0, TotalArea(), 1e-6);
        if (!c.bCut) {
            EXPECT_TRUE(vBefore == Archive());
            continue;
        }
        const std::vector<Box> v = FaceBoxes();
        ASSERT_EQ(2u, v.size());
        EXPECT_NEAR(0, v[0][0], 1e-6);
        EXPECT_NEAR(v[0][1], v[1][0], 1e-6);
        EXPECT_NEAR(5, v[0][1], 0.25);
        EXPECT_NEAR(10, v[1][1], 1e-6);
    }
}

TEST_F(HeavyDivisionTest, AHeavyEdgeIsBrokenWithOneLineForEachBreak)
{
    // The bottom edge (0, 0, 0) - (10, 0, 0) in n spans over [3, 7]: n + 1
    // words; the halves of 2000 spans are broken again.
    struct Case {
        int nSpan;
        size_t nPiece;
        std::vector<double> vX;  // the middles the lines name
    };
    for (const Case& c : {Case{749, 1, {}}, Case{800, 2, {5}}, Case{2000, 4, {2.5, 5, 7.5}}}) {
        SCOPED_TRACE(c.nSpan);
        msgtest::MessageCapture zShown(1);
        Build(Net(0, 0, 2, 2), kSquare, 1, c.nSpan, 3, 7);
        const axtest::BrepArchiveBytes vBefore = Archive();
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_DivideHeavyEdgeInBody(Body()));
        EXPECT_EQ(0, zLog.Count());
        EXPECT_EQ(3 + c.nPiece, Edges().size());
        EXPECT_NEAR(100.0, TotalArea(), 1e-6);
        if (c.nPiece == 1) {
            EXPECT_TRUE(vBefore == Archive());
        }
        std::vector<double> vX;
        for (const std::string& str : msgtest::MessageCapture::Messages()) {
            if (str.rfind(DIVIDED, 0) != 0)
                continue;
            const std::array<double, 3> a = PointOf(str);
            EXPECT_NEAR(0, a[1], 1e-6);
            EXPECT_NEAR(0, a[2], 1e-6);
            vX.push_back(a[0]);
        }
        std::sort(vX.begin(), vX.end());
        ASSERT_EQ(c.vX.size(), vX.size());
        for (size_t i = 0; i < vX.size(); ++i)
            EXPECT_NEAR(c.vX[i], vX[i], 1e-6);
    }
}

TEST_F(HeavyDivisionTest, MissingInputsAreRefused)
{
    QrvErrorLogScope zLog;
    Build(Net(0, 0, 5, 17), kSquare);
    const axtest::BrepArchiveBytes vBefore = Archive();
    StHeavySurfaceRecord zSurface{1, 0, nullptr, 0};
    EXPECT_EQ(2, st_DivideTSur(m_pTSur, &zSurface));
    EXPECT_TRUE(zLog.Has("st_DivideTSur", "g_pfFaceDividePredicator is not set"));
    StHeavyFaceRecord zFace{nullptr, 0};
    EXPECT_EQ(100, st_DivideFace(m_pFace, &zFace));
    StHeavyEdgeRecord zEdge{nullptr, 0};
    EXPECT_EQ(1, st_DivideEdge(m_vEdge[0], &zEdge));
    EXPECT_EQ(1, st_DivideEdge(nullptr, &zEdge));
    EXPECT_EQ(1, ax_DivideHeavySurfaceInBody(nullptr, 1, 0));
    EXPECT_EQ(1, ax_DivideHeavyFaceInBody(nullptr));
    EXPECT_EQ(1, ax_DivideHeavyEdgeInBody(nullptr));
    EXPECT_TRUE(vBefore == Archive());
}

// Asks for a cut at the start of u, where nothing can be cut off.
int AtTheEdge(AX_ELEMENT* pzTSur, int* pbDivide, int* pnU, double** ppdU, int* pnV, double** ppdV)
{
    NF_SURFACE* pz = nullptr;
    EXPECT_EQ(0, ax_GetTSurGeometryPtr(pzTSur, &pz));
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    EXPECT_EQ(0, gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1));
    *pbDivide = 1;
    *pnU = 1;
    *pnV = 0;
    if (ppdU != nullptr) {
        void* pv = nullptr;
        EXPECT_EQ(0, ax_calloc(1, sizeof(double), &pv));
        *static_cast<double*>(pv) = u0;
        *ppdU = static_cast<double*>(pv);
    }
    if (ppdV != nullptr)
        *ppdV = nullptr;
    return 0;
}

// Printed error records, while it lives.
class PrintedRecords {
public:
    PrintedRecords()
    {
        erGetCallback(&m_pvOld, &m_pfOld);
        erSetCallback(this, Take);
    }
    ~PrintedRecords() { erSetCallback(m_pvOld, m_pfOld); }
    PrintedRecords(const PrintedRecords&) = delete;
    PrintedRecords& operator=(const PrintedRecords&) = delete;
    int Count(const std::string& str) const
    {
        return static_cast<int>(std::count_if(m_v.begin(), m_v.end(),
                                              [&](const std::string& s) { return s.find(str) != std::string::npos; }));
    }

private:
    static void Take(void* pv, const char* ac)
    {
        static_cast<PrintedRecords*>(pv)->m_v.emplace_back(ac != nullptr ? ac : "");
    }
    std::vector<std::string> m_v;
    void* m_pvOld = nullptr;
    ER_PRINT_CALLBACK m_pfOld = nullptr;
};

// A cut that cuts nothing off is logged and answers -1, for a face and for
// a trimmed surface without faces (whose only piece is itself); the walk
// takes -1 for no failure.
TEST_F(HeavyDivisionTest, ACutThatCutsNothingAnswersMinusOne)
{
    QrvErrorLogScope zLog;
    Build(Net(0, 0, 5, 17), kSquare);
    StHeavySurfaceRecord zSurface{1, 0, AtTheEdge, 0};
    {
        const PrintedRecords zPrinted;
        EXPECT_EQ(-1, st_DivideTSur(m_pTSur, &zSurface));
        EXPECT_EQ(1, zPrinted.Count("Fail to divide"));
    }
    EXPECT_TRUE(zLog.Has("st_DivideTSur", "Fail to divide"));
    EXPECT_EQ(1u, Faces().size());
    EXPECT_NEAR(100.0, TotalArea(), 1e-6);
    erClear();

    AX_ELEMENT* pTSur = NewLoneTSur(Net(0, 0, 5, 17));
    const axtest::BrepArchiveBytes vBefore = Archive();
    zSurface.iDepth = 0;
    EXPECT_EQ(-1, st_DivideTSur(pTSur, &zSurface));
    EXPECT_EQ(1u, TSurs().size());
    EXPECT_TRUE(vBefore == Archive());
}

}  // namespace
