#include "vuq_check/items/duplicates/ck_CheckCurvesDuplicate.h"
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"
#include "vuq_check/items/duplicates/ck_CheckFacesDuplicate.h"
#include "vuq_check/items/duplicates/ck_CheckPartlyDuplicated.h"
#include "vuq_check/items/duplicates/ck_CheckShellsDuplicate.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/items/ck_CheckSurfaceManyFaces.h"
#include "vuq_check/items/duplicates/ck_CheckSurfacesDuplicate.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/items/duplicates/DuplicateBodyTestSupport.h"
#include "vuq_check/items/CheckItemTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/DuplicateFaceTestSupport.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_TraceElement.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace axtest;
using Elements = std::vector<AX_ELEMENT*>;

const double kTol = 0.01;

std::vector<std::string> g_vTrace;

void TakeTrace(int, int, const char* acText)
{
    g_vTrace.emplace_back(acText != nullptr ? acText : "");
}

void NameById(mox::KxmQox2ElementHeadInfo* p, char* acText)
{
    std::snprintf(acText, AX_ELEMENT_NAME_SIZE, "%d", static_cast<int>(BrepIdOf(p)));
}

class DuplicateChecksTest : public BrepCubeFixture {
protected:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    AX_ELEMENT* Top() const { return m_zCube.vFace[1]; }

    Elements Records(int iCheck) const
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), iCheck, &n, z.Out()));
        return z.Get() != nullptr ? Elements(z.Get(), z.Get() + n) : Elements();
    }
    static Elements Related(AX_ELEMENT* pAttr)
    {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAttrAllElements(pAttr, &n, z.Out()));
        return z.Get() != nullptr ? Elements(z.Get(), z.Get() + n) : Elements();
    }
    static AX_ELEMENT* TSurOf(AX_ELEMENT* pFace)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetFaceTSur(pFace, &p));
        return p;
    }
    // Every check on the body.
    void RunAll() const
    {
        EXPECT_EQ(0, ck_CheckSurfacesDuplicateExactlyInBody(Body(), kTol));
        EXPECT_EQ(0, ck_CheckFacesDuplicateExactlyInBody(Body(), kTol));
        EXPECT_EQ(0, ck_CheckSurfacesDuplicateInBody(Body(), kTol));
        EXPECT_EQ(0, ck_CheckFacesDuplicateInBody(Body(), kTol));
    }
};

TEST_F(DuplicateChecksTest, FixtureHoldsWhatItClaims)
{
    EXPECT_TRUE(CheckBodyTopology(m_pzBody, true));
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pDouble = duptest::DoubleFace(zBuilder, Top(), nullptr);
    EXPECT_DOUBLE_EQ(1.0, duptest::FaceAreaOf(pDouble));
    EXPECT_EQ(duptest::UsesOf(Top()).size(), duptest::UsesOf(pDouble).size());
    EXPECT_DOUBLE_EQ(0.25, duptest::FaceAreaOf(duptest::AddSquare(zBuilder, nullptr, 0.25, 0.75, 0.25, 0.75, 1.0)));
}

// The clean cube: nothing is twice in it.
TEST_F(DuplicateChecksTest, CleanCubeHasNoDuplicates)
{
    RunAll();
    for (int iCheck : {AX_CHECK_SURFACES_DUPLICATE, AX_CHECK_SURFACES_DUPLICATE_EXACTLY, AX_CHECK_FACES_DUPLICATE,
                       AX_CHECK_FACES_DUPLICATE_EXACTLY, AX_CHECK_SURFACE_MANY_FACES})
        EXPECT_TRUE(Records(iCheck).empty()) << iCheck;
}

// A doubled face: its surface and the top's form one exact group, so do the
// two faces; the near checks record the exact pairs once, in body order.
TEST_F(DuplicateChecksTest, DoubledFaceIsFoundByEveryCheck)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pDouble = duptest::DoubleFace(zBuilder, Top(), nullptr);
    RunAll();
    const Elements vSurfaceGroup = Records(AX_CHECK_SURFACES_DUPLICATE_EXACTLY);
    ASSERT_EQ(1u, vSurfaceGroup.size());
    EXPECT_EQ((Elements{TSurOf(pDouble), TSurOf(Top())}), Related(vSurfaceGroup[0]));
    const Elements vFaceGroup = Records(AX_CHECK_FACES_DUPLICATE_EXACTLY);
    ASSERT_EQ(1u, vFaceGroup.size());
    EXPECT_EQ((Elements{pDouble, Top()}), Related(vFaceGroup[0]));
    const Elements vFacePair = Records(AX_CHECK_FACES_DUPLICATE);
    ASSERT_EQ(1u, vFacePair.size());
    EXPECT_EQ((Elements{Top(), pDouble}), Related(vFacePair[0]));
    const Elements vSurfacePair = Records(AX_CHECK_SURFACES_DUPLICATE);
    ASSERT_EQ(1u, vSurfacePair.size());
    EXPECT_EQ((Elements{TSurOf(pDouble), TSurOf(Top())}), Related(vSurfacePair[0]));

    // Again: every pair is known, nothing is added.
    RunAll();
    EXPECT_EQ(1u, Records(AX_CHECK_FACES_DUPLICATE).size());
    EXPECT_EQ(1u, Records(AX_CHECK_SURFACES_DUPLICATE).size());
    EXPECT_EQ(1u, Records(AX_CHECK_FACES_DUPLICATE_EXACTLY).size());
}

// A small face lying on the top: it lies on the top, the top not on it; no
// exact group.
TEST_F(DuplicateChecksTest, SmallFaceLiesOnTheLargeOneOnly)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pSmall = duptest::AddSquare(zBuilder, nullptr, 0.25, 0.75, 0.25, 0.75, 1.0);
    RunAll();
    const Elements vFacePair = Records(AX_CHECK_FACES_DUPLICATE);
    ASSERT_EQ(1u, vFacePair.size());
    EXPECT_EQ((Elements{pSmall, Top()}), Related(vFacePair[0]));
    const Elements vSurfacePair = Records(AX_CHECK_SURFACES_DUPLICATE);
    ASSERT_EQ(1u, vSurfacePair.size());
    EXPECT_EQ((Elements{TSurOf(pSmall), TSurOf(Top())}), Related(vSurfacePair[0]));
    EXPECT_TRUE(Records(AX_CHECK_FACES_DUPLICATE_EXACTLY).empty());
    EXPECT_TRUE(Records(AX_CHECK_SURFACES_DUPLICATE_EXACTLY).empty());

    // Slightly above the top, within the tolerance, still on it; further up
    // not.
    int bFound = -1;
    AX_ELEMENT* pNear = duptest::AddSquare(zBuilder, nullptr, 0.3, 0.6, 0.3, 0.6, 1.0 + 0.5 * kTol);
    EXPECT_EQ(0, ck_CheckFacesDuplicate(pNear, Top(), kTol, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(0, ck_CheckFacesDuplicate(pNear, Top(), kTol, &bFound));
    EXPECT_EQ(0, bFound);
    AX_ELEMENT* pFar = duptest::AddSquare(zBuilder, nullptr, 0.3, 0.6, 0.3, 0.6, 1.0 + 3.0 * kTol);
    EXPECT_EQ(0, ck_CheckFacesDuplicate(pFar, Top(), kTol, &bFound));
    EXPECT_EQ(0, bFound);
}

// Two faces on one trimmed surface with one boundary: grouped through the
// surface that carries many faces, though no surface is duplicated.
TEST_F(DuplicateChecksTest, TwoFacesOnOneSurfaceAreGrouped)
{
    duptest::FactoryFaces zFaces(nullptr);
    const duptest::Point3 o = {0, 0, 3}, du = {2, 0, 0}, dv = {0, 2, 0};
    AX_ELEMENT* pFirst = zFaces.Rectangle(o, du, dv);
    AX_ELEMENT* pSecond =
        zFaces.FaceOn(pFirst, o, du, dv, {o, duptest::At(o, du, dv, 1, 0), duptest::At(o, du, dv, 1, 1),
                                          duptest::At(o, du, dv, 0, 1)});
    ASSERT_EQ(TSurOf(pFirst), TSurOf(pSecond));
    EXPECT_EQ(0, ck_CheckFacesDuplicateExactlyInBody(Body(), kTol));
    EXPECT_EQ(1u, Records(AX_CHECK_SURFACE_MANY_FACES).size());
    const Elements vFaceGroup = Records(AX_CHECK_FACES_DUPLICATE_EXACTLY);
    ASSERT_EQ(1u, vFaceGroup.size());
    EXPECT_EQ((Elements{pFirst, pSecond}), Related(vFaceGroup[0]));
}

// Once the kernel's time limit has passed the pair searches stop with 99;
// the surface search passes it on through the face check.
TEST_F(DuplicateChecksTest, PassedTimeLimitStopsThePairSearches)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    duptest::DoubleFace(zBuilder, Top(), nullptr);
    ax_SetTimeLimitStatus(AX_TIME_LIMIT_EXPIRED);
    EXPECT_EQ(99, ck_CheckSurfacesDuplicateExactlyInBody(Body(), kTol));
    EXPECT_EQ(99, ck_CheckFacesDuplicateExactlyInBody(Body(), kTol));
    EXPECT_EQ(99, ck_CheckFacesDuplicateInBody(Body(), kTol));
    ax_SetTimeLimitStatus(AX_TIME_LIMIT_OFF);
    EXPECT_TRUE(Records(AX_CHECK_SURFACES_DUPLICATE_EXACTLY).empty());
    EXPECT_EQ(0, ck_CheckFacesDuplicateExactlyInBody(Body(), kTol));
    EXPECT_EQ(1u, Records(AX_CHECK_FACES_DUPLICATE_EXACTLY).size());
}

// With the walks traced, the face check announces every ordered pair it
// takes up and closes each that it does not give up on, the pairs its
// boxes pass over included; the trace depth is back afterwards.
TEST_F(DuplicateChecksTest, FaceCheckTracesEveryPairToItsEnd)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    duptest::DoubleFace(zBuilder, Top(), nullptr);
    const AX_TRACE_CALLBACK pfTrace = ax_SetTraceCallback(TakeTrace);
    const AX_ELEMENT_NAME_CALLBACK pfName = ax_SetElementNameCallback(NameById);
    g_vTrace.clear();
    ASSERT_EQ(0, ax_SetListTraceDepth(2));
    EXPECT_EQ(0, ck_CheckFacesDuplicateInBody(Body(), kTol));
    int iDepth = -1;
    EXPECT_EQ(0, ax_GetListTraceDepth(&iDepth));
    EXPECT_EQ(2, iDepth);
    ax_SetListTraceDepth(0);
    ax_SetTraceCallback(pfTrace);
    ax_SetElementNameCallback(pfName);

    // Seven faces: 42 ordered pairs, each started and ended (the walks
    // below trace single elements).
    std::vector<std::string> vStart, vEnd;
    for (const std::string& s : g_vTrace)
        if (s.find(" - ") != std::string::npos)
            (s.rfind("(start) ", 0) == 0 ? vStart : vEnd).push_back(s.substr(8));
    EXPECT_EQ(42u, vStart.size());
    EXPECT_EQ(vStart, vEnd);
    EXPECT_EQ(1u, Records(AX_CHECK_FACES_DUPLICATE).size());
}

} // namespace

namespace {

std::string LogOf(int (*pfWrite)(AX_ELEMENT*, FILE*), AX_ELEMENT* pAttr)
{
    FILE* pz = std::tmpfile();
    EXPECT_EQ(0, pfWrite(pAttr, pz));
    std::rewind(pz);
    std::string str;
    char ac[512];
    while (std::fgets(ac, sizeof ac, pz) != nullptr)
        str += ac;
    std::fclose(pz);
    return str;
}

std::string IdOf(AX_ELEMENT* p)
{
    int32_t i = 0;
    EXPECT_EQ(0, ax_getidx(p, &i));
    return std::to_string(i);
}

// A second cube in the same place, in a volume of its own: the two closed
// shells are one shell twice, each face and each edge one twice; the clean
// cube alone has none of it.
TEST_F(DuplicateChecksTest, CubeTwiceGroupsShellsFacesAndEdges)
{
    EXPECT_EQ(0, ck_CheckShellsDuplicateExactlyInBody(Body(), kTol));
    EXPECT_EQ(0, ck_CheckCurvesDuplicateExactlyInBody(Body(), kTol));
    EXPECT_TRUE(Records(AX_CHECK_SHELLS_DUPLICATE_EXACTLY).empty());
    EXPECT_TRUE(Records(AX_CHECK_CURVES_DUPLICATE_EXACTLY).empty());

    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zTwin = AddCube(zBuilder);
    EXPECT_EQ(0, ck_CheckShellsDuplicateExactlyInBody(Body(), kTol));
    const Elements vShell = Records(AX_CHECK_SHELLS_DUPLICATE_EXACTLY);
    ASSERT_EQ(1u, vShell.size());
    EXPECT_EQ((Elements{m_zCube.vShell[0], zTwin.vShell[0]}), Related(vShell[0]));
    EXPECT_EQ(m_zCube.vFace.size(), Records(AX_CHECK_FACES_DUPLICATE_EXACTLY).size());
    EXPECT_EQ("    2 Shells are duplicated\n        Shell ID[" + IdOf(m_zCube.vShell[0]) + "] in Volume[" +
                  IdOf(m_zCube.vVolume[0]) + "]\n        Shell ID[" + IdOf(zTwin.vShell[0]) + "] in Volume[" +
                  IdOf(zTwin.vVolume[0]) + "]\n",
              LogOf(&ck_WriteLogShellsDuplicateExactly, vShell[0]));
    // Found once: again nothing is added.
    EXPECT_EQ(0, ck_CheckShellsDuplicateExactlyInBody(Body(), kTol));
    EXPECT_EQ(1u, Records(AX_CHECK_SHELLS_DUPLICATE_EXACTLY).size());

    EXPECT_EQ(0, ck_CheckCurvesDuplicateExactlyInBody(Body(), kTol));
    const Elements vCurve = Records(AX_CHECK_CURVES_DUPLICATE_EXACTLY);
    ASSERT_EQ(m_zCube.vEdge.size(), vCurve.size());
    for (AX_ELEMENT* pAttr : vCurve)
        EXPECT_EQ(2u, Related(pAttr).size());
    const Elements vPair = Related(vCurve[0]);
    EXPECT_EQ("    2 Curves are duplicated\n        Edge ID [" + IdOf(vPair[0]) + "]\n        Edge ID [" +
                  IdOf(vPair[1]) + "]\n",
              LogOf(&ck_WriteLogCurvesDuplicateExactly, vCurve[0]));

    const Elements vFace = Related(Records(AX_CHECK_FACES_DUPLICATE_EXACTLY)[0]);
    EXPECT_EQ(",,2," + IdOf(vFace[0]) + "," + IdOf(vFace[1]) + "\n",
              LogOf(&ck_WriteLogFacesDuplicateExactly, Records(AX_CHECK_FACES_DUPLICATE_EXACTLY)[0]));
}

// A volume with a second shell takes no part; an open box's shell neither.
TEST_F(DuplicateChecksTest, ShellOfAVolumeWithACavityIsNoExactTwin)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zTwin = AddCube(zBuilder);
    AddCube(zBuilder, {0.25, 0.25, 0.25}, 0.5, BREP_CUBE_ALL, zTwin.vVolume[0]);
    EXPECT_EQ(0, ck_CheckShellsDuplicateExactlyInBody(Body(), kTol));
    EXPECT_TRUE(Records(AX_CHECK_SHELLS_DUPLICATE_EXACTLY).empty());
}

// A pair the caller names is grouped without a second comparison; with the
// comparison two edges that differ are not; a null flag is refused.
TEST_F(DuplicateChecksTest, CurvePairTestGroupsWhatItIsTold)
{
    AX_ELEMENT *a = m_zCube.vEdge[0], *b = m_zCube.vEdge[1];
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckCurvesDuplicateExactly(a, b, kTol, 1, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckCurvesDuplicateExactly(a, b, kTol, 0, &bFound));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(0, ck_CheckCurvesDuplicateExactly(b, a, kTol, 0, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(1u, Records(AX_CHECK_CURVES_DUPLICATE_EXACTLY).size());
    EXPECT_EQ(1, ck_CheckCurvesDuplicateExactly(a, b, kTol, 0, nullptr));
}

} // namespace

namespace {

// The records of a pair check as (first, second) pairs.
std::vector<Elements> PairsOf(const Elements& vAttr)
{
    std::vector<Elements> v;
    for (AX_ELEMENT* p : vAttr) {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        EXPECT_EQ(0, ax_GetAttrAllElements(p, &n, z.Out()));
        v.emplace_back(z.Get(), z.Get() + n);
    }
    return v;
}

// A unit cube in the corner of a box twice its size: the three cube edges
// along the box's corner edges lie on them, the box's not on the cube's;
// each record names the short edge first. The clean cube has none, and a
// second run adds none.
TEST_F(DuplicateChecksTest, ShortEdgeLiesOnTheLongOneOnly)
{
    EXPECT_EQ(0, ck_CheckCurvesDuplicateInBody(Body(), kTol));
    EXPECT_TRUE(Records(AX_CHECK_CURVES_DUPLICATE).empty());

    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zLarge = AddCube(zBuilder, {0, 0, 0}, 2.0);
    EXPECT_EQ(0, ck_CheckCurvesDuplicateInBody(Body(), kTol));
    const std::vector<Elements> vPair = PairsOf(Records(AX_CHECK_CURVES_DUPLICATE));
    ASSERT_EQ(3u, vPair.size());
    for (const Elements& v : vPair) {
        ASSERT_EQ(2u, v.size());
        EXPECT_NE(m_zCube.vEdge.end(), std::find(m_zCube.vEdge.begin(), m_zCube.vEdge.end(), v[0]));
        EXPECT_NE(zLarge.vEdge.end(), std::find(zLarge.vEdge.begin(), zLarge.vEdge.end(), v[1]));
    }
    EXPECT_EQ(0, ck_CheckCurvesDuplicateInBody(Body(), kTol));
    EXPECT_EQ(3u, Records(AX_CHECK_CURVES_DUPLICATE).size());

    // The pair test is directional and finds a recorded pair.
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckCurvesDuplicate(vPair[0][1], vPair[0][0], kTol, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(0, ck_CheckCurvesDuplicate(vPair[0][0], vPair[0][1], kTol, &bFound));
    EXPECT_EQ(0, bFound);
    // An edge whose curve cannot be read is logged and answers "not found",
    // whatever the flag held before.
    bFound = 1;
    EXPECT_EQ(0, ck_CheckCurvesDuplicate(nullptr, vPair[0][1], kTol, &bFound));
    EXPECT_EQ(0, bFound);
    erClear();
    EXPECT_EQ("    2 Curves are duplicated\n        Edge ID [" + IdOf(vPair[0][0]) + "]\n        Edge ID [" +
                  IdOf(vPair[0][1]) + "]\n",
              LogOf(&ck_WriteLogCurvesDuplicate, Records(AX_CHECK_CURVES_DUPLICATE)[0]));
}

// Two edges on one curve: both orders are candidates, one record relates
// them; the exact and connected-part tests agree on a cube twice.
TEST_F(DuplicateChecksTest, EdgesOnOneCurveAreRecordedOnceByEveryTest)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AddCube(zBuilder);
    for (int iMode = 0; iMode < 3; ++iMode) {
        ch_SetFlagCheckCurvesDuplicateExactly(iMode == 1 ? 1 : 0);
        ch_SetFlagCheckCurvesDuplicateInConnectedPart(iMode == 2 ? 1 : 0);
        EXPECT_EQ(0, ck_CheckCurvesDuplicateInBody(Body(), kTol)) << iMode;
        EXPECT_EQ(m_zCube.vEdge.size(), Records(AX_CHECK_CURVES_DUPLICATE).size()) << iMode;
        for (AX_ELEMENT* p : Records(AX_CHECK_CURVES_DUPLICATE))
            EXPECT_EQ(0, ax_delatr(&p));
    }
    ch_SetFlagCheckCurvesDuplicateExactly(0);
    ch_SetFlagCheckCurvesDuplicateInConnectedPart(0);
}

} // namespace

namespace {

// A half-size cube inside a box twice the cube's size: the small solid is
// recorded inside the large one, not the reverse; its log line names the
// small shell and its volume.
TEST_F(DuplicateChecksTest, SmallSolidInsideALargeOneIsRecordedOnce)
{
    EXPECT_EQ(0, ck_CheckShellsDuplicateInBody(Body(), kTol));
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zLarge = AddCube(zBuilder, {-1, -1, -1}, 3.0);
    EXPECT_EQ(0, ck_CheckShellsDuplicateInBody(Body(), kTol));
    const std::vector<Elements> vPair = PairsOf(Records(AX_CHECK_SHELLS_DUPLICATE));
    ASSERT_EQ(1u, vPair.size());
    EXPECT_EQ((Elements{m_zCube.vShell[0], zLarge.vShell[0]}), vPair[0]);
    EXPECT_EQ("        Shell ID[" + IdOf(m_zCube.vShell[0]) + "] in Volume[" + IdOf(m_zCube.vVolume[0]) + "]\n",
              LogOf(&ck_WriteLogShellsDuplicate, Records(AX_CHECK_SHELLS_DUPLICATE)[0]));
    // Again: the pair is known, nothing is added.
    EXPECT_EQ(0, ck_CheckShellsDuplicateInBody(Body(), kTol));
    EXPECT_EQ(1u, Records(AX_CHECK_SHELLS_DUPLICATE).size());
}

// Solids that overlap in part, or a solid in the container's cavity: no
// record.
TEST_F(DuplicateChecksTest, OverlappingSolidAndSolidInACavityAreNotEmbedded)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AddCube(zBuilder, {0.5, 0.5, 0.5});
    EXPECT_EQ(0, ck_CheckShellsDuplicateInBody(Body(), kTol));
    EXPECT_TRUE(Records(AX_CHECK_SHELLS_DUPLICATE).empty());

    _AX_BODY* pzOther = NewBody();
    BrepBodyBuilder zOther(pzOther);
    const BrepHandles zHollow = AddCube(zOther, {0, 0, 0}, 4.0);
    AddCube(zOther, {1, 1, 1}, 2.0, BREP_CUBE_ALL, zHollow.vVolume[0]);
    AddCube(zOther, {1.5, 1.5, 1.5}, 1.0);
    AX_ELEMENT* pOther = reinterpret_cast<AX_ELEMENT*>(pzOther);
    EXPECT_EQ(0, ck_CheckShellsDuplicateInBody(pOther, kTol));
    int n = -1;
    KutAxBlock<AX_ELEMENT*> z;
    EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pOther, AX_CHECK_SHELLS_DUPLICATE, &n, z.Out()));
    EXPECT_EQ(0, n);
}

// Two solids that are one solid twice: the exact twins are recorded under
// 181 and, the pair, under 178 too.
TEST_F(DuplicateChecksTest, ExactTwinSolidsAreEmbeddedToo)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zTwin = AddCube(zBuilder);
    EXPECT_EQ(0, ck_CheckShellsDuplicateInBody(Body(), kTol));
    EXPECT_EQ(1u, Records(AX_CHECK_SHELLS_DUPLICATE_EXACTLY).size());
    const std::vector<Elements> vPair = PairsOf(Records(AX_CHECK_SHELLS_DUPLICATE));
    ASSERT_EQ(1u, vPair.size());
    EXPECT_EQ((Elements{m_zCube.vShell[0], zTwin.vShell[0]}), vPair[0]);
}

} // namespace

namespace {

// The cube's edges along the corner edges of a box twice its size run
// together with them over the cube's edge length; neighbouring edges of
// the clean cube meet at a point only.
TEST_F(DuplicateChecksTest, EdgesRunningTogetherPartlyAreRecordedWithTheirOverlap)
{
    const double adThreshold[2] = {kTol, 0.5};
    EXPECT_EQ(0, ck_CheckCurvesDuplicatePartlyInBody(Body(), adThreshold));
    EXPECT_TRUE(Records(AX_CHECK_CURVES_DUPLICATE_PARTLY).empty());

    BrepBodyBuilder zBuilder(m_pzBody);
    const BrepHandles zLarge = AddCube(zBuilder, {0, 0, 0}, 2.0);
    EXPECT_EQ(0, ck_CheckCurvesDuplicatePartlyInBody(Body(), adThreshold));
    const Elements vRecord = Records(AX_CHECK_CURVES_DUPLICATE_PARTLY);
    ASSERT_EQ(3u, vRecord.size());
    AX_ELEMENT *p1 = nullptr, *p2 = nullptr;
    double dLength1 = 0, dLength2 = 0, ad1[2] = {0, 0}, ad2[2] = {0, 0};
    for (AX_ELEMENT* pAttr : vRecord) {
        ASSERT_EQ(0, ck_GetErrorInfoCurvesDuplicatePartly(pAttr, &p1, &p2, &dLength1, ad1, &dLength2, ad2));
        // Measured within the tolerance on either curve.
        EXPECT_NEAR(1.0, dLength1, 2 * kTol);
        EXPECT_NEAR(1.0, dLength2, 2 * kTol);
    }
    int bFound = -1;
    EXPECT_EQ(0, ck_CheckCurvesDuplicatePartly(m_zCube.vEdge[0], m_zCube.vEdge[1], adThreshold, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(1, ck_CheckCurvesDuplicatePartly(nullptr, m_zCube.vEdge[1], adThreshold, &bFound));
    EXPECT_EQ(1, ck_WriteLogCurvesDuplicatePartly(vRecord[0], nullptr));
    const std::string strLog = LogOf(&ck_WriteLogCurvesDuplicatePartly, vRecord[0]);
    EXPECT_EQ(0u, strLog.rfind(",,", 0)) << strLog;
    for (AX_ELEMENT* pAttr : vRecord) {
        ASSERT_EQ(0, ck_GetErrorInfoCurvesDuplicatePartly(pAttr, &p1, &p2, nullptr, nullptr, nullptr, nullptr));
        const bool bSmallFirst = std::find(m_zCube.vEdge.begin(), m_zCube.vEdge.end(), p1) != m_zCube.vEdge.end();
        AX_ELEMENT* pLong = bSmallFirst ? p2 : p1;
        EXPECT_NE(zLarge.vEdge.end(), std::find(zLarge.vEdge.begin(), zLarge.vEdge.end(), pLong));
    }
}

// A square lying half on the cube's top: the two faces overlap over half
// the square; the clean cube has no such pair.
TEST_F(DuplicateChecksTest, FacesOverlappingInPartAreRecordedWithTheirAreas)
{
    const double adThreshold[2] = {kTol, 0.1};
    EXPECT_EQ(0, ck_CheckFacesDuplicatePartlyInBody(Body(), adThreshold));
    EXPECT_TRUE(Records(AX_CHECK_FACES_DUPLICATE_PARTLY).empty());

    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pSquare = duptest::AddSquare(zBuilder, nullptr, 0.5, 1.5, 0.0, 1.0, 1.0);
    int bFound = -1;
    ASSERT_EQ(0, ck_CheckFacesDuplicatePartly(Top(), pSquare, adThreshold, &bFound));
    EXPECT_EQ(1, bFound);
    const Elements vRecord = Records(AX_CHECK_FACES_DUPLICATE_PARTLY);
    ASSERT_EQ(1u, vRecord.size());
    AX_ELEMENT *p1 = nullptr, *p2 = nullptr;
    double d1 = 0, d2 = 0;
    ASSERT_EQ(0, ck_GetErrorInfoFacesDuplicatePartly(vRecord[0], &p1, &p2, &d1, &d2));
    EXPECT_EQ(Top(), p1);
    EXPECT_EQ(pSquare, p2);
    EXPECT_NEAR(0.5, d1, 0.05);
    EXPECT_NEAR(0.5, d2, 0.05);
    EXPECT_EQ(0u, LogOf(&ck_WriteLogFacesDuplicatePartly, vRecord[0]).rfind(",," + IdOf(Top()) + "," + IdOf(pSquare) + ",", 0));
}

} // namespace

namespace {

// The face search over a given array: with the exact search first the
// doubled face and the top form one group, whose pair is recorded once;
// faces not in the array take no part.
TEST_F(DuplicateChecksTest, FaceArraySearchRecordsItsOwnFacesOnly)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pDouble = duptest::DoubleFace(zBuilder, Top(), nullptr);
    AX_ELEMENT* pSmall = duptest::AddSquare(zBuilder, nullptr, 0.25, 0.75, 0.25, 0.75, 1.0);
    AX_ELEMENT* apz[2] = {Top(), pDouble};
    EXPECT_EQ(0, ax_CheckFacesDuplicateInFaceArray(2, apz, kTol, 1));
    const Elements vGroup = Records(AX_CHECK_FACES_DUPLICATE_EXACTLY);
    ASSERT_EQ(1u, vGroup.size());
    const std::vector<Elements> vPair = PairsOf(Records(AX_CHECK_FACES_DUPLICATE));
    ASSERT_EQ(1u, vPair.size());
    EXPECT_EQ(Related(vGroup[0]), vPair[0]);

    // The top stands after its twin in their group, but the twin is not
    // searched: the top still compares, and the small square is recorded on
    // both through the group.
    AX_ELEMENT* apzSmall[2] = {pSmall, Top()};
    EXPECT_EQ(0, ax_CheckFacesDuplicateInFaceArray(2, apzSmall, kTol, 0));
    const std::vector<Elements> vAll = PairsOf(Records(AX_CHECK_FACES_DUPLICATE));
    ASSERT_EQ(3u, vAll.size());
    EXPECT_EQ((Elements{pSmall, Related(vGroup[0])[0]}), vAll[1]);
    EXPECT_EQ((Elements{pSmall, Related(vGroup[0])[1]}), vAll[2]);
}

} // namespace

namespace {

// PDQNP mode: the edge prefilter passes a small square on the top, so the
// same record is made as without the mode, and stops a side face against
// the top; the library settings are back afterwards. Without faces that
// carry identifications, grouping changes nothing.
TEST_F(DuplicateChecksTest, PdqnpModeAndGroupingFindWhatThePlainSearchFinds)
{
    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pSmall = duptest::AddSquare(zBuilder, nullptr, 0.25, 0.75, 0.25, 0.75, 1.0);
    const int iSelfInt = zbGetThreadContext()->iUvSelfIntSwitch;
    const int iRefine = zbGetThreadContext()->iUvBndRangeRefine;
    ASSERT_EQ(0, ch_SetFlagPDQNPMode(1));
    EXPECT_EQ(0, ck_CheckFacesDuplicateInBody(Body(), kTol));
    ch_SetFlagPDQNPMode(0);
    EXPECT_EQ(iSelfInt, zbGetThreadContext()->iUvSelfIntSwitch);
    EXPECT_EQ(iRefine, zbGetThreadContext()->iUvBndRangeRefine);
    const std::vector<Elements> vPdqnp = PairsOf(Records(AX_CHECK_FACES_DUPLICATE));
    ASSERT_EQ(1u, vPdqnp.size());
    EXPECT_EQ((Elements{pSmall, Top()}), vPdqnp[0]);
    // A face of the cube's side does not reach the top's plane: the
    // prefilter stops it before any mesh.
    int bFound = -1;
    ASSERT_EQ(0, ch_SetFlagPDQNPMode(1));
    EXPECT_EQ(0, ck_CheckFacesDuplicate(m_zCube.vFace[2], Top(), kTol, &bFound));
    ch_SetFlagPDQNPMode(0);
    EXPECT_EQ(0, bFound);

    ASSERT_EQ(0, ch_SetFlagCheckFacesDuplicateGroupingByIDAttr(1));
    EXPECT_EQ(0, ck_CheckFacesDuplicateInBody(Body(), kTol));
    ch_SetFlagCheckFacesDuplicateGroupingByIDAttr(0);
    EXPECT_EQ(1u, Records(AX_CHECK_FACES_DUPLICATE).size());
}

} // namespace

namespace {

// A doubled face's surface and the top's are one surface twice: one record
// with both faces' areas; the clean cube's surfaces overlap nowhere; the
// temporary faces are gone afterwards; a side and the top make no record
// in the single-pair test either.
TEST_F(DuplicateChecksTest, SurfacesOverlappingInPartAreRecordedWithTheirAreas)
{
    const double adThreshold[2] = {kTol, 0.1};
    EXPECT_EQ(0, ck_CheckSurfacesDuplicatePartlyInBody(Body(), adThreshold));
    EXPECT_TRUE(Records(AX_CHECK_SURFACES_DUPLICATE_PARTLY).empty());
    const size_t nFace = BrepListOf(Body(), AX_LIST_BODY_FACE).size();
    EXPECT_EQ(m_zCube.vFace.size(), nFace);

    BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pDouble = duptest::DoubleFace(zBuilder, Top(), nullptr);
    EXPECT_EQ(0, ck_CheckSurfacesDuplicatePartlyInBody(Body(), adThreshold));
    EXPECT_EQ(nFace + 1, BrepListOf(Body(), AX_LIST_BODY_FACE).size());
    const Elements vRecord = Records(AX_CHECK_SURFACES_DUPLICATE_PARTLY);
    ASSERT_EQ(1u, vRecord.size());
    AX_ELEMENT *p1 = nullptr, *p2 = nullptr;
    double d1 = 0, d2 = 0;
    ASSERT_EQ(0, ck_GetErrorInfoSurfacesDuplicatePartly(vRecord[0], &p1, &p2, &d1, &d2));
    EXPECT_EQ((Elements{TSurOf(Top()), TSurOf(pDouble)}), (Elements{p1, p2}));
    EXPECT_GT(d1, 0.0);
    EXPECT_GT(d2, 0.0);
    EXPECT_EQ(0u, LogOf(&ck_WriteLogSurfacesDuplicatePartly, vRecord[0])
                      .rfind(",," + IdOf(p1) + "," + IdOf(p2) + ",", 0));

    int bFound = -1;
    EXPECT_EQ(0, ck_CheckSurfacesDuplicatePartly(TSurOf(m_zCube.vFace[0]), TSurOf(Top()), adThreshold, &bFound));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(1, ck_CheckSurfacesDuplicatePartly(nullptr, TSurOf(Top()), adThreshold, &bFound));
}

} // namespace

namespace {

// Two closed cylinders in one place: their lateral surfaces are one whole
// cylinder twice, recorded with the cylinder's area for both; the caps
// are one plane twice each.
TEST_F(DuplicateChecksTest, WholeCylindersTwiceAreRecordedWithTheCylindersArea)
{
    _AX_BODY* pzOther = NewBody();
    BrepBodyBuilder zBuilder(pzOther);
    const cktest::ClosedCylinder zA = cktest::AddClosedCylinder(zBuilder, 0.5);
    const cktest::ClosedCylinder zB = cktest::AddClosedCylinder(zBuilder, 0.5);
    AX_ELEMENT* pOther = reinterpret_cast<AX_ELEMENT*>(pzOther);
    // The lateral surfaces are known as cylinders; their form data the
    // check attaches itself.
    for (AX_ELEMENT* pSide : {zA.pSide, zB.pSide}) {
        NF_SURFACE* pzSurface = nullptr;
        ASSERT_EQ(0, ax_GetTSurGeometryPtr(TSurOf(pSide), &pzSurface));
        ASSERT_EQ(0, ac_SetNbfType(pzSurface, NF_TYPE_CYLINDER));
    }
    const double adThreshold[2] = {kTol, 0.1};
    EXPECT_EQ(0, ck_CheckSurfacesDuplicatePartlyInBody(pOther, adThreshold));
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    ASSERT_EQ(0, ax_GetAllAttributeTypeOwner(pOther, AX_CHECK_SURFACES_DUPLICATE_PARTLY, &n, z.Out()));
    ASSERT_EQ(3, n);
    bool bSide = false;
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT *p1 = nullptr, *p2 = nullptr;
        double d1 = 0, d2 = 0;
        ASSERT_EQ(0, ck_GetErrorInfoSurfacesDuplicatePartly(z[static_cast<size_t>(i)], &p1, &p2, &d1, &d2));
        if (p1 != TSurOf(zA.pSide))
            continue;
        bSide = true;
        EXPECT_EQ(TSurOf(zB.pSide), p2);
        EXPECT_NEAR(M_PI, d1, 1e-9);
        EXPECT_NEAR(M_PI, d2, 1e-9);
    }
    EXPECT_TRUE(bSide);
}

} // namespace
