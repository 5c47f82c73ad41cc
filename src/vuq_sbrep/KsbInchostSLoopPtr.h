// An SLoop of the S-brep under construction: made before the SEdges it will
// hold are known, it travels with the B-rep boundary it must come to cover,
// from the SFace creation through the growth of sharp SEdges to the SLoop
// completion.
//
// Value semantics: a copy copies both arrays. The record owns neither the
// SLoop nor the uv-curves.
#ifndef KSB_INCHOST_SLOOP_PTR_H
#define KSB_INCHOST_SLOOP_PTR_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

namespace vuq {

class KsbInchostSLoopPtr {
public:
    KsbInchostSLoopPtr() = default;
    explicit KsbInchostSLoopPtr(AX_ELEMENT* pzSLoop) : m_pzSLoop(pzSLoop) {}
    KsbInchostSLoopPtr(const KsbInchostSLoopPtr&) = default;
    KsbInchostSLoopPtr& operator=(const KsbInchostSLoopPtr&) = default;
    virtual ~KsbInchostSLoopPtr();

    // The SLoop made for one boundary loop of an SFace region.
    AX_ELEMENT* m_pzSLoop = nullptr;
    // The boundary's uv-curves in loop order, taken as a cycle; each lies on
    // a face of the region.
    std::vector<AX_ELEMENT*> m_vpzUvc;
    // Per uv-curve: 1 when the SLoop's travel runs along the uv-curve's
    // edge (from its start to its end), -1 against it.
    std::vector<int32_t> m_veUvcDir;
};

} // namespace vuq

#endif
