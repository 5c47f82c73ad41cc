// The plate whose slot, square hole and pocket have rounded corners and
// filleted rims is what it claims: one closed shell that obeys Euler's
// formula (the through hole makes it a ring), with the faces of each
// opening where they should be and the hand-worked volume, for three sizes
// of fillet and corner, in either order of making.
#include "vuq_simplify/hole_recognition/FilletedRimPlateTestSupport.h"

#include "vuq_simplify/hole_recognition/HoleSbrepTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class FilletedRimPlateTest : public axtest::BrepBodyFixture {
protected:
    // The largest angle in degrees between the faces' surfaces along the
    // edge they share.
    static double Kink(AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1)
    {
        double adTol[3] = {0, 0, 0};
        EXPECT_EQ(0, ax_GetTol(adTol));
        double dMin = 0, dMax = -1;
        EXPECT_EQ(0, ax_CheckAngleBetweenSurfaces2(adTol, 1.0, holetest::SharedEdge(pzFace0, pzFace1), &dMin, nullptr,
                                                   nullptr, &dMax, nullptr, nullptr));
        return dMax * 180 / M_PI;
    }
};

TEST_F(FilletedRimPlateTest, ThePlateIsAClosedRingOfItsHandWorkedVolume)
{
    struct Case {
        double r, q, dVolume; // fillet and corner radius, the volume by hand
    };
    // 1200 less the slot's, the hole's and the pocket's prisms and the
    // fillets' ring: for r 0.5, q 0.75 those are 47.034, 62.069, 31.034 and
    // 2.228.
    const Case azCase[] = {{0.5, 0.75, 1057.634}, {0.25, 0.5, 1057.157}, {0.8, 1.0, 1057.165}};
    for (const Case& c : azCase) {
        rimtest::RimPlateSize s;
        s.r = c.r;
        s.q = c.q;
        EXPECT_NEAR(c.dVolume, rimtest::RimPlateBuilder::Volume(s), 1e-3);
        for (bool bReverse : {false, true}) {
            SCOPED_TRACE("r " + std::to_string(c.r) + ", q " + std::to_string(c.q) + (bReverse ? ", reversed" : ""));
            _AX_BODY* pzBody = NewBody();
            rimtest::RimPlate z;
            ASSERT_TRUE(rimtest::AddRimPlate(pzBody, &z, s, bReverse));
            EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
            AX_ELEMENT* const pz = reinterpret_cast<AX_ELEMENT*>(pzBody);
            const auto Count = [&](int iList) { return static_cast<int>(axtest::BrepListOf(pz, iList).size()); };
            // Slot: 3 planes, 2 corners, 5 fillets; hole: 4 + 4 walls, 8
            // fillets; pocket the same and its floor; the plate's 7 faces.
            EXPECT_EQ(50, Count(AX_LIST_BODY_FACE));
            EXPECT_EQ(10u, z.zSlot.Faces().size());
            EXPECT_EQ(16u, z.zHole.Faces().size());
            EXPECT_EQ(17u, z.zPocket.Faces().size());
            const int nF = Count(AX_LIST_BODY_FACE), nL = Count(AX_LIST_BODY_LOOP);
            EXPECT_EQ(0, Count(AX_LIST_BODY_VERTEX) - Count(AX_LIST_BODY_EDGE) + nF - (nL - nF));
            // The top holds the hole's and the pocket's rims as inner loops.
            EXPECT_EQ(3u, axtest::BrepListOf(z.pzTop, AX_LIST_FACE_LOOP).size());
            // Walls, fillets and top meet tangentially all round; the floor
            // meets the walls square.
            for (const rimtest::Opening* pzOpening : {&z.zSlot, &z.zHole, &z.zPocket}) {
                const std::vector<AX_ELEMENT*>& vW = pzOpening->vWall;
                const std::vector<AX_ELEMENT*>& vF = pzOpening->vFillet;
                for (size_t i = 0; i < vW.size(); ++i) {
                    EXPECT_GT(0.1, Kink(vW[i], vF[i]));
                    EXPECT_GT(0.1, Kink(vF[i], z.pzTop));
                    if (i + 1 < vW.size() || pzOpening != &z.zSlot) {
                        EXPECT_GT(0.1, Kink(vW[i], vW[(i + 1) % vW.size()]));
                        EXPECT_GT(0.1, Kink(vF[i], vF[(i + 1) % vF.size()]));
                    }
                }
                if (pzOpening->pzFloor != nullptr) {
                    EXPECT_NEAR(90.0, Kink(vW[0], pzOpening->pzFloor), 0.1);
                }
            }
            for (AX_ELEMENT* pzFace : axtest::BrepListOf(pz, AX_LIST_BODY_FACE))
                EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
            const double adMeshTol[2] = {0.001, 5.0};
            double dVolume = 0;
            ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, pz, &dVolume, nullptr));
            // Within the tessellation's reach of the curved walls.
            EXPECT_NEAR(z.dVolume, dVolume, 0.01);
        }
    }
}

} // namespace

namespace {

TEST_F(FilletedRimPlateTest, ThePartlyFilletedBlockIsAClosedRingOfItsHandWorkedVolume)
{
    for (bool bReverse : {false, true}) {
        SCOPED_TRACE(bReverse ? "reversed" : "in order");
        _AX_BODY* pzBody = NewBody();
        rimtest::PartRimBlock z;
        ASSERT_TRUE(rimtest::AddPartRimBlock(pzBody, &z, {}, bReverse));
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
        AX_ELEMENT* const pz = reinterpret_cast<AX_ELEMENT*>(pzBody);
        const auto Count = [&](int iList) { return static_cast<int>(axtest::BrepListOf(pz, iList).size()); };
        // Top, bottom, four sides, four walls and the fillet.
        const int nF = Count(AX_LIST_BODY_FACE), nL = Count(AX_LIST_BODY_LOOP);
        EXPECT_EQ(11, nF);
        EXPECT_EQ(0, Count(AX_LIST_BODY_VERTEX) - Count(AX_LIST_BODY_EDGE) + nF - (nL - nF));
        // The walls beside the fillet take its end arcs: five sides each.
        for (int k : {1, 3})
            EXPECT_EQ(5u, axtest::BrepListOf(axtest::BrepListOf(z.apzWall[static_cast<size_t>(k)], AX_LIST_FACE_LOOP)
                                                 .at(0),
                                             AX_LIST_LOOP_UVC)
                              .size());
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(pz, AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
        const double adMeshTol[2] = {0.001, 5.0};
        double dVolume = 0;
        ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, pz, &dVolume, nullptr));
        // 400 - 64 less the strip under the fillet, 4 (1 - pi / 4) / 4.
        EXPECT_NEAR(335.785398, z.dVolume, 1e-6);
        EXPECT_NEAR(z.dVolume, dVolume, 0.01);
    }
}

} // namespace

namespace {

TEST_F(FilletedRimPlateTest, TheRoundRimBlockIsAClosedRingOfItsHandWorkedVolume)
{
    rimtest::RimPlateSize s;
    s.q = 1.5;
    for (bool bReverse : {false, true}) {
        SCOPED_TRACE(bReverse ? "reversed" : "in order");
        _AX_BODY* pzBody = NewBody();
        rimtest::RoundRimBlock z;
        ASSERT_TRUE(rimtest::AddRoundRimBlock(pzBody, &z, s, bReverse));
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
        AX_ELEMENT* const pz = reinterpret_cast<AX_ELEMENT*>(pzBody);
        const auto Count = [&](int iList) { return static_cast<int>(axtest::BrepListOf(pz, iList).size()); };
        // Top, bottom, four sides, four wall and four fillet quarters.
        const int nF = Count(AX_LIST_BODY_FACE), nL = Count(AX_LIST_BODY_LOOP);
        EXPECT_EQ(14, nF);
        EXPECT_EQ(0, Count(AX_LIST_BODY_VERTEX) - Count(AX_LIST_BODY_EDGE) + nF - (nL - nF));
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_GT(0.1, Kink(z.zHole.vWall[i], z.zHole.vFillet[i]));
            EXPECT_GT(0.1, Kink(z.zHole.vWall[i], z.zHole.vWall[(i + 1) % 4]));
        }
        for (AX_ELEMENT* pzFace : axtest::BrepListOf(pz, AX_LIST_BODY_FACE))
            EXPECT_EQ(0, ax_RemoveFaceMesh(pzFace));
        const double adMeshTol[2] = {0.001, 5.0};
        double dVolume = 0;
        ASSERT_EQ(0, ax_CalculateBodyVolume(adMeshTol, pz, &dVolume, nullptr));
        // 400 less the bore 36 pi and the ring 2 pi (1.5 + 0.1117) 0.0537.
        EXPECT_NEAR(371.1824, z.dVolume, 1e-4);
        // Within the tessellation's reach of the bore, far below the ring's.
        EXPECT_NEAR(z.dVolume, dVolume, 0.02);
    }
}

} // namespace
