#include "tessellator/meshing/qvdelaunay.h"

#include "triangle/triangle.h"

namespace QvTess {

CQvDelaunay::CQvDelaunay() = default;

CQvDelaunay::~CQvDelaunay() = default;

void CQvDelaunay::Triangulate(const char* /*acSwitches*/, triangulateio& /*zIn*/, triangulateio& /*zOut*/)
{
    throw EDelaunayError{TRIANGLE_FAILED};  // not built yet
}

void CQvDelaunay::Free(void* p) noexcept
{
    trifree(p);
}

}  // namespace QvTess
