/*
 * Classifies the corner where three fillets meet and builds one smooth surface to stand in for the
 * corner's faces. For the classification, st_ClassifyFilletCorner walks the boundary of the corner
 * faces as a closed edge chain, collects the fillets across it, and picks a type from their kinds
 * and radii. The construction is separate and starts from three sides given as edge lists: it
 * fills them with a three-sided surface, then repeatedly projects a grid of that surface onto the
 * patch faces, fits a new surface through the feet and refines the grid where the gap is too
 * large. StProjectionGrid keeps the projections between rounds. The thread's tolerances are
 * changed during the construction and put back by a guard.
 */
#include "vuq_simplify/fillet_removal/sp_CreateMergedSurfaceFrom3SidedFilletCorner.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"
#include "vuq_geometry/interface/spline/gm_MakeCurvesSameKnot.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/construction/nfCkDgNf.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nw/nw_elevate.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/sf/sfFillSrf3_2.h"
#include "nurbs/sf/sf_mesh.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vector.h"

#include <cstdio>
#include <functional>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace {

constexpr int AX_RC_INTERNAL = 99;
enum : int32_t { ST_KIND_1 = 1, ST_KIND_2 = 2 };
// Results of the boundary walk: no boundary edge left, an edge's faces or vertices unreadable, a
// vertex's edges unreadable, and a boundary that is not one simple closed loop.
enum : int { ST_CORNER_OK = 0, ST_CHAIN_NONE = 10, ST_CHAIN_ACCESS = 20, ST_CHAIN_VERTEX = 30, ST_CHAIN_OPEN = 40 };
// Whatever code the boundary walk fails with, the classification reports it as ST_CLASS_CHAIN.
enum : int { ST_CLASS_CHAIN = 10, ST_CLASS_ACCESS = 50 };
// The sign matters to st_ClassifyFilletCorner: a negative code means the two faces do not form
// such a corner, a positive one that the model could not be read.
enum : int { ST_TWO_REFUSED = -1, ST_TWO_ACCESS = 10 };

bool st_EdgeFaces(AX_ELEMENT* pzEdge, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_GetEdgeAllFace(pzEdge, &n, &ap);
    *pv = st_Take(n, ap);
    return iRc == 0;
}

// An edge whose curve or flag cannot be read counts as not degenerate and so stays in the lists.
bool st_IsDegenerate(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    int iDegen = 0;
    return ax_GetEdgeCurve(pzEdge, &pzCurve) == 0 && pzCurve != nullptr &&
           ax_GetCurveDegenFlag(pzCurve, &iDegen) == 0 && iDegen == 1;
}

// The face's edges of non-degenerate curve; false when they cannot be read.
bool st_RealEdges(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_CollectAllEdgeInFace(pzFace, &n, &ap);
    *pv = st_Take(n, ap);
    if (iRc != 0)
        return false;
    pv->erase(std::remove_if(pv->begin(), pv->end(), st_IsDegenerate), pv->end());
    return true;
}

// The other faces that share a non-degenerate edge with the face. 0;
// ST_CHAIN_ACCESS when an edge's faces cannot be read.
int st_NeighbourFaces(AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vEdge, st_ElementIdSet* psNeighbour)
{
    // The faces of an edge include pzFace itself, which is why it is erased after the loop. As a
    // set, a neighbour sharing two edges counts once.
    for (AX_ELEMENT* pzEdge : vEdge) {
        std::vector<AX_ELEMENT*> vEdgeFace;
        if (!st_EdgeFaces(pzEdge, &vEdgeFace))
            return ST_CHAIN_ACCESS;
        psNeighbour->insert(vEdgeFace.begin(), vEdgeFace.end());
    }
    psNeighbour->erase(pzFace);
    return 0;
}

bool st_Contains(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
{
    return std::find(v.begin(), v.end(), p) != v.end();
}

// Kind 1 before kind 2; within a kind the larger radius first.
bool st_Before(const SpFilletEntry& a, const SpFilletEntry& b)
{
    // Equal entries give false both ways, as a strict order needs, so the stable sort leaves them
    // in their order along the chain.
    if (a.iKind != b.iKind)
        return a.iKind == ST_KIND_1;
    return a.dRadius > b.dRadius;
}

// The type of three entries of one kind (sorted, R1 >= R2 >= R3); iBase 1
// for kind 1, 5 for kind 2.
int st_SameKindType(int iBase, double r1, double r2, double r3, double x)
{
    // With x = 0.1, the radii 5, 5, 5 give iBase; 5, 2, 2 give iBase + 1, the large one standing
    // alone; 5, 4.95, 2 give iBase + 2, the small one standing alone; 5, 3, 1 give iBase + 3, all
    // different.
    if (r1 <= r3 + x)
        return iBase;
    if (r1 - r2 > x && r2 - r3 > x)
        return iBase + 3;
    if (r2 - r3 > r1 - r2)
        return iBase + 2;
    return iBase + 1;
}

} // namespace

// Finds the edges used by one of the faces only and strings them together from vertex to vertex.
// pvNeighbourCount runs parallel to vFace. On a failing return the chain may be partly filled and
// is not to be used.
int st_GetBoundaryEdgeChainOfFaces(const std::vector<AX_ELEMENT*>& vFace, std::vector<AX_ELEMENT*>* pvChain,
                                   std::vector<int>* pvNeighbourCount)
{
    static const char* const acName = "st_GetBoundaryEdgeChainOfFaces";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&]() -> int {
        if (vFace.empty() || pvChain == nullptr || pvNeighbourCount == nullptr)
            return 1;
        pvChain->clear();
        pvNeighbourCount->assign(vFace.size(), 0);

        // Edges used by two of the faces drop out of the boundary; the set
        // is ordered by id, so the chain starts where the ids say.
        st_ElementIdSet sBoundary;
        for (size_t i = 0; i < vFace.size(); ++i) {
            std::vector<AX_ELEMENT*> vEdge;
            // A face whose edges cannot be read adds nothing to the boundary and keeps the
            // neighbour count 0.
            if (!st_RealEdges(vFace[i], &vEdge))
                continue;
            // Works as a toggle: the first face to bring an edge puts it in, the second takes it
            // out again.
            for (AX_ELEMENT* pzEdge : vEdge)
                if (sBoundary.erase(pzEdge) == 0)
                    sBoundary.insert(pzEdge);
            st_ElementIdSet sNeighbour;
            if (st_NeighbourFaces(vFace[i], vEdge, &sNeighbour) != 0)
                return ax_Fail(acName, ST_CHAIN_ACCESS, "ax_GetEdgeAllFace");
            (*pvNeighbourCount)[i] = static_cast<int>(sNeighbour.size());
        }
        // Reached when all edges are shared among the faces, or when no face gave an edge.
        if (sBoundary.empty())
            return ST_CHAIN_NONE;

        AX_ELEMENT* pzEdge = *sBoundary.begin();
        sBoundary.erase(sBoundary.begin());
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzAt = nullptr;
        // For a single closed edge both vertices are the same, so the loop below is not entered
        // and the chain is that one edge.
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzAt) != 0 || pzStart == nullptr || pzAt == nullptr)
            return ax_Fail(acName, ST_CHAIN_ACCESS, "ax_GetEdgeVertices");
        pvChain->push_back(pzEdge);
        // Every step takes one edge out of the set: the walk ends.
        while (pzAt != pzStart) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            const int iRc = ax_GetVertexAllEdge(pzAt, &n, &ap);
            const std::vector<AX_ELEMENT*> vAtVertex = st_Take(n, ap);
            if (iRc != 0)
                return ax_Fail(acName, ST_CHAIN_VERTEX, "ax_GetVertexAllEdge");
            st_ElementIdSet sNext;
            for (AX_ELEMENT* p : vAtVertex)
                if (sBoundary.count(p) != 0)
                    sNext.insert(p);
            // The edge just walked is already out of the set. No candidate means the boundary
            // stops here, two or more that it branches; neither is a simple loop.
            if (sNext.size() != 1)
                return ST_CHAIN_OPEN;
            pzEdge = *sNext.begin();
            sBoundary.erase(pzEdge);
            pvChain->push_back(pzEdge);
            AX_ELEMENT* pzA = nullptr;
            AX_ELEMENT* pzB = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzA, &pzB) != 0 || pzA == nullptr || pzB == nullptr)
                return ax_Fail(acName, ST_CHAIN_ACCESS, "ax_GetEdgeVertices");
            // Edges may run against the walk, so the next vertex is whichever end is not the
            // present one.
            pzAt = pzA == pzAt ? pzB : pzA;
        }
        // Edges left over after the walk has closed belong to a second loop, for example around a
        // hole.
        return sBoundary.empty() ? ST_CORNER_OK : ST_CHAIN_OPEN;
    });
}

// Decides by neighbour counts alone: one corner face must have four neighbours and the other
// three. The subtype is written only when the pair is accepted.
int st_CheckTwoFaceFilletCorner(SpFilletCorner* pzCorner, const std::vector<AX_ELEMENT*>& vFace,
                                const std::vector<SpFilletEntry>& vSorted)
{
    static const char* const acName = "st_CheckTwoFaceFilletCorner";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&]() -> int {
        if (pzCorner == nullptr || vFace.size() != 2)
            return ST_TWO_REFUSED;
        st_ElementIdSet asNeighbour[2];
        for (int i = 0; i < 2; ++i) {
            std::vector<AX_ELEMENT*> vEdge;
            if (!st_RealEdges(vFace[i], &vEdge) || st_NeighbourFaces(vFace[i], vEdge, &asNeighbour[i]) != 0)
                return ax_Fail(acName, ST_TWO_ACCESS, "ax_CollectAllEdgeInFace");
        }
        // iA is the index of the face with four neighbours, whichever place it has in vFace.
        int iA = -1;
        if (asNeighbour[0].size() == 4 && asNeighbour[1].size() == 3)
            iA = 0;
        else if (asNeighbour[1].size() == 4 && asNeighbour[0].size() == 3)
            iA = 1;
        if (iA < 0)
            return ST_TWO_REFUSED;
        std::vector<AX_ELEMENT*> vFillet;
        for (const SpFilletEntry& e : vSorted)
            vFillet.push_back(e.pzFace);
        // Neighbours among the fillets and among the corner faces.
        auto Count = [&](const st_ElementIdSet& s, const std::vector<AX_ELEMENT*>& v) {
            return static_cast<int>(std::count_if(s.begin(), s.end(), [&](AX_ELEMENT* p) { return st_Contains(v, p); }));
        };
        const st_ElementIdSet& sA = asNeighbour[iA];
        const st_ElementIdSet& sB = asNeighbour[1 - iA];
        // Letters a and b count the fillets and corner faces next to the four-neighbour face, c
        // and d those next to the other one.
        const int a = Count(sA, vFillet), b = Count(sA, vFace), c = Count(sB, vFillet), d = Count(sB, vFace);
        // Of the four neighbours two must be fillets and one the other corner face, which leaves
        // one face that is neither.
        if (a != 2 || b != 1)
            return ST_TWO_REFUSED;
        if (c == 2 && d == 0)
            pzCorner->iTwoFaceSubType = 0;
        else if (c == 1 && d == 1)
            pzCorner->iTwoFaceSubType = 1;
        else
            return ST_TWO_REFUSED;
        return 0;
    });
}

// The corner is written only after a type has been found, so a refusal or failure leaves it as it
// came in.
int st_ClassifyFilletCorner(SpFilletCorner* pzCorner, double dRadiusTol, const std::vector<AX_ELEMENT*>& vFace,
                            const SpFilletMap& zFillet)
{
    static const char* const acName = "st_ClassifyFilletCorner";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&]() -> int {
        if (pzCorner == nullptr)
            return ax_Fail(acName, ST_CLASS_ACCESS, "NULL pointer");
        std::vector<AX_ELEMENT*> vChain;
        std::vector<int> vnNeighbour;
        if (st_GetBoundaryEdgeChainOfFaces(vFace, &vChain, &vnNeighbour) != 0)
            return ST_CLASS_CHAIN;

        // The fillets met along the chain, each face once.
        std::vector<SpFilletEntry> vEntry;
        // Faces that are no fillets are entered too, so each face is looked up at most once, and a
        // fillet touching the corner along two edges counts as one.
        st_ElementIdSet sSeen;
        for (AX_ELEMENT* pzEdge : vChain) {
            std::vector<AX_ELEMENT*> vEdgeFace;
            if (!st_EdgeFaces(pzEdge, &vEdgeFace))
                return ax_Fail(acName, ST_CLASS_ACCESS, "ax_GetEdgeAllFace");
            for (AX_ELEMENT* pzFace : vEdgeFace) {
                if (st_Contains(vFace, pzFace) || !sSeen.insert(pzFace).second)
                    continue;
                const auto it = zFillet.find(pzFace);
                if (it != zFillet.end())
                    vEntry.push_back(it->second);
            }
        }
        if (vEntry.size() != 3)
            return SP_CORNER_NOT_SUPPORTED;
        // Only kinds 1 and 2 make a corner; the order is defined on them.
        for (const SpFilletEntry& e : vEntry)
            if (e.iKind != ST_KIND_1 && e.iKind != ST_KIND_2)
                return SP_CORNER_NOT_SUPPORTED;
        // After sorting the kinds can only read 1 1 1, 1 1 2, 1 2 2 or 2 2 2. That is why the
        // branches below need to test just k1 or k2 to know all three.
        std::stable_sort(vEntry.begin(), vEntry.end(), st_Before);

        const double x = dRadiusTol;
        const double r1 = vEntry[0].dRadius, r2 = vEntry[1].dRadius, r3 = vEntry[2].dRadius;
        const int k1 = vEntry[0].iKind, k2 = vEntry[1].iKind, k3 = vEntry[2].iKind;
        // Four neighbours of a single corner face are the three fillets and one face more.
        const bool bOneFace = vFace.size() == 1 && vnNeighbour[0] == 4;
        // The check writes its subtype into a copy, so that it reaches the corner only with a type
        // meant for two faces.
        SpFilletCorner zTwo = *pzCorner;
        bool bTwoFaces = false;
        if (vFace.size() == 2) {
            const int iRc = st_CheckTwoFaceFilletCorner(&zTwo, vFace, vEntry);
            // Only a positive code is a failure; a refusal simply leaves bTwoFaces false and the
            // types for two faces out of reach.
            if (iRc > 0)
                return ax_Fail(acName, ST_CLASS_ACCESS, "st_CheckTwoFaceFilletCorner");
            bTwoFaces = iRc == 0;
        }

        int iType = SP_CORNER_NOT_SUPPORTED;
        if (k1 == ST_KIND_1 && k2 == ST_KIND_1 && k3 == ST_KIND_1) {
            iType = st_SameKindType(1, r1, r2, r3, x);
        } else if (k1 == ST_KIND_2) {
            iType = st_SameKindType(5, r1, r2, r3, x);
        } else if (k2 == ST_KIND_2) {  // 1, 2, 2
            // Here r1 belongs to the kind 1 fillet and r2 >= r3 to the kind 2 ones. With x = 0.1,
            // radii 5, 3, 3 give type 10 on one face; 5, 3, 2 give 11 on one face and 12 on two;
            // 3, 5, 2 give 13 on two faces but fit no type on one.
            if (std::fabs(r1 - r2) <= x && std::fabs(r1 - r3) <= x && bOneFace)
                iType = 9;
            else if (r1 > r2 + x && r2 < r3 + x && bOneFace)
                iType = 10;
            else if (r1 > r2 + x && r2 >= r3 + x && bOneFace)
                iType = 11;
            else if (r1 > r2 + x && r2 >= r3 + x && bTwoFaces)
                iType = 12;
            else if (r1 <= r2 + x && r1 >= r3 - x && bTwoFaces)
                iType = 13;
            else if (r1 <= r2 + x && r1 < r3 - x && bTwoFaces)
                iType = 14;
        } else {  // 1, 1, 2
            // Here r1 >= r2 belong to kind 1 and r3 to kind 2. With x = 0.1, radii 3, 2 and 5 give
            // type 17 on one face and 18 on two; on two faces r3 = 2.5 gives 19 and r3 = 1 gives
            // 20.
            if (std::fabs(r1 - r3) <= x && std::fabs(r2 - r3) <= x && bOneFace)
                iType = 15;
            else if (r3 > r1 + x && r1 < r2 + x && bOneFace)
                iType = 16;
            else if (r3 > r1 + x && r1 >= r2 + x && bOneFace)
                iType = 17;
            else if (r3 > r1 + x && r1 >= r2 + x && bTwoFaces)
                iType = 18;
            else if (r3 <= r1 + x && r3 >= r2 - x && bTwoFaces)
                iType = 19;
            else if (r3 <= r1 + x && r3 < r2 - x && bTwoFaces)
                iType = 20;
        }
        if (iType == SP_CORNER_NOT_SUPPORTED)
            return SP_CORNER_NOT_SUPPORTED;

        // These six types are exactly the ones that required bTwoFaces above.
        if (iType == 12 || iType == 13 || iType == 14 || iType >= 18)
            pzCorner->iTwoFaceSubType = zTwo.iTwoFaceSubType;
        pzCorner->vBoundaryChain = vChain;
        pzCorner->vCornerFace = vFace;
        pzCorner->vFillet = vEntry;
        pzCorner->iType = iType;
        return 0;
    });
}

namespace {

struct StCurveFree {
    // The free call wants the address of a pointer; p is the deleter's own copy, so the owner's
    // pointer is not changed through it.
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
struct StSurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
struct StMeshFree {
    void operator()(sfmesh* p) const { sfFreSmh(&p); }
};
using StCurvePtr = std::unique_ptr<NW_CURVE, StCurveFree>;
using StSurfacePtr = std::unique_ptr<NF_SURFACE, StSurfaceFree>;
using StMeshPtr = std::unique_ptr<sfmesh, StMeshFree>;

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
double st_Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(st_Dot(d, d));
}
void st_Cross(const double* a, const double* b, double* c)
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// The vertex two edges share and whether it is the start of each.
bool st_Shared(AX_ELEMENT* pzE1, AX_ELEMENT* pzE2, bool* pbStart1, bool* pbStart2)
{
    // Edges may share both vertices: with one running from A to B and the other from B back to A,
    // the end of the first is tried first, so B is the answer.
    AX_ELEMENT *s1 = nullptr, *e1 = nullptr, *s2 = nullptr, *e2 = nullptr;
    if (ax_GetEdgeVertices(pzE1, &s1, &e1) != 0 || ax_GetEdgeVertices(pzE2, &s2, &e2) != 0)
        return false;
    // A closed edge has one vertex for both ends and is reported as meeting at its end, not at its
    // start.
    for (AX_ELEMENT* v : {e1, s1})
        if (v != nullptr && (v == s2 || v == e2)) {
            *pbStart1 = v == s1 && v != e1;
            *pbStart2 = v == s2 && v != e2;
            return true;
        }
    return false;
}

// Point and derivative of a curve at one end of its range.
bool st_CurveEnd(const NW_CURVE* pz, bool bStart, double adP[3], double adD[3])
{
    double t0 = 0, t1 = 0;
    // The derivative follows the curve's own parameter at either end; callers turn it round when
    // they need a direction into or out of a corner.
    return gm_GetCurveParamRange(pz, &t0, &t1) == 0 && nwCvVect(pz, bStart ? t0 : t1, 1, adP, adD) == 0;
}

// The normal is not brought to unit length, so only its direction and sign are of use. The last
// argument of 3 asks for the point with both first derivatives, where 0 asks for the point alone.
bool st_SurfaceNormal(const NF_SURFACE* pz, double u, double v, double adN[3])
{
    double adS[3], adSu[3], adSv[3];
    if (nfSfVect(pz, u, v, 3, adS, adSu, adSv) != 0)
        return false;
    st_Cross(adSu, adSv, adN);
    return true;
}

// The projections of the merged surface's grid nodes onto the patch
// surfaces, kept per node and reused until the surface changes.
class StProjectionGrid {
public:
    // One grid node: the foot on a patch surface, its distance to the node, and the patch index
    // and parameters it was found at. The values mean something only while bValid is true.
    struct Node {
        double dGap = 0;
        double adFoot[3] = {0, 0, 0};
        bool bValid = false;
        int iSurface = -1;
        double s = 0, t = 0;
    };
    // The grid owns neither the surface nor the patch surfaces; they must live as long as it uses
    // them.
    StProjectionGrid(const NF_SURFACE* pzSurface, double dThreshold, std::vector<NF_SURFACE*> vPatch)
        : m_pzSurface(pzSurface), m_dThreshold(dThreshold), m_vPatch(std::move(vPatch))
    {
    }
    // Marks the nodes for recomputing but keeps their contents, because the old patch and
    // parameters are the start of the next projection.
    void SetSurface(const NF_SURFACE* pz)
    {
        m_pzSurface = pz;
        m_bRecomputeAll = true;
    }
    double Threshold() const { return m_dThreshold; }
    // Throws when u or v was not handed to Pass before, since the lookup is by the exact value.
    const Node& At(double u, double v) const { return m_vvNode[m_mU.at(u)][m_mV.at(v)]; }

    // Adds new grid lines and brings the whole grid up to date, including lines from earlier calls
    // that are not in vU or vV.
    void Pass(const std::vector<double>& vU, const std::vector<double>& vV)
    {
        // A new value gets the next free row, so rows stand in order of arrival: after 0 and 1,
        // the value 0.5 is row 2. The maps give the place of each value.
        for (double u : vU)
            if (m_mU.emplace(u, static_cast<int>(m_mU.size())).second)
                m_vvNode.emplace_back(m_mV.size());
        for (double v : vV)
            if (m_mV.emplace(v, static_cast<int>(m_mV.size())).second)
                for (std::vector<Node>& vRow : m_vvNode)
                    vRow.emplace_back();
        for (const auto& pu : m_mU)
            for (const auto& pv : m_mV) {
                Node& z = m_vvNode[static_cast<size_t>(pu.second)][static_cast<size_t>(pv.second)];
                // A valid node on an unchanged surface is reused; one that found no foot before is
                // tried again.
                if (!z.bValid || m_bRecomputeAll)
                    Project(pu.first, pv.first, &z);
            }
        m_bRecomputeAll = false;
    }

private:
    // Projects onto patch i and replaces the best node only by a smaller gap. A start node turns
    // the general projection into one from known parameters.
    bool Try(int i, const double adP[3], const Node* pzStart, Node* pzBest) const
    {
        Node z;
        double dDist = 0;
        int iRc = 0;
        if (pzStart != nullptr) {
            int iBoundary = 0;
            iRc = nfSfPrp1(m_vPatch[static_cast<size_t>(i)], adP, pzStart->s, pzStart->t, z.adFoot, &z.s, &z.t,
                           &dDist, &iBoundary);
        } else {
            int iStatus = 0;
            iRc = nfSfPrp0(m_vPatch[static_cast<size_t>(i)], adP, z.adFoot, &z.s, &z.t, &dDist, &iStatus);
        }
        // Only a positive code counts as failure, the same as for the other projection calls here.
        if (iRc > 0)
            return false;
        // The gap is measured again from the foot, so values from both projection routines compare
        // alike.
        z.dGap = st_Dist(adP, z.adFoot);
        if (pzBest->bValid && !(z.dGap < pzBest->dGap))
            return false;
        z.bValid = true;
        z.iSurface = i;
        *pzBest = z;
        return true;
    }
    void Project(double u, double v, Node* pzNode) const
    {
        double adP[3];
        // If the surface cannot be evaluated the node is left exactly as it was.
        if (nfSfVect(m_pzSurface, u, v, 0, adP, nullptr, nullptr) != 0)
            return;
        Node zBest;
        // Its own patch surface first, from where it was.
        if (pzNode->bValid && pzNode->iSurface >= 0)
            Try(pzNode->iSurface, adP, pzNode, &zBest);
        // The other patches are tried only when the old one failed or lies beyond the threshold.
        if (!zBest.bValid || zBest.dGap > m_dThreshold)
            for (int i = 0; i < static_cast<int>(m_vPatch.size()); ++i) {
                if (pzNode->bValid && i == pzNode->iSurface)
                    continue;
                Try(i, adP, nullptr, &zBest);
                // The first patch within the threshold ends the search, so the foot kept is a
                // close one but not necessarily the closest of all patches.
                if (zBest.bValid && zBest.dGap < m_dThreshold)
                    break;
            }
        if (zBest.bValid)
            *pzNode = zBest;
    }

    const NF_SURFACE* m_pzSurface;
    double m_dThreshold;
    std::vector<NF_SURFACE*> m_vPatch;
    // True from the start and again after SetSurface; Pass clears it once all nodes are done.
    bool m_bRecomputeAll = true;
    std::map<double, int> m_mU, m_mV;  // exact keys
    // First index the row of u, second the column of v, both as numbered by the maps.
    std::vector<std::vector<Node>> m_vvNode;
};

// The distinct knots of one direction from the range start to its end.
std::vector<double> st_KnotList(const double* adKnot, int k, int n, double dUnderflow)
{
    // For order k and n control points the range runs from knot k - 1 to knot n. Order 4 with 5
    // points and knots 0 0 0 0 0.5 1 1 1 1 starts at index 3, ends at index 5 and gives 0, 0.5, 1.
    std::vector<double> v = {adKnot[k - 1]};
    for (int i = k; i <= n; ++i)
        if (adKnot[i] - v.back() > dUnderflow)
            v.push_back(adKnot[i]);
    return v;
}

// Chord-length parameters, the mean over the rows that are long enough;
// evenly spaced when none is.
std::vector<double> st_MeanParameters(size_t nRow, size_t nAlong,
                                      const std::function<const double*(size_t, size_t)>& Foot, double dThreshold)
{
    // Feet 1 and 3 apart give the row 0, 0.25, 1; a second row with steps 2 and 2 gives 0, 0.5, 1;
    // the mean is 0, 0.375, 1. At least two values along are needed, or the even spacing would
    // divide by zero.
    std::vector<double> vSum(nAlong, 0.0);
    int nTaken = 0;
    for (size_t r = 0; r < nRow; ++r) {
        std::vector<double> vCum = {0.0};
        for (size_t a = 1; a < nAlong; ++a)
            vCum.push_back(vCum.back() + st_Dist(Foot(r, a - 1), Foot(r, a)));
        // Rows shrunk towards a point, as along a degenerate boundary, say nothing about spacing.
        // The second test keeps the division good when the threshold is 0.
        if (!(vCum.back() >= dThreshold) || !(vCum.back() > 0))
            continue;
        for (size_t a = 0; a < nAlong; ++a)
            vSum[a] += vCum[a] / vCum.back();
        ++nTaken;
    }
    for (size_t a = 0; a < nAlong; ++a)
        vSum[a] = nTaken > 0 ? vSum[a] / nTaken : static_cast<double>(a) / static_cast<double>(nAlong - 1);
    // Set exactly, so that rounding in the mean cannot move the ends of the range.
    vSum.front() = 0.0;
    vSum.back() = 1.0;
    return vSum;
}

// With n = 4 the interval from 0 to 1 becomes 0, 0.25, 0.5, 0.75, 1, and entry 4 * i of the result
// is entry i of the input.
std::vector<double> st_Subdivide(const std::vector<double>& v, int n)
{
    std::vector<double> vOut;
    // Old values are copied, not computed, because the projection grid finds its lines by exact
    // value.
    for (size_t i = 0; i + 1 < v.size(); ++i)
        for (int j = 0; j < n; ++j)
            vOut.push_back(j == 0 ? v[i] : (v[i] * (n - j) + v[i + 1] * j) / n);
    vOut.push_back(v.back());
    return vOut;
}

// Midpoints into the intervals that hold a bad value and their neighbours.
void st_Refine(std::vector<double>* pv, const std::vector<double>& vBad, double e)
{
    // With 0, 1, 2, 3 and the bad value 1.5, the middle interval and both neighbours are marked
    // and the result is 0, 0.5, 1, 1.5, 2, 2.5, 3.
    const size_t n = pv->size() - 1;
    std::vector<bool> vMark(n, false);
    for (size_t i = 0; i < n; ++i) {
        const double a = (*pv)[i], b = (*pv)[i + 1];
        // A value lying on a grid line is inside no interval and marks nothing; a bad node on a
        // line of one direction is then refined through the other direction.
        if (std::any_of(vBad.begin(), vBad.end(), [&](double x) { return x >= a + e && x < b - e; })) {
            vMark[i] = true;
            if (i > 0)
                vMark[i - 1] = true;
            if (i + 1 < n)
                vMark[i + 1] = true;
        }
    }
    std::vector<double> vOut;
    for (size_t i = 0; i < n; ++i) {
        vOut.push_back((*pv)[i]);
        if (vMark[i])
            vOut.push_back(((*pv)[i] + (*pv)[i + 1]) / 2);
    }
    vOut.push_back(pv->back());
    *pv = vOut;
}

} // namespace

// The sides must go round the corner in order, each starting where the one before ends. The result
// belongs to the caller; on any other code than 0 the output is null, provided its address was
// given.
int sp_CreateMergedSurfaceFrom3SidedFilletCorner(double dFitTol, const std::vector<std::vector<AX_ELEMENT*>>& vvSide,
                                                 const std::vector<AX_ELEMENT*>& vPatchFace,
                                                 NF_SURFACE** ppzSurface)
{
    static const char* const acName = "sp_CreateMergedSurfaceFrom3SidedFilletCorner";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&]() -> int {
        if (ppzSurface == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzSurface = nullptr;
        if (vvSide.size() != 3)
            return 1;
        for (const std::vector<AX_ELEMENT*>& vSide : vvSide)
            if (vSide.empty())
                return 1;

        // Tolerances: the library fits to half the caller's tolerance.
        double adTol[3] = {0.01, 1e-12, 0.01};
        if (ax_GetTol(adTol) != 0) {
            adTol[0] = 0.01;
            adTol[1] = 1e-12;
            adTol[2] = 0.01;
        }
        const double x = dFitTol;
        // With dFitTol = 0.01 and model tolerances of 0.01, adTol[2] becomes 0.005 and adTol[0]
        // 0.0025. With dFitTol = 0.1 they become 0.05 and stay at 0.01.
        if (2 * adTol[2] > x) {
            adTol[2] = x / 2;
            adTol[0] = std::min(adTol[0], x / 4);
        } else if (2 * adTol[2] < x) {
            adTol[2] = x / 2;
            adTol[0] = std::max(adTol[0], x / 20);
        }
        // The thread's tolerances exactly as they were, also where none
        // were set (those nfSetTol would refuse to put back).
        const na::ThreadTolScope zTolGuard;
        const double adPair[2] = {adTol[0], adTol[1]};
        // Comes after the guard above, which has to record the thread's values before they are
        // replaced.
        nfSetTol(adPair, adTol[2]);
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};

        // Edge curves and the neighbour surface of each side.
        std::vector<std::vector<const NW_CURVE*>> vvCurve(3);
        // Owns the turned copies that apzNeighbour may point to, so it has to live until the last
        // use of that array. Unturned neighbours belong to the body.
        std::vector<StSurfacePtr> vTurned;
        const NF_SURFACE* apzNeighbour[3] = {};
        for (size_t i = 0; i < 3; ++i) {
            for (AX_ELEMENT* pzEdge : vvSide[i]) {
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    return ax_Fail(acName, 10, "ax_GetEdgeGeometryPtr");
                vvCurve[i].push_back(pzCurve);
            }
            std::vector<AX_ELEMENT*> vFace;
            // Only the first edge of a side is asked for its neighbour, which then stands for the
            // whole side.
            if (!st_EdgeFaces(vvSide[i].front(), &vFace))
                return ax_Fail(acName, 60, "ax_GetEdgeAllFace");
            const auto it = std::find_if(vFace.begin(), vFace.end(),
                                         [&](AX_ELEMENT* p) { return !st_Contains(vPatchFace, p); });
            if (it == vFace.end())
                return ax_Fail(acName, 61, "no neighbour face");
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(*it, &pzSurface) != 0 || pzSurface == nullptr)
                return ax_Fail(acName, 62, "ax_GetFaceSurfGeometryPtr");
            apzNeighbour[i] = pzSurface;
            AX_ELEMENT* pzTFace = nullptr;
            int iDir = 1;
            // A direction of -1 means the face uses its surface turned over; the copy is turned so
            // that its normal agrees with the face. If the direction cannot be read, the surface
            // is taken as it is.
            if (ax_GetFaceFirstTFace(*it, &pzTFace) == 0 && pzTFace != nullptr &&
                ax_GetTFaceDirection(pzTFace, &iDir) == 0 && iDir == -1) {
                NF_SURFACE* pzTurned = nullptr;
                if (gm_TurnNbf(1, pzSurface, &pzTurned) != 0 || pzTurned == nullptr)
                    return ax_Fail(acName, 63, "gm_TurnNbf");
                vTurned.emplace_back(pzTurned);
                apzNeighbour[i] = pzTurned;
            }
        }

        // The sharpest corner is the apex; side i ends at corner i.
        double adCornerPoint[3][3];
        int c = 0;
        double dSharpest = 0;
        for (size_t i = 0; i < 3; ++i) {
            // Corner i lies between the last edge of side i and the first edge of the next side,
            // with side 0 following side 2.
            const size_t j = (i + 1) % 3;
            bool bStartLast = false, bStartFirst = false;
            if (!st_Shared(vvSide[i].back(), vvSide[j].front(), &bStartLast, &bStartFirst))
                return ax_Fail(acName, 20, "no corner vertex");
            double adP[3], adD0[3], adD1[3], adQ[3], a[3], b[3];
            if (!st_CurveEnd(vvCurve[i].back(), bStartLast, adP, adD0))
                return ax_Fail(acName, 20, "nwCvVect");
            if (!st_CurveEnd(vvCurve[j].front(), bStartFirst, adQ, adD1))
                return ax_Fail(acName, 21, "nwCvVect");
            for (int k = 0; k < 3; ++k) {
                // After this adD0 points into the corner and adD1 out of it, whichever way the
                // edges run.
                adD0[k] = bStartLast ? -adD0[k] : adD0[k];
                adD1[k] = bStartFirst ? adD1[k] : -adD1[k];
                adCornerPoint[i][k] = adP[k];
            }
            if (hxVecUnt(adTol[1], adD0, a) != 0)
                return ax_Fail(acName, 20, "hxVecUnt");
            if (hxVecUnt(adTol[1], adD1, b) != 0)
                return ax_Fail(acName, 21, "hxVecUnt");
            // The cosine of the turn at the corner: 1 when the boundary goes straight on, 0 at a
            // right angle, -0.5 in an equilateral triangle. The smallest value is thus the
            // sharpest corner.
            const double d = st_Dot(a, b);
            // Strictly smaller, so among equal corners the first becomes the apex.
            if (i == 0 || d < dSharpest) {
                dSharpest = d;
                c = static_cast<int>(i);
            }
        }

        // Side curves along the sides, sides c and c + 1 ending at the apex.
        std::vector<StCurvePtr> vSideCurve;
        for (size_t i = 0; i < 3; ++i) {
            NW_CURVE* pzJoined = nullptr;
            // Copied because the edge curves belong to the body, while this one is joined,
            // reversed and changed below.
            if (nwCpyNbs(vvCurve[i].front(), &pzJoined) != 0 || pzJoined == nullptr)
                return ax_Fail(acName, 30, "nwCpyNbs");
            StCurvePtr pSide(pzJoined);
            for (size_t k = 1; k < vvCurve[i].size(); ++k) {
                NW_CURVE* pzNext = nullptr;
                if (nwConNbs(&zTol, pSide.get(), vvCurve[i][k], &pzNext) != 0 || pzNext == nullptr)
                    return ax_Fail(acName, 30, "nwConNbs");
                pSide.reset(pzNext);
            }
            // Its end must lie at its corner.
            double adS[3], adE[3], adD[3];
            if (!st_CurveEnd(pSide.get(), true, adS, adD) || !st_CurveEnd(pSide.get(), false, adE, adD))
                return ax_Fail(acName, 31, "nwCvVect");
            // First each side is made to end at its own corner. Side c + 1 would then start at the
            // apex, so for it the choice is inverted. For c = 0, side 0 runs from corner 2 to 0,
            // side 1 from corner 1 to 0, and side 2 from corner 1 to 2.
            bool bReverse = st_Dist(adS, adCornerPoint[i]) < st_Dist(adE, adCornerPoint[i]);
            if (static_cast<int>(i) == (c + 1) % 3)
                bReverse = !bReverse;
            if (bReverse) {
                NW_CURVE* pzRev = nullptr;
                if (nwRevNbs(pSide.get(), &pzRev) != 0 || pzRev == nullptr)
                    return ax_Fail(acName, static_cast<int>(i) == (c + 1) % 3 ? 33 : 32, "nwRevNbs");
                pSide.reset(pzRev);
            }
            vSideCurve.push_back(std::move(pSide));
        }
        const size_t c0 = static_cast<size_t>(c), c1 = (c0 + 1) % 3, c2 = (c0 + 2) % 3;
        {
            // Released because the calls below may replace the curves behind these pointers. They
            // go back to their owners before the error is looked at, so a failing step loses none.
            NW_CURVE* apz[2] = {vSideCurve[c0].release(), vSideCurve[c1].release()};
            // The lower order is raised to the higher one, for example 3 to 4, before the knots
            // are made the same.
            const int iOrder = std::max(apz[0]->mord, apz[1]->mord);
            int iRc = 0;
            for (NW_CURVE*& pz : apz)
                if (iRc == 0 && pz->mord < iOrder && nwDupNbs(&zTol, iOrder, &pz) != 0)
                    iRc = 40;
            if (iRc == 0 && gm_MakeCurvesSameKnot(2, apz) != 0)
                iRc = 41;
            vSideCurve[c0].reset(apz[0]);
            vSideCurve[c1].reset(apz[1]);
            if (iRc != 0)
                return ax_Fail(acName, iRc, iRc == 40 ? "nwDupNbs" : "gm_MakeCurvesSameKnot");
        }

        NF_SURFACE* pzFill = nullptr;
        if (sfFillSrf3_2(&zTol, vSideCurve[c1].get(), vSideCurve[c0].get(), vSideCurve[c2].get(), &pzFill) != 0 ||
            pzFill == nullptr)
            return ax_Fail(acName, 50, "sfFillSrf3_2");
        StSurfacePtr pCurrent(pzFill);

        // Oriented like the neighbour across the third side.
        {
            // The start of the third side is projected onto that side's neighbour, and the normal
            // there is compared with the filled surface's normal at its first knots. The sign
            // alone decides.
            double adP[3], adD[3], adFoot[3], u = 0, v = 0, dDist = 0, adN0[3], adN1[3];
            int iStatus = 0;
            if (!st_CurveEnd(vSideCurve[c2].get(), true, adP, adD))
                return ax_Fail(acName, 51, "nwCvVect");
            if (nfSfPrp0(const_cast<NF_SURFACE*>(apzNeighbour[c2]), adP, adFoot, &u, &v, &dDist, &iStatus) > 0)
                return ax_Fail(acName, 52, "nfSfPrp0");
            if (!st_SurfaceNormal(apzNeighbour[c2], u, v, adN0))
                return ax_Fail(acName, 53, "nfSfVect");
            const NF_SURFACE* pz = pCurrent.get();
            if (!st_SurfaceNormal(pz, pz->uknot[pz->uord - 1], pz->vknot[pz->vord - 1], adN1))
                return ax_Fail(acName, 54, "nfSfVect");
            if (st_Dot(adN0, adN1) < 0) {
                NF_SURFACE* pzTurned = nullptr;
                if (gm_TurnNbf(1, pz, &pzTurned) != 0 || pzTurned == nullptr)
                    return ax_Fail(acName, 55, "gm_TurnNbf");
                pCurrent.reset(pzTurned);
            }
        }
        // The degenerate boundary goes to v.
        int d0 = 0, d1 = 0, d2 = 0, d3 = 0;
        if (nfCkDgNf(&zTol, pCurrent.get(), &d0, &d1, &d2, &d3) != 0)
            return ax_Fail(acName, 103, "nfCkDgNf");
        // Transposing exchanges u and v, which moves the degenerate boundary but also reverses the
        // normal; the turn after it restores the orientation just established. The flags change
        // places with the directions.
        if (d0 != 0 || d1 != 0) {
            NF_SURFACE* pzT = nullptr;
            if (nfTrpNbf(pCurrent.get(), &pzT) != 0 || pzT == nullptr)
                return ax_Fail(acName, 56, "nfTrpNbf");
            StSurfacePtr pT(pzT);
            NF_SURFACE* pzTurned = nullptr;
            if (gm_TurnNbf(1, pT.get(), &pzTurned) != 0 || pzTurned == nullptr)
                return ax_Fail(acName, 57, "gm_TurnNbf");
            pCurrent.reset(pzTurned);
            std::swap(d0, d2);
            std::swap(d1, d3);
        }
        // Two flags packed into one number for the mesh: d0 = 0 with d2 = 1 gives 2, both set give
        // 3.
        const int iDegen0 = d0 + 2 * d2, iDegen1 = d1 + 2 * d3;

        std::vector<NF_SURFACE*> vPatch;
        for (AX_ELEMENT* pzFace : vPatchFace) {
            NF_SURFACE* pz = nullptr;
            // A patch face without a readable surface is left out. If none remains, no node can be
            // projected and the result is -1.
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) == 0 && pz != nullptr)
                vPatch.push_back(pz);
        }
        // Used only for the two knot lists, before pCurrent is replaced for the first time.
        const NF_SURFACE* pz = pCurrent.get();
        std::vector<double> vU = st_KnotList(pz->uknot, pz->uord, pz->ucpnt, adTol[1]);
        std::vector<double> vV = st_KnotList(pz->vknot, pz->vord, pz->vcpnt, adTol[1]);
        StProjectionGrid zGrid(pCurrent.get(), x, vPatch);

        bool bBad = true;
        double dGap = 0;
        int nIteration = 5;
        // At most five rounds. Running out leaves nIteration at -1, while a break leaves it at 0
        // or above; the test after the loop relies on this.
        while (--nIteration >= 0) {
            sfmesh* pzMesh = nullptr;
            if (sfAlcSmh(static_cast<int32_t>(vU.size()), static_cast<int32_t>(vV.size()), &pzMesh) != 0 ||
                pzMesh == nullptr)
                return ax_Fail(acName, 100, "sfAlcSmh");
            const StMeshPtr pMesh(pzMesh);
            // The fit reads the mesh afresh each round, so the degenerate flags have to be entered
            // each time.
            pzMesh->spare1 = iDegen0;
            pzMesh->spare2 = iDegen1;
            // Must come before any At in this round, as refinement has added lines the grid may
            // not know.
            zGrid.Pass(vU, vV);
            // The v parameters come from distances along v, averaged over the u lines; the u
            // parameters below come the other way round. Each grid line thus has one parameter for
            // all its nodes.
            const std::vector<double> vVPar = st_MeanParameters(
                vU.size(), vV.size(), [&](size_t r, size_t a) { return zGrid.At(vU[r], vV[a]).adFoot; },
                zGrid.Threshold());
            const std::vector<double> vUPar = st_MeanParameters(
                vV.size(), vU.size(), [&](size_t r, size_t a) { return zGrid.At(vU[a], vV[r]).adFoot; },
                zGrid.Threshold());
            for (size_t l = 0; l < vV.size(); ++l)
                for (size_t k = 0; k < vU.size(); ++k) {
                    // u runs fastest: with three u values, the node k = 1, l = 2 is entry 7.
                    SF_MESH_POINT& rP = pzMesh->pnt[k + l * vU.size()];
                    rP.u = vUPar[k];
                    rP.v = vVPar[l];
                    // A node no patch surface takes has nothing to fit to.
                    const StProjectionGrid::Node& zNode = zGrid.At(vU[k], vV[l]);
                    if (!zNode.bValid)
                        return ax_Fail(acName, -1, "a node without projection");
                    std::copy(zNode.adFoot, zNode.adFoot + 3, rP.xyz);
                }
            NF_SURFACE* pzFit = nullptr;
            if (sfMkNbSf(pzMesh, &pzFit) != 0 || pzFit == nullptr) {
                // Clearing bBad also skips the final gap test. In the first round the surface that
                // stands is the filled one.
                bBad = false;  // the surface of the moment stands
                break;
            }
            pCurrent.reset(pzFit);
            // Must follow the reset at once, because the grid still points to the surface that was
            // just freed.
            zGrid.SetSurface(pCurrent.get());
            // The gap on a four times finer grid.
            const std::vector<double> vUf = st_Subdivide(vU, 4), vVf = st_Subdivide(vV, 4);
            // The surface is new, so all nodes are projected again, the coarse ones included;
            // their gaps below already belong to the fitted surface.
            zGrid.Pass(vUf, vVf);
            std::vector<double> vBadU, vBadV;
            dGap = 0;
            for (size_t k = 0; k < vUf.size(); ++k)
                for (size_t l = 0; l < vVf.size(); ++l) {
                    // Coarse nodes are the measure for the others and are not judged themselves.
                    if (k % 4 == 0 && l % 4 == 0)
                        continue;
                    const double g = zGrid.At(vUf[k], vVf[l]).dGap;
                    const size_t k0 = k / 4, l0 = l / 4;
                    const size_t k1 = std::min(k0 + (k % 4 != 0 ? 1 : 0), vU.size() - 1);
                    const size_t l1 = std::min(l0 + (l % 4 != 0 ? 1 : 0), vV.size() - 1);
                    // A fine node is bad only if its gap exceeds the tolerance and also the gaps
                    // at both surrounding coarse nodes.
                    const double dRef = std::max({x, zGrid.At(vU[k0], vV[l0]).dGap, zGrid.At(vU[k1], vV[l1]).dGap});
                    if (g > dRef) {
                        vBadU.push_back(vUf[k]);
                        vBadV.push_back(vVf[l]);
                    }
                    // The largest gap over the fine nodes, whether or not they were found bad.
                    dGap = std::max(dGap, g);
                }
            bBad = !vBadU.empty();
            char acText[256];
            std::snprintf(acText, sizeof acText, "Gap = %lf,OK?(%ld)", dGap, static_cast<long>(bBad ? 0 : 1));
            ax_ShowMessageString(3, 1, acText);
            if (!bBad)
                break;
            st_Refine(&vU, vBadU, adTol[1]);
            st_Refine(&vV, vBadV, adTol[1]);
        }
        // Bad nodes left after the last round are still accepted while the gap is at most ten
        // times the tolerance: with dFitTol = 0.01, up to 0.1. Beyond that the surface is freed
        // and the output stays null.
        if (bBad && nIteration < 0 && dGap > 10 * x)
            return -1;
        *ppzSurface = pCurrent.release();
        return 0;
    });
}
