/*
 * Deletes elements of a body from the top down: a volume gives up its shells, a shell its faces, a
 * face its loops, a loop its uv-curves, and a shared face or edge goes only with its last use.
 * ax_RemoveBody4 applies this to a whole body, with iType choosing how much stays, and can go on
 * to the attributes and the body itself. ax_RemoveEntitiesInBody deletes a selection, while
 * ax_ExtractEntitiesInBody starts from what is not selected. Both hold the selection as ids,
 * because one deletion can take other elements along.
 */
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"

#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_RemoveBodyMeshN.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using mox::KxmSmartPtr;
using vuq::st_BrepOf;
using vuq::st_HandleOf;
using vuq::st_ListOf;

namespace {

enum : int { AX_RMV_RC_EXCEPTION = 99 };

// A deleted element no longer yields a KxmElement, which is how later steps notice that an earlier
// one has taken it along. The header behind the handle must still be readable for this test.
bool st_IsLive(const AX_ELEMENT* pz)
{
    return !st_BrepOf<mox::KxmElement>(pz).IsNull();
}

// Deletes one uv-curve, and its edge too if no other uv-curve uses it. *ppzUvc is already null
// when a later step fails with 3 or 4, since the uv-curve is gone by then.
int st_RemoveUvc(AX_ELEMENT** ppzUvc)
{
    static const char* const acName = "st_RemoveUvc";
    const KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = st_BrepOf<mox::KxmBrepTEdge>(*ppzUvc);
    if (pzUvc.IsNull())
        return ax_Fail(acName, 1, "ax_GetUvcEdge");
    // Fetched before the deletion, because the uv-curve cannot be asked for its edge afterwards.
    AX_ELEMENT* pzEdge = st_HandleOf(pzUvc->GetEdge());
    // The loop stays for its caller, which deletes it next.
    if (ax_deluvc(1, *ppzUvc) != 0)
        return ax_Fail(acName, 2, "ax_deluvc");
    *ppzUvc = nullptr;
    // If the edge did not survive the deletion of its uv-curve, its list must not be read.
    if (pzEdge == nullptr || !st_IsLive(pzEdge))
        return 0;
    std::vector<AX_ELEMENT*> vzUvc;
    if (!st_ListOf(pzEdge, AX_LIST_EDGE_UVC, &vzUvc))
        return ax_Fail(acName, 3, "ax_GetAllElement");
    // An edge shared by two faces has two uv-curves. Removing the first face leaves one and the
    // edge stays; removing the second empties the list and the edge goes.
    if (vzUvc.empty() && ax_deledg(&pzEdge) != 0)
        return ax_Fail(acName, 4, "ax_deledg");
    return 0;
}

// The uv-curves are copied into a vector before the first deletion, so the walk does not depend on
// the list that is shrinking meanwhile. Nulling pzUvc changes the loop variable, not the vector.
int st_RemoveLoop(AX_ELEMENT** ppzLoop)
{
    static const char* const acName = "st_RemoveLoop";
    std::vector<AX_ELEMENT*> vzUvc;
    if (!st_ListOf(*ppzLoop, AX_LIST_LOOP_UVC, &vzUvc))
        return ax_Fail(acName, 1, "ax_GetAllElement");
    for (AX_ELEMENT* pzUvc : vzUvc)
        if (st_RemoveUvc(&pzUvc) != 0)
            return ax_Fail(acName, 2, "st_RemoveUvc");
    // The face stays for its caller, which deletes it next.
    if (ax_dellop(1, *ppzLoop) != 0)
        return ax_Fail(acName, 3, "ax_dellop");
    *ppzLoop = nullptr;
    return 0;
}

// The loops go first, since removing them is what frees the edges that this face was the last to
// use. On failure *ppzFace stays set, but loops already removed are not brought back.
int st_RemoveFace(AX_ELEMENT** ppzFace)
{
    static const char* const acName = "st_RemoveFace";
    std::vector<AX_ELEMENT*> vzLoop;
    if (!st_ListOf(*ppzFace, AX_LIST_FACE_LOOP, &vzLoop))
        return ax_Fail(acName, 1, "ax_GetAllElement");
    for (AX_ELEMENT* pzLoop : vzLoop)
        if (st_RemoveLoop(&pzLoop) != 0)
            return ax_Fail(acName, 2, "st_RemoveLoop");
    if (ax_delfac(0, *ppzFace) != 0)
        return ax_Fail(acName, 3, "ax_delfac");
    *ppzFace = nullptr;
    return 0;
}

// Works on one KxmBrepTFace, not on a whole shell: deletes it and then its face if that was the
// face's last one. A face used by two shells therefore survives the removal of the first and goes
// with the second.
int st_RemoveShell(AX_ELEMENT** ppzTFace)
{
    static const char* const acName = "st_RemoveShell";
    const KxmSmartPtr<mox::KxmBrepTFace> pzTFace = st_BrepOf<mox::KxmBrepTFace>(*ppzTFace);
    if (pzTFace.IsNull())
        return ax_Fail(acName, 1, "ax_GetTFaceFace");
    // As with the edge of a uv-curve, the face has to be read while the element that refers to it
    // still exists.
    AX_ELEMENT* pzFace = st_HandleOf(pzTFace->GetFace());
    if (ax_deltfc(*ppzTFace) != 0)
        return ax_Fail(acName, 2, "ax_deltfc");
    *ppzTFace = nullptr;
    if (pzFace == nullptr || !st_IsLive(pzFace))
        return 0;
    std::vector<AX_ELEMENT*> vzTFace;
    if (!st_ListOf(pzFace, AX_LIST_FACE_TFACE, &vzTFace))
        return ax_Fail(acName, 3, "ax_GetAllElement");
    if (vzTFace.empty() && st_RemoveFace(&pzFace) != 0)
        return ax_Fail(acName, 4, "st_RemoveFace");
    return 0;
}

// Whether a face is used by a shell of a volume.
bool st_IsFaceInVolume(AX_ELEMENT* pzFace)
{
    std::vector<AX_ELEMENT*> vzTFace;
    if (!st_ListOf(pzFace, AX_LIST_FACE_TFACE, &vzTFace))
        return false;
    for (AX_ELEMENT* pzTFace : vzTFace) {
        const KxmSmartPtr<mox::KxmBrepTFace> pz = st_BrepOf<mox::KxmBrepTFace>(pzTFace);
        if (pz.IsNull())
            continue;
        const KxmSmartPtr<mox::KxmBrepShell> pzShell = pz->GetShell();
        // One use in a volume is enough; a shell that belongs to no volume does not count.
        if (!pzShell.IsNull() && !pzShell->GetVolume().IsNull())
            return true;
    }
    return false;
}

// Loops without a face are not reached by way of the volumes and faces in the element table, so
// they are deleted separately beforehand.
int st_RemoveTempLoopInBody(_AX_BODY* pzBody)
{
    std::vector<AX_ELEMENT*> vzLoop;
    if (!st_ListOf(pzBody, AX_LIST_BODY_LOOP, &vzLoop))
        return 1;
    for (AX_ELEMENT* pzLoop : vzLoop) {
        const KxmSmartPtr<mox::KxmBrepLoop> pz = st_BrepOf<mox::KxmBrepLoop>(pzLoop);
        if (!pz.IsNull() && pz->GetFace().IsNull() && ax_dellop(1, pzLoop) != 0)
            return 1;
    }
    return 0;
}

// One element of a body's table. The reference keeps the handle's header
// readable after an earlier step has deleted the element, so that it can
// be recognised and passed over.
struct st_TableEntry {
    int iType;
    AX_ELEMENT* pz;
    KxmSmartPtr<mox::KxmObject> pzHold;
};

// The elements of the body's lists as they are now, in the order of
// removal: volumes, faces, trimmed surfaces, edges, vertices.
bool st_ReadElementTable(_AX_BODY* pzBody, std::vector<st_TableEntry>* pvTable)
{
    // The order matters. Volumes take their faces along and faces their edges, so when the edges
    // and vertices are reached, an empty use list shows that nothing left in the body needs them.
    static const struct {
        int iList;
        int iType;
    } azKind[] = {{AX_LIST_BODY_VOLUME, AX_TYPE_VOLUME},
                  {AX_LIST_BODY_FACE, AX_TYPE_FACE},
                  {AX_LIST_BODY_TSUR, AX_TYPE_TSUR},
                  {AX_LIST_BODY_EDGE, AX_TYPE_EDGE},
                  {AX_LIST_BODY_VERTEX, AX_TYPE_VERTEX}};
    pvTable->clear();
    std::vector<AX_ELEMENT*> vz;
    for (const auto& zKind : azKind) {
        if (!st_ListOf(pzBody, zKind.iList, &vz))
            return false;
        for (AX_ELEMENT* pz : vz)
            pvTable->push_back(
                {zKind.iType, pz, KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pz))});
    }
    return true;
}

// The number of B-rep elements in the body's lists; -1 when one cannot be
// read.
int st_CountElements(_AX_BODY* pzBody)
{
    // Loops and shells are counted too, although the removal table does not list them. Attributes
    // are not: a body holding only attributes gives 0.
    int nAll = 0;
    std::vector<AX_ELEMENT*> vz;
    for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP, AX_LIST_BODY_FACE,
                      AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME}) {
        if (!st_ListOf(pzBody, iList, &vz))
            return -1;
        nAll += static_cast<int>(vz.size());
    }
    return nAll;
}

// Codes 21 to 27 tell which kind and step failed. Volumes, faces and trimmed surfaces are deleted
// outright, edges and vertices only when unused. An element that is kept also gives 0, so the
// caller cannot tell it from a deleted one.
int st_RemoveTableEntry(const char* acName, int iType, AX_ELEMENT* pz, int bDeleteFreeEdges)
{
    std::vector<AX_ELEMENT*> vz;
    switch (iType) {
    case AX_TYPE_VOLUME:
        if (ax_RemoveVolume(&pz) != 0)
            return ax_Fail(acName, 21, "ax_RemoveVolume");
        return 0;
    case AX_TYPE_FACE:
        if (st_RemoveFace(&pz) != 0)
            return ax_Fail(acName, 22, "st_RemoveFace");
        return 0;
    case AX_TYPE_TSUR:
        if (ax_deltsr(pz) != 0)
            return ax_Fail(acName, 23, "ax_deltsr");
        return 0;
    case AX_TYPE_EDGE:
        if (!st_ListOf(pz, AX_LIST_EDGE_UVC, &vz))
            return ax_Fail(acName, 24, "ax_GetAllElement");
        // An edge with uv-curves still bounds something that was kept. With bDeleteFreeEdges 0 an
        // edge without uv-curves stays as well.
        if (vz.empty() && bDeleteFreeEdges && ax_dlegal(pz) != 0)
            return ax_Fail(acName, 25, "ax_dlegal");
        return 0;
    case AX_TYPE_VERTEX:
        if (!st_ListOf(pz, AX_LIST_VERTEX_VXE, &vz))
            return ax_Fail(acName, 26, "ax_GetAllElement");
        if (vz.empty() && ax_delvtx(&pz) != 0)
            return ax_Fail(acName, 27, "ax_delvtx");
        return 0;
    default:
        return 0;
    }
}

// Makes a body current for the length of a call.
class st_CurrentBodyScope {
public:
    // Remembers the previous body before switching. If it cannot be read it counts as null, and
    // the destructor then restores nothing.
    explicit st_CurrentBodyScope(_AX_BODY* pzBody)
    {
        if (ax_GetCurrentBody(&m_pzPrevious) != 0)
            m_pzPrevious = nullptr;
        if (pzBody != m_pzPrevious)
            ax_SetCurrentBody(pzBody);
    }
    // A copy would restore the previous body a second time, and possibly too early, so copying is
    // ruled out.
    st_CurrentBodyScope(const st_CurrentBodyScope&) = delete;
    st_CurrentBodyScope& operator=(const st_CurrentBodyScope&) = delete;
    ~st_CurrentBodyScope()
    {
        // Runs on early returns too, and when an exception unwinds to the guard around the scope.
        if (m_pzPrevious != nullptr)
            ax_SetCurrentBody(m_pzPrevious);
    }

private:
    _AX_BODY* m_pzPrevious = nullptr;
};

// Ids of the given elements of the body, by type, in the order given.
using st_IdsByType = std::map<int, std::vector<int32_t>>;

// Turns the caller's handles into ids while they are still intact. Elements that are null,
// unreadable or of another body are passed over with a log entry, and the rest still count.
st_IdsByType st_CollectEntityIdInBody(_AX_BODY* pzBody, int nElement, AX_ELEMENT* const* apzElement)
{
    st_IdsByType mzIds;
    // A null array ends the loop at once, whatever nElement says.
    for (int i = 0; apzElement != nullptr && i < nElement; ++i) {
        AX_ELEMENT* pz = apzElement[i];
        _AX_BODY* pzOwner = nullptr;
        char cType = 0;
        int32_t iId = 0;
        // The owner is compared before the id is used, because an element of another body may have
        // the same id as one of this body, and that one would then be picked by mistake.
        if (pz == nullptr || ax_GetElementBody(pz, &pzOwner) != 0 || pzOwner != pzBody ||
            ax_GetElementType(pz, &cType) != 0 || ax_getidx(pz, &iId) != 0) {
            ax_ErrorClear("st_CollectEntityIdInBody", 1, "Entity is in wrong Body", __FILE__, __LINE__);
            continue;
        }
        // The cast keeps the key positive where char is signed: a type value of 200 would
        // otherwise become -56 and miss the int constant in later lookups.
        mzIds[static_cast<unsigned char>(cType)].push_back(iId);
    }
    return mzIds;
}

bool st_Has(const st_IdsByType& mzIds, int iType, int32_t iId)
{
    auto it = mzIds.find(iType);
    return it != mzIds.end() && std::find(it->second.begin(), it->second.end(), iId) != it->second.end();
}

// 0 removed (or kept by rule); -1 not found; -2 the deletion failed
// (logged).
int st_RemoveEntityInBodyByIndex(_AX_BODY* pzBody, int iType, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    // An id can vanish during a run: if a volume and one of its faces are both selected, the
    // volume goes first and may take the face along, and the face then gives -1.
    if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(iType), iId, &pz) != 0 || pz == nullptr ||
        !st_IsLive(pz))
        return -1;
    std::vector<AX_ELEMENT*> vz;
    int iRc = 0;
    switch (iType) {
    case AX_TYPE_VERTEX:
        if (!st_ListOf(pz, AX_LIST_VERTEX_VXE, &vz))
            iRc = 1;
        else if (vz.empty())
            iRc = ax_delvtx(&pz);
        break;
    case AX_TYPE_EDGE:
        if (!st_ListOf(pz, AX_LIST_EDGE_UVC, &vz))
            iRc = 1;
        else if (vz.empty())
            iRc = ax_dlegal(pz);
        break;
    case AX_TYPE_TSUR: iRc = ax_deltsr(pz); break;
    case AX_TYPE_FACE: iRc = st_RemoveFace(&pz); break;
    case AX_TYPE_VOLUME: iRc = ax_RemoveVolume(&pz); break;
    // Other kinds, such as loops and shells, are not deleted on their own; the result is 0.
    default: break;
    }
    if (iRc != 0) {
        ax_ErrorClear("st_RemoveEntityInBodyByIndex", iRc, "Failed to Delete Entity", __FILE__, __LINE__);
        return -2;
    }
    return 0;
}

} // namespace

// Removes the shell's contents one by one and then the shell. *ppzShell becomes null only on
// success; after a failure the shell is still there, but without the parts already removed.
int ax_RemoveShell(AX_ELEMENT** ppzShell)
{
    static const char* const acName = "ax_RemoveShell";
    std::vector<AX_ELEMENT*> vzTFace;
    if (ppzShell == nullptr || !st_ListOf(*ppzShell, AX_LIST_SHELL_TFACE, &vzTFace))
        return ax_Fail(acName, 1, "ax_GetAllElement");
    for (AX_ELEMENT* pzTFace : vzTFace)
        if (st_RemoveShell(&pzTFace) != 0)
            return ax_Fail(acName, 2, "st_RemoveShell");
    if (ax_delshl(*ppzShell) != 0)
        return ax_Fail(acName, 3, "ax_delshl");
    *ppzShell = nullptr;
    return 0;
}

// The shells go through ax_RemoveShell first, since that is the step that also deletes faces and
// edges left without a use. ax_delvlm then has just the volume itself to delete.
int ax_RemoveVolume(AX_ELEMENT** ppzVolume)
{
    static const char* const acName = "ax_RemoveVolume";
    std::vector<AX_ELEMENT*> vzShell;
    if (ppzVolume == nullptr || !st_ListOf(*ppzVolume, AX_LIST_VOLUME_SHELL, &vzShell))
        return ax_Fail(acName, 1, "ax_GetAllElement");
    for (AX_ELEMENT* pzShell : vzShell)
        if (ax_RemoveShell(&pzShell) != 0)
            return ax_Fail(acName, 2, "ax_RemoveShell");
    if (ax_delvlm(*ppzVolume) != 0)
        return ax_Fail(acName, 3, "ax_delvlm");
    *ppzVolume = nullptr;
    return 0;
}

// The codes come in blocks: up to 10 for checks and preparation, 21 to 27 for the elements, 31 for
// the count, 41 and 42 for the attributes, 51 for the body. A failure stops the run and leaves
// earlier deletions in place.
int ax_RemoveBody4(int iType, int bCheckInstances, int bRemoveMeshN, int bDeleteAttributes, int bDeleteFreeEdges,
                   _AX_BODY** ppzBody, int* pbEmpty)
{
    static const char* const acName = "ax_RemoveBody4";
    if (ppzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    _AX_BODY* pzBody = *ppzBody;
    if (pzBody == nullptr)
        return ax_Fail(acName, 2, "No Body Input");
    int iLoadF = 0;
    if (ax_GetBodyLoadF(pzBody, &iLoadF) != 0)
        return ax_Fail(acName, 5, "ax_GetBodyLoadF");
    // Such a body is left as it is with code 0, and *pbEmpty is not written, so a caller should
    // set it beforehand.
    if (iLoadF != 1)
        return 0;
    if (bCheckInstances && iType != AX_REMOVE_BODY_DELETE) {
        int nInstance = 0;
        if (ax_GetBodyInstances(pzBody, &nInstance, nullptr) != 0)
            return ax_Fail(acName, 1, "ax_GetBodyInstances");
        // This return leaves *pbEmpty unwritten as well. AX_REMOVE_BODY_DELETE skips the check and
        // goes on whatever the number of instances.
        if (nInstance == 0)
            return 0;
    }
    if (bRemoveMeshN)
        ax_RemoveBodyMeshN(pzBody);
    if (st_RemoveTempLoopInBody(pzBody) != 0)
        return ax_Fail(acName, 9, "st_RemoveTempLoopInBody");
    {
        // The inner block ends the table's references to the elements before the count and before
        // the body itself may be deleted.
        std::vector<st_TableEntry> vzTable;
        if (!st_ReadElementTable(pzBody, &vzTable))
            return ax_Fail(acName, 10, "ax_GetBodyData");
        // With AX_REMOVE_BODY_NOTHING no entry is visited, yet the loops without a face have
        // already been deleted above.
        for (size_t i = 0; iType != AX_REMOVE_BODY_NOTHING && i < vzTable.size(); ++i) {
            const st_TableEntry& z = vzTable[i];
            // What an earlier step removed (the faces of a removed volume)
            // is not visited again.
            if (!st_IsLive(z.pz))
                continue;
            // Volumes and the faces they use are passed over here. Their edges and vertices need
            // no such test, as st_RemoveTableEntry keeps those that are still in use.
            if (iType == AX_REMOVE_BODY_KEEP_VOLUME &&
                (z.iType == AX_TYPE_VOLUME || (z.iType == AX_TYPE_FACE && st_IsFaceInVolume(z.pz))))
                continue;
            const int iRc = st_RemoveTableEntry(acName, z.iType, z.pz, bDeleteFreeEdges);
            if (iRc != 0)
                return iRc;
        }
    }
    if (pbEmpty != nullptr) {
        // Counted before the body can be deleted, as its lists cannot be read afterwards. A 1 says
        // that no B-rep element is left; attributes may still be there.
        const int nLeft = st_CountElements(pzBody);
        if (nLeft < 0)
            return ax_Fail(acName, 31, "ax_GetBodyData");
        *pbEmpty = nLeft == 0 ? 1 : 0;
    }
    if (bDeleteAttributes) {
        std::vector<AX_ELEMENT*> vzAttr;
        // Read after the elements are gone, so an attribute deleted together with its element is
        // no longer in the list.
        if (!st_ListOf(pzBody, AX_LIST_BODY_ATTRIBUTE, &vzAttr))
            return ax_Fail(acName, 41, "ax_GetAllElement");
        for (AX_ELEMENT* pzAttr : vzAttr)
            if (ax_delatr(&pzAttr) != 0)
                return ax_Fail(acName, 42, "ax_delatr");
    }
    if (iType == AX_REMOVE_BODY_DELETE) {
        const int iRc = ax_DeleteBody(ppzBody);
        // Only a positive code is a failure here and becomes 51; zero and negative results go back
        // to the caller unchanged.
        if (iRc > 0)
            return ax_Fail(acName, 51, "ax_DeleteBody");
        return iRc;
    }
    return 0;
}

int ax_RemoveBody2(int iType, int bCheckInstances, _AX_BODY** ppzBody, int* pbEmpty)
{
    // AX_REMOVE_BODY_NOTHING gives bMesh 0 and bAttributes 1, so the attributes go though the
    // elements stay. AX_REMOVE_BODY_KEEP_VOLUME gives 0 for both. Free edges are deleted in either
    // form.
    const int bMesh = (iType == AX_REMOVE_BODY_DELETE || iType == AX_REMOVE_BODY_CONTENTS) ? 1 : 0;
    const int bAttributes = iType != AX_REMOVE_BODY_KEEP_VOLUME ? 1 : 0;
    return ax_RemoveBody4(iType, bCheckInstances, bMesh, bAttributes, 1, ppzBody, pbEmpty);
}

int ax_RemoveBody(int iType, _AX_BODY** ppzBody, int* pbEmpty)
{
    // The short form turns the instance check on, so for types other than AX_REMOVE_BODY_DELETE a
    // body without instances is left unchanged.
    return ax_RemoveBody2(iType, 1, ppzBody, pbEmpty);
}

int ax_RemoveEntitiesInBody(_AX_BODY* pzBody, int nElement, AX_ELEMENT* const* apzElement)
{
    return KXU_GUARD_RC("ax_RemoveEntitiesInBody", static_cast<int>(AX_RMV_RC_EXCEPTION), [&] {
        AX_CHECK(pzBody != 0);
        st_CurrentBodyScope zCurrent(pzBody);
        // Has to come before the first deletion, after which some of the given handles may no
        // longer be valid.
        const st_IdsByType mzIds = st_CollectEntityIdInBody(pzBody, nElement, apzElement);
        // Going from volumes down to vertices lets one call clear a face and its edge: when the
        // edge's turn comes, the face no longer uses it. Selected elements of other kinds are
        // ignored.
        for (int iType : {AX_TYPE_VOLUME, AX_TYPE_FACE, AX_TYPE_TSUR, AX_TYPE_EDGE, AX_TYPE_VERTEX}) {
            auto it = mzIds.find(iType);
            if (it == mzIds.end())
                continue;
            // Not found (-1) or failed and logged (-2): the rest goes on.
            for (int32_t iId : it->second)
                st_RemoveEntityInBodyByIndex(pzBody, iType, iId);
        }
        return 0;
    });
}

// Works volume by volume, then clears up what is loose. For a volume with faces 1 to 6 and a
// selection of 2 and 5, viRemove becomes 1, 3, 4, 6; that is 4 of 6, so just these faces go and
// the volume stays.
int ax_ExtractEntitiesInBody(_AX_BODY* pzBody, int nElement, AX_ELEMENT* const* apzElement)
{
    return KXU_GUARD_RC("ax_ExtractEntitiesInBody", static_cast<int>(AX_RMV_RC_EXCEPTION), [&] {
        AX_CHECK(pzBody != 0);
        st_CurrentBodyScope zCurrent(pzBody);
        const st_IdsByType mzIds = st_CollectEntityIdInBody(pzBody, nElement, apzElement);
        std::vector<AX_ELEMENT*> vzVolume;
        if (!st_ListOf(pzBody, AX_LIST_BODY_VOLUME, &vzVolume))
            AX_RAISE("ax_GetAllElement");
        for (AX_ELEMENT* pzVolume : vzVolume) {
            int32_t iVolumeId = 0;
            if (!st_IsLive(pzVolume) || ax_getidx(pzVolume, &iVolumeId) != 0)
                continue;
            // A selected volume stays whole, whether or not its faces are selected too.
            if (st_Has(mzIds, AX_TYPE_VOLUME, iVolumeId))
                continue;
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            if (ax_CollectAllFaceInVolume(pzVolume, &nFace, &apzFace) != 0)
                AX_RAISE("ax_CollectAllFaceInVolume");
            std::vector<int32_t> viRemove;
            for (int i = 0; i < nFace; ++i) {
                int32_t iId = 0;
                // A face whose id cannot be read is not listed for removal, so it counts as kept
                // and the volume is not deleted as a whole.
                if (ax_getidx(apzFace[i], &iId) == 0 && !st_Has(mzIds, AX_TYPE_FACE, iId))
                    viRemove.push_back(iId);
            }
            // Also true for a volume without faces, where 0 equals 0: it is removed unless it was
            // selected itself.
            const bool bNoneGiven = static_cast<int>(viRemove.size()) == nFace;
            // The ids needed have been copied to viRemove, so the array can be released before any
            // deletion starts.
            void* pv = apzFace;
            ax_free(&pv);
            if (bNoneGiven) {
                if (st_RemoveEntityInBodyByIndex(pzBody, AX_TYPE_VOLUME, iVolumeId) > 0)
                    AX_RAISE("st_RemoveEntityInBodyByIndex");
                continue;
            }
            for (int32_t iId : viRemove)
                st_RemoveEntityInBodyByIndex(pzBody, AX_TYPE_FACE, iId);
        }
        std::vector<st_TableEntry> vzTable;
        // Read only after the volumes and faces have been dealt with, so that what went with them
        // is not in the table.
        if (!st_ReadElementTable(pzBody, &vzTable))
            AX_RAISE("ax_GetBodyData");
        for (const st_TableEntry& z : vzTable) {
            // Volumes were settled above, and so were their faces. A face that belongs to no
            // volume is not touched, selected or not.
            if (z.iType != AX_TYPE_VERTEX && z.iType != AX_TYPE_EDGE && z.iType != AX_TYPE_TSUR)
                continue;
            int32_t iId = 0;
            // An entry may have gone together with an earlier one, so it is tested for life before
            // its id is read.
            if (!st_IsLive(z.pz) || ax_getidx(z.pz, &iId) != 0 || st_Has(mzIds, z.iType, iId))
                continue;
            // An unselected edge or vertex that a kept face still needs survives this call,
            // because the use lists are checked there. Selecting a face is therefore enough to
            // keep its boundary.
            st_RemoveEntityInBodyByIndex(pzBody, z.iType, iId);
        }
        return 0;
    });
}
