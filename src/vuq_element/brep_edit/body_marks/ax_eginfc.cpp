/*
 * Turns the loops of a face into two flat int arrays: the number of uv-curves in each loop, and
 * one signed edge id per uv-curve, loop after loop. ax_eginfc finds the face by its id and calls
 * ax_eginfc2, which gathers everything in vectors and makes the caller's arrays only once the
 * whole walk has succeeded. An error code therefore means that no output was written.
 */
#include "vuq_element/brep_edit/body_marks/ax_eginfc.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdlib>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_EGINFC_NULL = 1,
    AX_EGINFC_LIST = 2,
    AX_EGINFC_MEMORY = 5001,
    AX_EGINFC_EXCEPTION = 99,
};

// The pointer is read before it is written, so the caller has to initialise it, for example to
// null.
bool st_IsWanted(int** pp)
{
    return pp != nullptr && *pp != reinterpret_cast<int*>(-1);
}

// An int array from ax_calloc holding the values (none for an empty one).
int st_Hand(const std::vector<int>& v, int** pp)
{
    // Stays null for an empty vector, which is a success and not a memory error.
    void* pv = nullptr;
    if (!v.empty()) {
        // A null address counts as out of memory even when the call reports success, since the
        // values are written to it next.
        if (ax_calloc(static_cast<int>(v.size()), static_cast<int>(sizeof(int)), &pv) != 0 || pv == nullptr)
            return AX_EGINFC_MEMORY;
        int* pi = static_cast<int*>(pv);
        for (size_t i = 0; i < v.size(); ++i)
            pi[i] = v[i];
    }
    *pp = static_cast<int*>(pv);
    return 0;
}

} // namespace

int ax_eginfc2(AX_ELEMENT* pzFace, int* piNumLoop, int** ppnEdgeInLoop, int** ppiEdgeId)
{
    static const char* const acName = "ax_eginfc2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_EGINFC_EXCEPTION), [&] {
        // One test for both cases: a null handle and an element that is no face.
        if (vuq::st_BrepOf<mox::KxmBrepFace>(pzFace).IsNull())
            return ax_Fail(acName, AX_EGINFC_NULL, "NULL pointer");
        std::vector<int> vnCount, viId;
        int nLoop = 0;
        AX_ELEMENT** apzLoop = nullptr;
        if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, &apzLoop) != 0)
            return ax_Fail(acName, AX_EGINFC_LIST, "ax_GetAllElement");
        int iRc = 0;
        for (int i = 0; i < nLoop && iRc == 0; ++i) {
            int nUvc = 0;
            AX_ELEMENT** apzUvc = nullptr;
            if (ax_GetAllElement(apzLoop[i], AX_LIST_LOOP_UVC, &nUvc, &apzUvc) != 0) {
                // Only noted here, because the array of loops still has to be freed before the
                // function returns.
                iRc = AX_EGINFC_LIST;
                break;
            }
            vnCount.push_back(nUvc);
            for (int j = 0; j < nUvc; ++j) {
                KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = vuq::st_BrepOf<mox::KxmBrepTEdge>(apzUvc[j]);
                // Stays 0 for a uv-curve without an edge. The entry is still written, so the
                // counts keep matching the ids.
                int32_t iEdgeId = 0;
                if (!pzUvc.IsNull() && !pzUvc->GetEdge().IsNull())
                    ax_getidx(vuq::st_HandleOf(pzUvc->GetEdge()), &iEdgeId);
                const int iDir = pzUvc.IsNull() ? 0 : pzUvc->GetDirectionForVuqInternalUse();
                // Edge 5 gives 5 for flag 1 and -5 for flag -1. Flag 0 would multiply the id away
                // to 0, so the bare 5 is used.
                viId.push_back(iDir == 0 ? iEdgeId : iEdgeId * iDir);
            }
            void* pv = apzUvc;
            ax_free(&pv);
        }
        void* pv = apzLoop;
        ax_free(&pv);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetAllElement");

        int* pnCount = nullptr;
        int* piId = nullptr;
        // The second array is tried only after the first. If it fails, the first already exists
        // and has to be freed here.
        if (st_Hand(vnCount, &pnCount) != 0 || st_Hand(viId, &piId) != 0) {
            void* pvCount = pnCount;
            ax_free(&pvCount);
            return ax_Fail(acName, AX_EGINFC_MEMORY, "memory allocation");
        }
        if (piNumLoop != nullptr)
            *piNumLoop = static_cast<int>(vnCount.size());
        // Hands an array over to the caller, who then owns it, or frees it when it is not wanted.
        // Both arrays are built in either case.
        auto give = [](int* pi, int** pp) {
            if (st_IsWanted(pp)) {
                *pp = pi;
            } else {
                void* pvFree = pi;
                ax_free(&pvFree);
            }
        };
        give(pnCount, ppnEdgeInLoop);
        give(piId, ppiEdgeId);
        return 0;
    });
}

int ax_eginfc(int iFaceId, int* piNumLoop, int** ppnEdgeInLoop, int** ppiEdgeId)
{
    static const char* const acName = "ax_eginfc";
    AX_ELEMENT* pzFace = nullptr;
    // The sign says nothing about which face is meant: -1 and 1 find the same one.
    const int iRc = ax_cmoxid(std::abs(iFaceId), &pzFace);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "Invalid face index");
    return ax_eginfc2(pzFace, piNumLoop, ppnEdgeInLoop, ppiEdgeId);
}
