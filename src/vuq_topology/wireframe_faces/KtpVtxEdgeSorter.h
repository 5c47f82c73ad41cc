// The vertex-edge uses that meet at one vertex of a face being built, put
// into clockwise order about the surface normal (decreasing leaving angle),
// so that the cyclic successor of an arriving edge's use is the sharpest
// left turn. Edges that leave close together are ordered by points a short
// way along them, mapped into the surface's parameter plane.
#ifndef KTP_VTX_EDGE_SORTER_H
#define KTP_VTX_EDGE_SORTER_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <vector>

class KtpVtxEdgeSorter {
public:
    KtpVtxEdgeSorter() = default;
    virtual ~KtpVtxEdgeSorter() = default;

    void Push(AX_ELEMENT* pzVxe) { m_zAvailableVtxEdges.push_back(pzVxe); }
    const std::vector<AX_ELEMENT*>& GetVtxEdges() const { return m_zAvailableVtxEdges; }
    // The use after / before the given one, cyclically; an absent use
    // raises.
    AX_ELEMENT* GetNext(AX_ELEMENT* pzVxe) const;
    AX_ELEMENT* GetPrev(AX_ELEMENT* pzVxe) const;

    // A marker of the owner's; the sorter does not read it.
    void SetPoleFlag(bool bPole) { m_bPole = bPole; }
    bool GetPoleFlag() const { return m_bPole; }

    // adTol the calculation tolerances, dTol the distance tolerance, the
    // face's surface and the vertex. With fewer than three uses nothing
    // changes. A failure raises (its message names the failed callee) and
    // leaves the order as it was.
    void Sort(const double adTol[3], double dTol, NF_SURFACE* pzSurface, AX_ELEMENT* pzVertex);

private:
    std::vector<AX_ELEMENT*> m_zAvailableVtxEdges;
    bool m_bPole = false;
};

#endif
