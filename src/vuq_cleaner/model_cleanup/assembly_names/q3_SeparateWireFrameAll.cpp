#include "vuq_cleaner/model_cleanup/assembly_names/q3_SeparateWireFrameAll.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int q3_SeparateWireFrameInBody(_AX_BODY*, int)
{
    return AX_NOT_AVAILABLE("q3_SeparateWireFrameInBody");
}

int q3_SeparateWireFrameAll(int, int)
{
    return AX_NOT_AVAILABLE("q3_SeparateWireFrameAll");
}
