#include "tessellator/meshing/qvtriangulateio.h"

#include "tessellator/meshing/qvface.h"

namespace QvTess {

void TriangulateIoCreator::BreakSegmentAtVertex(double, double, bool)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void TriangulateIoCreator::CalcIntersection(double, double, std::vector<SegmentCrossing>&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int32_t TriangulateIoCreator::CalcSegmentIntersection(double, double, const CreatorSegment&, const CreatorSegment&,
                                                      int32_t&, std::vector<double>&, std::vector<double>&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void TriangulateIoCreator::DivideSegments(double, double, std::vector<SegmentCrossing>&)
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
