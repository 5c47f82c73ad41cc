// The faces a change made or modified, collected from the records of the
// face-modify callback and from the ids above the largest one before: on a
// plate with bosses.
#include "vuq_simplify/boss_rib/sp_CollectNewAndModifiedFacesInBody.h"

#include "vuq_simplify/boss_rib/removal/BossRibRemovalTestSupport.h"
#include "vuq_simplify/boss_rib/sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody.h"

#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"

namespace bossribremovaltest {

namespace {

Faces Collect(_AX_BODY* pzBody, const SpModifiedFaceSet& setModified, int32_t iMaxId)
{
    int n = -1;
    AX_ELEMENT** apz = nullptr;
    EXPECT_EQ(0, sp_CollectNewAndModifiedFacesInBody(pzBody, setModified, iMaxId, &n, &apz));
    EXPECT_EQ(n == 0, apz == nullptr);
    Faces v(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

int32_t IdOf(AX_ELEMENT* pz)
{
    int32_t i = -1;
    EXPECT_EQ(0, ax_getidx(pz, &i));
    return i;
}

} // namespace

TEST_F(BossRibRemovalTest, NewAndModifiedFacesAreCollectedOnceInIdOrder)
{
    std::vector<Faces> vvBoss = BossPlate(2);
    ASSERT_EQ(2u, vvBoss.size());
    const Faces vFace = axtest::BrepListOf(Body(), AX_LIST_BODY_FACE);
    int32_t iBodyId = -1;
    ASSERT_EQ(0, ax_getidx(BodyElm(), &iBodyId));
    int32_t iMax = -1;
    for (AX_ELEMENT* pzFace : vFace)
        iMax = std::max(iMax, IdOf(pzFace));
    AX_ELEMENT* const pzA = vvBoss[0][1];
    AX_ELEMENT* const pzB = vvBoss[1][2];
    const int32_t iA = IdOf(pzA), iB = IdOf(pzB);
    // Nothing recorded, nothing new: no face and no array.
    EXPECT_TRUE(Collect(m_pzBody, SpModifiedFaceSet(), iMax).empty());
    // Records of the body in id order, each once; a record of another body
    // and of a face that is gone count for nothing.
    const SpModifiedFaceSet setModified = {{iBodyId, iB}, {iBodyId, iA}, {iBodyId + 1000, iA}, {iBodyId, iMax + 50}};
    const Faces vExpected = iA < iB ? Faces{pzA, pzB} : Faces{pzB, pzA};
    EXPECT_EQ(vExpected, Collect(m_pzBody, setModified, iMax));
    // Faces above the largest id are new; a recorded new face is listed once.
    const Faces vAbove = Collect(m_pzBody, {{iBodyId, iMax}}, iMax - 1);
    ASSERT_EQ(1u, vAbove.size());
    EXPECT_EQ(iMax, IdOf(vAbove[0]));
    QrvErrorLogScope zLog;
    int n = 0;
    EXPECT_EQ(99, sp_CollectNewAndModifiedFacesInBody(m_pzBody, setModified, iMax, &n, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_CollectNewAndModifiedFacesInBody", "piNumTargetFace && papzTargetFace"));
}

} // namespace bossribremovaltest

namespace bossribremovaltest {

// The merge works on the body it is given, whichever body is current (a
// trial's work body is merged while the original body is current): the two
// halves of the cube's top become one face of that body, entered in its own
// index tables, and the current body's tables stay as they were.
TEST_F(BossRibRemovalTest, MergingAnotherBodyThanTheCurrentKeepsBothBodiesWhole)
{
    _AX_BODY* pzCurrent = NewBody();
    {
        axtest::BrepBodyBuilder b(pzCurrent);
        axtest::AddCube(b);
    }
    const degentest::TiledTopBox z = Tiled({{{{0, 0}, {0.5, 0}, {0.5, 1}, {0, 1}}, {}},
                                            {{{0.5, 0}, {1, 0}, {1, 1}, {0.5, 1}}, {}}});
    ASSERT_EQ(2u, z.vTile.size());
    ASSERT_EQ(7, Count(AX_LIST_BODY_FACE));
    ASSERT_EQ(0, ax_SetCurrentBody(pzCurrent));
    EXPECT_EQ(0, sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody(m_pzBody, SpModifiedFaceSet(), 0, 0));
    _AX_BODY* pzAfter = nullptr;
    EXPECT_EQ(0, ax_GetCurrentBody(&pzAfter));
    EXPECT_EQ(pzCurrent, pzAfter);
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_TRUE(axtest::CheckClosedShell(pzCurrent));
    EXPECT_NEAR(1.0, degentest::SignedVolume(BodyElm()), 1e-9);
}

} // namespace bossribremovaltest
