#include "vuq_cleaner/preprocessing/ax_SeparateOuterLoops.h"
#include "vuq_cleaner/preprocessing/ax_CreateSeamAll.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace axtest;

class SeparateOuterLoopsTest : public BrepBodyFixture {};

// A face with one outer loop is its own division and stays; a face with a
// second outer loop becomes two faces of one loop each, and the face they
// came from goes.
TEST_F(SeparateOuterLoopsTest, OneOuterLoopStaysTwoMakeTwoFaces)
{
    _AX_BODY* pzBody = NewBody();
    BrepBodyBuilder zBuilder(pzBody);
    const BrepHandles zCube = AddCube(zBuilder);
    AX_ELEMENT* pBottom = zCube.vFace[0];
    EXPECT_EQ(0, st_SeparateOneFaceByLoops(pBottom));
    EXPECT_EQ(6u, BrepListOf(pzBody, AX_LIST_BODY_FACE).size());

    // A second square beside the bottom one, as another outer loop of it.
    AX_ELEMENT* a = zBuilder.AddVertex({2, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({3, 0, 0});
    AX_ELEMENT* c = zBuilder.AddVertex({3, 1, 0});
    AX_ELEMENT* d = zBuilder.AddVertex({2, 1, 0});
    AX_ELEMENT* ad = zBuilder.AddLineEdge(a, d);
    AX_ELEMENT* dc = zBuilder.AddLineEdge(d, c);
    AX_ELEMENT* cb = zBuilder.AddLineEdge(c, b);
    AX_ELEMENT* ba = zBuilder.AddLineEdge(b, a);
    zBuilder.AddLoop(pBottom, {{ad, 1}, {dc, 1}, {cb, 1}, {ba, 1}}, 0);
    int iHas = 0;
    ASSERT_EQ(0, ax_CheckFaceHas2OuterLoops(pBottom, &iHas));
    EXPECT_EQ(1, iHas);

    const auto vBefore = BrepListOf(pzBody, AX_LIST_BODY_FACE);
    EXPECT_EQ(0, ax_SeparateOuterLoopsInBody(pzBody));
    const auto vFace = BrepListOf(pzBody, AX_LIST_BODY_FACE);
    EXPECT_EQ(7u, vFace.size());
    EXPECT_EQ(vFace.end(), std::find(vFace.begin(), vFace.end(), pBottom));
    for (AX_ELEMENT* pFace : vFace) {
        if (std::find(vBefore.begin(), vBefore.end(), pFace) != vBefore.end())
            continue;
        EXPECT_EQ(1u, BrepListOf(pFace, AX_LIST_FACE_LOOP).size());
        EXPECT_EQ(1u, BrepListOf(pFace, AX_LIST_FACE_TFACE).size());
    }
}

}  // namespace
