#include "tessellator/meshing/qvtriangulateio.h"

#include "tessellator/meshing/qvface.h"

namespace QvTess {

void TriangulateIoCreator::MergePoints(double, double, double, double)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void TriangulateIoCreator::MergeTwoPoints(double, int32_t, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void TriangulateIoCreator::ReplaceSegmentTerminal(int32_t, bool, int32_t)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void TriangulateIoCreator::RemoveDuplicatedSegment()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
