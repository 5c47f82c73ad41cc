#include "vuq_simplify/framework/KspBodyCopyGuard.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/sp_EdgeUseCensus.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyAttributeRelationInBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckFaceInOuterShell.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteEmptyVolumeAndShellInBody.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace vuq {

namespace {

const char* const kName = "KspBodyCopyGuard";
const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// The lists whose elements get their former ids back.
const int kaiIdList[] = {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE,  AX_LIST_BODY_TSUR,  AX_LIST_BODY_LOOP,
                         AX_LIST_BODY_FACE,   AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME};

AX_ELEMENT* Elem(_AX_BODY* pzBody) { return reinterpret_cast<AX_ELEMENT*>(pzBody); }

// The children of a list, taken out of the kernel's array; empty when the
// list cannot be read.
std::vector<AX_ELEMENT*> All(AX_ELEMENT* pzParent, int iList)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    std::vector<AX_ELEMENT*> v;
    if (ax_GetAllElement(pzParent, iList, &n, &apz) == 0 && apz != nullptr && n > 0)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// Keeps the caller's current body across the guard's own work.
class KeepCurrentBody {
public:
    KeepCurrentBody()
    {
        if (ax_GetCurrentBody(&m_pz) != 0)
            m_pz = nullptr;
    }
    KeepCurrentBody(const KeepCurrentBody&) = delete;
    KeepCurrentBody& operator=(const KeepCurrentBody&) = delete;
    ~KeepCurrentBody()
    {
        if (m_pz != nullptr)
            ax_SetCurrentBody(m_pz);
        else
            ax_ClearCurrentBodyForVuqInternalUse();
    }

private:
    _AX_BODY* m_pz = nullptr;
};

} // namespace

KspBodyCopyGuard::KspBodyCopyGuard(_AX_BODY* pzBody) : m_pzBody(pzBody)
{
    // A copy stopped half-way would later be given back as the body.
    KspInterruptHold zHold;
    KeepCurrentBody zCurrent;
    m_zBefore = Read(pzBody);
    m_zListing = List(pzBody);
    if (ax_addbdy(0, -1, -1, &m_pzCopy) != 0 || m_pzCopy == nullptr)
        throw KxuRuntimeErrorWithMsg("ax_addbdy", __FILE__, __LINE__);
    if (ax_CopyBodyAllEntity(pzBody, m_pzCopy, kIdentity, nullptr, 1, 0, 0) != 0) {
        ax_DeleteBodyCompulsory(&m_pzCopy);
        m_pzCopy = nullptr;
        throw KxuRuntimeErrorWithMsg("ax_CopyBodyAllEntity", __FILE__, __LINE__);
    }
    std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> vCarried;
    CarryAttributes(pzBody, m_pzCopy, &vCarried);
    for (const auto& z : vCarried) {
        int32_t iId = -1;
        ax_getidx(z.first, &iId);
        m_mCarriedId[z.second] = iId;
    }
}

KspBodyCopyGuard::~KspBodyCopyGuard()
{
    // The guard gives back what a stopped run left: the host's stop, still
    // standing, must not stop the walks that empty the body and copy it
    // back half-way, which left the caller's body empty.
    KspInterruptHold zHold;
    KeepCurrentBody zCurrent;
    if (!m_bSettled)
        Restore();
    if (m_pzCopy != nullptr) {
        const int iRc = ax_DeleteBodyCompulsory(&m_pzCopy);
        if (iRc != 0)
            ax_ErrorClear(kName, iRc, "ax_DeleteBodyCompulsory", __FILE__, __LINE__);
    }
}

int KspBodyCopyGuard::SettleDone()
{
    KspInterruptHold zHold;
    m_bSettled = true;
    const Soundness z = Read(m_pzBody);
    const bool bSound = z.nManyUse <= m_zBefore.nManyUse && z.nSameWay <= m_zBefore.nSameWay &&
                        z.nShell == m_zBefore.nShell && (m_zBefore.nFree > 0 || z.nFree == 0);
    if (bSound)
        return 0;
    KeepCurrentBody zCurrent;
    return Restore() == 0 ? 1 : 99;
}

KspBodyCopyGuard::Soundness KspBodyCopyGuard::Read(_AX_BODY* pzBody)
{
    Soundness z;
    z.nShell = static_cast<int>(All(Elem(pzBody), AX_LIST_BODY_SHELL).size());
    const SpEdgeUseCensus zUses = sp_CountEdgeUses(Elem(pzBody));
    z.nFree = zUses.nFree;
    z.nManyUse = zUses.nOverUsed;
    z.nSameWay = zUses.nSameWay;
    return z;
}

// Empties the body (its S-brep, attributes, faces, edges, vertices, trimmed
// surfaces, shells and volumes) and copies the kept copy back into it.
int KspBodyCopyGuard::Restore()
{
    return KXU_GUARD_RC(kName, 99, [&] {
        if (m_pzCopy == nullptr)
            return 0;
        AX_ELEMENT* const pz = Elem(m_pzBody);
        ax_DeleteAllSbrepElementsInBody(pz);
        // Deleting an attribute may take related ones with it: each is
        // looked for among those still there.
        for (AX_ELEMENT* pzAttr : All(pz, AX_LIST_BODY_ATTRIBUTE)) {
            const std::vector<AX_ELEMENT*> vLive = All(pz, AX_LIST_BODY_ATTRIBUTE);
            if (std::find(vLive.begin(), vLive.end(), pzAttr) != vLive.end())
                ax_delatr(&pzAttr);
        }
        for (AX_ELEMENT* pzFace : All(pz, AX_LIST_BODY_FACE))
            ax_delfac(0, pzFace);
        for (AX_ELEMENT* pzEdge : All(pz, AX_LIST_BODY_EDGE))
            ax_dlegal(pzEdge);
        for (AX_ELEMENT* pzVertex : All(pz, AX_LIST_BODY_VERTEX))
            ax_delvtx(&pzVertex);
        for (AX_ELEMENT* pzTSur : All(pz, AX_LIST_BODY_TSUR))
            ax_deltsr(pzTSur);
        ax_DeleteEmptyVolumeAndShellInBody(m_pzBody);
        // What could not be deleted would stand beside the copy.
        for (const int iList : {AX_LIST_BODY_FACE, AX_LIST_BODY_EDGE, AX_LIST_BODY_VERTEX, AX_LIST_BODY_SHELL})
            if (!All(pz, iList).empty())
                throw KxuRuntimeErrorWithMsg("the body could not be emptied", __FILE__, __LINE__);
        if (ax_CopyBodyAllEntity(m_pzCopy, m_pzBody, kIdentity, nullptr, 1, 0, 0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CopyBodyAllEntity", __FILE__, __LINE__);
        Renumber();
        std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> vCarried;
        CarryAttributes(m_pzCopy, m_pzBody, &vCarried);
        for (const auto& z : vCarried) {
            const auto it = m_mCarriedId.find(z.first);
            if (it != m_mCarriedId.end() && it->second >= 0)
                if (const int iRc = ax_setidx(z.second, it->second))
                    ax_ErrorClear(kName, iRc, "ax_setidx", __FILE__, __LINE__);
        }
        return 0;
    });
}

namespace {

void AppendPoint(AX_ELEMENT* pzVertex, std::vector<double>* pv)
{
    double ad[3] = {0, 0, 0};
    if (pzVertex != nullptr)
        ax_GetVertexGeometry(pzVertex, ad);
    pv->insert(pv->end(), ad, ad + 3);
}

// Coordinates of the edge's ends, start first.
std::vector<double> EdgeKey(AX_ELEMENT* pzEdge)
{
    std::vector<double> v;
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd);
    AppendPoint(pzStart, &v);
    AppendPoint(pzEnd, &v);
    return v;
}

// The sorted keys of the children, one after another.
template <class F>
std::vector<double> Joined(const std::vector<AX_ELEMENT*>& vChild, F fKey)
{
    std::vector<std::vector<double>> vKey;
    for (AX_ELEMENT* pz : vChild)
        vKey.push_back(fKey(pz));
    std::sort(vKey.begin(), vKey.end());
    std::vector<double> v;
    for (const std::vector<double>& k : vKey)
        v.insert(v.end(), k.begin(), k.end());
    return v;
}

std::vector<double> LoopKey(AX_ELEMENT* pzLoop)
{
    return Joined(All(pzLoop, AX_LIST_LOOP_UVC), [](AX_ELEMENT* pzUvc) {
        AX_ELEMENT* pzEdge = nullptr;
        ax_GetUvcEdge(pzUvc, &pzEdge);
        return pzEdge != nullptr ? EdgeKey(pzEdge) : std::vector<double>();
    });
}

std::vector<double> FaceKey(AX_ELEMENT* pzFace) { return Joined(All(pzFace, AX_LIST_FACE_LOOP), LoopKey); }

// Shells and volumes keep their order: a body has few, and the copy makes
// them in the order it meets them.
std::vector<double> KeyOf(int iList, AX_ELEMENT* pz, size_t iAt)
{
    switch (iList) {
    case AX_LIST_BODY_VERTEX: {
        std::vector<double> v;
        AppendPoint(pz, &v);
        return v;
    }
    case AX_LIST_BODY_EDGE:
        return EdgeKey(pz);
    case AX_LIST_BODY_LOOP:
        return LoopKey(pz);
    case AX_LIST_BODY_FACE:
        return FaceKey(pz);
    case AX_LIST_BODY_TSUR:
        return Joined(All(pz, AX_LIST_TSUR_FACE), FaceKey);
    default:
        return {static_cast<double>(iAt)};
    }
}

} // namespace

KspBodyCopyGuard::Listing KspBodyCopyGuard::List(_AX_BODY* pzBody)
{
    Listing z;
    for (const int iList : kaiIdList) {
        std::map<Key, std::deque<int32_t>> m;
        size_t iAt = 0;
        for (AX_ELEMENT* pz : All(Elem(pzBody), iList)) {
            int32_t iId = -1;
            ax_getidx(pz, &iId);
            m[KeyOf(iList, pz, iAt++)].push_back(iId);
        }
        z.push_back(std::move(m));
    }
    return z;
}

// The copy made afresh numbers its elements above the body's largest ids:
// each takes back the id of the original at its place (elements at one
// place in the order they come); one without such an original keeps its
// new id.
void KspBodyCopyGuard::Renumber()
{
    Listing zOld = m_zListing;
    for (size_t i = 0; i < zOld.size(); ++i) {
        size_t iAt = 0;
        for (AX_ELEMENT* pz : All(Elem(m_pzBody), kaiIdList[i])) {
            auto it = zOld[i].find(KeyOf(kaiIdList[i], pz, iAt++));
            if (it == zOld[i].end() || it->second.empty())
                continue;
            if (const int iRc = ax_setidx(pz, it->second.front()))
                ax_ErrorClear(kName, iRc, "ax_setidx", __FILE__, __LINE__);
            it->second.pop_front();
        }
    }
}

void KspBodyCopyGuard::CarryAttributes(_AX_BODY* pzFrom, _AX_BODY* pzTo,
                                          std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>>* pvCopy)
{
    // The body copy copies an attribute kind always or never: a kind that
    // the copy has none of is carried here.
    std::map<int, int> mInTo;
    for (AX_ELEMENT* pzAttr : All(Elem(pzTo), AX_LIST_BODY_ATTRIBUTE)) {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) == 0)
            ++mInTo[iType];
    }
    std::vector<AX_ELEMENT*> vCarry;
    for (AX_ELEMENT* pzAttr : All(Elem(pzFrom), AX_LIST_BODY_ATTRIBUTE)) {
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) == 0 && mInTo.count(iType) == 0)
            vCarry.push_back(pzAttr);
    }
    if (vCarry.empty())
        return;
    KelAutoMappingArrayPtr zMapping;
    if (zMapping.Init() != 0) {
        ax_ErrorClear(kName, 1, "ax_InitMappingArray", __FILE__, __LINE__);
        return;
    }
    // The copies are found by place, as the renumbering finds them.
    static const struct {
        int iList;
        AX_MAPPING_ARRAY::Kind eKind;
    } azList[] = {{AX_LIST_BODY_VOLUME, AX_MAPPING_ARRAY::VOLUME}, {AX_LIST_BODY_FACE, AX_MAPPING_ARRAY::FACE},
                  {AX_LIST_BODY_TSUR, AX_MAPPING_ARRAY::TSUR},     {AX_LIST_BODY_EDGE, AX_MAPPING_ARRAY::EDGE},
                  {AX_LIST_BODY_VERTEX, AX_MAPPING_ARRAY::VERTEX}};
    for (const auto& zList : azList) {
        std::map<Key, std::deque<AX_ELEMENT*>> mTo;
        size_t iAt = 0;
        for (AX_ELEMENT* pz : All(Elem(pzTo), zList.iList))
            mTo[KeyOf(zList.iList, pz, iAt++)].push_back(pz);
        iAt = 0;
        for (AX_ELEMENT* pz : All(Elem(pzFrom), zList.iList)) {
            const auto it = mTo.find(KeyOf(zList.iList, pz, iAt++));
            if (it == mTo.end() || it->second.empty())
                continue;
            zMapping.Get()->Insert(zList.eKind, pz, it->second.front());
            it->second.pop_front();
        }
    }
    for (AX_ELEMENT* pzAttr : vCarry) {
        AX_ELEMENT* pzCopy = nullptr;
        if (const int iRc = ax_CopyAttribute2(pzAttr, Elem(pzTo), nullptr, &pzCopy)) {
            ax_ErrorClear(kName, iRc, "ax_CopyAttribute2", __FILE__, __LINE__);
            continue;
        }
        zMapping.Get()->Insert(AX_MAPPING_ARRAY::ATTRIBUTE, pzAttr, pzCopy);
        pvCopy->emplace_back(pzAttr, pzCopy);
    }
    for (const auto& z : *pvCopy) {
        if (const int iRc = ax_CopyAttributeRelationInBody(z.first, zMapping.Get()))
            ax_ErrorClear(kName, iRc, "ax_CopyAttributeRelationInBody", __FILE__, __LINE__);
        if (const int iRc = ax_LimitAttributeRelationInBody(z.second, zMapping.Get()))
            ax_ErrorClear(kName, iRc, "ax_LimitAttributeRelationInBody", __FILE__, __LINE__);
    }
}

} // namespace vuq
