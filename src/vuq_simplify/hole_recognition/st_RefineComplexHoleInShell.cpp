#include "vuq_simplify/hole_recognition/st_RefineComplexHoleInShell.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Not built yet: refuses and leaves the shell's marks as they are.
int st_RefineComplexHoleInShell(AX_ELEMENT*, int64_t)
{
    return AX_NOT_AVAILABLE("st_RefineComplexHoleInShell");
}
