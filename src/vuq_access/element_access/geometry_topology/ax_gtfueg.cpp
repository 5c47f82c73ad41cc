/*
 * Reads the surroundings of edges and faces: the uv-curves along an edge with their faces, the
 * first members of a face with its display attributes, and one step around a face's uses. The
 * functions are independent of each other and keep no state between calls, so whoever walks the
 * face uses passes the previous one back in.
 */
#include "vuq_access/element_access/geometry_topology/ax_gtfueg.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

using st_brep::NULL_POINTER;

namespace {

// The display-attribute kinds that the face data carries, and its end mark.
enum : int { FC_ATTR_KINDS = 6, FC_ATTR_END = 6 };

} // namespace

int ax_gtfueg(AX_ELEMENT* pzEdge, int* pnUvc, AX_ELEMENT*** pppzUvc, AX_ELEMENT*** pppzFace)
{
    const char* acName = "ax_gtfueg";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (pnUvc == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    int nUvc = 0;
    st_access::ElementArray zUvc;
    if (const int iRc = ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, zUvc.Address()))
        return ax_Fail(acName, iRc, "ax_GetAllElement");
    *pnUvc = nUvc;
    // The count is already written at this point, so a failure below leaves it set while neither
    // array is handed out.
    st_access::ElementArray zFace;
    // The faces are looked up only on request, and without uv-curves there is nothing to allocate.
    if (pppzFace != nullptr && nUvc > 0) {
        void* pv = nullptr;
        if (const int iRc = ax_calloc(static_cast<size_t>(nUvc), sizeof(AX_ELEMENT*), &pv))
            return ax_Fail(acName, iRc, "ax_calloc");
        *zFace.Address() = static_cast<AX_ELEMENT**>(pv);
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzLoop = nullptr;
            if (const int iRc = ax_GetUvcLoop(zUvc.At(i), &pzLoop))
                return ax_Fail(acName, iRc, "ax_GetUvcLoop");
            // Slot i belongs to uv-curve i. An edge with two uv-curves on the same face therefore
            // lists that face twice.
            if (const int iRc = ax_GetLoopFace(pzLoop, &(*zFace.Address())[i]))
                return ax_Fail(acName, iRc, "ax_GetLoopFace");
        }
    }
    if (pppzFace != nullptr)
        *pppzFace = zFace.Detach();
    if (pppzUvc != nullptr)
        *pppzUvc = zUvc.Detach();
    return 0;
}

int ax_gtfcdt(AX_ELEMENT* pzFace, AX_ELEMENT** ppzTFace, AX_ELEMENT** ppzLoop, AX_ELEMENT** ppzTSur, int aiAttr[7])
{
    if (pzFace == nullptr || ppzTFace == nullptr || ppzLoop == nullptr || ppzTSur == nullptr)
        return 1;
    // The codes of these getters are not passed on, so a return of 0 says only that the arguments
    // were accepted.
    ax_GetFaceFirstTFace(pzFace, ppzTFace);
    ax_GetFaceFirstLoop(pzFace, ppzLoop);
    ax_GetFaceTSur(pzFace, ppzTSur);
    if (aiAttr != nullptr) {
        // One work value: a read that fails leaves the previous kind's value.
        int iValue = 0;
        // If kind 2 reads 1 and kind 3 fails, slot 3 gets 1 as well. A failure at kind 0 gives the
        // initial 0.
        for (int k = 0; k < FC_ATTR_KINDS; ++k) {
            ax_GetFaceDispAttr(pzFace, k, &iValue);
            aiAttr[k] = iValue;
        }
        aiAttr[FC_ATTR_END] = -1;
    }
    return 0;
}

int ax_gtfctf(AX_ELEMENT* pzFace, AX_ELEMENT* pzPrev, AX_ELEMENT** ppzTFace)
{
    const char* acName = "ax_gtfctf";
    if (pzFace == nullptr || ppzTFace == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    // Every step needs the first face use, either as the answer for a null pzPrev or as the mark
    // where the ring closes. With uses A, B, C the answers are A, B, C and then null.
    AX_ELEMENT* pzFirst = nullptr;
    if (const int iRc = ax_GetFaceFirstTFace(pzFace, &pzFirst))
        return ax_Fail(acName, iRc, "ax_GetFaceFirstTFace");
    if (pzPrev == nullptr) {
        if (pzFirst == nullptr)
            return ax_Fail(acName, 2, "ax_GetFaceFirstTFace");
        *ppzTFace = pzFirst;
        return 0;
    }
    // A face with a single use is followed by itself, so the walk ends right after the first step.
    AX_ELEMENT* pzNext = nullptr;
    if (const int iRc = ax_GetTFaceNextInFace(pzPrev, &pzNext)) {
        *ppzTFace = nullptr;
        return ax_Fail(acName, iRc, "ax_GetTFaceNextInFace");
    }
    *ppzTFace = pzNext == pzFirst ? nullptr : pzNext;
    return 0;
}
