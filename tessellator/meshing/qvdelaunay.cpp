#include "tessellator/meshing/qvdelaunay.h"

namespace QvTess {

CQvDelaunay::CQvDelaunay() = default;

CQvDelaunay::~CQvDelaunay() = default;

}  // namespace QvTess
