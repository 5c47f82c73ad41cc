/*
 * Supplies the kernel calls behind the new-element guards and the enumerators that tell unrecorded
 * elements from recorded ones. The edge, face, shell and volume policies differ here just in the
 * kernel functions they pass to shared helpers: an unreadable largest id throws, a failed look-up
 * gives null, and a failed deletion is logged and its code returned. The recording policy stores
 * the isolated edges in a temporary group when it is built, and later compares a fresh list
 * against that group and deletes the targets outside it.
 */
#include "vuq_topology/illegal_face/KtpAutoNewElementDeleter.h"

#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/conversion/ax_CollectIsolateEdge.h"
#include "vuq_element/qox3_interface/ax_cksrid.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"

#include <algorithm>
#include <functional>

// A macro rather than a function, so that the file and line in the exception are those of the
// failing call.
#define ST_FAIL(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

namespace {

// Throws instead of returning a substitute: a guard that recorded 0 by mistake would take the ids
// from 1 up as new and delete old elements.
int32_t st_MaxId(const char* acName, int (*pfnMax)(int*), const char* acCallee)
{
    return KXU_GUARD(acName, [&] {
        int iMax = 0;
        if (pfnMax(&iMax) != 0)
            ST_FAIL(acCallee);
        return static_cast<int32_t>(iMax);
    });
}

// A nonzero code is read as absence, not as an error, because the guards walk whole id ranges that
// may have gaps: with 12 recorded and 15 now the largest, 14 may already be gone.
AX_ELEMENT* st_FindById(const char* acName, int (*pfnFind)(int, AX_ELEMENT**), int32_t iId)
{
    return KXU_GUARD(acName, [&] {
        AX_ELEMENT* pz = nullptr;
        return pfnFind(iId, &pz) == 0 ? pz : nullptr;
    });
}

// The deletion has already run when this is entered, as its code is the argument. A failure does
// not throw, so a loop over several elements goes on to the next one.
int st_Delete(const char* acName, int iRc, const char* acCallee)
{
    if (iRc != 0)
        ax_Warn(acName, iRc, acCallee);
    return iRc;
}

int st_DeleteFaceKeepingNothing(AX_ELEMENT* pzFace)
{
    return ax_dlfcal(0, pzFace);
}

// The current body's isolated edges (ax_calloc block, the caller frees it).
void st_GetIsolateEdge(int* pnEdge, AX_ELEMENT*** pppzEdge)
{
    _AX_BODY* pzBody = nullptr;
    if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
        ST_FAIL("ax_GetCurrentBody");
    if (ax_CollectIsolateEdgeInBody(pzBody, pnEdge, pppzEdge) != 0)
        ST_FAIL("ax_CollectIsolateEdgeInBody");
}

// Owns an array while further calls may still throw. Release gives the block away and leaves null
// behind, so the destructor no longer frees it.
struct st_ElementArray {
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    ~st_ElementArray() { ax_free(reinterpret_cast<void**>(&apz)); }
    AX_ELEMENT** Release()
    {
        AX_ELEMENT** p = apz;
        apz = nullptr;
        return p;
    }
};

} // namespace

// ---- Policy bases ----

int KtpAutoNewEdgeDeleterPolicyBase::OnDeleteElement(AX_ELEMENT* pzEdge)
{
    return st_Delete("KtpAutoNewEdgeDeleterPolicyBase::OnDeleteElement", ax_dlegal(pzEdge), "ax_dlegal");
}

int32_t KtpAutoNewEdgeDeleterPolicyBase::GetMaxElementID()
{
    return st_MaxId("KtpAutoNewEdgeDeleterPolicyBase::GetMaxElementID", ax_mxegid2, "ax_mxegid2");
}

AX_ELEMENT* KtpAutoNewEdgeDeleterPolicyBase::FindElementByID(int32_t iId)
{
    return st_FindById("KtpAutoNewEdgeDeleterPolicyBase::FindElementByID", ax_ckegid, iId);
}

int KtpAutoNewFaceDeleterPolicyBase::OnDeleteElement(AX_ELEMENT* pzFace)
{
    return st_Delete("KtpAutoNewFaceDeleterPolicyBase::OnDeleteElement", st_DeleteFaceKeepingNothing(pzFace),
                     "ax_dlfcal");
}

int32_t KtpAutoNewFaceDeleterPolicyBase::GetMaxElementID()
{
    return st_MaxId("KtpAutoNewFaceDeleterPolicyBase::GetMaxElementID", ax_mxfcid2, "ax_mxfcid2");
}

AX_ELEMENT* KtpAutoNewFaceDeleterPolicyBase::FindElementByID(int32_t iId)
{
    return st_FindById("KtpAutoNewFaceDeleterPolicyBase::FindElementByID", ax_ckfcid, iId);
}

int KtpAutoNewShellDeleterPolicyBase::OnDeleteElement(AX_ELEMENT* pzShell)
{
    return st_Delete("KtpAutoNewShellDeleterPolicyBase::OnDeleteElement", ax_delshl(pzShell), "ax_delshl");
}

int32_t KtpAutoNewShellDeleterPolicyBase::GetMaxElementID()
{
    return st_MaxId("KtpAutoNewShellDeleterPolicyBase::GetMaxElementID", ax_mxshid2, "ax_mxshid2");
}

AX_ELEMENT* KtpAutoNewShellDeleterPolicyBase::FindElementByID(int32_t iId)
{
    return st_FindById("KtpAutoNewShellDeleterPolicyBase::FindElementByID", ax_SearchShellById, iId);
}

int KtpAutoNewVolumeDeleterPolicyBase::OnDeleteElement(AX_ELEMENT* pzVolume)
{
    return st_Delete("KtpAutoNewVolumeDeleterPolicyBase::OnDeleteElement", ax_delvlm(pzVolume), "ax_delvlm");
}

int32_t KtpAutoNewVolumeDeleterPolicyBase::GetMaxElementID()
{
    return st_MaxId("KtpAutoNewVolumeDeleterPolicyBase::GetMaxElementID", ax_mxvlid2, "ax_mxvlid2");
}

AX_ELEMENT* KtpAutoNewVolumeDeleterPolicyBase::FindElementByID(int32_t iId)
{
    return st_FindById("KtpAutoNewVolumeDeleterPolicyBase::FindElementByID", ax_ckvlid, iId);
}

bool KtpAutoNewIsoEdgeDeleterPolicy::OnIsTargetElement(AX_ELEMENT* pzEdge)
{
    // Edges lie in faces through their uv-curves, so a count of 0 means no face. The indexed loop
    // asks this just before each deletion, so it sees the effect of deletions already made.
    return KXU_GUARD("KtpAutoNewIsoEdgeDeleterPolicy::OnIsTargetElement", [&] {
        st_ElementArray zUvc;
        if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.apz) != 0)
            ST_FAIL("ax_GetEdgeAllUvc");
        return zUvc.n == 0;
    });
}

// ---- Enumerators ----

KtpUnknownElementEnumeratorBase::~KtpUnknownElementEnumeratorBase()
{
    // Frees the two arrays of handles; the elements they name stay in the body.
    ax_free(reinterpret_cast<void**>(&m_apzCurrent));
    ax_free(reinterpret_cast<void**>(&m_apzRecorded));
}

// Becomes the owner of both blocks. The members are overwritten without being freed, so the
// enumerator must hold no arrays yet.
void KtpUnknownElementEnumeratorBase::Take(int nCurrent, AX_ELEMENT** apzCurrent, int nRecorded,
                                           AX_ELEMENT** apzRecorded)
{
    // A null array counts as empty whatever its count says, which keeps the sort and the searches
    // on a valid range.
    m_nCurrent = apzCurrent != nullptr ? nCurrent : 0;
    m_apzCurrent = apzCurrent;
    m_nRecorded = apzRecorded != nullptr ? nRecorded : 0;
    m_apzRecorded = apzRecorded;
    // Only membership is asked, so the handle order does not reach a result.
    std::sort(m_apzRecorded, m_apzRecorded + m_nRecorded, std::less<AX_ELEMENT*>());
    // One before the first element, since GetNextElement steps forward before it reads.
    m_iIndex = -1;
}

bool KtpUnknownElementEnumeratorBase::GetNextElement(AX_ELEMENT** ppzElement)
{
    return KXU_GUARD("UnknownEdgeEnumeratorBase::GetNextElement", [&] {
        KXU_ASSERT(ppzElement != nullptr);
        *ppzElement = nullptr;
        // Once used up the index stays at the count, so further calls keep answering false without
        // moving it.
        if (m_iIndex >= m_nCurrent)
            return false;
        AX_ELEMENT** apzEnd = m_apzRecorded + m_nRecorded;
        // Resumes after the element handed out last. With current a, b, c and recorded b, the
        // calls give a at index 0, then c at index 2, then false at index 3.
        for (++m_iIndex; m_iIndex < m_nCurrent; ++m_iIndex) {
            AX_ELEMENT* pz = m_apzCurrent[m_iIndex];
            // Must use the same comparison as the sort in Take; std::less also orders pointers
            // into unrelated objects, which a plain < does not guarantee.
            AX_ELEMENT** it = std::lower_bound(m_apzRecorded, apzEnd, pz, std::less<AX_ELEMENT*>());
            // The search gives the first entry not below pz, so it may be a different handle: only
            // an equal one means recorded.
            if (it == apzEnd || *it != pz) {
                *ppzElement = pz;
                return true;
            }
        }
        return false;
    });
}

UnknownVolumeEnumerator::UnknownVolumeEnumerator(const KtpTempElementGroupBase* pzGroup)
{
    KXU_GUARD("UnknownVolumeEnumerator::UnknownVolumeEnumerator", [&] {
        // Without a group the enumerator stays empty, rather than reporting the whole body as
        // unknown.
        if (pzGroup == nullptr)
            return;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr)
            ST_FAIL("ax_GetCurrentBody");
        st_ElementArray zCurrent, zRecorded;
        if (ax_GetAllVolume(pzBody, &zCurrent.n, &zCurrent.apz) != 0)
            ST_FAIL("ax_GetAllVolume");
        KtpTempElementGroupBase::GetAllElementImpl(pzGroup, &zRecorded.n, &zRecorded.apz);
        const int nCurrent = zCurrent.n, nRecorded = zRecorded.n;
        // Both lists are complete by now; a throw before this point would have left the holders to
        // free them.
        Take(nCurrent, zCurrent.Release(), nRecorded, zRecorded.Release());
    });
}

KtpAutoUnknownIsoEdgeDeleterPolicy::Enumerator::Enumerator(const KtpTempEdgeGroup::Ptr& pGroup)
{
    KXU_GUARD("KtpAutoUnknownIsoEdgeDeleterPolicy::Enumerator::Enumerator", [&] {
        if (pGroup.IsNull())
            return;
        st_ElementArray zCurrent, zRecorded;
        st_GetIsolateEdge(&zCurrent.n, &zCurrent.apz);
        KtpTempElementGroupBase::GetAllElementImpl(pGroup.Get(), &zRecorded.n, &zRecorded.apz);
        const int nCurrent = zCurrent.n, nRecorded = zRecorded.n;
        Take(nCurrent, zCurrent.Release(), nRecorded, zRecorded.Release());
    });
}

// ---- Unknown policy ----

KtpAutoUnknownIsoEdgeDeleterPolicy::KtpAutoUnknownIsoEdgeDeleterPolicy()
{
    KXU_GUARD("KtpAutoUnknownIsoEdgeDeleterPolicy::KtpAutoUnknownIsoEdgeDeleterPolicy", [&] {
        st_ElementArray zIsolated;
        st_GetIsolateEdge(&zIsolated.n, &zIsolated.apz);
        KtpTempEdgeGroup::Ptr pGroup = KtpTempEdgeGroup::Create();
        // The block is lent, not released: zIsolated still frees it when this body ends.
        pGroup->SetElementImpl(zIsolated.n, zIsolated.apz);
        m_pGroup = pGroup;
    });
}

void KtpAutoUnknownIsoEdgeDeleterPolicy::DeleteNewElements()
{
    KtpTempEdgeGroup::Ptr pGroup = m_pGroup;
    // The list is fixed before the first deletion, so edges that become isolated during the loop
    // are not visited. A disarmed policy has a null group, which yields an empty enumerator and no
    // deletion.
    Enumerator zEnumerator(pGroup);
    pGroup.Reset();
    AX_ELEMENT* pzEdge = nullptr;
    while (zEnumerator.GetNextElement(&pzEdge))
        if (OnIsTargetElement(pzEdge))
            OnDeleteElement(pzEdge);
    // Disarms last, so an exception above leaves the policy armed, unlike the indexed policy,
    // which disarms before its loop.
    m_pGroup.Reset();
}
