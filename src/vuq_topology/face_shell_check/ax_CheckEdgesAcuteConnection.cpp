#include "vuq_topology/face_shell_check/ax_CheckEdgesAcuteConnection.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_CheckEdgesAcuteConnection(const int aiUseUv3d[2], AX_ELEMENT* pzUvc, int iTerminal, double dAngleTol,
                                 double* pdAngle, int* pbAcute)
{
    (void)aiUseUv3d;
    (void)pzUvc;
    (void)iTerminal;
    (void)dAngleTol;
    (void)pdAngle;
    if (pbAcute == nullptr)
        return ax_Fail("ax_CheckEdgesAcuteConnection", 1, "NULL pointer");
    *pbAcute = 0;
    return AX_NOT_AVAILABLE("ax_CheckEdgesAcuteConnection");
}
