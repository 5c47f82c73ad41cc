#include "tessellator/meshing/qvdelaunay.h"

#include "triangle/triangle.h"

#include <new>

namespace QvTess {

CQvDelaunay::CQvDelaunay() = default;

CQvDelaunay::~CQvDelaunay() = default;

void CQvDelaunay::Triangulate(const char* acSwitches, triangulateio& zIn, triangulateio& zOut)
{
    // Markers, edges and a Voronoi diagram are not produced: asking for one
    // is refused rather than answered without it.
    if (m_bMarkers || m_bEdges || m_bVoronoi)
        throw EDelaunayError{TRIANGLE_BAD_SWITCHES};
    int iRc = TRIANGLE_OK;
    try {
        iRc = triangulate(acSwitches, &zIn, &zOut, nullptr);
    } catch (const std::bad_alloc&) {
        iRc = TRIANGLE_NO_MEMORY;
    }
    if (iRc == TRIANGLE_NO_MEMORY)
        throw EDelaunayError{0};
    if (iRc != TRIANGLE_OK)
        throw EDelaunayError{iRc};
}

void CQvDelaunay::Free(void* p) noexcept
{
    trifree(p);
}

}  // namespace QvTess
