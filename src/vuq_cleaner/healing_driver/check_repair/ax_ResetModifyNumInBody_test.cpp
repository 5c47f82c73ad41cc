/*
 * Checks which counters each form of the reset clears, for one body, for the whole model and for a
 * null body. Seven holders are described by an element, a raising function and two readers, so
 * that the same loops serve them all. The surface, curve and point are never named to the reset;
 * their numbers show that resetting the owner reaches them.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_ResetModifyNumInBody.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_list/ax_CurrentBody.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using axtest::RepairStepCubeFixture;

typedef int (*ReadNum)(AX_ELEMENT*, int*);

// One counter holder of the cube: the element whose counters are read, how
// to raise them, and its two readers.
struct Holder {
    // Serves only to name the holder in failure messages.
    std::string sName;
    AX_ELEMENT* p;
    int (*pfRaise)(AX_ELEMENT*);
    ReadNum pfModify;
    ReadNum pfAll;
};

class ResetModifyNumTest : public RepairStepCubeFixture {
protected:
    // Every kind the reset reaches, geometry holders through their owners.
    std::vector<Holder> Holders() const
    {
        // The first element of each kind stands for its kind. The checks below use EXPECT because
        // the fatal ASSERT forms cannot be used in a function that returns a value.
        AX_ELEMENT* pFace = m_zCube.vFace[0];
        AX_ELEMENT* pTSur = m_zCube.vTSur[0];
        AX_ELEMENT* pEdge = m_zCube.vEdge[0];
        AX_ELEMENT* pVertex = m_zCube.vVertex[0];
        AX_ELEMENT* pSurface = nullptr;
        AX_ELEMENT* pCurve = nullptr;
        AX_ELEMENT* pPoint = nullptr;
        EXPECT_EQ(0, ax_GetTSurSurface(pTSur, &pSurface));
        EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
        EXPECT_EQ(0, ax_GetVertexPoint(pVertex, &pPoint));
        return {
            {"face", pFace, ax_IncrementFaceModification, ax_GetFaceModifyNum, ax_GetFaceAllModifyNum},
            {"tsur", pTSur, ax_IncrementTSurModification, ax_GetTSurModifyNum, ax_GetTSurAllModifyNum},
            {"surface", pSurface, ax_IncrementSurfModification, ax_GetSurfModifyNum, ax_GetSurfAllModifyNum},
            {"edge", pEdge, ax_IncrementEdgeModification, ax_GetEdgeModifyNum, ax_GetEdgeAllModifyNum},
            {"curve", pCurve, ax_IncrementCurveModification, ax_GetCurveModifyNum, ax_GetCurveAllModifyNum},
            {"vertex", pVertex, ax_IncrementVertexModification, ax_GetVertexModifyNum, ax_GetVertexAllModifyNum},
            {"point", pPoint, ax_IncrementPointModification, ax_GetPointModifyNum, ax_GetPointAllModifyNum},
        };
    }

    // Gives the pair (modify number, all modify number). Both start at -1, so a reader that writes
    // nothing cannot pass for a cleared counter.
    static std::pair<int, int> Numbers(const Holder& z)
    {
        int iModify = -1;
        int iAll = -1;
        EXPECT_EQ(0, z.pfModify(z.p, &iModify)) << z.sName;
        EXPECT_EQ(0, z.pfAll(z.p, &iAll)) << z.sName;
        return {iModify, iAll};
    }
};

// Flag 0 forgets the changes since the last reset only; flag 1 forgets
// them all, for every holder of every kind.
TEST_F(ResetModifyNumTest, FlagChoosesWhichCountersAreCleared)
{
    const std::vector<Holder> vz = Holders();
    // Some holders are made with other starting values.
    ASSERT_EQ(0, ax_ResetModifyNumInBody(Body(), 1));
    // Each holder must still read (0, 0) when its turn comes, after the ones before it were
    // raised. Raising the face must therefore leave the trimmed surface alone, and raising the
    // edge must leave its curve alone.
    for (const Holder& z : vz) {
        EXPECT_EQ(std::make_pair(0, 0), Numbers(z)) << z.sName;
        ASSERT_EQ(0, z.pfRaise(z.p)) << z.sName;
        ASSERT_EQ(0, z.pfRaise(z.p)) << z.sName;
        EXPECT_EQ(std::make_pair(2, 2), Numbers(z)) << z.sName;
    }
    // Takes each holder from (2, 2) to (0, 2): the modify number is cleared and the all modify
    // number is kept.
    EXPECT_EQ(0, ax_ResetModifyNumInBody(Body(), 0));
    for (const Holder& z : vz)
        EXPECT_EQ(std::make_pair(0, 2), Numbers(z)) << z.sName;
    // One more raise gives (1, 3), so the following reset has something to clear and the kept
    // total differs from the one before.
    for (const Holder& z : vz)
        ASSERT_EQ(0, z.pfRaise(z.p)) << z.sName;
    EXPECT_EQ(0, ax_ResetModifyNumOnlyInBody(Body()));
    for (const Holder& z : vz)
        EXPECT_EQ(std::make_pair(0, 3), Numbers(z)) << z.sName;
    EXPECT_EQ(0, ax_ResetModifyNumInBody(Body(), 1));
    for (const Holder& z : vz)
        EXPECT_EQ(std::make_pair(0, 0), Numbers(z)) << z.sName;
    // A failing element is logged while the walk goes on, so the result 0 alone would not reveal
    // it; the empty error count does.
    EXPECT_EQ(0, TakeErrors());
}

// The model forms reach every loaded body, whichever is current.
TEST_F(ResetModifyNumTest, ModelFormsResetEveryLoadedBody)
{
    _AX_BODY* pzOther = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzOther);
    const axtest::BrepHandles zOther = axtest::AddCube(zBuilder, {3, 0, 0});
    // The model walk visits loaded bodies only, so both have to be flagged before the model forms
    // can reach them.
    for (_AX_BODY* pz : {m_pzBody, pzOther})
        ASSERT_EQ(0, ax_SetBodyLoadF(pz, 1));
    // A different face index in each body, so that the result does not hang on one position in the
    // face list.
    AX_ELEMENT* apFace[2] = {m_zCube.vFace[2], zOther.vFace[4]};
    for (AX_ELEMENT* p : apFace)
        ASSERT_EQ(0, ax_IncrementFaceModification(p));

    // No full reset comes before the raise, so the 1 expected below rests on these faces starting
    // with an all modify number of 0.
    EXPECT_EQ(0, ax_ResetModifyNumOnlyAll());
    for (AX_ELEMENT* p : apFace) {
        int iModify = -1;
        int iAll = -1;
        EXPECT_EQ(0, ax_GetFaceModifyNum(p, &iModify));
        EXPECT_EQ(0, ax_GetFaceAllModifyNum(p, &iAll));
        EXPECT_EQ(0, iModify);
        EXPECT_EQ(1, iAll);
    }
    // The modify numbers were already 0 after the first reset, so only the all modify numbers are
    // read again.
    EXPECT_EQ(0, ax_ResetModifyNumAll(1));
    for (AX_ELEMENT* p : apFace) {
        int iAll = -1;
        EXPECT_EQ(0, ax_GetFaceAllModifyNum(p, &iAll));
        EXPECT_EQ(0, iAll);
    }
}

TEST_F(ResetModifyNumTest, NullBodyIsRefused)
{
    // Refused before any walk starts, with a single error logged.
    EXPECT_EQ(1, ax_ResetModifyNumInBody(nullptr, 0));
    EXPECT_EQ(1, TakeErrors());
}

} // namespace
