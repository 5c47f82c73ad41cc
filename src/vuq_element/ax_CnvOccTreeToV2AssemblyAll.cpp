#include "vuq_element/ax_CnvOccTreeToV2AssemblyAll.h"

int ax_CnvOccTreeToV2AssemblyAll()
{
    return 0;
}
