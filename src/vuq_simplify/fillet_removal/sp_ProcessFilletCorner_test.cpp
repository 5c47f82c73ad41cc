// Fillet and chamfer corners on the filleted box: the verdict on an edge
// left over by a removal in every mode, and the removal of a corner face,
// whose edges are deleted or marked as work edges by that verdict.
#include "vuq_simplify/fillet_removal/sp_ProcessFilletCorner.h"

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_IsIsolateEdgeToBeRemoved.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace cornertest {

std::vector<AX_ELEMENT*> EdgesOf(AX_ELEMENT* pFace)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_CollectAllEdgeInFace(pFace, &n, &ap));
    std::vector<AX_ELEMENT*> v(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

AX_ELEMENT* OtherFace(AX_ELEMENT* pEdge, AX_ELEMENT* pFace)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    EXPECT_EQ(0, ax_GetEdgeAllFace(pEdge, &n, &ap));
    AX_ELEMENT* pOther = nullptr;
    for (int i = 0; i < n; ++i)
        if (ap[i] != pFace)
            pOther = ap[i];
    void* pv = ap;
    ax_free(&pv);
    return pOther;
}

int Uses(AX_ELEMENT* pEdge)
{
    int n = -1;
    EXPECT_EQ(0, ax_GetEdgeNumUvc(pEdge, &n));
    return n;
}

bool IsWorkEdge(AX_ELEMENT* pEdge)
{
    int b = 0;
    EXPECT_EQ(0, sp_IsFilletWorkEdge(pEdge, &b));
    return b != 0;
}

// Deletes every attribute of the type related to the edge.
void Unmark(AX_ELEMENT* pEdge, int iType)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ASSERT_EQ(0, ax_GetElmRelatedAttribute(pEdge, iType, &n, &ap));
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(0, ax_delatr(&ap[i]));
    void* pv = ap;
    ax_free(&pv);
}

int32_t IdOf(AX_ELEMENT* p)
{
    int32_t i = 0;
    EXPECT_EQ(0, ax_getidx(p, &i));
    return i;
}

class CornerRemovalTest : public rmtest::RemoveFacesFixture {
protected:
    AX_ELEMENT* Box()
    {
        m_pzBody = NewBody();
        return rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
    }
};

// A used edge and a wire edge, each bare, with a free-edge error record or
// with a work mark, in the three modes.
TEST_F(CornerRemovalTest, VerdictOnAnEdgeFollowsItsUseAndMarks)
{
    AX_ELEMENT* pFillet = Box();
    const std::vector<AX_ELEMENT*> vEdge = EdgesOf(pFillet);
    ASSERT_EQ(4u, vEdge.size());
    AX_ELEMENT* pWire = vEdge[0];
    AX_ELEMENT* pUsed = vEdge[1];
    AX_ELEMENT* pNeighbour = OtherFace(pWire, pFillet);
    ASSERT_NE(nullptr, pNeighbour);
    ASSERT_NE(pNeighbour, OtherFace(pUsed, pFillet));
    ASSERT_EQ(0, ax_delfac(0, pFillet));
    ASSERT_EQ(0, ax_delfac(0, pNeighbour));
    ASSERT_EQ(0, Uses(pWire));
    ASSERT_EQ(1, Uses(pUsed));

    enum Mark { NONE, ERROR_RECORD, WORK_MARK };
    const struct {
        const char* acName;
        bool bWire;
        Mark eMark;
        int iMode;
        int iVerdict;
    } aCase[] = {
        {"used, plain", false, NONE, 0, SP_ISO_EDGE_KEEP},
        {"used, temporary loop, bare", false, NONE, 1, SP_ISO_EDGE_WORK},
        {"used, temporary loop, error record", false, ERROR_RECORD, 1, SP_ISO_EDGE_KEEP},
        {"used, work-edge aware", false, WORK_MARK, 2, SP_ISO_EDGE_KEEP},
        {"wire, plain, even with a work mark", true, WORK_MARK, 0, SP_ISO_EDGE_REMOVE},
        {"wire, temporary loop, bare", true, NONE, 1, SP_ISO_EDGE_REMOVE},
        {"wire, temporary loop, error record", true, ERROR_RECORD, 1, SP_ISO_EDGE_WORK},
        {"wire, work-edge aware, bare", true, NONE, 2, SP_ISO_EDGE_REMOVE},
        {"wire, work-edge aware, work mark", true, WORK_MARK, 2, SP_ISO_EDGE_KEEP},
        {"wire, unknown mode", true, NONE, 7, SP_ISO_EDGE_REMOVE},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acName);
        AX_ELEMENT* pEdge = c.bWire ? pWire : pUsed;
        if (c.eMark == ERROR_RECORD) {
            ASSERT_EQ(0, ck_SetErrorEdgeFree(pEdge, nullptr));
        } else if (c.eMark == WORK_MARK) {
            ASSERT_EQ(0, sp_MarkFilletWorkEdge(pEdge, 1));
        }
        int iVerdict = -1;
        EXPECT_EQ(0, sp_IsIsolateEdgeToBeRemoved(pEdge, c.iMode, &iVerdict));
        EXPECT_EQ(c.iVerdict, iVerdict);
        Unmark(pEdge, SP_ATTR_TYPE_FREE_EDGE_ERROR);
        Unmark(pEdge, SP_ATTR_TYPE_FILLET_WORK_EDGE);
    }
    QrvErrorLogScope zLog;
    EXPECT_EQ(1, sp_IsIsolateEdgeToBeRemoved(pUsed, 1, nullptr));
}

// The fillet face taken as a corner: edges shared with faces that stay
// become work edges; an edge whose other face went before is deleted,
// unless a free-edge error record says it belongs to a loop to be filled.
TEST_F(CornerRemovalTest, CornerRemovalSettlesEveryEdge)
{
    enum Before { INTACT, NEIGHBOUR_GONE, NEIGHBOUR_GONE_RECORDED };
    for (const Before e : {INTACT, NEIGHBOUR_GONE, NEIGHBOUR_GONE_RECORDED}) {
        SCOPED_TRACE(static_cast<int>(e));
        AX_ELEMENT* pFillet = Box();
        std::vector<int32_t> viEdge;
        for (AX_ELEMENT* p : EdgesOf(pFillet))
            viEdge.push_back(IdOf(p));
        ASSERT_EQ(4u, viEdge.size());
        AX_ELEMENT* pFirst = st_FindInBody(m_pzBody, AX_TYPE_EDGE, viEdge[0]);
        if (e != INTACT) {
            ASSERT_EQ(0, ax_delfac(0, OtherFace(pFirst, pFillet)));
        }
        if (e == NEIGHBOUR_GONE_RECORDED) {
            ASSERT_EQ(0, ck_SetErrorEdgeFree(pFirst, nullptr));
        }
        AX_ELEMENT* pCorner = nullptr;
        ASSERT_EQ(0, sp_CreateFilletCornerAttr(pFillet, &pCorner));
        const int32_t iFillet = IdOf(pFillet);

        ASSERT_EQ(0, sp_ProcessFilletCorner(pCorner));
        EXPECT_EQ(nullptr, st_FindInBody(m_pzBody, AX_TYPE_FACE, iFillet));
        for (size_t i = 0; i < viEdge.size(); ++i) {
            SCOPED_TRACE(i);
            AX_ELEMENT* pEdge = st_FindInBody(m_pzBody, AX_TYPE_EDGE, viEdge[i]);
            if (i == 0 && e == NEIGHBOUR_GONE) {
                EXPECT_EQ(nullptr, pEdge);
                continue;
            }
            ASSERT_NE(nullptr, pEdge);
            EXPECT_TRUE(IsWorkEdge(pEdge));
            EXPECT_EQ(i == 0 && e != INTACT ? 0 : 1, Uses(pEdge));
        }
    }
}

// Only a corner attribute of the right kind on one face is processed.
TEST_F(CornerRemovalTest, WrongAttributeIsRefused)
{
    AX_ELEMENT* pFillet = Box();
    AX_ELEMENT* pCorner = nullptr;
    ASSERT_EQ(0, sp_CreateFilletCornerAttr(pFillet, &pCorner));
    QrvErrorLogScope zLog;
    EXPECT_EQ(11, sp_ProcessFilletCorner(nullptr));
    EXPECT_EQ(11, sp_ProcessChamferCorner(nullptr));
    EXPECT_EQ(11, sp_ProcessChamferCorner(pCorner));
    EXPECT_NE(0u, EdgesOf(pFillet).size());  // the face stays
}

}  // namespace cornertest
