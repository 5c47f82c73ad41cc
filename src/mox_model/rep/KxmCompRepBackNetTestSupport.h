// Test support: small stand-ins for the B-rep, polygon and multi-point
// classes with just the relations and node answers the back net, the
// element ids and the observers need, a stand-in representation, and
// recorders of model events and plug-in calls.
#ifndef KXM_COMP_REP_BACK_NET_TEST_SUPPORT_H
#define KXM_COMP_REP_BACK_NET_TEST_SUPPORT_H

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/brep/KxmRUH1To1.h"
#include "mox_model/brep/KxmRUH1ToN.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/object/KxmModelEvent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRepBackNetNode.h"
#include "mox_model/rep/KxmCompRepChildElement.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmCompRepScopeToElementRUHObserverForBackNet.h"
#include "mox_model/rep/KxmRUH1To1ObserverForShapeChanged.h"
#include "mox_model/rep/KxmRUHNTo1ObserverForCompRepBackNet.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_model/rep/KxmBackNetPluginTestSupport.h"
#include "mox_model/scope/KxmObjectPlugin.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"

#include <string>
#include <utility>
#include <vector>

namespace mox {
namespace tst {

class TstVolume;
class TstShell;
class TstTFace;
class TstFace;
class TstTSurface;
class TstLoop;
class TstTEdge;
class TstEdge;
class TstTVertex;
class TstVertex;
class TstPoint;
class TstPolygonVolume;
class TstPolygonFace;

// An alias fixes both sides of a relation: the upper class holds the alias itself and the lower
// class holds its nested Member or Partner. A change of observer or mode here therefore reaches
// both ends at once. Naming the template does not instantiate it, so forward declarations are
// enough at this point.
typedef KxmRUH1ToN<TstVolume, TstShell, KxmRUHObserverForBackNet, KXM_RUH_OWNING> VolumeShellRing;
typedef KxmRUH1ToN<TstShell, TstTFace, KxmRUHObserverForBackNet, KXM_RUH_OWNING> ShellTFaceRing;
// A trimmed face is a member of two rings with different observers: the shell's, and this one
// among the users of a face. The same split holds for trimmed edges, between loop and edge.
typedef KxmRUH1ToN<TstFace, TstTFace, KxmRUHNTo1ObserverForCompRepBackNet, KXM_RUH_USING> FaceUserRing;
typedef KxmRUH1ToN<TstFace, TstLoop, KxmBrepFaceToLoopRUHObserverForShapeChanged, KXM_RUH_OWNING> FaceLoopRing;
typedef KxmRUH1ToN<TstTSurface, TstFace, KxmBrepTSurfaceToFaceRUHObserver, KXM_RUH_USING> TSurfaceFaceRing;
typedef KxmRUH1ToN<TstLoop, TstTEdge, KxmBrepLoopToTEdgeRUHObserverForShapeChanged, KXM_RUH_OWNING> LoopTEdgeRing;
typedef KxmRUH1ToN<TstEdge, TstTEdge, KxmRUHNTo1ObserverForCompRepBackNet, KXM_RUH_USING> EdgeUserRing;
// A one-to-one relation, so an edge needs two of these hooks, one for each end, where a ring would
// need only one.
typedef KxmRUH1To1<TstEdge, TstTVertex, KxmRUHObserverForBackNet, KXM_RUH_HOLDING> EdgeTVertexRUH;
typedef KxmRUH1ToN<TstVertex, TstTVertex, KxmRUHNTo1ObserverForCompRepBackNet, KXM_RUH_USING> VertexUserRing;
typedef KxmRUH1To1<TstVertex, TstPoint, KxmRUH1To1ObserverForShapeChanged, KXM_RUH_HOLDING> VertexPointRUH;
typedef KxmRUH1ToN<TstPolygonVolume, TstPolygonFace, KxmRUHObserverForBackNet, KXM_RUH_OWNING> PolygonFaceRing;

// Appends without clearing the vector, so calls for several rings can follow one another and the
// order of the calls becomes the walk order. Each typed member is converted to an element pointer,
// because the walks handle mixed kinds in one vector.
template <class TRing>
void AppendMembers(const TRing& zRing, std::vector<KxmSmartPtr<KxmElement>>& v)
{
    for (const auto& pz : zRing.CollectMembers())
        v.push_back(KxmSmartPtr<KxmElement>(pz));
}

template <class TRUH>
KxmSmartPtr<KxmCompRepScope> ScopeOfBackNet(const TRUH& zRUH)
{
    return zRUH.GetPair();
}

// Lets an element pass the question on to the one above it. A null node gives a null scope, so the
// climb from a detached element ends quietly instead of calling through a null pointer.
template <class TNode>
KxmSmartPtr<KxmCompRepScope> ScopeOfNode(const TNode* pNode)
{
    return pNode != nullptr ? pNode->FindBelongingCompRepScope() : KxmSmartPtr<KxmCompRepScope>();
}

// The scope of a child element: its back net, else its owner scope.
inline KxmSmartPtr<KxmCompRepScope> ScopeOfChild(const KxmCompRepBackNetRUH* pBackNet,
                                                 const KxmCompRepChildElement* pChild)
{
    // The hook wins whenever it is attached, even if the owner scope would answer differently. A
    // kind without a hook passes null here and goes straight on to the owner scope.
    if (pBackNet != nullptr && pBackNet->IsAttached())
        return pBackNet->GetPair();
    // The child is read without a null test, so callers must pass a real element; the classes here
    // pass themselves.
    return KxmSmartPtr<KxmCompRepScope>(pChild->GetOwnerCompRepScopePointer());
}

// An element that is not a child element.
class TstPlainElement : public KxmElement {
public:
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    void OnDeleteElement() override { KxmElement::OnDeleteElement(); }
};

// The node is the second base, so a node pointer and an element pointer to the same volume hold
// different addresses. Convert with a language cast or FromObject, never by reinterpreting the
// pointer.
class TstVolume : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstVolume)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_VOLUME; }
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override { return &m_zBackNet; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override { return ScopeOfChild(&m_zBackNet, this); }
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override
    {
        AppendMembers(m_zShells, v);
    }
    bool IsBrepElement() const override { return true; }

    // Declared before the ring of shells, and members are destroyed in reverse order, so the hook
    // still exists while the ring is torn down. The other back-net kinds keep the same order.
    KxmCompRepBackNetRUH m_zBackNet{this};
    VolumeShellRing m_zShells{this};
};

class TstShell : public TstPlainElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstShell)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_SHELL; }
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override { return &m_zBackNet; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override
    {
        AppendMembers(m_zTFaces, v);
    }

    KxmCompRepBackNetRUH m_zBackNet{this};
    VolumeShellRing::Member m_zVolume{this};
    ShellTFaceRing m_zTFaces{this};
};

// Has no back-net hook, so GetCompRepBackNet answers null for it even when its shell and its face
// are both listed.
class TstTFace : public TstPlainElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstTFace)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_TFACE; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override;
    KxmSmartPtr<KxmElement> GetSharedElementForMoxInternalUse() const override;
    KxmSmartPtr<KxmElement> GetNextUserAsRingForMoxInternalUse() const override;

    ShellTFaceRing::Member m_zShell{this};
    FaceUserRing::Member m_zFace{this};
};

// Plays both parts in the sharing of elements: it is shared by trimmed faces and is itself a user
// of a trimmed surface. CollectUsers therefore lists trimmed faces, while the next user in the
// ring is another face on the same surface.
class TstFace : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstFace)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_FACE; }
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override { return &m_zBackNet; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override;
    void CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override
    {
        AppendMembers(m_zTFaces, v);
    }
    KxmSmartPtr<KxmElement> GetSharedElementForMoxInternalUse() const override;
    KxmSmartPtr<KxmElement> GetNextUserAsRingForMoxInternalUse() const override;
    bool IsBrepElement() const override { return true; }

    KxmCompRepBackNetRUH m_zBackNet{this};
    FaceUserRing m_zTFaces{this};
    FaceLoopRing m_zLoops{this};
    // The face is only a member here; the ring belongs to the surface, so several faces can share
    // one surface.
    TSurfaceFaceRing::Member m_zTSurface{this};
};

// Reports its faces as users and not as elements below. WalkUpToDown keeps no record of what it
// has visited, so a surface that listed its faces as below could send the walk from face to
// surface and back without end.
class TstTSurface : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstTSurface)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_TSURFACE; }
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override { return &m_zBackNet; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override
    {
        AppendMembers(m_zFaces, v);
    }
    bool IsBrepElement() const override { return true; }

    KxmCompRepBackNetRUH m_zBackNet{this};
    TSurfaceFaceRing m_zFaces{this};
};

class TstLoop : public TstPlainElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstLoop)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_LOOP; }
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override { return &m_zBackNet; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override
    {
        AppendMembers(m_zTEdges, v);
    }

    KxmCompRepBackNetRUH m_zBackNet{this};
    FaceLoopRing::Member m_zFace{this};
    LoopTEdgeRing m_zTEdges{this};
};

// Sits in two rings whose orders are independent: its place along the loop, and its place among
// the users of the edge. The next user follows the second ring, not the loop.
class TstTEdge : public TstPlainElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstTEdge)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_TEDGE; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override;
    KxmSmartPtr<KxmElement> GetSharedElementForMoxInternalUse() const override;
    KxmSmartPtr<KxmElement> GetNextUserAsRingForMoxInternalUse() const override;

    LoopTEdgeRing::Member m_zLoop{this};
    EdgeUserRing::Member m_zEdge{this};
};

class TstEdge : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstEdge)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_EDGE; }
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override { return &m_zBackNet; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override;
    void CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override
    {
        AppendMembers(m_zTEdges, v);
    }
    bool IsBrepElement() const override { return true; }

    KxmCompRepBackNetRUH m_zBackNet{this};
    EdgeUserRing m_zTEdges{this};
    // Start and end have the same type, so the single partner hook of a trimmed vertex fits either
    // one and its type does not tell which end it is on.
    EdgeTVertexRUH m_zStart{this};
    EdgeTVertexRUH m_zEnd{this};
};

class TstTVertex : public TstPlainElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstTVertex)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_TVERTEX; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override;
    KxmSmartPtr<KxmElement> GetSharedElementForMoxInternalUse() const override;
    KxmSmartPtr<KxmElement> GetNextUserAsRingForMoxInternalUse() const override;

    EdgeTVertexRUH::Partner m_zEdge{this};
    VertexUserRing::Member m_zVertex{this};
};

class TstVertex : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstVertex)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_VERTEX; }
    KxmCompRepBackNetRUH* GetCompRepBackNetRUHForMoxInternalUse() override { return &m_zBackNet; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override;
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override;
    void CollectUsersForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override
    {
        AppendMembers(m_zTVertices, v);
    }
    bool IsBrepElement() const override { return true; }
    // Ignores both arguments and only counts the calls, so a test can check how often a vertex was
    // told of a transform.
    void OnPostTransformProperties(double, const double*) override { ++m_nPostTransform; }

    KxmCompRepBackNetRUH m_zBackNet{this};
    int m_nPostTransform = 0;
    VertexUserRing m_zTVertices{this};
    VertexPointRUH m_zPoint{this};
};

class TstPoint : public TstPlainElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstPoint)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_POINT; }
    // Null even for a point that a vertex holds; a test that needs the scope has to ask the
    // vertex.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override { return {}; }

    VertexPointRUH::Partner m_zVertex{this};
};

// A node without a back-net hook and with nothing below it, so the walk visits it and stops, and
// its scope comes from the owner scope alone.
class TstMultiPoint : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstMultiPoint)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_MULTI_POINT; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override { return ScopeOfChild(nullptr, this); }
};

class TstPolygonVolume : public KxmCompRepChildElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstPolygonVolume)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_POLYGON_VOLUME; }
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override { return ScopeOfChild(nullptr, this); }
    void CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& v) const override
    {
        AppendMembers(m_zFaces, v);
    }

    PolygonFaceRing m_zFaces{this};
};

class TstPolygonFace : public TstPlainElement, public KxmCompRepBackNetNode {
    KXM_DECLARE_DYNCREATE(TstPolygonFace)
public:
    KxmCompRepElementKind GetCompRepElementKind() const override { return KXM_COMP_REP_POLYGON_FACE; }
    // Does not climb to the polygon volume, so the answer is null for an attached face too.
    KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const override { return {}; }

    PolygonFaceRing::Member m_zVolume{this};
};

// A child element that is none of the node kinds.
class TstPlainChild : public KxmCompRepChildElement {
    // FromObject gives null for this class, so GetKindOf reports it as other and WalkUpToDown
    // visits it without looking below.
    KXM_DECLARE_DYNCREATE(TstPlainChild)
public:
    void OnPostTransformProperties(double, const double*) override { ++m_nPostTransform; }
    int m_nPostTransform = 0;
};

// The representation side of the comp-rep link.
class TstRep : public KxmElementOwner {
    KXM_DECLARE_DYNCREATE(TstRep)
public:
    KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override { return {}; }
    KxmSmartPtr<KxmElementOwnerScope> OnGetChildScope() override
    {
        // The scope is read from the link on every call, not stored, so the answer follows the
        // link as it changes.
        return KxmSmartPtr<KxmElementOwnerScope>(m_zChildScope.GetPair());
    }
    void OnDeleteElement() override { KxmElementOwner::OnDeleteElement(); }

    KxmCompRepChildScopeRUH m_zChildScope{this};
};

// Model events as (type, object).
class TstEventRecorder : public KxuEventListener<KxmModelEvent> {
public:
    // Keeps the bare address and no reference, so recording does not prolong an object's life. Use
    // the pointer only for comparison: the object may be gone, and a later one may get the same
    // address.
    void OnEvent(const KxmModelEvent& e) override { m_vEvents.emplace_back(e.m_iType, e.m_pObject); }
    int Count(int32_t iType, const KxmObject* pObject) const
    {
        int n = 0;
        // The conditional takes in the whole test before the addition. With events (5, a), (5, b)
        // and (7, a), asking for type 5 and object a adds 1, 0 and 0, giving 1; the form without
        // an object gives 2 for type 5.
        for (const auto& e : m_vEvents)
            n += e.first == iType && e.second == pObject ? 1 : 0;
        return n;
    }
    int Count(int32_t iType) const
    {
        int n = 0;
        for (const auto& e : m_vEvents)
            n += e.first == iType ? 1 : 0;
        return n;
    }
    std::vector<std::pair<int32_t, const KxmObject*>> m_vEvents;
};

// Back-net plug-in calls as "+kind" / "-kind" with the element.
class TstBackNetPlugin : public KxmBackNetCallPlugin {
public:
    // The text is copied into a string, so the caller's buffer need not outlive the call, while
    // the element is kept as a bare address for comparison.
    void Add(const char* acWhat, const ElementPtr& p) override { m_vCalls.emplace_back(acWhat, p.Get()); }
    std::vector<std::pair<std::string, const KxmElement*>> m_vCalls;
};

// A session whose family knows the stand-ins, with a recording plug-in and
// an event recorder.
class TstBackNetWorld {
public:
    TstBackNetWorld();
    ~TstBackNetWorld();

    template <class T>
    KxmSmartPtr<T> Make()
    {
        // All objects of one world come from the same family, so T must be a class which that
        // family knows.
        return MogCreateObject<T>(m_pzSession->GetObjectFamily());
    }
    // A scope linked to a new stand-in representation.
    KxmSmartPtr<KxmCompRepScope> MakeLinkedScope(KxmSmartPtr<TstRep>* ppzRep = nullptr);

    // Declared first and so destroyed last, after the recorder, the kept representations and the
    // plug-in. Declare a test's own object pointers after the world, so that they are released
    // before the session goes.
    KxmModelSessionPtr m_pzSession;
    KxuRefCountPtr<TstBackNetPlugin> m_pzPlugin;
    std::vector<KxmSmartPtr<TstRep>> m_vzKeptReps;
    // The first member to be destroyed, so no event may be sent to it once the destructor's body
    // has finished.
    TstEventRecorder m_zEvents;
};

} // namespace tst
} // namespace mox

#endif
