/*
 * Tests the loop-direction and UV-connection checks, and the topology build of ax_creltp.h, on
 * cubes made by the body builder. The usual pattern is to record the direction flags of a face,
 * spoil something, run the function and compare the flags or the return code. The fixture's
 * helpers read the flags of a face's first loop as a vector, so a whole loop is compared at once.
 */
#include "vuq_cleaner/preprocessing/ax_cklpdr.h"
#include "vuq_cleaner/preprocessing/ax_creltp.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace axtest;

class LoopDirectionTest : public BrepBodyFixture {
protected:
    // Only the first loop is read, which is enough for cube faces. A face without loops gives an
    // empty vector rather than an access to vLoop[0].
    static std::vector<AX_ELEMENT*> UvcsOf(AX_ELEMENT* pFace)
    {
        const auto vLoop = BrepListOf(pFace, AX_LIST_FACE_LOOP);
        return vLoop.empty() ? std::vector<AX_ELEMENT*>() : BrepListOf(vLoop[0], AX_LIST_LOOP_UVC);
    }
    static int FlagOf(AX_ELEMENT* pUvc)
    {
        // Starts outside the legal 1 and -1, so a query that writes nothing cannot pass for a
        // direction.
        int i = -9;
        ax_GetUvcDirectionFlag(pUvc, &i);
        return i;
    }
    static std::vector<int> FlagsOf(AX_ELEMENT* pFace)
    {
        std::vector<int> v;
        for (AX_ELEMENT* p : UvcsOf(pFace))
            v.push_back(FlagOf(p));
        return v;
    }
};

// Every UV curve of every face of a cube, reversed in turn (the first of a
// loop included), is turned back by the connection check.
TEST_F(LoopDirectionTest, AReversedUvCurveIsTurnedBack)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles zCube = AddCube(zBuilder);
    for (AX_ELEMENT* pFace : zCube.vFace) {
        const std::vector<int> vWant = FlagsOf(pFace);
        // Guards the indexing of vWant by k below and makes sure that the comparison is not
        // between empty vectors.
        ASSERT_EQ(4u, vWant.size());
        const auto vUvc = UvcsOf(pFace);
        // One curve is reversed at a time. The check must restore it before the next turn, since
        // the flags are not reset here; the whole loop is compared, so a wrongly flipped neighbour
        // shows too.
        for (size_t k = 0; k < vUvc.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "face " << BrepIdOf(pFace) << ", UV curve " << k);
            ASSERT_EQ(0, ax_SetUvcDirectionFlag(vUvc[k], -vWant[k]));
            EXPECT_EQ(0, Check_UV_Conect(pFace));
            EXPECT_EQ(vWant, FlagsOf(pFace));
        }
    }
    // Nothing to change: the model walk leaves every flag.
    std::vector<std::vector<int>> vBefore;
    for (AX_ELEMENT* pFace : zCube.vFace)
        vBefore.push_back(FlagsOf(pFace));
    EXPECT_EQ(0, ax_CheckUvConnectAll());
    for (size_t i = 0; i < zCube.vFace.size(); ++i)
        EXPECT_EQ(vBefore[i], FlagsOf(zCube.vFace[i]));
}

TEST_F(LoopDirectionTest, CheckStopsAtWhatItCannotJudge)
{
    // The spoilers capture nothing, so they convert to plain function pointers. They return void
    // because the ASSERT macros need that; a failed one leaves only the lambda, and the test goes
    // on.
    struct Case {
        const char* acName;
        void (*pfSpoil)(const std::vector<AX_ELEMENT*>& vUvc);
    };
    const Case aCase[] = {
        {"a UV curve without 2D geometry",
         [](const std::vector<AX_ELEMENT*>& v) { ASSERT_EQ(0, ax_RemoveUvc2DGeometry(v[2])); }},
        {"a direction flag of 0",
         [](const std::vector<AX_ELEMENT*>& v) { ASSERT_EQ(0, ax_SetUvcDirectionFlag(v[2], 0)); }},
        {"two degenerate UV curves before the first",
         [](const std::vector<AX_ELEMENT*>& v) {
             // In a loop of four, v[3] precedes the first curve and v[2] precedes v[3]. Stepping
             // back over one degenerate curve therefore lands on another, which the check refuses.
             for (AX_ELEMENT* pUvc : {v[3], v[2]}) {
                 AX_ELEMENT* pEdge = nullptr;
                 AX_ELEMENT* pCurve = nullptr;
                 ASSERT_EQ(0, ax_GetUvcEdge(pUvc, &pEdge));
                 ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
                 // The mark sits on the edge's curve, not on the UV curve, so it is reached
                 // through the edge.
                 ASSERT_EQ(0, ax_SetCurveDegenFlag(pCurve, 1));
             }
         }},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // A fresh cube for each case keeps one kind of damage from causing the next case's result.
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        const BrepHandles zCube = AddCube(zBuilder);
        AX_ELEMENT* pFace = zCube.vFace[0];
        c.pfSpoil(UvcsOf(pFace));
        // All three cases return the same code, so the trace above is what tells them apart in a
        // failure.
        EXPECT_EQ(1, Check_UV_Conect(pFace));
    }
}

TEST_F(LoopDirectionTest, OptionsPassedOnAndNullOptions)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    AddCube(zBuilder);
    EXPECT_EQ(1, st_FixLoopDirecionAllInBody(pzBody, nullptr));
    // Null elements are passed on purpose: the 1 must come from the options test, before the
    // element is used.
    EXPECT_EQ(1, st_AlignLoopAndSurfaceDirection(nullptr, 0));
    EXPECT_EQ(1, st_CheckTFaceSenseInShell2(nullptr, 0));
}

// Levels outside 1 to 3 change nothing; level 3 resets every direction flag
// before the build.
TEST_F(LoopDirectionTest, TopologyLevels)
{
    for (int iLevel : {0, 4, -1}) {
        SCOPED_TRACE(iLevel);
        _AX_BODY* pzBody = NewBody();
        BrepBodyBuilder zBuilder(pzBody);
        const BrepHandles zCube = AddCube(zBuilder);
        const std::vector<int> vBefore = FlagsOf(zCube.vFace[2]);
        EXPECT_EQ(0, ax_BuildLoopTopologyInBody(pzBody, iLevel));
        EXPECT_EQ(vBefore, FlagsOf(zCube.vFace[2]));
        // A cube has 8 corners; the count shows that the vertices were neither dropped nor
        // duplicated.
        EXPECT_EQ(8u, BrepListOf(pzBody, AX_LIST_BODY_VERTEX).size());
    }
    // Level 3 forgets the direction flags and the build makes them again
    // from the UV curves: a spoilt flag comes back as the cube had it.
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles zCube = AddCube(zBuilder);
    std::vector<std::vector<int>> vBefore;
    for (AX_ELEMENT* pFace : zCube.vFace)
        vBefore.push_back(FlagsOf(pFace));
    const auto vUvc = UvcsOf(zCube.vFace[1]);
    // vBefore was recorded before this, so it holds the wanted flags and not the spoilt one.
    ASSERT_EQ(0, ax_SetUvcDirectionFlag(vUvc[0], -vBefore[1][0]));
    EXPECT_EQ(0, ax_BuildLoopTopologyInBody(pzBody, 3));
    // Compares all faces, not just the spoilt one, because the rebuild must reproduce the
    // untouched flags as well.
    for (size_t i = 0; i < zCube.vFace.size(); ++i)
        EXPECT_EQ(vBefore[i], FlagsOf(zCube.vFace[i])) << "face " << i;
}

}  // namespace
