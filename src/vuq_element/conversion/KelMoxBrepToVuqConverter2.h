// Version-2 copies of object-model B-rep elements: new vertices, edges,
// trimmed surfaces, faces, loops, uv-curves, shells and volumes in a
// version-2 body, with the geometry copied and brought into the version-2
// form. Elements shared by several others (a vertex of several edges, an
// edge of two loops, a face of two shells) are copied once per converter.
//
// The hand-over of the source's display and layer properties: the display steps move
// the source's display properties into the copy's version-2 display
// attributes and remove them from the source; the layer steps copy "$Layer"
// and "$LayerText" and leave them on the source.
#ifndef KEL_MOX_BREP_TO_VUQ_CONVERTER2_H
#define KEL_MOX_BREP_TO_VUQ_CONVERTER2_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <map>
#include <utility>

namespace mox {
class KxmBrepCurve;
class KxmBrepEdge;
class KxmBrepLoop;
class KxmBrepShell;
class KxmBrepTEdge;
class KxmBrepTFace;
class KxmBrepTSurface;
class KxmBrepVertex;
class KxmCompRep;
class KxmBrepPoint;
class KxmBrepSurface;
class KxmBrepFace;
class KxmBrepVolume;
class KxmElement;
class KxmPropertyContainer;
} // namespace mox

namespace vuq {

class KelMoxBrepToVuqConverter2 {
public:
    KelMoxBrepToVuqConverter2() = default;
    KelMoxBrepToVuqConverter2(const KelMoxBrepToVuqConverter2&) = delete;
    KelMoxBrepToVuqConverter2& operator=(const KelMoxBrepToVuqConverter2&) = delete;
    virtual ~KelMoxBrepToVuqConverter2();

    // The B-rep of the comp rep into the body (null *ppzBody: a new part
    // component with a B-rep comp rep and occurrence tree gives the body),
    // which becomes current; with an instance, the body becomes its content.
    // True when every element and the comp rep's properties were put.
    bool PutCompRepToVuq(AX_ELEMENT* pzInstance, const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                         _AX_BODY** ppzBody);
    // A new version-2 volume (each call makes one); throws "PutVolume".
    AX_ELEMENT* PutVolumeToVuq(_AX_BODY* pzBody, const mox::KxmSmartPtr<mox::KxmBrepVolume>& pzVolume);
    // The face's copy (made once); throws "PutFace".
    AX_ELEMENT* PutFaceToVuq(const mox::KxmSmartPtr<mox::KxmBrepFace>& pzFace);

    // The recorded copy of a source element, or null.
    AX_ELEMENT* FindVuqElement(const mox::KxmSmartPtr<mox::KxmElement>& pzSource) const;

    // ---- display steps: true; a key of the wrong type throws with the
    // failed check ("GetPropertyMajorType() == KXM_PROPTYPE_INTEGER", ...
    // _FLOATING_POINT, ... _COLOR), keys handled before stay moved ----
    // "$Color" colour id 5, "$Pick" 2, "$Display" 1, "$LineType" 3,
    // "$LineWidth" 4 of the version-2 curve.
    bool PutCurveDisplayProperty(mox::KxmSmartPtr<mox::KxmBrepCurve> pzSource, AX_ELEMENT* pzCurve);
    // "$Color" colour id 4, "$Pick" 2, "$Display" 1, "$Symbol" 3 of the
    // version-2 point.
    bool PutPointDisplayProperty(mox::KxmSmartPtr<mox::KxmBrepPoint> pzSource, AX_ELEMENT* pzPoint);
    // "$Color" colour id 5 and transparency 4, "$Pick" 2, "$Display" 1,
    // "$LineType" 3 of the version-2 surface.
    bool PutSurfaceDisplayProperty(mox::KxmSmartPtr<mox::KxmBrepSurface> pzSource, AX_ELEMENT* pzSurface);
    // "$Color" colour id 4 and transparency 5, "$Pick" 2, "$Display" 1,
    // "$LineType" 3 of the version-2 face.
    bool PutFaceDisplayProperty(mox::KxmSmartPtr<mox::KxmBrepFace> pzSource, AX_ELEMENT* pzFace);
    // "$Color" colour id 4 and transparency 3, "$Pick" 2, "$Display" 1 of the
    // version-2 volume, then "$CoincTol" and "$MinCurveLen" as stored.
    bool PutVolumeProperty(mox::KxmSmartPtr<mox::KxmBrepVolume> pzSource, AX_ELEMENT* pzVolume);

    // ---- layer steps: never throw; a key that cannot be read or set is
    // passed over ----
    bool PutEdgeLayerProperty(mox::KxmSmartPtr<mox::KxmBrepCurve> pzSource, AX_ELEMENT* pzEdge);
    bool PutVertexLayerProperty(mox::KxmSmartPtr<mox::KxmBrepPoint> pzSource, AX_ELEMENT* pzVertex);
    bool PutTSurfaceLayerProperty(mox::KxmSmartPtr<mox::KxmBrepSurface> pzSource, AX_ELEMENT* pzTSur);

    // The general hand-over hook of every copy: changes nothing, true.
    bool PutProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzSource, AX_ELEMENT* pzCopy, bool bFlag = false);

private:
    bool PutCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep, _AX_BODY* pzBody);
    bool PutCompRepProperty(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep, _AX_BODY* pzBody);
    bool PutVolume(_AX_BODY* pzBody, const mox::KxmSmartPtr<mox::KxmBrepVolume>& pzVolume, AX_ELEMENT** ppzOut);
    bool PutShell(AX_ELEMENT* pzVolumeOut, const mox::KxmSmartPtr<mox::KxmBrepShell>& pzShell, int iState,
                  AX_ELEMENT** ppzOut);
    bool PutFace(AX_ELEMENT* pzShellOut, const mox::KxmSmartPtr<mox::KxmBrepTFace>& pzTFace,
                 const mox::KxmSmartPtr<mox::KxmBrepFace>& pzFace, AX_ELEMENT** ppzOut);
    bool PutLoop(AX_ELEMENT* pzFaceOut, AX_ELEMENT* pzTSurOut, const mox::KxmSmartPtr<mox::KxmBrepLoop>& pzLoop,
                 AX_ELEMENT** ppzOut);
    bool PutTEdge(AX_ELEMENT* pzLoopOut, AX_ELEMENT* pzTSurOut, const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzTEdge,
                  AX_ELEMENT** ppzOut);
    bool PutEdge(const mox::KxmSmartPtr<mox::KxmBrepEdge>& pzEdge, AX_ELEMENT** ppzOut);
    bool PutVertex(const mox::KxmSmartPtr<mox::KxmBrepVertex>& pzVertex, AX_ELEMENT** ppzOut);
    bool PutTSurface(const mox::KxmSmartPtr<mox::KxmBrepTSurface>& pzTSurface, AX_ELEMENT** ppzOut);
    bool CreateVuqCurve(const mox::KxmSmartPtr<mox::KxmBrepCurve>& pzCurve, AX_ELEMENT** ppzOut);
    bool CreateVuqSurface(const mox::KxmSmartPtr<mox::KxmBrepSurface>& pzSurface, AX_ELEMENT** ppzOut);
    bool CreateVuqBody(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep, _AX_BODY** ppzBody);
    bool IsKeepBadDegenFlag();

    // Source element (held) and its copy, by the identity of the source's
    // object header; one map per kind of the element layer.
    struct Entry {
        mox::KxmSmartPtr<mox::KxmElement> pzSource;
        AX_ELEMENT* pzCopy;
    };
    typedef std::map<const void*, Entry> ElementMap;
    enum MapKind { MAP_VOLUME, MAP_SHELL, MAP_FACE, MAP_TSURFACE, MAP_EDGE, MAP_VERTEX, MAP_LOOP, MAP_TEDGE, MAP_NUM };
    void Record(MapKind eKind, const mox::KxmSmartPtr<mox::KxmElement>& pzSource, AX_ELEMENT* pzCopy);
    AX_ELEMENT* Find(MapKind eKind, const mox::KxmSmartPtr<mox::KxmElement>& pzSource) const;

    ElementMap m_amap[MAP_NUM];
    // Version-2 shell to its source shell.
    std::map<AX_ELEMENT*, mox::KxmSmartPtr<mox::KxmBrepShell>> m_mapShellSource;
    bool m_bKeepFlagLookedUp = false;
    bool m_bKeepBadDegenFlag = false;
};

} // namespace vuq

// "$Color" of the container as a version-2 colour id and transparency. The
// key must be of colour type; a failed conversion throws
// "ax_ConvertMaterialColorToQox2ColorId" or
// "ax_ConvertMaterialColorToQox2Transparency".
void st_GetQox2ColorIdAndTransparency(const mox::KxmPropertyContainer& zContainer, int* piColorId,
                                      int* piTransparency);

#endif
