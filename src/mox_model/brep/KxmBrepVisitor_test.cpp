/*
 * Checks the order and extent of B-rep walks by comparing recorded traces, and uses a walk to list
 * the objects that must go when a volume is deleted. The fixture builds one small body with a
 * shared face and a shared edge, so that the shared-once rule makes a visible difference. The
 * trace tests run a recording visitor from different starting elements and compare its words
 * exactly, order included. The deletion test gathers addresses with a visitor of its own, deletes
 * the volume and then asks about each address.
 */
#include "mox_model/brep/KxmBrepVisitor.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepVolumeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace brep_test {
namespace {

// Records the kinds visited; answers false for the kinds it is told to stop at.
class RecordingVisitor : public KxmBrepVisitor {
public:
    explicit RecordingVisitor(bool bSharedOnce, std::string strStopAt = "")
        : m_strStopAt(std::move(strStopAt))
    {
        // Set in the body because a base class member cannot appear in this constructor's
        // initializer list.
        m_bSharedOnce = bSharedOnce;
    }
    // Begin and end bypass Hit, so they are recorded but cannot be chosen as the place to stop.
    void OnBeginVisit(const KxmSmartPtr<KxmElement>&) override { m_vTrace.push_back("begin"); }
    void OnEndVisit() override { m_vTrace.push_back("end"); }
    bool OnVisitVolume(const KxmSmartPtr<KxmBrepVolume>&) override { return Hit("volume"); }
    bool OnVisitShell(const KxmSmartPtr<KxmBrepShell>&) override { return Hit("shell"); }
    bool OnVisitTFace(const KxmSmartPtr<KxmBrepTFace>&) override { return Hit("tface"); }
    bool OnVisitFace(const KxmSmartPtr<KxmBrepFace>&) override { return Hit("face"); }
    bool OnVisitTSurface(const KxmSmartPtr<KxmBrepTSurface>&) override { return Hit("tsurface"); }
    bool OnVisitSurface(const KxmSmartPtr<KxmBrepSurface>&) override { return Hit("surface"); }
    bool OnVisitLoop(const KxmSmartPtr<KxmBrepLoop>&) override { return Hit("loop"); }
    bool OnVisitTEdge(const KxmSmartPtr<KxmBrepTEdge>&) override { return Hit("tedge"); }
    bool OnVisitUVGeom(const KxmSmartPtr<KxmBrepUVGeom>&) override { return Hit("uvgeom"); }
    bool OnVisitEdge(const KxmSmartPtr<KxmBrepEdge>&) override { return Hit("edge"); }
    bool OnVisitCurve(const KxmSmartPtr<KxmBrepCurve>&) override { return Hit("curve"); }
    bool OnVisitTVertex(const KxmSmartPtr<KxmBrepTVertex>&) override { return Hit("tvertex"); }
    bool OnVisitVertex(const KxmSmartPtr<KxmBrepVertex>&) override { return Hit("vertex"); }
    bool OnVisitPoint(const KxmSmartPtr<KxmBrepPoint>&) override { return Hit("point"); }

    std::vector<std::string> m_vTrace;

private:
    // Records first and answers second, so the kind at which the walk stops is still in the trace.
    bool Hit(const char* acKind)
    {
        m_vTrace.push_back(acKind);
        // Compares text, since one side is a std::string; the names used in the overrides, the
        // stop argument and the expected traces must therefore agree letter for letter.
        return m_strStopAt != acKind;
    }
    std::string m_strStopAt;
};

using Trace = std::vector<std::string>;

// A volume with one shell whose two trimmed faces use one face; the face
// has one loop of two trimmed edges on one edge (a seam), the edge has a
// curve and a start trimmed vertex on a vertex with a point, the first
// trimmed edge has UV geometry, and the face lies on a trimmed surface with
// a surface.
class KxmBrepVisitorTest : public BrepTest {
protected:
    void SetUp() override
    {
        BrepTest::SetUp();
        m_pzVolume = Make<KxmBrepVolume>();
        KxmBrepShellPtr pzShell = Make<KxmBrepShell>();
        m_pzVolume->AddShell(pzShell);
        KxmBrepFacePtr pzFace = Make<KxmBrepFace>();
        // Two uses of one face: the walk meets the face through both trimmed faces, but the first
        // one added is its first use.
        for (int i = 0; i < 2; ++i) {
            KxmBrepTFacePtr pzTFace = Make<KxmBrepTFace>();
            pzShell->AddTFace(pzTFace);
            pzFace->AddTFace(pzTFace);
        }
        KxmBrepTSurfacePtr pzTSurface = Make<KxmBrepTSurface>();
        pzTSurface->AddFace(pzFace);
        pzTSurface->SetSurface(Make<KxmBrepSurface>());
        KxmBrepLoopPtr pzLoop = Make<KxmBrepLoop>();
        pzFace->GetLoopListRUHForMoxInternalUse().Insert(nullptr, &pzLoop->GetFaceRUHForMoxInternalUse());
        KxmBrepEdgePtr pzEdge = Make<KxmBrepEdge>();
        for (int i = 0; i < 2; ++i) {
            KxmBrepTEdgePtr pzTEdge = Make<KxmBrepTEdge>();
            // The traces rely on a null position adding at the end of the ring: trimmed edge 0
            // must come first both in the loop and in the edge's ring.
            pzLoop->GetTEdgeListRUHForMoxInternalUse().Insert(nullptr, &pzTEdge->GetLoopRUHForMoxInternalUse());
            pzEdge->GetTEdgeListRUHForMoxInternalUse().Insert(nullptr, &pzTEdge->GetEdgeRUHForMoxInternalUse());
            m_vzTEdges.push_back(pzTEdge);
        }
        KxmBrepUVGeomPtr pzUVGeom = Make<KxmBrepUVGeom>();
        // Trimmed edge 1 gets no UV geometry, so "uvgeom" appears once per walk of the face and
        // marks which trimmed edge was visited.
        m_vzTEdges[0]->GetUVGeomRUHForMoxInternalUse().Set(&pzUVGeom->GetTEdgeRUHForMoxInternalUse());
        KxmBrepCurvePtr pzCurve = Make<KxmBrepCurve>();
        pzEdge->GetCurveRUHForMoxInternalUse().Set(&pzCurve->GetEdgeRUHForMoxInternalUse());
        KxmBrepTVertexPtr pzTVertex = Make<KxmBrepTVertex>();
        // The end side stays unset, so an edge walk shows one "tvertex" and also covers the case
        // of a missing end.
        pzEdge->GetStartRUHForMoxInternalUse().Set(&pzTVertex->GetEdgeRUHForMoxInternalUse());
        KxmBrepVertexPtr pzVertex = Make<KxmBrepVertex>();
        pzVertex->GetTVertexListRUHForMoxInternalUse().Insert(nullptr, &pzTVertex->GetVertexRUHForMoxInternalUse());
        KxmBrepPointPtr pzPoint = Make<KxmBrepPoint>();
        pzVertex->GetPointRUHForMoxInternalUse().Set(&pzPoint->GetVertexRUHForMoxInternalUse());
    }

    KxmBrepVolumePtr m_pzVolume;
    // In order of creation: index 0 is the edge's first use and has the UV geometry, index 1 is
    // the second use.
    std::vector<KxmBrepTEdgePtr> m_vzTEdges;
};

// One walk of the face under the rule, 12 words. The second "tedge" has nothing after it of its
// own, since it is not the edge's first use; "tsurface" follows because the loop is done.
const Trace s_aFaceOnce = {"face", "loop", "tedge", "uvgeom", "edge", "tvertex", "vertex", "point", "curve",
                           "tedge", "tsurface", "surface"};

// Joins the parts in order, so that a face walk can be reused between the words around it.
Trace Concat(std::initializer_list<Trace> il)
{
    Trace v;
    for (const Trace& t : il)
        v.insert(v.end(), t.begin(), t.end());
    return v;
}

TEST_F(KxmBrepVisitorTest, SharedOnceWalksEachSharedElementThroughItsFirstUseOnly)
{
    // The second trimmed edge reaches the edge again only without the rule.
    const Trace aFaceTwice = {"face", "loop", "tedge", "uvgeom", "edge", "tvertex", "vertex", "point", "curve",
                              "tedge", "edge", "tvertex", "vertex", "point", "curve", "tsurface", "surface"};
    struct Case {
        bool bSharedOnce;
        Trace vExpected;
    };
    // With the rule the trace has 4 + 12 + 2 = 18 words, and the second "tface" stands alone
    // because the face belongs to the first. Without it the face walk has 17 words and occurs
    // twice: 4 + 17 + 1 + 17 + 1 = 40.
    const Case aCases[] = {
        {true, Concat({{"begin", "volume", "shell", "tface"}, s_aFaceOnce, {"tface", "end"}})},
        {false, Concat({{"begin", "volume", "shell", "tface"}, aFaceTwice, {"tface"}, aFaceTwice, {"end"}})},
    };
    for (const Case& c : aCases) {
        // A new visitor for each case, because the trace grows with each walk and is not emptied
        // by OnBeginVisit.
        RecordingVisitor zVisitor(c.bSharedOnce);
        zVisitor.VisitUpToDown(KxmSmartPtr<KxmElement>(m_pzVolume));
        EXPECT_EQ(zVisitor.m_vTrace, c.vExpected) << c.bSharedOnce;
    }
    EXPECT_FALSE(RecordingVisitor(false).IsSharedOnce());
}

TEST_F(KxmBrepVisitorTest, AFalseAnswerStopsTheWalkBelowTheElement)
{
    RecordingVisitor zShell(true, "shell");
    zShell.VisitUpToDown(KxmSmartPtr<KxmElement>(m_pzVolume));
    // "end" is still expected: a refusal cuts the branch, not the closing call.
    EXPECT_EQ(zShell.m_vTrace, (Trace{"begin", "volume", "shell", "end"}));

    RecordingVisitor zEdge(true, "edge");
    // Starts at the shell, so "volume" is absent. Refusing the edge drops the trimmed vertex,
    // vertex, point and curve, while the siblings further up, from the second trimmed edge to the
    // second trimmed face, are still visited.
    zEdge.VisitUpToDown(KxmSmartPtr<KxmElement>(m_pzVolume->GetShellList().Begin().GetRawObject()));
    EXPECT_EQ(zEdge.m_vTrace, (Trace{"begin", "shell", "tface", "face", "loop", "tedge", "uvgeom", "edge", "tedge",
                                     "tsurface", "surface", "tface", "end"}));
}

TEST_F(KxmBrepVisitorTest, WalksStartAnywhereAndHoldersAreOnlyVisited)
{
    // The second trimmed edge is not its edge's first use.
    RecordingVisitor zOnce(true);
    // The rule looks at the edge's ring and not at what this walk has seen, so the edge is left
    // out although nothing visited it before.
    zOnce.VisitUpToDown(KxmSmartPtr<KxmElement>(m_vzTEdges[1]));
    EXPECT_EQ(zOnce.m_vTrace, (Trace{"begin", "tedge", "end"}));
    RecordingVisitor zFirst(true);
    zFirst.VisitUpToDown(KxmSmartPtr<KxmElement>(m_vzTEdges[0]));
    EXPECT_EQ(zFirst.m_vTrace,
              (Trace{"begin", "tedge", "uvgeom", "edge", "tvertex", "vertex", "point", "curve", "end"}));

    // Told to stop at the very kind it starts from, which shows that a holder's false answer
    // changes nothing.
    RecordingVisitor zHolder(true, "uvgeom");
    zHolder.VisitUpToDown(KxmSmartPtr<KxmElement>(m_vzTEdges[0]->GetUVGeom()));
    EXPECT_EQ(zHolder.m_vTrace, (Trace{"begin", "uvgeom", "end"}));

    // An element of another kind is not walked.
    RecordingVisitor zOther(true);
    zOther.VisitUpToDown(KxmSmartPtr<KxmElement>(Make<KxmCompRep>()));
    EXPECT_EQ(zOther.m_vTrace, (Trace{"begin", "end"}));
}

TEST_F(KxmBrepVisitorTest, DeletingTheVolumeTakesTheWholeBodyAlong)
{
    std::vector<const KxmObject*> vAll;
    // Records addresses instead of names. OnVisitVolume is not overridden, so the volume is passed
    // through by the default true answer and is not in the list.
    struct Collect : KxmBrepVisitor {
        // With the rule set, the shared face and edge are each listed once, which the exact count
        // below needs.
        explicit Collect(std::vector<const KxmObject*>& v) : m_v(v) { m_bSharedOnce = true; }
        bool Add(const KxmObject* p)
        {
            // A raw pointer takes no reference, so the list cannot keep an object alive past the
            // deletion.
            m_v.push_back(p);
            return true;
        }
        bool OnVisitShell(const KxmSmartPtr<KxmBrepShell>& p) override { return Add(p.Get()); }
        bool OnVisitTFace(const KxmSmartPtr<KxmBrepTFace>& p) override { return Add(p.Get()); }
        bool OnVisitFace(const KxmSmartPtr<KxmBrepFace>& p) override { return Add(p.Get()); }
        bool OnVisitTSurface(const KxmSmartPtr<KxmBrepTSurface>& p) override { return Add(p.Get()); }
        bool OnVisitSurface(const KxmSmartPtr<KxmBrepSurface>& p) override { return Add(p.Get()); }
        bool OnVisitLoop(const KxmSmartPtr<KxmBrepLoop>& p) override { return Add(p.Get()); }
        bool OnVisitTEdge(const KxmSmartPtr<KxmBrepTEdge>& p) override { return Add(p.Get()); }
        bool OnVisitUVGeom(const KxmSmartPtr<KxmBrepUVGeom>& p) override { return Add(p.Get()); }
        bool OnVisitEdge(const KxmSmartPtr<KxmBrepEdge>& p) override { return Add(p.Get()); }
        bool OnVisitCurve(const KxmSmartPtr<KxmBrepCurve>& p) override { return Add(p.Get()); }
        bool OnVisitTVertex(const KxmSmartPtr<KxmBrepTVertex>& p) override { return Add(p.Get()); }
        bool OnVisitVertex(const KxmSmartPtr<KxmBrepVertex>& p) override { return Add(p.Get()); }
        bool OnVisitPoint(const KxmSmartPtr<KxmBrepPoint>& p) override { return Add(p.Get()); }
        std::vector<const KxmObject*>& m_v;
    } zCollect(vAll);
    zCollect.VisitUpToDown(KxmSmartPtr<KxmElement>(m_pzVolume));
    // Two trimmed faces, two trimmed edges and one each of the other eleven kinds below the volume
    // make 15. Being an ASSERT, it ends the test on a wrong count, so the loop below cannot pass
    // on an empty list.
    ASSERT_EQ(vAll.size(), 15u);
    // The fixture's own pointers to the trimmed edges go first, so that they do not hold on to
    // them during the deletion.
    m_vzTEdges.clear();
    // Emptied after the setup, so that events recorded from here on come from the deletion.
    m_zEvents.m_vEvents.clear();
    m_pzVolume->DeleteElement();
    // The addresses serve as identities from here on and must not be dereferenced.
    for (const KxmObject* p : vAll)
        EXPECT_TRUE(IsDestroyed(p));
}

} // namespace
} // namespace brep_test
} // namespace mox
