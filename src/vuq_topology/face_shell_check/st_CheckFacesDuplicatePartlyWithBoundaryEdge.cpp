#include "vuq_topology/face_shell_check/st_CheckFacesDuplicatePartlyWithBoundaryEdge.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_CheckFacesDuplicatePartlyWithBoundaryEdge(double dTolMerge, AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1,
                                                 int* pbDuplicate)
{
    if (pbDuplicate != nullptr)
        *pbDuplicate = 0;
    return AX_NOT_AVAILABLE("st_CheckFacesDuplicatePartlyWithBoundaryEdge");
}
