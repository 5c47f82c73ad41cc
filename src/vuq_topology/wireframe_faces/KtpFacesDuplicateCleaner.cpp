#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"

#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/illegal_face/ax_ConnectTanCrvInFaces.h"
#include "vuq_topology/illegal_face/ax_SplitVertexByLoops.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <set>

#define ST_THROW(callee) throw KxuRuntimeErrorWithMsg((callee), __FILE__, __LINE__)

namespace {

const char* const CLASS_NAME = "KtpFacesDuplicateCleaner";

// An ax_calloc array as a vector; the array is freed.
std::vector<AX_ELEMENT*> st_Take(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v;
    if (apz != nullptr)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

std::vector<AX_ELEMENT*> st_ElementsOf(AX_ELEMENT* pzAttr)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAttrAllElements(pzAttr, &n, &apz) != 0)
        ST_THROW("ax_GetAttrAllElements");
    return st_Take(n, apz);
}

std::vector<AX_ELEMENT*> st_GroupsOf(AX_ELEMENT* pzElement)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    Ax_GetTempElementGroup(pzElement, &n, &apz);
    return st_Take(n, apz);
}

// A vector handed to the caller as an ax_calloc array (none when empty).
AX_ELEMENT** st_Give(const std::vector<AX_ELEMENT*>& v)
{
    if (v.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(v.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        ST_THROW("ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    for (size_t i = 0; i < v.size(); ++i)
        apz[i] = v[i];
    return apz;
}

void st_DeleteGroup(AX_ELEMENT* pzAttr)
{
    if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
        ax_Warn(CLASS_NAME, 99, "ax_delatr");
}

std::set<int32_t>& st_IdSet(void* pv, const char* acCheck)
{
    if (pv == nullptr)
        throw KxuRuntimeError(acCheck, __FILE__, __LINE__);
    return *static_cast<std::set<int32_t>*>(pv);
}

int32_t st_IdOf(AX_ELEMENT* pzElement)
{
    int32_t iId = 0;
    if (ax_getidx(pzElement, &iId) != 0)
        ST_THROW("ax_getidx");
    return iId;
}

} // namespace

KtpFacesDuplicateCleaner::KtpFacesDuplicateCleaner(
    double dTol, const double adMeshTol[2], bool bCleanOrgFace, bool bCheckDirection, bool bSkipExactClean,
    const ElementSet* psetGivenDupFaceWithSameDir, const std::vector<AX_ELEMENT*>& vecOrgFace,
    const ElementSet& setLimitedFace, const FacePairs& vecPairFace, AX_ELEMENT* pzAttrToRemovePriority,
    int fMergeOption, const AX_MATERIAL_COLOR* pColorOfDupFace, const AX_MATERIAL_COLOR* pColorOfOtherPart)
    : m_dTol(dTol),
      m_adMeshTol{adMeshTol != nullptr ? adMeshTol[0] : 0.0, adMeshTol != nullptr ? adMeshTol[1] : 0.0},
      m_bCleanOrgFace(bCleanOrgFace),
      m_bCheckDirection(bCheckDirection || bCleanOrgFace),
      m_bSkipExactClean(bSkipExactClean),
      m_pzAttrToRemovePriority(pzAttrToRemovePriority),
      m_fMergeOption(!bCleanOrgFace && fMergeOption != EXTRACT_PARTLY_DUPLICATE_FACE ? REMOVE_DUPLICATE_FACE
                                                                                   : fMergeOption),
      m_pColorOfDupFace(pColorOfDupFace),
      m_pColorOfOtherPart(pColorOfOtherPart),
      m_zMergeShellFlag(2)
{
    KXU_GUARD("KtpFacesDuplicateCleaner::KtpFacesDuplicateCleaner", [&] {
        try {
            Build(psetGivenDupFaceWithSameDir, vecOrgFace, setLimitedFace, vecPairFace);
        } catch (...) {
            // No destructor runs for a constructor that throws: the copies and
            // groups made so far go now, so the body keeps only its originals.
            Discard();
            throw;
        }
    });
}

void KtpFacesDuplicateCleaner::Build(const ElementSet* psetGivenDupFaceWithSameDir,
                                     const std::vector<AX_ELEMENT*>& vecOrgFace, const ElementSet& setLimitedFace,
                                     const FacePairs& vecPairFace)
{
    if (m_pMappingArray.Init() != 0)
        ST_THROW("ax_InitMappingArray");
    if (psetGivenDupFaceWithSameDir != nullptr)
        m_setGivenDupFaceWithSameDirAttr.insert(psetGivenDupFaceWithSameDir->begin(),
                                                psetGivenDupFaceWithSameDir->end());
    const int nFace = static_cast<int>(vecOrgFace.size());
    KXU_ASSERT(nFace > 0);

    AX_MAPPING_ARRAY* pzMapping = m_pMappingArray.Get();
    std::map<AX_ELEMENT*, AX_ELEMENT*> mapOrgToCopy;
    for (AX_ELEMENT* pzFace : vecOrgFace) {
        AX_ELEMENT* pzCopy = nullptr;
        if (m_fMergeOption == EXTRACT_PARTLY_DUPLICATE_FACE) {
            if (ax_CopyFace(pzFace, 0, nullptr, 0, pzMapping, &pzCopy) != 0 || pzCopy == nullptr) {
                ax_ErrorPushHere("KtpFacesDuplicateCleaner::KtpFacesDuplicateCleaner", 99, "ax_CopyFace");
                ST_THROW("ax_CopyFace");
            }
        } else {
            pzCopy = Ax_CopyFaceAndCreateMappingArray(pzFace, pzMapping, 0, 0);
        }
        AX_ELEMENT* pzCopiedFaceAttr = nullptr;
        AX_ELEMENT* pzOrgFaceAttr = nullptr;
        try {
            if (ax_CopyNonAssemblyAttribute(pzFace, pzCopy) != 0)
                ST_THROW("ax_CopyNonAssemblyAttribute");
            pzCopiedFaceAttr = st_GetTempFaceGroup(pzCopy, m_mapFaceIdToAttr);
            pzOrgFaceAttr = st_GetTempFaceGroup(pzFace, m_mapFaceIdToAttr);
        } catch (...) {
            // Not tracked yet: the copy would stay behind.
            ax_dlfcal(0, pzCopy);
            throw;
        }
        if (pzCopiedFaceAttr == nullptr || pzOrgFaceAttr == nullptr) {
            ax_ErrorPushHere(CLASS_NAME, 99,
                             pzCopiedFaceAttr == nullptr ? "pzCopiedFaceAttr is NULL" : "pzOrgFaceAttr is NULL");
            // A copy no group tracks would never be taken away again.
            if (ax_dlfcal(0, pzCopy) != 0)
                ax_Warn(CLASS_NAME, 99, "ax_dlfcal");
            continue;
        }
        m_mapNewToOrgFaceAttr[pzCopiedFaceAttr] = pzOrgFaceAttr;
        if (setLimitedFace.count(pzFace) != 0)
            m_setLimitedNewFaceAttr.insert(pzCopiedFaceAttr);
        mapOrgToCopy[pzFace] = pzCopy;
    }

    // Boundary edges of the originals and their copies.
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    std::vector<AX_ELEMENT*> vpzFace(vecOrgFace);
    if (ax_GetBoundaryEdgesOfConnectedFaces2(nFace, vpzFace.data(), 0, &nEdge, &apzEdge, nullptr) != 0)
        ST_THROW("ax_GetBoundaryEdgesOfConnectedFaces2");
    for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge)) {
        AX_ELEMENT* pzCopy = pzMapping->Find(AX_MAPPING_ARRAY::EDGE, pzEdge);
        if (pzCopy == nullptr)
            continue;
        AX_ELEMENT* pzOrgEdgeAttr = Ax_CreateTempEdgeGroup(pzEdge);
        AX_ELEMENT* pzNewEdgeAttr = nullptr;
        try {
            pzNewEdgeAttr = Ax_CreateTempEdgeGroup(pzCopy);
        } catch (...) {
            st_DeleteGroup(pzOrgEdgeAttr);
            throw;
        }
        m_mapOrgToNewEdgeAttr[pzOrgEdgeAttr] = pzNewEdgeAttr;
    }

    // Partner faces, by the groups of their copies.
    for (const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair : vecPairFace) {
        auto it0 = mapOrgToCopy.find(zPair.first);
        auto it1 = mapOrgToCopy.find(zPair.second);
        AX_ELEMENT* pzAttr0 = it0 != mapOrgToCopy.end() ? st_GetTempFaceGroup(it0->second, m_mapFaceIdToAttr) : nullptr;
        AX_ELEMENT* pzAttr1 = it1 != mapOrgToCopy.end() ? st_GetTempFaceGroup(it1->second, m_mapFaceIdToAttr) : nullptr;
        if (pzAttr0 == nullptr || pzAttr1 == nullptr) {
            ax_ErrorPushHere(CLASS_NAME, 99, pzAttr0 == nullptr ? "pzAttr0 is NULL" : "pzAttr1 is NULL");
            continue;
        }
        m_vecPairFaceAttr.emplace_back(pzAttr0, pzAttr1);
    }
}

KtpFacesDuplicateCleaner::~KtpFacesDuplicateCleaner()
{
    Discard();
}

void KtpFacesDuplicateCleaner::Discard()
{
    KXU_GUARD_CLEAR("KtpFacesDuplicateCleaner::~KtpFacesDuplicateCleaner", "failed in destructor", [&] {
        if (m_fMergeOption != EXTRACT_PARTLY_DUPLICATE_FACE) {
            std::vector<AX_ELEMENT*> vpzNew;
            CollectNewFaceImpl(vpzNew, false);
            for (AX_ELEMENT* pzFace : vpzNew)
                if (ax_dlfcal(0, pzFace) != 0)
                    ax_Warn(CLASS_NAME, 99, "ax_dlfcal");
        }
        if (m_bCleanOrgFace && !m_bProcessed && CleanOrgFaces() != 0)
            ax_Warn(CLASS_NAME, 99, "CleanOrgFaces");
    });
    for (auto& z : m_mapFaceIdToAttr)
        st_DeleteGroup(z.second);
    m_mapFaceIdToAttr.clear();
    for (auto& z : m_mapOrgToNewEdgeAttr) {
        st_DeleteGroup(z.first);
        st_DeleteGroup(z.second);
    }
    m_mapOrgToNewEdgeAttr.clear();
    m_mapNewToOrgFaceAttr.clear();
    m_setLimitedNewFaceAttr.clear();
    m_vecPairFaceAttr.clear();
}

int KtpFacesDuplicateCleaner::DoAllProcess()
{
    return KXU_GUARD_RC("KtpFacesDuplicateCleaner::DoAllProcess", 99,
                        [&] { return AX_NOT_AVAILABLE("KtpFacesDuplicateCleaner::DoAllProcess"); });
}

void KtpFacesDuplicateCleaner::GetAllDupFaceWithSameDirSet(ElementSet& setGroup) const
{
    KXU_GUARD("KtpFacesDuplicateCleaner::GetAllDupFaceWithSameDirSet", [&] {
        setGroup.insert(m_setGivenDupFaceWithSameDirAttr.begin(), m_setGivenDupFaceWithSameDirAttr.end());
        setGroup.insert(m_setDupFaceWithSameDirAttr.begin(), m_setDupFaceWithSameDirAttr.end());
    });
}

void KtpFacesDuplicateCleaner::ExtractPartlyDupFace(ElementSet& setFace) const
{
    KXU_GUARD("KtpFacesDuplicateCleaner::ExtractPartlyDupFace", [&] {
        KXU_ASSERT(m_fMergeOption == EXTRACT_PARTLY_DUPLICATE_FACE);
        std::vector<AX_ELEMENT*> vpzNew;
        CollectNewFaceImpl(vpzNew, false);
        setFace.insert(vpzNew.begin(), vpzNew.end());
    });
}

void KtpFacesDuplicateCleaner::CollectNewFaceImpl(std::vector<AX_ELEMENT*>& vecFace, bool bLimited) const
{
    KXU_GUARD("KtpFacesDuplicateCleaner::CollectNewFaceImpl", [&] {
        vecFace.clear();
        for (const auto& z : m_mapNewToOrgFaceAttr) {
            if (bLimited && m_setLimitedNewFaceAttr.count(z.first) == 0)
                continue;
            const std::vector<AX_ELEMENT*> v = st_ElementsOf(z.first);
            vecFace.insert(vecFace.end(), v.begin(), v.end());
        }
    });
}

std::vector<AX_ELEMENT*> KtpFacesDuplicateCleaner::CollectNewFace() const
{
    std::vector<AX_ELEMENT*> v;
    CollectNewFaceImpl(v, false);
    return v;
}

void KtpFacesDuplicateCleaner::CollectOrgFace(std::vector<AX_ELEMENT*>& vecFace) const
{
    KXU_GUARD("KtpFacesDuplicateCleaner::CollectOrgFace", [&] {
        vecFace.clear();
        for (const auto& z : m_mapNewToOrgFaceAttr) {
            const std::vector<AX_ELEMENT*> v = st_ElementsOf(z.second);
            vecFace.insert(vecFace.end(), v.begin(), v.end());
        }
    });
}

AX_ELEMENT* KtpFacesDuplicateCleaner::GetOriginalFace(AX_ELEMENT* pzFace) const
{
    AX_ELEMENT* pzOrg = nullptr;
    KXU_GUARD_RC("KtpFacesDuplicateCleaner::GetOriginalFace", 99, [&] {
        for (AX_ELEMENT* pzGroup : st_GroupsOf(pzFace)) {
            auto it = m_mapNewToOrgFaceAttr.find(pzGroup);
            if (it == m_mapNewToOrgFaceAttr.end())
                continue;
            const std::vector<AX_ELEMENT*> v = st_ElementsOf(it->second);
            if (v.size() == 1)
                pzOrg = v[0];
            break;
        }
        return 0;
    });
    return pzOrg;
}

void KtpFacesDuplicateCleaner::GetEdgeAttribute(AX_ELEMENT* pzEdge, bool bOrg, int* pnAttr,
                                                AX_ELEMENT*** ppzAttr) const
{
    KXU_ASSERT(pnAttr != 0);
    *pnAttr = 0;
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    ElementSet setNew;
    if (!bOrg)
        for (const auto& z : m_mapOrgToNewEdgeAttr)
            setNew.insert(z.second);
    std::vector<AX_ELEMENT*> vpzFound;
    for (AX_ELEMENT* pzGroup : st_GroupsOf(pzEdge))
        if (bOrg ? m_mapOrgToNewEdgeAttr.count(pzGroup) != 0 : setNew.count(pzGroup) != 0)
            vpzFound.push_back(pzGroup);
    if (ppzAttr != nullptr)
        *ppzAttr = st_Give(vpzFound);
    *pnAttr = static_cast<int>(vpzFound.size());
}

void KtpFacesDuplicateCleaner::GetOrgEdgeAttribute(AX_ELEMENT* pzEdge, int* pnAttr, AX_ELEMENT*** ppzAttr) const
{
    KXU_GUARD("KtpFacesDuplicateCleaner::GetOrgEdgeAttribute", [&] { GetEdgeAttribute(pzEdge, true, pnAttr, ppzAttr); });
}

void KtpFacesDuplicateCleaner::GetNewEdgeAttribute(AX_ELEMENT* pzEdge, int* pnAttr, AX_ELEMENT*** ppzAttr) const
{
    KXU_GUARD("KtpFacesDuplicateCleaner::GetNewEdgeAttribute",
              [&] { GetEdgeAttribute(pzEdge, false, pnAttr, ppzAttr); });
}

AX_ELEMENT* KtpFacesDuplicateCleaner::st_GetTempFaceGroup(AX_ELEMENT* pzFace,
                                                         std::map<int32_t, AX_ELEMENT*>& mapFaceIdToAttr)
{
    return KXU_GUARD("KtpFacesDuplicateCleaner::st_GetTempFaceGroup", [&]() -> AX_ELEMENT* {
        int32_t iId = 0;
        if (ax_getidx(pzFace, &iId) != 0) {
            ax_ErrorPushHere("KtpFacesDuplicateCleaner::st_GetTempFaceGroup", 99, "ax_getidx");
            return nullptr;
        }
        auto it = mapFaceIdToAttr.find(iId);
        if (it != mapFaceIdToAttr.end())
            return it->second;
        AX_ELEMENT* pzGroup = Ax_CreateTempFaceGroup(pzFace);
        mapFaceIdToAttr[iId] = pzGroup;
        return pzGroup;
    });
}

int KtpFacesDuplicateCleaner::CleanOrgFaces()
{
    return KXU_GUARD_RC("KtpFacesDuplicateCleaner::CleanOrgFaces", 99, [&] {
        std::vector<AX_ELEMENT*> vpzOrg;
        CollectOrgFace(vpzOrg);
        if (vpzOrg.empty())
            return 0;
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllEdgeInFaces(static_cast<int>(vpzOrg.size()), vpzOrg.data(), &nEdge, &apzEdge) != 0)
            ST_THROW("ax_CollectAllEdgeInFaces");
        // Each end once, in id order; an edge without vertices adds none.
        ElementSet setVertex;
        for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge)) {
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                ST_THROW("ax_GetEdgeVertices");
            for (AX_ELEMENT* pzVertex : {pzStart, pzEnd})
                if (pzVertex != nullptr)
                    setVertex.insert(pzVertex);
        }
        for (AX_ELEMENT* pzVertex : setVertex)
            if (ax_SplitVertexByLoopsInVertex(pzVertex) != 0)
                ST_THROW("ax_SplitVertexByLoopsInVertex");
        if (ax_ConnectTanCrvInFaces(static_cast<int>(vpzOrg.size()), vpzOrg.data()) != 0)
            ST_THROW("ax_ConnectTanCrvInFaces");
        return 0;
    });
}

int KtpFacesDuplicateCleaner::FaceModifyCB(AX_ELEMENT* pzFace, void* psetModifiedFaceIdentifiers)
{
    return KXU_GUARD_RC("KtpFacesDuplicateCleaner::FaceModifyCB", 99, [&] {
        st_IdSet(psetModifiedFaceIdentifiers, "psetModifiedFaceIdentifiers != 0").insert(st_IdOf(pzFace));
        return 0;
    });
}

int KtpFacesDuplicateCleaner::VertexModifyCB(AX_ELEMENT* pzVertex, void* psetModifiedEdgeIdentifiers)
{
    return KXU_GUARD_RC("KtpFacesDuplicateCleaner::VertexModifyCB", 99, [&] {
        std::set<int32_t>& setId = st_IdSet(psetModifiedEdgeIdentifiers, "psetModifiedEdgeIdentifiers != 0");
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_GetVertexAllEdge(pzVertex, &nEdge, &apzEdge) != 0)
            ST_THROW("ax_GetVertexAllEdge");
        for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge))
            setId.insert(st_IdOf(pzEdge));
        return 0;
    });
}

int KtpFacesDuplicateCleaner::st_EdgeModifyCBImpl(AX_ELEMENT* pzEdge, bool bKeepVertexless,
                                                  void* psetModifiedEdgeIdentifiers)
{
    return KXU_GUARD_RC("KtpFacesDuplicateCleaner::st_EdgeModifyCBImpl", 99, [&] {
        std::set<int32_t>& setId = st_IdSet(psetModifiedEdgeIdentifiers, "psetModifiedEdgeIdentifiers != 0");
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            ST_THROW("ax_GetEdgeVertices");
        if (bKeepVertexless && pzStart == nullptr && pzEnd == nullptr) {
            setId.insert(st_IdOf(pzEdge));
            return 0;
        }
        if (pzStart != nullptr && VertexModifyCB(pzStart, &setId) != 0)
            ST_THROW("VertexModifyCB");
        if (pzEnd != nullptr && pzEnd != pzStart && VertexModifyCB(pzEnd, &setId) != 0)
            ST_THROW("VertexModifyCB");
        return 0;
    });
}

int KtpFacesDuplicateCleaner::EdgeModifyCB(AX_ELEMENT* pzEdge, void* psetModifiedEdgeIdentifiers)
{
    return st_EdgeModifyCBImpl(pzEdge, false, psetModifiedEdgeIdentifiers);
}

int KtpFacesDuplicateCleaner::EdgeModifyCBWithVertexlessEdge(AX_ELEMENT* pzEdge, void* psetModifiedEdgeIdentifiers)
{
    return st_EdgeModifyCBImpl(pzEdge, true, psetModifiedEdgeIdentifiers);
}

void KtpFacesDuplicateCleaner::CleanFacesDuplicateExactly(bool& bProcessed)
{
    bProcessed = false;
    KXU_GUARD("KtpFacesDuplicateCleaner::CleanFacesDuplicateExactly", [&] {
        AX_NOT_AVAILABLE("KtpFacesDuplicateCleaner::CleanFacesDuplicateExactly");
        ST_THROW("not available yet");
    });
}
