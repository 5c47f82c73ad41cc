#include "vuq_cleaner/model_cleanup/tolerances_volumes/qv_MergeSkinGroupOneShell.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int qv_MergeSkinGroupOneShellInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("qv_MergeSkinGroupOneShellInBody");
}

int qv_MergeSkinGroupOneShell()
{
    return AX_NOT_AVAILABLE("qv_MergeSkinGroupOneShell");
}
