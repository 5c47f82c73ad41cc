// A whole B-rep body written to the binary archive and read back: every
// element, ring order, sharing, flag and property must come back, in compact
// and in full-width mode; cut or damaged bytes must end in an exception.
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveException.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepShell.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_model/rep/KxmBrepVolume.h"
#include "mox_model/rep/KxmBrepVolumeTestSupport.h"
#include "mox_utility/file/KxuMemFile.h"
#include "nurbs/zb/zb_record.h"
#include "testing/FuzzSeed.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace mox {
namespace brep_test {
namespace {

typedef std::vector<uint8_t> Bytes;

// A straight piece from p to q, in 2 or 3 dimensions.
NW_CURVE* MakeLine(int32_t iDim, const double* adP, const double* adQ)
{
    // The caller gets a raw record. Order 2 with 2 control points makes one straight segment, and
    // the knot vector has order + points = 4 entries.
    NW_CURVE* pzCurve = nullptr;
    EXPECT_EQ(nwAlcNbs2(2, 2, iDim, 0, &pzCurve), 0);
    int32_t nComponent = 0;
    // Control points lie end to end, so the component count is the stride: with 3 components p
    // fills cpnt[0] to cpnt[2] and q starts at cpnt[3]. A component beyond iDim, the weight of a
    // rational curve, becomes 1.
    nwGetCmpCtp(pzCurve, &nComponent);
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    for (int i = 0; i < 4; ++i)
        pzCurve->knot[i] = adKnot[i];
    for (int32_t i = 0; i < nComponent; ++i) {
        pzCurve->cpnt[i] = i < iDim ? adP[i] : 1.0;
        pzCurve->cpnt[nComponent + i] = i < iDim ? adQ[i] : 1.0;
    }
    return pzCurve;
}

// A bilinear patch over the unit square, lifted by dLift at one corner.
NF_SURFACE* MakePatch(double dLift)
{
    // Order 2 in both directions with 2 x 2 control points gives 4 knots each way, doubled at both
    // ends so that the patch meets its corner points.
    NF_SURFACE* pzSurface = nullptr;
    EXPECT_EQ(nfAlcNbf(2, 2, 2, 2, &pzSurface), 0);
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    for (int i = 0; i < 4; ++i) {
        pzSurface->uknot[i] = adKnot[i];
        pzSurface->vknot[i] = adKnot[i];
    }
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            // Each point takes four doubles and i runs fastest: the corner i = 1, j = 1 starts at
            // (1 + 2) * 4 = 12. The fourth double is the weight.
            double* ad = pzSurface->cpnt + (i + j * 2) * 4;
            ad[0] = i;
            ad[1] = j;
            ad[2] = i == 1 && j == 1 ? dLift : 0.0;
            ad[3] = 1.0;
        }
    }
    return pzSurface;
}

// Two graphs side by side: each object of the first must meet one object of
// the second wherever it is reached, so that sharing survives too.
class GraphCompare {
public:
    std::vector<std::string> m_vDiffs;

    // The methods for the element classes pair their two objects first, then compare the objects'
    // own data and go on to the neighbours. Pair must come first: it records the objects before
    // the descent, which ends the walk on cycles such as trimmed face to face and back.
    void Volume(const KxmBrepVolume* a, const KxmBrepVolume* b)
    {
        if (!Pair(a, b, "volume"))
            return;
        Same(a->GetValueForVuqInternalUse(), b->GetValueForVuqInternalUse(), "volume value");
        Ring(a->GetShellList(), b->GetShellList(), "shells", &GraphCompare::Shell);
    }
    void Shell(const KxmBrepShell* a, const KxmBrepShell* b)
    {
        if (!Pair(a, b, "shell"))
            return;
        Same(a->GetOpenCloseForVuqInternalUse(), b->GetOpenCloseForVuqInternalUse(), "open/close");
        for (int i = 0; i < 2; ++i)
            Same(a->GetReservedForVuqInternalUse(i), b->GetReservedForVuqInternalUse(i), "reserved");
        // Owners are only noted here; CheckBackLinks compares them once the whole graph has been
        // paired.
        Back(a->GetVolume().Get(), b->GetVolume().Get(), "shell's volume");
        Ring(a->GetTFaceList(), b->GetTFaceList(), "trimmed faces", &GraphCompare::TFace);
    }
    void TFace(const KxmBrepTFace* a, const KxmBrepTFace* b)
    {
        if (!Pair(a, b, "trimmed face"))
            return;
        Same(a->GetDirectionForVuqInternalUse(), b->GetDirectionForVuqInternalUse(), "trimmed-face direction");
        Back(a->GetShell().Get(), b->GetShell().Get(), "trimmed face's shell");
        Face(a->GetFace().Get(), b->GetFace().Get());
    }
    void Face(const KxmBrepFace* a, const KxmBrepFace* b)
    {
        if (!Pair(a, b, "face"))
            return;
        Text(a, b, "$Name");
        // The trimmed face that led here is already paired, so visiting it again only checks that
        // the partner is the same; a use not met yet is walked from here.
        Ring(a->GetTFaceList(), b->GetTFaceList(), "uses of a face", &GraphCompare::TFace);
        Ring(a->GetLoopList(), b->GetLoopList(), "loops", &GraphCompare::Loop);
        TSurface(a->GetTSurface().Get(), b->GetTSurface().Get());
    }
    void TSurface(const KxmBrepTSurface* a, const KxmBrepTSurface* b)
    {
        if (!Pair(a, b, "trimmed surface"))
            return;
        // This ring crosses from one face to the others on the surface, so in the test body face B
        // is paired from here, before the shell's second trimmed face is reached.
        Ring(a->GetFaceList(), b->GetFaceList(), "faces on a trimmed surface", &GraphCompare::Face);
        Surface(a->GetSurface().Get(), b->GetSurface().Get());
    }
    void Surface(const KxmBrepSurface* a, const KxmBrepSurface* b)
    {
        if (!Pair(a, b, "surface"))
            return;
        const NF_SURFACE* pA = a->GetSurfaceForVuqInternalUse();
        const NF_SURFACE* pB = b->GetSurfaceForVuqInternalUse();
        if ((pA == nullptr) != (pB == nullptr)) {
            Diff("surface record: only one side is set");
        } else if (pA != nullptr) {
            Same(pA->uord, pB->uord, "u order");
            Same(pA->vcpnt, pB->vcpnt, "v count");
            // Knot vectors hold order + point count values, 4 each way for the test patch, and the
            // net holds four doubles per point, 16 in all.
            Values(pA->uknot, pB->uknot, pA->uord + pA->ucpnt, "u knots");
            Values(pA->vknot, pB->vknot, pA->vord + pA->vcpnt, "v knots");
            Values(pA->cpnt, pB->cpnt, 4 * pA->ucpnt * pA->vcpnt, "surface points");
        }
        Back(a->GetTSurface().Get(), b->GetTSurface().Get(), "surface's trimmed surface");
    }
    void Loop(const KxmBrepLoop* a, const KxmBrepLoop* b)
    {
        if (!Pair(a, b, "loop"))
            return;
        Same(a->GetLoopTypeForVuqInternalUse(), b->GetLoopTypeForVuqInternalUse(), "loop type");
        Back(a->GetFace().Get(), b->GetFace().Get(), "loop's face");
        Ring(a->GetTEdgeList(), b->GetTEdgeList(), "trimmed edges", &GraphCompare::TEdge);
    }
    void TEdge(const KxmBrepTEdge* a, const KxmBrepTEdge* b)
    {
        if (!Pair(a, b, "trimmed edge"))
            return;
        Same(a->GetDirectionForVuqInternalUse(), b->GetDirectionForVuqInternalUse(), "trimmed-edge direction");
        Same(a->GetBoundaryForVuqInternalUse(), b->GetBoundaryForVuqInternalUse(), "boundary");
        Same(a->GetGeometryStatusForVuqInternalUse(), b->GetGeometryStatusForVuqInternalUse(), "geometry status");
        Back(a->GetLoop().Get(), b->GetLoop().Get(), "trimmed edge's loop");
        // Trimmed edges of a loop whose type is not 0 have no UV geometry in the test body; Pair
        // accepts null on both sides and reports it on one.
        UVGeom(a->GetUVGeom().Get(), b->GetUVGeom().Get());
        Edge(a->GetEdge().Get(), b->GetEdge().Get());
    }
    void UVGeom(const KxmBrepUVGeom* a, const KxmBrepUVGeom* b)
    {
        if (!Pair(a, b, "UV geometry"))
            return;
        Nurbs(a->GetUVCurveForVuqInternalUse(), b->GetUVCurveForVuqInternalUse(), "UV curve");
        Nurbs(a->Get3DCurveForVuqInternalUse(), b->Get3DCurveForVuqInternalUse(), "3D curve");
        Back(a->GetTEdge().Get(), b->GetTEdge().Get(), "UV geometry's trimmed edge");
    }
    void Edge(const KxmBrepEdge* a, const KxmBrepEdge* b)
    {
        if (!Pair(a, b, "edge"))
            return;
        Integer(a, b, "$Count");
        // An edge shared by two faces leads to the other face's trimmed edge here, so that one can
        // be paired before its own loop is walked; the loop walk then only checks the partner.
        Ring(a->GetTEdgeList(), b->GetTEdgeList(), "uses of an edge", &GraphCompare::TEdge);
        TVertex(a->GetStartTVertex().Get(), b->GetStartTVertex().Get());
        TVertex(a->GetEndTVertex().Get(), b->GetEndTVertex().Get());
        Curve(a->GetCurve().Get(), b->GetCurve().Get());
    }
    void Curve(const KxmBrepCurve* a, const KxmBrepCurve* b)
    {
        if (!Pair(a, b, "curve"))
            return;
        Same(a->GetDegenerateForVuqInternalUse(), b->GetDegenerateForVuqInternalUse(), "degenerate");
        Nurbs(a->GetCurveForVuqInternalUse(), b->GetCurveForVuqInternalUse(), "edge curve");
        Back(a->GetEdge().Get(), b->GetEdge().Get(), "curve's edge");
    }
    void TVertex(const KxmBrepTVertex* a, const KxmBrepTVertex* b)
    {
        if (!Pair(a, b, "trimmed vertex"))
            return;
        Same(a->GetConnectionForVuqInternalUse(), b->GetConnectionForVuqInternalUse(), "connection");
        Back(a->GetEdge().Get(), b->GetEdge().Get(), "trimmed vertex's edge");
        Vertex(a->GetVertex().Get(), b->GetVertex().Get());
    }
    void Vertex(const KxmBrepVertex* a, const KxmBrepVertex* b)
    {
        if (!Pair(a, b, "vertex"))
            return;
        Double(a, b, "$Weight");
        Ring(a->GetTVertexList(), b->GetTVertexList(), "uses of a vertex", &GraphCompare::TVertex);
        Point(a->GetPoint().Get(), b->GetPoint().Get());
    }
    void Point(const KxmBrepPoint* a, const KxmBrepPoint* b)
    {
        if (!Pair(a, b, "point"))
            return;
        for (int i = 0; i < 3; ++i)
            Same(a->GetCoord()[i], b->GetCoord()[i], "coordinate");
        Back(a->GetVertex().Get(), b->GetVertex().Get(), "point's vertex");
    }

    // The links back up must lead to the objects paired on the way down.
    void CheckBackLinks()
    {
        // Run this after Volume has returned, since a link may be recorded before its target is
        // paired. A target absent from the map was not reached on the way down and counts as a
        // difference too.
        for (const auto& link : m_vBackLinks) {
            const auto it = m_mapSeen.find(link.first);
            if (it == m_mapSeen.end() || it->second != link.second)
                Diff("a link back up leads elsewhere");
        }
    }
    size_t PairedCount() const { return m_mapSeen.size(); }
    std::map<std::string, int> CountByClass() const
    {
        std::map<std::string, int> m;
        for (const auto& pair : m_mapSeen)
            ++m[pair.first->GetRuntimeClass()->GetClassName()];
        return m;
    }

private:
    // False when the walk need not go below the pair (null, or met before).
    bool Pair(const KxmObject* a, const KxmObject* b, const char* acWhat)
    {
        if (a == nullptr || b == nullptr) {
            if (a != b)
                Diff(std::string(acWhat) + ": only one side is set");
            return false;
        }
        // A loaded graph must consist of new objects; meeting the original here would mean
        // comparing it with itself, which finds no difference.
        if (a == b)
            Diff(std::string(acWhat) + ": the same object on both sides");
        const auto it = m_mapSeen.find(a);
        if (it != m_mapSeen.end()) {
            // If a shared vertex came back as two copies, the second visit would find the first
            // copy in the map while b is the other one.
            if (it->second != b)
                Diff(std::string(acWhat) + ": sharing differs");
            return false;
        }
        if (typeid(*a) != typeid(*b))
            Diff(std::string(acWhat) + ": classes differ");
        // Entered before the caller descends: a cycle that returns to this object stops at the
        // lookup above instead of recursing without end.
        m_mapSeen[a] = b;
        return true;
    }
    void Nurbs(const NW_CURVE* a, const NW_CURVE* b, const char* acWhat)
    {
        if ((a == nullptr) != (b == nullptr)) {
            Diff(std::string(acWhat) + ": only one side is set");
            return;
        }
        if (a == nullptr)
            return;
        Same(a->dim, b->dim, acWhat);
        Same(a->ratflg, b->ratflg, acWhat);
        Same(a->mord, b->mord, acWhat);
        Same(a->ncpnt, b->ncpnt, acWhat);
        int32_t nComponent = 0;
        nwGetCmpCtp(a, &nComponent);
        Values(a->knot, b->knot, a->mord + a->ncpnt, acWhat);
        Values(a->cpnt, b->cpnt, nComponent * a->ncpnt, acWhat);
    }
    void Values(const double* a, const double* b, int32_t n, const char* acWhat)
    {
        for (int32_t i = 0; i < n; ++i)
            Same(a[i], b[i], acWhat);
    }
    void Back(const KxmObject* a, const KxmObject* b, const char* acWhat)
    {
        // Presence is checked at once, while the identity of two non-null owners waits in the list
        // for CheckBackLinks.
        if ((a == nullptr) != (b == nullptr))
            Diff(std::string(acWhat) + ": only one side is set");
        else if (a != nullptr)
            m_vBackLinks.emplace_back(a, b);
    }
    template <class TList, class T>
    void Ring(const TList& a, const TList& b, const char* acWhat, void (GraphCompare::*pfnMember)(const T*, const T*))
    {
        // Members are matched by position, so a changed order shows up as differences inside the
        // members or in their sharing. With unequal sizes the positions no longer correspond, and
        // the walk of this ring is dropped.
        if (a.GetSize() != b.GetSize()) {
            Diff(std::string(acWhat) + ": sizes differ");
            return;
        }
        auto itA = a.Begin();
        auto itB = b.Begin();
        for (; itA != a.End() && itB != b.End(); ++itA, ++itB)
            (this->*pfnMember)(itA.GetRawObject(), itB.GetRawObject());
    }
    template <class T>
    void Same(const T& a, const T& b, const char* acWhat)
    {
        // Written as an equality test, this reports a NaN even against another NaN, while 0.0 and
        // -0.0 count as equal.
        if (!(a == b)) {
            std::ostringstream os;
            os << acWhat << ": " << a << " != " << b;
            Diff(os.str());
        }
    }
    void Text(const KxmElement* a, const KxmElement* b, const char* acKey)
    {
        std::string strA, strB;
        // The getters' return values are compared as well: a key missing on both sides passes, and
        // a differing result is reported even if the strings agree.
        Same(a->GetTextProperty(acKey, &strA), b->GetTextProperty(acKey, &strB), acKey);
        Same(strA, strB, acKey);
    }
    void Integer(const KxmElement* a, const KxmElement* b, const char* acKey)
    {
        int32_t iA = 0, iB = 0;
        Same(a->GetIntegerProperty(acKey, &iA), b->GetIntegerProperty(acKey, &iB), acKey);
        Same(iA, iB, acKey);
    }
    void Double(const KxmElement* a, const KxmElement* b, const char* acKey)
    {
        double dA = 0, dB = 0;
        Same(a->GetFloatingPointProperty(acKey, &dA), b->GetFloatingPointProperty(acKey, &dB), acKey);
        Same(dA, dB, acKey);
    }
    void Diff(const std::string& str) { m_vDiffs.push_back(str); }

    // Serves as visited set and as pairing, from the first graph to the second. The pointers are
    // raw and keep nothing alive, so both graphs must outlast the last check.
    std::map<const KxmObject*, const KxmObject*> m_mapSeen;
    std::vector<std::pair<const KxmObject*, const KxmObject*>> m_vBackLinks;
};

// Fixture that builds one body, stores it to a byte vector and loads it into a second graph under
// the same session's object family, so original and copy exist at the same time and can be
// compared.
class KxmBrepArchiveRoundTripTest : public BrepTest {
protected:
    // Two triangles sharing an edge on one trimmed surface, the first with a
    // hole bounded by a closed edge, in one shell of one volume.
    KxmBrepVolumePtr BuildBody()
    {
        KxmBrepVolumePtr pzVolume = Make<KxmBrepVolume>();
        // Neither -1 nor the 300 below fits an unsigned byte, so a field narrowed to one in the
        // archive would show in the comparison.
        pzVolume->SetValueForVuqInternalUse(-1);
        KxmBrepShellPtr pzShell = Make<KxmBrepShell>();
        pzShell->SetOpenCloseForVuqInternalUse(1);
        pzShell->SetReservedForVuqInternalUse(0, 300);
        pzVolume->AddShell(pzShell);

        KxmBrepTSurfacePtr pzTSurface = Make<KxmBrepTSurface>();
        KxmBrepSurfacePtr pzSurface = Make<KxmBrepSurface>();
        pzSurface->SetSurfaceForVuqInternalUse(MakePatch(0.25));
        pzTSurface->SetSurface(pzSurface);

        std::vector<KxmBrepVertexPtr> vzVertex;
        // Vertices 0 to 3 are the corners of the two triangles and 4 carries the closed edge of
        // the hole. The z values reach -4e300, far outside the range of a float, so storage in
        // single precision would lose them.
        for (int i = 0; i < 5; ++i) {
            KxmBrepVertexPtr pzVertex = Make<KxmBrepVertex>();
            KxmBrepPointPtr pzPoint = Make<KxmBrepPoint>();
            pzPoint->SetCoordForVuqInternalUse(i, 0.5 * i, -1.0e300 * i);
            pzVertex->SetPoint(pzPoint);
            vzVertex.push_back(pzVertex);
        }
        // Only this vertex is given the key; for the other four the comparison checks that both
        // sides answer alike without it.
        vzVertex[0]->SetFloatingPointProperty("$Weight", 0.125);
        // The curve's end points are read from the vertices, so the points must be set first.
        // MakeEdge(4, 4) gives a closed edge whose line shrinks to one point and is flagged
        // degenerate.
        auto MakeEdge = [&](int iStart, int iEnd) {
            KxmBrepEdgePtr pzEdge = Make<KxmBrepEdge>();
            pzEdge->SetStartVertex(vzVertex[iStart]);
            pzEdge->SetEndVertex(vzVertex[iEnd]);
            KxmBrepCurvePtr pzCurve = Make<KxmBrepCurve>();
            pzCurve->SetCurveForVuqInternalUse(MakeLine(3, vzVertex[iStart]->GetPoint()->GetCoord(),
                                                        vzVertex[iEnd]->GetPoint()->GetCoord()));
            pzCurve->SetDegenerateForVuqInternalUse(iStart == iEnd ? 1 : 0);
            pzEdge->SetCurve(pzCurve);
            return pzEdge;
        };
        KxmBrepEdgePtr pzE01 = MakeEdge(0, 1), pzE12 = MakeEdge(1, 2), pzE20 = MakeEdge(2, 0);
        KxmBrepEdgePtr pzE13 = MakeEdge(1, 3), pzE32 = MakeEdge(3, 2), pzE44 = MakeEdge(4, 4);
        pzE12->SetIntegerProperty("$Count", 12);

        // Counts trimmed edges over the three MakeLoop calls, so the geometry status runs from 0
        // to 6 and the boundary flag alternates.
        int iFlag = 0;
        auto MakeLoop = [&](int32_t iType, std::initializer_list<std::pair<KxmBrepEdgePtr, int>> il) {
            KxmBrepLoopPtr pzLoop = Make<KxmBrepLoop>();
            pzLoop->SetLoopTypeForVuqInternalUse(iType);
            for (const auto& use : il) {
                KxmBrepTEdgePtr pzTEdge = Make<KxmBrepTEdge>();
                pzTEdge->SetDirectionForVuqInternalUse(use.second);
                pzTEdge->SetBoundaryForVuqInternalUse(iFlag % 2);
                // The count moves on here, so the UV curves below see it one higher: the first
                // trimmed edge has status 0 and starts at u = 0.125. The second has status 1 and,
                // with the count at 2, also gets the 3D curve.
                pzTEdge->SetGeometryStatusForVuqInternalUse(iFlag++);
                if (iType == 0) {
                    // A UV curve on every use; a 3D one on every other.
                    KxmBrepUVGeomPtr pzUVGeom = Make<KxmBrepUVGeom>();
                    const double adP[2] = {0.125 * iFlag, 0.5}, adQ[2] = {0.5, -0.125 * iFlag};
                    pzUVGeom->SetUVCurveForVuqInternalUse(MakeLine(2, adP, adQ));
                    if (iFlag % 2 == 0) {
                        const double adP3[3] = {1, 2, 3}, adQ3[3] = {-1, -2, 1.0e-300};
                        pzUVGeom->Set3DCurveForVuqInternalUse(MakeLine(3, adP3, adQ3));
                    }
                    pzTEdge->SetUVGeom(pzUVGeom);
                }
                // A trimmed edge belongs to two rings, that of the loop it bounds and that of the
                // edge it uses. pzE12 thus ends with two uses, one in each face.
                pzLoop->AddTEdge(pzTEdge);
                use.first->AddTEdge(pzTEdge);
            }
            return pzLoop;
        };
        KxmBrepFacePtr pzFaceA = Make<KxmBrepFace>();
        pzFaceA->SetTextProperty("$Name", "upper \xC3\xA9");
        // The loop runs 0-1, 1-2, 2-0. Face B's loop runs 1-3, 3-2 and closes over pzE12 with
        // direction 1, that is from 2 back to 1, which makes pzE12 the shared edge.
        pzFaceA->SetOuterLoop(MakeLoop(0, {{pzE01, 0}, {pzE12, 0}, {pzE20, 0}}));
        pzFaceA->AddInnerLoop(MakeLoop(1, {{pzE44, 1}}));
        KxmBrepFacePtr pzFaceB = Make<KxmBrepFace>();
        pzFaceB->SetOuterLoop(MakeLoop(0, {{pzE13, 0}, {pzE32, 0}, {pzE12, 1}}));
        // A loop whose type was never set travels too.
        pzFaceB->InsertLoop(KxmBrepLoopPtr(), Make<KxmBrepLoop>());
        pzTSurface->AddFace(pzFaceA);
        pzTSurface->AddFace(pzFaceB);

        // The loop goes over the addresses of the two handles so that ppzFace can be compared with
        // &pzFaceA: face A is used with direction 1, face B with 0.
        for (const KxmBrepFacePtr* ppzFace : {&pzFaceA, &pzFaceB}) {
            KxmBrepTFacePtr pzTFace = Make<KxmBrepTFace>();
            pzTFace->SetDirectionForVuqInternalUse(ppzFace == &pzFaceA ? 1 : 0);
            pzShell->AddTFace(pzTFace);
            (*ppzFace)->AddTFace(pzTFace);
        }
        return pzVolume;
    }

    // An empty table writes for this library's version.
    Bytes Store(const KxmSmartPtr<KxmObject>& pzTop, bool bCompact,
                const KxmLibInfoTable& zTable = KxmLibInfoTable())
    {
        KxuMemFile zFile(1024, nullptr);
        {
            // The inner block destroys archive and mapper before the file is measured. The mapper
            // is declared first, so it outlives the archive that was given its address.
            KxmDocArchiveMapper zMapper;
            KxmArchive ar(&zFile, KxmArchive::MODE_STORE, &zMapper, m_pzSession->GetObjectFamily(), 0, zTable,
                          4096, bCompact);
            ar.WriteXmObject(pzTop);
            ar.Close();
        }
        Bytes v(static_cast<size_t>(zFile.OnGetLength()));
        zFile.OnSeek(0, KxuFile::FROM_BEGIN);
        if (!v.empty())
            zFile.OnRead(v.data(), v.size());
        return v;
    }

    KxmSmartPtr<KxmObject> Load(const Bytes& v)
    {
        KxuMemFile zFile(1024, nullptr);
        if (!v.empty())
            zFile.OnWrite(v.data(), v.size());
        zFile.OnSeek(0, KxuFile::FROM_BEGIN);
        KxmSmartPtr<KxmObject> pzTop;
        KxmDocArchiveMapper zMapper;
        // Bytes of both forms are loaded with the last flag true, so a reader that took the width
        // from it would fail on full-width bytes.
        KxmArchive ar(&zFile, KxmArchive::MODE_LOAD, &zMapper, m_pzSession->GetObjectFamily(), 0,
                      KxmLibInfoTable(), 4096, true);
        ar.ReadXmObject(pzTop, nullptr, nullptr);
        return pzTop;
    }

    static std::string Joined(const std::vector<std::string>& v)
    {
        std::string str;
        for (const std::string& s : v)
            str += s + "\n";
        return str;
    }
};

TEST_F(KxmBrepArchiveRoundTripTest, ABodyReadsBackEqualInCompactAndFullWidthForm)
{
    const KxmBrepVolumePtr pzVolume = BuildBody();
    // Compact must come first in the loop: the full-width pass is checked against the size it
    // leaves here.
    size_t nCompactSize = 0;
    for (bool bCompact : {true, false}) {
        SCOPED_TRACE(bCompact ? "compact" : "full width");
        const Bytes vBytes = Store(KxmSmartPtr<KxmObject>(pzVolume), bCompact);
        QrvWriteFuzzSeed("archive_objects", bCompact ? "brep_body_compact" : "brep_body_full", 0, vBytes.data(),
                         vBytes.size());
        if (bCompact)
            nCompactSize = vBytes.size();
        else
            EXPECT_GT(vBytes.size(), nCompactSize);

        m_pzPlugin->m_vCalls.clear();
        KxmSmartPtr<KxmObject> pzRead = Load(vBytes);
        KxmBrepVolumePtr pzReadVolume;
        ASSERT_TRUE(pzRead.DynamicCast(pzReadVolume));
        GraphCompare zCompare;
        // The pair count below follows from the body: the hole's trimmed edge has no UV geometry,
        // hence 7 trimmed edges but 6 UV geometries, and each of the 6 edges has a trimmed vertex
        // at either end, hence 12.
        zCompare.Volume(pzVolume.Get(), pzReadVolume.Get());
        zCompare.CheckBackLinks();
        EXPECT_TRUE(zCompare.m_vDiffs.empty()) << Joined(zCompare.m_vDiffs);
        // Volume, shell, 2 trimmed faces, 2 faces, trimmed surface, surface,
        // 4 loops, 7 trimmed edges, 6 UV geometries, 6 edges, 6 curves,
        // 12 trimmed vertices, 5 vertices, 5 points.
        EXPECT_EQ(zCompare.PairedCount(), 59u);
        // A file of the current schema tells the plug-in of each element
        // that joins a back net, once.
        EXPECT_EQ(m_pzPlugin->Count("+volume", pzReadVolume.Get()), 1);
        // These are totals over the whole body: the four loops are the two outer ones, the hole
        // and the loop without a type, and the five vertices include the one of the hole.
        const std::pair<const char*, int> aJoined[] = {{"+volume", 1}, {"+shell", 1}, {"+face", 2},
                                                       {"+tsurface", 1}, {"+loop", 4}, {"+edge", 6},
                                                       {"+vertex", 5}};
        for (const auto& joined : aJoined)
            EXPECT_EQ(m_pzPlugin->CountOf(joined.first), joined.second) << joined.first;

        // Written again, the copy takes as many bytes; only its persistent
        // ids are its own, since it lives beside the original.
        EXPECT_EQ(Store(pzRead, bCompact).size(), vBytes.size());
    }
}

// A representation as top object: the scope's child list comes back through
// the children's owner-scope hooks, and the attribute's relation under the
// code of its key through the session's meaning-code table.
TEST_F(KxmBrepArchiveRoundTripTest, ARepresentationReadsBackWithItsBodyAliasesAndAttributes)
{
    // Everything is built before the first Store: the body, aliases on a face and an edge, and an
    // attribute pointing at that same edge. Both passes of the loop then store this one
    // representation.
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    const KxmCompRepScopePtr pzScope = pzRep->GetCompRepScope();
    const KxmBrepVolumePtr pzVolume = BuildBody();
    pzScope->AddChildElement(pzVolume);
    const KxmBrepShellPtr pzShell = pzVolume->GetShellList().Begin().GetRawObject();
    const KxmBrepFacePtr pzFace = pzShell->GetTFaceList().Begin().GetRawObject()->GetFace();
    // This is the edge of the first trimmed edge in the face's outer loop. The alias and the
    // attribute both refer to it, so the copy's alias can serve later to check the attribute.
    const KxmBrepEdgePtr pzEdge = pzFace->GetOuterLoop()->GetTEdgeList().Begin().GetRawObject()->GetEdge();
    const uint64_t uFaceAlias = pzFace->PrepareElementAlias()->GetAliasIndex();
    const uint64_t uEdgeAlias = pzEdge->PrepareElementAlias()->GetAliasIndex();
    KxmSmartPtr<KxmAttribute> pzAttribute = Make<KxmAttribute>();
    pzAttribute->SetTextProperty("$Note", "edge note");
    pzScope->AddAttribute(pzAttribute);
    pzAttribute->InsertElementProperty("$Target", KxmSmartPtr<KxmElement>(pzEdge));

    for (bool bCompact : {true, false}) {
        SCOPED_TRACE(bCompact ? "compact" : "full width");
        const Bytes vBytes = Store(KxmSmartPtr<KxmObject>(pzRep), bCompact);
        QrvWriteFuzzSeed("archive_objects", bCompact ? "brep_rep_compact" : "brep_rep_full", 0, vBytes.data(),
                         vBytes.size());
        KxmSmartPtr<KxmCompRep> pzReadRep;
        ASSERT_TRUE(Load(vBytes).DynamicCast(pzReadRep));
        const KxmCompRepScopePtr pzReadScope = pzReadRep->GetCompRepScope();
        ASSERT_EQ(pzReadScope->GetChildElementList().GetSize(), 1u);
        KxmBrepVolumePtr pzReadVolume;
        ASSERT_TRUE(KxmSmartPtr<KxmObject>(pzReadScope->GetChildElementList().Begin().GetRawObject())
                        .DynamicCast(pzReadVolume));
        GraphCompare zCompare;
        zCompare.Volume(pzVolume.Get(), pzReadVolume.Get());
        zCompare.CheckBackLinks();
        EXPECT_TRUE(zCompare.m_vDiffs.empty()) << Joined(zCompare.m_vDiffs);
        // The link upward must end at the new representation, not at the original, which is still
        // alive in the same session.
        EXPECT_EQ(pzReadVolume->FindBelongingCompRep(), pzReadRep);

        // The aliases name the same elements of the copy.
        std::map<uint64_t, const KxmObject*> mapAlias;
        for (const auto& pzAlias : pzReadScope->GetAliasList())
            mapAlias[pzAlias->GetAliasIndex()] = pzAlias->GetLinkedElement().Get();
        // The size is taken before the lookups below, since operator[] would add a null entry for
        // a missing index. Such an index then fails the checks as a null element.
        EXPECT_EQ(mapAlias.size(), 2u);
        const KxmObject* pReadFace =
            pzReadVolume->GetShellList().Begin().GetRawObject()->GetTFaceList().Begin().GetRawObject()->GetFace().Get();
        EXPECT_EQ(mapAlias[uFaceAlias], pReadFace);
        EXPECT_NE(mapAlias[uEdgeAlias], nullptr);

        // The attribute keeps its text and its relation to the edge.
        ASSERT_EQ(pzReadScope->GetAttributeList().GetSize(), 1u);
        KxmAttribute* pReadAttribute = pzReadScope->GetAttributeList().Begin().GetRawObject();
        std::string strNote;
        EXPECT_TRUE(pReadAttribute->GetTextProperty("$Note", &strNote));
        EXPECT_EQ(strNote, "edge note");
        int32_t nCount = 0;
        std::vector<KxmGenericRUHListRelation*> vRelations;
        // The call has to succeed and yield one relation before vRelations[0] may be read, so
        // these two checks are fatal.
        ASSERT_TRUE(pReadAttribute->GetElementProperty("$Target", &nCount, &vRelations));
        ASSERT_EQ(nCount, 1);
        // The target is compared with the aliased element of the copy: a relation still bound to
        // the original edge would fail.
        EXPECT_EQ(vRelations[0]->GetSlaveElementPointer(), mapAlias[uEdgeAlias]);
    }
}

TEST_F(KxmBrepArchiveRoundTripTest, AFileOfTheFirstLibraryVersionCarriesNoBackNet)
{
    KxmSmartPtr<KxmCompRep> pzRep = MakeRep();
    const KxmBrepVolumePtr pzVolume = BuildBody();
    pzRep->GetCompRepScope()->AddChildElement(pzVolume);
    // Without a back net in the original, the null results after loading would prove nothing about
    // the file version.
    ASSERT_NE(pzVolume->GetCompRepBackNet(), nullptr);
    // Passed to Store, this table replaces the empty default and asks for version 1 of "MOX". Load
    // is given no such table, so the reader has to learn the version from the bytes.
    const KxmLibInfoTable zVersion1{{"MOX", 1}};
    const Bytes vBytes = Store(KxmSmartPtr<KxmObject>(pzVolume), true, zVersion1);
    QrvWriteFuzzSeed("archive_objects", "brep_body_version_1", 0, vBytes.data(), vBytes.size());
    m_pzPlugin->m_vCalls.clear();
    KxmBrepVolumePtr pzRead;
    ASSERT_TRUE(Load(vBytes).DynamicCast(pzRead));
    GraphCompare zCompare;
    zCompare.Volume(pzVolume.Get(), pzRead.Get());
    zCompare.CheckBackLinks();
    EXPECT_TRUE(zCompare.m_vDiffs.empty()) << Joined(zCompare.m_vDiffs);
    // Nothing joined a back net, so the plug-in heard nothing.
    EXPECT_TRUE(m_pzPlugin->m_vCalls.empty());
    EXPECT_EQ(pzRead->GetCompRepBackNet(), nullptr);
    EXPECT_EQ(pzRead->GetShellList().Begin().GetRawObject()->GetCompRepBackNet(), nullptr);
}

TEST_F(KxmBrepArchiveRoundTripTest, CutOrDamagedBytesEndInAnException)
{
    const Bytes vBytes = Store(KxmSmartPtr<KxmObject>(BuildBody()), true);
    // The fixed cuts go up to 40 and one is counted 8 from the end, so a body this long keeps each
    // of them inside the archive.
    ASSERT_GT(vBytes.size(), 64u);
    // Cut at the head, inside the first records, in the middle, before the
    // last relation record and one byte short.
    const size_t anCut[] = {0, 1, 10, 40, vBytes.size() / 3, vBytes.size() / 2, vBytes.size() - 8,
                            vBytes.size() - 1};
    for (size_t nCut : anCut) {
        SCOPED_TRACE(nCut);
        const Bytes vCut(vBytes.begin(), vBytes.begin() + static_cast<std::ptrdiff_t>(nCut));
        QrvErrorLogScope zLog;
        EXPECT_THROW(Load(vCut), KxmArchiveException);
    }
    // Bytes replaced all over the archive: the reader may accept a value it
    // cannot tell from a good one, but never crashes and fails only by
    // exception.
    size_t nRefused = 0;
    for (size_t i = 0; i < vBytes.size(); i += 7) {
        // XOR with 0x5A changes the byte whatever it was, 0x00 to 0x5A for instance, while 0xFF
        // leaves a byte that is already 0xFF as it was.
        for (uint8_t byValue : {uint8_t(0xFF), uint8_t(vBytes[i] ^ 0x5A)}) {
            // A fresh copy each time, so that one load sees at most one damaged byte and faults do
            // not add up.
            Bytes vDamaged = vBytes;
            vDamaged[i] = byValue;
            QrvErrorLogScope zLog;
            // Here KxuException counts as a refusal; an exception of an unrelated type would leave
            // the loop and fail the test.
            try {
                Load(vDamaged);
            } catch (const KxuException&) {
                ++nRefused;
            }
        }
    }
    EXPECT_GT(nRefused, 0u);
}

} // namespace
} // namespace brep_test
} // namespace mox
