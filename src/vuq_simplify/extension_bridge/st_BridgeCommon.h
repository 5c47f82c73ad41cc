// What the bridge operations share: the edges of a side, the holders that
// release files and new attributes on every way out, and the deletion of
// the free-edge error attributes of an edge.
#ifndef ST_BRIDGE_COMMON_H
#define ST_BRIDGE_COMMON_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace spbridge {

struct SideEdge {
    AX_ELEMENT* pzEdge;
    int iDir;
};

// The edges and directions of an edge-sequence attribute in chain order;
// raises "ax_GetInfoEdgeSequenceAttr".
std::vector<SideEdge> ReadSideEdges(AX_ELEMENT* pzSide);

// The bridge face's body, with its two sides' edge-sequence attributes in
// apzSide; raises "ax_GetElementBody" or "sp_GetInfoBridgeFaceAttr".
_AX_BODY* ReadBridgeSides(AX_ELEMENT* pzBridgeFace, AX_ELEMENT* apzSide[2]);

// The element id (ax_getidx); raises "ax_getidx".
int32_t IdOf(AX_ELEMENT* pzElement);

// The geometry of the face's surface and of the edge's curve; raises
// "ax_GetFaceSurfGeometryPtr" or "ax_GetEdgeGeometryPtr" without one.
NF_SURFACE* SurfaceOf(AX_ELEMENT* pzFace);
NW_CURVE* CurveOf(AX_ELEMENT* pzEdge);

// Deletes the attributes of type 102 related to the edge; a deletion that
// fails is passed over. Raises "ax_GetElmRelatedAttribute".
void DeleteFreeEdgeErrorAttrs(AX_ELEMENT* pzEdge);

// Closes the file when the scope ends; Close closes it now and raises
// "fclose" when that fails, so that a lost write is reported.
struct FileCloser {
    explicit FileCloser(FILE* pzFile) : p(pzFile) {}
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;
    ~FileCloser()
    {
        if (p != nullptr)
            std::fclose(p);
    }
    void Close();
    FILE* p;
};

// A new attribute that is deleted again unless released (a failed delete
// is recorded under the owner's name).
struct NewAttribute {
    explicit NewAttribute(const char* acOwnerName) : acOwner(acOwnerName) {}
    NewAttribute(NewAttribute&& other) noexcept : pzAttr(other.pzAttr), acOwner(other.acOwner)
    {
        other.pzAttr = nullptr;
    }
    NewAttribute(const NewAttribute&) = delete;
    NewAttribute& operator=(const NewAttribute&) = delete;
    ~NewAttribute();
    AX_ELEMENT* Release()
    {
        AX_ELEMENT* p = pzAttr;
        pzAttr = nullptr;
        return p;
    }
    AX_ELEMENT* pzAttr = nullptr;
    const char* acOwner;
};

} // namespace spbridge

#endif
