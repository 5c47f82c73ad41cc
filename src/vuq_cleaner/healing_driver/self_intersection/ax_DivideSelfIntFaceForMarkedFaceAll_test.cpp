// The post-process cleaning of faces marked at risk of self-intersection,
// on the bow tie of the plane x = 10 u, y = 10 v: its edges (0, 0)-(10, 10)
// and (10, 0)-(0, 10) cross at (5, 5). Cleaned, it becomes its two
// triangles (base 10, height 5: area 25 each); undivided its lobes run
// opposite ways and its loop's signed area is 0. Only crossings of curves
// that were changed count, as a mark is made after such a change.
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceForMarkedFaceAll.h"

#include "vuq_topology/illegal_face/IllegalFaceTestSupport.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/factory/KelSelfIntLoopAroundVertexRiskMarker.h"
#include "vuq_element/qox3_interface/ax_CreateAttributeWithRelElm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/MessageCaptureTestSupport.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every mark in these tests has this attribute type, and Marks counts the same type, so a count of
// 0 after the cleaning means that no mark set here was left.
const int kRiskMark = vuq::KelSelfIntLoopAroundVertexRiskMarker::RISK_ATTRIBUTE_TYPE;

// The count starts at -1, so a call that fails without setting it cannot pass for a body with no
// marks.
int Marks(AX_ELEMENT* pzBody)
{
    int n = -1;
    KutAxBlock<AX_ELEMENT*> zAttr;
    EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(pzBody, kRiskMark, &n, zAttr.Out()));
    return n;
}

// Makes one mark that relates to all the elements given, so {pEdge, m_pFace} is a single mark with
// two related elements, not two marks. A failed assertion here ends only this helper; the calling
// test goes on.
void Mark(std::vector<AX_ELEMENT*> vElement)
{
    ASSERT_EQ(0, ax_CreateAttributeWithRelElm(kRiskMark, static_cast<int>(vElement.size()), vElement.data(), nullptr));
}

class MarkedFaceTest : public illegaltest::IllegalFaceFixture {
protected:
    // The switch is global to the process, so it is put back to 0 after each test; otherwise
    // TolerancesAreBorrowedPerFace would change what later tests run with.
    void TearDown() override
    {
        ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 0);
        IllegalFaceFixture::TearDown();
    }
    // Vertices 0 to 3 are joined in the order given, so edge 0 is (0, 0)-(10, 10) and edge 2 is
    // (10, 0)-(0, 10), the two that cross. Edges 1 and 3 are the upright sides x = 10 and x = 0 in
    // the plane's own units.
    void NewBowTie(bool bModified)
    {
        NewRings({{0, 0, 0}, {10, 10, 0}, {10, 0, 0}, {0, 10, 0}}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
                 {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}});
        if (!bModified)
            return;
        // Gives the curve of every edge non-zero modify numbers, so that both crossing curves
        // count as changed. Without this step the same bow tie is the case whose crossing must be
        // left alone.
        for (AX_ELEMENT* pEdge : axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE)) {
            AX_ELEMENT* pCurve = nullptr;
            ASSERT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
            axtest::BrepObjectOf<mox::KxmBrepCurve>(pCurve)->SetModifyNumbersForVuqInternalUse(1, 1);
        }
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    // Plane areas, smallest first (twice the UV area times 50).
    std::vector<double> Areas() const
    {
        std::vector<double> v;
        // One UV unit square is 10 by 10, or 100 plane units, and FaceArea gives twice the UV
        // area, hence the factor 50. A lobe has UV area 0.25, measure 0.5 and so plane area 25.
        for (AX_ELEMENT* p : axtest::BrepListOf(Body(), AX_LIST_BODY_FACE))
            v.push_back(FaceArea(p) * 50.0);
        // Sorting makes the comparison independent of the order in which the body lists its faces.
        std::sort(v.begin(), v.end());
        return v;
    }
};

void ExpectAreas(const std::vector<double>& vExpected, const std::vector<double>& vActual)
{
    // The sizes must agree before the loop runs, as it indexes both vectors by the expected size.
    ASSERT_EQ(vExpected.size(), vActual.size());
    for (size_t i = 0; i < vExpected.size(); ++i)
        EXPECT_NEAR(vExpected[i], vActual[i], 1e-6) << i;
}

TEST_F(MarkedFaceTest, MarkedFacesAreCleaned)
{
    // FACE_TWICE sets two marks, one on the face alone and one on an edge and the face together;
    // the face must still be counted once. EDGE_ONLY sets a mark that relates to no face at all.
    enum Marking { NONE, FACE, FACE_TWICE, EDGE_ONLY };
    struct Case {
        const char* acName;
        bool bModified;
        // Decides which of the Mark calls below run; NONE runs none of them.
        Marking eMark;
        bool bModelForm;
        std::vector<double> vArea;
        const char* acCount;
    };
    const Case aCase[] = {
        {"a marked face of changed curves is divided", true, FACE, false, {25, 25}, "1 faces have been marked."},
        {"the model form", true, FACE, true, {25, 25}, "1 faces have been marked."},
        {"a face marked twice is taken once", true, FACE_TWICE, false, {25, 25}, "1 faces have been marked."},
        {"crossings of unchanged curves are left", false, FACE, false, {0}, "1 faces have been marked."},
        {"no mark: nothing changes", true, NONE, false, {0}, "0 faces have been marked."},
        {"a mark of no face goes and adds nothing", true, EDGE_ONLY, false, {0}, "0 faces have been marked."},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // The framework sets the fixture up once per test, not per case, so each case tears it
        // down and builds a new body. The framework's own TearDown then ends the last case.
        TearDown();
        SetUp();
        NewBowTie(c.bModified);
        AX_ELEMENT* pEdge = axtest::BrepListOf(Body(), AX_LIST_BODY_EDGE).at(0);
        if (c.eMark == FACE || c.eMark == FACE_TWICE)
            Mark({m_pFace});
        if (c.eMark == FACE_TWICE)
            Mark({pEdge, m_pFace});
        if (c.eMark == EDGE_ONLY)
            Mark({pEdge});
        // The capture must exist before the call, since it sets the level and collects what the
        // call prints. Level 2 is high enough for the count and the face list, but too low for the
        // report of a cleaned face.
        msgtest::MessageCapture zMessages(2);
        QrvErrorLogScope zLog;
        // The model form is given no body and must find this one through the current model; the
        // expected results are the same for both forms.
        EXPECT_EQ(0, c.bModelForm ? ax_DivideSelfIntFaceForMarkedFaceAll()
                                  : ax_DivideSelfIntFaceForMarkedFaceInBody(Body()));
        ExpectAreas(c.vArea, Areas());
        // Holds for every case: a mark is used up even when its face was not divided or it names
        // no face.
        EXPECT_EQ(0, Marks(Body()));
        // The line with the count appears exactly once, also when the count is 0.
        EXPECT_EQ(1, msgtest::MessageCapture::Count(c.acCount));
        // Above level 1 the marked faces are listed too; the face that
        // went is reported only above level 5.
        EXPECT_EQ(c.eMark == FACE || c.eMark == FACE_TWICE ? 1 : 0, msgtest::MessageCapture::Count("Face(idx="));
        EXPECT_EQ(0, msgtest::MessageCapture::Count("was cleaned"));
    }
}

// At debug level 6 every marked face is listed, and one that went in the
// cleaning is reported.
TEST_F(MarkedFaceTest, FacesAreListedAtHighDebugLevels)
{
    NewBowTie(true);
    Mark({m_pFace});
    // The id is read before the cleaning, because the face is expected to be gone afterwards and
    // its pointer could no longer be used.
    const int32_t iFace = axtest::BrepIdOf(m_pFace);
    msgtest::MessageCapture zMessages(6);
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_DivideSelfIntFaceForMarkedFaceInBody(Body()));
    const std::string strId = std::to_string(iFace);
    EXPECT_EQ(1, msgtest::MessageCapture::Count("    Face(idx=" + strId +
                                                ") @ st_DivideSelfIntFaceForMarkedFaceInBody"));
    EXPECT_EQ(1, msgtest::MessageCapture::Count("    Face(id=" + strId +
                                                ") was cleaned @ st_DivideSelfIntFaceForMarkedFaceInBody"));
}

// With switch 19 the face's edge gap may become its tolerance; either way
// tolerances 0 and 6 are back afterwards.
TEST_F(MarkedFaceTest, NothingIsShownAtLevelOne)
{
    NewBowTie(true);
    Mark({m_pFace});
    msgtest::MessageCapture zMessages(1);
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_DivideSelfIntFaceForMarkedFaceInBody(Body()));
    // "Face(" begins both the listing line "Face(idx=" and the report line "Face(id=", so one
    // search rules out both.
    EXPECT_EQ(0, msgtest::MessageCapture::Count("Face("));
    EXPECT_EQ(0, msgtest::MessageCapture::Count("faces have been marked"));
}

TEST_F(MarkedFaceTest, TolerancesAreBorrowedPerFace)
{
    NewBowTie(true);
    Mark({m_pFace});
    // Turned on after the body is built; TearDown turns it off again, also when an assertion ends
    // the test early.
    ax_SetSwitch(AX_SW_HEAL_EDGE_ON_FACE, 1);
    // Holds tolerance 0 and then tolerance 6 as they were before the call.
    double adBefore[2] = {0, 0};
    ASSERT_EQ(0, ax_GetTolByIndex(0, &adBefore[0]));
    ASSERT_EQ(0, ax_GetTolByIndex(6, &adBefore[1]));
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_DivideSelfIntFaceForMarkedFaceInBody(Body()));
    ExpectAreas({25, 25}, Areas());
    double d = 0.0;
    ASSERT_EQ(0, ax_GetTolByIndex(0, &d));
    // An exact comparison is meant: the old value has to come back as it was, not merely close to
    // it.
    EXPECT_EQ(adBefore[0], d);
    ASSERT_EQ(0, ax_GetTolByIndex(6, &d));
    EXPECT_EQ(adBefore[1], d);
}

TEST_F(MarkedFaceTest, NullBodyIsRefused)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, ax_DivideSelfIntFaceForMarkedFaceInBody(nullptr));
}

// A clean cube, one face marked: the mark goes, the cube stays as it was,
// and no curve-modify callback is left behind for later edits.
class MarkedFaceCubeTest : public axtest::BrepBodyFixture {};

// Marking one face makes the cleaning handle a real face that has nothing to divide. The counts 6,
// 12 and 8 are those of any cube, and the closed shell check shows that the faces are still
// joined.
TEST_F(MarkedFaceCubeTest, CleanCubeIsUnchanged)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    axtest::AddCube(zBuilder, {0, 0, 0}, 4.0);
    AX_ELEMENT* pzElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    Mark({axtest::BrepListOf(pzElement, AX_LIST_BODY_FACE).at(0)});
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_DivideSelfIntFaceForMarkedFaceInBody(pzElement));
    EXPECT_EQ(0, Marks(pzElement));
    EXPECT_EQ(6, axtest::BrepCount(pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(12, axtest::BrepCount(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, axtest::BrepCount(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
    for (AX_ELEMENT* pzEdge : axtest::BrepListOf(pzElement, AX_LIST_BODY_EDGE)) {
        AX_ELEMENT* pzCurve = nullptr;
        ASSERT_EQ(0, ax_GetEdgeCurve(pzEdge, &pzCurve));
        EXPECT_EQ(0, ax_ExecElementModifyCallBack(pzCurve, AX_MODIFY_KIND_CURVE));
    }
}

} // namespace
