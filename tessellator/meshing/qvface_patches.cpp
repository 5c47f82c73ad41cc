#include "tessellator/meshing/qvface.h"

namespace QvTess {

void CQvFace::CreateUvPatches(const QvTessOption* /*pzOption*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::CreateUvPatches", __FILE__, __LINE__);
    }
}

double CQvFace::GetReducedSurface(EvSurface* /*pzOut*/, int32_t* /*piKind*/, EvBlockPool* /*pzPool*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::GetReducedSurface", __FILE__, __LINE__);
    }
}

void CQvFace::GetSize(const EvSurface* /*pzNet*/, double* /*pdSizeU*/, double* /*pdSizeV*/, double* /*pdProduct*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::GetSize", __FILE__, __LINE__);
    }
}

void CQvFace::SetUVScale()
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::SetUVScale", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
