/*
 * Checks the small records that healing leaves on edges and faces: removable-edge marks,
 * edge-to-surface gaps, tessellation errors and sample points. The tests write a record through
 * its setter, read it back through its getter and, for the edge records, also look at the
 * attribute itself. They pin down where the kinds differ: whether a repeated mark adds a second
 * record, what a missing record returns, and which element a record belongs to.
 */
#include "vuq_element/factory/ElementShapesTestSupport.h"
#include "vuq_element/annotation/PmiTestSupport.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/factory/ax_GetFaceSampleUvProperty.h"
#include "vuq_element/factory/ax_HandleEdgeSurfaceGapInHeal.h"
#include "vuq_element/factory/ax_HandleTessellationErrorProperty.h"
#include "vuq_element/factory/ax_MarkRemovableEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

class HealingMarks : public shapetest::ElementShapesFixture {
protected:
    // An edge has one uv-curve for each time a face boundary runs along it, so an edge shared by
    // two faces yields two, and so does a seam inside one face.
    std::vector<AX_ELEMENT*> UvcsOfEdge(AX_ELEMENT* pEdge) { return axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC); }
    AX_ELEMENT* FaceOf(AX_ELEMENT* pUvc)
    {
        AX_ELEMENT* p = nullptr;
        EXPECT_EQ(0, ax_GetUvcFace(pUvc, &p));
        return p;
    }
    int Removable(AX_ELEMENT* pEdge)
    {
        int b = -1;
        EXPECT_EQ(0, ax_EdgeIsMarkedRemovable(pEdge, &b));
        return b;
    }
    int TessError(AX_ELEMENT* pFace)
    {
        // Starts at -1 so that an output left unwritten differs from both 0 and 1.
        int b = -1;
        EXPECT_EQ(0, ax_IsTessellationErrorFace(pFace, &b));
        return b;
    }
};

// Builds the expected text of one number. Sixteen decimals give 17 significant digits, enough to
// restore a double exactly; 0.1 becomes 1.0000000000000001E-01, 22 characters, padded with three
// blanks to 25. The buffer of 32 holds that and the terminator.
std::string E25(double d)
{
    char ac[32];
    std::snprintf(ac, sizeof(ac), "%25.16E", d);
    return ac;
}

TEST_F(HealingMarks, RemovableMarksAreAddedOnEveryCall)
{
    BuildCube();
    AX_ELEMENT* pEdge = m_zShape.vEdge[2];
    EXPECT_EQ(0, Removable(pEdge));
    ASSERT_EQ(0, ax_MarkRemovableEdge(pEdge));
    // The repeated call is deliberate: the yes/no answer stays 1, while the attribute count below
    // becomes 2, one record per call.
    ASSERT_EQ(0, ax_MarkRemovableEdge(pEdge));
    EXPECT_EQ(1, Removable(pEdge));
    EXPECT_EQ(0, Removable(m_zShape.vEdge[3]));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(pEdge, AX_ATTR_TYPE_REMOVABLE_EDGE, &n, &apz));
    EXPECT_EQ(2, n);
    void* pv = apz;
    ax_free(&pv);
    EXPECT_EQ(1, ax_EdgeIsMarkedRemovable(pEdge, nullptr));
    EXPECT_EQ(1, ax_MarkRemovableEdge(nullptr));
    erClear();
}

TEST_F(HealingMarks, AnEdgeSurfaceGapIsStoredAsFixedWidthTextAndReadBackExactly)
{
    BuildFacePair(shapetest::FacePairKind::FOLD_UP);
    const std::vector<AX_ELEMENT*> vUvc = UvcsOfEdge(m_pShared);
    ASSERT_EQ(2u, vUvc.size());
    // 0.1 and -1/3 have no exact binary form and the gap is very small, so lost digits would show
    // in the exact comparisons below.
    const double d1 = 0.1, d2 = -1.0 / 3.0, d3 = 12345.678, dGap = 2.5e-7;
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_SetEdgeSurfaceGapInHeal(vUvc[0], d1, d2, d3, dGap, &pzAttr));
    // The three leading values share one entry of 75 characters and the gap stands alone in a
    // second one of 25.
    EXPECT_EQ((std::vector<std::string>{E25(d1) + E25(d2) + E25(d3), E25(dGap)}), pmitest::EntriesOf(pzAttr));
    // The record is related to the face and the edge, not to the uv-curve it was set through. This
    // is why a lookup from another uv-curve of the same edge and face finds it.
    EXPECT_EQ((std::vector<AX_ELEMENT*>{FaceOf(vUvc[0]), m_pShared}), pmitest::RelatedOf(pzAttr));
    int bFound = -1;
    double a[4] = {0, 0, 0, 0};
    ASSERT_EQ(0, ax_GetEdgeSurfaceGapInHeal(vUvc[0], &bFound, &a[0], &a[1], &a[2], &a[3]));
    EXPECT_EQ(1, bFound);
    EXPECT_EQ(d1, a[0]);
    EXPECT_EQ(d2, a[1]);
    EXPECT_EQ(d3, a[2]);
    EXPECT_EQ(dGap, a[3]);
    // The edge's use in the other face has no record of its own.
    double dUntouched = 9;
    ASSERT_EQ(0, ax_GetEdgeSurfaceGapInHeal(vUvc[1], &bFound, nullptr, nullptr, nullptr, &dUntouched));
    EXPECT_EQ(0, bFound);
    EXPECT_EQ(9, dUntouched);
}

TEST_F(HealingMarks, AGapRecordOfTheWrongLengthIsFoundButNotRead)
{
    BuildSeamCylinder();
    // Both uv curves of the seam lie in the side face: one record serves both.
    const std::vector<AX_ELEMENT*> vUvc = UvcsOfEdge(m_pShared);
    ASSERT_EQ(2u, vUvc.size());
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_SetEdgeSurfaceGapInHeal(vUvc[0], 0.5, 0, 0, 0.01, &pzAttr));
    // Appends a third entry to the two the setter wrote, which makes the record's length wrong.
    const char* aacExtra[1] = {"extra"};
    ASSERT_EQ(0, ax_addatr(pzAttr, 1, aacExtra));
    int bFound = -1;
    // With no value asked for, the wrong length does not matter and the call succeeds; asking for
    // the gap alone turns the same record into error 42.
    ASSERT_EQ(0, ax_GetEdgeSurfaceGapInHeal(vUvc[1], &bFound, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(1, bFound);
    double dGap = 0;
    EXPECT_EQ(42, ax_GetEdgeSurfaceGapInHeal(vUvc[1], &bFound, nullptr, nullptr, nullptr, &dGap));
    EXPECT_EQ(1, ax_GetEdgeSurfaceGapInHeal(vUvc[1], nullptr, nullptr, nullptr, nullptr, nullptr));
    erClear();
}

TEST_F(HealingMarks, TheTessellationMarkIsItsPresenceNotItsValue)
{
    BuildPlateWithHole();
    AX_ELEMENT* pFace = m_zShape.vFace[0];
    // The order of the steps matters because each starts from the state the one before it left.
    // Marking with 0 sets the mark, updating with 0 clears it, updating with 5 sets it again, and
    // marking with 3 works on a face already marked.
    const struct {
        const char* acStep;
        int (*pfn)(AX_ELEMENT*, int32_t);
        int32_t iValue;
        int bMarked;
    } aStep[] = {
        {"mark 0", ax_MarkFaceTessellationError, 0, 1},
        {"update 0", ax_UpdateFaceTessellationError, 0, 0},
        {"update 5", ax_UpdateFaceTessellationError, 5, 1},
        {"mark 3", ax_MarkFaceTessellationError, 3, 1},
    };
    EXPECT_EQ(0, TessError(pFace));
    for (const auto& s : aStep) {
        SCOPED_TRACE(s.acStep);
        ASSERT_EQ(0, s.pfn(pFace, s.iValue));
        EXPECT_EQ(s.bMarked, TessError(pFace));
    }
    ASSERT_EQ(0, ax_UnmarkFaceTessellationError(pFace));
    EXPECT_EQ(0, TessError(pFace));
    EXPECT_EQ(99, ax_IsTessellationErrorFace(pFace, nullptr));
    EXPECT_EQ(99, ax_MarkFaceTessellationError(nullptr, 1));
    erClear();
}

TEST_F(HealingMarks, TheSamplePointIsKeptPerFace)
{
    BuildSeamCylinder();
    double adOut[2] = {7, 7};
    // -1 means that the face has no sample point, as opposed to 99 for a failure, and the outputs
    // keep their 7.
    EXPECT_EQ(-1, ax_GetFaceSampleUvProperty(m_pSide, adOut));
    EXPECT_EQ(7, adOut[0]);
    const double ad[2] = {0.25, 0.75};
    ASSERT_EQ(0, ax_SetFaceSampleUvProperty(m_pSide, ad));
    ASSERT_EQ(0, ax_GetFaceSampleUvProperty(m_pSide, adOut));
    EXPECT_EQ(0.25, adOut[0]);
    EXPECT_EQ(0.75, adOut[1]);
    // The side face has a point by now; the top face of the same body must still answer -1.
    EXPECT_EQ(-1, ax_GetFaceSampleUvProperty(m_pTop, adOut));
    ASSERT_EQ(0, ax_RemoveFaceSampleUvProperty(m_pSide));
    EXPECT_EQ(-1, ax_GetFaceSampleUvProperty(m_pSide, adOut));
    EXPECT_EQ(99, ax_GetFaceSampleUvProperty(nullptr, adOut));
    EXPECT_EQ(99, ax_SetFaceSampleUvProperty(m_pSide, nullptr));
    erClear();
}

} // namespace
