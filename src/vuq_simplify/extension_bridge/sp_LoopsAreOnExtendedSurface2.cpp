#include "vuq_simplify/extension_bridge/sp_LoopsAreOnExtendedSurface2.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_LoopsAreOnExtendedSurface2(double, double, AX_ELEMENT* const*, AX_ELEMENT* const*, int, NF_SURFACE* const*,
                                  void*, int* pbOn, NF_SURFACE** ppzSurface)
{
    if (pbOn != nullptr)
        *pbOn = 0;
    if (ppzSurface != nullptr)
        *ppzSurface = nullptr;
    return AX_NOT_AVAILABLE("sp_LoopsAreOnExtendedSurface2");
}
