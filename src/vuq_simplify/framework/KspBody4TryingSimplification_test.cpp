/*
 * Drives trial bodies on a small cube and checks that only damage done after the copy gets a
 * result rejected. Each geometry test builds the cube, copies some or all of its faces with
 * CopyTargetFaces, and then asks the CheckNewCreation* tests or looks at the target faces or the
 * face-pair map. The stores run inside that copy, so a change made to the work body afterwards is
 * judged against the state before it. The last test needs no body and looks only at the global
 * check flag.
 */
#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using axtest::BrepListOf;

// A trial body whose copy step runs every store of this class.
class StoringTrial : public KspBody4TryingSimplification {
public:
    // The copy step calls this, which puts the stores before any change a test makes.
    // StoreSelfIntersectingShells is not among them, so numSelfIntersectingShells stays -1 here.
    int StoreOptionalInfo(AX_MAPPING_ARRAY* mapping) override
    {
        // The initializer runs all six stores from left to right, even after one fails; the loop
        // then returns the first code that is not 0.
        const int aiRc[] = {StoreOriginalFreeEdges(mapping), StoreAcuteConEdges(mapping), StoreLoopsIntersect(),
                            StoreSelfIntersectingLoop(), StoreAcuteConFaces(), StoreLoopGap()};
        for (int iRc : aiRc)
            if (iRc != 0)
                return iRc;
        return 0;
    }
};

class KspBody4TryingSimplificationTest : public axtest::BrepBodyFixture {
protected:
    // uFaces is a bit mask of the sides to make; a side left out leaves its four edges with one
    // face each, thus free.
    void Build(unsigned uFaces)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        axtest::AddCube(b, {0, 0, 0}, 1.0, uFaces);
    }
    KelBody4Trial::FaceSet AllFaces()
    {
        const std::vector<AX_ELEMENT*> v = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
        return KelBody4Trial::FaceSet(v.begin(), v.end());
    }
    _AX_BODY* m_pzBody = nullptr;
};

TEST_F(KspBody4TryingSimplificationTest, FreeEdgeTestJudgesOnlyNewFreeEdgeLoops)
{
    struct Case {
        const char* acName;
        unsigned uFaces;
        bool bDeleteFace;
        bool bExpected;
    };
    // Five faces remain, and the four rim edges at the top are free before the copy, so they must
    // be accepted later.
    const unsigned uOpen = axtest::BREP_CUBE_ALL & ~axtest::BREP_CUBE_TOP;
    const Case aCase[] = {
        {"closed, unchanged", axtest::BREP_CUBE_ALL, false, true},
        {"closed, a face taken away", axtest::BREP_CUBE_ALL, true, false},
        {"open box, unchanged", uOpen, false, true},
        {"open box, bottom taken away", uOpen, true, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        Build(c.uFaces);
        StoringTrial zTrial;
        ASSERT_EQ(0, zTrial.Initialize());
        ASSERT_EQ(0, zTrial.CopyTargetFaces(AllFaces(), false, nullptr));
        // Deleting the bottom takes one use from each of its four edges. They become free without
        // having been so before, which must reject the closed cube and the open box alike.
        if (c.bDeleteFace) {
            // The first face is the bottom in both bodies.
            AX_ELEMENT* pzFace = BrepListOf(zTrial.GetWorkBody(), AX_LIST_BODY_FACE).at(0);
            ASSERT_EQ(0, ax_delfac(0, pzFace));
        }
        // Starting from the wrong answer makes the case fail if the test never writes its result.
        bool bOk = !c.bExpected;
        EXPECT_EQ(0, zTrial.CheckNewCreationFreeEdge(&bOk));
        EXPECT_EQ(c.bExpected, bOk);
        EXPECT_EQ(0, zTrial.Terminate());
    }
}

TEST_F(KspBody4TryingSimplificationTest, CountedTestsPassAnUnchangedCopyAndRejectWithoutStore)
{
    Build(axtest::BREP_CUBE_ALL);
    using Test = std::function<int(KspBody4TryingSimplification&, bool*)>;
    // Order matters: the first four entries compare against a stored count, and the loop over
    // zBare below picks them by index.
    const std::pair<const char*, Test> aTest[] = {
        {"loops intersect", [](KspBody4TryingSimplification& t, bool* p) { return t.CheckNewCreationLoopsIntersect(p); }},
        {"self-intersecting loops",
         [](KspBody4TryingSimplification& t, bool* p) { return t.CheckNewCreationSelfIntersectingLoops(p); }},
        {"loop gap", [](KspBody4TryingSimplification& t, bool* p) { return t.CheckNewCreationLoopGap(p); }},
        {"acute faces",
         [](KspBody4TryingSimplification& t, bool* p) { return t.CheckNewCreationAcutelyConnectedFaces(p); }},
        {"acute edges",
         [](KspBody4TryingSimplification& t, bool* p) { return t.CheckNewCreationAcutelyConnectedEdge(p); }},
        {"self-intersecting faces",
         [](KspBody4TryingSimplification& t, bool* p) { return t.CheckNewCreationSelfIntersectingFaces(p); }},
    };
    {
        StoringTrial zTrial;
        ASSERT_EQ(0, zTrial.Initialize());
        ASSERT_EQ(0, zTrial.CopyTargetFaces(AllFaces(), false, nullptr));
        EXPECT_EQ(0, zTrial.GetNumLoopGaps());
        EXPECT_EQ(0, zTrial.GetNumSelfIntersectingLoops());
        for (const auto& t : aTest) {
            SCOPED_TRACE(t.first);
            bool bOk = false;
            EXPECT_EQ(0, t.second(zTrial, &bOk));
            EXPECT_TRUE(bOk);
        }
        bool bUpdate = false;
        EXPECT_EQ(0, zTrial.IsResult2BeUpdated(&bUpdate, nullptr));
        EXPECT_TRUE(bUpdate);
        EXPECT_EQ(0, zTrial.Terminate());
        // Terminate drops the stored counts, so 0 (measured, none found) turns back into -1
        // (nothing stored).
        EXPECT_EQ(-1, zTrial.GetNumLoopGaps());
    }
    // Nothing stored: the counted tests answer not acceptable, without code.
    KspBody4TryingSimplification zBare;
    ASSERT_EQ(0, zBare.Initialize());
    ASSERT_EQ(0, zBare.CopyTargetFaces(AllFaces(), false, nullptr));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(aTest[i].first);
        bool bOk = true;
        EXPECT_EQ(0, aTest[i].second(zBare, &bOk));
        EXPECT_FALSE(bOk);
    }
    EXPECT_EQ(0, zBare.Terminate());
}

TEST_F(KspBody4TryingSimplificationTest, SurroundingFacesShareAVertexWithATarget)
{
    Build(axtest::BREP_CUBE_ALL);
    const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    StoringTrial zTrial;
    ASSERT_EQ(0, zTrial.Initialize());
    // With true the targets grow by the surrounding faces: the bottom plus the four sides that
    // share its corners make 5.
    ASSERT_EQ(0, zTrial.CopyTargetFaces(KelBody4Trial::FaceSet{vpzFace[0]}, true, nullptr));
    // All but the opposite face.
    EXPECT_EQ(5u, zTrial.GetTargetFaces().size());
    EXPECT_EQ(0u, zTrial.GetTargetFaces().count(vpzFace[1]));
    EXPECT_EQ(0, zTrial.Terminate());
}

TEST_F(KspBody4TryingSimplificationTest, ANewFaceTakesOverTheKnownIntersectionPartners)
{
    Build(axtest::BREP_CUBE_ALL);
    const std::vector<AX_ELEMENT*> vpzFace = BrepListOf(m_pzBody, AX_LIST_BODY_FACE);
    const int32_t iA = axtest::BrepIdOf(vpzFace[0]);
    const int32_t iB = axtest::BrepIdOf(vpzFace[2]);
    // The pair is entered both ways. The map is declared before the trial, which keeps only a
    // pointer to it, and so outlives it.
    KspSelfIntersectingFacePairs zPairs{{iA, {iB}}, {iB, {iA}}};
    StoringTrial zTrial;
    zTrial.SetSelfIntersectingFacePairs(&zPairs);
    ASSERT_EQ(0, zTrial.Initialize());
    ASSERT_EQ(0, zTrial.CopyTargetFaces(KelBody4Trial::FaceSet{vpzFace[0]}, false, nullptr));
    ASSERT_EQ(0, zTrial.UpdateResult(true, -1));
    ASSERT_EQ(0, zTrial.Terminate());
    // The keys are now iA, iB and the id of the new face, which the loop finds as the one that is
    // neither of the others.
    ASSERT_EQ(3u, zPairs.size());
    int32_t iN = -1;
    for (const auto& z : zPairs)
        if (z.first != iA && z.first != iB)
            iN = z.first;
    EXPECT_EQ((std::set<int32_t>{iB}), zPairs[iA]);
    EXPECT_EQ((std::set<int32_t>{iA, iN}), zPairs[iB]);
    EXPECT_EQ((std::set<int32_t>{iB}), zPairs[iN]);
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
}

TEST_F(KspBody4TryingSimplificationTest, CheckFlagIsZeroWhileAnyTrialLives)
{
    const int iWas = ch_GetFlagCheckOnlyShowElement();
    // Set to 1 so that both the drop to 0 and the later return can be seen.
    ASSERT_EQ(0, ch_SetFlagCheckOnlyShowElement(1));
    auto* pzFirst = new KspBody4TryingSimplification;
    auto* pzSecond = new KspBody4TryingSimplification;
    EXPECT_EQ(0, ch_GetFlagCheckOnlyShowElement());
    // Not the reverse order of their making.
    delete pzFirst;
    // The second trial still lives, so deleting the one that was made first must not bring the 1
    // back yet.
    EXPECT_EQ(0, ch_GetFlagCheckOnlyShowElement());
    delete pzSecond;
    EXPECT_EQ(1, ch_GetFlagCheckOnlyShowElement());
    // The flag is global, so the value found at the start is put back for the tests that follow.
    ch_SetFlagCheckOnlyShowElement(static_cast<unsigned int>(iWas));
}

} // namespace
