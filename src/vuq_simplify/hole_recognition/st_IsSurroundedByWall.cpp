#include "vuq_simplify/hole_recognition/st_IsSurroundedByWall.h"

#include "vuq_simplify/hole_recognition/st_GeneralHoleMarks.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"

bool st_IsSurroundedByWall(AX_ELEMENT* pzFace)
{
    return KxuLogRethrow("st_IsSurroundedByWall", __FILE__, __LINE__, [&] {
        for (AX_ELEMENT* pzNeighbor : st_Collect("ax_GetFaceAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetFaceAllConnectedFaces(pzFace, pn, papz);
             })) {
            int iType = -1;
            if (st_GetHoleSearchType(pzNeighbor, &iType) != 0 || iType != 1)
                return false;
        }
        return true;
    });
}
