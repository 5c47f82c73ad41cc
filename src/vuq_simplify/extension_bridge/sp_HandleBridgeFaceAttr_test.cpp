// Bridge-face and connector attributes on the gap between two planar faces
// built with the kernel's creators: creation and reading, the refusals,
// the distance, terminal edges, the temporary loop, the clean-ups, and the
// text form written and read back.
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"

#include "vuq_simplify/extension_bridge/BridgeTestSupport.h"
#include "vuq_simplify/extension_bridge/sp_HandleBridgeConnectorAttr.h"
#include "vuq_simplify/fillet_removal/sp_IsIsolateEdgeToBeRemoved.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"

#include "testing/ErrorLogScope.h"
#include "testing/FuzzSeed.h"
#include "testing/TestDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bridgetest::Chain;

// Adds body-wide queries, bare attributes and free-edge records to the gap-building fixture. The
// tests build a gap in m_pzBody, put a bridge or connector on its edges, call one function and
// then look at the body again. Attributes are looked up by type in the whole body, so a leftover
// that no handle names still shows. Failure tests open a QrvErrorLogScope before the call that
// should fail and then ask the log which check or callee was recorded.
class BridgeFaceAttrTest : public bridgetest::BridgeFixture {
protected:
    // Copies the kernel's array into a vector and frees the array here, so callers own nothing.
    // The order is the one the kernel returns.
    std::vector<AX_ELEMENT*> AttrsOfType(int iType)
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAttributeTypeOwner(m_pzBody, iType, &n, &apz));
        // A null array counts as length 0 whatever n says, so the range is empty and nothing is
        // read through the null pointer.
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    // Makes a bare attribute: no properties are set and it is attached to nothing. Its id is the
    // body's highest attribute id plus one, so with a highest id of 7 the new one gets 8 and
    // cannot clash.
    AX_ELEMENT* NewAttr(int iType)
    {
        int iMax = 0;
        EXPECT_EQ(0, ax_MaxAttrIdBody(m_pzBody, &iMax));
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, ax_CreateAttribute(iMax + 1, iType, m_pzBody, &pz));
        return pz;
    }
    // A free-edge error record of the model checks on the edge.
    void MarkFree(AX_ELEMENT* pzEdge)
    {
        // A new attribute is made per call, so marking one edge twice leaves two records on it.
        EXPECT_EQ(0, ax_AttachAttribute(pzEdge, NewAttr(SP_ATTR_TYPE_FREE_EDGE_ERROR)));
    }
    // Counts the records without fetching them, hence the null list. Starting at -1 keeps an
    // unwritten count from passing for 0.
    int FreeMarks(AX_ELEMENT* pzEdge)
    {
        int n = -1;
        EXPECT_EQ(0, ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_FREE_EDGE_ERROR, &n, nullptr));
        return n;
    }
    // The flag starts at -1, so a call that leaves it unwritten yields false in addition to the
    // failed expectation.
    static bool IsWorkEdge(AX_ELEMENT* pzEdge)
    {
        int bFlag = -1;
        EXPECT_EQ(0, sp_IsFilletWorkEdge(pzEdge, &bFlag));
        return bFlag == 1;
    }
    // A failure of the function after the named check (the check itself
    // is recorded where it is raised).
    static bool Failed(const char* acName, const char* acCheck)
    {
        // Two lookups are needed because the failed check and the failing function are separate
        // entries; the first is searched without a function name.
        return QrvErrorLogScope::Has(nullptr, acCheck) && QrvErrorLogScope::Has(acName, "");
    }
    // The decimal id as the text form writes it, used to build expected files and input files from
    // live edges.
    std::string Id(AX_ELEMENT* p) const { return std::to_string(axtest::BrepIdOf(p)); }

    QrvTestDir m_zDir;
};

TEST_F(BridgeFaceAttrTest, SidesAreReadBackAsCreated)
{
    // Three positions give a side of two edges, so both the order within a side and the directions
    // are tested.
    const GapBody z = Gap({0, 1, 2}, {0, 1, 2}, 0.5);
    AX_ELEMENT* const pzBridge = Bridge(z);
    ASSERT_NE(nullptr, pzBridge);
    // Comparing the whole list also proves that creation made exactly one bridge in the body.
    EXPECT_EQ(std::vector<AX_ELEMENT*>{pzBridge}, AttrsOfType(AX_SP_BRIDGE_FACE));
    const auto sides = SidesOf(pzBridge);
    // Side 0 reads back with direction -1 on its edges and side 1 with +1, so swapped sides or a
    // lost sign would show.
    EXPECT_EQ(Along(z.vSide0, -1), sides.first);
    EXPECT_EQ(Along(z.vSide1, 1), sides.second);
    // Outputs may be left out.
    EXPECT_EQ(0, sp_GetInfoBridgeFaceAttr(pzBridge, nullptr, nullptr));
}

// Bridges that miss a side, or attributes of another kind, are refused
// with the check that failed, and the outputs stay null.
TEST_F(BridgeFaceAttrTest, ReadingRefusesWhatIsNoWholeBridge)
{
    const GapBody z = Gap({0, 1}, {0, 1}, 0.5);
    AX_ELEMENT* const pzSide0 = SideAttr(z.vSide0, -1);
    // sp_CreateBridgeFaceAttr refuses a bridge with one side, so the incomplete one is put
    // together by hand: a bare attribute of the bridge type whose "$Side_0" is set and "$Side_1"
    // left out.
    AX_ELEMENT* const pzOneSided = NewAttr(AX_SP_BRIDGE_FACE);
    mox::KxmAttribute *pzQox3 = nullptr, *pzSideQox3 = nullptr;
    ASSERT_EQ(0, q3_GetAttributeQox3Attribute(pzOneSided, &pzQox3));
    ASSERT_EQ(0, q3_GetAttributeQox3Attribute(pzSide0, &pzSideQox3));
    // The property refers to the Qox3 attribute, not to the AX_ELEMENT handle, which is why both
    // handles are converted first.
    ASSERT_EQ(0, q3_SetAttributeElementProperty(pzQox3, KEL_PROPTYPE_ELEMENT, "$Side_0", pzSideQox3));
    struct Case {
        const char* acName;
        AX_ELEMENT* pzAttr;
        const char* acCheck;
    };
    // The first row has the right type and fails on its missing side. The next two fail on their
    // type, and the last fails before there is a type to look at.
    const Case aCase[] = {
        {"side 1 missing", pzOneSided, "apzEdgesAttr[1] != 0"},
        {"an edge sequence", pzSide0, "AX_SP_BRIDGE_FACE == eActualType"},
        {"a connector", NewAttr(AX_SP_BRIDGE_CONNECTOR), "AX_SP_BRIDGE_FACE == eActualType"},
        {"null", nullptr, "pzBridgeFace != 0"},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        // A scope per row, so that the entries of one row are not taken for those of the next.
        QrvErrorLogScope zLog;
        // Both outputs start at a real attribute, so a null afterwards must have been written by
        // the call.
        AX_ELEMENT* pzA = pzSide0;
        AX_ELEMENT* pzB = pzSide0;
        EXPECT_EQ(99, sp_GetInfoBridgeFaceAttr(c.pzAttr, &pzA, &pzB));
        // For the null row only the result and the log are checked, not the outputs.
        if (c.pzAttr != nullptr) {
            EXPECT_EQ(nullptr, pzA);
            EXPECT_EQ(nullptr, pzB);
        }
        EXPECT_TRUE(Failed("sp_GetInfoBridgeFaceAttr", c.acCheck));
    }
}

// A bridge that could not name both sides would only fail its readers:
// the creation is refused and leaves no bridge behind.
TEST_F(BridgeFaceAttrTest, CreationWithoutBothSidesLeavesNoBridge)
{
    const GapBody z = Gap({0, 1}, {0, 1}, 0.5);
    AX_ELEMENT* const pzSide0 = SideAttr(z.vSide0, -1);
    QrvErrorLogScope zLog;
    AX_ELEMENT* pzBridge = nullptr;
    // The null pzBridge alone would not show a bridge left in the body without a handle; the
    // search by type after it does.
    EXPECT_EQ(99, sp_CreateBridgeFaceAttr(m_pzBody, pzSide0, nullptr, &pzBridge));
    EXPECT_EQ(nullptr, pzBridge);
    EXPECT_TRUE(AttrsOfType(AX_SP_BRIDGE_FACE).empty());
    // Both sides are given here, so the missing owner is the only reason to refuse.
    EXPECT_EQ(99, sp_CreateBridgeFaceAttr(nullptr, pzSide0, pzSide0, &pzBridge));
    EXPECT_TRUE(Failed("sp_CreateBridgeFaceAttr", "pzOwner != 0"));
}

TEST_F(BridgeFaceAttrTest, DistanceIsAbsentUntilSet)
{
    AX_ELEMENT* const pzBridge = Bridge(Gap({0, 1}, {0, 1}, 0.5));
    // A start value other than -1.0 shows that the call writes the output even when no distance is
    // stored.
    double d = 7.0;
    // -1 means "none stored" and is distinct from the failure code 99, so callers must not treat
    // every nonzero result as an error.
    EXPECT_EQ(-1, sp_GetBridgeFaceDistance(pzBridge, &d));
    EXPECT_EQ(-1.0, d);
    EXPECT_EQ(0, sp_SetBridgeFaceDistance(pzBridge, 2.5));
    EXPECT_EQ(0, sp_GetBridgeFaceDistance(pzBridge, &d));
    EXPECT_EQ(2.5, d);
    // Setting again replaces the value. 2.5 and 0.25 are exact in binary, so comparing them
    // without a tolerance is sound.
    EXPECT_EQ(0, sp_SetBridgeFaceDistance(pzBridge, 0.25));
    EXPECT_EQ(0, sp_GetBridgeFaceDistance(pzBridge, &d));
    EXPECT_EQ(0.25, d);
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_GetBridgeFaceDistance(pzBridge, nullptr));
}

// The wire edges that close the gap at its ends; edges used by a face do
// not count, a pair of one vertex has none, a closed side 0 none at all.
TEST_F(BridgeFaceAttrTest, TerminalEdgesAreTheWireEdgesAcrossTheEnds)
{
    const GapBody z = Gap({0, 1, 2}, {0, 1, 2}, 0.5);
    AX_ELEMENT* const pzBridge = Bridge(z);
    // Started at a non-null handle, so that the nulls expected from the first call must be written
    // by it.
    AX_ELEMENT *pzStart = pzBridge, *pzEnd = pzBridge;
    EXPECT_EQ(0, sp_GetBridgeFaceAttrTermEdge(pzBridge, &pzStart, &pzEnd));
    EXPECT_EQ(nullptr, pzStart);
    EXPECT_EQ(nullptr, pzEnd);
    // The start edge is made from side 0 to side 1 and the end edge from side 1 to side 0: a
    // terminal edge is found whichever way it runs.
    AX_ELEMENT* const pzAcrossStart = Edge(z.vSide0Vertex.front(), z.vSide1Vertex.front());
    AX_ELEMENT* const pzAcrossEnd = Edge(z.vSide1Vertex.back(), z.vSide0Vertex.back());
    EXPECT_EQ(0, sp_GetBridgeFaceAttrTermEdge(pzBridge, &pzStart, &pzEnd));
    EXPECT_EQ(pzAcrossStart, pzStart);
    EXPECT_EQ(pzAcrossEnd, pzEnd);
    EXPECT_EQ(0, sp_GetBridgeFaceAttrTermEdge(pzBridge, nullptr, &pzEnd));
    EXPECT_EQ(pzAcrossEnd, pzEnd);

    // A wedge: both sides end at one vertex.
    AX_ELEMENT* const a = Vertex({0, 5, 0});
    // The sides are a to c and b to c. The start vertices a and b are joined by the wire edge made
    // from b to a; the end vertices are both c, so no edge can join them and pzEnd must go back
    // from its earlier value to null.
    AX_ELEMENT* const b = Vertex({0, 6, 0});
    AX_ELEMENT* const c = Vertex({3, 5.5, 0});
    AX_ELEMENT* const pzAcross = Edge(b, a);
    AX_ELEMENT* pzWedge = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr({Edge(a, c)}, 1), SideAttr({Edge(b, c)}, 1), &pzWedge));
    EXPECT_EQ(0, sp_GetBridgeFaceAttrTermEdge(pzWedge, &pzStart, &pzEnd));
    EXPECT_EQ(pzAcross, pzStart);
    EXPECT_EQ(nullptr, pzEnd);

    // A closed side 0: a triangle of wire edges.
    AX_ELEMENT* const p = Vertex({0, 9, 0});
    // The side runs p to q to r and back to p, so its start and end vertex are the same. Side 1
    // starts at q.
    AX_ELEMENT* const q = Vertex({1, 9, 0});
    AX_ELEMENT* const r = Vertex({0, 10, 0});
    AX_ELEMENT* pzRing = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr({Edge(p, q), Edge(q, r), Edge(r, p)}, 1),
                                         SideAttr({Edge(q, Vertex({1, 8, 0}))}, 1), &pzRing));
    // Another wire edge from p, the start of side 0, to q, the start of side 1. It would qualify
    // as a start edge, so the null results must come from side 0 being closed and not from a lack
    // of candidates.
    Edge(p, q);
    EXPECT_EQ(0, sp_GetBridgeFaceAttrTermEdge(pzRing, &pzStart, &pzEnd));
    EXPECT_EQ(nullptr, pzStart);
    EXPECT_EQ(nullptr, pzEnd);
}

// Sides (a, b) and (c, d), all directions +1: the loop runs a, b, d, c
// with senses +1, +1, -1, -1.
TEST_F(BridgeFaceAttrTest, TemporaryLoopGoesOnceRoundTheGap)
{
    const GapBody z = Gap({0, 1, 2}, {0, 1, 2}, 0.5);
    // With direction -1 the side-0 edges chain in stored order; taken last to first they chain
    // with +1.
    const std::vector<AX_ELEMENT*> v0 = {z.vSide0[1], z.vSide0[0]};  // a, b
    AX_ELEMENT* pzBridge = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr(v0, 1), SideAttr(z.vSide1, 1), &pzBridge));
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* apzSide0[2] = {};
    AX_ELEMENT* apzSide1[2] = {};
    ASSERT_EQ(0, sp_CreateBridgeFaceAttrTempLoop(pzBridge, &pzLoop, apzSide0, apzSide1));
    ASSERT_NE(nullptr, pzLoop);
    // Started non-null, so that the null expected for a loop of no face is really written.
    AX_ELEMENT* pzFace = pzBridge;
    EXPECT_EQ(0, ax_GetLoopFace(pzLoop, &pzFace));
    EXPECT_EQ(nullptr, pzFace);
    int n = 0;
    AX_ELEMENT** apzUvc = nullptr;
    ASSERT_EQ(0, ax_GetLoopAllUVc(pzLoop, &n, &apzUvc));
    // Collects edge and sense per UV curve in loop order, the same pairs a side is described by,
    // so one comparison covers both order and direction.
    Chain vLoop;
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        int iSense = 0;
        EXPECT_EQ(0, ax_GetUvcEdge(apzUvc[i], &pzEdge));
        EXPECT_EQ(0, ax_GetUvcDirectionFlag(apzUvc[i], &iSense));
        vLoop.emplace_back(pzEdge, iSense);
    }
    const Chain vExpected = {{v0[0], 1}, {v0[1], 1}, {z.vSide1[1], -1}, {z.vSide1[0], -1}};
    EXPECT_EQ(vExpected, vLoop);
    // The curves are indexed only when the loop has the expected four; with another count the
    // comparison above has already failed.
    if (n == 4) {
        EXPECT_EQ(apzUvc[0], apzSide0[0]);
        EXPECT_EQ(apzUvc[1], apzSide0[1]);
        // The side-1 pair follows the loop, not the chain: entry 0 is the curve of d, the last
        // side-1 edge, and entry 1 that of c, the first.
        EXPECT_EQ(apzUvc[2], apzSide1[0]);
        EXPECT_EQ(apzUvc[3], apzSide1[1]);
    }
    void* pv = apzUvc;
    ax_free(&pv);
}

TEST_F(BridgeFaceAttrTest, ClearingDeletesTheSidesAndMayMarkTheirEdges)
{
    const GapBody z = Gap({0, 1}, {0, 1, 2}, 0.5);
    // The unmarked round has to come first: work-edge marks stay on the edges, so after a marking
    // round the check for unmarked edges would fail.
    for (int bMark : {0, 1}) {
        SCOPED_TRACE(bMark);
        AX_ELEMENT* pzBridge = Bridge(z);
        // The handle is passed by address because the bridge is deleted and the caller's pointer
        // must not keep naming it.
        ASSERT_EQ(0, sp_ClearBridgeFaceAttr(&pzBridge, bMark));
        EXPECT_EQ(nullptr, pzBridge);
        EXPECT_TRUE(AttrsOfType(AX_SP_BRIDGE_FACE).empty());
        EXPECT_TRUE(AttrsOfType(1000015).empty());
        // The sides differ in length, one edge against two, so the marking is checked over the
        // full length of both.
        for (AX_ELEMENT* pzEdge : {z.vSide0[0], z.vSide1[0], z.vSide1[1]})
            EXPECT_EQ(bMark == 1, IsWorkEdge(pzEdge));
    }
    QrvErrorLogScope zLog;
    // The address is valid but the handle in it is null, a case with its own check.
    AX_ELEMENT* pzNone = nullptr;
    EXPECT_EQ(99, sp_ClearBridgeFaceAttr(&pzNone, 0));
    EXPECT_TRUE(Failed("sp_ClearBridgeFaceAttr", "*ppzBridgeFace != 0"));
}

// Side edges left without faces are deleted unless they were free edges
// before; side edges of faces become work edges unless they were free.
TEST_F(BridgeFaceAttrTest, IsolatedSideEdgesAreDeletedOrMarked)
{
    const GapBody z = Gap({0, 1, 2}, {0, 1}, 0.5);
    AX_ELEMENT* const a = Vertex({0, 5, 0});
    AX_ELEMENT* const b = Vertex({1, 5, 0});
    AX_ELEMENT* const c = Vertex({2, 5, 0});
    // Wire edges, used by no face. One stays unmarked and the other gets a free-edge record, as do
    // the two side-0 edges of a face: one without and one with it. That covers the four
    // combinations of wire or face edge, free or not.
    AX_ELEMENT* const pzWireRemoved = Edge(a, b);
    AX_ELEMENT* const pzWireKept = Edge(b, c);
    MarkFree(pzWireKept);
    MarkFree(z.vSide0[1]);
    AX_ELEMENT* pzBridge = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr(z.vSide0, -1),
                                         SideAttr({z.vSide1[0], pzWireRemoved, pzWireKept}, 1), &pzBridge));
    AX_ELEMENT* pzWireId = nullptr;
    // The id is taken before the call, because the handle of a deleted edge can no longer be asked
    // for it.
    const int32_t iRemovedId = axtest::BrepIdOf(pzWireRemoved);
    ASSERT_EQ(0, sp_RemoveBridgeFaceAttrIsoEdge(pzBridge));
    // A nonzero answer means that no edge has this id any more.
    EXPECT_NE(0, ax_ckegid(iRemovedId, &pzWireId));
    EXPECT_TRUE(IsWorkEdge(pzWireKept));
    EXPECT_TRUE(IsWorkEdge(z.vSide0[0]));
    // A face edge that was already free is left as it was: neither deleted nor made a work edge.
    EXPECT_FALSE(IsWorkEdge(z.vSide0[1]));
    EXPECT_TRUE(IsWorkEdge(z.vSide1[0]));
}

// An edge on both sides is judged once: after its deletion its handle
// names nothing.
TEST_F(BridgeFaceAttrTest, AnIsolatedEdgeOnBothSidesIsDeletedOnce)
{
    AX_ELEMENT* const pzWire = Edge(Vertex({0, 5, 0}), Vertex({1, 5, 0}));
    AX_ELEMENT* const pzOther = Edge(Vertex({0, 6, 0}), Vertex({1, 6, 0}));
    // The record keeps this edge from being deleted, so its work-edge mark shows that the edge
    // after the deleted one on side 0 was still handled.
    MarkFree(pzOther);
    const int32_t iId = axtest::BrepIdOf(pzWire);
    AX_ELEMENT* pzBridge = nullptr;
    // The same wire edge stands on side 0 with direction +1 and on side 1 with -1, so the
    // direction must not make it count as two edges.
    ASSERT_EQ(0, sp_CreateBridgeFaceAttr(m_pzBody, SideAttr({pzWire, pzOther}, 1), SideAttr({pzWire}, -1), &pzBridge));
    ASSERT_EQ(0, sp_RemoveBridgeFaceAttrIsoEdge(pzBridge));
    AX_ELEMENT* pz = nullptr;
    EXPECT_NE(0, ax_ckegid(iId, &pz));
    EXPECT_TRUE(IsWorkEdge(pzOther));
}

TEST_F(BridgeFaceAttrTest, FreeEdgeRecordsOfSidesAndConnectorsAreDeleted)
{
    const GapBody z = Gap({0, 1, 2}, {0, 1}, 0.5);
    AX_ELEMENT* const pzBridge = Bridge(z);
    // Joins the two sides but belongs to neither, so resetting the bridge must leave its record
    // alone.
    AX_ELEMENT* const pzOther = Edge(z.vSide0Vertex[0], z.vSide1Vertex[0]);
    for (AX_ELEMENT* p : {z.vSide0[0], z.vSide0[1], z.vSide1[0], pzOther})
        MarkFree(p);
    // A second record on the same edge: the reset has to delete both, not just the first it finds.
    MarkFree(z.vSide1[0]);
    ASSERT_EQ(0, sp_ResetFreeEdgeAttrForBridgeFace(pzBridge));
    for (AX_ELEMENT* p : {z.vSide0[0], z.vSide0[1], z.vSide1[0]})
        EXPECT_EQ(0, FreeMarks(p));
    // Still one record after the bridge reset; only the connector reset below, which holds this
    // edge, removes it.
    EXPECT_EQ(1, FreeMarks(pzOther));
    AX_ELEMENT* pzConnector = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeConnectorAttr(m_pzBody, 1, &pzOther, &pzConnector));
    ASSERT_EQ(0, sp_ResetFreeEdgeAttrForBridgeConnector(pzConnector));
    EXPECT_EQ(0, FreeMarks(pzOther));
}

TEST_F(BridgeFaceAttrTest, ConnectorsHoldTheirEdgesInOrder)
{
    const GapBody z = Gap({0, 1, 2}, {0, 1}, 0.5);
    // A connector without edges is valid, and for a count of 0 the list may be null.
    AX_ELEMENT* pzEmpty = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeConnectorAttr(m_pzBody, 0, nullptr, &pzEmpty));
    int n = -1;
    // A non-null dummy that is never read through. It only shows that the call itself sets the
    // list to null for an empty connector.
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(&n);
    ASSERT_EQ(0, sp_GetInfoBridgeConnectorAttr(pzEmpty, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);

    // An order that follows neither side, so sorting or regrouping the edges would be noticed.
    const std::vector<AX_ELEMENT*> vEdge = {z.vSide1[0], z.vSide0[1], z.vSide0[0]};
    AX_ELEMENT* pzConnector = nullptr;
    ASSERT_EQ(0, sp_CreateBridgeConnectorAttr(m_pzBody, 3, vEdge.data(), &pzConnector));
    ASSERT_EQ(0, sp_GetInfoBridgeConnectorAttr(pzConnector, &n, &apz));
    EXPECT_EQ(vEdge, std::vector<AX_ELEMENT*>(apz, apz + n));
    void* pv = apz;
    ax_free(&pv);
    // Without a list pointer only the count is given, and there is nothing to free.
    EXPECT_EQ(0, sp_GetInfoBridgeConnectorAttr(pzConnector, &n, nullptr));
    EXPECT_EQ(3, n);

    QrvErrorLogScope zLog;
    // Refused inputs: a negative count, then a count of 1 without a list. After them come reading
    // without a count output and reading a bridge face as a connector.
    EXPECT_EQ(99, sp_CreateBridgeConnectorAttr(m_pzBody, -1, nullptr, nullptr));
    EXPECT_EQ(99, sp_CreateBridgeConnectorAttr(m_pzBody, 1, nullptr, nullptr));
    EXPECT_EQ(99, sp_GetInfoBridgeConnectorAttr(pzConnector, nullptr, nullptr));
    EXPECT_EQ(99, sp_GetInfoBridgeConnectorAttr(Bridge(z), &n, nullptr));
    EXPECT_TRUE(Failed("sp_GetInfoBridgeConnectorAttr", "AX_SP_BRIDGE_CONNECTOR == eActualType"));
    // The refused creations left nothing behind.
    EXPECT_EQ(2u, AttrsOfType(AX_SP_BRIDGE_CONNECTOR).size());
}

// Written, read back into the same body and written again: the same
// sides, the same connector, the same bytes.
TEST_F(BridgeFaceAttrTest, TextFormRoundTrips)
{
    const GapBody z = Gap({0, 1, 2}, {0, 1, 2}, 0.5);
    AX_ELEMENT* const pzBridge = Bridge(z);
    AX_ELEMENT* pzConnector = nullptr;
    // The side-1 edge comes first, so the file must keep the connector's own order.
    const std::vector<AX_ELEMENT*> vConnected = {z.vSide1[1], z.vSide0[0]};
    ASSERT_EQ(0, sp_CreateBridgeConnectorAttr(m_pzBody, 2, vConnected.data(), &pzConnector));
    const std::string strFile = m_zDir.File("bridges.txt");
    // Both writers append to the same file, so the order of these two calls is the order of the
    // blocks in the text.
    sp_PrintBridgeFaceInfo(pzBridge, strFile.c_str());
    st_PrintBridgeConnectorInfo(pzConnector, strFile.c_str());
    const std::string strText = QrvTestDir::Read(strFile);
    // The comparison fixes the bytes: side lines have one leading space and two before the
    // direction, connector lines have the bare id.
    EXPECT_EQ("SP_BRIDGE/SIDE0\n " + Id(z.vSide0[0]) + "  -1\n " + Id(z.vSide0[1]) + "  -1\nSP_BRIDGE/SIDE1\n " +
                  Id(z.vSide1[0]) + "  1\n " + Id(z.vSide1[1]) + "  1\nSP_CONNECTOR\n" + Id(z.vSide1[1]) + "\n" +
                  Id(z.vSide0[0]) + "\n",
              strText);
    QrvWriteFuzzSeed("bridge_text_read", "printed", strText.data(), strText.size());

    std::vector<AX_ELEMENT*> vBridge, vConnector;
    // The ids are looked up in the body they were written from, so they find the same edges. The
    // reader makes new attributes beside the old ones.
    sp_ReadBridgeFaceInfo(strFile.c_str(), &vBridge, &vConnector);
    ASSERT_EQ(1u, vBridge.size());
    ASSERT_EQ(1u, vConnector.size());
    EXPECT_NE(pzBridge, vBridge[0]);
    // Compares edges and directions, as the side attributes themselves are new and have other
    // handles.
    EXPECT_EQ(SidesOf(pzBridge), SidesOf(vBridge[0]));
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ASSERT_EQ(0, sp_GetInfoBridgeConnectorAttr(vConnector[0], &n, &apz));
    EXPECT_EQ(vConnected, std::vector<AX_ELEMENT*>(apz, apz + n));
    void* pv = apz;
    ax_free(&pv);

    // A fresh file is needed because the writers append; the first one would then hold both texts.
    const std::string strAgain = m_zDir.File("again.txt");
    sp_PrintBridgeFaceInfo(vBridge[0], strAgain.c_str());
    st_PrintBridgeConnectorInfo(vConnector[0], strAgain.c_str());
    EXPECT_EQ(strText, QrvTestDir::Read(strAgain));
}

// What the reader takes and what it refuses. A refused file makes
// nothing; an unknown edge stops the making where it is met.
TEST_F(BridgeFaceAttrTest, ReaderTakesBlocksAndRefusesMalformedLines)
{
    const GapBody z = Gap({0, 1, 2}, {0, 1, 2}, 0.5);
    // a and b are the ids of the two side-0 edges, c and d those of side 1.
    const std::string a = Id(z.vSide0[0]), b = Id(z.vSide0[1]), c = Id(z.vSide1[0]), d = Id(z.vSide1[1]);
    const std::string strSeven = "SP_BRIDGE/SIDE0\n " + a + "  1\nSP_BRIDGE/SIDE1\n " + c + "  -1\nSP_CONNECTOR\n" +
                                 a + "\n" + c + "\n";
    // 1029 characters is the longest line taken.
    const std::string strLongest = " " + a + "  1" + std::string(1029 - a.size() - 4, ' ');
    // One input file with its expected outcome. The expected lists also count for refused files,
    // since a failed lookup keeps what was made before it.
    struct Case {
        const char* acName;
        std::string strText;
        const char* acError;  // null: read
        // Per bridge, the edges with directions of side 0 and then of side 1.
        std::vector<std::pair<Chain, Chain>> vBridge;
        // Per connector, its edges in file order; an inner empty list is a connector without
        // edges, not a missing one.
        std::vector<std::vector<AX_ELEMENT*>> vConnector;
    };
    // A side-1 block completes a bridge with the side-0 edges gathered so far. So a second SIDE0
    // header extends side 0, a second SIDE1 block makes another bridge with an empty side 0, and a
    // side 0 without a side 1 makes nothing. The longest line is padded to 1029: with the id 12,
    // six characters and 1023 spaces. One more space is refused. 99999999999 is above 2147483647,
    // the 32-bit maximum.
    const std::vector<Case> vCase = {
        {"seven lines", strSeven, nullptr, {{{{z.vSide0[0], 1}}, {{z.vSide1[0], -1}}}}, {{z.vSide0[0], z.vSide1[0]}}},
        {"windows line ends and text after tags",
         "SP_BRIDGE/SIDE0 first\r\n " + a + " 1\r\nSP_BRIDGE/SIDE1\r\n" + c + "\t-1\r\n",
         nullptr,
         {{{{z.vSide0[0], 1}}, {{z.vSide1[0], -1}}}},
         {}},
        {"side 0 continued", "SP_BRIDGE/SIDE0\n" + a + " 1\nSP_BRIDGE/SIDE0\n" + b + " 1\nSP_BRIDGE/SIDE1\n" + c + " 1\n",
         nullptr,
         {{{{z.vSide0[0], 1}, {z.vSide0[1], 1}}, {{z.vSide1[0], 1}}}},
         {}},
        {"side 1 after side 1",
         "SP_BRIDGE/SIDE0\n" + a + " 1\nSP_BRIDGE/SIDE1\n" + c + " 1\nSP_BRIDGE/SIDE1\n" + d + " -1\n",
         nullptr,
         {{{{z.vSide0[0], 1}}, {{z.vSide1[0], 1}}}, {{}, {{z.vSide1[1], -1}}}},
         {}},
        {"side 0 never closed", "SP_CONNECTOR\nSP_BRIDGE/SIDE0\n" + a + " 1\n", nullptr, {}, {{}}},
        {"longest line", "SP_BRIDGE/SIDE0\n" + strLongest + "\nSP_BRIDGE/SIDE1\n" + d + " 1", nullptr,
         {{{{z.vSide0[0], 1}}, {{z.vSide1[1], 1}}}},
         {}},
        {"empty file", "", nullptr, {}, {}},
        {"line too long", "SP_BRIDGE/SIDE0\n" + strLongest + " \nSP_BRIDGE/SIDE1\n" + d + " 1\n", "Invalid format", {},
         {}},
        {"two numbers in a connector", "SP_CONNECTOR\n" + a + " " + b + "\n", "Invalid format", {}, {}},
        {"one number on a side", "SP_BRIDGE/SIDE1\n" + a + "\n", "Invalid format", {}, {}},
        {"empty line", "SP_CONNECTOR\n" + a + "\n\n", "Invalid format", {}, {}},
        {"entry before any header", a + "\nSP_CONNECTOR\n", "Invalid format", {}, {}},
        {"number out of range", "SP_CONNECTOR\n99999999999\n", "Invalid format", {}, {}},
        {"unknown edge", strSeven + "SP_CONNECTOR\n999999\n", "ax_ckegid",
         {{{{z.vSide0[0], 1}}, {{z.vSide1[0], -1}}}},
         {{z.vSide0[0], z.vSide1[0]}}},
    };
    int iCase = 0;
    // Inside the loop c is the current case and hides the edge id string c used in the table.
    for (const Case& c : vCase) {
        SCOPED_TRACE(c.acName);
        const std::string strName = "case" + std::to_string(++iCase);
        const std::string strFile = m_zDir.File(strName);
        QrvTestDir::WriteAll(strFile, c.strText);
        QrvWriteFuzzSeed("bridge_text_read", strName, c.strText.data(), c.strText.size());
        // Bridges of earlier cases stay in the body, so the count is compared with the one before
        // this file was read.
        const size_t nBridgeBefore = AttrsOfType(AX_SP_BRIDGE_FACE).size();
        std::vector<AX_ELEMENT*> vBridge, vConnector;
        // A new scope per case, so an error logged for an earlier file cannot satisfy a later one.
        QrvErrorLogScope zLog;
        if (c.acError == nullptr) {
            EXPECT_NO_THROW(sp_ReadBridgeFaceInfo(strFile.c_str(), &vBridge, &vConnector));
        } else {
            EXPECT_THROW(sp_ReadBridgeFaceInfo(strFile.c_str(), &vBridge, &vConnector), KxuException);
            EXPECT_TRUE(QrvErrorLogScope::Has("sp_ReadBridgeFaceInfo", c.acError));
        }
        // An assertion rather than an expectation, because the loop below indexes the expected
        // list by the size of the actual one.
        ASSERT_EQ(c.vBridge.size(), vBridge.size());
        for (size_t i = 0; i < vBridge.size(); ++i)
            EXPECT_EQ(c.vBridge[i], SidesOf(vBridge[i]));
        // The body may gain only the bridges that were handed out; one made but not appended would
        // raise this count.
        EXPECT_EQ(nBridgeBefore + vBridge.size(), AttrsOfType(AX_SP_BRIDGE_FACE).size());
        ASSERT_EQ(c.vConnector.size(), vConnector.size());
        for (size_t i = 0; i < vConnector.size(); ++i) {
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            ASSERT_EQ(0, sp_GetInfoBridgeConnectorAttr(vConnector[i], &n, &apz));
            EXPECT_EQ(c.vConnector[i], std::vector<AX_ELEMENT*>(apz, apz + n));
            void* pv = apz;
            ax_free(&pv);
        }
    }
    QrvErrorLogScope zLog;
    std::vector<AX_ELEMENT*> vBridge, vConnector;
    // A missing file throws and is logged under the open call, unlike an empty file, which reads
    // as no bridges at all.
    EXPECT_THROW(sp_ReadBridgeFaceInfo(m_zDir.File("none").c_str(), &vBridge, &vConnector), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_ReadBridgeFaceInfo", "ax_fopen"));
}

// A bridge that cannot be read writes nothing; a file that cannot be
// opened is reported.
TEST_F(BridgeFaceAttrTest, WritingFailuresAreReported)
{
    const GapBody z = Gap({0, 1}, {0, 1}, 0.5);
    QrvErrorLogScope zLog;
    const std::string strFile = m_zDir.File("bad.txt");
    // An edge-sequence attribute stands in for the bridge, so reading the sides fails, and the log
    // names that callee.
    EXPECT_THROW(sp_PrintBridgeFaceInfo(SideAttr(z.vSide0, 1), strFile.c_str()), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_PrintBridgeFaceInfo", "sp_GetInfoBridgeFaceAttr"));
    // The directory is still empty: the sides are read before the file is opened, so a refused
    // bridge does not even leave an empty file.
    EXPECT_TRUE(QrvTestDir::Entries(m_zDir.File("")).empty());
    // The folder in this path does not exist, so opening fails although the bridge passed next is
    // whole.
    const std::string strNoDir = m_zDir.File("missing/bridges.txt");
    EXPECT_THROW(sp_PrintBridgeFaceInfo(Bridge(z), strNoDir.c_str()), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Has("sp_PrintBridgeFaceInfo", "ax_fopen"));
    AX_ELEMENT* pzConnector = nullptr;
    // A connector without edges can be read, which leaves the opening of the file as the step that
    // fails.
    ASSERT_EQ(0, sp_CreateBridgeConnectorAttr(m_pzBody, 0, nullptr, &pzConnector));
    EXPECT_THROW(st_PrintBridgeConnectorInfo(pzConnector, strNoDir.c_str()), KxuException);
    EXPECT_TRUE(QrvErrorLogScope::Has("st_PrintBridgeConnectorInfo", "ax_fopen"));
}

} // namespace
