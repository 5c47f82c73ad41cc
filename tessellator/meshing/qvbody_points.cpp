#include "tessellator/meshing/qvbody.h"

namespace QvTess {

bool CQvBody::PntTriKeyLess::operator()(const std::pair<CQvFace*, int32_t>& a,
                                        const std::pair<CQvFace*, int32_t>& b) const
{
    const uintptr_t uA = reinterpret_cast<uintptr_t>(a.first);
    const uintptr_t uB = reinterpret_cast<uintptr_t>(b.first);
    if (uA != uB) {
        return uA < uB;
    }
    return a.second < b.second;
}

int32_t CQvBody::AddPoint(const EvPoint3&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvBody::GetPntNdx(int32_t) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::GetPnt(int32_t, EvPoint3&) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::SetPnt(int32_t, const EvPoint3&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

double CQvBody::GetDist(int32_t, int32_t) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::Merge3dPoints(int32_t, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvBody::GetVertexNdx(AX_ELEMENT*) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::UpdateBndPntMap(int32_t, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::DeleteBndPnt(int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvBody::GetPntType(int32_t) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::AddPntTriMap(const TessPointRef&, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvBody::IsPntUsed(const TessPointRef&) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::GetTriNdx(const TessPointRef&, int32_t&, int32_t*) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::GetTriNdx(CQvFace*, int32_t, int32_t, int32_t&, int32_t*) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvBody::DeleteTri(CQvFace*, int32_t, int32_t, int32_t (*)[3])
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvBody::DeleteTriRecursively(CQvFace*, int32_t, int32_t, int32_t (*)[3], std::vector<int32_t>&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t CQvBody::DeleteTri(CQvFace*, int32_t, int32_t*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvBody::ReplaceBndPnt(const TessPointRef&, const TessPointRef&, bool, int32_t (*)[3])
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
