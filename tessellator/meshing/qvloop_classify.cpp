#include "tessellator/meshing/qvloop.h"

#include "tessellator/meshing/qvuvedge.h"

namespace QvTess {

void CQvLoop::CreateSegmentRtree()
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::ClearSegmentRtree()
{
    m_segmentRtree.clear();
}

bool CQvLoop::InAreaCk(double, double) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvLoop::IntHsegCk(double, double, double) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

bool CQvLoop::IntVsegCk(double, double, double) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int CQvLoop::ClassifyUvBox(const double adRect[4]) const
{
    const double* L = m_uvBox;
    if (adRect[0] > L[2] || adRect[1] > L[3] || adRect[2] < L[0] || adRect[3] < L[1]) {
        return 0;
    }
    if (adRect[0] < L[0] && L[2] < adRect[2] && adRect[1] < L[1] && L[3] < adRect[3]) {
        return 1;
    }
    return 2;
}

int CQvLoop::ClassifyRect(double, double, double, double) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

int CQvLoop::InOutOverBoxCk(const double*) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

void CQvLoop::OnLoopCk(double, double, double, int*, TessPoint**) const
{
    throw QV_ERR_INTERNAL;  // not built yet
}

}  // namespace QvTess
