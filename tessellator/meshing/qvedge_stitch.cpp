#include "tessellator/meshing/qvedge.h"

namespace QvTess {

void CQvEdge::Stitch(const QvTessOption* /*pzOption*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::Stitch", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
