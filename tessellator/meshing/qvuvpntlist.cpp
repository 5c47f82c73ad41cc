#include "tessellator/meshing/qvuvpntlist.h"

#include "tessellator/meshing/qvtessellator.h"

namespace QvTess {

void UvPntList::Add(int32_t, const UvPair*, const int32_t*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
