/*
 * Copies faces out of a live body into separate stored bodies and later prepares their return.
 * Storing opens a new body, copies the faces through one shared mapping and writes the live edge
 * id as text on copies of edges that also border a face left behind. Those texts are the link
 * everything later relies on: appending uses them to join new copies to old ones, merging uses
 * them to pair free edges, and the restorer uses them to find the live edges to sew to. The store
 * must be initialized before a shape is added, and an index holds until termination empties the
 * list.
 */
#include "vuq_element/trial_body/KelOriginalShapeManager.h"

#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_element/trial_body/ax_HandleReplacedFacesAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/ax_RemoveAttributeAll.h"
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_element/heal_helper/ax_FreePolynomialAll.h"
#include "vuq_element/heal_helper/ax_MoveBodyAllElement.h"
#include "vuq_element/qox3_interface/ax_CreateIdentification.h"
#include "vuq_element/qox3_interface/ax_SetSequentialId.h"
#include "vuq_env/environment/ax_clrall.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>

bool KelOriginalShapeManager::s_bInitialized = false;
std::vector<_AX_BODY*> KelOriginalShapeManager::s_vpzStoredBody;

namespace {

// The attribute type counted when an identification is removed, and one of the two types that
// survive the clean-up of a stored body. Without that exemption an append would wipe the edge ids
// written by an earlier store.
enum : int { ST_ATTR_NOTE = 6 };

// Returns the listed elements as a vector, so callers can change the body while looping over the
// result. The array is handed to st_Take on the failure path too, before the raise leaves the
// function.
std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzParent, iListType, &n, &apz) != 0) {
        st_Take(n, apz);
        AX_RAISE("ax_GetAllElement");
    }
    return st_Take(n, apz);
}

// The identification of a stored edge read as a live edge id: false when it
// has none or it is not one number in the range of an id.
bool st_ReadEdgeIdentification(const char* acName, AX_ELEMENT* pzEdge, int32_t* piId)
{
    char acText[AX_IDENTIFICATION_SIZE] = {0};
    const int iRc = ax_GetIdentification(pzEdge, acText);
    // A positive code is reported as a failure; a negative one returns false silently.
    if (iRc > 0)
        ax_Warn(acName, iRc, "ax_GetIdentification");
    if (iRc != 0)
        return false;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    char* pcEnd = nullptr;
    const long lValue = std::strtol(acText, &pcEnd, 10);
    // The whole text must be the number: "41" gives 41, while "41a" and a text without digits are
    // refused. Where long has 32 bits the two comparisons cannot fail, and ERANGE alone catches
    // the overflow.
    if (pcEnd == acText || *pcEnd != '\0' || errno == ERANGE || lValue < INT32_MIN || lValue > INT32_MAX)
        return false;
    *piId = static_cast<int32_t>(lValue);
    return true;
}

// Writes the plain decimal form that st_ReadEdgeIdentification accepts. The longest value,
// "-2147483648", takes 11 characters and fits the buffer.
void st_SetEdgeIdentification(AX_ELEMENT* pzEdge, int32_t iLiveId)
{
    char acText[32];
    std::snprintf(acText, sizeof acText, "%ld", static_cast<long>(iLiveId));
    if (ax_CreateIdentification(pzEdge, acText) != 0)
        AX_RAISE("ax_CreateIdentification");
}

// The stored body keeps only original-feature markers and notes.
void st_KeepOnlyMarkersAndNotes(const char* acName, _AX_BODY* pzBody)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetBodyAllAttribute(pzBody, &n, &apz) != 0) {
        st_Take(n, apz);
        AX_RAISE("ax_GetBodyAllAttribute");
    }
    // The loop runs over a list taken beforehand, so deleting attributes does not disturb it. An
    // attribute that cannot be read or deleted is reported and stays, and the others are still
    // handled.
    for (AX_ELEMENT* pzAttr : st_Take(n, apz)) {
        char cType = 0;
        if (ax_GetElementType(pzAttr, &cType) != 0 || cType != AX_TYPE_ATTRIBUTE)
            continue;
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0) {
            ax_Warn(acName, 1, "ax_GetAttrType");
            continue;
        }
        if (iType == KEL_MARKER_ORIGINAL_FEATURE || iType == ST_ATTR_NOTE)
            continue;
        if (ax_delatr(&pzAttr) != 0)
            ax_Warn(acName, 2, "ax_delatr");
    }
}

// Runs as the last step of both storing and appending, when no more faces are copied into the
// body.
void st_ReleaseGeometryCaches(_AX_BODY* pzBody)
{
    if (ax_FreePolynomialInBody(pzBody) != 0)
        AX_RAISE("ax_FreePolynomialInBody");
    for (AX_ELEMENT* pzEdge : st_List(pzBody, AX_LIST_BODY_EDGE))
        if (ax_RemoveEdgeUvGeometry(pzEdge) != 0)
            AX_RAISE("ax_DoForAll");
}

// Copies a face into the current (stored) body, carries the marker and
// gives the copy a face use in the shell. Failures are reported only.
void st_CopyFaceIntoStore(const char* acName, AX_ELEMENT* pzFace, AX_MAPPING_ARRAY* pzMapping, AX_ELEMENT* pzShell)
{
    // The mapping is shared by all faces of one call: an edge already in it is reused by the next
    // face, which keeps neighbouring copies connected.
    AX_ELEMENT* pzCopy = nullptr;
    if (ax_CopyFace(pzFace, 0, nullptr, 0, pzMapping, &pzCopy) != 0 || pzCopy == nullptr) {
        ax_Warn(acName, 1, "ax_CopyFace");
        return;
    }
    // The mark is set anew on the copy, and its type is one that st_KeepOnlyMarkersAndNotes spares
    // afterwards.
    if (KelElementMarkerAttr::IsMarkedElement(pzFace, KEL_MARKER_ORIGINAL_FEATURE))
        KelElementMarkerAttr::MarkElement(pzCopy, KEL_MARKER_ORIGINAL_FEATURE);
    if (pzShell == nullptr)
        return;
    // The copy takes the direction of the live face's first use, so the stored shell keeps the
    // orientation the face had. A face without a use is reported and its copy stays outside the
    // shell.
    AX_ELEMENT* pzTFace = nullptr;
    int iDirection = 1;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr ||
        ax_GetTFaceDirection(pzTFace, &iDirection) != 0 || ax_addtfc(pzCopy, pzShell, iDirection, nullptr) != 0)
        ax_Warn(acName, 2, "ax_addtfc");
}

// The edges of the faces, each once; raises "ax_CollectAllEdgeInFaces".
template <class Faces>
std::vector<AX_ELEMENT*> st_EdgesOfFaces(const Faces& faces)
{
    // The callee wants a contiguous array, which a set cannot give, hence the copy into a vector.
    std::vector<AX_ELEMENT*> vpzFace(faces.begin(), faces.end());
    return st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_CollectAllEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), pn, papz);
    });
}

// Whether the edge borders a face outside the set; raises "ax_GetEdgeAllFace".
template <class Faces>
bool st_BordersFaceOutside(AX_ELEMENT* pzEdge, const Faces& faces)
{
    // One face outside the set is enough. With two adjacent faces of a cube as the set, their
    // shared edge gives false and the other six edges give true. An edge without faces gives
    // false.
    const std::vector<AX_ELEMENT*> v = st_Collect(
        "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
    for (AX_ELEMENT* pzFace : v)
        if (faces.count(pzFace) == 0)
            return true;
    return false;
}

} // namespace

int KelOriginalShapeManager::Initialize()
{
    static const char* const acName = "KelOriginalShapeManager::Initialize";
    return KXU_GUARD(acName, [&]() -> int {
        if (s_bInitialized)
            return ax_Fail(acName, 1, "Already initialized.");
        if (!s_vpzStoredBody.empty())
            return ax_Fail(acName, 2, "Size of the vector is not zero.");
        // Old attributes hold positions in a list that starts again at 0, so they would point at
        // the wrong bodies. A failure here is reported and the store starts all the same.
        if (ax_RemoveModelAttributeAll(AX_ATTR_REPLACED_FACES) != 0)
            ax_Warn(acName, 3, "ax_RemoveAttributeAll");
        s_bInitialized = true;
        return 0;
    });
}

int KelOriginalShapeManager::Terminate()
{
    static const char* const acName = "KelOriginalShapeManager::Terminate";
    if (!s_bInitialized)
        return 0;
    // The loop variable is a copy of the pointer, so ax_RemoveBody receives the address of that
    // copy and the list itself stays unchanged during the loop.
    for (_AX_BODY* pzBody : s_vpzStoredBody) {
        if (ax_ClearBodyAllElements(pzBody) != 0)
            ax_Warn(acName, 1, "ax_ClearBodyAllElements");
        int bEmpty = 0;
        if (ax_RemoveBody(0, &pzBody, &bEmpty) != 0)
            ax_Warn(acName, 2, "ax_RemoveBody");
    }
    if (ax_RemoveModelAttributeAll(AX_ATTR_REPLACED_FACES) != 0)
        ax_Warn(acName, 3, "ax_RemoveAttributeAll");
    // List and flag are reset even after reported failures; otherwise the next Initialize would
    // return 1 or 2.
    s_vpzStoredBody.clear();
    s_bInitialized = false;
    return 0;
}

int KelOriginalShapeManager::AddNewBody4OriginalShape(int* index)
{
    static const char* const acName = "KelOriginalShapeManager::AddNewBody4OriginalShape";
    return KXU_GUARD(acName, [&]() -> int {
        vuq::KacRollbackCurrentBody zKeep(nullptr);
        if (!s_bInitialized)
            return 1;
        // Stored bodies are out of the model's list, so the model's largest id does not cover them
        // and the loop below has to. With 7 as the model's largest and stored ids 8 and 9, the
        // candidate goes 8, 9, 10.
        int iId = 0;
        if (ax_mxbdid(&iId) != 0)
            AX_RAISE("ax_mxbdid");
        ++iId;
        for (_AX_BODY* pzStored : s_vpzStoredBody) {
            int32_t iStored = 0;
            if (ax_getidx(pzStored, &iStored) != 0)
                AX_RAISE("ax_getidx");
            if (iStored >= iId)
                iId = iStored + 1;
        }
        _AX_BODY* pzBody = nullptr;
        if (ax_addbdy(iId, 1, 0, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_addbdy");
        int bEmpty = 0;
        // Must follow the creation, which enters the body in the model's list. From here on the
        // store's vector is what finds it.
        if (ax_RemoveFromList(pzBody, AX_LIST_MODEL_BODY, &bEmpty) != 0)
            AX_RAISE("ax_RemoveFromList");
        // Bodies are added at the end and none is taken out singly, so a returned index stays
        // valid until Terminate.
        s_vpzStoredBody.push_back(pzBody);
        if (index != nullptr)
            *index = static_cast<int>(s_vpzStoredBody.size()) - 1;
        return 0;
    });
}

int KelOriginalShapeManager::StoreOriginalShape(const FaceSet& faces, int* index)
{
    static const char* const acName = "KelOriginalShapeManager::StoreOriginalShape";
    return KXU_GUARD(acName, [&]() -> int {
        vuq::KacRollbackCurrentBody zKeep(nullptr);
        int iIndex = -1;
        const int iRc = AddNewBody4OriginalShape(&iIndex);
        if (iRc != 0)
            return iRc;
        _AX_BODY* const pzStored = s_vpzStoredBody[iIndex];
        // The face copies go into the current body, so the stored body has to be current before
        // the first one; the guard above puts the former body back on every exit.
        if (ax_SetCurrentBody(pzStored) != 0)
            AX_RAISE("ax_SetCurrentBody");
        AX_ELEMENT* pzShell = nullptr;
        if (!faces.empty()) {
            AX_ELEMENT* pzTFace = nullptr;
            // Only a positive code is an error. When no face use is found, no volume or shell is
            // made and the faces are stored loose. The first face decides this for the whole set.
            if (ax_GetFaceFirstTFace(*faces.begin(), &pzTFace) > 0)
                AX_RAISE("ax_GetFaceFirstTFace");
            if (pzTFace != nullptr) {
                int iVolume = 0;
                if (ax_mxvlid2(&iVolume) != 0)
                    AX_RAISE("ax_mxvlid2");
                AX_ELEMENT* pzVolume = nullptr;
                if (ax_addvol2(pzStored, iVolume + 1, 0, 0, 0, 0, 0.0, 0.0, "WorkVol", &pzVolume) != 0)
                    AX_RAISE("ax_addvol2");
                int iShell = 0;
                if (ax_mxshid2(&iShell) != 0)
                    AX_RAISE("ax_mxshid2");
                if (ax_addshl2(pzVolume, iShell + 1, -1, &pzShell) != 0)
                    AX_RAISE("ax_addshl2");
            }
        }
        KelAutoMappingArrayPtr zMapping;
        if (zMapping.Init() != 0)
            AX_RAISE("ax_InitMappingArray");
        for (AX_ELEMENT* pzFace : faces)
            st_CopyFaceIntoStore(acName, pzFace, zMapping.Get(), pzShell);
        st_KeepOnlyMarkersAndNotes(acName, pzStored);
        // Only edges on the rim of the set get an id. If live edge 41 lies between a stored face
        // and one left out, its copy carries "41"; an edge between two stored faces gets nothing,
        // as its neighbours are both in the store.
        for (AX_ELEMENT* pzEdge : st_EdgesOfFaces(faces)) {
            const bool bMarginal = st_BordersFaceOutside(pzEdge, faces);
            AX_ELEMENT* const pzCopy = zMapping.Get()->Find(AX_MAPPING_ARRAY::EDGE, pzEdge);
            if (!bMarginal || pzCopy == nullptr)
                continue;
            int32_t iLiveId = 0;
            if (ax_getidx(pzEdge, &iLiveId) != 0)
                AX_RAISE("ax_getidx");
            st_SetEdgeIdentification(pzCopy, iLiveId);
        }
        st_ReleaseGeometryCaches(pzStored);
        if (index != nullptr)
            *index = iIndex;
        return 0;
    });
}

int KelOriginalShapeManager::AppendOriginalShape(int index, const FaceSet& faces)
{
    static const char* const acName = "KelOriginalShapeManager::AppendOriginalShape";
    return KXU_GUARD(acName, [&]() -> int {
        if (!s_bInitialized)
            return 1;
        // Covers a negative index as well as one past the end, both of which give null here.
        _AX_BODY* const pzStored = GetBodyWithOriginalShape(index);
        if (pzStored == nullptr)
            throw KxuRuntimeError("Index is invalid", __FILE__, __LINE__);
        vuq::KacRollbackCurrentBody zKeep(pzStored);
        // Stored edges stand for the live edges their identifications name:
        // copies of faces on those live edges reuse them. The live edge is
        // found in the faces' body by the id.
        KelAutoMappingArrayPtr zMapping;
        if (zMapping.Init() != 0)
            AX_RAISE("ax_InitMappingArray");
        // Stays null for an empty set; then no identification is looked up and no face is copied.
        _AX_BODY* pzLive = nullptr;
        if (!faces.empty() && ax_GetElementBody(*faces.begin(), &pzLive) != 0)
            AX_RAISE("ax_GetElementBody");
        // Remembers which live edges had a stored partner before this append. The mapping cannot
        // tell that later, because the copies made below enter it too.
        std::map<AX_ELEMENT*, AX_ELEMENT*> mpzStoredOfLive;
        for (AX_ELEMENT* pzEdge : st_List(pzStored, AX_LIST_BODY_EDGE)) {
            int32_t iLiveId = 0;
            if (!st_ReadEdgeIdentification(acName, pzEdge, &iLiveId) || pzLive == nullptr)
                continue;
            AX_ELEMENT* pzLiveEdge = nullptr;
            if (ax_SearchElementByIdInBody(pzLive, AX_TYPE_EDGE, iLiveId, &pzLiveEdge) == 0 && pzLiveEdge != nullptr) {
                // This must happen before any face is copied. An edge missing from the mapping
                // would get a second copy, and the new face would lie beside its stored neighbour
                // without being joined to it.
                zMapping.Get()->Insert(AX_MAPPING_ARRAY::EDGE, pzLiveEdge, pzEdge);
                mpzStoredOfLive[pzLiveEdge] = pzEdge;
            }
        }
        // A stored body without a shell leaves this null, and the appended copies then get no face
        // use, like the faces already there.
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetBodyFirstShell(pzStored, &pzShell) > 0)
            AX_RAISE("ax_GetBodyFirstShell");
        for (AX_ELEMENT* pzFace : faces)
            st_CopyFaceIntoStore(acName, pzFace, zMapping.Get(), pzShell);
        st_KeepOnlyMarkersAndNotes(acName, pzStored);
        // Stored edges that the append made inner lose their identification;
        // the free ones keep it, and new free ones on live edges get it.
        for (AX_ELEMENT* pzLiveEdge : st_EdgesOfFaces(faces)) {
            AX_ELEMENT* const pzCopy = zMapping.Get()->Find(AX_MAPPING_ARRAY::EDGE, pzLiveEdge);
            if (pzCopy == nullptr)
                continue;
            int32_t iLiveId = 0;
            if (ax_getidx(pzLiveEdge, &iLiveId) != 0)
                AX_RAISE("ax_getidx");
            // The old text goes first in every case and is written again below only if still
            // needed. The result -1, no note on the edge, is not positive and passes.
            if (st_RemoveAllIdentification(pzCopy) > 0)
                AX_RAISE("st_RemoveAllIdenification");
            // One use means the copy is free in the stored body, two that faces meet there. If
            // edge 41 was free and the append brings the face on its other side, the count becomes
            // 2 and "41" is gone for good.
            int nUvc = 0;
            if (ax_GetEdgeNumUvc(pzCopy, &nUvc) != 0)
                AX_RAISE("ax_CollectAllFreeEdgeInBody");
            // Free in the stored body and still bordering a live face that
            // was not stored.
            const bool bBordersLive = st_BordersFaceOutside(pzLiveEdge, faces);
            // The second condition keeps the id of an edge that was already linked to a live one,
            // even if no live face outside the set borders it now. A new edge needs such a face:
            // free copy 57 beside an unstored face gets "57".
            if (nUvc == 1 && (bBordersLive || mpzStoredOfLive.count(pzLiveEdge) != 0))
                st_SetEdgeIdentification(pzCopy, iLiveId);
        }
        st_ReleaseGeometryCaches(pzStored);
        return 0;
    });
}

int st_RemoveAllIdentification(AX_ELEMENT* pzEdge)
{
    return KXU_GUARD_RC("st_RemoveAllIdentification", 99, [&] {
        int n = 0;
        if (ax_GetElmRelatedAttribute(pzEdge, ST_ATTR_NOTE, &n, nullptr) != 0)
            AX_RAISE("ax_GetElmRelatedAttribute");
        // Leaves early so that ax_RemoveElementProperty is called only on an edge that has a note.
        if (n == 0)
            return -1;
        if (ax_RemoveElementProperty(pzEdge, "ID") != 0)
            AX_RAISE("ax_RemoveElementProperty");
        return 0;
    });
}

int st_MergeEntitiesInBody(_AX_BODY* pzSource, _AX_BODY* pzDestination)
{
    static const char* const acName = "st_MergeEntitiesInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ax_MoveBodyAllElement(pzSource, pzDestination) != 0)
            AX_RAISE("ax_MoveBodyAllElement");
        // Elements from two bodies can share ids, so they are renumbered after the move. The
        // pairing below is not affected, since it goes by the live ids in the identification texts
        // and not by the stored edges' own ids.
        if (ax_SetSequentialIdInBody(pzDestination) != 0)
            AX_RAISE("ax_SetSequentialIdInBody");
        const std::vector<AX_ELEMENT*> vpzShell = st_List(pzDestination, AX_LIST_BODY_SHELL);
        // The stored faces keep the directions their uses had in the live
        // shell: a restoration copies them back with these directions.
        for (size_t i = 1; i < vpzShell.size(); ++i) {
            // The merge takes the address of the shell pointer, so it gets a local one and the
            // list stays as it was. With no shell or just one the loop does nothing.
            AX_ELEMENT* pzOther = vpzShell[i];
            if (ax_MergeShell(1, vpzShell[0], &pzOther) != 0)
                ax_Warn(acName, 1, "ax_MergeShell");
        }
        // Listed after the move, so the faces of both bodies are searched for free edges together.
        const std::vector<AX_ELEMENT*> vpzFace = st_List(pzDestination, AX_LIST_BODY_FACE);
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllFreeEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nEdge, &apzEdge) != 0) {
            st_Take(nEdge, apzEdge);
            AX_RAISE("ax_CollectAllFreeEdgeInFaces");
        }
        // Free edges that name the same live edge are two sides of one seam. If two carry "41",
        // the second is merged into the first; an edge alone in its group, or without a readable
        // number, is left untouched.
        std::map<int32_t, std::vector<AX_ELEMENT*>> mvGroup;
        for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge)) {
            int32_t iLiveId = 0;
            if (st_ReadEdgeIdentification(acName, pzEdge, &iLiveId))
                mvGroup[iLiveId].push_back(pzEdge);
        }
        for (auto& zGroup : mvGroup)
            for (size_t i = 1; i < zGroup.second.size(); ++i) {
                AX_ELEMENT* pzOther = zGroup.second[i];
                if (ax_mrgedg(zGroup.second[0], &pzOther) != 0)
                    ax_Warn(acName, 2, "ax_mrgedg");
            }
        return 0;
    });
}

KelStoredBodyRestorer::~KelStoredBodyRestorer()
{
    // The stored body stays in the store: the base must not remove it.
    workBody = nullptr;
}

void KelStoredBodyRestorer::SetFacesToBeReplaced(int count, AX_ELEMENT* const* faces, _AX_BODY* storedBody,
                                                 _AX_BODY* liveBody)
{
    static const char* const acName = "KelStoredBodyRestorer::SetFacesToBeReplaced";
    KXU_GUARD(acName, [&] {
        KXU_CHECK(count >= 0 && (count == 0 || faces != nullptr));
        workBody = storedBody;
        originalBody = liveBody;
        // Finds the rim along which the stored faces will be sewn to the live body. Edges used
        // more than once are inside the stored shape, degenerate ones are passed over, and one
        // without an identification has no live partner.
        for (AX_ELEMENT* pzEdge : st_List(storedBody, AX_LIST_BODY_EDGE)) {
            int nUvc = 0;
            if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
                AX_RAISE("ax_GetEdgeNumUvc");
            if (nUvc != 1)
                continue;
            AX_ELEMENT* pzCurve = nullptr;
            int iDegen = 0;
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                AX_RAISE("ax_GetCurveDegenFlag");
            if (iDegen == 1)
                continue;
            char acText[AX_IDENTIFICATION_SIZE] = {0};
            if (ax_GetIdentification(pzEdge, acText) != 0)
                continue;
            int32_t iLiveId = 0;
            if (!st_ReadEdgeIdentification(acName, pzEdge, &iLiveId))
                iLiveId = 0;
            AX_ELEMENT* pzLiveEdge = nullptr;
            if (ax_SearchElementByIdInBody(liveBody, AX_TYPE_EDGE, iLiveId, &pzLiveEdge) == 0 && pzLiveEdge != nullptr) {
                int32_t iStoredId = 0;
                if (ax_getidx(pzEdge, &iStoredId) != 0)
                    AX_RAISE("ax_getidx");
                // The key is the live edge itself, the value the id of the stored edge and not its
                // pointer. A live edge that is no longer in the body simply gets no entry.
                marginalEdges[pzLiveEdge] = iStoredId;
            }
        }
        // The set must be filled before the inner edges are sought, because an edge counts as
        // inner when no face outside this set borders it.
        targetFaces.insert(faces, faces + count);
        for (AX_ELEMENT* pzEdge : st_EdgesOfFaces(targetFaces))
            if (!st_BordersFaceOutside(pzEdge, targetFaces))
                innerEdges.insert(pzEdge);
        AX_ELEMENT* pzStoredShell = nullptr;
        if (ax_GetBodyFirstShell(storedBody, &pzStoredShell) > 0)
            AX_RAISE("ax_GetBodyFirstShell");
        AX_ELEMENT* pzTFace = nullptr;
        // The tests run in this order because each needs the one before: the first target face
        // exists only in a non-empty set, and its use is read only when there is a stored shell.
        // If one fails, no shell is mapped.
        if (pzStoredShell != nullptr && !targetFaces.empty() &&
            ax_GetFaceFirstTFace(*targetFaces.begin(), &pzTFace) == 0 &&
            pzTFace != nullptr) {
            AX_ELEMENT* pzLiveShell = nullptr;
            if (ax_GetTFaceShell(pzTFace, &pzLiveShell) != 0)
                AX_RAISE("ax_GetTFaceShell");
            int32_t iShellId = 0;
            if (ax_getidx(pzStoredShell, &iShellId) != 0)
                AX_RAISE("ax_getidx");
            // Same form as the marginal edges: the live shell as key, the stored shell's id as
            // value.
            shellMap[pzLiveShell] = iShellId;
        }
    });
}

int KelStoredBodyRestorer::UpdateResult()
{
    return KelBody4Trial::UpdateResult(true, -1);
}
