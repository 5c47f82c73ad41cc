// Stitching the free edges before healing: the tolerance it chooses, the
// automatic-stitch options and switches it runs under, what it puts back,
// and the bodies it stitches.
#include "vuq_cleaner/healing_driver/check_repair/st_StitchFreeEdges.h"

#include "vuq_cleaner/topology_repair/ax_StitchAllWithTolInBody.h"
#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"
#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <map>
#include <vector>

namespace {

using geotest::Point3;

// What the stitch runs under: the 6 pre-process options, the 10
// post-process options and switches 172 and 251.
struct StitchSettings {
    std::array<int, 6> aiPre{};
    std::array<int, 10> aiPost{};
    int iSwitch172 = 0, iSwitch251 = 0;
    bool operator==(const StitchSettings& o) const
    {
        return aiPre == o.aiPre && aiPost == o.aiPost && iSwitch172 == o.iSwitch172 && iSwitch251 == o.iSwitch251;
    }
};

StitchSettings ReadSettings()
{
    StitchSettings z;
    _AX_MODEL* pzModel = ax_GetModel();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(0, ax_GetModelPreProcessForAutoStitch(pzModel, i, &z.aiPre[i]));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(0, ax_GetModelPostProcessForAutoStitch(pzModel, i, &z.aiPost[i]));
    ax_GetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, &z.iSwitch172);
    ax_GetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, &z.iSwitch251);
    return z;
}

void WriteSettings(const StitchSettings& z)
{
    _AX_MODEL* pzModel = ax_GetModel();
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(0, ax_SetModelPreProcessForAutoStitch(pzModel, i, z.aiPre[i]));
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(0, ax_SetModelPostProcessForAutoStitch(pzModel, i, z.aiPost[i]));
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_SURFACE, z.iSwitch172);
    ax_SetSwitch(AX_SW_REMOVE_DUPLICATE_FACE, z.iSwitch251);
}

// The settings seen when the stitch first changes an element.
struct Observer {
    bool bSeen = false;
    StitchSettings zDuring;
    static int OnModify(AX_ELEMENT*, void* pv)
    {
        Observer* p = static_cast<Observer*>(pv);
        if (!p->bSeen)
            p->zDuring = ReadSettings();
        p->bSeen = true;
        return 0;
    }
};

class StitchFreeEdgesTest : public duptest::DuplicateFaceFixture {
protected:
    void SetUp() override
    {
        DuplicateFaceFixture::SetUp();
        ax_GetSwitch(AX_SW_STITCH_FREE_EDGE, &m_iSaved84);
        m_zSavedSettings = ReadSettings();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.01));
    }
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_STITCH_FREE_EDGE, m_iSaved84);
        WriteSettings(m_zSavedSettings);
        DuplicateFaceFixture::TearDown();
    }
    HealStepTarget BodyTarget() const { return {1, reinterpret_cast<AX_ELEMENT*>(m_pzBody)}; }
    static HealStepTarget ModelTarget() { return {AX_HEAL_TARGET_MODEL, nullptr}; }

    // Two squares up to x = 2, each with edges of its own and filling its
    // own plane's parameter square, dGap apart across the sides that face
    // each other.
    static void TwoSquares(double dGap)
    {
        const Point3 kO = {0, 0, 0}, kX = {1, 0, 0}, kY = {0, 1, 0};
        duptest::FactoryFaces f(nullptr), g(nullptr);
        f.Rectangle(kO, kX, kY);
        const double x = 1 + dGap;
        g.Rectangle({x, 0, 0}, {2 - x, 0, 0}, kY);
    }
    // The six sides of a unit box at lo, each built on its own.
    static void LooseBox(const Point3& lo)
    {
        for (const pftest::PlaneRect& r : pftest::BoxRects(lo, {lo[0] + 1, lo[1] + 1, lo[2] + 1})) {
            pftest::PlanarFaceBuilder b;
            b.AddRect(nullptr, r);
        }
    }
    static size_t Count(_AX_BODY* pzBody, int iList) { return axtest::BrepListOf(pzBody, iList).size(); }
    // For each number of uv-curves, how many edges of the body have it.
    static std::map<size_t, size_t> EdgeUses(_AX_BODY* pzBody)
    {
        std::map<size_t, size_t> m;
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(pzBody, AX_LIST_BODY_EDGE))
            ++m[axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC).size()];
        return m;
    }
    // Options and switches at values no run sets, so that both a change and
    // a restore show.
    static StitchSettings Marked()
    {
        StitchSettings z;
        z.aiPre.fill(7);
        z.aiPost.fill(7);
        z.iSwitch172 = 9;
        z.iSwitch251 = 9;
        return z;
    }

    int m_iSaved84 = 0;
    StitchSettings m_zSavedSettings;
    QrvErrorLogScope m_zLog;
};

// The model's auto-stitch flags against the options and switches the stitch
// runs under; afterwards every one reads as before.
TEST_F(StitchFreeEdgesTest, OptionsAndSwitchesFollowTheModelFlagsDuringTheStitchOnly)
{
    struct Case {
        const char* acName;
        int iSwitch84;
        int32_t iDupSurface, iDupFace, iIsolated, iTrim;
        std::array<int, 6> aiPre;
        std::array<int, 10> aiPost;
        int iSwitch172, iSwitch251;
    };
    const Case aCase[] = {
        // Bits 0 and 2: 7 - 2 * 2; bits 0 and 1: 7 - 2 * 1. Option 5 and
        // post-process option 9 are left alone.
        {"flags 5 and 3", 2, 5, 3, 0, 0, {1, 1, 1, 1, 0, 7}, {1, 1, 1, 1, 1, 1, 0, 1, 0, 7}, 3, 5},
        {"flags 1 and 7", 3, 1, 7, 1, 1, {1, 1, 1, 1, 1, 7}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 7}, 7, 1},
        // Bit 0 clear: the removal is off and its switch untouched.
        {"flags without bit 0", 2, 6, 2, 1, 0, {1, 0, 1, 0, 1, 7}, {1, 1, 1, 1, 1, 1, 0, 1, 0, 7}, 9, 9},
        {"switch 84 = 4", 4, 5, 3, 1, 1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewCase();
        TwoSquares(0.0);
        ax_SetSwitch(AX_SW_STITCH_FREE_EDGE, c.iSwitch84);
        ax_SetFlagAutoStitchPreProcessRemoveDuplicateSurface(m_pzModel, c.iDupSurface);
        ax_SetFlagAutoStitchPreProcessRemoveDuplicateFace(m_pzModel, c.iDupFace);
        ax_SetFlagAutoStitchPreProcessConvertIsolatedSurfaceToFace(m_pzModel, c.iIsolated);
        ax_SetFlagAutoStitchPostProcessAdvancedTrim(m_pzModel, c.iTrim);
        WriteSettings(Marked());

        Observer zSeen;
        {
            vuq::KacElementModifyCallBack zCallBack;
            for (int iKind = AX_MODIFY_KIND_POINT; iKind <= AX_MODIFY_KIND_FACE; ++iKind)
                zCallBack.Set(iKind, Observer::OnModify, &zSeen);
            ASSERT_EQ(0, st_StitchFreeEdges(BodyTarget()));
        }
        ASSERT_TRUE(zSeen.bSeen);
        EXPECT_EQ(c.aiPre, zSeen.zDuring.aiPre);
        EXPECT_EQ(c.aiPost, zSeen.zDuring.aiPost);
        EXPECT_EQ(c.iSwitch172, zSeen.zDuring.iSwitch172);
        EXPECT_EQ(c.iSwitch251, zSeen.zDuring.iSwitch251);
        EXPECT_TRUE(Marked() == ReadSettings());
        EXPECT_EQ(c.iSwitch84, ax_GetSwitch(AX_SW_STITCH_FREE_EDGE, nullptr));
        // The common side is one edge used twice.
        EXPECT_EQ(7u, Count(m_pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(6u, Count(m_pzBody, AX_LIST_BODY_VERTEX));
    }
}

// Squares 0.03 apart, model tolerance 0 at 0.01: a set auto-stitch
// tolerance decides alone; an unset one gives way to the larger of
// tolerance 0 and the original coincidence tolerance.
TEST_F(StitchFreeEdgesTest, TheToleranceComesFromTheModel)
{
    const struct {
        const char* acName;
        double dAuto, dOrg;
        size_t nEdge;
    } aCase[] = {
        {"unset, tolerance 0 larger", -1.0, 0.0, 8},
        {"unset, original larger", -1.0, 0.05, 7},
        {"set above the gap", 0.05, 0.0, 7},
        {"set below the gap", 0.02, 0.05, 8},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        NewCase();
        TwoSquares(0.03);
        ax_SetSwitch(AX_SW_STITCH_FREE_EDGE, 2);
        ax_SetAutoStitchTolerance(m_pzModel, c.dAuto);
        ASSERT_EQ(0, ax_SetModelTolCoincOrg(m_pzModel, c.dOrg));
        double adBefore[16];
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(0, ax_GetModelRawTolerance(m_pzModel, i, &adBefore[i]));

        ASSERT_EQ(0, st_StitchFreeEdges(BodyTarget()));
        EXPECT_EQ(c.nEdge, Count(m_pzBody, AX_LIST_BODY_EDGE));
        for (int i = 0; i < 16; ++i) {
            double d = 0;
            ASSERT_EQ(0, ax_GetModelRawTolerance(m_pzModel, i, &d));
            EXPECT_EQ(adBefore[i], d) << "tolerance " << i;
        }
    }
}

// The model target stitches every loaded body: two bodies of loose box
// sides each become a closed box of 8 vertices and 12 edges used twice; a
// body target leaves the other bodies alone.
TEST_F(StitchFreeEdgesTest, AModelTargetStitchesEveryBody)
{
    ax_SetSwitch(AX_SW_STITCH_FREE_EDGE, 2);
    _AX_BODY* pzFirst = m_pzBody;
    LooseBox({0, 0, 0});
    _AX_BODY* pzSecond = NewBody();
    LooseBox({5, 0, 0});
    _AX_BODY* pzThird = NewBody();
    LooseBox({10, 0, 0});
    ASSERT_EQ((std::map<size_t, size_t>{{1, 24}}), EdgeUses(pzFirst));

    m_pzBody = pzThird;
    ASSERT_EQ(0, st_StitchFreeEdges(BodyTarget()));
    EXPECT_EQ((std::map<size_t, size_t>{{2, 12}}), EdgeUses(pzThird));
    EXPECT_EQ((std::map<size_t, size_t>{{1, 24}}), EdgeUses(pzSecond));

    ASSERT_EQ(0, st_StitchFreeEdges(ModelTarget()));
    for (_AX_BODY* pzBody : {pzFirst, pzSecond, pzThird}) {
        EXPECT_EQ((std::map<size_t, size_t>{{2, 12}}), EdgeUses(pzBody));
        EXPECT_EQ(8u, Count(pzBody, AX_LIST_BODY_VERTEX));
    }
    // Nothing is left to stitch.
    ASSERT_EQ(0, st_StitchFreeEdges(ModelTarget()));
    EXPECT_EQ(12u, Count(pzFirst, AX_LIST_BODY_EDGE));
}

// A stitch that fails is returned with its site and its record, and the
// settings read as before; without a current model nothing is touched.
TEST_F(StitchFreeEdgesTest, FailuresAreReportedAndTheSettingsRestored)
{
    ax_SetSwitch(AX_SW_STITCH_FREE_EDGE, 3);
    ax_SetFlagAutoStitchPreProcessRemoveDuplicateSurface(m_pzModel, 1);
    WriteSettings(Marked());

    EXPECT_EQ(12, st_StitchFreeEdges({1, nullptr}));
    EXPECT_TRUE(Marked() == ReadSettings());
    EXPECT_EQ(2, m_zLog.Count());
    erClear();

    // With no tolerance above 0 to stitch at, every body is left as it is.
    TwoSquares(0.0);
    ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, 0.0));
    EXPECT_EQ(0, st_StitchFreeEdges(ModelTarget()));
    EXPECT_TRUE(Marked() == ReadSettings());
    EXPECT_EQ(8u, Count(m_pzBody, AX_LIST_BODY_EDGE));
    erClear();

    ax_SetModel(nullptr);
    const int iRc = st_StitchFreeEdges(ModelTarget());
    ax_SetModel(m_pzModel);
    EXPECT_EQ(1, iRc);
    EXPECT_TRUE(Marked() == ReadSettings());
}

// The body stitch refuses what it cannot do, before any change: a null
// body with a record; a tolerance that no pass could reach stitches
// nothing and is no failure.
TEST_F(StitchFreeEdgesTest, TheBodyStitchRefusesBadInput)
{
    TwoSquares(0.0);
    AX_ELEMENT* pzBody = reinterpret_cast<AX_ELEMENT*>(m_pzBody);
    const struct {
        const char* acName;
        AX_ELEMENT* pzBody;
        double dTol;
        int iRc, nRecord;
    } aCase[] = {
        {"null body", nullptr, 0.01, 1, 1},
        {"zero tolerance", pzBody, 0.0, 0, 0},
        {"negative tolerance", pzBody, -0.01, 0, 0},
        {"not a number", pzBody, std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {"infinite", pzBody, std::numeric_limits<double>::infinity(), 0, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        for (int bAllEdges : {0, 1}) {
            EXPECT_EQ(c.iRc, ax_StitchAllWithTolInBody(c.pzBody, c.dTol, bAllEdges));
            EXPECT_EQ(c.nRecord, m_zLog.Count());
            erClear();
            EXPECT_EQ(8u, Count(m_pzBody, AX_LIST_BODY_EDGE));
        }
    }
}

} // namespace
