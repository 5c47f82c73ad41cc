// The B-rep of a comp rep that the object model just loaded, made known to
// the element layer in place, and the NURBS flag rules that layer and the
// older neutral files expect of its geometry.
#ifndef KEL_MOX_BREP_TO_VUQ_CONVERTER_H
#define KEL_MOX_BREP_TO_VUQ_CONVERTER_H

#include "mox_model/object/KxmSmartPtr.h"
#include "nurbs/zb/zb_types.h"

namespace mox {
class KxmBrepCurve;
class KxmBrepEdge;
class KxmBrepFace;
class KxmBrepLoop;
class KxmBrepShell;
class KxmBrepSurface;
class KxmBrepTEdge;
class KxmBrepTSurface;
class KxmBrepVertex;
class KxmBrepVolume;
class KxmCompRep;
class KxmElement;
class KxmPolygonVolume;
} // namespace mox

// ---- Flag rules shared by the adapter, the version-2 copy and healing ----
// None throws for a failing accessor: each failure is logged and the next
// step runs.

// True when JQ_KEEP_BAD_DEGEN_FLAG reads as the integer 1: pole flags the
// net does not confirm are then kept.
bool st_IsKeepBadDegenFlag();
// Terminal knots made full (a new curve in *ppzCopy, which the caller frees
// with nwFreNbs, when they were not) and the knots normalised. Returns the
// curve to go on with: *ppzCopy when one was made, else pzCurve.
NW_CURVE* st_ModifyIrregularNbc(NW_CURVE* pzCurve, NW_CURVE** ppzCopy);
// Rational flag: with bRecheckRational decided from the weights (a failed
// decision keeps the stored flag), else unset becomes 1. Unset planar flag
// becomes 0; with bFixType unset analytic type becomes 0.
void st_ModifyNbcFlagsForCompatibility(NW_CURVE* pzCurve, bool bRecheckRational, bool bFixType = false);
// Rotation parameter by type, unset type to 0, rational flags lowered to 0
// where the weights do not differ (never raised; a failed decision changes
// nothing), open/close and pole flags both unset when one is.
void st_ModifyNbfFlagsForCompatibility(NF_SURFACE* pzSurface);
// Open/close flags, then pole flags: both unset when one is.
void st_ModifyNbfUnknownFlag(NF_SURFACE* pzSurface);

namespace vuq {

// Registers every element of a B-rep comp rep in the element layer of its
// body: ids (one above the largest of the kind), id tables, attributes.
// After a load it also normalises the geometry, tidies layers, names
// volumes and gives the shells of a volume one open/close state. Elements
// that carry an id already are found registered and skipped (shells and
// volumes, which the element layer never asks, are numbered anew). Every
// operation logs under its own name and throws on the first failure; what
// was registered stays registered.
class KelMoxBrepToVuqAdapter {
public:
    KelMoxBrepToVuqAdapter() = default;
    KelMoxBrepToVuqAdapter(const KelMoxBrepToVuqAdapter&) = delete;
    KelMoxBrepToVuqAdapter& operator=(const KelMoxBrepToVuqAdapter&) = delete;
    virtual ~KelMoxBrepToVuqAdapter();

    // The comp rep's body must be set ("pzVuqBody").
    void AdaptCompRepToVuqAfterDeserialize(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep);
    // Registration only: no geometry, volume-name or shell-state work.
    void AdaptCompRepToVuqAfterMoveModel(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep);
    void AdaptCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep, bool bAfterDeserialize);

    void AdaptVertex(const mox::KxmSmartPtr<mox::KxmBrepVertex>& pzVertex, bool bAfterDeserialize);
    void AdaptEdge(const mox::KxmSmartPtr<mox::KxmBrepEdge>& pzEdge, bool bAfterDeserialize);
    void AdaptTSurface(const mox::KxmSmartPtr<mox::KxmBrepTSurface>& pzTSurface, bool bAfterDeserialize);
    void AdaptFace(const mox::KxmSmartPtr<mox::KxmBrepFace>& pzFace, bool bAfterDeserialize);
    void AdaptLoop(const mox::KxmSmartPtr<mox::KxmBrepLoop>& pzLoop,
                   const mox::KxmSmartPtr<mox::KxmBrepTSurface>& pzTSurface, bool bAfterDeserialize);
    void AdaptTEdge(const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzTEdge, bool bAfterDeserialize);
    void AdaptShell(const mox::KxmSmartPtr<mox::KxmBrepShell>& pzShell, bool bAfterDeserialize);
    void AdaptShellImpl(const mox::KxmSmartPtr<mox::KxmBrepShell>& pzShell);
    void AdaptVolume(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep,
                     const mox::KxmSmartPtr<mox::KxmBrepVolume>& pzVolume, bool bAfterDeserialize);
    void AdaptVolumeImpl(const mox::KxmSmartPtr<mox::KxmBrepVolume>& pzVolume);
    void AdaptPolygonVolume(const mox::KxmSmartPtr<mox::KxmPolygonVolume>& pzPolygonVolume);
    // "$Layer" and "$LayerText" go, unless the element stores no property
    // but its persistent id.
    void RemoveLayerProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzElement);

    // Geometry of a loaded holder brought into the accepted form and handed
    // to the element layer; nothing without bAfterDeserialize or geometry.
    void AdaptCurve(const mox::KxmSmartPtr<mox::KxmBrepCurve>& pzCurve, bool bAfterDeserialize);
    void AdaptSurface(const mox::KxmSmartPtr<mox::KxmBrepSurface>& pzSurface, bool bAfterDeserialize);

private:
    bool IsKeepBadDegenFlag();

    bool m_bKeepFlagLookedUp = false;
    bool m_bKeepBadDegenFlag = false;
};

} // namespace vuq

#endif
