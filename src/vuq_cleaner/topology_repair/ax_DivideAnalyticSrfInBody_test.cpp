// Faces on closed analytic surfaces cut at the middles of their closed
// directions. The face: the full turn of the cylinder of radius 2 about z,
// heights 0 to 1, closed in u, its loop using the seam at angle 0 on both
// sides; its area 2 pi r h = 4 pi. The u range is [u0, u0 + 1] (u0 = 0 or
// 3), v [0, 1]: the cut at u0 + 0.5, angle pi, gives two halves of area
// 2 pi each.
#include "vuq_cleaner/topology_repair/ax_DivideAnalyticSrfInBody.h"
#include "vuq_cleaner/topology_repair/ax_DividePrimitiveSurfaceAll.h"
#include "vuq_cleaner/topology_repair/ax_DivideRevSurfAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_element/element_ops/brep_records/ax_PrimitiveCreators.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "testing/ErrorLogScope.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using namespace axtest;

constexpr double kR = 2.0;

class AnalyticClosedDivisionTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        // Primitives carry their attribute uses on elements of this class.
        vuq::ax_RegisterKacQox2ElementClass(m_pzSession->GetObjectFamily()->GetRuntimeClassTable());
    }
    // The primitives a test made, freed before the model is taken apart.
    void TearDown() override
    {
        int fEmpty = 0;
        for (AX_ELEMENT* pzBody : BrepListOf(reinterpret_cast<AX_ELEMENT*>(m_pzModel), AX_LIST_MODEL_BODY))
            for (AX_ELEMENT* p : BrepListOf(pzBody, AX_LIST_BODY_PRIMITIVE)) {
                ax_RemoveFromList(p, AX_LIST_BODY_PRIMITIVE, &fEmpty);
                _AX_PRIMITIVE* pz = reinterpret_cast<_AX_PRIMITIVE*>(p);
                ax_FreePrimitive(&pz);
            }
        KernelBodyFixture::TearDown();
    }
    // The seam cylinder, its u knots moved by u0, with its cylinder form.
    AX_ELEMENT* BuildSeamCylinder(_AX_BODY* pzBody, double u0)
    {
        BrepBodyBuilder b(pzBody);
        AX_ELEMENT* v1 = b.AddVertex({kR, 0, 0});
        AX_ELEMENT* v2 = b.AddVertex({kR, 0, 1});
        AX_ELEMENT* pSeam = b.AddLineEdge(v1, v2);
        AX_ELEMENT* pBottom = b.AddLineEdge(v1, v1);
        AX_ELEMENT* pTop = b.AddLineEdge(v2, v2);
        fptest::SetEdgeCurve(pBottom, geotest::Arc({0, 0, 0}, kR, 0, 2 * M_PI, 4));
        fptest::SetEdgeCurve(pTop, geotest::Arc({0, 0, 1}, kR, 0, 2 * M_PI, 4));
        geotest::SurfacePtr pzSurface = geotest::FullCylinder({0, 0, 0}, kR, 0, 1);
        for (int i = 0; i < pzSurface->uord + pzSurface->ucpnt; ++i)
            pzSurface->uknot[i] += u0;
        AX_ELEMENT* pFace = fptest::AddFaceOnSurface(b, b.AddShell(b.AddVolume()), std::move(pzSurface),
                                                     {{pBottom, 1, {u0, 0}, {u0 + 1, 0}, 1},
                                                      {pSeam, 1, {u0 + 1, 0}, {u0 + 1, 1}, 4},
                                                      {pTop, -1, {u0, 1}, {u0 + 1, 1}, 2},
                                                      {pSeam, -1, {u0, 0}, {u0, 1}, 3}});
        b.AddVolume();
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        double adTol[3];
        EXPECT_EQ(0, ax_GetTol(adTol));
        EXPECT_EQ(0, ac_SetNbfType(pz, 2));
        EXPECT_EQ(0, gm_AttachAnalyticSurface(adTol, pz));
        return pFace;
    }
    // The area of a piece, a rectangle in the UV plane of its surface: the
    // integral of |Su x Sv| over its UV box (Gauss, 8 points per cell).
    static double AreaOf(AX_ELEMENT* pFace)
    {
        std::array<double, 4> a = {0, 0, 0, 0};
        EXPECT_EQ(0, st_CalculateUVMinMaxOfFace(pFace, a.data()));
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetFaceSurfGeometryPtr(pFace, &pz));
        static const ZB_TOL zTol = {1e-9, 1e-18, 1e-9};
        static const double adX[4] = {0.1834346424956498, 0.5255324099163290, 0.7966664774136267,
                                      0.9602898564975363};
        static const double adW[4] = {0.3626837833783620, 0.3137066458778873, 0.2223810344533745,
                                      0.1012285362903763};
        const int nCell = 16;
        const double du = (a[1] - a[0]) / nCell, dv = a[3] - a[2];
        double dSum = 0;
        for (int c = 0; c < nCell; ++c)
            for (int i = 0; i < 8; ++i)
                for (int j = 0; j < 8; ++j) {
                    const double x = i < 4 ? -adX[i] : adX[i - 4], y = j < 4 ? -adX[j] : adX[j - 4];
                    const double w = adW[i % 4] * adW[j % 4];
                    const double u = a[0] + du * (c + (x + 1) / 2), v = a[2] + dv * (y + 1) / 2;
                    double P[3], Su[3], Sv[3];
                    EXPECT_EQ(0, nfGtPtVc(&zTol, 3, u, v, pz, P, Su, Sv));
                    const double n[3] = {Su[1] * Sv[2] - Su[2] * Sv[1], Su[2] * Sv[0] - Su[0] * Sv[2],
                                         Su[0] * Sv[1] - Su[1] * Sv[0]};
                    dSum += w * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) * du * dv / 4;
                }
        return dSum;
    }
    QrvErrorLogScope m_zLog;
};

// A cylinder kind selected (bit 1) cuts the face into halves on either
// range; planes only (1), cones only (4), spheres only (8), tori only (16)
// and 0 leave it whole.
TEST_F(AnalyticClosedDivisionTest, SelectedCylinderIsCutAtTheMiddleOfItsTurn)
{
    const struct {
        int iSwitch;
        double u0;
        bool bCut;
    } azCase[] = {{2, 0.0, true}, {3, 3.0, true}, {255, 3.0, true}, {1, 0.0, false},
                  {4, 0.0, false}, {8, 0.0, false}, {16, 0.0, false}, {0, 3.0, false}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.iSwitch);
        SCOPED_TRACE(c.u0);
        _AX_BODY* pzBody = NewKernelBody();
        AX_ELEMENT* pFace = BuildSeamCylinder(pzBody, c.u0);
        const double dArea = AreaOf(pFace);
        EXPECT_NEAR(4 * M_PI, dArea, 1e-6);
        const BrepArchiveBytes vBefore = BodyArchive(pzBody);
        EXPECT_EQ(0, ax_DivideAnalyticSrfInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), c.iSwitch));
        const std::vector<AX_ELEMENT*> vFace = BrepListOf(pzBody, AX_LIST_BODY_FACE);
        if (!c.bCut) {
            EXPECT_TRUE(vBefore == BodyArchive(pzBody));
            continue;
        }
        ASSERT_EQ(2u, vFace.size());
        double dSum = 0;
        for (AX_ELEMENT* p : vFace) {
            dSum += AreaOf(p);
            EXPECT_NEAR(2 * M_PI, AreaOf(p), 1e-6);
        }
        EXPECT_NEAR(dArea, dSum, 1e-6);
        // The cut runs along the generator at angle pi: both new vertices
        // at x = -2.
        int nOpposite = 0;
        for (AX_ELEMENT* pVertex : BrepListOf(pzBody, AX_LIST_BODY_VERTEX)) {
            double P[3] = {0, 0, 0};
            EXPECT_EQ(0, ax_GetVertexGeometry(pVertex, P));
            nOpposite += std::fabs(P[0] + kR) < 1e-9 && std::fabs(P[1]) < 1e-9;
        }
        EXPECT_EQ(2, nOpposite);
        EXPECT_TRUE(CheckBodyTopology(pzBody, false));
    }
    EXPECT_EQ(0, m_zLog.Count());
}

TEST(AnalyticSelectionTest, SwitchBitsSelectTheKinds)
{
    const struct {
        int iSwitch;
        std::array<int, 5> a;
    } azCase[] = {{3, {1, 1, 0, 0, 0}}, {16, {0, 0, 0, 0, 1}}, {32, {0, 0, 0, 0, 1}},
                  {255, {1, 1, 1, 1, 1}}, {12, {0, 0, 1, 1, 0}}, {0, {0, 0, 0, 0, 0}}};
    for (const auto& c : azCase) {
        StAnalyticSelection z{};
        ASSERT_EQ(0, CheckSwitch(c.iSwitch, &z));
        EXPECT_EQ(c.a, (std::array<int, 5>{z.abKind[0], z.abKind[1], z.abKind[2], z.abKind[3], z.abKind[4]}))
            << c.iSwitch;
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, CheckSwitch(3, nullptr));
    EXPECT_EQ(1, zLog.Count());
}

// The body given is cut while another is current, which stays current; a
// clean cube is left as it was by both steps.
TEST_F(AnalyticClosedDivisionTest, TheBodyGivenIsCutAndACubeStays)
{
    _AX_BODY* pzCylinder = NewKernelBody();
    BuildSeamCylinder(pzCylinder, 0.0);
    _AX_BODY* pzCube = NewCubeBody({0, 0, 0}, 1.0);
    ASSERT_EQ(0, ax_SetCurrentBody(pzCube));
    EXPECT_EQ(0, ax_DivideAnalyticSrfInBody(reinterpret_cast<AX_ELEMENT*>(pzCylinder), 255));
    EXPECT_EQ(2, BrepCount(pzCylinder, AX_LIST_BODY_FACE));
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(pzCube, pzCurrent);
    // Taken after the cut: the archive carries the process's table of
    // relation names, which the cut may extend.
    const BrepArchiveBytes vCube = BodyArchive(pzCube);
    EXPECT_EQ(0, ax_DivideAnalyticSrfInBody(reinterpret_cast<AX_ELEMENT*>(pzCube), 255));
    EXPECT_TRUE(vCube == BodyArchive(pzCube));
    EXPECT_EQ(0, ax_DividePrimitiveSurfaceInBody(reinterpret_cast<AX_ELEMENT*>(pzCube)));
    EXPECT_TRUE(vCube == BodyArchive(pzCube));
    EXPECT_EQ(0, m_zLog.Count());
}

// A face primitive (13) over the seam cylinder's face has a reference shell
// whose face use's face is divided along the closed u into two halves of
// 2 pi; the even type 14 is skipped.
TEST_F(AnalyticClosedDivisionTest, SolidPrimitiveShellFaceIsDividedOnce)
{
    for (const int iType : {13, 14}) {
        SCOPED_TRACE(iType);
        _AX_BODY* pzBody = NewKernelBody();
        AX_ELEMENT* pFace = BuildSeamCylinder(pzBody, 0.0);
        ASSERT_EQ(0, ax_SetCurrentBody(pzBody));
        _AX_PRIMITIVE* pzPrimitive = nullptr;
        ASSERT_EQ(0, ax_addasf2(1, 0, iType, AX_TYPE_FACE, 1, &pFace, nullptr, &pzPrimitive));
        const int nFace = BrepCount(pzBody, AX_LIST_BODY_FACE);
        ASSERT_EQ(1, nFace);
        EXPECT_EQ(0, ax_DividePrimitiveSurfaceInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)));
        const std::vector<AX_ELEMENT*> vFace = BrepListOf(pzBody, AX_LIST_BODY_FACE);
        EXPECT_EQ(iType == 13 ? nFace + 1 : nFace, static_cast<int>(vFace.size()));
        double dSum = 0;
        for (AX_ELEMENT* p : vFace) {
            const double d = AreaOf(p);
            dSum += d;
            EXPECT_NEAR(iType == 13 ? 2 * M_PI : 4 * M_PI, d, 1e-6);
        }
        EXPECT_NEAR(4 * M_PI, dSum, 1e-6);
    }
    EXPECT_EQ(0, m_zLog.Count());
}

// The full turn (2 pi) under the angle limit L (degrees; 0 or less: 90)
// with margin M = 0.1 degree (type 2, angle tolerance 1 degree): cut at N =
// (2 pi - M) / L truncated parameters into N + 1 equal pieces of area
// 4 pi / (N + 1) (equal in parameter, so in area where the parameters are
// quarter knots; for thirds only the sum is hand-worked). Type 1 (spheres only), 0 and 4 leave the cylinder whole,
// and so does a limit of a full turn.
TEST_F(AnalyticClosedDivisionTest, LargeRotationIsCutIntoEqualParts)
{
    const struct {
        double dLimit;
        int iType;
        double u0;
        int nPiece;
    } azCase[] = {{0.0, 2, 0.0, 4},   {-5.0, 2, 3.0, 4}, {120.0, 2, 3.0, 3}, {100.0, 3, 0.0, 4},
                  {360.0, 2, 0.0, 1}, {0.0, 1, 0.0, 1},  {0.0, 0, 0.0, 1},    {0.0, 4, 0.0, 1}};
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.dLimit);
        SCOPED_TRACE(c.iType);
        _AX_BODY* pzBody = NewKernelBody();
        BuildSeamCylinder(pzBody, c.u0);
        ax_SetAngleLimitToDivideRevolution(m_pzModel, c.dLimit);
        EXPECT_EQ(0, ax_DivideRevSurfInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), c.iType));
        const std::vector<AX_ELEMENT*> vFace = BrepListOf(pzBody, AX_LIST_BODY_FACE);
        ASSERT_EQ(static_cast<size_t>(c.nPiece), vFace.size());
        double dSum = 0;
        for (AX_ELEMENT* p : vFace) {
            const double d = AreaOf(p);
            dSum += d;
            // Equal parameter intervals are equal turns at the quarter
            // knots of the circle's four arcs only.
            if (c.nPiece != 3) {
                EXPECT_NEAR(4 * M_PI / c.nPiece, d, 1e-6);
            }
        }
        EXPECT_NEAR(4 * M_PI, dSum, 1e-6);
    }
    EXPECT_EQ(0, m_zLog.Count());
}

}  // namespace
