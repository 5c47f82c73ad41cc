#include "tessellator/meshing/qvtriangulateio.h"

#include "tessellator/meshing/qvface.h"

#include <cstdlib>

namespace QvTess {

TriangulateIoCreator::TriangulateIoCreator(CQvFace* pzFace, bool bPrecise) : m_bPrecise(bPrecise), m_face(pzFace)
{
}

TriangulateIoCreator::~TriangulateIoCreator() = default;

void TriangulateIoCreator::Reserve(int32_t, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t TriangulateIoCreator::AddPoint(int32_t, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t TriangulateIoCreator::AddSegment(int32_t, int32_t, int32_t, TessPoint*, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

CreatorSegment* TriangulateIoCreator::FindRelatedSegment(int32_t, const TessPoint*)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool TriangulateIoCreator::CheckPatchSegmentExist()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

double TriangulateIoCreator::CalcMinSegmentLength(bool)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

double TriangulateIoCreator::CalcSegmentParamTol(double, const CreatorSegment&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void TriangulateIoCreator::UpdateSegmentStatus(CreatorSegment&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void TriangulateIoCreator::UpdateAllSegmentStatus()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void TriangulateIoCreator::ResolveIntersections()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void TriangulateIoCreator::CreateTriangulateIo(triangulateio&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
