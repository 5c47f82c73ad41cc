// The uv-curve accessors on the cube: the circular rings of a loop and of an
// edge, the face through the loop, flags and status, the trimmed surface it
// is attached to, and the curves and surface that belong to it.
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"
#include "vuq_list/ax_ListAccess.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Handles = std::vector<AX_ELEMENT*>;

// Works on the cube that the base fixture has built, mostly on its front, which has index 2 among
// the loops, faces and trimmed surfaces. Objects that a test makes outside the body, or takes out
// of a list, get a reference in m_vpzKeep, because the accessors under test pass raw handles
// around.
class UVCrvDataTest : public axtest::BrepAccessFixture {
protected:
    // Returned by value, so a list taken before a change is a snapshot. The ring tests rely on
    // that when they compare old handles with the new order.
    Handles Front() const { return UvcsOf(m_zCube.vLoop[2]); }
    AX_ELEMENT* LooseUvc()
    {
        // The local smart pointer ends with this function. The copy pushed to m_vpzKeep keeps the
        // uv-curve alive while the test uses the raw handle.
        mox::KxmSmartPtr<mox::KxmBrepTEdge> pz;
        EXPECT_EQ(0, ax_AllocateUVCrv(&pz));
        m_vpzKeep.push_back(pz);
        return axtest::BrepHandleOf(pz);
    }
    // A use of a new wire edge v1 -> v3 on the front's trimmed surface, in no loop.
    AX_ELEMENT* OnlyUseOfAnEdge()
    {
        // Each call adds another edge to the body of the cube, so a test that needs the same use
        // twice has to keep the handle. The edge gets no second use, which makes its edge ring a
        // ring of one.
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        AX_ELEMENT* pEdge = zBuilder.AddLineEdge(m_zCube.vVertex[0], m_zCube.vVertex[2]);
        const auto pzTSur = axtest::BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[2]);
        return zBuilder.AddUvc(pzTSur, pEdge, 1, 0, {0.0, 0.0}, {1.0, 1.0});
    }
    // Runs an accessor that hands back one neighbour or owner, expects code 0 and returns what was
    // written. Only calls that should succeed may go through here; refusals are called directly.
    static AX_ELEMENT* Step(int (*pfStep)(AX_ELEMENT*, AX_ELEMENT**), AX_ELEMENT* pUvc)
    {
        // The start value is a non-null address that belongs to no element and is never
        // dereferenced. An accessor that returns 0 without writing its output therefore fails both
        // the null and the handle comparisons.
        AX_ELEMENT* pOut = reinterpret_cast<AX_ELEMENT*>(&pfStep);
        EXPECT_EQ(0, pfStep(pUvc, &pOut));
        return pOut;
    }
};

TEST_F(UVCrvDataTest, TheRingsOfALoopAndOfAnEdgeAreCircular)
{
    const Handles u = Front();
    ASSERT_EQ(4u, u.size());
    // With four members the index wraps at both ends: for i = 3 the next is u[0], and for i = 0
    // the previous is u[(0 + 3) % 4] = u[3].
    for (size_t i = 0; i < u.size(); ++i) {
        EXPECT_EQ(u[(i + 1) % 4], Step(ax_GetUvcNextInLoop, u[i])) << i;
        EXPECT_EQ(u[(i + 3) % 4], Step(ax_GetUvcPrevInLoop, u[i])) << i;
    }
    // An edge of the cube has two uses, so the next and the previous of e[0] are both e[1].
    const Handles e = axtest::BrepListOf(m_zCube.vEdge[0], AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, e.size());
    EXPECT_EQ(e[1], Step(ax_GetUvcNextInEdge, e[0]));
    EXPECT_EQ(e[0], Step(ax_GetUvcNextInEdge, e[1]));
    EXPECT_EQ(e[1], Step(ax_GetUvcPrevInEdge, e[0]));

    // A ring of one leads back to its only member in both directions. That differs from being in
    // no ring at all, where the neighbour is null.
    AX_ELEMENT* pOnly = OnlyUseOfAnEdge();
    EXPECT_EQ(pOnly, Step(ax_GetUvcNextInEdge, pOnly));
    EXPECT_EQ(pOnly, Step(ax_GetUvcPrevInEdge, pOnly));
    // Outside any ring: no neighbour.
    EXPECT_EQ(nullptr, Step(ax_GetUvcNextInLoop, pOnly));
    // The loose uv-curve has neither edge nor loop, so both kinds of ring have to answer null with
    // code 0 and not with an error.
    AX_ELEMENT* pLoose = LooseUvc();
    EXPECT_EQ(nullptr, Step(ax_GetUvcNextInEdge, pLoose));
    EXPECT_EQ(nullptr, Step(ax_GetUvcPrevInLoop, pLoose));
}

// The neighbours read through the ring agree with the list's order while
// members are taken out down to one and put back at either end and between
// others, and with another first; at an edge, with a third use added.
TEST_F(UVCrvDataTest, TheRingNeighboursFollowTheListThroughInsertionsAndRemovals)
{
    // Compares the whole list first and then walks the members, so a wrong order is told apart
    // from wrong links. The ASSERT inside leaves only the lambda; the test goes on after a
    // mismatch. Works for loop and edge rings alike, chosen by the list number.
    const auto fnCheck = [&](AX_ELEMENT* pParent, int iList, const Handles& vWant) {
        const Handles v = axtest::BrepListOf(pParent, iList);
        ASSERT_EQ(vWant, v);
        const bool bLoop = iList == AX_LIST_LOOP_UVC;
        const size_t n = v.size();
        for (size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(v[(i + 1) % n], Step(bLoop ? ax_GetUvcNextInLoop : ax_GetUvcNextInEdge, v[i]));
            // Adding n before taking 1 keeps the unsigned index from wrapping below zero: i = 0
            // with n = 3 gives 2, and with n = 1 gives 0, the member itself.
            EXPECT_EQ(v[(i + n - 1) % n], Step(bLoop ? ax_GetUvcPrevInLoop : ax_GetUvcPrevInEdge, v[i]));
        }
    };
    AX_ELEMENT* pLoop = m_zCube.vLoop[2];
    const Handles u = Front();
    ASSERT_EQ(4u, u.size());
    // The members are used again after they have been taken out of the loop, so a reference to
    // each is held before the first removal.
    for (AX_ELEMENT* p : u)
        m_vpzKeep.push_back(axtest::BrepObjectOf<mox::KxmObject>(p));
    int bEmpty = 0;
    ASSERT_EQ(0, ax_RemoveFromList(u[1], AX_LIST_LOOP_UVC, &bEmpty));
    fnCheck(pLoop, AX_LIST_LOOP_UVC, {u[0], u[2], u[3]});
    // The removed member must lose its own links too; a next left over from the ring would still
    // lead to u[2].
    EXPECT_EQ(nullptr, Step(ax_GetUvcNextInLoop, u[1]));
    // This takes out the last member, so the previous of u[0] has to become u[2], the new last.
    ASSERT_EQ(0, ax_RemoveFromList(u[3], AX_LIST_LOOP_UVC, &bEmpty));
    fnCheck(pLoop, AX_LIST_LOOP_UVC, {u[0], u[2]});
    // This takes out the first member. The loop must then start at u[2], which is left as its own
    // next and previous.
    ASSERT_EQ(0, ax_RemoveFromList(u[0], AX_LIST_LOOP_UVC, &bEmpty));
    fnCheck(pLoop, AX_LIST_LOOP_UVC, {u[2]});
    // Growing a ring of one at the front: u[1] becomes the first, and each of the two is both next
    // and previous of the other.
    ASSERT_EQ(0, ax_PushFront(u[1], pLoop, AX_LIST_LOOP_UVC));
    fnCheck(pLoop, AX_LIST_LOOP_UVC, {u[1], u[2]});
    // Inserting after the last member makes u[3] the new last, so the link back to the first u[1]
    // has to move from u[2] to u[3].
    ASSERT_EQ(0, ax_InsertAfter(u[3], u[2], AX_LIST_LOOP_UVC));
    fnCheck(pLoop, AX_LIST_LOOP_UVC, {u[1], u[2], u[3]});
    // Before the first of a ring is after the last.
    ASSERT_EQ(0, ax_InsertBefore(u[0], u[1], AX_LIST_LOOP_UVC));
    // The first of the loop stays u[1], so u[0] appears at the end of the list. Making a member
    // the first takes ax_PushFront or ax_SetFirstElement.
    fnCheck(pLoop, AX_LIST_LOOP_UVC, {u[1], u[2], u[3], u[0]});
    // Only the starting point moves, the links stay: the cycle u[1], u[2], u[3], u[0] read from
    // u[3] is u[3], u[0], u[1], u[2].
    ASSERT_EQ(0, ax_SetFirstElement(pLoop, AX_LIST_LOOP_UVC, u[3]));
    fnCheck(pLoop, AX_LIST_LOOP_UVC, {u[3], u[0], u[1], u[2]});

    AX_ELEMENT* pEdge = m_zCube.vEdge[0];
    const Handles e = axtest::BrepListOf(pEdge, AX_LIST_EDGE_UVC);
    ASSERT_EQ(2u, e.size());
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    const auto pzTSur = axtest::BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[2]);
    // The new use goes to the end of the edge's list. With three members next and previous differ,
    // which a ring of two cannot show.
    AX_ELEMENT* pThird = zBuilder.AddUvc(pzTSur, pEdge, 1, 0, {0.0, 0.0}, {1.0, 0.0});
    fnCheck(pEdge, AX_LIST_EDGE_UVC, {e[0], e[1], pThird});
    // Held for the same reason as the loop members: e[0] is out of the edge's list before it goes
    // back in.
    m_vpzKeep.push_back(axtest::BrepObjectOf<mox::KxmObject>(e[0]));
    ASSERT_EQ(0, ax_RemoveFromList(e[0], AX_LIST_EDGE_UVC, &bEmpty));
    fnCheck(pEdge, AX_LIST_EDGE_UVC, {e[1], pThird});
    // Puts e[0] back between two members, so the links of both e[1] and pThird have to change
    // while the first stays e[1].
    ASSERT_EQ(0, ax_InsertAfter(e[0], e[1], AX_LIST_EDGE_UVC));
    fnCheck(pEdge, AX_LIST_EDGE_UVC, {e[1], e[0], pThird});
}

TEST_F(UVCrvDataTest, RelationsAndTheFaceThroughTheLoop)
{
    // The second uv-curve of the front loop is a use of edge 9. Its face is found by way of the
    // loop, which explains the different results for a missing loop and for a loop without face
    // below.
    AX_ELEMENT* pUvc = Front()[1];
    EXPECT_EQ(m_zCube.vEdge[9], Step(ax_GetUvcEdge, pUvc));
    EXPECT_EQ(m_zCube.vLoop[2], Step(ax_GetUvcLoop, pUvc));
    EXPECT_EQ(m_zCube.vFace[2], Step(ax_GetUvcFace, pUvc));
    EXPECT_EQ(m_zCube.vTSur[2], Step(ax_GetUvcTSur, pUvc));
    EXPECT_NE(nullptr, Step(ax_GetUvcGeom, pUvc));

    AX_ELEMENT* pFace = nullptr;
    // A uv-curve in no loop is refused with 2 and a record in the log, while a null uv-curve gives
    // 1, as the refusal table shows.
    EXPECT_EQ(2, ax_GetUvcFace(OnlyUseOfAnEdge(), &pFace));
    EXPECT_TRUE(m_zLog.Has("ax_GetUvcFace", "Loop pointer is NULL"));
    // A loop of no face gives a null face.
    mox::KxmSmartPtr<mox::KxmBrepLoop> pzLoop;
    ASSERT_EQ(0, ax_AllocateLoop(&pzLoop));
    m_vpzKeep.push_back(pzLoop);
    AX_ELEMENT* pLoose = LooseUvc();
    ASSERT_EQ(0, ax_PushBack(pLoose, axtest::BrepHandleOf(pzLoop), AX_LIST_LOOP_UVC));
    // Starts from a non-null handle, so the null expected below must have been written by the
    // call.
    pFace = pLoose;
    EXPECT_EQ(0, ax_GetUvcFace(pLoose, &pFace));
    EXPECT_EQ(nullptr, pFace);
}

TEST_F(UVCrvDataTest, RefusalsGiveTheirCodes)
{
    AX_ELEMENT* pOut = nullptr;
    int iValue = 0;
    NW_CURVE* pzCurve = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    AX_ELEMENT* pUvc = Front()[0];
    // The calls run while the array is being initialised, row by row, and the results are compared
    // afterwards. The codes belong to the single functions: a null uv-curve gives 1 from
    // ax_GetUvcFace but 99 from ax_GetUvcTSur, so callers should test for non-zero. The use in no
    // loop is refused with 3 although it was built on a trimmed surface.
    const struct {
        const char* acName;
        int iGot;
        int iExpected;
    } azCase[] = {
        {"edge into null", ax_GetUvcEdge(pUvc, nullptr), 1},
        {"edge of null", ax_GetUvcEdge(nullptr, &pOut), 1},
        {"loop into null", ax_GetUvcLoop(pUvc, nullptr), 1},
        {"face of null", ax_GetUvcFace(nullptr, &pOut), 1},
        {"next in edge into null", ax_GetUvcNextInEdge(pUvc, nullptr), 1},
        {"prev in loop of null", ax_GetUvcPrevInLoop(nullptr, &pOut), 1},
        {"bound flag into null", ax_GetUvcBndFlag(pUvc, nullptr), 99},
        {"tsur of null", ax_GetUvcTSur(nullptr, &pOut), 99},
        {"dummy index 2", ax_GetUvcDummy(pUvc, 2, &iValue), 99},
        {"set dummy index 2", ax_SetUvcDummy(pUvc, 2, 1), 99},
        {"set seam of null", ax_SetUvcSeamFlag(nullptr, 1), 99},
        {"3D curve of null", ax_GetUvc3DCurveGeometryPtr(nullptr, &pzCurve), 1},
        {"3D curve into null", ax_GetUvc3DCurveGeometry(pUvc, nullptr), 2},
        {"degenerate flag into null", ax_GetUvcCurveDegenFlag(pUvc, nullptr), 2},
        {"surface into null", ax_GetUvcSurfaceGeometryPtr(pUvc, nullptr), 2},
        {"surface of a use in no loop", ax_GetUvcSurfaceGeometryPtr(OnlyUseOfAnEdge(), &pzSurface), 3},
        {"attach null", ax_SetUvcTSur(nullptr, m_zCube.vTSur[0]), 99},
    };
    for (const auto& c : azCase)
        EXPECT_EQ(c.iExpected, c.iGot) << c.acName;
}

TEST_F(UVCrvDataTest, FlagsStatusAndDummiesStoreAnyValue)
{
    AX_ELEMENT* pUvc = Front()[2];
    // Pairs each setter with its getter. Values such as -1 for the direction and 17 for the status
    // come back unchanged, so the setters neither clamp nor refuse them.
    const struct {
        const char* acName;
        int (*pfSet)(AX_ELEMENT*, int);
        int (*pfGet)(AX_ELEMENT*, int*);
        int iValue;
    } azCase[] = {
        {"boundary", ax_SetUvcBndFlag, ax_GetUvcBndFlag, 4},
        {"direction", ax_SetUvcDirectionFlag, ax_GetUvcDirectionFlag, -1},
        {"seam", ax_SetUvcSeamFlag, ax_GetUvcSeamFlag, 5},
        {"status", ax_SetUvcGeomStatus, ax_GetUvcGeomStatus, 17},
    };
    for (const auto& c : azCase) {
        // None of the stored values is 0, so a getter that leaves its output alone fails the
        // comparison.
        int iRead = 0;
        ASSERT_EQ(0, c.pfSet(pUvc, c.iValue)) << c.acName;
        ASSERT_EQ(0, c.pfGet(pUvc, &iRead)) << c.acName;
        EXPECT_EQ(c.iValue, iRead) << c.acName;
    }
    int iRead = 0;
    ASSERT_EQ(0, ax_SetUvcDummy(pUvc, 1, 33));
    ASSERT_EQ(0, ax_GetUvcDummy(pUvc, 1, &iRead));
    EXPECT_EQ(33, iRead);
    // Slot 1 was written and slot 0 must still hold its initial 0. As iRead is 33 from the read
    // before, the 0 has to come from this call.
    ASSERT_EQ(0, ax_GetUvcDummy(pUvc, 0, &iRead));
    EXPECT_EQ(0, iRead);
}

TEST_F(UVCrvDataTest, AttachingToATrimmedSurfaceHappensOnceAndDetachingOnlyWhenAttached)
{
    AX_ELEMENT* pUvc = LooseUvc();
    const auto pzTSur = axtest::BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[0]);
    // The object behind the handle is needed to ask the trimmed surface whether it holds this edge
    // use. The link has two sides, and each step below must keep them in agreement.
    const auto pzTEdge = axtest::BrepObjectOf<mox::KxmBrepTEdge>(pUvc);
    // Detaching what was never attached succeeds and changes nothing.
    EXPECT_EQ(0, ax_SetUvcTSur(pUvc, nullptr));
    EXPECT_EQ(nullptr, Step(ax_GetUvcTSur, pUvc));
    ASSERT_EQ(0, ax_SetUvcTSur(pUvc, m_zCube.vTSur[0]));
    // Attaching again to the same trimmed surface returns 0. The single move further down must
    // then be enough to clear the edge use from this surface.
    ASSERT_EQ(0, ax_SetUvcTSur(pUvc, m_zCube.vTSur[0]));
    EXPECT_EQ(m_zCube.vTSur[0], Step(ax_GetUvcTSur, pUvc));
    EXPECT_TRUE(pzTSur->IsSetTEdgeForVuqInternalUse(pzTEdge));
    // Moving to another trimmed surface leaves the first.
    const auto pzOther = axtest::BrepObjectOf<mox::KxmBrepTSurface>(m_zCube.vTSur[1]);
    // No detach is needed before a move: this one call has to remove the edge use from the old
    // trimmed surface and enter it in the new one.
    ASSERT_EQ(0, ax_SetUvcTSur(pUvc, m_zCube.vTSur[1]));
    EXPECT_FALSE(pzTSur->IsSetTEdgeForVuqInternalUse(pzTEdge));
    EXPECT_TRUE(pzOther->IsSetTEdgeForVuqInternalUse(pzTEdge));
    ASSERT_EQ(0, ax_SetUvcTSur(pUvc, nullptr));
    EXPECT_EQ(nullptr, Step(ax_GetUvcTSur, pUvc));
    EXPECT_FALSE(pzOther->IsSetTEdgeForVuqInternalUse(pzTEdge));
}

TEST_F(UVCrvDataTest, TheCurvesAndSurfaceAreThoseOfItsEdgeAndTrimmedSurface)
{
    AX_ELEMENT* pUvc = Front()[0];
    NW_CURVE* pzOfEdge = nullptr;
    NW_CURVE* pzOfUvc = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pzOfEdge));
    // The Ptr form hands out the very record that the edge holds, so it must not be freed here.
    // The form without Ptr makes a copy that belongs to the caller.
    ASSERT_EQ(0, ax_GetUvc3DCurveGeometryPtr(pUvc, &pzOfUvc));
    EXPECT_EQ(pzOfEdge, pzOfUvc);
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, ax_GetUvc3DCurveGeometry(pUvc, &pzCopy));
    ASSERT_NE(nullptr, pzCopy);
    // Another address with an equal control value shows that the curve was really copied and not
    // just handed on.
    EXPECT_NE(pzOfEdge, pzCopy);
    EXPECT_EQ(pzOfEdge->cpnt[4], pzCopy->cpnt[4]);
    nwFreNbs(&pzCopy);

    // The flag is set on the curve object of the edge and read through the uv-curve, so the answer
    // must come from the edge and not from a value kept at the use.
    axtest::BrepObjectOf<mox::KxmBrepCurve>(CurveOf(m_zCube.vEdge[0]))->SetDegenerateForVuqInternalUse(1);
    int iDegen = 0;
    ASSERT_EQ(0, ax_GetUvcCurveDegenFlag(pUvc, &iDegen));
    EXPECT_EQ(1, iDegen);

    NF_SURFACE* pzOfTSur = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    ASSERT_EQ(0, ax_GetTSurGeometryPtr(m_zCube.vTSur[2], &pzOfTSur));
    // As with the curve, the Ptr form must give the same record that the trimmed surface gives,
    // and the other form a copy to be freed, here with nfFreNbf as it is a surface.
    ASSERT_EQ(0, ax_GetUvcSurfaceGeometryPtr(pUvc, &pzSurface));
    EXPECT_EQ(pzOfTSur, pzSurface);
    NF_SURFACE* pzSurfaceCopy = nullptr;
    ASSERT_EQ(0, ax_GetUvcSurfaceGeometry(pUvc, &pzSurfaceCopy));
    ASSERT_NE(nullptr, pzSurfaceCopy);
    EXPECT_NE(pzOfTSur, pzSurfaceCopy);
    nfFreNbf(&pzSurfaceCopy);
}

TEST_F(UVCrvDataTest, TheUvCurveIsReadOnlyWhenTheStatusSaysThereIsOne)
{
    AX_ELEMENT* pUvc = Front()[0];
    AX_ELEMENT* pUVGeom = Step(ax_GetUvcGeom, pUvc);
    NW_CURVE* pzOwn = nullptr;
    // The record held by the UV geometry element serves as reference for the address comparisons
    // below. It stays with the element, so only the copies are freed.
    ASSERT_EQ(0, ax_GetUvgGeometryPtr(pUVGeom, &pzOwn));
    int iStatus = -1;
    NW_CURVE* pzCurve = nullptr;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pzCurve));
    EXPECT_EQ(1, iStatus);
    EXPECT_EQ(pzOwn, pzCurve);
    NW_CURVE* pzCopy = nullptr;
    ASSERT_EQ(0, ax_CopyUvc2DCurveGeometry(pUvc, &iStatus, &pzCopy));
    ASSERT_NE(nullptr, pzCopy);
    EXPECT_NE(pzOwn, pzCopy);
    ASSERT_EQ(pzOwn->ncpnt, pzCopy->ncpnt);
    EXPECT_EQ(pzOwn->cpnt[pzOwn->ncpnt - 1], pzCopy->cpnt[pzOwn->ncpnt - 1]);
    nwFreNbs(&pzCopy);

    // Status 0: nothing is looked up, the pointer stays null.
    ASSERT_EQ(0, ax_SetUvcGeomStatus(pUvc, 0));
    // The UV geometry element is still attached and pzCurve starts at its record, so the null
    // expected below shows that the status alone decides and that the output is cleared.
    pzCurve = pzOwn;
    ASSERT_EQ(0, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, &pzCurve));
    EXPECT_EQ(0, iStatus);
    EXPECT_EQ(nullptr, pzCurve);
    // A status without a UV geometry element.
    AX_ELEMENT* pLoose = LooseUvc();
    // The status now promises a curve that the loose uv-curve cannot give. Each of the three
    // readers has to answer 4, and the curve outputs checked below must be null.
    ASSERT_EQ(0, ax_SetUvcGeomStatus(pLoose, 1));
    EXPECT_EQ(4, ax_GetUvc2DCurveGeometryPtr(pLoose, &iStatus, &pzCurve));
    EXPECT_EQ(4, ax_CopyUvc2DCurveGeometry(pLoose, &iStatus, &pzCopy));
    EXPECT_EQ(nullptr, pzCopy);
    NW_CURVE* pz2D = pzOwn;
    // The last argument shows that the 3D output may be left out. pz2D starts at a valid record,
    // so its null must have been written even though the call fails.
    EXPECT_EQ(4, ax_GetUvcUVGeomDataPtr(pLoose, &iStatus, &pz2D, nullptr));
    EXPECT_EQ(nullptr, pz2D);
    // The status of pUvc is still 0, so a missing output is refused even when there would be no
    // curve to write. The code gives the position of the missing argument: 3 for the curve here, 2
    // for the status in the next call.
    EXPECT_EQ(3, ax_GetUvc2DCurveGeometryPtr(pUvc, &iStatus, nullptr));
    EXPECT_EQ(2, ax_CopyUvc2DCurveGeometry(pUvc, nullptr, &pzCopy));
}

TEST_F(UVCrvDataTest, TheCached3DCurveIsReadAndDropped)
{
    AX_ELEMENT* pUvc = Front()[0];
    AX_ELEMENT* pUVGeom = Step(ax_GetUvcGeom, pUvc);
    NW_CURVE* pzEdgeCurve = nullptr;
    ASSERT_EQ(0, ax_GetEdgeGeometryPtr(m_zCube.vEdge[0], &pzEdgeCurve));
    // Stores the 3D curve of the edge in the UV geometry element, so that there is a cached curve
    // to read and then to drop.
    ASSERT_EQ(0, ax_UpdateUvg3DGeometry(pUVGeom, pzEdgeCurve));
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NW_CURVE* pz3D = nullptr;
    ASSERT_EQ(0, ax_GetUvcUVGeomDataPtr(pUvc, &iStatus, &pz2D, &pz3D));
    ASSERT_NE(nullptr, pz2D);
    ASSERT_NE(nullptr, pz3D);
    EXPECT_EQ(3, pz3D->dim);
    EXPECT_EQ(pzEdgeCurve->cpnt[4], pz3D->cpnt[4]);

    // The cached record goes with this call, so pz3D must be read again before it is used.
    ASSERT_EQ(0, ax_RemoveUvcUV3DGeometry(pUvc));
    // The 2D output is left out this time; either of the two curve outputs may be null.
    ASSERT_EQ(0, ax_GetUvcUVGeomDataPtr(pUvc, &iStatus, nullptr, &pz3D));
    EXPECT_EQ(nullptr, pz3D);
    // Nothing to drop: status 0, or no UV geometry element.
    EXPECT_EQ(0, ax_RemoveUvcUV3DGeometry(LooseUvc()));
    // A status of 1 without UV geometry element makes the readers fail with 4, but dropping the
    // cached curve counts as done and returns 0.
    AX_ELEMENT* pLoose = LooseUvc();
    ASSERT_EQ(0, ax_SetUvcGeomStatus(pLoose, 1));
    EXPECT_EQ(0, ax_RemoveUvcUV3DGeometry(pLoose));
}

} // namespace
