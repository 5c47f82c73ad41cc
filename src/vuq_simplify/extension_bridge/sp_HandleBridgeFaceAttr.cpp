/*
 * Keeps a bridge as an attribute with two element properties, each naming an edge-sequence
 * attribute for one side, plus an optional distance. Most operations start from st_GetSides, which
 * goes through the public getter and so refuses a wrong attribute type or a missing side, and then
 * read the side edges in chain order. From these the code finds the terminal edges, builds a
 * temporary loop, removes isolated edges or resets error attributes. A text form with tagged
 * blocks carries bridges and connectors to a file and back by edge id.
 */
#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"

#include "vuq_simplify/extension_bridge/sp_HandleBridgeConnectorAttr.h"
#include "vuq_simplify/extension_bridge/st_BridgeCommon.h"
#include "vuq_simplify/fillet_removal/sp_IsIsolateEdgeToBeRemoved.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/edge_sequence/ax_CreateEdgeSequenceAttr.h"
#include "vuq_topology/edge_sequence/st_EdgeSequenceHolders.h"
#include "vuq_topology/shell_path_extrusion/ax_GetCommonEdgeOfTwoVertices.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_FileUtil.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace {

using spbridge::FileCloser;
using spbridge::NewAttribute;
using spbridge::SideEdge;

// The index is the side number, and creation and reading share these keys; changing one makes the
// sides of existing attributes unreadable.
const char* const SIDE_KEY[2] = {"$Side_0", "$Side_1"};
// This property is optional: a bridge is created without it, and sp_GetBridgeFaceDistance reports
// its absence with a code of its own.
const char* const DISTANCE_KEY = "$BFDistance";

// The tags are matched as line beginnings. None of the three begins another, so the order in which
// the parser tests them does not matter.
const char* const SIDE0_TAG = "SP_BRIDGE/SIDE0";
const char* const SIDE1_TAG = "SP_BRIDGE/SIDE1";
const char* const CONNECTOR_TAG = "SP_CONNECTOR";

// The longest line the reader takes, without its line end.
const size_t READ_LINE_MAX = 1029;

// Raises instead of returning null, so callers can use the result directly.
mox::KxmAttribute* st_Qox3(AX_ELEMENT* pzAttr)
{
    mox::KxmAttribute* pz = nullptr;
    if (q3_GetAttributeQox3Attribute(pzAttr, &pz) != 0 || pz == nullptr)
        AX_RAISE("q3_GetAttributeQox3Attribute");
    return pz;
}

// The one edge-sequence attribute under the key, or null; a failed read
// raises, a failed conversion is only recorded.
AX_ELEMENT* st_ReadSide(mox::KxmAttribute* pzQox3, const char* acKey)
{
    int nElem = 0;
    mox::KxmElement** apzElem = nullptr;
    const int iRc = q3_GetAttributeElementProperty(pzQox3, acKey, &nElem, &apzElem);
    // A negative code gives null without a raise, and the getter then fails on its own check for
    // the side; a positive code raises here.
    if (iRc < 0)
        return nullptr;
    StAxArrayHolder<mox::KxmElement*> zHold(apzElem);
    if (iRc > 0)
        AX_RAISE("q3_GetAttributeElementProperty");
    if (nElem != 1 || apzElem == nullptr)
        return nullptr;
    // The property can hold elements of other kinds; one that is not an attribute gives null from
    // the cast and counts as a missing side.
    mox::KxmAttribute* pzSide = mox::MogDynamicCastImpl<mox::KxmAttribute>(apzElem[0]);
    if (pzSide == nullptr)
        return nullptr;
    AX_ELEMENT* pzHandle = nullptr;
    if (q3_GetAttributeQox2Attribute(pzSide, &pzHandle) != 0 || pzHandle == nullptr) {
        ax_ErrorClear("sp_GetInfoBridgeFaceAttr", 0, "q3_GetAttributeQox2Attribute", __FILE__, __LINE__);
        return nullptr;
    }
    return pzHandle;
}

// Returns only with both sides set, because the getter checks for each of them; callers need no
// null test of their own.
void st_GetSides(AX_ELEMENT* pzBridgeFace, AX_ELEMENT* apzSide[2])
{
    apzSide[0] = apzSide[1] = nullptr;
    if (sp_GetInfoBridgeFaceAttr(pzBridgeFace, &apzSide[0], &apzSide[1]) != 0)
        AX_RAISE("sp_GetInfoBridgeFaceAttr");
}

// The edges of both sides, side 0 first, each in chain order.
std::vector<SideEdge> st_AllSideEdges(AX_ELEMENT* pzBridgeFace)
{
    AX_ELEMENT* apzSide[2];
    st_GetSides(pzBridgeFace, apzSide);
    std::vector<SideEdge> v = spbridge::ReadSideEdges(apzSide[0]);
    const std::vector<SideEdge> v1 = spbridge::ReadSideEdges(apzSide[1]);
    // An edge that lies on both sides appears twice in the result. A caller that deletes edges
    // must allow for this.
    v.insert(v.end(), v1.begin(), v1.end());
    return v;
}

// The first wire edge joining the two vertices other than pzNot.
AX_ELEMENT* st_WireEdgeBetween(AX_ELEMENT* pzA, AX_ELEMENT* pzB, AX_ELEMENT* pzNot)
{
    // Sides that meet in one vertex have no gap to span there, so equal vertices give null just as
    // a missing vertex does.
    if (pzA == nullptr || pzB == nullptr || pzA == pzB)
        return nullptr;
    for (AX_ELEMENT* pzEdge : st_Collect("ax_GetCommonEdgeOfTwoVertices", [&](int* pn, AX_ELEMENT*** ppp) {
             return ax_GetCommonEdgeOfTwoVertices(pzA, pzB, pn, ppp);
         })) {
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
            AX_RAISE("ax_GetEdgeFirstUvc");
        // An edge without a UV curve is used by no loop, which is what makes it a wire edge here.
        // Edges that already bound a face are skipped.
        if (pzUvc == nullptr && pzEdge != pzNot)
            return pzEdge;
    }
    return nullptr;
}

// One UV curve without geometry of the edge, appended to the loop.
void st_AddUvc(AX_ELEMENT* pzLoop, AX_ELEMENT* pzEdge, int iSense)
{
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_adduv2(nullptr, pzEdge, nullptr, iSense, -1, 0, 0, 0, nullptr, nullptr, &pzUvc) != 0 || pzUvc == nullptr)
        AX_RAISE("ax_adduv2");
    if (ax_atlpuv2(pzLoop, pzUvc) != 0)
        AX_RAISE("ax_atlpuv2");
}

AX_ELEMENT* st_UvcInLoop(AX_ELEMENT* pzEdge, AX_ELEMENT* pzLoop)
{
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeUvcInLoop(pzEdge, pzLoop, &pzUvc) != 0 || pzUvc == nullptr)
        AX_RAISE("ax_GetEdgeUvcInLoop");
    return pzUvc;
}

// ---- The text form ----

// One line of the text form: false at the end of the input.
bool st_ReadLine(FILE* pzFile, std::string* pstrLine, bool* pbTooLong)
{
    const int iRead = ax_ReadTextLine(pzFile, READ_LINE_MAX, pstrLine, pbTooLong);
    // A negative result is a read error and raises; only 0 counts as the end of the input, so a
    // broken read is not taken for a complete file.
    if (iRead < 0)
        AX_RAISE("fgetc");
    return iRead > 0;
}

// Text after the tag is ignored, and a line shorter than the tag does not match.
bool st_HasTag(const std::string& strLine, const char* acTag)
{
    return strLine.compare(0, std::strlen(acTag), acTag) == 0;
}

int32_t st_ToInt32(int64_t l)
{
    // Ids and directions are 32-bit. A value such as 2147483648 raises here instead of wrapping
    // round to a negative id that might name something else.
    if (l < std::numeric_limits<int32_t>::min() || l > std::numeric_limits<int32_t>::max())
        AX_RAISE("Invalid format");
    return static_cast<int32_t>(l);
}

// One parsed bridge: for each side the pairs of edge id and direction, in file order.
struct ReadBridge {
    std::vector<std::pair<int32_t, int32_t>> avSide[2];
};

// The block that the current line belongs to; NONE holds until the first header.
enum class BlockKind { NONE, SIDE0, SIDE1, CONNECTOR };

// The blocks of a file, nothing made yet.
void st_ParseFile(const char* acFile, std::vector<ReadBridge>* pvBridge, std::vector<std::vector<int32_t>>* pvConn)
{
    FileCloser zFile{mog_fopen(acFile, "r")};
    if (zFile.p == nullptr)
        AX_RAISE("ax_fopen");
    BlockKind eKind = BlockKind::NONE;
    ReadBridge zBridge;
    std::vector<int32_t> viConnector;
    // A block is stored when the next header or the end of the file shows that it is complete. The
    // end of a side 0 block stores nothing, since its bridge still waits for side 1.
    auto close = [&](BlockKind ePrevious) {
        if (ePrevious == BlockKind::SIDE1) {
            pvBridge->push_back(std::move(zBridge));
            // A moved-from object has no promised content, so the next bridge starts from a fresh
            // one.
            zBridge = ReadBridge();
        } else if (ePrevious == BlockKind::CONNECTOR) {
            pvConn->push_back(std::move(viConnector));
            viConnector.clear();
        }
    };
    std::string strLine;
    bool bTooLong = false;
    while (st_ReadLine(zFile.p, &strLine, &bTooLong)) {
        if (bTooLong)
            AX_RAISE("Invalid format");
        BlockKind eHeader = BlockKind::NONE;
        if (st_HasTag(strLine, SIDE0_TAG))
            eHeader = BlockKind::SIDE0;
        else if (st_HasTag(strLine, SIDE1_TAG))
            eHeader = BlockKind::SIDE1;
        else if (st_HasTag(strLine, CONNECTOR_TAG))
            eHeader = BlockKind::CONNECTOR;
        if (eHeader != BlockKind::NONE) {
            const BlockKind ePrevious = eKind;
            eKind = eHeader;
            close(ePrevious);
            continue;
        }
        int64_t alValue[2] = {0, 0};
        // The values are read as 64-bit so that st_ToInt32 can still see that one is out of the
        // 32-bit range. A blank line converts no value and is therefore refused inside a block.
        const int nValue = mog_sscanf(strLine.c_str(), "%" SCNd64 " %" SCNd64, &alValue[0], &alValue[1]);
        if (eKind == BlockKind::SIDE0 || eKind == BlockKind::SIDE1) {
            if (nValue != 2)
                AX_RAISE("Invalid format");
            zBridge.avSide[eKind == BlockKind::SIDE0 ? 0 : 1].emplace_back(st_ToInt32(alValue[0]),
                                                                          st_ToInt32(alValue[1]));
        } else if (eKind == BlockKind::CONNECTOR) {
            // A side line such as "12 1" under a connector tag gives two values and is refused.
            if (nValue != 1)
                AX_RAISE("Invalid format");
            viConnector.push_back(st_ToInt32(alValue[0]));
        } else {
            // Data before the first header belongs to no block.
            AX_RAISE("Invalid format");
        }
    }
    // No header follows the last block, so it is stored here. For an empty file the kind is still
    // NONE and nothing is stored.
    close(eKind);
    zFile.Close();
}

// Raises for an id that names no edge, so a bridge or connector is not built with an edge left
// out.
AX_ELEMENT* st_EdgeById(int32_t iId)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_ckegid");
    return pzEdge;
}

} // namespace


// Makes the bridge attribute and points it at two existing side attributes. The sides are not held
// here: when the creation fails they remain the caller's to delete.
int sp_CreateBridgeFaceAttr(AX_ELEMENT* pzOwner, AX_ELEMENT* pzSide0, AX_ELEMENT* pzSide1, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "sp_CreateBridgeFaceAttr";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzOwner != 0);
        int iMaxId = 0;
        if (ax_MaxAttrIdBody(pzOwner, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdBody");
        NewAttribute zNew(acName);
        if (ax_CreateAttribute(iMaxId + 1, AX_SP_BRIDGE_FACE, pzOwner, &zNew.pzAttr) != 0 || zNew.pzAttr == nullptr)
            AX_RAISE("ax_CreateAttribute");
        mox::KxmAttribute* const pzQox3 = st_Qox3(zNew.pzAttr);
        // A bridge without one of its sides could only fail its readers: a
        // side that cannot be set fails the creation.
        AX_ELEMENT* const apzSide[2] = {pzSide0, pzSide1};
        for (int i = 0; i < 2; ++i)
            if (q3_SetAttributeElementProperty(pzQox3, KEL_PROPTYPE_ELEMENT, SIDE_KEY[i], st_Qox3(apzSide[i])) != 0)
                AX_RAISE("q3_SetAttributeElementProperty");
        // The attribute leaves its holder only when both sides are set, so a raise above does not
        // leave a bridge with one side.
        AX_ELEMENT* const pzAttr = zNew.Release();
        if (ppzAttr != nullptr)
            *ppzAttr = pzAttr;
        return 0;
    });
}

// Either output may be null, but both sides must exist even when the caller asks for one. The
// outputs are nulled first and filled only after both checks, so a failure does not leave one of
// them set.
int sp_GetInfoBridgeFaceAttr(AX_ELEMENT* pzBridgeFace, AX_ELEMENT** ppzSide0, AX_ELEMENT** ppzSide1)
{
    return KXU_GUARD_RC("sp_GetInfoBridgeFaceAttr", 99, [&] {
        KXU_ASSERT(pzBridgeFace != 0);
        if (ppzSide0 != nullptr)
            *ppzSide0 = nullptr;
        if (ppzSide1 != nullptr)
            *ppzSide1 = nullptr;
        int eActualType = 0;
        if (ax_GetAttrType(pzBridgeFace, &eActualType) != 0)
            AX_RAISE("ax_GetAttrType");
        KXU_ASSERT(AX_SP_BRIDGE_FACE == eActualType);
        mox::KxmAttribute* const pzQox3 = st_Qox3(pzBridgeFace);
        AX_ELEMENT* apzEdgesAttr[2] = {st_ReadSide(pzQox3, SIDE_KEY[0]), st_ReadSide(pzQox3, SIDE_KEY[1])};
        KXU_ASSERT(apzEdgesAttr[0] != 0);
        KXU_ASSERT(apzEdgesAttr[1] != 0);
        if (ppzSide0 != nullptr)
            *ppzSide0 = apzEdgesAttr[0];
        if (ppzSide1 != nullptr)
            *ppzSide1 = apzEdgesAttr[1];
        return 0;
    });
}

// Deletes the bridge together with its two side attributes; the side edges stay and can be marked
// as work edges for later steps. When the sides cannot be read, the call fails before anything is
// deleted.
int sp_ClearBridgeFaceAttr(AX_ELEMENT** ppzBridgeFace, int bMarkSideEdges)
{
    return KXU_GUARD_RC("sp_ClearBridgeFaceAttr", 99, [&] {
        KXU_ASSERT(ppzBridgeFace != 0);
        KXU_ASSERT(*ppzBridgeFace != 0);
        AX_ELEMENT* apzSide[2];
        st_GetSides(*ppzBridgeFace, apzSide);
        // The marking has to come before the deletions, because the edges are found through the
        // side attributes. A failure here leaves all three attributes in place.
        if (bMarkSideEdges != 0)
            for (AX_ELEMENT* pzSide : apzSide)
                for (const SideEdge& z : spbridge::ReadSideEdges(pzSide))
                    if (sp_MarkFilletWorkEdge(z.pzEdge, 1) != 0)
                        AX_RAISE("sp_MarkFilletWorkEdge");
        ax_delatr(&apzSide[0]);
        ax_delatr(&apzSide[1]);
        ax_delatr(ppzBridgeFace);
        *ppzBridgeFace = nullptr;
        return 0;
    });
}

// Finds the wire edges that close the bridge at its two ends, joining start vertex to start vertex
// and end vertex to end vertex. A missing edge is no failure: its output is null and the result is
// still 0.
int sp_GetBridgeFaceAttrTermEdge(AX_ELEMENT* pzBridgeFace, AX_ELEMENT** ppzStartEdge, AX_ELEMENT** ppzEndEdge)
{
    return KXU_GUARD_RC("sp_GetBridgeFaceAttrTermEdge", 99, [&] {
        KXU_ASSERT(pzBridgeFace != 0);
        if (ppzStartEdge != nullptr)
            *ppzStartEdge = nullptr;
        if (ppzEndEdge != nullptr)
            *ppzEndEdge = nullptr;
        AX_ELEMENT* apzSide[2];
        st_GetSides(pzBridgeFace, apzSide);
        const vuq::KtpEdgeSequence zSide0(apzSide[0]);
        const vuq::KtpEdgeSequence zSide1(apzSide[1]);
        // A closed chain has no ends, so both outputs stay null.
        if (zSide0.IsClosed())
            return 0;
        AX_ELEMENT* const pzStart = st_WireEdgeBetween(zSide0.GetStartVertex(), zSide1.GetStartVertex(), nullptr);
        // The start edge is excluded because both searches can concern the same vertex pair. If
        // side 0 runs from A to B and side 1 from B to A, the pairs are A, B and B, A, and one
        // edge would be reported for both ends.
        AX_ELEMENT* const pzEnd = st_WireEdgeBetween(zSide0.GetEndVertex(), zSide1.GetEndVertex(), pzStart);
        if (ppzStartEdge != nullptr)
            *ppzStartEdge = pzStart;
        if (ppzEndEdge != nullptr)
            *ppzEndEdge = pzEnd;
        return 0;
    });
}

// Has three outcomes: 0 with the stored distance, -1 when none was stored, and 99 on an error. The
// output is -1.0 in the second case, so the return code tells more than the value.
int sp_GetBridgeFaceDistance(AX_ELEMENT* pzBridgeFace, double* pdDist)
{
    return KXU_GUARD_RC("sp_GetBridgeFaceDistance", 99, [&] {
        KXU_ASSERT(pdDist);
        *pdDist = -1.0;
        double d = 0.0;
        if (!st_Qox3(pzBridgeFace)->GetFloatingPointProperty(mox::KxmPropertyKey(DISTANCE_KEY), &d))
            return -1;
        *pdDist = d;
        return 0;
    });
}

// Stores the value as given, without a range check, under the key that sp_GetBridgeFaceDistance
// reads.
int sp_SetBridgeFaceDistance(AX_ELEMENT* pzBridgeFace, double dDist)
{
    return KXU_GUARD_RC("sp_SetBridgeFaceDistance", 99, [&] {
        st_Qox3(pzBridgeFace)->SetFloatingPointProperty(mox::KxmPropertyKey(DISTANCE_KEY), dDist);
        return 0;
    });
}

// Builds a loop without a face from the side edges alone; the terminal edges are not part of it.
// Side 0 is walked forwards and side 1 backwards, so two sides that run the same way make one
// round trip. With edges a, b on side 0 and c, d on side 1, all of direction 1, the loop holds a,
// b, d, c with senses 1, 1, -1, -1.
int sp_CreateBridgeFaceAttrTempLoop(AX_ELEMENT* pzBridgeFace, AX_ELEMENT** ppzLoop, AX_ELEMENT* apzSide0Uvc[2],
                                    AX_ELEMENT* apzSide1Uvc[2])
{
    return KXU_GUARD_RC("sp_CreateBridgeFaceAttrTempLoop", 99, [&] {
        KXU_ASSERT(pzBridgeFace != 0);
        AX_ELEMENT* apzSide[2];
        st_GetSides(pzBridgeFace, apzSide);
        const std::vector<SideEdge> v0 = spbridge::ReadSideEdges(apzSide[0]);
        const std::vector<SideEdge> v1 = spbridge::ReadSideEdges(apzSide[1]);
        int iMaxId = 0;
        if (ax_mxlpid2(&iMaxId) != 0)
            AX_RAISE("ax_mxlpid2");
        // The loop goes again, with its UV curves, unless it is handed out.
        KelAutoTempElement zLoop;
        if (ax_addlop2(nullptr, iMaxId + 1, zLoop.GetAddress()) != 0 || zLoop.Get() == nullptr)
            AX_RAISE("ax_addlop2");
        AX_ELEMENT* const pzLoop = zLoop.Get();
        for (const SideEdge& z : v0)
            st_AddUvc(pzLoop, z.pzEdge, z.iDir);
        // Reversing the order of side 1 also requires turning each edge: direction 1 becomes -1,
        // and another value becomes 1.
        for (auto it = v1.rbegin(); it != v1.rend(); ++it)
            st_AddUvc(pzLoop, it->pzEdge, it->iDir == 1 ? -1 : 1);
        AX_ELEMENT* apzUvc[4] = {nullptr, nullptr, nullptr, nullptr};
        // An empty side leaves its two entries null. With a single edge, first and last are the
        // same UV curve.
        if (!v0.empty()) {
            apzUvc[0] = st_UvcInLoop(v0.front().pzEdge, pzLoop);
            apzUvc[1] = st_UvcInLoop(v0.back().pzEdge, pzLoop);
        }
        if (!v1.empty()) {
            // Side 1 is reported in loop order, so its last edge comes first: for c, d the entries
            // are those of d and then c.
            apzUvc[2] = st_UvcInLoop(v1.back().pzEdge, pzLoop);
            apzUvc[3] = st_UvcInLoop(v1.front().pzEdge, pzLoop);
        }
        if (apzSide0Uvc != nullptr) {
            apzSide0Uvc[0] = apzUvc[0];
            apzSide0Uvc[1] = apzUvc[1];
        }
        if (apzSide1Uvc != nullptr) {
            apzSide1Uvc[0] = apzUvc[2];
            apzSide1Uvc[1] = apzUvc[3];
        }
        // Everything that can raise is done by now; releasing the loop earlier would leave it
        // behind after a failed UV curve lookup.
        zLoop.Release();
        if (ppzLoop != nullptr)
            *ppzLoop = pzLoop;
        return 0;
    });
}

// Judges each side edge and deletes it, marks it as a work edge or keeps it. The edges are read
// into a list before the first deletion, so the walk does not depend on side attributes that
// change under it.
int sp_RemoveBridgeFaceAttrIsoEdge(AX_ELEMENT* pzBridgeFace)
{
    return KXU_GUARD_RC("sp_RemoveBridgeFaceAttrIsoEdge", 99, [&] {
        KXU_ASSERT(pzBridgeFace != 0);
        // An edge on both sides is judged once: after its deletion its
        // handle names nothing.
        std::set<AX_ELEMENT*> szSeen;
        for (const SideEdge& z : st_AllSideEdges(pzBridgeFace)) {
            if (!szSeen.insert(z.pzEdge).second)
                continue;
            int iVerdict = SP_ISO_EDGE_KEEP;
            if (sp_IsIsolateEdgeToBeRemoved(z.pzEdge, 1, &iVerdict) != 0)
                AX_RAISE("sp_IsIsolateEdgeToBeRemoved");
            if (iVerdict == SP_ISO_EDGE_REMOVE) {
                if (ax_dlegal(z.pzEdge) != 0)
                    AX_RAISE("ax_dlegal");
            } else if (iVerdict == SP_ISO_EDGE_WORK) {
                if (sp_MarkFilletWorkEdge(z.pzEdge, 1) != 0)
                    AX_RAISE("sp_MarkFilletWorkEdge");
            }
        }
        return 0;
    });
}

// An edge on both sides is visited twice. No set of seen edges is needed here, because the edge
// itself is not deleted and its handle stays good.
int sp_ResetFreeEdgeAttrForBridgeFace(AX_ELEMENT* pzBridgeFace)
{
    return KXU_GUARD_RC("sp_ResetFreeEdgeAttrForBridgeFace", 99, [&] {
        KXU_ASSERT(pzBridgeFace != 0);
        for (const SideEdge& z : st_AllSideEdges(pzBridgeFace))
            spbridge::DeleteFreeEdgeErrorAttrs(z.pzEdge);
        return 0;
    });
}

void sp_PrintBridgeFaceInfo(AX_ELEMENT* pzBridgeFace, const char* acFile)
{
    KXU_GUARD("sp_PrintBridgeFaceInfo", [&] {
        // The sides are read first, so that a bridge that cannot be read
        // leaves no file behind.
        AX_ELEMENT* apzSide[2];
        st_GetSides(pzBridgeFace, apzSide);
        const std::vector<SideEdge> avEdge[2] = {spbridge::ReadSideEdges(apzSide[0]),
                                                 spbridge::ReadSideEdges(apzSide[1])};
        // Appending lets several bridges and connectors share one file; a caller that wants a
        // fresh file must remove the old one first.
        FileCloser zFile{mog_fopen(acFile, "a")};
        if (zFile.p == nullptr)
            AX_RAISE("ax_fopen");
        for (int i = 0; i < 2; ++i) {
            // Both tags are written even for a side without edges, because the parser completes a
            // bridge only at the end of a side 1 block. Edge 12 with direction -1 becomes the line
            // " 12  -1", whose extra blanks the parser skips.
            if (mog_fprintf(zFile.p, "%s\n", i == 0 ? SIDE0_TAG : SIDE1_TAG) < 0)
                AX_RAISE("mog_fprintf");
            for (const SideEdge& z : avEdge[i])
                if (mog_fprintf(zFile.p, " %" PRId32 "  %d\n", spbridge::IdOf(z.pzEdge), z.iDir) < 0)
                    AX_RAISE("mog_fprintf");
        }
        zFile.Close();
    });
}

// Rebuilds the attributes of a file in the current body, looking up the edges by id. New handles
// are appended to the two vectors, and earlier entries are kept. A failure part way leaves the
// bridges already made in the body and in the vector.
void sp_ReadBridgeFaceInfo(const char* acFile, std::vector<AX_ELEMENT*>* pvBridgeFace,
                           std::vector<AX_ELEMENT*>* pvConnector)
{
    static const char* const acName = "sp_ReadBridgeFaceInfo";
    KXU_GUARD(acName, [&] {
        KXU_ASSERT(pvBridgeFace != 0);
        KXU_ASSERT(pvConnector != 0);
        std::vector<ReadBridge> vBridge;
        std::vector<std::vector<int32_t>> vviConnector;
        // The whole file is parsed before anything is created, so a format error leaves the body
        // unchanged.
        st_ParseFile(acFile, &vBridge, &vviConnector);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetCurrentBody");
        for (const ReadBridge& z : vBridge) {
            // The sides exist before the bridge that refers to them, so holders keep them until
            // then. A raise in between, for example at an unknown edge id, leaves no side without
            // a bridge.
            NewAttribute azSide[2] = {NewAttribute(acName), NewAttribute(acName)};
            for (int i = 0; i < 2; ++i) {
                std::vector<AX_ELEMENT*> vpzEdge;
                std::vector<int> veDir;
                for (const auto& zEntry : z.avSide[i]) {
                    vpzEdge.push_back(st_EdgeById(zEntry.first));
                    veDir.push_back(zEntry.second);
                }
                if (ax_CreateEdgeSequenceAttr(pzBody, static_cast<int>(vpzEdge.size()), vpzEdge.data(), veDir.data(),
                                              nullptr, &azSide[i].pzAttr) != 0 ||
                    azSide[i].pzAttr == nullptr)
                    AX_RAISE("ax_CreateEdgeSequenceAttr");
            }
            AX_ELEMENT* pzBridgeFace = nullptr;
            if (sp_CreateBridgeFaceAttr(pzBody, azSide[0].pzAttr, azSide[1].pzAttr, &pzBridgeFace) != 0)
                AX_RAISE("sp_CreateBridgeFaceAttr");
            // From here on the sides are reached through the bridge, and sp_ClearBridgeFaceAttr
            // deletes them with it.
            azSide[0].Release();
            azSide[1].Release();
            pvBridgeFace->push_back(pzBridgeFace);
        }
        // A connector block without ids is valid: it gives a count of 0, for which the creation
        // does not look at the array pointer.
        for (const std::vector<int32_t>& viId : vviConnector) {
            std::vector<AX_ELEMENT*> vpzEdge;
            for (int32_t iId : viId)
                vpzEdge.push_back(st_EdgeById(iId));
            AX_ELEMENT* pzConnector = nullptr;
            if (sp_CreateBridgeConnectorAttr(pzBody, static_cast<int>(vpzEdge.size()), vpzEdge.data(), &pzConnector) !=
                0)
                AX_RAISE("sp_CreateBridgeConnectorAttr");
            pvConnector->push_back(pzConnector);
        }
    });
}
