// Division of a face at a T-vertex, on a box built through the B-rep
// builder whose top was broken in two: the cut of the top ends on two side
// faces at T-vertices. Judged by face counts, the new edge's ends, a
// closed shell and the volume.
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceAtVertex2AvoideStep.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_DivideSFaceAtVertex2AvoideStepAllInBody.h"
#include "vuq_simplify/cuboid_approximation/divisions/st_FitDividingParameters2Vertex.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkFaceRelatedToFillet.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_simplify/step_removal/ax_SetIndexAsIdentification.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"
#include "vuq_topology/illegal_face/ax_BreakFace.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using axtest::BrepBodyBuilder;

// The box [0, 2] x [0, 1] x [0, 1]; its top broken in two at the middle of
// its first parameter. The builder's surfaces carry no analytic type, so
// the side faces count as free-form faces.
class TVertexDivisionTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
        ASSERT_EQ(0, ax_GetTol(m_adTol));
        BrepBodyBuilder b(m_pzBody);
        m_zBox = axtest::AddBox(b, {0, 0, 0}, {2, 1, 1});
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        m_dVolume = Volume();
        ASSERT_NEAR(2.0, m_dVolume, 1e-3);
        AX_ELEMENT* const pzTop = m_zBox.vFace.at(1);
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        ASSERT_EQ(0, ax_CalculateUVMinMaxOfFace(m_adTol, pzTop, &u0, &u1, &v0, &v1));
        const double u = 0.5 * (u0 + u1);
        qfarr::ElementList zPiece;
        ASSERT_EQ(0, ax_BreakFace2(pzTop, 1, &u, 0, nullptr, &zPiece.n, zPiece.a.Out()));
        ASSERT_EQ(2, zPiece.Count());
        ASSERT_EQ(7u, FaceCount());
        ASSERT_TRUE(axtest::CheckClosedShell(m_pzBody));
        // The two T-vertices are the vertices the break made.
        for (AX_ELEMENT* pzVertex : axtest::BrepListOf(Body(), AX_LIST_BODY_VERTEX))
            if (Id(pzVertex) > 8)
                m_vT.push_back(pzVertex);
        ASSERT_EQ(2u, m_vT.size());
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    size_t FaceCount() const { return axtest::BrepListOf(Body(), AX_LIST_BODY_FACE).size(); }
    double Volume() const
    {
        const double adMeshTol[2] = {0.0002, 5.0};
        double dVolume = 0.0;
        EXPECT_EQ(0, ax_CalculateBodyVolume(adMeshTol, Body(), &dVolume, nullptr));
        return dVolume;
    }
    static int32_t Id(AX_ELEMENT* p)
    {
        int32_t i = 0;
        EXPECT_EQ(0, ax_getidx(p, &i));
        return i;
    }
    // The side face at a T-vertex: the one of its three faces that is not
    // a piece of the top (the pieces have ids above 6).
    static AX_ELEMENT* SideFaceAt(AX_ELEMENT* pzVertex)
    {
        qfarr::ElementList zFace;
        EXPECT_EQ(0, ax_GetVertexAllFace(pzVertex, &zFace.n, zFace.a.Out()));
        EXPECT_EQ(3, zFace.Count());
        for (int i = 0; i < zFace.Count(); ++i)
            if (Id(zFace.a[i]) <= 6 && Id(zFace.a[i]) != 2)
                return zFace.a[i];
        return nullptr;
    }
    static SP_APPROXIMATE_CUBOID_OPTION Options(double dTolDeviation)
    {
        SP_APPROXIMATE_CUBOID_OPTION z{};
        z.m_dTolDeviation = dTolDeviation;
        z.m_dTolGap = 0.5;
        return z;
    }

    _AX_BODY* m_pzBody = nullptr;
    double m_adTol[3] = {0, 0, 0};
    axtest::BrepHandles m_zBox;
    std::vector<AX_ELEMENT*> m_vT;
    double m_dVolume = 0.0;
};

TEST_F(TVertexDivisionTest, SideFaceIsCutDownFromTheTVertex)
{
    AX_ELEMENT* const pzV = m_vT[0];
    AX_ELEMENT* const pzSide = SideFaceAt(pzV);
    ASSERT_NE(nullptr, pzSide);
    const axtest::BrepPoint3 p = BrepBodyBuilder::PointOf(pzV);
    EXPECT_NEAR(1.0, p[2], 1e-9);  // on the top rim

    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(0.1);
    const std::set<int32_t> sTarget{Id(pzSide)};
    std::set<int32_t> sDivided;
    const std::vector<AX_ELEMENT*> vEdgeBefore = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE);
    ASSERT_EQ(0, st_DivideSFaceAtVertex2AvoideStep(&zOpt, pzV, &sTarget, &sDivided));
    EXPECT_EQ(8u, FaceCount());
    EXPECT_EQ(std::set<int32_t>{Id(pzV)}, sDivided);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(m_dVolume, Volume(), 1e-3);

    // The new edge runs straight down from the T-vertex to the bottom rim.
    int nAtV = 0;
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
        AX_ELEMENT* const a = BrepBodyBuilder::StartOf(pzEdge);
        AX_ELEMENT* const b = BrepBodyBuilder::EndOf(pzEdge);
        if (a != pzV && b != pzV)
            continue;
        ++nAtV;
        const axtest::BrepPoint3 q = BrepBodyBuilder::PointOf(a == pzV ? b : a);
        if (std::fabs(q[2]) < 1e-9) {
            EXPECT_NEAR(p[0], q[0], 1e-6);
            EXPECT_NEAR(p[1], q[1], 1e-6);
        }
    }
    EXPECT_EQ(4, nAtV);  // the vertex now is a cross, and not divided again
    std::set<int32_t> sAgain;
    EXPECT_EQ(0, st_DivideSFaceAtVertex2AvoideStep(&zOpt, pzV, &sTarget, &sAgain));
    EXPECT_TRUE(sAgain.empty());
    EXPECT_EQ(8u, FaceCount());
    EXPECT_LT(vEdgeBefore.size(), axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).size());
}

TEST_F(TVertexDivisionTest, VerticesAndFacesThatDoNotQualify)
{
    AX_ELEMENT* const pzV = m_vT[0];
    AX_ELEMENT* const pzSide = SideFaceAt(pzV);
    ASSERT_NE(nullptr, pzSide);
    AX_ELEMENT* const pzCorner = m_zBox.vVertex.at(0);
    struct Case {
        const char* acName;
        AX_ELEMENT* pzVertex;
        bool bTarget;
        double dTolDeviation;
        int iResult;
    };
    const Case aCase[] = {
        {"a corner has no continuing pair", pzCorner, true, 0.1, -1},
        {"the face is not a target", pzV, false, 0.1, 0},
        {"the face is too narrow for the threshold", pzV, true, 100.0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        QrvErrorLogScope zLog;
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(c.dTolDeviation);
        std::set<int32_t> sTarget;
        if (c.bTarget)
            sTarget.insert(Id(pzSide));
        std::set<int32_t> sDivided;
        EXPECT_EQ(c.iResult, st_DivideSFaceAtVertex2AvoideStep(&zOpt, c.pzVertex, &sTarget, &sDivided));
        EXPECT_TRUE(sDivided.empty());
        EXPECT_EQ(7u, FaceCount());
    }

    // A plane is never divided here.
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzSide, &pzSurface));
    ASSERT_EQ(0, ac_SetNbfType(pzSurface, 1));
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(0.1);
    const std::set<int32_t> sTarget{Id(pzSide)};
    std::set<int32_t> sDivided;
    EXPECT_EQ(-1, st_DivideSFaceAtVertex2AvoideStep(&zOpt, pzV, &sTarget, &sDivided));
    EXPECT_EQ(7u, FaceCount());
    // A face related to a fillet is left before its surface is looked at.
    ASSERT_EQ(0, st_MarkFaceRelatedToFillet(&zOpt, pzSide, 2));
    EXPECT_EQ(0, st_DivideSFaceAtVertex2AvoideStep(&zOpt, pzV, &sTarget, &sDivided));
    EXPECT_TRUE(sDivided.empty());
    EXPECT_EQ(7u, FaceCount());

    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_DivideSFaceAtVertex2AvoideStep(&zOpt, nullptr, &sTarget, &sDivided));
    int32_t n = 0;
    EXPECT_EQ(99, st_GetDecimatedDivParam(pzSide, 0, nullptr, 0.1, &n, nullptr, false, true));
    EXPECT_TRUE(zLog.Has("st_GetDecimatedDivParam", "pnDivParam && padDivParam"));
}

// A piece of a target face, made by an earlier cut, is still a target
// through the identification text it kept.
TEST_F(TVertexDivisionTest, PiecesOfATargetFaceAreTargetsThroughTheirStoredId)
{
    AX_ELEMENT* const pzV = m_vT[0];
    AX_ELEMENT* const pzSide = SideFaceAt(pzV);
    ASSERT_NE(nullptr, pzSide);
    const int32_t iSide = Id(pzSide);
    ASSERT_EQ(0, ax_SetIndexAsIdentification(pzSide));
    // Break the side face across its height, so that the T-vertex lies on
    // a piece with a new id.
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, ax_CalculateUVMinMaxOfFace(m_adTol, pzSide, &u0, &u1, &v0, &v1));
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzSide, &pzSurface));
    double a[3], b[3];
    ASSERT_EQ(0, ax_sfvect(m_adTol, 0, u0, v0, pzSurface, a, nullptr, nullptr));
    ASSERT_EQ(0, ax_sfvect(m_adTol, 0, u0, v1, pzSurface, b, nullptr, nullptr));
    const bool bHeightInV = std::fabs(a[2] - b[2]) > 0.5;
    const double w = bHeightInV ? 0.5 * (v0 + v1) : 0.5 * (u0 + u1);
    qfarr::ElementList zPiece;
    ASSERT_EQ(0, ax_BreakFace2(pzSide, bHeightInV ? 0 : 1, &w, bHeightInV ? 1 : 0, &w, &zPiece.n, zPiece.a.Out()));
    ASSERT_EQ(2, zPiece.Count());
    ASSERT_EQ(8u, FaceCount());
    for (int k = 0; k < zPiece.Count(); ++k) {
        EXPECT_NE(iSide, Id(zPiece.a[k]));
        int32_t iStored = 0;
        ASSERT_EQ(0, ax_GetElementStoredId(zPiece.a[k], &iStored));
        EXPECT_EQ(iSide, iStored);
    }
    const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(0.1);
    const std::set<int32_t> sTarget{iSide};
    std::set<int32_t> sDivided;
    ASSERT_EQ(0, st_DivideSFaceAtVertex2AvoideStep(&zOpt, pzV, &sTarget, &sDivided));
    EXPECT_EQ(std::set<int32_t>{Id(pzV)}, sDivided);
    EXPECT_EQ(9u, FaceCount());
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(m_dVolume, Volume(), 1e-3);
}

// Cuts of the side face x in [0, 2] (its points move with x): the thinning
// keeps cuts more than 0.1 x the deviation from the previous cut and from
// the far end.
TEST_F(TVertexDivisionTest, CutsNearTheEndsOrEachOtherAreThinnedOut)
{
    AX_ELEMENT* const pzSide = SideFaceAt(m_vT[0]);
    ASSERT_NE(nullptr, pzSide);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    ASSERT_EQ(0, ax_CalculateUVMinMaxOfFace(m_adTol, pzSide, &u0, &u1, &v0, &v1));
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzSide, &pzSurface));
    // The direction along which the side face spans 2 (x).
    const int eDir = std::fabs(u1 - u0) > 0 && [&] {
        double a[3], b[3];
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u0, v0, pzSurface, a, nullptr, nullptr));
        EXPECT_EQ(0, ax_sfvect(m_adTol, 0, u1, v0, pzSurface, b, nullptr, nullptr));
        return std::fabs(a[0] - b[0]) > 1.0;
    }() ? 0 : 1;
    const double lo = eDir == 0 ? u0 : v0, hi = eDir == 0 ? u1 : v1;
    auto at = [&](double f) { return lo + f * (hi - lo); };
    struct Case {
        const char* acName;
        std::vector<double> vFraction;  // of the span; 0.01 of it is 0.02 in x
        bool bForceMiddle;
        std::vector<double> vKept;
    };
    const Case aCase[] = {
        {"one cut in the middle", {0.5}, false, {0.5}},
        {"a cut too near the start", {0.003}, false, {}},
        {"a cut too near the end", {0.997}, false, {}},
        {"a cut too near the previous one", {0.3, 0.302, 0.6}, false, {0.3, 0.6}},
        {"unsorted candidates", {0.6, 0.3}, false, {0.3, 0.6}},
        {"nothing left, the middle is forced", {0.01}, true, {0.5}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        std::vector<double> vCandidate;
        for (double f : c.vFraction)
            vCandidate.push_back(at(f));
        int32_t n = -1;
        double* ad = nullptr;
        // Deviation 0.1: the threshold is 0.01 (0.5 when the middle is forced).
        ASSERT_EQ(0, st_GetDecimatedDivParam(pzSide, eDir, &vCandidate, 0.1, &n, &ad, c.bForceMiddle, false));
        std::vector<double> vKept(ad, ad + std::max(0, n));
        void* pv = ad;
        ax_free(&pv);
        ASSERT_EQ(c.vKept.size(), vKept.size());
        for (size_t i = 0; i < vKept.size(); ++i)
            EXPECT_NEAR(at(c.vKept[i]), vKept[i], 1e-9);
    }
    // Wide enough: an iso-line across x is 2 long.
    EXPECT_TRUE(st_IsFaceWideEnoughInParamDirection(1.9, pzSide, eDir));
    EXPECT_FALSE(st_IsFaceWideEnoughInParamDirection(2.1, pzSide, eDir));
}

// A box has no S-face that folds or whose plane crosses itself: the passes
// add no face.
TEST_F(TVertexDivisionTest, BoxGetsNoDivisionAtItsVertices)
{
    _AX_BODY* const pzApx = NewBody();
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(0.1);
    zOpt.m_nTrimmedPlaneOption = 3;
    const ST_FILLET_RELATION_MAP mFillet;
    std::set<int32_t> sDivided;
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, st_DivideSFaceAtVertex2AvoideStepAllInBody(m_pzBody, pzApx, &zOpt, &mFillet, &sDivided));
    // The pass itself ran through: nothing it logs was logged.
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i)
        ADD_FAILURE() << QrvErrorLogScope::Entry(i).acName << ": " << QrvErrorLogScope::Entry(i).acComment;
    EXPECT_EQ(7u, FaceCount());
    EXPECT_TRUE(sDivided.empty());
    EXPECT_TRUE(axtest::BrepListOf(reinterpret_cast<AX_ELEMENT*>(pzApx), AX_LIST_BODY_FACE).empty());
    EXPECT_EQ(99, st_DivideSFaceAtVertex2AvoideStepAllInBody(nullptr, pzApx, &zOpt, &mFillet, &sDivided));
}

} // namespace
