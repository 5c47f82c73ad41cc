/*
 * Tests the trimmed surface and the piece array for null, failing with 1, then refuses without
 * reading the other arguments.
 */
#include "vuq_topology/volume_cut/ax_BreakIsolateTSur.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_BreakIsolateTSur(AX_ELEMENT* pzTSur, int, double, int, double, AX_ELEMENT** apzPiece)
{
    static const char* const acName = "ax_BreakIsolateTSur";
    if (pzTSur == nullptr || apzPiece == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}
