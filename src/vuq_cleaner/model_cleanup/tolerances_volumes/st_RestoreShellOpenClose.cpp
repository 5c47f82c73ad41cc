#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_RestoreShellOpenClose.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int st_RestoreShellOpenClose(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("st_RestoreShellOpenClose");
}
