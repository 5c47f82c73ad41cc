#include "vuq_cleaner/healing_driver/ax_UnShareElementsInShells.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_UnShareShellElementsInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_UnShareShellElementsInBody");
}

int ax_UnShareElementsInShells()
{
    return AX_NOT_AVAILABLE("ax_UnShareElementsInShells");
}
