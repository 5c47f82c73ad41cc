// A walk over a B-rep structure from any element downwards, one virtual
// operation per element kind. Each operation answers whether the walk goes
// on below the element. Used as a local object: construct, walk, read.
#ifndef KXM_BREP_VISITOR_H
#define KXM_BREP_VISITOR_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {

class KxmBrepCurve;
class KxmBrepEdge;
class KxmBrepFace;
class KxmBrepLoop;
class KxmBrepPoint;
class KxmBrepShell;
class KxmBrepSurface;
class KxmBrepTEdge;
class KxmBrepTFace;
class KxmBrepTSurface;
class KxmBrepTVertex;
class KxmBrepUVGeom;
class KxmBrepVertex;
class KxmBrepVolume;
class KxmElement;

class KxmBrepVisitor {
public:
    KxmBrepVisitor() = default;
    virtual ~KxmBrepVisitor();

    // Once per walk, before and after it.
    virtual void OnBeginVisit(const KxmSmartPtr<KxmElement>& pzElement);
    virtual void OnEndVisit();
    virtual bool OnVisitVolume(const KxmSmartPtr<KxmBrepVolume>& pzVolume);
    virtual bool OnVisitShell(const KxmSmartPtr<KxmBrepShell>& pzShell);
    virtual bool OnVisitTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
    virtual bool OnVisitFace(const KxmSmartPtr<KxmBrepFace>& pzFace);
    virtual bool OnVisitTSurface(const KxmSmartPtr<KxmBrepTSurface>& pzTSurface);
    virtual bool OnVisitSurface(const KxmSmartPtr<KxmBrepSurface>& pzSurface);
    virtual bool OnVisitLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop);
    virtual bool OnVisitTEdge(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
    virtual bool OnVisitUVGeom(const KxmSmartPtr<KxmBrepUVGeom>& pzUVGeom);
    virtual bool OnVisitEdge(const KxmSmartPtr<KxmBrepEdge>& pzEdge);
    virtual bool OnVisitCurve(const KxmSmartPtr<KxmBrepCurve>& pzCurve);
    virtual bool OnVisitTVertex(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex);
    virtual bool OnVisitVertex(const KxmSmartPtr<KxmBrepVertex>& pzVertex);
    virtual bool OnVisitPoint(const KxmSmartPtr<KxmBrepPoint>& pzPoint);

    // OnBeginVisit, the walk from the element (a geometry holder is only
    // visited), OnEndVisit. An element of another kind is not walked.
    void VisitUpToDown(const KxmSmartPtr<KxmElement>& pzElement);

    // The walk from one topology element.
    void DoVisitUpToDown(const KxmSmartPtr<KxmBrepVolume>& pzVolume);
    void DoVisitUpToDown(const KxmSmartPtr<KxmBrepShell>& pzShell);
    void DoVisitUpToDown(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
    void DoVisitUpToDown(const KxmSmartPtr<KxmBrepFace>& pzFace);
    void DoVisitUpToDown(const KxmSmartPtr<KxmBrepTSurface>& pzTSurface);
    void DoVisitUpToDown(const KxmSmartPtr<KxmBrepLoop>& pzLoop);
    void DoVisitUpToDown(const KxmSmartPtr<KxmBrepTEdge>& pzTEdge);
    void DoVisitUpToDown(const KxmSmartPtr<KxmBrepEdge>& pzEdge);
    void DoVisitUpToDown(const KxmSmartPtr<KxmBrepTVertex>& pzTVertex);
    void DoVisitUpToDown(const KxmSmartPtr<KxmBrepVertex>& pzVertex);

    bool IsSharedOnce() const { return m_bSharedOnce; }

private:
    // The element is one of the fourteen kinds or of none.
    void VisitOne(const KxmSmartPtr<KxmElement>& pzElement);

protected:
    // When set, a face, edge or vertex is walked only through its first use.
    bool m_bSharedOnce = false;
};

} // namespace mox

#endif
