/*
 * Stores a list of edges for a face as an element property of one attribute and offers adding,
 * reading, merging, clearing and reducing that list. Adding, reading and reducing find the
 * attribute through st_GetFFIEdgeAttr, which makes it only for adding and fails when there are
 * several. Clearing bypasses that lookup and deletes whatever attributes of the type it finds, so
 * it also repairs a face with more than one. Lists are sorted by element id before they are merged
 * or compared. Helpers raise on failure, and the guards of the int functions turn that into 99.
 */
#include "vuq_topology/face_shell_check/ax_HandleFFIEdgeAttr.h"

#include "vuq_topology/face_division/st_AxArray.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Used for both inserting and reading; with a different key, lists stored under this one would no
// longer be found.
const char* const FFI_KEY = "$FFIEdge";

// A null element counts as id -1, so several nulls in a list shrink to one entry when it is made
// unique.
int32_t st_IdOf(AX_ELEMENT* pzElem)
{
    if (pzElem == nullptr)
        return -1;
    int32_t iId = 0;
    if (ax_getidx(pzElem, &iId) != 0)
        AX_RAISE("ax_getidx( pzElem, &iId ) == 0");
    return iId;
}

// Sorted by element id, equal ids once.
void st_SortUniqueById(std::vector<AX_ELEMENT*>& v)
{
    // The ids are fetched before sorting, so a failing lookup raises while v is still unchanged.
    // Ids 9, 2, 6, 2 come out as 2, 6, 9.
    std::vector<std::pair<int32_t, AX_ELEMENT*>> vById;
    vById.reserve(v.size());
    for (AX_ELEMENT* p : v)
        vById.emplace_back(st_IdOf(p), p);
    // Being stable, the sort keeps the input order among equal ids, and std::unique then keeps the
    // first of them.
    std::stable_sort(vById.begin(), vById.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    vById.erase(std::unique(vById.begin(), vById.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                vById.end());
    v.clear();
    for (const auto& z : vById)
        v.push_back(z.second);
}

// A new attribute of the face's body, id above the body's largest,
// attached to the element.
AX_ELEMENT* st_NewFFIEdgeAttr(AX_ELEMENT* pzElem)
{
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzElem, &pzBody) != 0 || pzBody == nullptr)
        AX_RAISE("ax_GetElementBody");
    AX_ELEMENT* pzOwner = pzBody;
    int iMaxId = 0;
    if (ax_MaxAttrIdBody(pzOwner, &iMaxId) != 0)
        AX_RAISE("ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (ax_CreateAttribute(iMaxId + 1, AX_ATTR_FFI_EDGE, pzOwner, &pzAttr) != 0 || pzAttr == nullptr)
        AX_RAISE("ax_CreateAttribute");
    // The new attribute already belongs to the body, so it is deleted before raising; otherwise it
    // would stay there without an element.
    if (ax_AttachAttribute(pzElem, pzAttr) > 0) {
        ax_delatr(&pzAttr);
        AX_RAISE("ax_AttachAttribute");
    }
    return pzAttr;
}

// The element's FFI edge attribute, made when missing and bCreate is set;
// null when missing otherwise. Two or more fail.
int st_GetFFIEdgeAttr(AX_ELEMENT* pzElem, bool bCreate, AX_ELEMENT** ppzAttr)
{
    return KXU_GUARD("st_GetFFIEdgeAttr", [&] {
        if (ppzAttr == nullptr)
            AX_RAISE("ppzAttr");
        *ppzAttr = nullptr;
        int nAttr = 0;
        StAxArray<AX_ELEMENT*> zAttr;
        if (ax_GetElmRelatedAttribute(pzElem, AX_ATTR_FFI_EDGE, &nAttr, &zAttr.p) != 0)
            AX_RAISE("ax_GetElmRelatedAttribute");
        // With two attributes there is no telling which holds the list, so the lookup fails rather
        // than picking one.
        if (nAttr > 1)
            AX_RAISE("> 1 num of attr");
        if (nAttr == 1)
            *ppzAttr = zAttr.p[0];
        else if (bCreate)
            *ppzAttr = st_NewFFIEdgeAttr(pzElem);
        return 0;
    });
}

void st_RelateEdges(AX_ELEMENT* pzAttr, int nEdge, AX_ELEMENT* const* apzEdge)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    if (pzQox3.IsNull())
        AX_RAISE("KelElementCast::GetQox3Attribute");
    // A failure part way leaves the earlier edges related. A caller that needs all or nothing has
    // to delete the attribute, as ax_CleanFaceFFIEdgeRelation does.
    for (int i = 0; i < nEdge; ++i) {
        mox::KxmSmartPtr<mox::KxmElement> pzEdge = vuq::KacElementCast::GetElementForAttrUse(apzEdge[i], true);
        pzQox3->InsertElementProperty(FFI_KEY, pzEdge);
    }
}

std::vector<AX_ELEMENT*> st_ReadEdges(AX_ELEMENT* pzAttr)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    int nEdge = 0;
    StAxArray<AX_ELEMENT*> zEdge;
    Ax_GetElementPropertyWithKey(pzQox3, mox::KxmPropertyKey(FFI_KEY), &nEdge, &zEdge.p);
    // A null array gives an empty list whatever the count says.
    return std::vector<AX_ELEMENT*>(zEdge.p, zEdge.p + (zEdge.p != nullptr ? nEdge : 0));
}

// Runs f and raises any standard or KxuException failure again under the callee's name, so the
// error log shows which step of the calling function failed.
template <class F>
void st_Call(const char* acCallee, F&& f)
{
    try {
        f();
    } catch (KxuException&) {
        AX_RAISE(acCallee);
    } catch (std::exception&) {
        AX_RAISE(acCallee);
    }
}

} // namespace

int ax_AddFaceFFIEdge(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge)
{
    return KXU_GUARD_RC("ax_AddFaceFFIEdge", 99, [&] {
        // A null array is accepted with a count of 0; the call then only makes sure that the
        // attribute exists.
        AX_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != nullptr));
        AX_ELEMENT* pzAttr = nullptr;
        // The name logged here is not that of the function called, and the test looks for exactly
        // this text.
        st_Call("st_CreateFFIEdgeAttr", [&] { st_GetFFIEdgeAttr(pzFace, true, &pzAttr); });
        st_RelateEdges(pzAttr, nEdge, apzEdge);
        return 0;
    });
}

int ax_GetFaceFFIEdge(AX_ELEMENT* pzFace, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    return KXU_GUARD_RC("ax_GetFaceFFIEdge", 99, [&] {
        if (pnEdge == nullptr)
            AX_RAISE("pnEdge");
        *pnEdge = 0;
        AX_ELEMENT* pzAttr = nullptr;
        st_Call("st_GetFFIEdgeAttr", [&] { st_GetFFIEdgeAttr(pzFace, false, &pzAttr); });
        // papzEdge is not written on this path, so a caller has to initialise its pointer before
        // the call.
        if (pzAttr == nullptr)
            return 0;
        mox::KxmSmartPtr<mox::KxmAttribute> pzQox3 = vuq::KelElementCast::GetQox3Attribute(pzAttr);
        if (papzEdge == nullptr) {
            // Only the count: read into a scratch array.
            std::vector<AX_ELEMENT*> v = st_ReadEdges(pzAttr);
            *pnEdge = static_cast<int>(v.size());
            return 0;
        }
        *papzEdge = nullptr;
        Ax_GetElementPropertyWithKey(pzQox3, mox::KxmPropertyKey(FFI_KEY), pnEdge, papzEdge);
        return 0;
    });
}

int ax_CollectFFIEdgesFromFaces(int nFace, AX_ELEMENT* const* apzFace, int* pnEdge, AX_ELEMENT*** papzEdge)
{
    return KXU_GUARD_RC("ax_CollectFFIEdgesFromFaces", 99, [&] {
        if (pnEdge == nullptr)
            AX_RAISE("pnEdge != 0");
        AX_CHECK(nFace == 0 || apzFace != nullptr);
        std::vector<AX_ELEMENT*> vEdge;
        for (int i = 0; i < nFace; ++i) {
            int n = 0;
            // Declared inside the loop so that each face starts with an empty holder; a face
            // without the attribute leaves it null and adds nothing.
            StAxArray<AX_ELEMENT*> zEdge;
            if (ax_GetFaceFFIEdge(apzFace[i], &n, &zEdge.p) != 0)
                AX_RAISE("ax_GetFaceFFIEdge");
            if (zEdge.p != nullptr)
                vEdge.insert(vEdge.end(), zEdge.p, zEdge.p + n);
        }
        st_SortUniqueById(vEdge);
        *pnEdge = static_cast<int>(vEdge.size());
        if (papzEdge != nullptr) {
            *papzEdge = nullptr;
            // Owns the output array until Detach hands it to the caller.
            KutAutoPtr<AX_ELEMENT*> zOut(vEdge.size());
            std::copy(vEdge.begin(), vEdge.end(), zOut.Get());
            *papzEdge = zOut.Detach();
        }
        return 0;
    });
}

void ax_ClearFaceFFIEdge(AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_ClearFaceFFIEdge";
    KXU_GUARD_CLEAR(acName, "exception", [&] {
        int nAttr = 0;
        StAxArray<AX_ELEMENT*> zAttr;
        if (ax_GetElmRelatedAttribute(pzFace, AX_ATTR_FFI_EDGE, &nAttr, &zAttr.p) != 0) {
            KxuErrorLog::ErrorClear(acName, 0, "ax_GetElmRelatedAttribute", __FILE__, __LINE__);
            return;
        }
        // A deletion that fails is logged and the loop goes on, so one bad attribute does not keep
        // the others.
        for (int i = 0; i < nAttr && zAttr.p != nullptr; ++i) {
            AX_ELEMENT* pzAttr = zAttr.p[i];
            if (ax_delatr(&pzAttr) != 0)
                KxuErrorLog::ErrorClear(acName, 0, "ax_delatr", __FILE__, __LINE__);
        }
    });
}

int ax_CleanFaceFFIEdgeRelation(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_CleanFaceFFIEdgeRelation", 99, [&] {
        AX_ELEMENT* pzAttr = nullptr;
        st_Call("st_GetFFIEdgeAttr", [&] { st_GetFFIEdgeAttr(pzFace, false, &pzAttr); });
        if (pzAttr == nullptr)
            return 0;
        std::vector<AX_ELEMENT*> vRecorded = st_ReadEdges(pzAttr);
        // An attribute that lists nothing is left on the face.
        if (vRecorded.empty())
            return 0;
        int nFaceEdge = 0;
        StAxArray<AX_ELEMENT*> zFaceEdge;
        if (ax_CollectAllEdgeInFace(pzFace, &nFaceEdge, &zFaceEdge.p) != 0)
            AX_RAISE("ax_CollectAllEdgeInFace");
        std::vector<AX_ELEMENT*> vFaceEdge(zFaceEdge.p, zFaceEdge.p + (zFaceEdge.p != nullptr ? nFaceEdge : 0));
        // std::set_difference needs both ranges sorted by the order its comparator uses, here the
        // element id.
        st_SortUniqueById(vRecorded);
        st_SortUniqueById(vFaceEdge);
        std::vector<AX_ELEMENT*> vRest;
        // What remains is recorded but not an edge of the face: recorded ids 2, 5, 9 against face
        // edges 1, 5, 7 give 2, 9.
        std::set_difference(vRecorded.begin(), vRecorded.end(), vFaceEdge.begin(), vFaceEdge.end(),
                            std::back_inserter(vRest),
                            [](AX_ELEMENT* a, AX_ELEMENT* b) { return st_IdOf(a) < st_IdOf(b); });
        // The difference can only drop entries, so an equal size means that nothing changed and
        // the present attribute can stay.
        if (vRest.size() == vRecorded.size())
            return 0;
        if (vRest.empty()) {
            ax_ClearFaceFFIEdge(pzFace);
            return 0;
        }
        // The reduced list goes into a new attribute first; only then does
        // the old one go, so a failure keeps the face's list.
        AX_ELEMENT* pzNew = nullptr;
        try {
            // From here until the old attribute is deleted the face carries two, and
            // st_GetFFIEdgeAttr would fail. That is why the edges are related directly and not
            // through ax_AddFaceFFIEdge.
            pzNew = st_NewFFIEdgeAttr(pzFace);
            st_RelateEdges(pzNew, static_cast<int>(vRest.size()), vRest.data());
        } catch (...) {
            // Removing the half-made attribute brings the face back to a single one, so later
            // lookups still work.
            if (pzNew != nullptr)
                ax_delatr(&pzNew);
            AX_RAISE("ax_AddFaceFFIEdge");
        }
        AX_ELEMENT* pzOld = pzAttr;
        if (ax_delatr(&pzOld) != 0)
            AX_RAISE("ax_delatr");
        return 0;
    });
}
