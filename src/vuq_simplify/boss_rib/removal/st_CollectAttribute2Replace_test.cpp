// Which attributes of a face's features follow another face when that face
// is replaced: on the plate with a cylinder boss (every face a NURBS patch
// without a plane form, so the boss wall counts as curved) and on the
// unit cube whose front is given its plane.
#include "vuq_simplify/boss_rib/removal/st_CollectAttribute2Replace.h"

#include "vuq_simplify/boss_rib/BossRibPlateTestSupport.h"
#include "vuq_simplify/boss_rib/removal/RemovalTestSupport.h"
#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

namespace {

using removaltest::Faces;
using removaltest::MakeRib;

class CollectAttributeTest : public removaltest::RemovalFixture {
protected:
    static st_ElementIdSet Collected(AX_ELEMENT* pzA, AX_ELEMENT* pzB)
    {
        st_ElementIdSet set;
        EXPECT_EQ(0, st_CollectAttribute2Replace(pzA, pzB, &set));
        return set;
    }
};

TEST_F(CollectAttributeTest, BossOfACurvedFaceFollowsOnlyFacesItLists)
{
    m_pzBody = NewBody();
    brplate::BossRibPlateBuilder zBuilder(m_pzBody);
    const brplate::Built z = zBuilder.Build({true, false, 0});
    ASSERT_TRUE(z.bOk);
    AX_ELEMENT* pzWall = z.zBoss.pzWall;
    AX_ELEMENT* pzTop = z.zBoss.pzTop;
    AX_ELEMENT* pzPlate = z.zPlate.pzTop;
    int iForm = -1;
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzWall, &pzSurface));
    ASSERT_EQ(0, ac_GetNbfType(pzSurface, &iForm));
    ASSERT_TRUE(iForm != 1 && iForm != 8) << iForm;
    AX_ELEMENT* pzBoss = nullptr;
    const Faces vBoss = {pzWall, pzTop};
    ASSERT_EQ(0, sp_CreateBossAttr(2, vBoss.data(), &pzBoss));
    EXPECT_EQ(st_ElementIdSet{pzBoss}, Collected(pzWall, pzTop));
    // The plate around the boss is no boss face: handing it over would
    // make the new plate face one.
    EXPECT_EQ(st_ElementIdSet{}, Collected(pzWall, pzPlate));
    // Reached from the plate, which the boss does not list, nothing.
    EXPECT_EQ(st_ElementIdSet{}, Collected(pzPlate, pzTop));
}

TEST_F(CollectAttributeTest, BossOfAPlaneStaysOut)
{
    const degentest::TiledTopBox z = Tiled({{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}}});
    AX_ELEMENT* pzFront = z.vSide[1];
    AX_ELEMENT* pzTop = z.vTile[0];
    AX_ELEMENT* pzBoss = nullptr;
    const Faces vBoss = {pzFront, pzTop};
    ASSERT_EQ(0, sp_CreateBossAttr(2, vBoss.data(), &pzBoss));
    // As a free-form patch the front counts as curved.
    EXPECT_EQ(st_ElementIdSet{pzBoss}, Collected(pzFront, pzTop));
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(pzFront, &pzSurface));
    ASSERT_EQ(0, ac_SetNbfType(pzSurface, 1));
    double adTol[3] = {0, 0, 0};
    ASSERT_EQ(0, ax_GetTol(adTol));
    ASSERT_EQ(0, gm_AttachAnalyticSurface(adTol, pzSurface));
    int iForm = -1;
    ASSERT_EQ(0, ac_GetNbfType(pzSurface, &iForm));
    ASSERT_EQ(1, iForm);
    EXPECT_EQ(st_ElementIdSet{}, Collected(pzFront, pzTop));
}

TEST_F(CollectAttributeTest, RibsStepsAndGroovesByTheirLists)
{
    const degentest::TiledTopBox z = Tiled({{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}}});
    AX_ELEMENT* pzBottom = z.vSide[0];
    AX_ELEMENT* pzFront = z.vSide[1];
    AX_ELEMENT* pzRight = z.vSide[2];
    AX_ELEMENT* pzTop = z.vTile[0];
    // The rib's spine holds the top; from the front it follows the top,
    // from the top itself (a spine face) it does not.
    AX_ELEMENT* pzRib = MakeRib({{pzTop}, {}, {pzFront}, {pzRight}, {}, {}});
    const double aadLoc[2][3] = {};
    AX_ELEMENT *pzStep = nullptr, *pzGroove = nullptr, *pzOtherGroove = nullptr;
    ASSERT_EQ(0, sp_CreateGeneralStepAttr(1, &pzFront, 1, &pzBottom, 0, nullptr, 1.0, aadLoc, &pzStep));
    ASSERT_EQ(0, sp_CreateGrooveAttr(1, &pzRight, 1, &pzTop, 0, nullptr, 1.0, aadLoc, 1.0, aadLoc, &pzGroove));
    ASSERT_EQ(0, sp_CreateGrooveAttr(1, &pzRight, 1, &pzBottom, 0, nullptr, 1.0, aadLoc, 1.0, aadLoc, &pzOtherGroove));
    const struct {
        const char* acName;
        AX_ELEMENT *pzA, *pzB;
        st_ElementIdSet setWant;
    } aCase[] = {
        {"rib from its wall, step with the front as wall", pzFront, pzTop, {pzRib, pzStep}},
        {"from the spine face itself", pzTop, pzTop, {}},
        {"rib whose spine lacks B; the step has the front as wall whatever B", pzFront, pzBottom, {pzStep}},
        {"the groove whose bottom is B", pzRight, pzTop, {pzRib, pzGroove}},
        {"the other groove", pzRight, pzBottom, {pzOtherGroove}},
        {"the step's side is no wall", pzBottom, pzTop, {}},
    };
    for (const auto& c : aCase)
        EXPECT_EQ(c.setWant, Collected(c.pzA, c.pzB)) << c.acName;
    EXPECT_EQ(99, st_CollectAttribute2Replace(pzFront, pzTop, nullptr));
}

} // namespace
