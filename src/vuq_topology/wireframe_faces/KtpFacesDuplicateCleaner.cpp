/*
 * Works on copies of a set of faces to find and treat those that coincide. Build copies each face
 * and ties copy and original together through temporary groups, which the maps hold and later
 * steps use to get from one to the other. CleanFacesDuplicateExactly compares the copies pairwise,
 * notes what is to become of each duplicate, and only then stitches, deletes or paints. Discard,
 * run by the destructor and by a failing constructor, deletes the copies except in extract mode,
 * and the groups after them. Callbacks gather ids of changed faces and edges in a caller's set.
 */
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"

#include "vuq_topology/curve_projection/ax_GetFaceTFaceNormalVector.h"
#include "vuq_topology/curve_projection/ax_GetSamplePntOnFace.h"
#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_topology/face_shell_check/KtpTempElementGroupAutoRemover.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/wireframe_faces/ax_Check2FaceDuplicateExactly.h"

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
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <iterator>
#include <set>

#define ST_THROW(callee) throw KxuRuntimeErrorWithMsg((callee), __FILE__, __LINE__)

namespace {

const char* const CLASS_NAME = "KtpFacesDuplicateCleaner";

// The model tolerances a stitching works with.
enum : int { TOL_DISTANCE = 0, TOL_EDIT = 5, TOL_MERGE = 6 };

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

// Accepts null and only warns on failure, so a cleanup can go on to the next group. The pointer is
// a local copy and the caller's own is not reset, which is why Discard clears its maps afterwards.
void st_DeleteGroup(AX_ELEMENT* pzAttr)
{
    if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
        ax_Warn(CLASS_NAME, 99, "ax_delatr");
}

// The callbacks receive their set as an untyped pointer. Null is refused with the text of the
// check, but a pointer to anything other than a std::set of int32_t cannot be noticed here and
// would be undefined behaviour.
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

// Settles the mode before any copying. Cleaning the originals forces the direction check on.
// Without cleaning, only extraction is kept as asked and each other option becomes
// REMOVE_DUPLICATE_FACE, so PAINT_DUPLICATE_FACE needs bCleanOrgFace. A null adMeshTol gives two
// zeros. The two colours are kept as pointers, so what they point to must live until the painting
// is done.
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

// Three passes that build on each other: copy and group the faces, group the boundary edges with
// their copies, then translate the partner pairs. The later passes need the mapping array and
// mapOrgToCopy filled by the first.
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
            // st_GetTempFaceGroup returns the group already made for an id, so an original listed
            // twice gets two copies whose entries share one original group.
            pzCopiedFaceAttr = st_GetTempFaceGroup(pzCopy, m_mapFaceIdToAttr);
            pzOrgFaceAttr = st_GetTempFaceGroup(pzFace, m_mapFaceIdToAttr);
        } catch (...) {
            // Not tracked yet: the copy would stay behind.
            ax_dlfcal(0, pzCopy);
            throw;
        }
        // A face without a group is reported and left out while the others go on. It gets no entry
        // in mapOrgToCopy either, so a partner pair that names it is skipped in the last pass.
        if (pzCopiedFaceAttr == nullptr || pzOrgFaceAttr == nullptr) {
            ax_ErrorPushHere(CLASS_NAME, 99,
                             pzCopiedFaceAttr == nullptr ? "pzCopiedFaceAttr is NULL" : "pzOrgFaceAttr is NULL");
            // A copy no group tracks would never be taken away again.
            if (ax_dlfcal(0, pzCopy) != 0)
                ax_Warn(CLASS_NAME, 99, "ax_dlfcal");
            continue;
        }
        // The copy's group is the key, the original's the value. Both are owned by
        // m_mapFaceIdToAttr; this map only borrows them.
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
        // The first group is not in the map yet, so Discard would miss it if creating the second
        // one fails.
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

// Leaves the object holding no copies' groups, so a second call finds empty maps. The order
// matters: copies and originals are found through the groups, so the groups are deleted last.
void KtpFacesDuplicateCleaner::Discard()
{
    KXU_GUARD_CLEAR("KtpFacesDuplicateCleaner::~KtpFacesDuplicateCleaner", "failed in destructor", [&] {
        // In extract mode the copies are the result handed out by ExtractPartlyDupFace, so they
        // stay in the body. In the other modes each copy still listed in a group is deleted,
        // limited or not.
        if (m_fMergeOption != EXTRACT_PARTLY_DUPLICATE_FACE) {
            std::vector<AX_ELEMENT*> vpzNew;
            CollectNewFaceImpl(vpzNew, false);
            for (AX_ELEMENT* pzFace : vpzNew)
                if (ax_dlfcal(0, pzFace) != 0)
                    ax_Warn(CLASS_NAME, 99, "ax_dlfcal");
        }
        // If cleaning was asked for but m_bProcessed is still false, the originals get their
        // vertex and curve treatment here, while their groups still exist.
        if (m_bCleanOrgFace && !m_bProcessed && CleanOrgFaces() != 0)
            ax_Warn(CLASS_NAME, 99, "CleanOrgFaces");
    });
    // This map owns the groups of copies and originals, each once, so they are deleted through it
    // and m_mapNewToOrgFaceAttr is merely cleared. Deleting through that map could hit a shared
    // original group twice.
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

// Adds to setGroup without clearing it: the groups given at construction and those found by
// CleanFacesDuplicateExactly. Discard deletes neither kind.
void KtpFacesDuplicateCleaner::GetAllDupFaceWithSameDirSet(ElementSet& setGroup) const
{
    KXU_GUARD("KtpFacesDuplicateCleaner::GetAllDupFaceWithSameDirSet", [&] {
        setGroup.insert(m_setGivenDupFaceWithSameDirAttr.begin(), m_setGivenDupFaceWithSameDirAttr.end());
        setGroup.insert(m_setDupFaceWithSameDirAttr.begin(), m_setDupFaceWithSameDirAttr.end());
    });
}

// Valid only in extract mode. Before CleanFacesDuplicateExactly has run this yields all copies,
// after it only those marked as having a duplicate. The faces are then the caller's concern, as
// Discard leaves them alone in this mode.
void KtpFacesDuplicateCleaner::ExtractPartlyDupFace(ElementSet& setFace) const
{
    KXU_GUARD("KtpFacesDuplicateCleaner::ExtractPartlyDupFace", [&] {
        KXU_ASSERT(m_fMergeOption == EXTRACT_PARTLY_DUPLICATE_FACE);
        std::vector<AX_ELEMENT*> vpzNew;
        CollectNewFaceImpl(vpzNew, false);
        setFace.insert(vpzNew.begin(), vpzNew.end());
    });
}

// A group may hold several faces or none by now, so the result need not match the number of
// originals. With bLimited, only copies of the faces in setLimitedFace are listed.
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

// Climbs from a copy to its group and on to the original's group. Null comes back if the face
// belongs to no copy group, and also if the original's group does not hold exactly one face, since
// the answer would then be ambiguous or empty.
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

// Filters the edge's groups by the map: original groups are its keys and can be looked up
// directly, while new groups are its values and need a set built first. A null ppzAttr asks for
// the count only; otherwise the caller receives the array and its ownership.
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
    // The array is made before the count is written, so a failed allocation leaves count 0 and a
    // null array.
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

// Hands out one group per face id, created on first request and remembered in the map, so repeated
// calls for a face agree. Null means the id could not be read; callers have to check for it.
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

// Splits the vertices and joins the tangent curves of the originals themselves, not of the copies.
// With no originals it succeeds at once. All vertices are gathered before the first split, so the
// edges are read while the body is unchanged.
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

namespace {

// Pairs checked with their meshes are compared at this multiple of the
// cleaner's tolerance: the diagonal of a square of its side.
constexpr double SQRT_2 = 1.414213562373095;

enum : int { DEBUG_PRINT = 6, DEBUG_WRITE = 7 };

// Numbers the dumps of same-direction duplicates; single-threaded use.
int32_t s_iSameDirFile = 0;

bool st_IsInterrupted()
{
    return ax_GetInterruptStatus() == 2;
}

// Null when the face cannot be found, which callers take as a reason to skip it. The error count
// is noted beforehand so that only errors pushed by the failed lookup are dropped and older ones
// stay.
AX_ELEMENT* st_FindFace(int32_t iId)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    AX_ELEMENT* pzFace = nullptr;
    if (ax_ckfcid(iId, &pzFace) != 0 || pzFace == nullptr) {
        erClearTo(nKeep);
        return nullptr;
    }
    return pzFace;
}

bool st_Carries(AX_ELEMENT* pzAttr, AX_ELEMENT* pzElement)
{
    const int32_t iId = st_IdOf(pzElement);
    for (AX_ELEMENT* pz : st_ElementsOf(pzAttr))
        if (pz != nullptr && st_IdOf(pz) == iId)
            return true;
    return false;
}

void st_Attach(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr)
{
    if (ax_AttachAttribute(pzElement, pzAttr) != 0)
        ST_THROW("ax_AttachAttribute");
}

void st_WriteQox(const std::vector<AX_ELEMENT*>& v, const char* acPath)
{
    if (const int iRc = ax_WriteEntitiesToQOX(static_cast<int>(v.size()), v.data(), acPath))
        ax_Warn(CLASS_NAME, iRc, "ax_WriteEntitiesToQOX");
}

} // namespace

// Takes a sample point on the first copy and compares the normals of the two originals there by
// the sign of their dot product. Normals (0,0,1) and (0,0,-1) give -1, so opposite; two equal ones
// give 1, so same. Perpendicular normals give 0 and count as same. Both faces need a single
// original, otherwise this throws.
bool KtpFacesDuplicateCleaner::IsSameDirection(const double adTol[3], AX_ELEMENT* pzFaceR, AX_ELEMENT* pzFaceS) const
{
    double adPoint[3];
    if (ax_GetSamplePntOnFace(adTol, pzFaceR, adPoint) != 0)
        ST_THROW("ax_GetSamplePntOnFace");
    AX_ELEMENT* pzOrgR = GetOriginalFace(pzFaceR);
    AX_ELEMENT* pzOrgS = GetOriginalFace(pzFaceS);
    if (pzOrgR == nullptr || pzOrgS == nullptr)
        ST_THROW("cannot get original face");
    double adNormalR[3], adNormalS[3];
    if (ax_GetFaceTFaceNormalVector(adTol, pzOrgR, adPoint, adNormalR) != 0 ||
        ax_GetFaceTFaceNormalVector(adTol, pzOrgS, adPoint, adNormalS) != 0)
        ST_THROW("ax_GetFaceTFaceNormalVector");
    return adNormalR[0] * adNormalS[0] + adNormalR[1] * adNormalS[1] + adNormalR[2] * adNormalS[2] >= 0.0;
}

void KtpFacesDuplicateCleaner::ReportSameDirection(AX_ELEMENT* pzFaceR, AX_ELEMENT* pzFaceS) const
{
    const int iLevel = ax_GetDebugLevel();
    if (iLevel < DEBUG_PRINT)
        return;
    AX_ELEMENT* pzOrgR = GetOriginalFace(pzFaceR);
    AX_ELEMENT* pzOrgS = GetOriginalFace(pzFaceS);
    char acBody[80] = "";
    _AX_BODY* pzBody = nullptr;
    if (pzOrgR != nullptr && ax_GetElementBody(pzOrgR, &pzBody) == 0 && pzBody != nullptr &&
        ax_GetBodyName(pzBody, acBody) != 0)
        acBody[0] = '\0';
    mog_fprintf(stderr, "      exist duplicate faces with the same direction (BodyName = %s)\n", acBody);
    if (iLevel < DEBUG_WRITE)
        return;
    const int32_t n = s_iSameDirFile++;
    char acOrg[128], acNew[128];
    mog_sprintf(acOrg, "DuplicateFacesWithSameDir_%" PRId32 "_0.qox", n);
    mog_sprintf(acNew, "DuplicateFacesWithSameDir_%" PRId32 "_1.qox", n);
    std::vector<AX_ELEMENT*> vOrg;
    for (AX_ELEMENT* pz : {pzOrgR, pzOrgS})
        if (pz != nullptr)
            vOrg.push_back(pz);
    st_WriteQox(vOrg, acOrg);
    st_WriteQox({pzFaceR, pzFaceS}, acNew);
    mog_fprintf(stderr, "      QOX : %s\n", acNew);
}

// The pairs are found among the new faces as collected at the start; a
// face dealt with is cleared from the list and compared no more.
void KtpFacesDuplicateCleaner::CleanFacesDuplicateExactly(bool& bProcessed)
{
    // The double loop only compares and notes; after it the noted pairs are stitched, and then
    // faces are deleted or painted. No face is deleted while pairs are compared, so the pointers
    // in vFace stay usable throughout the loop.
    KXU_GUARD("KtpFacesDuplicateCleaner::CleanFacesDuplicateExactly", [&] {
        bProcessed = false;
        if (!m_bCleanOrgFace && m_fMergeOption != EXTRACT_PARTLY_DUPLICATE_FACE)
            m_fMergeOption = REMOVE_DUPLICATE_FACE;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            ST_THROW("ax_GetTol");
        const std::vector<AX_ELEMENT*> vNewFace = CollectNewFace();
        std::vector<AX_ELEMENT*> vFace(vNewFace);

        // Both containers hold ids, as stitching comes between noting a face and deleting it.
        // Being a set, setDelete counts a face once however often it is noted.
        std::set<int32_t> setDelete;
        std::vector<std::pair<int32_t, int32_t>> vStitch;
        KtpTempElementGroupAutoRemover zSameDir;
        KelAutoTempElement zDupGroup;
        ElementSet setRemovedCopyGroup;
        // These two options compare with the mesh tolerances and the widened distance, for example
        // 0.01 becomes about 0.01414; the others use m_dTol as it is and no mesh tolerances.
        const bool bScreened = m_fMergeOption == REMOVE_DUPLICATE_FACE || m_fMergeOption == KEEP_ONE_OF_OPPOSITE_FACES;
        // The group is made with its first face, so it stays null as long as no duplicate was
        // noted; the painting and extraction steps test for that.
        const auto addToDupGroup = [&](AX_ELEMENT* pzFace) {
            if (zDupGroup.Get() == nullptr) {
                if (ax_CreateTempElementGroup(1, &pzFace, zDupGroup.GetAddress()) != 0 || zDupGroup.Get() == nullptr)
                    ST_THROW("ax_CreateTempElementGroup");
            } else {
                st_Attach(pzFace, zDupGroup.Get());
            }
        };

        for (size_t r = 0; r < vFace.size(); ++r) {
            for (size_t s = r + 1; s < vFace.size() && vFace[r] != nullptr; ++s) {
                AX_ELEMENT* const pzR = vFace[r];
                AX_ELEMENT* const pzS = vFace[s];
                if (pzS == nullptr)
                    continue;
                int bDuplicate = 0;
                const int iRc = bScreened ? ax_Check2FaceDuplicateExactly(m_dTol * SQRT_2, m_adMeshTol, pzR, pzS,
                                                                          &bDuplicate)
                                          : ax_Check2FaceDuplicateExactly(m_dTol, nullptr, pzR, pzS, &bDuplicate);
                if (iRc != 0)
                    ST_THROW("ax_Check2FaceDuplicateExactly");
                if (bDuplicate == 0)
                    continue;
                // Only the first face is marked and its partner leaves the list. Of three
                // coinciding faces 0, 1 and 2, face 0 is marked, 1 is cleared, and 2 finds no
                // later partner, so 1 and 2 go at the end.
                if (m_fMergeOption == EXTRACT_PARTLY_DUPLICATE_FACE) {
                    vFace[s] = nullptr;
                    addToDupGroup(pzR);
                    bProcessed = true;
                    break;
                }
                // Coinciding faces that point the same way do not cancel. Both stay in the list,
                // so either can still be matched with an opposite face later in the scan.
                if (m_bCheckDirection && IsSameDirection(adTol, pzR, pzS)) {
                    AX_ELEMENT* apzPair[2] = {pzR, pzS};
                    AX_ELEMENT* pzGroup = nullptr;
                    if (ax_CreateTempElementGroup(2, apzPair, &pzGroup) != 0 || pzGroup == nullptr)
                        ST_THROW("ax_CreateTempElementGroup");
                    zSameDir.Insert(pzGroup);
                    ReportSameDirection(pzR, pzS);
                    continue;
                }
                vStitch.emplace_back(st_IdOf(pzR), st_IdOf(pzS));
                // Opposite faces are settled pair by pair: of A up, B down and C up, A and B
                // cancel and C remains. With KEEP_ONE_OF_OPPOSITE_FACES nothing is noted for
                // deletion here; the second face goes in the stitching step instead.
                if (m_bCheckDirection) {
                    if (m_fMergeOption == REMOVE_DUPLICATE_FACE) {
                        setDelete.insert(st_IdOf(pzR));
                        setDelete.insert(st_IdOf(pzS));
                    } else if (m_fMergeOption == PAINT_DUPLICATE_FACE) {
                        for (AX_ELEMENT* pzFace : {pzR, pzS})
                            for (AX_ELEMENT* pzGroup : st_GroupsOf(pzFace))
                                if (m_mapNewToOrgFaceAttr.count(pzGroup) != 0)
                                    setRemovedCopyGroup.insert(pzGroup);
                        addToDupGroup(pzR);
                        addToDupGroup(pzS);
                        m_nRemovedFace += 2;
                        bProcessed = true;
                    }
                    vFace[r] = nullptr;
                    vFace[s] = nullptr;
                    break;
                }
                // Without the direction check the option is 0: one of the
                // two goes, the one with the priority attribute first.
                if (m_pzAttrToRemovePriority != nullptr && st_Carries(m_pzAttrToRemovePriority, pzR)) {
                    setDelete.insert(st_IdOf(pzR));
                    vFace[r] = nullptr;
                    break;
                }
                setDelete.insert(st_IdOf(pzS));
                vFace[s] = nullptr;
            }
        }

        // Stitching needs the edges of both faces, so it must precede the deletions further down.
        // A pair with a face whose id is no longer found is skipped without an error.
        if (m_fMergeOption == REMOVE_DUPLICATE_FACE || m_fMergeOption == KEEP_ONE_OF_OPPOSITE_FACES) {
            for (const std::pair<int32_t, int32_t>& zPair : vStitch) {
                AX_ELEMENT* pzFirst = st_FindFace(zPair.first);
                AX_ELEMENT* pzSecond = st_FindFace(zPair.second);
                if (pzFirst == nullptr || pzSecond == nullptr)
                    continue;
                if (Stitch2Faces(m_dTol * SQRT_2, pzFirst, pzSecond) != 0)
                    ST_THROW("Stitch2Faces");
                if (m_fMergeOption != KEEP_ONE_OF_OPPOSITE_FACES)
                    continue;
                pzFirst = st_FindFace(zPair.first);
                pzSecond = st_FindFace(zPair.second);
                if (pzFirst == nullptr || pzSecond == nullptr)
                    continue;
                // The kept face inherits the groups of the one about to go. With groups A and B on
                // the first and B and C on the second, the first ends with A, B and C, so group C
                // still leads to a face.
                const std::vector<AX_ELEMENT*> vFirstGroup = st_GroupsOf(pzFirst);
                for (AX_ELEMENT* pzGroup : st_GroupsOf(pzSecond)) {
                    if (ax_SeparateAttribute(pzSecond, pzGroup, nullptr) != 0)
                        ST_THROW("ax_SeparateAttribute");
                    if (std::find(vFirstGroup.begin(), vFirstGroup.end(), pzGroup) == vFirstGroup.end())
                        st_Attach(pzFirst, pzGroup);
                }
                if (ax_dlfcal(0, pzSecond) != 0)
                    ST_THROW("ax_dlfcal");
                m_nRemovedFace += 1;
                bProcessed = true;
            }
        }

        // Has to run before the deletions, while the groups still list the faces about to go. For
        // A up, B up and C down, A and B form a group, then A cancels with C; only B is kept, so
        // the group is no longer a duplicate and stays with zSameDir.
        if (m_bCheckDirection && m_fMergeOption == REMOVE_DUPLICATE_FACE) {
            const std::vector<AX_ELEMENT*> vGroup(zSameDir.GetGroups().begin(), zSameDir.GetGroups().end());
            for (AX_ELEMENT* pzGroup : vGroup) {
                int nKept = 0;
                for (AX_ELEMENT* pzFace : st_ElementsOf(pzGroup)) {
                    if (setDelete.count(st_IdOf(pzFace)) == 0)
                        ++nKept;
                    else if (ax_GetDebugLevel() >= DEBUG_PRINT)
                        mog_fprintf(stderr, "      duplicate faces with the same direction are removed\n");
                }
                if (nKept > 1) {
                    // Released first, so that the group outlives zSameDir and can be returned by
                    // GetAllDupFaceWithSameDirSet.
                    zSameDir.Release(pzGroup);
                    m_setDupFaceWithSameDirAttr.insert(pzGroup);
                    bProcessed = true;
                }
            }
        }

        if (!setDelete.empty()) {
            m_nRemovedFace += static_cast<int>(setDelete.size());
            for (int32_t iId : setDelete) {
                AX_ELEMENT* pzFace = st_FindFace(iId);
                if (pzFace == nullptr)
                    continue;
                // A face that cannot be deleted is a warning and the rest go on, but after an
                // interrupt the whole operation stops.
                if (const int iRc = ax_dlfcal(0, pzFace)) {
                    if (st_IsInterrupted())
                        ST_THROW("ax_dlfcal");
                    ax_Warn("KtpFacesDuplicateCleaner::CleanFacesDuplicateExactly", iRc, "ax_dlfcal");
                }
            }
            bProcessed = true;
        }

        // Within a touched copy group the duplicates get one colour and the remaining faces the
        // other: if a group holds faces 11, 12 and 13 and only 12 is a duplicate, 12 gets
        // m_pColorOfDupFace, 11 and 13 get m_pColorOfOtherPart. Either colour may be null, which
        // leaves its faces as they are.
        if (m_fMergeOption == PAINT_DUPLICATE_FACE && zDupGroup.Get() != nullptr &&
            (m_pColorOfDupFace != nullptr || m_pColorOfOtherPart != nullptr)) {
            std::set<int32_t> setDupId;
            const std::vector<AX_ELEMENT*> vDup = st_ElementsOf(zDupGroup.Get());
            for (AX_ELEMENT* pzFace : vDup)
                setDupId.insert(st_IdOf(pzFace));
            ElementSet setOther;
            for (AX_ELEMENT* pzGroup : setRemovedCopyGroup)
                for (AX_ELEMENT* pzFace : st_ElementsOf(pzGroup))
                    if (setDupId.count(st_IdOf(pzFace)) == 0)
                        setOther.insert(pzFace);
            if (m_pColorOfDupFace != nullptr)
                for (AX_ELEMENT* pzFace : vDup)
                    if (ax_SetFaceMaterialColor(pzFace, m_pColorOfDupFace) != 0)
                        ST_THROW("ax_SetFaceMaterialColor");
            if (m_pColorOfOtherPart != nullptr)
                for (AX_ELEMENT* pzFace : setOther)
                    if (ax_SetFaceMaterialColor(pzFace, m_pColorOfOtherPart) != 0)
                        ST_THROW("ax_SetFaceMaterialColor");
        }

        // Deletes each copy that was not marked, partners of marked faces included; without
        // duplicates none is kept. The pointers from the start still hold, as this mode neither
        // stitches nor deletes before this point.
        if (m_fMergeOption == EXTRACT_PARTLY_DUPLICATE_FACE) {
            std::set<int32_t> setKeep;
            if (zDupGroup.Get() != nullptr)
                for (AX_ELEMENT* pzFace : st_ElementsOf(zDupGroup.Get()))
                    setKeep.insert(st_IdOf(pzFace));
            for (AX_ELEMENT* pzFace : vNewFace)
                if (setKeep.count(st_IdOf(pzFace)) == 0)
                    ax_dlfcal(0, pzFace);
        }
    });
}

// Joins the two faces along the edges they do not share yet. The symmetric difference needs both
// sets in the order of the comparator it is given: edges 4, 5, 6, 7 and 6, 7, 8, 9 leave 4, 5, 8
// and 9. If none are left there is nothing to stitch, which counts as success.
int KtpFacesDuplicateCleaner::Stitch2Faces(double dTol, AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2)
{
    return KXU_GUARD_RC("KtpFacesDuplicateCleaner::Stitch2Faces", 99, [&] {
        ElementSet setEdge[2];
        AX_ELEMENT* apzFace[2] = {pzFace1, pzFace2};
        for (int i = 0; i < 2; ++i) {
            int nEdge = 0;
            AX_ELEMENT** apzEdge = nullptr;
            if (ax_CollectAllEdgeInFace(apzFace[i], &nEdge, &apzEdge) != 0)
                ST_THROW("ax_CollectAllEdgeInFace");
            const std::vector<AX_ELEMENT*> v = st_Take(nEdge, apzEdge);
            setEdge[i].insert(v.begin(), v.end());
        }
        std::vector<AX_ELEMENT*> vFree;
        std::set_symmetric_difference(setEdge[0].begin(), setEdge[0].end(), setEdge[1].begin(), setEdge[1].end(),
                                      std::back_inserter(vFree), KelCompareIdElementPtr());
        if (vFree.empty())
            return 0;
        // ax_StitchEdges3 is given no tolerance here, so the model's own are set to dTol for the
        // call. The restoring object must exist before the first change, so that the old values
        // come back when the scope ends, by an exception too.
        vuq::KevAutoRestoreTolerance zSaved(true);
        _AX_MODEL* pzModel = ax_GetModel();
        for (int iIndex : {TOL_DISTANCE, TOL_EDIT, TOL_MERGE})
            if (ax_SetModelTolerance(pzModel, iIndex, dTol) != 0)
                ST_THROW("ax_SetModelTolerance");
        if (ax_StitchEdges3(static_cast<int>(vFree.size()), vFree.data(), 1, 0, 0, nullptr, nullptr) != 0)
            ST_THROW("ax_StitchEdges3");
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

// Records the edges that meet at the vertex, not the vertex itself, because the set holds edge
// ids.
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

// Passes the change on to the end vertices, so the edge and its neighbours at both ends are
// recorded. An edge without vertices has no such route: it is recorded by itself if
// bKeepVertexless is set and otherwise ignored.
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
        // A closed edge can start and end at the same vertex, which then needs only one visit.
        if (pzEnd != nullptr && pzEnd != pzStart && VertexModifyCB(pzEnd, &setId) != 0)
            ST_THROW("VertexModifyCB");
        return 0;
    });
}

// The callback signature has no room for a flag beside the set, so the choice about vertexless
// edges is made by picking one of two functions; this one leaves them out.
int KtpFacesDuplicateCleaner::EdgeModifyCB(AX_ELEMENT* pzEdge, void* psetModifiedEdgeIdentifiers)
{
    return st_EdgeModifyCBImpl(pzEdge, false, psetModifiedEdgeIdentifiers);
}

int KtpFacesDuplicateCleaner::EdgeModifyCBWithVertexlessEdge(AX_ELEMENT* pzEdge, void* psetModifiedEdgeIdentifiers)
{
    return st_EdgeModifyCBImpl(pzEdge, true, psetModifiedEdgeIdentifiers);
}
