/*
 * Writes one forced position on one axis to every face that the S-face holds, stopping at the
 * first face that fails. Faces handled before the failure keep the new value, since nothing is
 * rolled back.
 */
#include "vuq_simplify/cuboid_approximation/sface_planes/st_SetSFaceForcedPos.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"

int st_SetSFaceForcedPos(AX_ELEMENT* pzSFace, int eAxis, double dPos)
{
    return KxuLogReturn("st_SetSFaceForcedPos", 99, "src/vuq_simplify/sp_ApproximateBodyIntoCuboids", __LINE__, [&] {
        qfarr::ElementList zFace;
        qfarr::AxArray<int> aiDir;
        if (ax_GetSFaceAllFace(pzSFace, &zFace.n, zFace.a.Out(), aiDir.Out()) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        // An S-face without faces passes through untouched and still gives 0.
        for (int i = 0; i < zFace.Count(); ++i)
            if (SetFaceForcedPosition(zFace.a[i], eAxis, dPos) != 0)
                AX_RAISE("SetFaceForcedPosition");
        return 0;
    });
}
