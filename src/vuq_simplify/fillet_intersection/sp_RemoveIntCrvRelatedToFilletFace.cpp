/*
 * Hands the fillet face to st_RemoveIntCrv with a local list that is dropped on return.
 */
#include "vuq_simplify/fillet_intersection/sp_RemoveIntCrvRelatedToFilletFace.h"

#include "vuq_simplify/fillet_intersection/st_RemoveIntCrv.h"

#include <vector>

int sp_RemoveIntCrvRelatedToFilletFace(AX_ELEMENT* pzFilletFace)
{
    std::vector<mox::KxmAttribute*> vpzRemoved;
    return st_RemoveIntCrv(pzFilletFace, &vpzRemoved);
}
