/*
 * Supplies neutral defaults for the callbacks, so that a derived visitor overrides just what it
 * needs. The three tests answer 1 and the visits answer 0, which lets the traversal go on.
 */
#include "mox_model/ooc/KxmEpMultiTrianglePrimitiveVisitor.h"

namespace mox {

// With the flags all off nothing is reported; a visitor has to switch on what it wants.
KxmEpMultiTrianglePrimitiveVisitor::KxmEpMultiTrianglePrimitiveVisitor()
    : m_pMultiTriangle(nullptr), m_pConstMultiTriangle(nullptr), m_bVisitVertex(false), m_bVisitTriangle(false),
      m_bVertexWithCoord(false), m_bTriangleWithVertex(false), m_bTriangleWithCoord(false)
{
}

KxmEpMultiTrianglePrimitiveVisitor::~KxmEpMultiTrianglePrimitiveVisitor() = default;

// Above 0 takes the root box whole, so TestVertex and TestTriangle are not reached unless an
// override returns 0.
int KxmEpMultiTrianglePrimitiveVisitor::TestBox(const float*) { return 1; }
int KxmEpMultiTrianglePrimitiveVisitor::TestVertex(const float*) { return 1; }
int KxmEpMultiTrianglePrimitiveVisitor::TestTriangle(const float*, const float*, const float*) { return 1; }
int KxmEpMultiTrianglePrimitiveVisitor::OnVertexId(int64_t) { return 0; }
int KxmEpMultiTrianglePrimitiveVisitor::OnTriangleId(int64_t) { return 0; }
int KxmEpMultiTrianglePrimitiveVisitor::OnVertex(int64_t, const float*) { return 0; }
int KxmEpMultiTrianglePrimitiveVisitor::OnTriangle(int64_t, const int64_t*, const float*, const float*, const float*)
{
    return 0;
}
int KxmEpMultiTrianglePrimitiveVisitor::OnTrianglePoints(int64_t, const float*, const float*, const float*)
{
    return 0;
}

} // namespace mox
