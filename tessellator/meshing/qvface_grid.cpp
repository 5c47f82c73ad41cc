#include "tessellator/meshing/qvface.h"

namespace QvTess {

void InitGridParamSets(GridParamSets* /*pzSets*/, EvBlockPool* /*pzPool*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("InitGridParamSets", __FILE__, __LINE__);
    }
}

void InsertGridParam(GridParamSets* /*pzSets*/, int /*iDir*/, double /*dValue*/, EvBlockPool* /*pzPool*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("InsertGridParam", __FILE__, __LINE__);
    }
}

void CQvFace::AddUvPnt(int32_t /*n*/, const QvUvPair* /*azUv*/, const int32_t* /*aiIndex*/, int32_t* /*aiFirst*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::AddUvPnt", __FILE__, __LINE__);
    }
}

void CQvFace::AddUvPnt(const QvUvPair& /*zUv*/, int32_t* /*piUvPnt*/, int32_t* /*piBodyPnt*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::AddUvPnt", __FILE__, __LINE__);
    }
}

void CQvFace::AddRectangle(double /*dU0*/, double /*dV0*/, double /*dU1*/, double /*dV1*/, int32_t /*iClass*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::AddRectangle", __FILE__, __LINE__);
    }
}

int32_t CQvFace::ClassifyRect(double /*dU0*/, double /*dU1*/, double /*dV0*/, double /*dV1*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::ClassifyRect", __FILE__, __LINE__);
    }
}

void CQvFace::SortCompressUvPnt(int32_t /*iFirst*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::SortCompressUvPnt", __FILE__, __LINE__);
    }
}

void CQvFace::AllocUvGrid(const GridParamSets& /*zSets*/, int32_t /*iFirst*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvFace::AllocUvGrid", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
