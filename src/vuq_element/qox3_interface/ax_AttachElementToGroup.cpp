#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <map>
#include <unordered_map>

namespace {

enum : int { AX_LIST_TYPE_NULL = 1, AX_LIST_TYPE_INVALID = -1 };

// Results of attaching.
enum : int {
    AX_ATTACH_BAD_BODY = 1,
    AX_ATTACH_TYPE = 11,
    AX_ATTACH_LIST_TYPE = 12,
    AX_ATTACH_PARENT = 21,
    AX_ATTACH_PUSH = 22,
    AX_ATTACH_INDEX = 23,
    AX_ATTACH_VOLUME = 31,
    AX_ATTACH_SHELL = 32,
    AX_ATTACH_FACE = 33,
    AX_ATTACH_LOOP = 34,
    AX_ATTACH_EDGE = 35,
    AX_ATTACH_FOREIGN = 99,
    AX_ATTACH_INVALID = -1,
};

// Results of the detach walk.
enum : int {
    AX_DETACH_BAD_BODY = 1,
    AX_DETACH_TYPE = 11,
    AX_DETACH_LIST_TYPE = 12,
    AX_DETACH_PARENT = 13,
    AX_DETACH_REMOVE = 14,
    AX_DETACH_INDEX = 15,
    AX_DETACH_VOLUME = 21,
    AX_DETACH_SHELL = 22,
    AX_DETACH_FACE = 23,
    AX_DETACH_LOOP = 24,
    AX_DETACH_EDGE = 25,
    AX_DETACH_FOREIGN = 99,
    AX_DETACH_INVALID = -1,
};

// The list walks of the dependents log a failing element and go on.
enum : int { AX_WALK_LOG_AND_GO_ON = 0 };

struct st_ListOfType {
    int iType;
    int iListType;
};
const st_ListOfType s_azBodyList[] = {
    {AX_TYPE_VERTEX, AX_LIST_BODY_VERTEX}, {AX_TYPE_EDGE, AX_LIST_BODY_EDGE},   {AX_TYPE_TSUR, AX_LIST_BODY_TSUR},
    {AX_TYPE_LOOP, AX_LIST_BODY_LOOP},     {AX_TYPE_FACE, AX_LIST_BODY_FACE},   {AX_TYPE_SHELL, AX_LIST_BODY_SHELL},
    {AX_TYPE_VOLUME, AX_LIST_BODY_VOLUME}, {AX_TYPE_ATTRIBUTE, AX_LIST_BODY_ATTRIBUTE},
};

bool st_IsBodyOrNull(const AX_ELEMENT* pzBody)
{
    return pzBody == nullptr || pzBody->m_eTypeSelf == AX_TYPE_BODY;
}

// The type of an element whose object is still there. An element out of
// every body counts as deleted in the object model: it must not be refused
// here, since that is what a detached element is until a body takes it.
bool st_LiveType(AX_ELEMENT* pzElement, int* piType)
{
    if (!ax_IsObjectHeaderType(pzElement->m_eTypeSelf) || vuq::st_BrepAnyOf<mox::KxmElement>(pzElement).IsNull())
        return false;
    *piType = pzElement->m_eTypeSelf;
    return true;
}

// The edge's two vertices; false when the edge cannot be read.
bool st_EdgeVertices(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd)
{
    mox::KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::st_BrepAnyOf<mox::KxmBrepEdge>(pzEdge);
    if (pz.IsNull())
        return false;
    *ppzStart = vuq::st_HandleOf(pz->GetStartVertex());
    *ppzEnd = vuq::st_HandleOf(pz->GetEndVertex());
    return true;
}

// The element that a uv-curve or face use leads to: the parent of the list.
AX_ELEMENT* st_ParentIn(AX_ELEMENT* pzElement, int iListType)
{
    AX_ELEMENT* pzParent = nullptr;
    if (ax_GetParentElement(pzElement, iListType, &pzParent) != 0)
        return nullptr;
    return pzParent;
}

// ---- Attaching ----

// What an attach can reach, taken before it: ids and bodies. An element
// that joins a body's B-rep brings the elements below it along (a vertex
// goes where its edges go), and the object model numbers whatever joins
// from its own counter. A move keeps ids, so each is put back (the table
// entry follows, see ax_setidx), and an element that left another body on
// the way leaves that body's table too.
class st_KeptIds {
public:
    explicit st_KeptIds(AX_ELEMENT* pzElement) { Gather(pzElement); }
    // On every way out: also what was reached before a failure, and the
    // uv-curves and face uses, which no body list holds.
    ~st_KeptIds() { RestoreAll(); }
    st_KeptIds(const st_KeptIds&) = delete;
    st_KeptIds& operator=(const st_KeptIds&) = delete;

    void Restore(AX_ELEMENT* pzElement) const
    {
        auto it = m_mzKept.find(pzElement);
        if (it == m_mzKept.end())
            return;
        const st_Kept& zKept = it->second;
        if (zKept.pzBody != nullptr && st_BodyOf(pzElement) != zKept.pzBody &&
            ax_DeleteElementFromIndexTable(zKept.pzBody, pzElement) > 0)
            ax_Warn("ax_AttachElementToGroup", 0, "ax_DeleteElementFromIndexTable");
        int32_t iNow = 0;
        if (ax_getidx(pzElement, &iNow) == 0 && iNow != zKept.iId && ax_setidx(pzElement, zKept.iId) != 0)
            ax_Warn("ax_AttachElementToGroup", 0, "ax_setidx");
    }
    void RestoreAll() const
    {
        for (const auto& zKept : m_mzKept)
            Restore(zKept.first);
    }

private:
    struct st_Kept {
        int32_t iId;
        AX_ELEMENT* pzBody;
    };

    // The body whose list holds the element; null for none or a kind
    // without body list.
    static AX_ELEMENT* st_BodyOf(AX_ELEMENT* pzElement)
    {
        int iListType = 0;
        AX_ELEMENT* pzBody = nullptr;
        if (ax_GetBodyElementListType(pzElement->m_eTypeSelf, &iListType) == 0 &&
            ax_GetParentElement(pzElement, iListType, &pzBody) == 0)
            return pzBody;
        return nullptr;
    }

    void Gather(AX_ELEMENT* pzElement)
    {
        if (pzElement == nullptr || vuq::st_BrepAnyOf<mox::KxmElement>(pzElement).IsNull())
            return;
        int32_t iId = 0;
        if (ax_getidx(pzElement, &iId) != 0 || m_mzKept.count(pzElement) != 0)
            return;
        const bool bListed = pzElement->m_eTypeSelf != AX_TYPE_UVCRV && pzElement->m_eTypeSelf != AX_TYPE_TFACE;
        m_mzKept.emplace(pzElement, st_Kept{iId, bListed ? st_BodyOf(pzElement) : nullptr});
        switch (pzElement->m_eTypeSelf) {
        case AX_TYPE_EDGE: {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (st_EdgeVertices(pzElement, &pzStart, &pzEnd)) {
                Gather(pzStart);
                Gather(pzEnd);
            }
            break;
        }
        case AX_TYPE_UVCRV: Gather(st_ParentIn(pzElement, AX_LIST_EDGE_UVC)); break;
        case AX_TYPE_TFACE: Gather(st_ParentIn(pzElement, AX_LIST_FACE_TFACE)); break;
        case AX_TYPE_LOOP: GatherList(pzElement, AX_LIST_LOOP_UVC); break;
        case AX_TYPE_FACE:
            GatherList(pzElement, AX_LIST_FACE_LOOP);
            Gather(st_ParentIn(pzElement, AX_LIST_TSUR_FACE));
            break;
        case AX_TYPE_SHELL: GatherList(pzElement, AX_LIST_SHELL_TFACE); break;
        case AX_TYPE_VOLUME: GatherList(pzElement, AX_LIST_VOLUME_SHELL); break;
        default: break;
        }
    }
    void GatherList(AX_ELEMENT* pzParent, int iListType)
    {
        st_ElementArray zList;
        if (ax_GetAllElement(pzParent, iListType, zList.Count(), zList.Out()) != 0)
            return;
        for (int i = 0; i < zList.Size(); ++i)
            Gather(zList[i]);
    }

    std::map<AX_ELEMENT*, st_Kept> m_mzKept;
};

// Entries an element left behind in the target's table. An element that
// joined the body's B-rep before this attach (a face whose use moved into
// one of the body's shells) was filed under the id it had then, and the
// object model numbered it anew without telling the table. Such an entry is
// only looked for when the element is missing under its id; the table is
// read once per attach, on the first miss of its kind.
class st_StaleEntries {
public:
    // 0, or 23 when the table cannot be read or mended.
    int Mend(AX_ELEMENT* pzBody, AX_ELEMENT* pzElement)
    {
        AX_INDEX_TABLE* pzTable = nullptr;
        int bAvailable = 0;
        if (ax_GetElementIndexTableOwner(pzBody, pzElement->m_eTypeSelf, &pzTable) != 0 || pzTable == nullptr ||
            ax_IsIndexTableAvailable(pzTable, &bAvailable) != 0)
            return AX_ATTACH_INDEX;
        int32_t iId = 0;
        if (bAvailable == 0 || ax_getidx(pzElement, &iId) != 0)
            return 0;
        const int iFound = ax_FindElementInIndexTable2(pzTable, iId, pzElement);
        if (iFound == 0)
            return 0;
        if (iFound != -1)
            return AX_ATTACH_INDEX;
        auto itTable = m_mzIds.find(pzTable);
        if (itTable == m_mzIds.end()) {
            itTable = m_mzIds.emplace(pzTable, Ids()).first;
            if (ax_GetIndexTableIdsByElement(pzTable, &itTable->second) != 0)
                return AX_ATTACH_INDEX;
        }
        const auto zRange = itTable->second.equal_range(pzElement);
        for (auto it = zRange.first; it != zRange.second; ++it)
            if (it->second != iId && ax_DeleteElementFromIndexTable2(pzTable, it->second, pzElement) > 0)
                return AX_ATTACH_INDEX;
        return 0;
    }

private:
    using Ids = std::unordered_multimap<const AX_ELEMENT*, int32_t>;
    std::map<const AX_INDEX_TABLE*, Ids> m_mzIds;
};

// One attach: the target body, the ids to keep and the entries to mend.
struct st_AttachRequest {
    AX_ELEMENT* pzBody;
    const st_KeptIds* pzIds;
    st_StaleEntries* pzStale;
};

int st_Attach(const st_AttachRequest& zRequest, AX_ELEMENT* pzElement);

const st_AttachRequest& st_RequestOf(int64_t lRequest)
{
    return *reinterpret_cast<const st_AttachRequest*>(lRequest);
}

int st_AttachVisitor(AX_ELEMENT* pzElement, int64_t lRequest)
{
    return st_Attach(st_RequestOf(lRequest), pzElement);
}

// What a uv-curve or face use leads to, attached.
int st_AttachParentVisitor(AX_ELEMENT* pzElement, int64_t lRequest, int iListType)
{
    AX_ELEMENT* pzLead = st_ParentIn(pzElement, iListType);
    return pzLead != nullptr ? st_Attach(st_RequestOf(lRequest), pzLead) : 0;
}
int st_AttachUvcEdgeVisitor(AX_ELEMENT* pzUvc, int64_t lRequest)
{
    return st_AttachParentVisitor(pzUvc, lRequest, AX_LIST_EDGE_UVC);
}
int st_AttachTFaceFaceVisitor(AX_ELEMENT* pzTFace, int64_t lRequest)
{
    return st_AttachParentVisitor(pzTFace, lRequest, AX_LIST_FACE_TFACE);
}

int st_AttachWalk(const st_AttachRequest& zRequest, AX_ELEMENT* pzParent, int iListType,
                  AX_LIST_VISITOR_WITH_DATA pfVisitor)
{
    return ax_DoForAllWithData(pzParent, iListType, pfVisitor, AX_WALK_LOG_AND_GO_ON,
                               reinterpret_cast<int64_t>(&zRequest));
}

int st_AttachDependents(const char* acName, const st_AttachRequest& zRequest, AX_ELEMENT* pzElement, int iType)
{
    switch (iType) {
    case AX_TYPE_VERTEX:
    case AX_TYPE_TSUR: return 0;
    case AX_TYPE_EDGE: {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (!st_EdgeVertices(pzElement, &pzStart, &pzEnd))
            return ax_Fail(acName, AX_ATTACH_EDGE, "ax_GetEdgeVertices");
        if (st_Attach(zRequest, pzStart) != 0 || st_Attach(zRequest, pzEnd) != 0)
            return ax_Fail(acName, AX_ATTACH_EDGE, "ax_AttachElementToGroup");
        return 0;
    }
    case AX_TYPE_LOOP:
        if (st_AttachWalk(zRequest, pzElement, AX_LIST_LOOP_UVC, st_AttachUvcEdgeVisitor) != 0)
            return ax_Fail(acName, AX_ATTACH_LOOP, "ax_DoForAllWithData");
        return 0;
    case AX_TYPE_FACE: {
        if (st_AttachWalk(zRequest, pzElement, AX_LIST_FACE_LOOP, st_AttachVisitor) != 0)
            return ax_Fail(acName, AX_ATTACH_FACE, "ax_DoForAllWithData");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetParentElement(pzElement, AX_LIST_TSUR_FACE, &pzTSur) != 0)
            return ax_Fail(acName, AX_ATTACH_FACE, "ax_GetFaceTSur");
        if (st_Attach(zRequest, pzTSur) != 0)
            return ax_Fail(acName, AX_ATTACH_FACE, "ax_AttachElementToGroup");
        return 0;
    }
    case AX_TYPE_SHELL:
        if (st_AttachWalk(zRequest, pzElement, AX_LIST_SHELL_TFACE, st_AttachTFaceFaceVisitor) != 0)
            return ax_Fail(acName, AX_ATTACH_SHELL, "ax_DoForAllWithData");
        return 0;
    case AX_TYPE_VOLUME:
        if (st_AttachWalk(zRequest, pzElement, AX_LIST_VOLUME_SHELL, st_AttachVisitor) != 0)
            return ax_Fail(acName, AX_ATTACH_VOLUME, "ax_DoForAllWithData");
        return 0;
    default: return ax_Fail(acName, AX_ATTACH_INVALID, "Invalid Element");
    }
}

int st_Attach(const st_AttachRequest& zRequest, AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_AttachElementToGroup";
    AX_ELEMENT* const pzBody = zRequest.pzBody;
    if (pzElement == nullptr)
        return 0;
    int iType = 0;
    if (!st_LiveType(pzElement, &iType))
        return ax_Fail(acName, AX_ATTACH_TYPE, "ax_GetElementType");
    int iListType = 0;
    if (ax_GetBodyElementListType(iType, &iListType) != 0)
        return ax_Fail(acName, AX_ATTACH_LIST_TYPE, "ax_GetBodyElementListType");
    AX_ELEMENT* pzParent = nullptr;
    if (ax_GetParentElement(pzElement, iListType, &pzParent) != 0)
        return ax_Fail(acName, AX_ATTACH_PARENT, "ax_GetParentElement");
    // An element of another body is left alone with everything below it.
    if (pzParent != nullptr && pzParent != pzBody)
        return AX_ATTACH_FOREIGN;
    if (pzBody != nullptr) {
        if (pzParent == nullptr && ax_PushBack(pzElement, pzBody, iListType) != 0)
            return ax_Fail(acName, AX_ATTACH_PUSH, "ax_PushBack");
        // An element that the body took with the element above it stands
        // in its list already, numbered by the object model: it gets its
        // id back and its entry in the table too.
        zRequest.pzIds->Restore(pzElement);
        if (zRequest.pzStale->Mend(pzBody, pzElement) != 0 || ax_AddElementToIndexTable(pzBody, pzElement) != 0)
            return ax_Fail(acName, AX_ATTACH_INDEX, "ax_AddElementToIndexTable");
    }
    return st_AttachDependents(acName, zRequest, pzElement, iType);
}

// ---- Detaching and collecting ----

struct st_DetachRequest {
    bool bRemove;
    AX_ELEMENT* pzSourceBody;
    std::vector<AX_ELEMENT*>* pvCollector;
};

int st_Detach(AX_ELEMENT* pzElement, const st_DetachRequest* pzInfo);

int st_DetachVisitor(AX_ELEMENT* pzElement, int64_t lInfo)
{
    return st_Detach(pzElement, reinterpret_cast<const st_DetachRequest*>(lInfo));
}
int st_DetachParentVisitor(AX_ELEMENT* pzElement, int64_t lInfo, int iListType)
{
    AX_ELEMENT* pzLead = st_ParentIn(pzElement, iListType);
    return pzLead != nullptr ? st_Detach(pzLead, reinterpret_cast<const st_DetachRequest*>(lInfo)) : 0;
}
int st_DetachUvcEdgeVisitor(AX_ELEMENT* pzUvc, int64_t lInfo)
{
    return st_DetachParentVisitor(pzUvc, lInfo, AX_LIST_EDGE_UVC);
}
int st_DetachTFaceFaceVisitor(AX_ELEMENT* pzTFace, int64_t lInfo)
{
    return st_DetachParentVisitor(pzTFace, lInfo, AX_LIST_FACE_TFACE);
}

int st_DetachWalk(const st_DetachRequest* pzInfo, AX_ELEMENT* pzParent, int iListType,
                  AX_LIST_VISITOR_WITH_DATA pfVisitor)
{
    return ax_DoForAllWithData(pzParent, iListType, pfVisitor, AX_WALK_LOG_AND_GO_ON,
                               reinterpret_cast<int64_t>(pzInfo));
}

int st_DetachDependents(const char* acName, AX_ELEMENT* pzElement, int iType, const st_DetachRequest* pzInfo)
{
    switch (iType) {
    case AX_TYPE_VERTEX:
    case AX_TYPE_TSUR: return 0;
    case AX_TYPE_EDGE: {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (!st_EdgeVertices(pzElement, &pzStart, &pzEnd))
            return ax_Fail(acName, AX_DETACH_EDGE, "ax_GetEdgeVertices");
        if (st_Detach(pzStart, pzInfo) != 0 || (pzEnd != pzStart && st_Detach(pzEnd, pzInfo) != 0))
            return ax_Fail(acName, AX_DETACH_EDGE, "st_DetachElementFromGroup");
        return 0;
    }
    case AX_TYPE_LOOP:
        if (st_DetachWalk(pzInfo, pzElement, AX_LIST_LOOP_UVC, st_DetachUvcEdgeVisitor) != 0)
            return ax_Fail(acName, AX_DETACH_LOOP, "ax_DoForAllWithData");
        return 0;
    case AX_TYPE_FACE: {
        if (st_DetachWalk(pzInfo, pzElement, AX_LIST_FACE_LOOP, st_DetachVisitor) != 0)
            return ax_Fail(acName, AX_DETACH_FACE, "ax_DoForAllWithData");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetParentElement(pzElement, AX_LIST_TSUR_FACE, &pzTSur) != 0)
            return ax_Fail(acName, AX_DETACH_FACE, "ax_GetFaceTSur");
        if (st_Detach(pzTSur, pzInfo) != 0)
            return ax_Fail(acName, AX_DETACH_FACE, "st_DetachElementFromGroup");
        return 0;
    }
    case AX_TYPE_SHELL:
        if (st_DetachWalk(pzInfo, pzElement, AX_LIST_SHELL_TFACE, st_DetachTFaceFaceVisitor) != 0)
            return ax_Fail(acName, AX_DETACH_SHELL, "ax_DoForAllWithData");
        return 0;
    case AX_TYPE_VOLUME:
        if (st_DetachWalk(pzInfo, pzElement, AX_LIST_VOLUME_SHELL, st_DetachVisitor) != 0)
            return ax_Fail(acName, AX_DETACH_VOLUME, "ax_DoForAllWithData");
        return 0;
    default: return ax_Fail(acName, AX_DETACH_INVALID, "Invalid Element");
    }
}

int st_Detach(AX_ELEMENT* pzElement, const st_DetachRequest* pzInfo)
{
    static const char* const acName = "st_DetachElementFromGroup";
    if (pzInfo == nullptr)
        AX_RAISE("pzInfo != 0");
    if (pzElement == nullptr)
        return 0;
    int iType = 0;
    if (!st_LiveType(pzElement, &iType))
        return ax_Fail(acName, AX_DETACH_TYPE, "ax_GetElementType");
    int iListType = 0;
    if (ax_GetBodyElementListType(iType, &iListType) != 0)
        return ax_Fail(acName, AX_DETACH_LIST_TYPE, "ax_GetBodyElementListType");
    AX_ELEMENT* pzParent = nullptr;
    if (ax_GetParentElement(pzElement, iListType, &pzParent) != 0)
        return ax_Fail(acName, AX_DETACH_PARENT, "ax_GetParentElement");
    if (pzParent == nullptr)
        return 0;
    if (pzInfo->pzSourceBody != nullptr && pzParent != pzInfo->pzSourceBody)
        return AX_DETACH_FOREIGN;
    if (pzInfo->bRemove) {
        int fEmpty = 0;
        if (ax_RemoveFromList(pzElement, iListType, &fEmpty) != 0)
            return ax_Fail(acName, AX_DETACH_REMOVE, "ax_RemoveFromList");
        if (ax_DeleteElementFromIndexTable(pzParent, pzElement) > 0)
            return ax_Fail(acName, AX_DETACH_INDEX, "ax_DeleteElementFromIndexTable");
    }
    if (pzInfo->pvCollector != nullptr)
        pzInfo->pvCollector->push_back(pzElement);
    return st_DetachDependents(acName, pzElement, iType, pzInfo);
}

int st_DetachEntry(const char* acName, AX_ELEMENT* pzSourceBody, AX_ELEMENT* pzElement,
                   const st_DetachRequest& zInfo)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DETACH_FOREIGN), [&] {
        if (!st_IsBodyOrNull(pzSourceBody))
            return ax_Fail(acName, AX_DETACH_BAD_BODY, "Invalid body");
        return st_Detach(pzElement, &zInfo);
    });
}

} // namespace

int ax_GetBodyElementListType(int iElementType, int* piListType)
{
    static const char* const acName = "ax_GetBodyElementListType";
    if (piListType == nullptr)
        return ax_Fail(acName, AX_LIST_TYPE_NULL, "NULL pointer");
    for (const st_ListOfType& z : s_azBodyList) {
        if (z.iType == iElementType) {
            *piListType = z.iListType;
            return 0;
        }
    }
    return ax_Fail(acName, AX_LIST_TYPE_INVALID, "Invalid Element");
}

int ax_AttachElementToGroup(AX_ELEMENT* pzBody, AX_ELEMENT* pzElement)
{
    static const char* const acName = "ax_AttachElementToGroup";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_ATTACH_FOREIGN), [&] {
        if (!st_IsBodyOrNull(pzBody))
            return ax_Fail(acName, AX_ATTACH_BAD_BODY, "Invalid body");
        const st_KeptIds zIds(pzElement);
        st_StaleEntries zStale;
        const st_AttachRequest zRequest{pzBody, &zIds, &zStale};
        return st_Attach(zRequest, pzElement);
    });
}

int ax_DetachElementFromGroup(AX_ELEMENT* pzSourceBody, AX_ELEMENT* pzElement)
{
    const st_DetachRequest zInfo{true, pzSourceBody, nullptr};
    return st_DetachEntry("ax_DetachElementFromGroup", pzSourceBody, pzElement, zInfo);
}

int ax_CollectDetacheeElementFromGroup(AX_ELEMENT* pzSourceBody, AX_ELEMENT* pzElement,
                                       std::vector<AX_ELEMENT*>* pvCollector)
{
    const st_DetachRequest zInfo{false, pzSourceBody, pvCollector};
    return st_DetachEntry("ax_CollectDetacheeElementFromGroup", pzSourceBody, pzElement, zInfo);
}
