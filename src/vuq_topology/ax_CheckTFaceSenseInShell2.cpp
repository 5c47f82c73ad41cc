/*
 * Refuses every call without reading its arguments, so the shell stays as it was.
 */
#include "vuq_topology/ax_CheckTFaceSenseInShell2.h"

#include "vuq_geometry/st_NotAvailable.h"

int ax_CheckTFaceSenseInShell2(AX_ELEMENT* pzShell, int iMode, int iUnstitchFirst)
{
    return AX_NOT_AVAILABLE("ax_CheckTFaceSenseInShell2");
}
