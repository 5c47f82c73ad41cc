// The division of a body's self-intersecting faces on plane faces (x = 10
// u, y = 10 v): the figure eight touching itself at (5, 5) becomes its two
// lobes (base 8, height 4: area 16 each); the bow tie whose edges
// (0, 0)-(10, 10) and (10, 0)-(0, 10) cross at (5, 5) becomes its two
// triangles (base 10, height 5: area 25 each), but only at level 3, which
// breaks the edges at the crossing. Undivided, the bow tie's lobes run
// opposite ways: its loop's signed area is 0. A clean cube keeps its faces.
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum Shape { FIGURE_EIGHT, BOW_TIE };

// The lines the error stack prints while it lives: what was logged and
// cleared.
struct StPrinted {
    StPrinted() { erSetCallback(this, &StPrinted::Collect); }
    ~StPrinted() { erSetCallback(nullptr, nullptr); }
    StPrinted(const StPrinted&) = delete;
    StPrinted& operator=(const StPrinted&) = delete;
    static void Collect(void* p, const char* acLine) { static_cast<StPrinted*>(p)->vLine.push_back(acLine); }
    std::vector<std::string> vLine;
};

class DivideSelfIntFaceTest : public illegaltest::IllegalFaceFixture {
protected:
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 0);
        ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE_USING_TOL_COINC, 0);
        IllegalFaceFixture::TearDown();
    }
    void NewShape(Shape e)
    {
        if (e == FIGURE_EIGHT)
            NewFigureEight();
        else
            NewRings({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
                     {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // The plane areas of the body's faces, smallest first: the loops'
    // measure is twice the UV area, and one UV unit is 100 plane units.
    std::vector<double> Areas() const
    {
        std::vector<double> v;
        for (AX_ELEMENT* p : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            v.push_back(FaceArea(p) * 50.0);
        std::sort(v.begin(), v.end());
        return v;
    }
};

void ExpectAreas(const std::vector<double>& vExpected, const std::vector<double>& vActual)
{
    ASSERT_EQ(vExpected.size(), vActual.size());
    for (size_t i = 0; i < vExpected.size(); ++i)
        EXPECT_NEAR(vExpected[i], vActual[i], 1e-6) << i;
}

TEST_F(DivideSelfIntFaceTest, FacesDividedByLevelAndTarget)
{
    const int32_t kMissing = 987654;
    struct Case {
        const char* acName;
        Shape eShape;
        int iLevel;
        // -1 every face; 0 none; 1 the face; 2 the face and an id without face.
        int iTarget;
        std::vector<double> vArea;
    };
    const Case aCase[] = {
        {"level 0 only removes invalid open edges", FIGURE_EIGHT, 0, -1, {32}},
        {"level 1 divides the figure eight", FIGURE_EIGHT, 1, -1, {16, 16}},
        {"level 2", FIGURE_EIGHT, 2, -1, {16, 16}},
        {"level 3", FIGURE_EIGHT, 3, -1, {16, 16}},
        {"level 1 on the face and a missing id", FIGURE_EIGHT, 1, 2, {16, 16}},
        {"level 1 on no face", FIGURE_EIGHT, 1, 0, {32}},
        {"the crossing stays below level 3", BOW_TIE, 2, -1, {0}},
        {"level 3 breaks and divides the bow tie", BOW_TIE, 3, -1, {25, 25}},
        {"level 3 on the bow tie as target", BOW_TIE, 3, 1, {25, 25}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        TearDown();
        SetUp();
        NewShape(c.eShape);
        const std::vector<int32_t> viId = {axtest::BrepIdOf(m_pFace), kMissing};
        const int nTarget = c.iTarget < 0 ? -1 : c.iTarget;
        QrvErrorLogScope zLog;
        StPrinted zPrinted;
        EXPECT_EQ(0, ax_DivideSelfIntFaceInBodyWithFilter2(Body(), c.iLevel, nTarget, viId.data(), 1));
        for (const std::string& s : zPrinted.vLine)
            ADD_FAILURE() << s;
        ExpectAreas(c.vArea, Areas());
        // The crossing records of checks 111, 112 and 132 are used up.
        for (int iType : {111, 112, 132}) {
            int nAttr = -1;
            KutAxBlock<AX_ELEMENT*> zAttr;
            EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(Body(), iType, &nAttr, zAttr.Out()));
            EXPECT_EQ(0, nAttr) << iType;
        }
        for (AX_ELEMENT* p : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            EXPECT_EQ(1u, LoopSizes(p).size());
        // The level was only borrowed.
        int iLevel = -1;
        ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, &iLevel);
        EXPECT_EQ(0, iLevel);
    }
}

// The body entry takes its level from switch 95; the model entry walks
// every loaded body.
TEST_F(DivideSelfIntFaceTest, BodyAndModelEntriesFollowTheSwitch)
{
    NewShape(BOW_TIE);
    ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 2);
    EXPECT_EQ(0, ax_DivideSelfIntFaceInBody(Body()));
    ExpectAreas({0}, Areas());
    ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE, 3);
    EXPECT_EQ(0, ax_DivideSelfIntFaceAll());
    ExpectAreas({25, 25}, Areas());
    int iLevel = -1;
    ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, &iLevel);
    EXPECT_EQ(3, iLevel);
}

// Switch 271 runs the division with tolerance 0 times the safe ratio and
// tolerances 5 and 6 equal to it; afterwards all three are as they were.
TEST_F(DivideSelfIntFaceTest, TolerancesAreBorrowedUnderSwitch271)
{
    NewShape(FIGURE_EIGHT);
    _AX_MODEL* pzModel = ax_GetModel();
    double adBefore[3] = {0, 0, 0};
    const int aiIndex[3] = {0, 5, 6};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, ax_GetTolByIndex(aiIndex[i], &adBefore[i]));
    ax_SetDivideSelfIntFaceSafeRatio(pzModel, 0.5);
    ax_SetSwitch(AX_SW_DIVIDE_SELFINT_FACE_USING_TOL_COINC, 1);
    EXPECT_EQ(0, ax_DivideSelfIntFaceInBodyWithFilter(Body(), 1, -1, nullptr));
    ExpectAreas({16, 16}, Areas());
    for (int i = 0; i < 3; ++i) {
        double d = 0.0;
        ASSERT_EQ(0, ax_GetTolByIndex(aiIndex[i], &d));
        EXPECT_EQ(adBefore[i], d) << aiIndex[i];
    }
    ax_SetDivideSelfIntFaceSafeRatio(pzModel, -1.0);
}

TEST_F(DivideSelfIntFaceTest, NullArgumentsAreRefused)
{
    QrvErrorLogScope zLog;
    {
        StPrinted zPrinted;
        ax_ErrorClear("probe", 1, "probe", __FILE__, __LINE__);
        EXPECT_FALSE(zPrinted.vLine.empty());
    }
    EXPECT_EQ(1, ax_DivideSelfIntFaceInBodyWithFilter2(nullptr, 1, -1, nullptr, 0));
    NewShape(FIGURE_EIGHT);
    EXPECT_EQ(1, ax_DivideSelfIntFaceInBodyWithFilter2(Body(), 1, 2, nullptr, 0));
    ExpectAreas({32}, Areas());
}

// A clean cube at level 3 keeps its faces, edges, vertices and closed
// shell, with and without the shell refresh.
class DivideSelfIntFaceCubeTest : public axtest::BrepBodyFixture {};

TEST_F(DivideSelfIntFaceCubeTest, CleanCubeIsUnchanged)
{
    for (int bRefresh : {0, 1}) {
        SCOPED_TRACE(bRefresh);
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        axtest::AddCube(zBuilder, {0, 0, 0}, 4.0);
        AX_ELEMENT* pzElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_DivideSelfIntFaceInBodyWithFilter2(pzElement, 3, -1, nullptr, bRefresh));
        EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
        EXPECT_EQ(12, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(8, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
        EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
    }
}

// An edge beside the cube that starts and ends at one vertex (10, 0, 0),
// its line pulled open to (10.005, 0, 0): open and shorter than tolerance
// 5 (0.01), it goes; pulled to (10.05, 0, 0) it is not short and stays.
// Level 0 does only this.
TEST_F(DivideSelfIntFaceCubeTest, ShortOpenEdgeOnOneVertexIsRemoved)
{
    for (bool bShort : {true, false}) {
        SCOPED_TRACE(bShort);
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        axtest::AddCube(zBuilder, {0, 0, 0}, 4.0);
        ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 0, 1e-6));
        ASSERT_EQ(0, ax_SetModelTolerance(ax_GetModel(), 5, 0.01));
        AX_ELEMENT* pzVertex = zBuilder.AddVertex({10, 0, 0});
        AX_ELEMENT* pzEdge = zBuilder.AddLineEdge(pzVertex, pzVertex);
        NW_CURVE* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeGeometryPtr(pzEdge, &pzCurve));
        // Decided from the geometry.
        pzCurve->clsflg = -1;
        // The second control point, of four numbers as the builder gives them.
        pzCurve->cpnt[4] += bShort ? 0.005 : 0.05;
        const int32_t iEdge = axtest::BrepIdOf(pzEdge);
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, ax_DivideSelfIntFaceInBodyWithFilter2(reinterpret_cast<AX_ELEMENT*>(pzBody), 0, -1, nullptr, 1));
        AX_ELEMENT* pzFound = nullptr;
        EXPECT_EQ(bShort, ax_SearchElementByIdInBody(pzBody, AX_TYPE_EDGE, iEdge, &pzFound) != 0);
        EXPECT_EQ(bShort ? 12 : 13, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
        EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
    }
}

} // namespace
