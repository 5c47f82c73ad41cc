// The visitor that the multi-triangle traversal calls: boxes of the spatial
// subdivision are tested first, then the primitives inside them; five flags
// choose what is reported. A visit that returns non-zero stops the
// traversal, which then reports failure.
#ifndef KXM_EP_MULTI_TRIANGLE_PRIMITIVE_VISITOR_H
#define KXM_EP_MULTI_TRIANGLE_PRIMITIVE_VISITOR_H

#include <cstdint>

namespace mox {

class KxmEpMultiTriangle;

class KxmEpMultiTrianglePrimitiveVisitor {
public:
    KxmEpMultiTrianglePrimitiveVisitor();
    virtual ~KxmEpMultiTrianglePrimitiveVisitor();

    // Below 0: skip the box; 0: test what is inside; above 0: take it all.
    // The box is minimum x, y, z then maximum x, y, z.
    virtual int TestBox(const float* afBox);
    // Below 1: skip.
    virtual int TestVertex(const float* afPoint);
    virtual int TestTriangle(const float* afPoint0, const float* afPoint1, const float* afPoint2);
    virtual int OnVertexId(int64_t iVertex);
    virtual int OnTriangleId(int64_t iTriangle);
    virtual int OnVertex(int64_t iVertex, const float* afPoint);
    virtual int OnTriangle(int64_t iTriangle, const int64_t* aiVertex, const float* afPoint0, const float* afPoint1,
                           const float* afPoint2);
    virtual int OnTrianglePoints(int64_t iTriangle, const float* afPoint0, const float* afPoint1,
                                 const float* afPoint2);

    // Set by the traversal before visiting; the first is null for a
    // read-only traversal.
    KxmEpMultiTriangle* m_pMultiTriangle;
    const KxmEpMultiTriangle* m_pConstMultiTriangle;
    bool m_bVisitVertex;
    bool m_bVisitTriangle;
    bool m_bVertexWithCoord;
    bool m_bTriangleWithVertex;
    bool m_bTriangleWithCoord;
};

} // namespace mox

#endif
