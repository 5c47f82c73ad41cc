/*
 * Lists the faces a shell uses as an array of ids whose signs carry the direction of use.
 * ax_fcinsh looks the shell up by id and passes it to ax_fcinsh2, which collects the face uses and
 * turns each into one number. Results reach the caller only once the whole list is done, so a
 * failure leaves both outputs as they were.
 */
#include "vuq_element/factory/ax_fcinsh.h"

#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace {

// The all-ones pointer value: the caller asks for the count alone.
bool st_WantsArray(const void* pp)
{
    return pp != nullptr && reinterpret_cast<intptr_t>(pp) != -1;
}

} // namespace

int ax_fcinsh2(AX_ELEMENT* pzShell, int* pnTFace, int32_t** ppiFaceIds)
{
    static const char* const acName = "ax_fcinsh2";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzShell == nullptr || pnTFace == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        st_ElementArray zTFaces;
        if (ax_GetShellAllTFace(pzShell, zTFaces.Count(), zTFaces.Out()) != 0)
            return ax_Fail(acName, 2, "ax_GetShellAllTFace");
        const int n = zTFaces.Size();
        // An empty shell takes this way too: the count becomes 0 and the array pointer is not
        // written, so a caller should preset it to null before freeing it.
        if (!st_WantsArray(ppiFaceIds) || n == 0) {
            *pnTFace = n;
            return 0;
        }
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(n), sizeof(int32_t), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 3, "ax_calloc");
        int32_t* aiId = static_cast<int32_t*>(pv);
        // Releases the half-filled array before reporting; every failure after the allocation has
        // to leave through here.
        auto fail = [&](int iCode, const char* acText) {
            ax_free(&pv);
            return ax_Fail(acName, iCode, acText);
        };
        for (int i = 0; i < n; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            int32_t iId = 0;
            int iDirection = 0;
            if (ax_GetTFaceFace(zTFaces[i], &pzFace) != 0 || pzFace == nullptr)
                return fail(4, "ax_GetTFaceFace");
            if (ax_getidx(pzFace, &iId) != 0)
                return fail(5, "ax_getidx");
            if (ax_GetTFaceDirection(zTFaces[i], &iDirection) != 0)
                return fail(6, "ax_GetTFaceDirection");
            // Face 12 used with direction -1 gives -12. Direction 0 is left out of the product, as
            // it would turn the id into 0 and lose the face.
            aiId[i] = iDirection != 0 ? iId * iDirection : iId;
        }
        *pnTFace = n;
        *ppiFaceIds = aiId;
        return 0;
    });
}

int ax_fcinsh(int iShellId, int* pnTFace, int32_t** ppiFaceIds)
{
    static const char* const acName = "ax_fcinsh";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzShell = nullptr;
        if (ax_SearchShellById(iShellId, &pzShell) != 0 || pzShell == nullptr)
            return ax_Fail(acName, 1, "Invalid shell index");
        // The inner code is passed on unchanged, so 1 can mean an unknown shell or a null count
        // pointer.
        if (const int iRc = ax_fcinsh2(pzShell, pnTFace, ppiFaceIds))
            return ax_Fail(acName, iRc, "ax_fcinsh2");
        return 0;
    });
}
