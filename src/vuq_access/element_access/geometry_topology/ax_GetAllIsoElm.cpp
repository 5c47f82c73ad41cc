/*
 * Filters the element lists of a body: edges, faces, trimmed surfaces and vertices by their own
 * isolated test, shells by having no volume, while volumes pass through unfiltered. st_Collect
 * does the walk and the allocation for the filtered lists and takes the test as a callable, which
 * answers through a Keep and reports failure through its return code. st_CollectIsolated fits a
 * model predicate to that form; the shell entry brings its own test.
 */
#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"

namespace {

// What the test of one element says: keep it, leave it, or stop the walk
// with the code (recorded by the test where the code says so).
enum class Keep { YES, NO };

// The one walk: the body's list, an array as long, the elements that pass
// fnTest in list order. fnTest returns 0 with its answer, or a code.
template <class F>
int st_Collect(const char* acName, AX_ELEMENT* pzBody, int iList, int* pnOut, AX_ELEMENT*** pppzOut, F fnTest)
{
    // Only the count is required; a null pppzOut asks for the number alone.
    if (pnOut == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    int nAll = 0;
    st_access::ElementArray zAll;
    if (ax_GetAllElement(pzBody, iList, &nAll, zAll.Address()) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    st_access::ElementArray zKept;
    void* pv = nullptr;
    // Sized as if every element passed, so the loop below needs no growth or bounds check. With 5
    // elements of which 2 pass, slots 0 and 1 are filled and the other 3 stay null.
    if (ax_calloc(static_cast<size_t>(nAll), sizeof(AX_ELEMENT*), &pv) != 0)
        return ax_Fail(acName, 3, "ax_calloc");
    AX_ELEMENT** apzKept = static_cast<AX_ELEMENT**>(pv);
    *zKept.Address() = apzKept;
    int nKept = 0;
    for (int i = 0; i < nAll; ++i) {
        Keep eKeep = Keep::NO;
        // A nonzero code ends the walk and is returned unchanged, before either output has been
        // written.
        if (const int iRc = fnTest(zAll.At(i), &eKeep))
            return iRc;
        if (eKeep == Keep::YES)
            apzKept[nKept++] = zAll.At(i);
    }
    *pnOut = nKept;
    // Detach hands the array to the caller; if none was asked for, it stays with zKept.
    if (pppzOut != nullptr)
        *pppzOut = zKept.Detach();
    return 0;
}

// The isolated test of one element kind; an exception ends the walk with 4
// and no record.
template <class T, class F>
int st_CollectIsolated(const char* acName, AX_ELEMENT* pzBody, int iList, int* pnOut, AX_ELEMENT*** pppzOut,
                       F fnIsIsolated)
{
    return st_Collect(acName, pzBody, iList, pnOut, pppzOut, [&](AX_ELEMENT* pzElement, Keep* peKeep) {
        // Covers the conversion as well as the predicate, so an exception from either becomes a
        // code that st_Collect passes on.
        try {
            const mox::KxmSmartPtr<T> pz = st_brep::ObjectOf<T>(pzElement);
            *peKeep = fnIsIsolated(*pz) ? Keep::YES : Keep::NO;
            return 0;
        } catch (...) {
            return 4;
        }
    });
}

} // namespace

int ax_GetAllIsoEdge(AX_ELEMENT* pzBody, int* pnEdge, AX_ELEMENT*** pppzEdge)
{
    // The template type must suit the list type, because each listed element is converted to it
    // before the test.
    return st_CollectIsolated<mox::KxmBrepEdge>("ax_GetAllIsoEdge", pzBody, AX_LIST_BODY_EDGE, pnEdge, pppzEdge,
                                                [](const mox::KxmBrepEdge& z) { return z.IsIsolatedEdge(); });
}

int ax_GetAllIsoFace(AX_ELEMENT* pzBody, int* pnFace, AX_ELEMENT*** pppzFace)
{
    return st_CollectIsolated<mox::KxmBrepFace>("ax_GetAllIsoFace", pzBody, AX_LIST_BODY_FACE, pnFace, pppzFace,
                                                [](const mox::KxmBrepFace& z) { return z.IsIsolatedFace(); });
}

int ax_GetAllIsoTSur(AX_ELEMENT* pzBody, int* pnTSur, AX_ELEMENT*** pppzTSur)
{
    return st_CollectIsolated<mox::KxmBrepTSurface>(
        "ax_GetAllIsoTSur", pzBody, AX_LIST_BODY_TSUR, pnTSur, pppzTSur,
        [](const mox::KxmBrepTSurface& z) { return z.IsIsolatedTSurface(); });
}

int ax_GetAllIsoVertex(AX_ELEMENT* pzBody, int* pnVertex, AX_ELEMENT*** pppzVertex)
{
    return st_CollectIsolated<mox::KxmBrepVertex>("ax_GetAllIsoVertex", pzBody, AX_LIST_BODY_VERTEX, pnVertex,
                                                  pppzVertex,
                                                  [](const mox::KxmBrepVertex& z) { return z.IsIsolatedVertex(); });
}

int ax_GetAllIsoShell(AX_ELEMENT* pzBody, int* pnShell, AX_ELEMENT*** pppzShell)
{
    const char* acName = "ax_GetAllIsoShell";
    return st_Collect(acName, pzBody, AX_LIST_BODY_SHELL, pnShell, pppzShell, [&](AX_ELEMENT* pzShell, Keep* peKeep) {
        // Null after a successful call means that the shell is in no volume; a failed call is an
        // error and does not count as isolated.
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_GetShellVolume(pzShell, &pzVolume) != 0)
            return ax_Fail(acName, 4, "ax_GetShellVolume");
        *peKeep = pzVolume == nullptr ? Keep::YES : Keep::NO;
        return 0;
    });
}

int ax_GetAllVolume(AX_ELEMENT* pzBody, int* pnVolume, AX_ELEMENT*** pppzVolume)
{
    // Does not go through st_Collect, so null arguments follow the rules of ax_GetAllElement.
    return ax_GetAllElement(pzBody, AX_LIST_BODY_VOLUME, pnVolume, pppzVolume);
}
