/*
 * Splits faces along their outer loops, for one face, a body or each loaded body. The division
 * supplies the new faces, and the original is deleted only when others have taken its place.
 */
#include "vuq_cleaner/preprocessing/ax_SeparateOuterLoops.h"

#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int st_SeparateOneFaceByLoops(AX_ELEMENT* pzFace)
{
    static const char* const NAME = "st_SeparateOneFaceByLoops";
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_DivideFaceByLoops(pzFace, &nFace, &apzFace) != 0)
        return ax_Fail(NAME, 1, "ax_DivideFaceByLoops");
    // An undivided face comes back as its own single result and must not be deleted. This is
    // worked out before the array is freed because it reads apzFace[0].
    const bool bReplaced = nFace > 1 || (nFace == 1 && apzFace[0] != pzFace);
    void* pv = apzFace;
    ax_free(&pv);
    if (bReplaced)
        if (int iRc = ax_dlfcal(1, pzFace); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_dlfcal");
    return 0;
}

int ax_SeparateOuterLoopsInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_FACE, st_SeparateOneFaceByLoops, 0, 0, 100);
}

int ax_SeparateOuterLoops()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_SeparateOuterLoopsInBody, 0);
}
