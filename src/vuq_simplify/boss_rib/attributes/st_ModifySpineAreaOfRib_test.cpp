// Narrowing rib spines and boss faces on the plate: a spine face stays when
// it touches a wall, or a spine-fringe face that touches one; a boss's top
// face stays when it touches one of the boss's other faces.
#include "vuq_simplify/boss_rib/attributes/st_ModifySpineAreaOfRib.h"

#include "vuq_simplify/boss_rib/attributes/BossRibAttrTestSupport.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_ReplaceFaceOfRibAttr.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"

#include "nurbs/ac/ac_surface.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using brattr::Faces;

class SpineTopAreaTest : public brattr::BossRibAttrFixture {
protected:
    AX_ELEMENT* Rib(Faces vSpine, Faces vFringe, Faces vWall0, Faces vWall1)
    {
        const double adDraft[3] = {0, 0, 1};
        AX_ELEMENT* pzRib = nullptr;
        EXPECT_EQ(0, sp_CreateRibAttr2(static_cast<int>(vSpine.size()), vSpine.data(), static_cast<int>(vFringe.size()),
                                       vFringe.data(), static_cast<int>(vWall0.size()), vWall0.data(),
                                       static_cast<int>(vWall1.size()), vWall1.data(), 0, nullptr, 0, nullptr, 0.1,
                                       0.1, 0.6, 0, adDraft, &pzRib));
        return pzRib;
    }
    static Faces Spine(AX_ELEMENT* pzRib)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetInfoRibAttr2(pzRib, false, &n, &apz, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        nullptr));
        return Take(n, apz);
    }
    AX_ELEMENT* Boss(Faces vFace)
    {
        AX_ELEMENT* pzBoss = nullptr;
        EXPECT_EQ(0, sp_CreateBossAttr(static_cast<int>(vFace.size()), vFace.data(), &pzBoss));
        return pzBoss;
    }
    static std::set<AX_ELEMENT*> FacesOf(AX_ELEMENT* pzBoss)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetInfoBossAttr(pzBoss, &n, &apz));
        const Faces v = Take(n, apz);
        return std::set<AX_ELEMENT*>(v.begin(), v.end());
    }
};

TEST_F(SpineTopAreaTest, SpineFacesStayWhenTheyReachAWall)
{
    const brplate::Rib& r = m_z.vRib.at(0);
    const brplate::Rib& q = m_z.vRib.at(1);
    const brplate::SteppedBoss& s = m_z.zStep;
    const struct {
        const char* acName;
        Faces vSpine, vFringe, vWall0, vWall1, vKept;
    } aCase[] = {
        {"its top touches its walls", {r.pzTop}, {}, {r.apzSide[0]}, {r.apzSide[1]}, {r.pzTop}},
        {"a face far away goes", {r.pzTop, m_z.zBoss.pzTop}, {}, {r.apzSide[0]}, {r.apzSide[1]}, {r.pzTop}},
        // The ring touches the lower wall, the upper wall only the ring.
        {"through a fringe face touching a wall", {s.pzUpperWall, s.pzHoleWall}, {s.pzStep}, {s.pzLowerWall},
         {s.pzLowerWall}, {s.pzUpperWall}},
        // The upper wall touches the ring, noted in the same pass: it does
        // not count, whatever the order of the fringe list.
        {"not through a fringe face that reaches a wall only through another", {s.pzTop}, {s.pzStep, s.pzUpperWall},
         {s.pzLowerWall}, {s.pzLowerWall}, {}},
        {"spine faces touching only each other go", {s.pzHoleWall, s.pzHoleFloor}, {}, {q.apzSide[0]},
         {q.apzSide[1]}, {}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzRib = Rib(c.vSpine, c.vFringe, c.vWall0, c.vWall1);
        ASSERT_NE(nullptr, pzRib);
        EXPECT_EQ(0, st_ModifySpineAreaOfRib(pzRib));
        EXPECT_EQ(c.vKept, Spine(pzRib));
    }
}

TEST_F(SpineTopAreaTest, ARibWithoutWallsLosesItsSpine)
{
    const brplate::Rib& r = m_z.vRib.at(0);
    AX_ELEMENT* pzRib = Rib({r.pzTop, r.apzEnd[0]}, {}, {r.apzSide[0]}, {r.apzSide[1]});
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzWall = r.apzSide[static_cast<size_t>(i)];
        ASSERT_EQ(0, sp_ReplaceSideWallFaceOfRibAttr(pzRib, i, 1, &pzWall, 0, nullptr));
    }
    EXPECT_EQ(0, st_ModifySpineAreaOfRib(pzRib));
    EXPECT_EQ(Faces{}, Spine(pzRib));
    // A boss is no rib.
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, st_ModifySpineAreaOfRib(Boss({m_z.zBoss.pzTop})));
    EXPECT_TRUE(QrvErrorLogScope::HasName("st_ModifySpineAreaOfRib"));
}

TEST_F(SpineTopAreaTest, TopFacesStayWhenTheyTouchTheBossSides)
{
    const brplate::SteppedBoss& s = m_z.zStep;
    const brplate::CylinderBoss& b = m_z.zBoss;
    const struct {
        const char* acName;
        Faces vFace;
        Faces vKept;
    } aCase[] = {
        {"cylinder boss", {b.pzWall, b.pzTop}, {b.pzWall, b.pzTop}},
        {"a plane touching only the top goes", {b.pzWall, b.pzTop, m_z.vRib.at(0).pzTop}, {b.pzWall, b.pzTop}},
        {"stepped boss", s.Faces(), s.Faces()},
        // The step top touches the ring's neighbours only through the
        // upper wall, which is not the boss's.
        {"a second plane away from the sides goes", {s.pzLowerWall, s.pzStep, s.pzTop}, {s.pzLowerWall, s.pzStep}},
        // Planes only: no face tells a top from a side, so all stay (an
        // emptied boss would be "removed" with nothing taken away).
        {"only top faces", {s.pzTop, s.pzStep, b.pzTop}, {s.pzTop, s.pzStep, b.pzTop}},
        {"a box boss", m_z.vRib.at(0).Faces(), m_z.vRib.at(0).Faces()},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pzBoss = Boss(c.vFace);
        ASSERT_NE(nullptr, pzBoss);
        EXPECT_EQ(0, st_ModifyTopAreaOfBoss(pzBoss));
        EXPECT_EQ(std::set<AX_ELEMENT*>(c.vKept.begin(), c.vKept.end()), FacesOf(pzBoss));
    }
}

TEST_F(SpineTopAreaTest, TopFacesArePlanesOrFlatFreeFormSurfaces)
{
    // The plate's faces are NURBS patches without a form: flat ones count.
    EXPECT_TRUE(st_IsTopFaceOfBoss(m_z.zBoss.pzTop));
    EXPECT_TRUE(st_IsTopFaceOfBoss(m_z.zStep.pzStep));
    EXPECT_FALSE(st_IsTopFaceOfBoss(m_z.zBoss.pzWall));
    EXPECT_FALSE(st_IsTopFaceOfBoss(m_z.zStep.pzHoleWall));
    // By form: a plane counts, a cone or sphere never, flat or not.
    const struct {
        int iType;
        bool bTop;
    } aForm[] = {{1, true}, {8, true}, {3, false}, {4, false}, {2, false}};
    for (const auto& c : aForm) {
        SCOPED_TRACE(c.iType);
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetFaceSurfGeometryPtr(m_z.vRib.at(1).pzTop, &pzSurface));
        ASSERT_EQ(0, ac_SetNbfType(pzSurface, c.iType));
        EXPECT_EQ(c.bTop, st_IsTopFaceOfBoss(m_z.vRib.at(1).pzTop));
    }
    QrvErrorLogScope zLog;
    EXPECT_THROW(st_IsTopFaceOfBoss(nullptr), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::HasName("st_IsTopFaceOfBoss"));
}

} // namespace
