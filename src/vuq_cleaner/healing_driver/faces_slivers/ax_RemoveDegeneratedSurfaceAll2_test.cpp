#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveDegeneratedSurfaceAll2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/faces_slivers/DegenerateRepairTestSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using axtest::BrepIdOf;
using axtest::BrepListOf;

class RemoveDegeneratedSurfaceTest : public degentest::DegenerateRepairFixture {
protected:
    void TearDown() override
    {
        ax_SetTol4RemoveDegenSurface(m_pzModel, -1.0);
        ax_SetFlagNoFillHoleInRemoveSliverFace(m_pzModel, 0);
        DegenerateRepairFixture::TearDown();
    }
    degentest::SplitTopBox SplitTopBox(double w)
    {
        m_pzBody = NewBody();
        axtest::BrepBodyBuilder b(m_pzBody);
        return degentest::AddSplitTopBox(b, w);
    }
    // The area of the face whose corners all lie at z = 1.
    double TopArea() const
    {
        double dArea = 0.0;
        for (AX_ELEMENT* pFace : BrepListOf(Body(), AX_LIST_BODY_FACE)) {
            const std::vector<AX_ELEMENT*> vLoop = BrepListOf(pFace, AX_LIST_FACE_LOOP);
            bool bTop = true;
            for (const degentest::P3& q : degentest::LoopPolygon(vLoop.at(0)))
                bTop = bTop && q[2] == 1.0;
            if (bTop)
                dArea += degentest::LoopArea(vLoop[0]);
        }
        return dArea;
    }
    bool Has(int iType, int32_t iId) const
    {
        AX_ELEMENT* p = nullptr;
        return ax_SearchElementByIdInBody(m_pzBody, static_cast<char>(iType), iId, &p) == 0;
    }
};

// A strip of width w split off the top of the unit cube is a sliver
// surface when it is narrower than the mode's width: 3.5 x model
// tolerance 6 (0.175 here) or the special tolerance in modes 0 and 1, model
// tolerance 0 (0.01) or 3.5 x the special tolerance below it in mode 2. A
// sliver merges into the coplanar top (modes 0 and 1 with the merged face's
// surface extended where it is narrow): six faces, the split edge gone, the
// top one face of area 1 (the strip's face has one loop, so it is merged
// rather than removed). Either way the shell stays closed and the volume 1.
TEST_F(RemoveDegeneratedSurfaceTest, SliverStripIsFoundByTheModesWidth)
{
    struct Case {
        const char* acName;
        double w;
        int iMode;
        double dSpecial;
        double dTol0;
        double dTol6;
        bool bSliver;
    };
    const Case aCase[] = {
        {"mode 0", 0.02, 0, -1.0, 0.01, 0.05, true},
        {"mode 1", 0.02, 1, -1.0, 0.01, 0.05, true},
        {"mode 0, wider than 3.5 x model tolerance 6", 0.2, 0, -1.0, 0.01, 0.05, false},
        {"special tolerance", 0.02, 0, 0.01, 0.01, 0.05, false},
        {"3.5 x model tolerance 6 = 0.007", 0.005, 0, -1.0, 0.001, 0.002, true},
        {"3.5 x model tolerance 6 = 0.007, wider", 0.008, 0, -1.0, 0.001, 0.002, false},
        {"mode 2: model tolerance 0", 0.02, 2, -1.0, 0.01, 0.05, false},
        {"mode 2: below model tolerance 0", 0.005, 2, -1.0, 0.01, 0.05, true},
        {"mode 2: 3.5 x special tolerance", 0.005, 2, 0.001, 0.01, 0.05, false},
        {"mode 2: model tolerance 0 = 0.001", 0.005, 2, -1.0, 0.001, 0.002, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, c.dTol0));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 6, c.dTol6));
        ax_SetTol4RemoveDegenSurface(m_pzModel, c.dSpecial);
        const degentest::SplitTopBox z = SplitTopBox(c.w);
        const int32_t iSplit = BrepIdOf(z.pSplitEdge);
        const axtest::BrepArchiveBytes vBefore = Archive();
        QrvPrintedErrors zPrinted;
        EXPECT_EQ(0, ax_RemoveDegeneratedSurfaceInBody2(Body(), c.iMode));
        EXPECT_EQ(0, TakeErrors());
        const bool bMerged = c.bSliver;
        EXPECT_EQ(bMerged ? 6 : 7, Count(AX_LIST_BODY_FACE));
        EXPECT_EQ(!bMerged, Has(AX_TYPE_EDGE, iSplit));
        EXPECT_FALSE(zPrinted.Has("sp_MergeFaceToAdjacentFace"));
        EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
        EXPECT_NEAR(1.0, ConvexVolume(), 1e-12);
        EXPECT_NEAR(1.0, TopArea(), 1e-12);
        if (!bMerged) {
            EXPECT_TRUE(vBefore == Archive());
        }
    }
}

// The clean cube: nothing found, nothing changed, for the body, the model
// and the single surface.
TEST_F(RemoveDegeneratedSurfaceTest, CleanCubeIsLeftAsItWas)
{
    const axtest::BrepArchiveBytes vBefore = Archive();
    for (int iMode : {0, 1, 2}) {
        EXPECT_EQ(0, ax_RemoveDegeneratedSurfaceInBody2(Body(), iMode));
        EXPECT_EQ(0, ax_RemoveDegeneratedSurfaceAll2(iMode));
    }
    EXPECT_EQ(0, ax_RemoveDegeneratedSurfaceInBody(Body()));
    for (AX_ELEMENT* pTSur : m_zCube.vTSur)
        EXPECT_EQ(0, ax_RemoveDegeneratedSurface(pTSur));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
}

// The model form reaches every loaded body: the strip's body is healed,
// the cube's stays six faces.
TEST_F(RemoveDegeneratedSurfaceTest, ModelFormHealsEveryLoadedBody)
{
    _AX_BODY* pzCube = m_pzBody;
    SplitTopBox(0.005);
    EXPECT_EQ(0, ax_RemoveDegeneratedSurfaceAll2(2));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_NEAR(1.0, TopArea(), 1e-12);
    EXPECT_EQ(6, axtest::BrepCount(pzCube, AX_LIST_BODY_FACE));
}

// The single surface, by the width of mode 0: the wide top's surface is
// none and changes nothing; the strip's surface is a sliver, merged into the
// top.
TEST_F(RemoveDegeneratedSurfaceTest, SingleSurfaceFormTakesOnlyASliver)
{
    const degentest::SplitTopBox z = SplitTopBox(0.02);
    const axtest::BrepArchiveBytes vBefore = Archive();
    AX_ELEMENT* pTopTSur = nullptr;
    AX_ELEMENT* pStripTSur = nullptr;
    ASSERT_EQ(0, ax_GetFaceTSur(z.vFace[5], &pTopTSur));
    ASSERT_EQ(0, ax_GetFaceTSur(z.vFace[6], &pStripTSur));
    EXPECT_EQ(0, ax_RemoveDegeneratedSurface(pTopTSur));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_TRUE(vBefore == Archive());
    EXPECT_EQ(0, ax_RemoveDegeneratedSurface(pStripTSur));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(6, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(axtest::CheckClosedShell(m_pzBody));
    EXPECT_NEAR(1.0, TopArea(), 1e-12);
    EXPECT_NEAR(1.0, ConvexVolume(), 1e-12);
    EXPECT_EQ(1, ax_RemoveDegeneratedSurface(nullptr));
    EXPECT_EQ(1, TakeErrors());
}

// FlagNoFillHoleInRemoveSliverFace at 1: neither form does anything.
TEST_F(RemoveDegeneratedSurfaceTest, NoFillHoleFlagStopsBothForms)
{
    SplitTopBox(0.02);
    ax_SetFlagNoFillHoleInRemoveSliverFace(m_pzModel, 1);
    const axtest::BrepArchiveBytes vBefore = Archive();
    EXPECT_EQ(0, ax_RemoveDegeneratedSurfaceInBody2(Body(), 0));
    EXPECT_EQ(0, ax_RemoveDegeneratedSurfaceAll2(1));
    EXPECT_EQ(0, ax_RemoveDegeneratedSurfaceInBody2(nullptr, 0));
    EXPECT_EQ(0, TakeErrors());
    EXPECT_EQ(7, Count(AX_LIST_BODY_FACE));
    EXPECT_TRUE(vBefore == Archive());
    ax_SetFlagNoFillHoleInRemoveSliverFace(m_pzModel, 0);
    EXPECT_EQ(1, ax_RemoveDegeneratedSurfaceInBody2(nullptr, 0));
    EXPECT_EQ(1, TakeErrors());
}

}  // namespace
