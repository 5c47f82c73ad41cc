// A uv curve of the use's own, fitted through projections of its edge.
#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

EvStatus CQvUvEdge::FitUv(const EvPoint3*, int32_t, double, EvCurve*, EvBlockPool*)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvUvEdge::FitUv", __FILE__, __LINE__);
    }
}

EvStatus CQvUvEdge::FitUv(const EvPoint3*, int32_t, double)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvUvEdge::FitUv", __FILE__, __LINE__);
    }
}

void CQvUvEdge::CreateUv(EvCurve*, EvBlockPool*)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvUvEdge::CreateUv", __FILE__, __LINE__);
    }
}

EvCurve* CQvUvEdge::CreateUv(const QvTessCrit*, double, double)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvUvEdge::CreateUv", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
