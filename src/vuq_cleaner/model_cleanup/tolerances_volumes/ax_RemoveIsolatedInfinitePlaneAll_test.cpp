// Unused trimmed surfaces: planes and infinite planes by their form, and
// reference planes by their status, beside the faces of a cube.
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveIsolatedInfinitePlaneAll.h"

#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveChosenPlaneAll.h"

#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/heal_helper/ax_HandleTSurReferenceStatus.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Fixture with a cube, whose six faces use six plane surfaces. The tests add loose surfaces beside
// them and look for each by address after a removal.
class UnusedPlaneTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        KernelBodyFixture::SetUp();
        m_pzBody = NewCubeBody();
    }
    // A trimmed surface without face, of the analytic form.
    AX_ELEMENT* LooseTSur(int iForm)
    {
        // The geometry is built as a plane every time and only its stored form is changed. That is
        // enough, because the removal goes by the form.
        axtest::BrepBodyBuilder b(m_pzBody);
        AX_ELEMENT* pTSur = b.AddPlaneTSur({0, 0, 5}, {1, 0, 0}, {0, 1, 0});
        NF_SURFACE* pz = nullptr;
        EXPECT_EQ(0, ax_GetTSurGeometryPtr(pTSur, &pz));
        EXPECT_EQ(0, ac_SetNbfType(pz, iForm));
        return pTSur;
    }
    // A loose plane that differs from a plain one only in its reference status.
    AX_ELEMENT* ReferencePlane(int iStatus)
    {
        AX_ELEMENT* pTSur = LooseTSur(NF_TYPE_PLANE);
        EXPECT_EQ(0, ax_SetTSurReferenceStatus(pTSur, iStatus));
        return pTSur;
    }
    bool Has(AX_ELEMENT* pTSur) const
    {
        // The list is read anew at each call and only addresses are compared, so pTSur may point
        // to a surface already deleted.
        const std::vector<AX_ELEMENT*> v = axtest::BrepListOf(m_pzBody, AX_LIST_BODY_TSUR);
        return std::find(v.begin(), v.end(), pTSur) != v.end();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    _AX_BODY* m_pzBody = nullptr;
    QrvErrorLogScope m_zLog;
};

TEST_F(UnusedPlaneTest, OnlyUnusedPlanesAndInfinitePlanesGo)
{
    AX_ELEMENT* pPlane = LooseTSur(NF_TYPE_PLANE);
    AX_ELEMENT* pInfinite = LooseTSur(NF_TYPE_INFINITE_PLANE);
    AX_ELEMENT* pCylinder = LooseTSur(NF_TYPE_CYLINDER);
    AX_ELEMENT* pGeneral = LooseTSur(NF_TYPE_GENERAL);
    // Six surfaces of the cube and the four loose ones. The removal takes the two plane forms,
    // which leaves 6 + 2.
    ASSERT_EQ(6 + 4, axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR));
    ASSERT_EQ(0, ax_RemoveIsolatedInfinitePlaneInBody(Body())) << axtest::ErrorStackText();
    EXPECT_FALSE(Has(pPlane));
    EXPECT_FALSE(Has(pInfinite));
    EXPECT_TRUE(Has(pCylinder));
    EXPECT_TRUE(Has(pGeneral));
    EXPECT_EQ(6 + 2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR)) << "the cube's planes are used";
    // The model form finds nothing more to remove: the cube's planes are in use and the two others
    // have a different form.
    EXPECT_EQ(0, ax_RemoveIsolatedInfinitePlaneAll());
    EXPECT_EQ(6 + 2, axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR));
    EXPECT_EQ(1, ax_RemoveIsolatedInfinitePlaneInBody(nullptr));
}

// Each row adds a surface of status 1, one of status 2 and one without status, then removes by the
// row's selection. Selections 0 and 4 have neither known bit and take nothing, 1 and 2 take one
// surface each, and 3 takes both.
TEST_F(UnusedPlaneTest, TheSelectionBitsChooseTheReferenceStatus)
{
    const struct {
        int iSelection;
        bool bFirstGoes, bSecondGoes;
    } azCase[] = {{0, false, false}, {4, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.iSelection);
        AX_ELEMENT* pFirst = ReferencePlane(1);
        AX_ELEMENT* pSecond = ReferencePlane(2);
        AX_ELEMENT* pPlain = LooseTSur(NF_TYPE_PLANE);
        ASSERT_EQ(0, ax_RemoveSpecificPlaneInBody(Body(), z.iSelection)) << axtest::ErrorStackText();
        EXPECT_EQ(!z.bFirstGoes, Has(pFirst));
        EXPECT_EQ(!z.bSecondGoes, Has(pSecond));
        EXPECT_TRUE(Has(pPlain)) << "no reference status, never selected";
        // What is left does not count for the next case.
        ASSERT_EQ(0, ax_RemoveIsolatedInfinitePlaneInBody(Body()));
    }
    // The plane clean-up at the end of each row took the leftovers, since all three surfaces are
    // unused planes. Only the cube's six remain.
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR));
    // Even with both bits set nothing goes now, as no surface with a reference status is left.
    EXPECT_EQ(0, ax_RemoveSpecificPlaneAll(3));
    EXPECT_EQ(6, axtest::BrepCount(m_pzBody, AX_LIST_BODY_TSUR));
}

}  // namespace
