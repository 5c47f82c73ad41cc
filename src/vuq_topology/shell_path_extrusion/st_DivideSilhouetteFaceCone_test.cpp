// Silhouette division of cylinder and cone faces through the entry: sectors
// about z whose silhouette generator lines for a direction are worked out
// by hand, cut there into pieces that cover the face, sorted by the sense
// of their normals.
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceAtSilhouetteLine.h"

#include "vuq_topology/face_division/RevolutionFaceTestSupport.h"
#include "vuq_topology/shell_path_extrusion/ShellPathExtrusionTestSupport.h"
#include "vuq_topology/shell_path_extrusion/st_DivideFaceAtSilhouetteLine.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"

#include "hdr/testing/ErrorLogScope.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_tolerance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using uvtest::PI;
using uvtest::P3;
using Direction = std::array<double, 3>;

// The cone about z from radius r0 at z = 0 to r1 at z = h: u the angle
// over [0, 2 pi], v the height over [0, h].
NF_SURFACE* FullCone(double r0, double r1, double h)
{
    std::vector<rectest::PatchPoint> v;
    for (const auto& c : uvtest::UnitCircle())
        for (int j = 0; j < 2; ++j) {
            const double r = j == 0 ? r0 : r1;
            v.push_back({r * c[0], r * c[1], h * j, c[2]});
        }
    NF_SURFACE* pz = rectest::MakePatchSurface(3, 2, 9, 2, v, uvtest::CircleKnots(2 * PI), {0, 0, h, h},
                                               NF_TYPE_CONE, 1, 0, 0, 0, 0);
    pz->uclsflg = 2;
    return pz;
}

// A piece by the angles it spans about z and its side.
struct Piece {
    double a0, a1;
    bool bUp;
};

class SilhouetteConeTest : public revtest::RevolutionFaceFixture {
protected:
    // The division scales parameter steps by the library's point tolerance:
    // the thread works with the model's, as the kernel's set-up leaves it.
    void SetUp() override
    {
        RevolutionFaceFixture::SetUp();
        m_pzThreadTol = std::make_unique<NfThreadTolGuard>();
        double adTol[3];
        ASSERT_EQ(0, ax_GetTol(adTol));
        ASSERT_EQ(0, nfSetTol(adTol, adTol[2]));
    }
    void TearDown() override
    {
        m_pzThreadTol.reset();
        RevolutionFaceFixture::TearDown();
    }

    // The cylinder of radius 2 and height 3, or the cone from radius 2 at
    // z = 0 to 1 at z = 2 (apex at z = 4, tan of the apex angle 1 / 2);
    // the sector a0 .. a1 as the one face of a shell.
    AX_ELEMENT* NewSector(bool bCone, double a0, double a1)
    {
        AX_ELEMENT* pzFace = bCone ? ConeSector(a0, a1) : CylinderSector(2, 3, a0, a1);
        AX_MATERIAL_COLOR zColor{};
        EXPECT_EQ(0, ax_GetDefaultMaterialColor(&zColor));
        AX_ELEMENT* pzVolume = nullptr;
        EXPECT_EQ(0, ax_addvol3(m_pzBody, 1, 0, 1, 1, zColor, 0.01, 0.001, "Vol1", &pzVolume));
        EXPECT_EQ(0, ax_addshl2(pzVolume, 1, 0, &m_pzShell));
        EXPECT_EQ(0, ax_addtfc(pzFace, m_pzShell, 1, nullptr));
        return pzFace;
    }
    AX_ELEMENT* ConeSector(double a0, double a1)
    {
        std::vector<std::array<double, 2>> vUv;
        if (AtQuarters({a0, a1}))
            vUv = {{a0, 0}, {a1, 0}, {a1, 2}, {a0, 2}};
        return FactoryFace(FullCone(2, 1, 2),
                           {geotest::Arc({0, 0, 0}, 2, a0, a1, 4).release(), uvtest::Line(Ring(2, a1, 0), Ring(1, a1, 2)),
                            geotest::Arc({0, 0, 2}, 1, a1, a0, 4).release(), uvtest::Line(Ring(1, a0, 2), Ring(2, a0, 0))},
                           vUv);
    }
    // The lateral area of a sector spanning the angle.
    static double SectorArea(bool bCone, double dSpan)
    {
        return bCone ? 0.5 * dSpan * (2 + 1) * std::sqrt(5.0) : dSpan * 2 * 3;
    }
    static double Area(AX_ELEMENT* pzFace)
    {
        const double adMeshTol[2] = {0.001, 5.0};
        double d = -1.0;
        EXPECT_EQ(0, ax_CalculateFaceArea(adMeshTol, pzFace, &d));
        return d;
    }
    // The angles about z that the face spans, the start in [0, 2 pi).
    static std::array<double, 2> Angles(AX_ELEMENT* pzFace)
    {
        const std::vector<P3> v = BoundaryPoints(pzFace);
        double sx = 0, sy = 0;
        for (const P3& p : v) {
            const double d = std::hypot(p[0], p[1]);
            sx += p[0] / d;
            sy += p[1] / d;
        }
        const double m = std::atan2(sy, sx);
        double d0 = 10, d1 = -10;
        for (const P3& p : v) {
            const double d = std::remainder(std::atan2(p[1], p[0]) - m, 2 * PI);
            d0 = std::min(d0, d);
            d1 = std::max(d1, d);
        }
        double a0 = m + d0;
        if (a0 < -1e-9)
            a0 += 2 * PI;
        return {a0, a0 + d1 - d0};
    }
    static AX_ELEMENT* ShellOf(AX_ELEMENT* pzFace, int* piDirection)
    {
        AX_ELEMENT* pzTFace = nullptr;
        AX_ELEMENT* pzShell = nullptr;
        EXPECT_EQ(0, ax_GetFaceFirstTFace(pzFace, &pzTFace));
        if (pzTFace != nullptr) {
            EXPECT_EQ(0, ax_GetTFaceShell(pzTFace, &pzShell));
            EXPECT_EQ(0, ax_GetTFaceDirection(pzTFace, piDirection));
        }
        return pzShell;
    }
    // Edges of the body that no face uses.
    int LooseEdges() const
    {
        int n = 0;
        for (AX_ELEMENT* pzEdge : axtest::BrepListOf(m_pzBody, AX_LIST_BODY_EDGE))
            n += axtest::BrepListOf(pzEdge, AX_LIST_EDGE_UVC).empty() ? 1 : 0;
        return n;
    }

    AX_ELEMENT* m_pzShell = nullptr;
    std::unique_ptr<NfThreadTolGuard> m_pzThreadTol;
};

// The surfaces the fixture builds are what they claim once their forms are
// attached: the cone's axis is z, its apex angle atan(1 / 2), its apex at
// z = 4; the cylinder's radius 2.
TEST_F(SilhouetteConeTest, TheFixtureSurfacesCarryTheirForms)
{
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    NF_SURFACE* pzCone = FullCone(2, 1, 2);
    NF_SURFACE* pzCylinder = uvtest::FullCylinder(2, 3);
    ASSERT_EQ(0, gm_AttachAnalyticSurface(adTol, pzCone));
    ASSERT_EQ(0, gm_AttachAnalyticSurface(adTol, pzCylinder));
    void* pv = nullptr;
    ASSERT_EQ(0, ac_GetNbfAnalytic(pzCone, &pv));
    double adO[3], adU[3], adV[3], adN[3], dAngle = 0, dB = 0, dE = 0, dBottom = 0, dTop = 0;
    ASSERT_EQ(0, ac_GetConeAll(static_cast<const NF_CONE*>(pv), adO, adU, adV, adN, &dAngle, &dB, &dE, &dBottom, &dTop));
    EXPECT_NEAR(std::atan(0.5), dAngle, 1e-9);
    EXPECT_NEAR(1.0, std::fabs(adN[2]), 1e-9);
    EXPECT_NEAR(4.0, adO[2], 1e-9);
    EXPECT_NEAR(2.0, std::max(std::fabs(dBottom), std::fabs(dTop)) * std::tan(dAngle), 1e-9);
    ASSERT_EQ(0, ac_GetNbfAnalytic(pzCylinder, &pv));
    double dRadius = 0;
    ASSERT_EQ(0, ac_GetCylinderAll(static_cast<const NF_CYLINDER*>(pv), adO, adU, adV, adN, &dRadius, &dB, &dE,
                                   &dBottom, &dTop));
    EXPECT_NEAR(2.0, dRadius, 1e-9);
    EXPECT_NEAR(1.0, std::fabs(adN[2]), 1e-9);
    nfFreNbf(&pzCone);
    nfFreNbf(&pzCylinder);
}

// Outward normals: (cos a, sin a, 0) on the cylinder, (cos a, sin a, 1 / 2)
// on the cone. The silhouette lies where the normal is perpendicular to the
// direction; a line on the face's boundary cuts nothing.
TEST_F(SilhouetteConeTest, ASectorIsCutAtItsSilhouetteLinesIntoPiecesThatCoverIt)
{
    const double q = PI / 4;
    const struct {
        const char* acName;
        bool bCone;
        double a0, a1;
        Direction aDirection;
        std::vector<Piece> vPiece;  // by ascending angle
    } azCase[] = {
        {"CylinderAcross", false, 0, PI, {1, 0, 0}, {{0, 2 * q, true}, {2 * q, PI, false}}},
        {"CylinderOblique", false, 0, PI, {1, 0, 2}, {{0, 2 * q, true}, {2 * q, PI, false}}},
        {"CylinderTwoLines", false, q, 7 * q, {1, 0, 0}, {{q, 2 * q, true}, {2 * q, 6 * q, false}, {6 * q, 7 * q, true}}},
        {"CylinderLinesOnTheBoundary", false, 0, PI, {0, 1, 0}, {{0, PI, true}}},
        {"CylinderAlongItsAxis", false, 0, PI, {0, 0, 1}, {{0, PI, false}}},
        {"ConeAcross", true, 0, PI, {1, 0, 0}, {{0, 2 * q, true}, {2 * q, PI, false}}},
        // cos a + 1 / 2 = 0 at 2 pi / 3 and 4 pi / 3.
        {"ConeOblique", true, 0, PI, {1, 0, 1}, {{0, 2 * PI / 3, true}, {2 * PI / 3, PI, false}}},
        {"ConeTwoLines", true, q, 7 * q, {2, 0, 2},
         {{q, 2 * PI / 3, true}, {2 * PI / 3, 4 * PI / 3, false}, {4 * PI / 3, 7 * q, true}}},
        {"ConeAlongItsAxis", true, 0, PI, {0, 0, 1}, {{0, PI, true}}},
        // cos a - 3 / 2 < 0 everywhere: seen within the cone's opening.
        {"ConeWithinItsOpening", true, 0, PI, {1, 0, -3}, {{0, PI, false}}},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acName);
        m_pzBody = NewRecordBody();
        AX_ELEMENT* pzFace = NewSector(c.bCone, c.a0, c.a1);
        const int iFaceId = axtest::BrepIdOf(pzFace);
        const double dArea = Area(pzFace);
        EXPECT_NEAR(SectorArea(c.bCone, c.a1 - c.a0), dArea, 2e-3 * dArea);

        const double adMeshTol[2] = {0.1, 15.0};
        int nUp = -1, nLow = -1;
        AX_ELEMENT** apzUp = nullptr;
        AX_ELEMENT** apzLow = nullptr;
        ASSERT_EQ(0, ax_DivideFaceAtSilhouetteLine(adMeshTol, pzFace, c.aDirection.data(), &nUp, &apzUp, &nLow,
                                                   &apzLow));
        std::vector<std::pair<AX_ELEMENT*, bool>> vResult;
        for (AX_ELEMENT* pz : revtest::Take(nUp, apzUp))
            vResult.push_back({pz, true});
        for (AX_ELEMENT* pz : revtest::Take(nLow, apzLow))
            vResult.push_back({pz, false});
        ASSERT_EQ(c.vPiece.size(), vResult.size());
        std::sort(vResult.begin(), vResult.end(),
                  [](const auto& a, const auto& b) { return Angles(a.first)[0] < Angles(b.first)[0]; });

        const std::vector<AX_ELEMENT*> vBodyFace = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        EXPECT_EQ(vResult.size(), vBodyFace.size());
        if (c.vPiece.size() == 1) {
            EXPECT_EQ(pzFace, vResult[0].first);
        } else {
            for (AX_ELEMENT* pz : vBodyFace)
                EXPECT_NE(iFaceId, axtest::BrepIdOf(pz));
        }
        double dSum = 0.0;
        for (size_t i = 0; i < vResult.size(); ++i) {
            SCOPED_TRACE(i);
            AX_ELEMENT* pzPiece = vResult[i].first;
            const Piece& p = c.vPiece[i];
            EXPECT_EQ(p.bUp, vResult[i].second);
            const std::array<double, 2> a = Angles(pzPiece);
            EXPECT_NEAR(p.a0, a[0], 1e-4);
            EXPECT_NEAR(p.a1, a[1], 1e-4);
            const double d = Area(pzPiece);
            EXPECT_NEAR(SectorArea(c.bCone, p.a1 - p.a0), d, 2e-3 * d);
            dSum += d;
            int iDirection = 0;
            EXPECT_EQ(m_pzShell, ShellOf(pzPiece, &iDirection));
            EXPECT_EQ(1, iDirection);
            spetest::ExpectCleanFace(pzPiece, true);
        }
        EXPECT_NEAR(dArea, dSum, 1e-3 * dArea);
        EXPECT_EQ(0, LooseEdges());
        EXPECT_TRUE(axtest::CheckBodyTopology(m_pzBody, false));
    }
}

// Iso lines that divide nothing, here one on the side u = 0 of the
// surface's parameter rectangle, leave the face whole and are deleted.
TEST_F(SilhouetteConeTest, AnIsoLineOnTheBoundaryCutsNothingAndGoes)
{
    m_pzBody = NewRecordBody();
    AX_ELEMENT* pzFace = NewSector(false, 0, PI);
    double adTol[3];
    ASSERT_EQ(0, ax_GetTol(adTol));
    const int nEdge = axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE);
    const double adParam[1] = {0.0};
    int nFace = -1;
    AX_ELEMENT** apzFace = nullptr;
    ASSERT_EQ(0, st_BreakFaceAtParameters(adTol, pzFace, 0, 1, adParam, &nFace, &apzFace));
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzFace}, revtest::Take(nFace, apzFace));
    EXPECT_EQ(nEdge, axtest::BrepCount(m_pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, LooseEdges());
    EXPECT_NEAR(SectorArea(false, PI), Area(pzFace), 2e-3 * SectorArea(false, PI));
}

// Without a point tolerance in the NURBS library the surface's parameter
// steps have no scale: the division is refused and the face left as it was.
TEST_F(SilhouetteConeTest, AZeroPointToleranceOfTheLibraryIsRefused)
{
    m_pzBody = NewRecordBody();
    AX_ELEMENT* pzFace = NewSector(false, 0, PI);
    const Direction a = {1, 0, 0};
    int nUp = -1, nLow = -1;
    QrvErrorLogScope zLog;
    QrvPrintedErrors zPrinted;
    const double adMeshTol[2] = {0.1, 15.0};
    int iRc = -1;
    {
        const NfThreadTolGuard zKeep;
        zbGetThreadContext()->zTol.pnttol = 0.0;
        iRc = ax_DivideFaceAtSilhouetteLine(adMeshTol, pzFace, a.data(), &nUp, nullptr, &nLow, nullptr);
    }
    EXPECT_EQ(1, iRc);
    EXPECT_EQ(-1, nUp);
    EXPECT_EQ(-1, nLow);
    EXPECT_TRUE(zPrinted.Has("st_DivideSilhouetteFaceCone         point tolerance of the NURBS library is 0"))
        << zPrinted.All();
    EXPECT_TRUE(zLog.Has("ax_DivideFaceAtSilhouetteLine", "Failed to divide the face."));
    EXPECT_EQ(1, axtest::BrepCount(m_pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(0, LooseEdges());
}

} // namespace
