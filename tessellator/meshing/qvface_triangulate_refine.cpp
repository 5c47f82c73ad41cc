#include "tessellator/meshing/qvface.h"

namespace QvTess {

int32_t CQvFace::RefineBoundary()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvFace::SnapInsertedPnts()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
