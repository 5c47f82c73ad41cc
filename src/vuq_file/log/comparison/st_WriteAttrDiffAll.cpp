/*
 * Writes the attribute differences between a source and a target model as log elements, once for
 * B-rep elements and once for assembly elements. Both list writers work in two passes: the first
 * sorts the attributes into a source and a target map by correspondence id, the second,
 * st_WalkPairs, reads both sides of an id together and hands them to a callback that writes one
 * element and notes it in st_Counts. The count elements follow only when the whole walk has
 * succeeded. The public functions run under KXU_GUARD_RC, so a failed KXU_ASSERT comes out as
 * AX_RKD_RC_EXCEPTION.
 */
#include "vuq_file/log/comparison/st_WriteAttrDiffAll.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetAttrCompResultOn1To1ElemData.h"
#include "vuq_element/element_ops/assembly_compare/q3_GetGetDiffGroupFunc.h"
#include "vuq_file/log/comparison/st_AddFaceRefPntForXmlLog.h"
#include "vuq_file/log/comparison/st_GetComponentSourceOrTarget.h"
#include "vuq_file/log/comparison/st_OutputAttrDiff.h"
#include "vuq_file/log/comparison/st_RkdLogFormat.h"
#include "vuq_file/log/processing/st_RkdWriteElement.h"
#include "vuq_file/log/comparison/st_WriteTagXYZ.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <map>
#include <set>
#include <string>

using mox::KxmSmartPtr;

namespace {

using st_Reader = int (*)(const KxmSmartPtr<mox::KxmAttribute>&, int*, int*, KxmSmartPtr<mox::KxmElement>*,
                          KRK_COMP_ATTR_RESULT*);
using st_AttrMap = std::map<int32_t, KxmSmartPtr<mox::KxmAttribute>>;

// The ordered count names of one list and the distinct source elements
// counted under each name; names outside the list are counted, not written.
class st_Counts {
public:
    // The vector is copied or moved in, but the texts behind its pointers are not: they must
    // outlive the object, as the string literals passed in this code do.
    explicit st_Counts(std::vector<const char*> aacName) : m_aacName(std::move(aacName)) {}
    // Elements are told apart by address and the set drops repeats. A face with both a colour and
    // a layer difference is added twice under "DiffAttrFaceNum" but counts there as 1. The name
    // becomes a std::string key, so acName need only live for the call.
    void Add(const char* acName, const KxmSmartPtr<mox::KxmElement>& pz) { m_map[acName].insert(pz.Get()); }
    // 0, or the name that failed.
    const char* Write() const
    {
        // Goes through the name list and not the map, because the map would give alphabetical
        // order.
        for (const char* acName : m_aacName) {
            auto it = m_map.find(acName);
            // A name that was never added still yields an element with number 0, so which count
            // elements appear depends on the list alone.
            const int32_t n = it == m_map.end() ? 0 : static_cast<int32_t>(it->second.size());
            if (st_RkdWriteElement(acName, {{"number", RkdFmtLd(n)}}) != 0)
                return acName;
        }
        return nullptr;
    }

private:
    std::vector<const char*> m_aacName;
    // The raw pointers serve as identities for counting; they own nothing and are not dereferenced
    // here.
    std::map<std::string, std::set<mox::KxmElement*>> m_map;
};

// One side's reading of a pair in the second pass.
struct st_Side {
    int iCorreId = 0;
    int iTargetType = -1;
    KxmSmartPtr<mox::KxmElement> pzElem;
};

// The paired walk of both maps in ascending correspondence id: every id
// must have both sides, the sides must agree. pfnWrite(pair, results,
// target type) gives 0 or a code that ends the walk.
template <class F>
int st_WalkPairs(const char* acName, st_Reader pfnRead, const std::set<int32_t>& setCorreId,
                 const st_AttrMap& mapSource, const st_AttrMap& mapTarget, F pfnWrite)
{
    // The set holds the ids of both maps together, so equal sizes mean that neither map lacks an
    // id. If id 4 exists on the source side only, the sizes are 1, 1 and 0: the second check
    // fails, and no pair has been written yet.
    KXU_ASSERT(setCorreId.size() == mapSource.size());
    KXU_ASSERT(setCorreId.size() == mapTarget.size());
    auto it1 = mapSource.begin();
    auto it2 = mapTarget.begin();
    // std::map iterates in ascending key order. With equal key sets both iterators therefore stand
    // on the same id at each step.
    for (; it1 != mapSource.end() && it2 != mapTarget.end(); ++it1, ++it2) {
        KXU_ASSERT(it1->first == it2->first);
        KRK_COMP_ATTR_RESULT azCompResult[2];
        st_Side azSide[2];
        const KxmSmartPtr<mox::KxmAttribute>* apzAttr[2] = {&it1->second, &it2->second};
        int aiCorreId[2] = {0, 0};
        int aeTargetType[2] = {-1, -1};
        // Index 0 is the source and 1 the target. The first pass kept just the attribute, so its
        // element, target type and result are read here.
        for (int j = 0; j < 2; ++j) {
            if (pfnRead(*apzAttr[j], &azSide[j].iCorreId, &azSide[j].iTargetType, &azSide[j].pzElem,
                        &azCompResult[j]) != 0)
                return ax_Fail(acName, 20, "q3_GetAttrCompResultOn1To1ElemData");
            aiCorreId[j] = azSide[j].iCorreId;
            aeTargetType[j] = azSide[j].iTargetType;
            // The id read now must be the key under which the first pass stored the attribute.
            KXU_ASSERT(it1->first == aiCorreId[j]);
        }
        // The callbacks receive one target type and look at the kind of azCompResult[0] alone, so
        // both sides have to agree on these two before the call.
        KXU_ASSERT(aeTargetType[0] == aeTargetType[1]);
        KXU_ASSERT(azCompResult[0].m_eType == azCompResult[1].m_eType);
        const RkdElemPair zPair(azSide[0].pzElem, azSide[1].pzElem);
        // A nonzero code is handed on unchanged. Pairs with smaller ids have been written by then,
        // later ones are not read.
        if (const int iRc = pfnWrite(zPair, azCompResult, aeTargetType[0]))
            return iRc;
    }
    return 0;
}

// The common part of the face, edge and vertex writers.
int st_WriteAttrDiffElement(const char* acName, const char* acTag, const RkdElemPair& zPair,
                            const KRK_COMP_ATTR_RESULT azResult[2], int (*pfnPoints)(AX_ELEMENT*))
{
    // Fetched before the element is opened, so that a missing function leaves no half-written
    // element in the log.
    Q3_GET_DIFF_GROUP_FUNC pfnGetDiffGroupFunc = q3_GetGetDiffGroupFunc();
    if (pfnGetDiffGroupFunc == nullptr)
        return ax_Fail(acName, 1, "q3_GetGetDiffGroupFunc");
    KXU_ASSERT(!zPair.first.IsNull());
    RkdOpenElement zTag(acTag);
    // The group number comes from the source element alone and is formatted as unsigned: a
    // callback result of -2 appears as 4294967294.
    if (zTag.Open({{"diffGroup", RkdFmtU32(pfnGetDiffGroupFunc(zPair.first.Get()))}}) != 0)
        return ax_Fail(acName, 10, "ax_LogOpenTagOneAttr");
    // pfnPoints supplies the final return code itself, 20 or 30, instead of a plain failure flag.
    // It has to run after Open and before the value pair, since the points are the first children
    // of the element.
    if (const int iRc = pfnPoints(reinterpret_cast<AX_ELEMENT*>(zPair.first.GetObjectHeader())))
        return ax_Fail(acName, iRc, "reference points");
    if (st_OutputAttrDiff(azResult) != 0)
        return ax_Fail(acName, 40, "st_OutputAttrDiff");
    // Closed explicitly and not left to the end of the scope, because a failure here must still
    // reach the caller as 50.
    if (zTag.Close() != 0)
        return ax_Fail(acName, 50, "ax_LogCloseTag");
    return 0;
}

// The component that an assembly element result speaks of.
KxmSmartPtr<mox::KxmComponent> st_ComponentOf(const KxmSmartPtr<mox::KxmElement>& pzElement, int iTargetType)
{
    // Stays null after a failed cast or for a target type not handled below; the assertion at the
    // end then raises instead of handing a null component to the caller.
    KxmSmartPtr<mox::KxmComponent> pzCompo;
    switch (iTargetType) {
    case KRK_COMP_ATTR_TAREGT_ELEM_TYPE_PART_COMPONENT:
    case KRK_COMP_ATTR_TAREGT_ELEM_TYPE_ASM_COMPONENT:
        // For these two types the element is itself the component.
        pzElement.DynamicCast(pzCompo);
        break;
    case KRK_COMP_ATTR_TAREGT_ELEM_TYPE_OCC_INST: {
        KxmSmartPtr<mox::KxmOccInst> pzOccInst;
        // An instance leads to its component through the child occurrence, which must exist once
        // the cast has succeeded.
        if (pzElement.DynamicCast(pzOccInst)) {
            KxmSmartPtr<mox::KxmOccurrence> pzOcc = pzOccInst->GetChildOccurrence();
            KXU_ASSERT(!pzOcc.IsNull());
            pzCompo = pzOcc->GetComponent();
        }
        break;
    }
    case KRK_COMP_ATTR_TAREGT_ELEM_TYPE_INSTANCE_PATH: {
        // An instance path is given as an occurrence, so its component is one step away, without
        // the detour through a child.
        KxmSmartPtr<mox::KxmOccurrence> pzOcc;
        if (pzElement.DynamicCast(pzOcc))
            pzCompo = pzOcc->GetComponent();
        break;
    }
    default:
        break;
    }
    KXU_ASSERT(!pzCompo.IsNull());
    return pzCompo;
}

} // namespace

int st_WriteAttrDiffFace(const RkdElemPair& zPair, const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteAttrDiffFace";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // The lambda captures nothing, which is what lets it convert to the plain function pointer
        // that st_WriteAttrDiffElement takes. Its 20 becomes the return code of the whole
        // function.
        return st_WriteAttrDiffElement(acName, "DiffFace", zPair, azResult, [](AX_ELEMENT* p) {
            return st_WriteFaceRefPntToXml("SourceLocalPoint", p) != 0 ? 20 : 0;
        });
    });
}

int st_WriteAttrDiffEdge(const RkdElemPair& zPair, const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteAttrDiffEdge";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // Edges differ from faces just in the tag and in the function that writes the reference
        // points.
        return st_WriteAttrDiffElement(acName, "DiffEdge", zPair, azResult, [](AX_ELEMENT* p) {
            return st_WriteEdgeRefPntToXml("SourceLocalPoint", p) != 0 ? 20 : 0;
        });
    });
}

int st_WriteAttrDiffVertex(const RkdElemPair& zPair, const KRK_COMP_ATTR_RESULT azResult[2])
{
    static const char* const acName = "st_WriteAttrDiffVertex";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        return st_WriteAttrDiffElement(acName, "DiffVertex", zPair, azResult, [](AX_ELEMENT* p) {
            // Vertex points are first collected and then written one by one, hence two codes: 20
            // if collecting fails, 30 if writing a point fails.
            RkdPointList azPoint;
            if (st_AddVertexRefPntForXmlLog(p, azPoint) != 0)
                return 20;
            // An empty list writes no point and still counts as success.
            for (const auto& ad : azPoint)
                if (st_WriteTagXYZ("SourceLocalPoint", ad.data()) != 0)
                    return 30;
            return 0;
        });
    });
}

int st_WriteAttrDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                        const RkdElemSet& setTargetRep, const AX_RKD_LOG_SETTING& zSetting)
{
    static const char* const acName = "st_WriteAttrDiffAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        // Collects the ids of both sides; st_WalkPairs compares its size with the two maps to find
        // an id that lacks a side.
        std::set<int32_t> setCorreId;
        st_AttrMap mapCorreIdToAttrInSource;
        st_AttrMap mapCorreIdToAttrInTarget;
        for (AX_ELEMENT* pzHandle : apzAttr) {
            KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pzHandle);
            int iCorreId = 0;
            KxmSmartPtr<mox::KxmElement> pzElem;
            // This pass needs the id and the element only, so the target type and the result are
            // not asked for.
            if (q3_GetAttrCompResultOn1To1ElemData(pzAttr, &iCorreId, nullptr, &pzElem, nullptr) != 0)
                return ax_Fail(acName, 10, "q3_GetAttrCompResultOn1To1ElemData");
            KXU_ASSERT(!pzElem.IsNull() && "pzElem");
            int bIsSource = -1;
            // The two representation sets decide the side. Any nonzero bIsSource puts the
            // attribute into the source map.
            if (st_GetRkdAttrSourceOrTarget(pzAttr, setSourceRep, setTargetRep, &bIsSource) != 0)
                return ax_Fail(acName, 15, "st_GetRkdAttrSourceOrTarget");
            (bIsSource ? mapCorreIdToAttrInSource : mapCorreIdToAttrInTarget)[iCorreId] = pzAttr;
            // A complete pair adds one id here and one entry to each map. A further attribute with
            // the same id on the same side replaces the earlier one in its map.
            setCorreId.insert(iCorreId);
        }
        // This order is the order of the count elements in the log.
        std::vector<const char*> aacName = {"DiffAttrFaceNum",  "DiffAttrEdgeNum",  "DiffAttrVertexNum",
                                            "DiffColorFaceNum", "DiffColorEdgeNum", "DiffColorVertexNum"};
        // In the UDF mode the layer and visibility counts are left out. Such differences, if they
        // occur, are still written as elements and still enter the "DiffAttr" counts.
        if (zSetting.iCompareMode != AX_RKD_MODE_UDF)
            aacName.insert(aacName.end(), {"DiffLayerFaceNum", "DiffLayerEdgeNum", "DiffLayerVertexNum",
                                           "DiffVisibleFaceNum", "DiffVisibleEdgeNum", "DiffVisibleVertexNum"});
        st_Counts zCounts(aacName);
        // Nothing is written before this call, so a failure in the first pass leaves the log
        // untouched.
        const int iRc = st_WalkPairs(
            acName, q3_GetAttrCompResultOn1To1ElemData, setCorreId, mapCorreIdToAttrInSource,
            mapCorreIdToAttrInTarget, [&](const RkdElemPair& zPair, const KRK_COMP_ATTR_RESULT* az, int iType) -> int {
                const char* acKind = nullptr;
                // Whatever code the element writer gives is replaced by one per element kind. A
                // missing group function, 1 from st_WriteAttrDiffFace, leaves this function as 30.
                if (iType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_FACE) {
                    if (st_WriteAttrDiffFace(zPair, az) != 0)
                        return ax_Fail(acName, 30, "st_WriteAttrDiffFace");
                    acKind = "Face";
                } else if (iType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_EDGE) {
                    if (st_WriteAttrDiffEdge(zPair, az) != 0)
                        return ax_Fail(acName, 40, "st_WriteAttrDiffEdge");
                    acKind = "Edge";
                } else if (iType == KRK_COMP_ATTR_TAREGT_ELEM_TYPE_VERTEX) {
                    if (st_WriteAttrDiffVertex(zPair, az) != 0)
                        return ax_Fail(acName, 50, "st_WriteAttrDiffVertex");
                    acKind = "Vertex";
                } else {
                    // A pair of another target type is neither written nor counted, and the walk
                    // goes on.
                    return 0;
                }
                // The count names of the element kind.
                static const std::map<std::string, std::vector<std::string>> s_mapNames = {
                    {"Face", {"DiffAttrFaceNum", "DiffColorFaceNum", "DiffLayerFaceNum", "DiffVisibleFaceNum"}},
                    {"Edge", {"DiffAttrEdgeNum", "DiffColorEdgeNum", "DiffLayerEdgeNum", "DiffVisibleEdgeNum"}},
                    {"Vertex",
                     {"DiffAttrVertexNum", "DiffColorVertexNum", "DiffLayerVertexNum", "DiffVisibleVertexNum"}}};
                // The name order is fixed for the indices below: 0 any difference, 1 colour, 2
                // layer, 3 visibility. at() finds its key, as acKind is one of the three map keys
                // here.
                const std::vector<std::string>& astr = s_mapNames.at(acKind);
                // Counted for each kind of difference, so this number can exceed the sum of the
                // colour, layer and visibility counts. Counting goes by the source element.
                zCounts.Add(astr[0].c_str(), zPair.first);
                if (az[0].m_eType == KRK_ATTR_RESULT_TYPE_COLOR)
                    zCounts.Add(astr[1].c_str(), zPair.first);
                else if (az[0].m_eType == KRK_ATTR_RESULT_TYPE_LAYER)
                    zCounts.Add(astr[2].c_str(), zPair.first);
                else if (az[0].m_eType == KRK_ATTR_RESULT_TYPE_VISIBLE)
                    zCounts.Add(astr[3].c_str(), zPair.first);
                return 0;
            });
        // The walk has already reported its error, so the code passes through as it is and no
        // counts are written.
        if (iRc != 0)
            return iRc;
        if (zCounts.Write() != nullptr)
            return ax_Fail(acName, 60, "ax_LogOpenTagOneAttr");
        return 0;
    });
}

int st_WriteAttrDiffAsmComp(int iKind, const RkdElemPair& zPair, const KRK_COMP_ATTR_RESULT azResult[2],
                            const char* acTag)
{
    static const char* const acName = "st_WriteAttrDiffAsmComp";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        KXU_ASSERT(!zPair.first.IsNull());
        // The callbacks take a KxmObject, the base to which the element pointer converts here.
        mox::KxmObject* pzSource = zPair.first.Get();
        RkdAttrList azAttr;
        // The attribute list is completed before the element is opened; a missing callback or an
        // unknown kind therefore returns with nothing written.
        if (iKind == 0) {
            Q3_GET_DIFF_GROUP_FUNC pfn = q3_GetGetDiffGroupFunc();
            if (pfn == nullptr)
                return ax_Fail(acName, 1, "q3_GetGetDiffGroupFunc");
            azAttr.emplace_back("diffGroup", RkdFmtU32(pfn(pzSource)));
        } else if (iKind == 1) {
            Q3_GET_DIFF_TREE_ID_FUNC pfn = q3_GetGetDiffTreeIDFunc();
            if (pfn == nullptr)
                return ax_Fail(acName, 2, "q3_GetGetDiffTreeIDFunc");
            // A missing function is an error, but a function that returns null is not: the element
            // is then written with the text "-1".
            const char* ac = pfn(pzSource);
            azAttr.emplace_back("diffTreeID", ac != nullptr ? ac : "-1");
        } else if (iKind == 2) {
            Q3_GET_DIFF_TREE_PATH_ID_FUNC pfn = q3_GetGetDiffTreePathIDFunc();
            if (pfn == nullptr)
                return ax_Fail(acName, 2, "q3_GetGetDiffTreePathIDFunc");
            // Same rule as for the tree id, including the code 2 for a missing function; the two
            // cases differ by the name passed to ax_Fail.
            const char* ac = pfn(pzSource);
            azAttr.emplace_back("diffTreePathID", ac != nullptr ? ac : "-1");
        } else {
            return ax_Fail(acName, 4, "unknown kind");
        }
        RkdOpenElement zTag(acTag);
        if (zTag.Open(azAttr) != 0)
            return ax_Fail(acName, 10, "ax_LogOpenTagOneAttr");
        if (st_OutputAttrDiff(azResult) != 0)
            return ax_Fail(acName, 20, "st_OutputAttrDiff");
        if (zTag.Close() != 0)
            return ax_Fail(acName, 30, "ax_LogCloseTag");
        return 0;
    });
}

// Follows the same two passes as st_WriteAttrDiffAll, but the side of an attribute is found
// through a component and not through representation sets.
int st_WriteAsmElemAttrDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const AX_RKD_LOG_SETTING& zSetting)
{
    static const char* const acName = "st_WriteAsmElemAttrDiffAll";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RKD_RC_EXCEPTION), [&]() -> int {
        std::set<int32_t> setCorreId;
        st_AttrMap mapSource;
        st_AttrMap mapTarget;
        for (AX_ELEMENT* pzHandle : apzAttr) {
            KxmSmartPtr<mox::KxmAttribute> pzAttr = vuq::KelElementCast::GetQox3Attribute(pzHandle);
            int iCorreId = 0;
            // Unlike in the B-rep pass, the target type is needed already here, because
            // st_ComponentOf chooses the way to the component by it.
            int iTargetType = -1;
            KxmSmartPtr<mox::KxmElement> pzElement;
            if (q3_GetAsmLevelAttrCompResultOn1To1ElemData(pzAttr, &iCorreId, &iTargetType, &pzElement, nullptr) != 0)
                return ax_Fail(acName, 10, "q3_GetAsmLevelAttrCompResultOn1To1ElemData");
            KXU_ASSERT(!pzElement.IsNull());
            // Raises if no component can be reached, so an attribute with an unhandled target type
            // ends the function in this pass and does not get as far as the walk.
            KxmSmartPtr<mox::KxmComponent> pzCompo = st_ComponentOf(pzElement, iTargetType);
            int bIsSource = -1;
            if (st_GetComponentSourceOrTarget(pzCompo, &bIsSource) != 0)
                return ax_Fail(acName, 15, "st_GetComponentSourceOrTarget");
            (bIsSource ? mapSource : mapTarget)[iCorreId] = pzAttr;
            setCorreId.insert(iCorreId);
        }
        std::vector<const char*> aacName = {"DiffNameAsmComponentNum", "DiffActiveComponentInstNum",
                                            "DiffNameComponentInstNum", "DiffMatrixComponentInstNum"};
        // The UDF mode drops the two instance path counts, again without affecting the path
        // elements themselves.
        if (zSetting.iCompareMode != AX_RKD_MODE_UDF)
            aacName.insert(aacName.end(), {"DiffColorInstancePathNum", "DiffVisibleInstancePathNum"});
        // Added after the condition so that the part component count comes last in either mode.
        aacName.push_back("DiffNamePartComponentNum");
        st_Counts zCounts(aacName);
        const int iRc = st_WalkPairs(
            acName, q3_GetAsmLevelAttrCompResultOn1To1ElemData, setCorreId, mapSource, mapTarget,
            [&](const RkdElemPair& zPair, const KRK_COMP_ATTR_RESULT* az, int iType) -> int {
                // Reading one side is enough, since st_WalkPairs has checked that both results are
                // of the same kind.
                const int32_t eType = az[0].m_eType;
                switch (iType) {
                case KRK_COMP_ATTR_TAREGT_ELEM_TYPE_ASM_COMPONENT:
                    // Kind 0 identifies the component by its difference group. Part components
                    // below use the same kind and differ in the tag.
                    if (st_WriteAttrDiffAsmComp(0, zPair, az, "DiffAsmComponent") != 0)
                        return ax_Fail(acName, 30, "st_WriteAttrDiffAsmComp");
                    zCounts.Add("DiffAsmComponentNum", zPair.first);
                    if (eType == KRK_ATTR_RESULT_TYPE_NAME)
                        zCounts.Add("DiffNameAsmComponentNum", zPair.first);
                    break;
                case KRK_COMP_ATTR_TAREGT_ELEM_TYPE_OCC_INST:
                    // Kind 1 identifies an instance by its tree id, which needs a different
                    // callback from the group number.
                    if (st_WriteAttrDiffAsmComp(1, zPair, az, "DiffComponentInst") != 0)
                        return ax_Fail(acName, 35, "st_WriteAttrDiffAsmComp");
                    zCounts.Add("DiffComponentInstNum", zPair.first);
                    if (eType == KRK_ATTR_RESULT_TYPE_NAME)
                        zCounts.Add("DiffNameComponentInstNum", zPair.first);
                    else if (eType == KRK_ATTR_RESULT_TYPE_MATRIX)
                        zCounts.Add("DiffMatrixComponentInstNum", zPair.first);
                    else if (eType == KRK_ATTR_RESULT_TYPE_ACTIVE)
                        zCounts.Add("DiffActiveComponentInstNum", zPair.first);
                    break;
                case KRK_COMP_ATTR_TAREGT_ELEM_TYPE_INSTANCE_PATH:
                    // Kind 2 identifies the path by its tree path id.
                    if (st_WriteAttrDiffAsmComp(2, zPair, az, "DiffInstancePath") != 0)
                        return ax_Fail(acName, 40, "st_WriteAttrDiffAsmComp");
                    zCounts.Add("DiffInstancePathNum", zPair.first);
                    if (eType == KRK_ATTR_RESULT_TYPE_COLOR)
                        zCounts.Add("DiffColorInstancePathNum", zPair.first);
                    else if (eType == KRK_ATTR_RESULT_TYPE_VISIBLE)
                        zCounts.Add("DiffVisibleInstancePathNum", zPair.first);
                    break;
                case KRK_COMP_ATTR_TAREGT_ELEM_TYPE_PART_COMPONENT:
                    if (st_WriteAttrDiffAsmComp(0, zPair, az, "DiffPartComponent") != 0)
                        return ax_Fail(acName, 50, "st_WriteAttrDiffAsmComp");
                    zCounts.Add("DiffPartComponentNum", zPair.first);
                    if (eType == KRK_ATTR_RESULT_TYPE_NAME)
                        zCounts.Add("DiffNamePartComponentNum", zPair.first);
                    break;
                default:
                    break;
                }
                return 0;
            });
        if (iRc != 0)
            return iRc;
        // Write gives the name that failed, but only the fact of the failure is passed on, as 60.
        if (zCounts.Write() != nullptr)
            return ax_Fail(acName, 60, "ax_LogOpenTagOneAttr");
        return 0;
    });
}
