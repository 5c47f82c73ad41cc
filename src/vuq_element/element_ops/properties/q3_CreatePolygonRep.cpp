/*
 * Offers the object model's polygon representations, their volumes, faces, point and polyline
 * elements and the polygon sets as plain functions with out-parameters and integer return codes.
 * Apart from the casts, a call runs its body inside st_Guard, so a failed check or an exception
 * becomes a logged 99 and does not cross the interface. Element handles are checked through
 * Q3_REQUIRE, while polygon sets are plain pointers checked only against null. Lists are counted
 * first and filled second, and the array then passes to the caller. Building goes in order:
 * representation, child element, set, then vertices before the polygons that name them.
 */
#include "vuq_element/element_ops/properties/q3_CreatePolygonRep.h"

#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_polygon/KelPolygonVolumeConverter.h"
#include "vuq_polygon/KplPolygonRepSubHandler.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmHandlePolygonSet.h"
#include "mox_model/polygon/KxmMultiPoint.h"
#include "mox_model/polygon/KxmMultiPolyline.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/polygon/KxmPolygonSet.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KutVersionInfo.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <limits>
#include <new>
#include <vector>

using namespace mox;

namespace
{

// st_HandOutPoints reinterprets an array of these records as doubles and st_GetPointByIndex copies
// them byte by byte. Padding or a further member would shift the coordinates or write past the
// caller's array.
static_assert(sizeof(KxmPolygonSetPoint) == 3 * sizeof(double), "points cross the interface as three doubles");
static_assert(sizeof(KxmPolygonSetUv) == 2 * sizeof(double), "uv parameters cross as two doubles");

// Text of the exception from st_RequirePolygonRep. It is a fixed string, so the name in it need
// not match a variable at the place of the check.
const char* const s_acPolygonRepCheck = "pzPolygonRep->GetCompRepType()== KxmCompRep::POLYGON_REP_TYPE";

// Every interface function: the body's result, or 99 after logging under acName.
template <class F> int st_Guard(const char* acName, F&& body)
{
    // File and line are those of this statement for every caller, so only acName tells in the log
    // which function failed.
    return KxuLogReturn(acName, Q3_RC_INTERNAL, __FILE__, __LINE__, std::forward<F>(body));
}

// A call of this interface made inside another function must succeed.
void st_Require(int iRcF) { KXU_ASSERT(iRcF == 0); }

// Takes a reference, so the handle must have been checked before. The exception reaches the
// st_Guard around the caller and comes out as 99.
void st_RequirePolygonRep(const KxmCompRep& zRep)
{
    if (zRep.GetCompRepType() != KxmCompRep::POLYGON_REP_TYPE)
        throw KxuRuntimeError(s_acPolygonRepCheck, __FILE__, __LINE__);
}

// A caller's count as the signed count of the object model.
int64_t st_Count(uint64_t n)
{
    // A larger value would turn negative in the cast: 2^63 would become -2^63, and a loop up to it
    // would check no corner at all.
    KXU_ASSERT(n <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
    return static_cast<int64_t>(n);
}

// Like KXU_ASSERT, but the caller supplies the text that the exception carries.
void st_Check(bool bOk, const char* acText)
{
    if (!bOk)
        throw KxuRuntimeError(acText, __FILE__, __LINE__);
}

// The set checks each corner while it already stores the loop, so a bad
// index would leave a half-made polygon behind: the corners are checked
// first. The arrays themselves and the modes are the set's to refuse.
void st_CheckCorners(const KxmDefaultPolygonSet& zSet, int64_t n, const int64_t* aiVertex,
                     const int64_t* aiNormalVector, const int64_t* aiUvParameter)
{
    // A null array is skipped. With n = 3 and corners {1, 2, 9} in a set where 9 names no vertex,
    // the third pass throws and the set has not been touched.
    for (int64_t i = 0; aiVertex != nullptr && i < n; ++i)
        st_Check(zSet.IsValidVertexIndex(aiVertex[i]), "IsValidVertexIndex( aiVertex[i] )");
    // Normal indices are checked only when the set keeps one for each corner. In the other modes
    // the array goes on to the set unread.
    if (zSet.GetNormalVectorMode() == KXM_NORM_VEC_MODE_PER_TVERTEX)
        for (int64_t i = 0; aiNormalVector != nullptr && i < n; ++i)
            st_Check(zSet.IsValidVectorIndex(aiNormalVector[i]), "IsValidVectorIndex( aiNormalVector[i] )");
    // The same rule for uv parameters. Callers without such a list pass null and check nothing
    // here.
    if (zSet.GetUvParameterMode() == KXM_UV_PARAM_MODE_PER_TVERTEX)
        for (int64_t i = 0; aiUvParameter != nullptr && i < n; ++i)
            st_Check(zSet.IsValidParameterIndex(aiUvParameter[i]), "IsValidParameterIndex( aiUvParameter[i] )");
}

// The index is optional. Callers write the add call as the argument, so the element is added even
// when nobody wants its index.
void st_StoreIndex(int64_t* piIndex, int64_t iIndex)
{
    if (piIndex != nullptr)
        *piIndex = iIndex;
}

// Count-then-fill: fnList(nAllocated, array) copies at most nAllocated
// entries and returns the full count. The count is stored as soon as it is
// known; the array only when asked for and filled.
template <class T, class F> void st_HandOut(uint64_t* pnOut, T** ppOut, F&& fnList)
{
    // First pass: no room and no array, so only the count comes back.
    const int64_t n = fnList(0, static_cast<T*>(nullptr));
    // A negative count would turn into a huge unsigned one, both for the caller and for the
    // allocation below.
    KXU_ASSERT(n >= 0);
    *pnOut = static_cast<uint64_t>(n);
    // Without a target for the array the call is a pure count, which the emptiness tests of the
    // clean-up use.
    if (ppOut == nullptr)
        return;
    // The array stays with aOut until the fill has returned, so if the second pass throws, *ppOut
    // keeps its old value although *pnOut is already set.
    KutAutoPtr<T> aOut(static_cast<size_t>(n));
    if (n > 0)
        fnList(n, aOut.Get());
    *ppOut = aOut.Detach();
}

// Points handed out as three doubles each.
template <class F> void st_HandOutPoints(uint64_t* pnOut, double** ppdOut, F&& fnList)
{
    // Typed target for st_HandOut; its address is passed only if the caller wants the points,
    // which keeps the count-only mode working. The count is in points: for 2 points *pnOut is 2
    // and the array holds 6 doubles, x y z of the first, then of the second.
    KxmPolygonSetPoint* aPoint = nullptr;
    st_HandOut<KxmPolygonSetPoint>(pnOut, ppdOut != nullptr ? &aPoint : nullptr, std::forward<F>(fnList));
    if (ppdOut != nullptr)
        *ppdOut = reinterpret_cast<double*>(aPoint);
}

// Element lists of a representation or volume as arrays of raw pointers.
template <class T, class U>
void st_HandOutElements(const std::vector<KxmSmartPtr<U>>& vecElement, int32_t* pnTarget, T*** pppzTarget)
{
    // The whole list is converted before anything is stored, so one element of another class fails
    // the call with count and array untouched.
    std::vector<KxmSmartPtr<T>> vecTyped;
    vecTyped.reserve(vecElement.size());
    for (const KxmSmartPtr<U>& pzElement : vecElement) {
        KxmSmartPtr<T> pzTyped;
        const bool bOfClass = KxmSmartPtr<KxmObject>(pzElement).DynamicCast(pzTyped);
        KXU_ASSERT(bOfClass);
        vecTyped.push_back(pzTyped);
    }
    // The element lists count in 32 bits, unlike the index lists; a longer list is refused rather
    // than cut.
    KXU_ASSERT(vecTyped.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max()));
    *pnTarget = static_cast<int32_t>(vecTyped.size());
    if (pppzTarget != nullptr)
        vuq::q3_HandOutVector(vecTyped, pppzTarget);
}

// The object of a handle as a T whatever class its static type claims;
// null for null and for another class.
template <class T> T* st_Cast(const void* pArg)
{
    // Used directly by the casts, outside st_Guard: a handle of another class is an ordinary
    // answer here, not an error to log.
    return pArg == nullptr ? nullptr : MogDynamicCastImpl<T>(vuq::q3_ObjectOf(pArg));
}

// A child of a polygon representation, made by the object model's creator.
template <class T, class F> int st_CreateChild(const char* acName, KxmCompRep* pzThis, T** ppzElement, F&& fnCreate)
{
    return st_Guard(acName, [&] {
        // The handle is checked before the smart pointer below takes a reference on it.
        KxmCompRep* pRep = Q3_REQUIRE(pzThis, KxmCompRep);
        KXU_ASSERT(ppzElement != 0);
        KxmSmartPtr<T> pzNew;
        {
            // Holds the representation while its type is read and the creator works in it; the
            // hold ends with the block.
            const KxmSmartPtr<KxmCompRep> pzPolygonRep(pRep);
            st_RequirePolygonRep(*pzPolygonRep);
            pzNew = fnCreate(pzPolygonRep);
        }
        // A creator that returns nothing is reported as absent, not as 99, and *ppzElement keeps
        // its old value. Callers must look at the code before they use the pointer.
        if (pzNew.IsNull())
            return Q3_RC_ABSENT;
        // The representation's scope keeps the element alive.
        *ppzElement = pzNew.Get();
        return Q3_RC_OK;
    });
}

// The delete family: the element goes while this function holds it, so
// its end comes with that reference.
template <class T> int st_Delete(const char* acName, T** ppzElement)
{
    return st_Guard(acName, [&] {
        KXU_ASSERT(ppzElement != 0);
        // Null counts as already deleted. As the handle is cleared at the end, a second call with
        // the same variable succeeds.
        if (*ppzElement == nullptr)
            return Q3_RC_OK;
        // The handle is checked as an element whatever T is, so one body serves representations
        // and their children alike.
        KxmElement* pElement =
            vuq::q3_RequireObject(vuq::q3_SameAddressAs<KxmElement>(*ppzElement), "*ppzElement != 0", "*ppzElement");
        {
            // The block ends the reference before the caller's handle is cleared. If DeleteElement
            // throws, the handle keeps its value.
            const KxmSmartPtr<KxmElement> pzHold(pElement);
            pzHold->DeleteElement();
        }
        *ppzElement = nullptr;
        return Q3_RC_OK;
    });
}

// The seven whole-set lists share one frame and log under its name.
int st_GetPolygonSetAllIndex(const KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex,
                             int64_t (KxmPolygonSet::*pfnList)(int64_t, int64_t*) const)
{
    // Guarded in its own right although the callers are guarded too. A failure is therefore logged
    // here first and, through st_Require, once more under the name of the public function.
    return st_Guard("st_GetPolygonSetAllIndex", [&] {
        KXU_ASSERT(pzElem != 0);
        KXU_ASSERT(pnIndex != 0);
        // Runs once for the count and, if the array is wanted and not empty, a second time for the
        // fill.
        st_HandOut(pnIndex, ppiIndex, [&](int64_t n, int64_t* a) { return (pzElem->*pfnList)(n, a); });
        return Q3_RC_OK;
    });
}

int st_AllIndex(const char* acName, const KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex,
                int64_t (KxmPolygonSet::*pfnList)(int64_t, int64_t*) const)
{
    // Makes no checks of its own: null arguments are found by the inner function, whose code
    // st_Require turns into a failure of this one.
    return st_Guard(acName, [&] {
        st_Require(st_GetPolygonSetAllIndex(pzElem, pnIndex, ppiIndex, pfnList));
        return Q3_RC_OK;
    });
}

// One point or uv parameter by index, copied into the caller's record.
// Index 0 reads the sets' placeholder entry, no element: it is refused.
template <class Point, class F>
int st_GetPointByIndex(const char* acName, const void* pzElem, double* pzPoint, F&& fnGet)
{
    return st_Guard(acName, [&] {
        // Must come before fnGet, which calls through the same pointer. The parameter is void
        // because only its being null matters here.
        KXU_ASSERT(pzElem != 0);
        KXU_ASSERT(pzPoint != 0);
        // The value is fetched completely before the copy, so a refused index leaves the caller's
        // record as it was.
        const Point point = fnGet();
        // Copies 24 bytes for a point or vector and 16 for a uv parameter; the caller's array must
        // have room for 3 or 2 doubles.
        std::memcpy(pzPoint, point.data(), sizeof(point));
        return Q3_RC_OK;
    });
}

// One of the three modes and the data type.
int st_GetSetValue(const char* acName, const KxmPolygonSet* pzThis, int32_t* pValue,
                   int32_t (KxmPolygonSet::*pfnGet)() const)
{
    // The getter comes in as a member pointer, so both null checks stand before the call through
    // it in one place.
    return st_Guard(acName, [&] {
        KXU_ASSERT(pzThis != 0);
        KXU_ASSERT(pValue != 0);
        *pValue = (pzThis->*pfnGet)();
        return Q3_RC_OK;
    });
}

// The lists of a fan or a strip: the corners, in the order of addition.
int st_GetTriRun(const char* acName, const KxmPolygonSet* pzPolySet, int64_t iHead, uint64_t* pnVertex,
                 int64_t** ppiVertex, int64_t** ppiNormalVector,
                 int64_t (KxmPolygonSet::*pfnRun)(int64_t, int64_t, int64_t*, int64_t*) const)
{
    return st_Guard(acName, [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pnVertex != 0);
        // First pass for the count alone. It counts corners, not triangles: a run of 3 triangles
        // has 5.
        const int64_t n = (pzPolySet->*pfnRun)(iHead, 0, nullptr, nullptr);
        KXU_ASSERT(n >= 0);
        *pnVertex = static_cast<uint64_t>(n);
        // Either list may be left out; with both left out the call only counts.
        if (ppiVertex == nullptr && ppiNormalVector == nullptr)
            return Q3_RC_OK;
        // An unwanted list gets an array of size 0, which is never handed out.
        KutAutoPtr<int64_t> aiVertex(ppiVertex != nullptr ? static_cast<size_t>(n) : 0);
        KutAutoPtr<int64_t> aiNormal(ppiNormalVector != nullptr ? static_cast<size_t>(n) : 0);
        if (n > 0)
            (pzPolySet->*pfnRun)(iHead, n, aiVertex.Get(), aiNormal.Get());
        // Both arrays exist and are filled before the first is handed out, so a failure up to here
        // leaves neither target written.
        if (ppiVertex != nullptr)
            *ppiVertex = aiVertex.Detach();
        if (ppiNormalVector != nullptr)
            *ppiNormalVector = aiNormal.Detach();
        return Q3_RC_OK;
    });
}

// Free-edge lists flattened: the number of lists, their lengths and, with
// the lengths only, their vertices one list after the other.
void st_HandOutLists(const std::vector<std::vector<uint64_t>>& vvi, uint64_t* pnList, uint64_t** ppnVertex,
                     int64_t** ppiVertex)
{
    *pnList = vvi.size();
    // Without the lengths the joined vertices could not be split again, so ppiVertex is ignored in
    // that case and stays unwritten.
    if (ppnVertex == nullptr)
        return;
    // For the lists {4, 7, 9} and {2, 3} the caller gets the number 2, the lengths {3, 2} and the
    // vertices {4, 7, 9, 2, 3}. The second list starts where the first length ends.
    KutAutoPtr<uint64_t> anVertex(vvi.size());
    size_t nAll = 0;
    for (size_t k = 0; k < vvi.size(); ++k) {
        anVertex[k] = vvi[k].size();
        nAll += vvi[k].size();
    }
    // The lengths are handed out only after the vertex array has been made, so if that allocation
    // throws, neither array has reached the caller.
    if (ppiVertex != nullptr) {
        KutAutoPtr<int64_t> aiVertex(nAll);
        size_t iAt = 0;
        for (const std::vector<uint64_t>& vi : vvi)
            for (uint64_t i : vi)
                aiVertex[iAt++] = static_cast<int64_t>(i);
        *ppiVertex = aiVertex.Detach();
    }
    *ppnVertex = anVertex.Detach();
}

// A false answer of the set becomes the absent code, without an exception. No size travels with
// pData: the buffer must hold the number of bytes that the matching key lookup reported.
template <class F> int st_GetKeyedData(const char* acName, const KxmPolygonSet* pzPolySet, const void* pData, F&& fnGet)
{
    return st_Guard(acName, [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pData != 0);
        return fnGet() ? Q3_RC_OK : Q3_RC_ABSENT;
    });
}

// All four pointers are required, the byte size too, since a reader of the data needs it to
// provide a buffer. A false answer of the lookup is reported as absent.
template <class F>
int st_GetKey(const char* acName, const KxmPolygonSet* pzPolySet, const char* pcKey, int32_t* piKey,
              int32_t* piDataByteSize, F&& fnGet)
{
    return st_Guard(acName, [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pcKey != 0);
        KXU_ASSERT(piKey != 0);
        KXU_ASSERT(piDataByteSize != 0);
        return fnGet() ? Q3_RC_OK : Q3_RC_ABSENT;
    });
}

// The owning representation of a representation's child.
template <class T> int st_GetOwnerRep(const char* acName, T* pzThis, KxmCompRep** ppzTarget)
{
    // No polygon type check here: the child's class has been checked, and its owner is returned as
    // it is.
    return st_Guard(acName, [&] {
        T* pThis = Q3_REQUIRE(pzThis, T);
        KXU_ASSERT(ppzTarget != 0);
        return vuq::q3_SetTarget(pThis->GetOwnerCompRep(), ppzTarget);
    });
}

template <class T>
int st_GetRepChildren(const char* acName, KxmCompRep* pzThis, int32_t* pnTarget, T*** pppzTarget,
                      uint32_t (*pfnList)(const KxmSmartPtr<KxmCompRep>&, std::vector<KxmSmartPtr<KxmElement>>*))
{
    // pfnList collects the children as plain elements and T then decides the class:
    // st_HandOutElements converts them and fails if one does not fit.
    return st_Guard(acName, [&] {
        KxmCompRep* pThis = Q3_REQUIRE(pzThis, KxmCompRep);
        KXU_ASSERT(pnTarget != 0);
        const KxmSmartPtr<KxmCompRep> pzPolygonRep(pThis);
        st_RequirePolygonRep(*pzPolygonRep);
        std::vector<KxmSmartPtr<KxmElement>> vecElement;
        // The return value is not used; the count given to the caller comes from the vector.
        pfnList(pzPolygonRep, &vecElement);
        st_HandOutElements(vecElement, pnTarget, pppzTarget);
        return Q3_RC_OK;
    });
}

// ---- Clean-up: each child is judged first; nothing goes until all are ----

bool st_IsEmptyPointElement(KxmMultiPoint* pzElem)
{
    // Asks for the count only, so no array is made. A failure is passed on as an exception and
    // never read as "empty", which would delete the element.
    return KXU_GUARD("st_CleanPointElement", [&] {
        uint64_t nPoint = 0;
        st_Require(q3_GetPointElementAllPoint(pzElem, &nPoint, nullptr));
        return nPoint == 0;
    });
}

bool st_IsEmptyPolylineElement(KxmMultiPolyline* pzElem)
{
    return KXU_GUARD("st_CleanPolylineElement", [&] {
        uint64_t nVertex = 0, nPolyline = 0;
        st_Require(q3_GetPolylineElementAllVertexIndex(pzElem, &nVertex, nullptr));
        st_Require(q3_GetPolylineElementAllPolylineIndex(pzElem, &nPolyline, nullptr));
        // Kept only with at least two vertices and one polyline: one vertex in one polyline is
        // empty, and so are five vertices without a polyline. The vertices are counted over the
        // whole element, so two polylines of one vertex each are kept.
        return !(nVertex > 1 && nPolyline > 0);
    });
}

// Counted through the set of whatever kind, so a mesh set is judged like a
// default one and a volume without a set holds no polygon. Reading does
// not announce a change.
bool st_IsEmptyPolygonVolume(KxmPolygonVolume* pzVolume)
{
    return KXU_GUARD("st_CleanPolygonVolume", [&] {
        KxmPolygonSet* pzSet = nullptr;
        st_Require(q3_GetPolygonVolumePolygonSet(pzVolume, &pzSet));
        // The getter succeeds with a null set, so null has to be caught before the polygon count,
        // which refuses it.
        if (pzSet == nullptr)
            return true;
        uint64_t nPolygon = 0;
        st_Require(q3_GetPolygonSetAllPolygonIndex(pzSet, &nPolygon, nullptr));
        return nPolygon == 0;
    });
}

// Frees an element list of this interface on every way out.
template <class T> struct st_ElementList {
    // Both members have values from the start, so the destructor is well defined when the list
    // call failed before it stored anything. It frees the array, not the elements in it. Do not
    // copy an object of this type: both copies would free the same array.
    int32_t n = 0;
    T** ap = nullptr;
    ~st_ElementList()
    {
        void* pv = ap;
        ax_free(&pv);
    }
};

} // namespace

// ---- Creation ------------------------------------------------------------------

int q3_CreatePolygonRep(KxmComponent* pzComponent, KxmCompRep** ppzPolygon)
{
    return st_Guard("q3_CreatePolygonRep", [&] {
        KxmComponent* pComponent = Q3_REQUIRE(pzComponent, KxmComponent);
        KXU_ASSERT(ppzPolygon != 0);
        // Holds the component while its family and scope are used.
        const KxmSmartPtr<KxmComponent> pzOwner(pComponent);
        // A representation that the scope refuses goes with this reference.
        const KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(pzOwner->GetObjectFamily());
        KXU_ASSERT(!pzRep.IsNull());
        pzRep->PrepareChange();
        // Named before the scope receives it, so the scope does not hold it without its type name.
        pzRep->SetCompRepTypeName("PolygonRep");
        // The scope's reference keeps the representation alive after pzRep ends with this
        // function; the caller gets a plain pointer.
        pzOwner->GetComponentScope()->AddRepresentation(pzRep);
        *ppzPolygon = pzRep.Get();
        return Q3_RC_OK;
    });
}

int q3_CreatePolygonRepVolume(KxmCompRep* pzThis, KxmPolygonVolume** ppzElement)
{
    return st_CreateChild("q3_CreatePolygonRepVolume", pzThis, ppzElement,
                          [](const KxmSmartPtr<KxmCompRep>& pzRep) { return MogCreatePolygonVolume(pzRep); });
}

int q3_CreatePolygonRepPointElement(KxmCompRep* pzThis, KxmMultiPoint** ppzElement)
{
    return st_CreateChild("q3_CreatePolygonRepPointElement", pzThis, ppzElement,
                          [](const KxmSmartPtr<KxmCompRep>& pzRep) { return MogCreateMultiPoint(pzRep); });
}

// The representation type is checked as for the other children, and an
// element of an unknown polyline-set type, which every later call would
// refuse, is not made.
int q3_CreatePolygonRepPolylineElement(KxmCompRep* pzRep, int32_t eType, KxmMultiPolyline** ppzElem)
{
    return st_Guard("q3_CreatePolygonRepPolylineElement", [&] {
        // Handle, target and set type are checked before the creator runs, so a refused call adds
        // nothing to the representation.
        KxmCompRep* pRep = Q3_REQUIRE(pzRep, KxmCompRep);
        KXU_ASSERT(ppzElem != 0);
        KXU_ASSERT(eType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY || eType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
        KxmSmartPtr<KxmMultiPolyline> pzNew;
        {
            const KxmSmartPtr<KxmCompRep> pzPolygonRep(pRep);
            st_RequirePolygonRep(*pzPolygonRep);
            pzNew = MogCreateMultiPolyline(pzPolygonRep, eType);
        }
        // As in st_CreateChild, absent leaves *ppzElem unwritten.
        if (pzNew.IsNull())
            return Q3_RC_ABSENT;
        *ppzElem = pzNew.Get();
        return Q3_RC_OK;
    });
}

int q3_CreatePolygonVolumeFace(KxmPolygonVolume* pzVolume, int64_t iPolygonGroup, KxmPolygonFace** ppzFace)
{
    return st_Guard("q3_CreatePolygonVolumeFace", [&] {
        KxmPolygonVolume* pVolume = Q3_REQUIRE(pzVolume, KxmPolygonVolume);
        KXU_ASSERT(ppzFace != 0);
        // Group 0 and negative numbers name no group.
        KXU_ASSERT(iPolygonGroup > 0);
        const KxmSmartPtr<KxmPolygonVolume> pzHold(pVolume);
        // The cast relies on the check above: -1 would become 18446744073709551615 and pass for a
        // group number.
        return vuq::q3_SetTarget(pzHold->CreateFace(static_cast<uint64_t>(iPolygonGroup)), ppzFace);
    });
}

// Makes a set of its own that belongs to no volume and has no uv parameters. The caller owns it
// and ends it with q3_DeleteDefaultPolygonSet.
int q3_CreateDefaultPolygonSet(int32_t eNormalVectorMode, KxmDefaultPolygonSet** ppzPolySet)
{
    return st_Guard("q3_CreateDefaultPolygonSet", [&] {
        KXU_ASSERT(ppzPolySet != 0);
        *ppzPolySet = new (std::nothrow) KxmDefaultPolygonSet(eNormalVectorMode, KXM_UV_PARAM_MODE_NONE);
        // The nothrow form returns null when memory runs out. The check turns that into 99, and
        // the caller's pointer is null then.
        KXU_ASSERT(*ppzPolySet != 0);
        return Q3_RC_OK;
    });
}

int q3_InitializePolygonVolumeByDefaultPolygonSet(KxmPolygonVolume* pzVolume, int32_t eNormalVectorMode,
                                                  int32_t eUvParameterMode, KxmDefaultPolygonSet** ppzPolySet)
{
    return st_Guard("q3_InitializePolygonVolumeByDefaultPolygonSet", [&] {
        KxmPolygonVolume* pVolume = Q3_REQUIRE(pzVolume, KxmPolygonVolume);
        const KxmSmartPtr<KxmPolygonVolume> pzHold(pVolume);
        KxmDefaultPolygonSet* pzSet =
            pzHold->InitializePolygonSetByDefaultPolygonSet(eNormalVectorMode, eUvParameterMode);
        // The pointer is optional here, because the volume can be asked for its set later.
        // q3_CreateDefaultPolygonSet must insist on it, as the new set would be lost otherwise.
        if (ppzPolySet != nullptr)
            *ppzPolySet = pzSet;
        return Q3_RC_OK;
    });
}

int q3_InitializePolygonVolume(KxmPolygonVolume* pzVolume, int32_t eNormalVectorMode, KxmDefaultPolygonSet** ppzPolySet)
{
    // Short form without uv parameters. It has no guard of its own, so a failure is logged under
    // the longer name.
    return q3_InitializePolygonVolumeByDefaultPolygonSet(pzVolume, eNormalVectorMode, KXM_UV_PARAM_MODE_NONE,
                                                         ppzPolySet);
}

// ---- Deletion ------------------------------------------------------------------

int q3_DeletePolygonRep(KxmCompRep** ppzElement) { return st_Delete("q3_DeletePolygonRep", ppzElement); }
int q3_DeletePolygonVolume(KxmPolygonVolume** ppzElement) { return st_Delete("q3_DeletePolygonVolume", ppzElement); }
int q3_DeletePolygonFace(KxmPolygonFace** ppzElement) { return st_Delete("q3_DeletePolygonFace", ppzElement); }
int q3_DeletePointElement(KxmMultiPoint** ppzElement) { return st_Delete("q3_DeletePointElement", ppzElement); }
int q3_DeletePolylineElement(KxmMultiPolyline** ppzElement)
{
    return st_Delete("q3_DeletePolylineElement", ppzElement);
}

// For sets from q3_CreateDefaultPolygonSet. A set is no element, so it is deleted directly and not
// through st_Delete; the caller must know that nothing else still uses the pointer.
int q3_DeleteDefaultPolygonSet(KxmDefaultPolygonSet** ppzPolySet)
{
    return st_Guard("q3_DeleteDefaultPolygonSet", [&] {
        KXU_ASSERT(ppzPolySet != 0);
        // Deleting null does nothing in C++, so a cleared handle may be passed again.
        delete *ppzPolySet;
        *ppzPolySet = nullptr;
        return Q3_RC_OK;
    });
}

// ---- Casts ---------------------------------------------------------------------

KxmCompRep* q3_CastCompRepToPolygonRep(KxmCompRep* pzObject)
{
    // The type is read only of an object that is a representation.
    KxmCompRep* pRep = st_Cast<KxmCompRep>(pzObject);
    // A representation of another type gives null here, whereas st_RequirePolygonRep would throw.
    return pRep != nullptr && pRep->GetCompRepType() == KxmCompRep::POLYGON_REP_TYPE ? pRep : nullptr;
}
// An ordinary conversion to the base class, without a look at the object: null stays null, and a
// stale or wrong pointer is not noticed.
KxmPolygonSet* q3_CastDefaultPolygonSetToPolygonSet(KxmDefaultPolygonSet* pzObject) { return pzObject; }
KxmMultiPoint* q3_CastElementToPointElement(KxmElement* pzObject) { return st_Cast<KxmMultiPoint>(pzObject); }
KxmPolygonFace* q3_CastElementToPolygonFace(KxmElement* pzObject) { return st_Cast<KxmPolygonFace>(pzObject); }
KxmPolygonVolume* q3_CastElementToPolygonVolume(KxmElement* pzObject) { return st_Cast<KxmPolygonVolume>(pzObject); }
KxmMultiPolyline* q3_CastElementToPolylineElement(KxmElement* pzObject) { return st_Cast<KxmMultiPolyline>(pzObject); }
// The casts towards the base check the object as well, so a handle of another class gives null in
// this direction too.
KxmElement* q3_CastPointElementToElement(KxmMultiPoint* pzObject) { return st_Cast<KxmElement>(pzObject); }
KxmElement* q3_CastPolygonFaceToElement(KxmPolygonFace* pzObject) { return st_Cast<KxmElement>(pzObject); }
// Checks that the object is a representation, not that it is a polygon one; only the cast the
// other way reads the type.
KxmCompRep* q3_CastPolygonRepToCompRep(KxmCompRep* pzObject) { return st_Cast<KxmCompRep>(pzObject); }
KxmElement* q3_CastPolygonVolumeToElement(KxmPolygonVolume* pzObject) { return st_Cast<KxmElement>(pzObject); }
KxmElement* q3_CastPolylineElementToElement(KxmMultiPolyline* pzObject) { return st_Cast<KxmElement>(pzObject); }

// ---- Building a default polygon set ---------------------------------------------

int q3_AddDefaultPolygonSetVertex(KxmDefaultPolygonSet* pzPolySet, const double adPoint[3], int64_t* piIndex)
{
    return st_Guard("q3_AddDefaultPolygonSetVertex", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(adPoint != 0);
        // The polygon functions take this index as a corner, so a caller who builds polygons has
        // to keep it. It need not equal the position in the caller's own array: 0 names no vertex.
        st_StoreIndex(piIndex, pzPolySet->AddVertex({adPoint[0], adPoint[1], adPoint[2]}));
        return Q3_RC_OK;
    });
}

int q3_AddDefaultPolygonSetVector(KxmDefaultPolygonSet* pzPolySet, const double adVector[3], int64_t* piIndex)
{
    return st_Guard("q3_AddDefaultPolygonSetVector", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(adVector != 0);
        // Vectors have a validity check of their own, IsValidVectorIndex. The index belongs in a
        // normal vector list, not among the vertices.
        st_StoreIndex(piIndex, pzPolySet->AddVector({adVector[0], adVector[1], adVector[2]}));
        return Q3_RC_OK;
    });
}

int q3_AddDefaultPolygonSetParameter(KxmDefaultPolygonSet* pzPolySet, const double adUv[2], int64_t* piIndex)
{
    return st_Guard("q3_AddDefaultPolygonSetParameter", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(adUv != 0);
        // Of the polygon functions here only q3_AddDefaultPolygonSetPolygon2 takes uv indices, so
        // sets with uv parameters at the corners are built through that one.
        st_StoreIndex(piIndex, pzPolySet->AddParameter({adUv[0], adUv[1]}));
        return Q3_RC_OK;
    });
}

int q3_AddDefaultPolygonSetPolygon2(KxmDefaultPolygonSet* pzPolySet, uint64_t n, const int64_t* aiVertex,
                                    const int64_t* aiNormalVector, const int64_t* aiUvParameter, int64_t* piIndex)
{
    return st_Guard("q3_AddDefaultPolygonSetPolygon2", [&] {
        KXU_ASSERT(pzPolySet != 0);
        // Checks first, then adds: a bad corner leaves the set as it was. In the per-corner modes
        // a given normal or uv list must have n entries like the vertex list, for all are read up
        // to n.
        st_CheckCorners(*pzPolySet, st_Count(n), aiVertex, aiNormalVector, aiUvParameter);
        st_StoreIndex(piIndex, pzPolySet->AddPolygon(st_Count(n), aiVertex, aiNormalVector, aiUvParameter));
        return Q3_RC_OK;
    });
}

int q3_AddDefaultPolygonSetPolygon(KxmDefaultPolygonSet* pzPolySet, uint64_t n, const int64_t* aiVertex,
                                   const int64_t* aiNormalVector, int64_t* piIndex)
{
    return st_Guard("q3_AddDefaultPolygonSetPolygon", [&] {
        KXU_ASSERT(pzPolySet != 0);
        // The form without uv parameters. Null goes to both the check and the set, and whether the
        // set's uv mode allows that is for the set to decide.
        st_CheckCorners(*pzPolySet, st_Count(n), aiVertex, aiNormalVector, nullptr);
        st_StoreIndex(piIndex, pzPolySet->AddPolygon(st_Count(n), aiVertex, aiNormalVector, nullptr));
        return Q3_RC_OK;
    });
}

int q3_AddDefaultPolygonSetInnerLoopToLastPolygon(KxmDefaultPolygonSet* pzPolySet, uint64_t n, const int64_t* aiVertex,
                                                  const int64_t* aiNormalVector, int64_t* piIndex)
{
    return st_Guard("q3_AddDefaultPolygonSetInnerLoopToLastPolygon", [&] {
        KXU_ASSERT(pzPolySet != 0);
        st_CheckCorners(*pzPolySet, st_Count(n), aiVertex, aiNormalVector, nullptr);
        // No polygon is named: the loop goes to the one added last. Add each outer loop and then
        // all its holes before the next polygon, or a hole lands in the wrong one.
        st_StoreIndex(piIndex, pzPolySet->AddInnerLoopToLastPolygon(st_Count(n), aiVertex, aiNormalVector, nullptr));
        return Q3_RC_OK;
    });
}

int q3_AddDefaultPolygonSetPolygonGroup(KxmDefaultPolygonSet* pzPolySet, uint64_t n, const int64_t* aiPolygon,
                                        int64_t* piIndex)
{
    return st_Guard("q3_AddDefaultPolygonSetPolygonGroup", [&] {
        KXU_ASSERT(pzPolySet != 0);
        // An empty group may come without an array. Polygon numbers are not checked here but
        // passed to the set as they are.
        KXU_ASSERT(n == 0 || aiPolygon != 0);
        // The group index stored here is what q3_CreatePolygonVolumeFace expects; it accepts only
        // numbers above 0.
        st_StoreIndex(piIndex, pzPolySet->AddPolygonGroup(st_Count(n), aiPolygon));
        return Q3_RC_OK;
    });
}

int q3_AddDefaultPolygonSetTriFan(KxmDefaultPolygonSet* pzPolySet, uint64_t nTriangle, const int64_t* aiVertex,
                                  const int64_t* aiNormalVector, int64_t* piIndex)
{
    return st_Guard("q3_AddDefaultPolygonSetTriFan", [&] {
        KXU_ASSERT(pzPolySet != 0);
        // n triangles have n + 2 corners.
        st_Check(nTriangle > 0, "nTriangle > 0");
        // Leaves room for the + 2 in the next line, which could otherwise overflow the signed
        // count.
        KXU_ASSERT(nTriangle < static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) - 2);
        // Both lists are read up to the corner count, not the triangle count: 4 triangles need 6
        // entries.
        st_CheckCorners(*pzPolySet, st_Count(nTriangle) + 2, aiVertex, aiNormalVector, nullptr);
        st_StoreIndex(piIndex, pzPolySet->AddTriFan(st_Count(nTriangle), aiVertex, aiNormalVector));
        return Q3_RC_OK;
    });
}

int q3_AddDefaultPolygonSetTriStrip(KxmDefaultPolygonSet* pzPolySet, uint64_t nTriangle, const int64_t* aiVertex,
                                    const int64_t* aiNormalVector, int64_t* piIndex)
{
    return st_Guard("q3_AddDefaultPolygonSetTriStrip", [&] {
        KXU_ASSERT(pzPolySet != 0);
        // n triangles have n + 2 corners.
        st_Check(nTriangle > 0, "nTriangle > 0");
        // The same bound as for the fan keeps the corner count below within the signed range.
        KXU_ASSERT(nTriangle < static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) - 2);
        // One triangle needs 3 entries and each further one adds a single entry, so 5 triangles
        // need 7.
        st_CheckCorners(*pzPolySet, st_Count(nTriangle) + 2, aiVertex, aiNormalVector, nullptr);
        st_StoreIndex(piIndex, pzPolySet->AddTriStrip(st_Count(nTriangle), aiVertex, aiNormalVector));
        return Q3_RC_OK;
    });
}

// The tolerance comes first and the set second, unlike the other functions on a set. Its range is
// not checked here.
int q3_ForceDefaultPolygonSetTVertexNormalVectorMode(double dTolerance, KxmDefaultPolygonSet* pzPolySet)
{
    return st_Guard("q3_ForceDefaultPolygonSetTVertexNormalVectorMode", [&] {
        KXU_ASSERT(pzPolySet != 0);
        pzPolySet->ForceTVertexNormalVectorMode(dTolerance);
        return Q3_RC_OK;
    });
}

// Counterpart of the function above with the same order of arguments; the tolerance again goes to
// the set as given.
int q3_ForceDefaultPolygonSetVertexNormalVectorMode(double dTolerance, KxmDefaultPolygonSet* pzPolySet)
{
    return st_Guard("q3_ForceDefaultPolygonSetVertexNormalVectorMode", [&] {
        KXU_ASSERT(pzPolySet != 0);
        pzPolySet->ForceVertexNormalVectorMode(dTolerance);
        return Q3_RC_OK;
    });
}

// ---- Values of a polygon set ------------------------------------------------------

int q3_GetPolygonSetDataType(KxmPolygonSet* pzThis, int32_t* pValue)
{
    return st_GetSetValue("q3_GetPolygonSetDataType", pzThis, pValue, &KxmPolygonSet::GetDataType);
}

int q3_GetPolygonSetNormalVectorMode(KxmPolygonSet* pzThis, int32_t* pValue)
{
    return st_GetSetValue("q3_GetPolygonSetNormalVectorMode", pzThis, pValue, &KxmPolygonSet::GetNormalVectorMode);
}

int q3_GetPolygonSetUvParameterMode(KxmPolygonSet* pzThis, int32_t* pValue)
{
    return st_GetSetValue("q3_GetPolygonSetUvParameterMode", pzThis, pValue, &KxmPolygonSet::GetUvParameterMode);
}

int q3_GetPolygonSetVertexCoord(KxmPolygonSet* pzElem, int64_t iVertex, double pzPoint[3])
{
    return st_GetPointByIndex<KxmPolygonSetPoint>("q3_GetPolygonSetVertexCoord", pzElem, pzPoint, [&] {
        // Refuses 0 and negative numbers; the upper end is the set's to check. It runs inside
        // fnGet, after the null checks of the frame.
        KXU_ASSERT(iVertex > 0);
        return pzElem->GetVertexCoord(iVertex);
    });
}

int q3_GetPolygonSetVector(KxmPolygonSet* pzElem, int64_t iVector, double pzPoint[3])
{
    return st_GetPointByIndex<KxmPolygonSetPoint>("q3_GetPolygonSetVector", pzElem, pzPoint, [&] {
        // A normal index read from a corner has to be above 0 before it is passed in here, or the
        // call fails with 99.
        KXU_ASSERT(iVector > 0);
        return pzElem->GetVector(iVector);
    });
}

int q3_GetPolygonSetParameter(KxmPolygonSet* pzElem, int64_t iParameter, double pzPoint[2])
{
    // Fills two doubles, not three, as the record type in the template argument says.
    return st_GetPointByIndex<KxmPolygonSetUv>("q3_GetPolygonSetParameter", pzElem, pzPoint, [&] {
        KXU_ASSERT(iParameter > 0);
        return pzElem->GetParameter(iParameter);
    });
}

// Reads one corner. To walk a polygon, list its loops, list the corners of each loop, get the
// vertex index here and pass it to q3_GetPolygonSetVertexCoord. The three numbers go to the set
// unchecked, so take them from those lists.
int q3_GetPolygonSetTVertexVertexIndex(KxmPolygonSet* pzPolySet, int64_t iPolygon, int64_t iLoop, int64_t iTVertex,
                                       int64_t* piVertex)
{
    return st_Guard("q3_GetPolygonSetTVertexVertexIndex", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(piVertex != 0);
        *piVertex = pzPolySet->GetTVertexVertexIndex(iPolygon, iLoop, iTVertex);
        return Q3_RC_OK;
    });
}

// The same address of a corner as above, but the result numbers a vector and goes to
// q3_GetPolygonSetVector.
int q3_GetPolygonSetTVertexNormalVectorIndex(KxmPolygonSet* pzPolySet, int64_t iPolygon, int64_t iLoop,
                                             int64_t iTVertex, int64_t* piNormalVector)
{
    return st_Guard("q3_GetPolygonSetTVertexNormalVectorIndex", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(piNormalVector != 0);
        *piNormalVector = pzPolySet->GetTVertexNormalVectorIndex(iPolygon, iLoop, iTVertex);
        return Q3_RC_OK;
    });
}

// The result numbers a uv parameter and goes to q3_GetPolygonSetParameter, which refuses 0 and
// below.
int q3_GetPolygonSetTVertexUvParameterIndex(KxmPolygonSet* pzPolySet, int64_t iPolygon, int64_t iLoop, int64_t iTVertex,
                                            int64_t* piUvParameter)
{
    return st_Guard("q3_GetPolygonSetTVertexUvParameterIndex", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(piUvParameter != 0);
        *piUvParameter = pzPolySet->GetTVertexUvParameterIndex(iPolygon, iLoop, iTVertex);
        return Q3_RC_OK;
    });
}

// ---- Index lists --------------------------------------------------------------------

int q3_GetPolygonSetAllVertexIndex(KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex)
{
    // With ppiIndex null only the count is stored. The other lists of the whole set work the same
    // way.
    return st_AllIndex("q3_GetPolygonSetAllVertexIndex", pzElem, pnIndex, ppiIndex, &KxmPolygonSet::GetAllVertexIndex);
}

int q3_GetPolygonSetAllVectorIndex(KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex)
{
    return st_AllIndex("q3_GetPolygonSetAllVectorIndex", pzElem, pnIndex, ppiIndex, &KxmPolygonSet::GetAllVectorIndex);
}

int q3_GetPolygonSetAllParameterIndex(KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex)
{
    return st_AllIndex("q3_GetPolygonSetAllParameterIndex", pzElem, pnIndex, ppiIndex,
                       &KxmPolygonSet::GetAllParameterIndex);
}

int q3_GetPolygonSetAllPolygonIndex(KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex)
{
    return st_AllIndex("q3_GetPolygonSetAllPolygonIndex", pzElem, pnIndex, ppiIndex,
                       &KxmPolygonSet::GetAllPolygonIndex);
}

int q3_GetPolygonSetAllPolygonGroupIndex(KxmPolygonSet* pzElem, uint64_t* pnIndex, int64_t** ppiIndex)
{
    return st_AllIndex("q3_GetPolygonSetAllPolygonGroupIndex", pzElem, pnIndex, ppiIndex,
                       &KxmPolygonSet::GetAllPolygonGroupIndex);
}

int q3_GetPolygonSetAllTriFanIndex(KxmPolygonSet* pzPolySet, uint64_t* pnIndex, int64_t** ppiIndex)
{
    return st_Guard("q3_GetPolygonSetAllTriFanIndex", [&] {
        // Checked here before the shared function is called, so a null set is logged once under
        // this name, while the lists that go through st_AllIndex log it twice.
        KXU_ASSERT(pzPolySet != 0);
        st_Require(st_GetPolygonSetAllIndex(pzPolySet, pnIndex, ppiIndex, &KxmPolygonSet::GetAllTriFanIndex));
        return Q3_RC_OK;
    });
}

int q3_GetPolygonSetAllTriStripIndex(KxmPolygonSet* pzPolySet, uint64_t* pnIndex, int64_t** ppiIndex)
{
    return st_Guard("q3_GetPolygonSetAllTriStripIndex", [&] {
        KXU_ASSERT(pzPolySet != 0);
        st_Require(st_GetPolygonSetAllIndex(pzPolySet, pnIndex, ppiIndex, &KxmPolygonSet::GetAllTriStripIndex));
        return Q3_RC_OK;
    });
}

int q3_GetPolygonSetAllLoopIndexInPolygon(KxmPolygonSet* pzPolySet, int64_t iPolygon, uint64_t* pnLoop,
                                          int64_t** ppiLoop)
{
    return st_Guard("q3_GetPolygonSetAllLoopIndexInPolygon", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pnLoop != 0);
        // The lambda fixes the polygon, so the set's list function fits the count-then-fill frame.
        // A null ppiLoop asks for the count alone, which is also the size that
        // q3_GetPolygonSetNLoopIndexInPolygon needs.
        st_HandOut(pnLoop, ppiLoop,
                   [&](int64_t n, int64_t* a) { return pzPolySet->GetAllLoopIndexInPolygon(iPolygon, n, a); });
        return Q3_RC_OK;
    });
}

int q3_GetPolygonSetAllTVertexIndexInLoop(KxmPolygonSet* pzPolySet, int64_t iPolygon, int64_t iLoop,
                                          uint64_t* pnTVertex, int64_t** ppiTVertex)
{
    return st_Guard("q3_GetPolygonSetAllTVertexIndexInLoop", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pnTVertex != 0);
        // The corners of one loop only: a polygon with a hole needs a call for each of its loops.
        st_HandOut(pnTVertex, ppiTVertex,
                   [&](int64_t n, int64_t* a) { return pzPolySet->GetAllTVertexIndexInLoop(iPolygon, iLoop, n, a); });
        return Q3_RC_OK;
    });
}

int q3_GetPolygonSetAllPolygonIndexInPolygonGroup(KxmPolygonSet* pzPolySet, int64_t iPolygonGroup, uint64_t* pnPolygon,
                                                  int64_t** ppiPolygon)
{
    return st_Guard("q3_GetPolygonSetAllPolygonIndexInPolygonGroup", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pnPolygon != 0);
        st_HandOut(pnPolygon, ppiPolygon, [&](int64_t n, int64_t* a) {
            return pzPolySet->GetAllPolygonIndexInPolygonGroup(iPolygonGroup, n, a);
        });
        return Q3_RC_OK;
    });
}

int q3_GetPolygonSetAllExclusivePolygonIndex(KxmPolygonSet* pzPolySet, int32_t iFlags, uint64_t* pnPolygon,
                                             int64_t** ppiPolygon)
{
    return st_Guard("q3_GetPolygonSetAllExclusivePolygonIndex", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pnPolygon != 0);
        // The flags go unchanged into both passes, so the count and the fill are made with the
        // same selection.
        st_HandOut(pnPolygon, ppiPolygon,
                   [&](int64_t n, int64_t* a) { return pzPolySet->GetAllExclusivePolygonIndex(iFlags, n, a); });
        return Q3_RC_OK;
    });
}

int q3_GetPolygonSetTriFanPolygon(KxmPolygonSet* pzPolySet, int64_t iTriFan, uint64_t* pnPolygon, int64_t** ppiPolygon)
{
    return st_Guard("q3_GetPolygonSetTriFanPolygon", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pnPolygon != 0);
        // Lists the polygons of the fan; its corners come from q3_GetPolygonSetTriFan, and the two
        // counts differ.
        st_HandOut(pnPolygon, ppiPolygon,
                   [&](int64_t n, int64_t* a) { return pzPolySet->GetTriFanPolygon(iTriFan, n, a); });
        return Q3_RC_OK;
    });
}

int q3_GetPolygonSetTriStripPolygon(KxmPolygonSet* pzPolySet, int64_t iTriStrip, uint64_t* pnPolygon,
                                    int64_t** ppiPolygon)
{
    return st_Guard("q3_GetPolygonSetTriStripPolygon", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pnPolygon != 0);
        st_HandOut(pnPolygon, ppiPolygon,
                   [&](int64_t n, int64_t* a) { return pzPolySet->GetTriStripPolygon(iTriStrip, n, a); });
        return Q3_RC_OK;
    });
}

int q3_GetPolygonSetNLoopIndexInPolygon(KxmPolygonSet* pzPolySet, int64_t iPolygon, uint64_t n, int64_t* aiLoop)
{
    return st_Guard("q3_GetPolygonSetNLoopIndexInPolygon", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(aiLoop != 0);
        // Fills an array of the caller instead of making a new one, which spares an allocation for
        // each polygon. The full count that the set returns is not passed on, so the caller must
        // know it beforehand to tell whether n was enough.
        pzPolySet->GetAllLoopIndexInPolygon(iPolygon, st_Count(n), aiLoop);
        return Q3_RC_OK;
    });
}

int q3_GetPolygonSetNTVertexIndexInLoop(KxmPolygonSet* pzPolySet, int64_t iPolygon, int64_t iLoop, uint64_t n,
                                        int64_t* aiTVertex)
{
    return st_Guard("q3_GetPolygonSetNTVertexIndexInLoop", [&] {
        KXU_ASSERT(pzPolySet != 0);
        // Required even when n is 0, unlike the array of an empty polygon group.
        KXU_ASSERT(aiTVertex != 0);
        pzPolySet->GetAllTVertexIndexInLoop(iPolygon, iLoop, st_Count(n), aiTVertex);
        return Q3_RC_OK;
    });
}

int q3_GetPolygonSetTriFan(KxmPolygonSet* pzPolySet, int64_t iTriFan, uint64_t* pnVertex, int64_t** ppiVertex,
                           int64_t** ppiNormalVector)
{
    return st_GetTriRun("q3_GetPolygonSetTriFan", pzPolySet, iTriFan, pnVertex, ppiVertex, ppiNormalVector,
                        &KxmPolygonSet::GetTriFan);
}

int q3_GetPolygonSetTriStrip(KxmPolygonSet* pzPolySet, int64_t iTriStrip, uint64_t* pnVertex, int64_t** ppiVertex,
                             int64_t** ppiNormalVector)
{
    return st_GetTriRun("q3_GetPolygonSetTriStrip", pzPolySet, iTriStrip, pnVertex, ppiVertex, ppiNormalVector,
                        &KxmPolygonSet::GetTriStrip);
}

// ---- Keyed data ----------------------------------------------------------------------

int q3_GetPolygonSetPolygonDataKey(KxmPolygonSet* pzPolySet, const char* pcKey, int32_t* piKey, int32_t* piDataByteSize)
{
    // The number stored in *piKey is what q3_GetPolygonSetPolygonData takes as iKey, and the byte
    // size tells how large its buffer must be. One lookup by name serves for many polygons.
    return st_GetKey("q3_GetPolygonSetPolygonDataKey", pzPolySet, pcKey, piKey, piDataByteSize,
                     [&] { return pzPolySet->GetPolygonDataKey(pcKey, piKey, piDataByteSize); });
}

int q3_GetPolygonSetPolygonData(KxmPolygonSet* pzPolySet, int64_t iPolygon, int32_t iKey, void* pData)
{
    return st_GetKeyedData("q3_GetPolygonSetPolygonData", pzPolySet, pData,
                           [&] { return pzPolySet->GetPolygonData(iPolygon, iKey, pData); });
}

int q3_GetPolygonSetVertexDataKey(KxmPolygonSet* pzPolySet, const char* pcKey, int32_t* piKey, int32_t* piDataByteSize)
{
    // Vertex data has a lookup of its own. Use its number with q3_GetPolygonSetVertexData only,
    // not with the polygon data.
    return st_GetKey("q3_GetPolygonSetVertexDataKey", pzPolySet, pcKey, piKey, piDataByteSize,
                     [&] { return pzPolySet->GetVertexDataKey(pcKey, piKey, piDataByteSize); });
}

int q3_GetPolygonSetVertexData(KxmPolygonSet* pzPolySet, int64_t iVertex, int32_t iKey, void* pData)
{
    return st_GetKeyedData("q3_GetPolygonSetVertexData", pzPolySet, pData,
                           [&] { return pzPolySet->GetVertexData(iVertex, iKey, pData); });
}

// ---- Free edges ----------------------------------------------------------------------

int q3_GetPolygonSetAllFreeEdgeLoops(KxmPolygonSet* pzPolySet, int32_t bIgnoreDir, uint64_t* pnLoop,
                                     uint64_t** ppnVertex, int64_t** ppiVertex)
{
    return st_Guard("q3_GetPolygonSetAllFreeEdgeLoops", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pnLoop != 0);
        // Collected in a local list, so nothing of the caller's is written until the search has
        // succeeded.
        std::vector<std::vector<uint64_t>> vvi;
        // An unsuccessful search gives 10 without an exception, apart from the 99 for bad
        // arguments. No region is passed to the search.
        if (!MogGetFreeEdgeLoopsOfRegionInPolygonSet(pzPolySet, nullptr, bIgnoreDir != 0, &vvi))
            return 10;
        st_HandOutLists(vvi, pnLoop, ppnVertex, ppiVertex);
        return Q3_RC_OK;
    });
}

int q3_GetPolygonSetAllFreeEdgeSequences(KxmPolygonSet* pzPolySet, uint64_t* pnSeq, uint64_t** ppnVertex,
                                         int64_t** ppiVertex, int32_t* pbFoundNonManiEdge)
{
    return st_Guard("q3_GetPolygonSetAllFreeEdgeSequences", [&] {
        KXU_ASSERT(pzPolySet != 0);
        KXU_ASSERT(pnSeq != 0);
        KXU_ASSERT(pbFoundNonManiEdge);
        std::vector<std::vector<uint64_t>> vvi;
        // Kept in a local until the search has succeeded; with 10 the caller's flag stays as it
        // was.
        int32_t bNonManifold = 0;
        if (!MogGetFreeEdgeSequencesOfPolygonSet(pzPolySet, &vvi, &bNonManifold))
            return 10;
        *pbFoundNonManiEdge = bNonManifold;
        // Comes after the flag, so the flag is set even when the caller asks only for the number
        // of sequences.
        st_HandOutLists(vvi, pnSeq, ppnVertex, ppiVertex);
        return Q3_RC_OK;
    });
}

// ---- Point elements -------------------------------------------------------------------

int q3_AddPointElementPoint(KxmMultiPoint* pzElem, const double adPoint[3])
{
    return st_Guard("q3_AddPointElementPoint", [&] {
        KxmMultiPoint* pElem = Q3_REQUIRE(pzElem, KxmMultiPoint);
        KXU_ASSERT(adPoint != 0);
        const double adCopy[3] = {adPoint[0], adPoint[1], adPoint[2]};
        pElem->AddPoint(adCopy);
        return Q3_RC_OK;
    });
}

int q3_GetPointElementAllPoint(KxmMultiPoint* pzElem, uint64_t* pnPoint, double** ppdPoint)
{
    return st_Guard("q3_GetPointElementAllPoint", [&] {
        KxmMultiPoint* pElem = Q3_REQUIRE(pzElem, KxmMultiPoint);
        KXU_ASSERT(pnPoint != 0);
        st_HandOutPoints(pnPoint, ppdPoint, [&](int64_t n, KxmPolygonSetPoint* a) {
            // The element counts unsigned and writes doubles, while the frame counts signed and
            // works in points; the casts join the two. n is never negative here, as st_HandOut has
            // checked it.
            return static_cast<int64_t>(pElem->GetAllPoint(static_cast<uint64_t>(n), reinterpret_cast<double*>(a)));
        });
        return Q3_RC_OK;
    });
}

// ---- Polyline elements ----------------------------------------------------------------

int q3_AddPolylineElementPolyline(KxmMultiPolyline* pzElem, int64_t* piIndex)
{
    return st_Guard("q3_AddPolylineElementPolyline", [&] {
        KxmMultiPolyline* pElem = Q3_REQUIRE(pzElem, KxmMultiPolyline);
        // Opens a new last polyline. The two functions for the last polyline append to it, so it
        // must be called before the vertices of each polyline.
        st_StoreIndex(piIndex, pElem->AddPolyline());
        return Q3_RC_OK;
    });
}

int q3_AddPolylineElementVertex(KxmMultiPolyline* pzElem, const double adPoint[3], int64_t* piIndex)
{
    return st_Guard("q3_AddPolylineElementVertex", [&] {
        KxmMultiPolyline* pElem = Q3_REQUIRE(pzElem, KxmMultiPolyline);
        KXU_ASSERT(adPoint != 0);
        // Stores a vertex without naming a polyline. Its index can then go to
        // q3_AddPolylineElementVertexIndexForLastPolyline, more than once if polylines meet in
        // that vertex.
        st_StoreIndex(piIndex, pElem->AddVertex({adPoint[0], adPoint[1], adPoint[2]}));
        return Q3_RC_OK;
    });
}

int q3_AddPolylineElementVertexForLastPolyline(KxmMultiPolyline* pzElem, const double adPoint[3], int64_t* piIndex)
{
    return st_Guard("q3_AddPolylineElementVertexForLastPolyline", [&] {
        KxmMultiPolyline* pElem = Q3_REQUIRE(pzElem, KxmMultiPolyline);
        KXU_ASSERT(adPoint != 0);
        // The explicit type picks the overload that takes a point; the function below uses the one
        // that takes a vertex number.
        st_StoreIndex(piIndex, pElem->AddVertexForLastPolyline(KxmPolygonSetPoint{adPoint[0], adPoint[1], adPoint[2]}));
        return Q3_RC_OK;
    });
}

int q3_AddPolylineElementVertexIndexForLastPolyline(KxmMultiPolyline* pzElem, int64_t iVertex)
{
    return st_Guard("q3_AddPolylineElementVertexIndexForLastPolyline", [&] {
        KxmMultiPolyline* pElem = Q3_REQUIRE(pzElem, KxmMultiPolyline);
        // 0 and negative numbers name no vertex; stored they would read back
        // as a placeholder or a huge index.
        KXU_ASSERT(iVertex > 0);
        // The cast matches the unsigned overload; the check above keeps a negative number from
        // wrapping round.
        pElem->AddVertexForLastPolyline(static_cast<uint64_t>(iVertex));
        return Q3_RC_OK;
    });
}

int q3_GetPolylineElementPolylineSetType(KxmMultiPolyline* pzThis, int32_t* pValue)
{
    return st_Guard("q3_GetPolylineElementPolylineSetType", [&] {
        KxmMultiPolyline* pThis = Q3_REQUIRE(pzThis, KxmMultiPolyline);
        KXU_ASSERT(pValue != 0);
        *pValue = pThis->GetPolylineSetType();
        return Q3_RC_OK;
    });
}

int q3_GetPolylineElementAllPolylineIndex(KxmMultiPolyline* pzElem, uint64_t* pnIndex, int64_t** ppiIndex)
{
    return st_Guard("q3_GetPolylineElementAllPolylineIndex", [&] {
        KxmMultiPolyline* pElem = Q3_REQUIRE(pzElem, KxmMultiPolyline);
        KXU_ASSERT(pnIndex != 0);
        // The indices listed here are the values that the calls for a single polyline take as
        // iPolyline.
        st_HandOut(pnIndex, ppiIndex, [&](int64_t n, int64_t* a) { return pElem->GetAllPolylineIndex(n, a); });
        return Q3_RC_OK;
    });
}

int q3_GetPolylineElementAllVertexIndex(KxmMultiPolyline* pzElem, uint64_t* pnIndex, int64_t** ppiIndex)
{
    return st_Guard("q3_GetPolylineElementAllVertexIndex", [&] {
        KxmMultiPolyline* pElem = Q3_REQUIRE(pzElem, KxmMultiPolyline);
        KXU_ASSERT(pnIndex != 0);
        // Covers the whole element, not one polyline; the clean-up relies on this count.
        st_HandOut(pnIndex, ppiIndex, [&](int64_t n, int64_t* a) { return pElem->GetAllVertexIndex(n, a); });
        return Q3_RC_OK;
    });
}

int q3_GetPolylineElementAllVertexIndexInPolyline(KxmMultiPolyline* pzElem, int64_t iPolyline, uint64_t* pnIndex,
                                                  int64_t** ppiIndex)
{
    return st_Guard("q3_GetPolylineElementAllVertexIndexInPolyline", [&] {
        KxmMultiPolyline* pElem = Q3_REQUIRE(pzElem, KxmMultiPolyline);
        KXU_ASSERT(pnIndex != 0);
        // Polylines are numbered from above 0 like vertices, so 0 and below are refused before the
        // element is asked.
        KXU_ASSERT(iPolyline > 0);
        st_HandOut(pnIndex, ppiIndex,
                   [&](int64_t n, int64_t* a) { return pElem->GetAllVertexIndexInPolyline(iPolyline, n, a); });
        return Q3_RC_OK;
    });
}

int q3_GetPolylineElementAllCoordInPolyline(KxmMultiPolyline* pzElement, int64_t iPolyline, uint64_t* pnVertex,
                                            double** ppdPoint)
{
    return st_Guard("q3_GetPolylineElementAllCoordInPolyline", [&] {
        KxmMultiPolyline* pElement = Q3_REQUIRE(pzElement, KxmMultiPolyline);
        KXU_ASSERT(pnVertex != 0);
        KXU_ASSERT(iPolyline > 0);
        // Gives the coordinates directly, without a list of indices and a call for each vertex.
        // *pnVertex counts points, so the array has three times as many doubles.
        st_HandOutPoints(pnVertex, ppdPoint, [&](int64_t n, KxmPolygonSetPoint* a) {
            return pElement->GetAllCoordInPolyline(iPolyline, n, a);
        });
        return Q3_RC_OK;
    });
}

// Index 0 is the vertex array's placeholder, no vertex.
int q3_GetPolylineElementVertexCoord(KxmMultiPolyline* pzElem, int64_t iVertex, double pzPoint[3])
{
    return st_Guard("q3_GetPolylineElementVertexCoord", [&] {
        KxmMultiPolyline* pElem = Q3_REQUIRE(pzElem, KxmMultiPolyline);
        KXU_ASSERT(pzPoint != 0);
        KXU_ASSERT(iVertex > 0);
        const KxmPolygonSetPoint point = pElem->GetVertexCoord(iVertex);
        std::memcpy(pzPoint, point.data(), sizeof(point));
        return Q3_RC_OK;
    });
}

// ---- Structure ---------------------------------------------------------------------------

int q3_GetPolygonRepAllVolume(KxmCompRep* pzThis, int32_t* pnTarget, KxmPolygonVolume*** pppzTarget)
{
    // The class in the target's type selects T, and st_HandOutElements fails if the collected
    // elements do not match it.
    return st_GetRepChildren("q3_GetPolygonRepAllVolume", pzThis, pnTarget, pppzTarget, &MogGetCompRepAllPolygonVolume);
}

int q3_GetPolygonRepAllPointElement(KxmCompRep* pzThis, int32_t* pnTarget, KxmMultiPoint*** pppzTarget)
{
    return st_GetRepChildren("q3_GetPolygonRepAllPointElement", pzThis, pnTarget, pppzTarget,
                             &MogGetCompRepAllMultiPoint);
}

int q3_GetPolygonRepAllPolylineElement(KxmCompRep* pzThis, int32_t* pnTarget, KxmMultiPolyline*** pppzTarget)
{
    return st_GetRepChildren("q3_GetPolygonRepAllPolylineElement", pzThis, pnTarget, pppzTarget,
                             &MogGetCompRepAllMultiPolyline);
}

int q3_GetPolygonVolumeAllFace(KxmPolygonVolume* pzThis, int32_t* pnTarget, KxmPolygonFace*** pppzTarget)
{
    return st_Guard("q3_GetPolygonVolumeAllFace", [&] {
        KxmPolygonVolume* pThis = Q3_REQUIRE(pzThis, KxmPolygonVolume);
        KXU_ASSERT(pnTarget != 0);
        // A volume without faces is a success with count 0.
        st_HandOutElements(pThis->CollectFaces(), pnTarget, pppzTarget);
        return Q3_RC_OK;
    });
}

int q3_GetPolygonVolumePolygonSet(KxmPolygonVolume* pzVolume, KxmPolygonSet** ppzPolySet)
{
    // Succeeds also when the volume has no set and stores null then, so callers must test the
    // pointer and not only the code. st_IsEmptyPolygonVolume depends on this.
    return st_Guard("q3_GetPolygonVolumePolygonSet", [&] {
        KxmPolygonVolume* pVolume = Q3_REQUIRE(pzVolume, KxmPolygonVolume);
        KXU_ASSERT(ppzPolySet != 0);
        *ppzPolySet = pVolume->GetPolygonSet();
        return Q3_RC_OK;
    });
}

int q3_GetPolygonVolumeDefaultPolygonSet(KxmPolygonVolume* pzVolume, KxmDefaultPolygonSet** ppzPolySet)
{
    // Asks for a set of the default kind only. To read a set of whatever kind, use
    // q3_GetPolygonVolumePolygonSet.
    return st_Guard("q3_GetPolygonVolumeDefaultPolygonSet", [&] {
        KxmPolygonVolume* pVolume = Q3_REQUIRE(pzVolume, KxmPolygonVolume);
        KXU_ASSERT(ppzPolySet != 0);
        *ppzPolySet = pVolume->GetDefaultPolygonSet();
        return Q3_RC_OK;
    });
}

int q3_GetPolygonVolumePolygonRep(KxmPolygonVolume* pzThis, KxmCompRep** ppzTarget)
{
    return st_GetOwnerRep("q3_GetPolygonVolumePolygonRep", pzThis, ppzTarget);
}

int q3_GetPointElementPolygonRep(KxmMultiPoint* pzThis, KxmCompRep** ppzTarget)
{
    return st_GetOwnerRep("q3_GetPointElementPolygonRep", pzThis, ppzTarget);
}

int q3_GetPolylineElementPolygonRep(KxmMultiPolyline* pzThis, KxmCompRep** ppzTarget)
{
    return st_GetOwnerRep("q3_GetPolylineElementPolygonRep", pzThis, ppzTarget);
}

int q3_GetPolygonFaceVolume(KxmPolygonFace* pzThis, KxmPolygonVolume** ppzTarget)
{
    return st_Guard("q3_GetPolygonFaceVolume", [&] {
        KxmPolygonFace* pThis = Q3_REQUIRE(pzThis, KxmPolygonFace);
        KXU_ASSERT(ppzTarget != 0);
        *ppzTarget = pThis->GetPolygonVolumePointer();
        // A face without a volume gives the absent code and a null target, unlike the set getters
        // above, which return success with null.
        return *ppzTarget != nullptr ? Q3_RC_OK : Q3_RC_ABSENT;
    });
}

int q3_GetPolygonFacePolygonGroupIndex(KxmPolygonFace* pzFace, int64_t* piIndex)
{
    return st_Guard("q3_GetPolygonFacePolygonGroupIndex", [&] {
        KxmPolygonFace* pFace = Q3_REQUIRE(pzFace, KxmPolygonFace);
        // Same numbering as the group given to q3_CreatePolygonVolumeFace, turned back from the
        // model's unsigned type.
        KXU_ASSERT(piIndex != 0);
        *piIndex = static_cast<int64_t>(pFace->GetPolygonGroupIndex());
        return Q3_RC_OK;
    });
}

// ---- Editing -------------------------------------------------------------------------------

int q3_CleanPolygonRep(KxmCompRep* pzPolygonRep)
{
    return st_Guard("q3_CleanPolygonRep", [&] {
        KXU_ASSERT(pzPolygonRep != 0);
        // Declared before the first list call, so that if a later one fails, the arrays already
        // received are freed on the way out.
        st_ElementList<KxmMultiPoint> zPoints;
        st_ElementList<KxmMultiPolyline> zPolylines;
        st_ElementList<KxmPolygonVolume> zVolumes;
        // These calls also check the handle and the representation type, which is why only null is
        // tested above.
        st_Require(q3_GetPolygonRepAllPointElement(pzPolygonRep, &zPoints.n, &zPoints.ap));
        st_Require(q3_GetPolygonRepAllPolylineElement(pzPolygonRep, &zPolylines.n, &zPolylines.ap));
        st_Require(q3_GetPolygonRepAllVolume(pzPolygonRep, &zVolumes.n, &zVolumes.ap));
        // A failure in any judgement leaves every child in place.
        std::vector<KxmMultiPoint*> vecPoint;
        // The candidates are kept apart by class, because each class has its own delete function.
        std::vector<KxmMultiPolyline*> vecPolyline;
        std::vector<KxmPolygonVolume*> vecVolume;
        for (int32_t i = 0; i < zPoints.n; ++i)
            if (st_IsEmptyPointElement(zPoints.ap[i]))
                vecPoint.push_back(zPoints.ap[i]);
        for (int32_t i = 0; i < zPolylines.n; ++i)
            if (st_IsEmptyPolylineElement(zPolylines.ap[i]))
                vecPolyline.push_back(zPolylines.ap[i]);
        for (int32_t i = 0; i < zVolumes.n; ++i)
            if (st_IsEmptyPolygonVolume(zVolumes.ap[i]))
                vecVolume.push_back(zVolumes.ap[i]);
        // p is a copy, so the delete clears only the copy and not the entry in the vector. The
        // lists above still hold the addresses of deleted elements afterwards; from here on they
        // are only freed, not followed. A delete that fails ends the function, and the elements
        // deleted before it stay deleted.
        for (KxmMultiPoint* p : vecPoint)
            st_Require(q3_DeletePointElement(&p));
        for (KxmMultiPolyline* p : vecPolyline)
            st_Require(q3_DeletePolylineElement(&p));
        for (KxmPolygonVolume* p : vecVolume)
            st_Require(q3_DeletePolygonVolume(&p));
        return Q3_RC_OK;
    });
}

int q3_ConvertMeshNPolygonSetToDefaultPolygonSet(KxmPolygonVolume* pzVolume)
{
    return st_Guard("q3_ConvertMeshNPolygonSetToDefaultPolygonSet", [&] {
        KxmPolygonVolume* pVolume = Q3_REQUIRE(pzVolume, KxmPolygonVolume);
        vuq::KelPolygonVolumeConverter zConverter;
        // The temporary smart pointer lives to the end of the statement and so holds the volume
        // through the whole conversion.
        zConverter.ConvertMeshNPolygonSetToDefaultPolygonSet(KxmSmartPtr<KxmPolygonVolume>(pVolume));
        return Q3_RC_OK;
    });
}

// ---- Loading ----------------------------------------------------------------------------------

int q3_IsPolygonRepLoaded(KxmCompRep* pzPolygonRep, int32_t* pbLoaded)
{
    return st_Guard("q3_IsPolygonRepLoaded", [&] {
        // The class is checked but not the representation type, so the question can be asked of
        // other representations too.
        KxmCompRep* pRep = Q3_REQUIRE(pzPolygonRep, KxmCompRep);
        KXU_ASSERT(pbLoaded != 0);
        *pbLoaded = pRep->IsLoaded() ? 1 : 0;
        return Q3_RC_OK;
    });
}

int q3_LoadPolygonRepTemporaryFile(KxmCompRep* pzPolygonRep)
{
    return st_Guard("q3_LoadPolygonRepTemporaryFile", [&] {
        KxmCompRep* pRep = Q3_REQUIRE(pzPolygonRep, KxmCompRep);
        // Holds the representation until loading has ended. As with the question above, its type
        // is not checked.
        const KxmSmartPtr<KxmCompRep> pzHold(pRep);
        pzHold->LoadTemporaryFile(nullptr);
        return Q3_RC_OK;
    });
}

// Temporary files only ever hold format 3: an older major version asked
// for by switch 200 (for the next neutral file) must not keep the
// representation from unloading, so anything but 3 gives the current 3.4.
// Only a polygon representation is written by the polygon writer; another
// would lose its body.
int q3_UnloadPolygonRepToTemporaryFile(KxmCompRep* pzPolygonRep)
{
    return st_Guard("q3_UnloadPolygonRepToTemporaryFile", [&] {
        KxmCompRep* pRep = Q3_REQUIRE(pzPolygonRep, KxmCompRep);
        st_RequirePolygonRep(*pRep);
        // Start at 0, so a switch that stores nothing leads to the current version below.
        int iMajor = 0, iRevision = 0;
        ax_GetSwitch(AX_SW_WRITE_OLD_FILE, &iMajor);
        ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, &iRevision);
        // Major 3 with revision 2 gives 3.2. Major 2 with revision 5 gives 3.4: the revision
        // counts only together with major 3.
        const KutVersionInfo zVersion = iMajor == 3 ? KutVersionInfo(3, iRevision, 0, 0) : KutVersionInfo(3, 4, 0, 0);
        const KxmSmartPtr<KxmCompRep> pzHold(pRep);
        // The writer reports failure by a code; the exception turns it into a logged 99 for the
        // caller.
        if (ax_UnloadPolygonRepToTemporaryFileImpl(pzHold, zVersion) != 0)
            throw KxuRuntimeErrorWithMsg("q3_UnloadPolygonRepToTemporaryFileImpl", __FILE__, __LINE__);
        return Q3_RC_OK;
    });
}
