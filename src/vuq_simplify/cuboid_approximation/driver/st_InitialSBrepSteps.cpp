/*
 * Marks chosen faces as non-fillet corners, and marks edges as S-edges where an S-loop consists of
 * a single ST-edge. Both body-wide passes log the failure of one element and go on to the next.
 * Require turns a non-zero return code into an exception, which the guard around each function
 * turns into 99, and FreeOnExit releases the kernel arrays on the way out.
 */
#include "vuq_simplify/cuboid_approximation/driver/st_InitialSBrepSteps.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_sbrep/ax_DefineSFace.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/cuboid_approximation/fillets/st_MarkDividedFilletAsNonFilletCorner.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// Frees an ax_calloc array on every way out.
struct FreeOnExit {
    // Untyped, so that one holder serves arrays of elements and of ints alike. Copying is deleted
    // because two holders of one pointer would free the array twice.
    void* pv = nullptr;
    FreeOnExit() = default;
    FreeOnExit(const FreeOnExit&) = delete;
    FreeOnExit& operator=(const FreeOnExit&) = delete;
    ~FreeOnExit() { ax_free(&pv); }
};

// Gives the address of the held pointer, so that a kernel call can write its array straight into
// the holder; dereferencing the result afterwards reads the array. T must be the element type the
// callee writes. Use a holder for one array only: a second write would lose the first pointer
// unfreed.
template <class T>
T** Slot(FreeOnExit& z)
{
    return reinterpret_cast<T**>(&z.pv);
}

// The line comes from the caller, since __LINE__ used in here would name the same place for every
// failure.
void Require(int iRc, const char* acCallee, int iLine)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, iLine);
}

} // namespace

// Faces are found by trying each index above iFirstFace up to the body's largest: with 10 and 14,
// the indices 11 to 14 are tried. When iFirstFace is already the largest, nothing is done and the
// result is 0.
int st_AttachForcedFilletRelatedAttr4NewFaceAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                                      int32_t iFirstFace, const std::set<int32_t>& sFilletId)
{
    static const char* const acName = "st_AttachForcedFilletRelatedAttr4NewFaceAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int32_t iLastFace = 0;
        Require(ax_GetBodyMaxElementIndex(pzBody, 6, &iLastFace), "ax_GetBodyMaxElementIndex", __LINE__);
        // iFirstFace + 1 in 64 bits: the caller's index may be the largest int.
        for (int64_t i = static_cast<int64_t>(iFirstFace) + 1; i <= iLastFace; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            // The range may have gaps, so an index that yields no face is no reason to stop.
            if (ax_SearchElementByIdInBody(pzBody, 6, static_cast<int>(i), &pzFace) != 0 || pzFace == nullptr)
                continue;
            int32_t iStoredId = 0;
            // A stored id of zero or less counts as none, so such a value in sFilletId never
            // matches a face.
            if (ax_GetElementStoredId(pzFace, &iStoredId) != 0 || iStoredId <= 0)
                continue;
            if (sFilletId.count(iStoredId) == 0)
                continue;
            const int iRc = st_MarkDividedFilletAsNonFilletCorner(pzOpt, pzFace);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_MarkDividedFilletAsNonFilletCorner", __FILE__, __LINE__);
        }
        return 0;
    });
}

int st_AvoidClosedSEdgeAllInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_AvoidClosedSEdgeAllInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        int nSFace = 0;
        FreeOnExit zSFace;
        Require(ax_GetBodyAllSFace(reinterpret_cast<AX_ELEMENT*>(pzBody), &nSFace, Slot<AX_ELEMENT*>(zSFace)),
                "ax_GetBodyAllSFace", __LINE__);
        AX_ELEMENT** apzSFace = *Slot<AX_ELEMENT*>(zSFace);
        for (int i = 0; i < nSFace && apzSFace != nullptr; ++i) {
            // The S-faces are independent of each other here, so 0 from this function means the
            // list was read, not that each S-face succeeded.
            const int iRc = st_AvoidCLosedSEdgeInSFace(apzSFace[i]);
            if (iRc != 0)
                ax_ErrorClear(acName, iRc, "st_AvoidCLosedSEdgeInSFace", __FILE__, __LINE__);
        }
        return 0;
    });
}

// For each S-loop of one ST-edge, the faces are reached through the uv curves of that ST-edge,
// then the edges of those faces are counted, and the ones shared between faces are marked.
int st_AvoidCLosedSEdgeInSFace(AX_ELEMENT* pzSFace)
{
    static const char* const acName = "st_AvoidCLosedSEdgeInSFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        {
            int nFace = 0;
            FreeOnExit zFace;
            FreeOnExit zFaceDir;
            Require(ax_GetSFaceAllFace(pzSFace, &nFace, Slot<AX_ELEMENT*>(zFace), Slot<int>(zFaceDir)),
                    "ax_GetSFaceAllFace", __LINE__);
            // A single face has no edge towards another face of the S-face at which the loop could
            // be split. The enclosing block frees both arrays before the loops are read.
            if (nFace < 2)
                return 0;
        }
        int nSLoop = 0;
        FreeOnExit zSLoop;
        Require(ax_GetSFaceAllSLoop(pzSFace, &nSLoop, Slot<AX_ELEMENT*>(zSLoop)), "ax_GetSFaceAllSLoop", __LINE__);
        AX_ELEMENT** apzSLoop = *Slot<AX_ELEMENT*>(zSLoop);
        for (int iLoop = 0; iLoop < nSLoop && apzSLoop != nullptr; ++iLoop) {
            int nSTEdge = 0;
            FreeOnExit zSTEdge;
            Require(ax_GetSLoopAllSTEdge(apzSLoop[iLoop], &nSTEdge, Slot<AX_ELEMENT*>(zSTEdge)), "ax_GetSLoopAllSTEdge",
                    __LINE__);
            AX_ELEMENT** apzSTEdge = *Slot<AX_ELEMENT*>(zSTEdge);
            // A loop of two or more ST-edges is already divided and needs no marks.
            if (nSTEdge != 1 || apzSTEdge == nullptr)
                continue;

            int nUvc = 0;
            FreeOnExit zUvc;
            FreeOnExit zUvcDir;
            Require(ax_GetSTEdgeAllUVCrvWithDirection(apzSTEdge[0], &nUvc, Slot<AX_ELEMENT*>(zUvc), Slot<int>(zUvcDir)),
                    "ax_GetSTEdgeAllUVCrvWithDirection", __LINE__);
            AX_ELEMENT** apzUvc = *Slot<AX_ELEMENT*>(zUvc);
            // Several uv curves along the ST-edge may lie on the same face; the set passes each
            // face on once, so that its edges are not counted again for every curve.
            std::set<AX_ELEMENT*, KelCompareIdElementPtr> sFace;
            for (int i = 0; i < nUvc && apzUvc != nullptr; ++i) {
                AX_ELEMENT* pzFace = nullptr;
                Require(ax_GetUvcFace(apzUvc[i], &pzFace), "ax_GetUvcFace", __LINE__);
                sFace.insert(pzFace);
            }
            const std::vector<AX_ELEMENT*> vFace(sFace.begin(), sFace.end());

            int nEdge = 0;
            FreeOnExit zEdge;
            FreeOnExit zCounter;
            Require(ax_CollectAllEdgeInFacesWithCounter(static_cast<int>(vFace.size()), vFace.data(), &nEdge,
                                                        Slot<AX_ELEMENT*>(zEdge), Slot<int>(zCounter)),
                    "ax_CollectAllEdgeInFacesWithCounter", __LINE__);
            AX_ELEMENT** apzEdge = *Slot<AX_ELEMENT*>(zEdge);
            const int* anCounter = *Slot<int>(zCounter);
            for (int i = 0; i < nEdge && apzEdge != nullptr && anCounter != nullptr; ++i)
                if (anCounter[i] > 1)
                    ax_MarkEdgeAsSEdge(apzEdge[i]);
        }
        return 0;
    });
}
