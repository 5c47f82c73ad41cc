// Debug output of the planar tree: its partition segments written as edges
// of a neutral file, and the cells of its inside leaves as polygons.
#include "vuq_mesh/planar_bsp/KBspTree2.h"

#include "vuq_mesh/polygon/KPolygon.h"
#include "vuq_mesh/polygon/KPolygonFile.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vuq {

namespace {

double st_Dist(const double* a, const double* b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

const char acDebugName[] = "KBspTree2::DebugBspTreeInQox";
// Edge colours and line types that tell the sides of a segment apart.
enum { ST_COLOR_OUTSIDE_ONE_SIDE = 5, ST_COLOR_OTHER = 3, ST_LINE_INSIDE_ONE_SIDE = 3, ST_LINE_OTHER = 0 };

} // namespace

// Walks the tree depth first on its own stack and, at each inside leaf, rebuilds the cell from the
// partition lines above it. vzPath has one step for each partition node between the root and the
// current node, with the side taken. For a root with an outside front and an inside back child,
// the path is (root, true) at the first leaf and (root, false) at the second. An empty tree gives
// no cells.
std::vector<std::vector<KBspTree2::Xy>> KBspTree2::GetInsideCells() const
{
    std::vector<std::vector<Xy>> vvCell;
    if (m_pRoot == nullptr)
        return vvCell;
    // One node on the way down from the root. A partition frame is met three times, and iState
    // tells which visit this is.
    struct Frame {
        const KBspNode2* pNode;
        int iState; // 0: front next, 1: back next, 2: both done
    };
    std::vector<Frame> vzStack{Frame{m_pRoot, 0}};
    std::vector<KBspPathStep> vzPath;
    while (!vzStack.empty()) {
        Frame& z = vzStack.back();
        const KBspNode2* p = z.pNode;
        if (p->eType == KBSP_NODE_TYPE_PARTITION) {
            if (z.iState == 0) {
                // The state is set before the push below because growing vzStack may move its
                // frames and leave z dangling. The copied pointer p stays valid.
                z.iState = 1;
                vzPath.push_back(KBspPathStep{&p->zLine, true});
                vzStack.push_back(Frame{p->pFront, 0});
            } else if (z.iState == 1) {
                z.iState = 2;
                // The step is flipped in place rather than pushed, so the path stays as long as
                // the number of partition nodes above the child.
                vzPath.back() = KBspPathStep{&p->zLine, false};
                vzStack.push_back(Frame{p->pBack, 0});
            } else {
                vzPath.pop_back();
                vzStack.pop_back();
            }
            continue;
        }
        // A leaf added no path step, so the stack alone is popped here. Popping vzPath as well
        // would take away the step of its parent.
        vzStack.pop_back();
        if (p->eType != KBSP_NODE_TYPE_INSIDE)
            continue;
        // The sides of the cell: each path line clipped to the cell.
        std::vector<KBspSegment2> vzPiece;
        for (const KBspPathStep& zStep : vzPath) {
            // Each line starts as a long segment and is cut by the whole path. A line that bounds
            // some ancestor but does not reach this cell comes back as gone and gives no side.
            bool bGone = false;
            const KBspSegment2 zPiece = ClipSegmentByPath(GetLineSegment(*zStep.pLine), vzPath.data(),
                                                          vzPath.data() + vzPath.size(), &bGone);
            if (!bGone)
                vzPiece.push_back(zPiece);
        }
        // Two sides or fewer cannot enclose an area, so such a leaf, for example the open half
        // plane behind a single line, yields no polygon.
        if (vzPiece.size() <= 2)
            continue;
        // Chained from the first piece, always on to the nearest end.
        std::vector<Xy> vCell{Xy{vzPiece[0].adStart[0], vzPiece[0].adStart[1]},
                              Xy{vzPiece[0].adEnd[0], vzPiece[0].adEnd[1]}};
        // The first piece has already given two corners and must leave the list, or it would be
        // found again as its own nearest neighbour.
        vzPiece.erase(vzPiece.begin());
        while (!vzPiece.empty()) {
            // Taken afresh on each round, since the push_back at the end of the loop may move the
            // points of vCell.
            const double* adLast = vCell.back().data();
            size_t iBest = 0;
            bool bStart = true;
            double dBest = HUGE_VAL;
            for (size_t i = 0; i < vzPiece.size(); ++i) {
                const double dS = st_Dist(vzPiece[i].adStart, adLast);
                const double dE = st_Dist(vzPiece[i].adEnd, adLast);
                // The comparison is strict, so on a tie the earlier piece wins, and its start wins
                // over its end.
                if (dS < dBest) {
                    dBest = dS;
                    iBest = i;
                    bStart = true;
                }
                if (dE < dBest) {
                    dBest = dE;
                    iBest = i;
                    bStart = false;
                }
            }
            // The near end is taken to be the corner already stored, so the far end is the new
            // one. With the last corner at (1,0) and a piece from (1,1) to (1,0), the end is
            // nearest, bStart is false and (1,1) comes next.
            const double* adNext = bStart ? vzPiece[iBest].adEnd : vzPiece[iBest].adStart;
            const Xy zNext{adNext[0], adNext[1]};
            vzPiece.erase(vzPiece.begin() + static_cast<std::ptrdiff_t>(iBest));
            // Coming back to the first corner closes the cell. That point is not stored again, so
            // four sides give four corners, and pieces still in the list are dropped.
            if (st_Dist(zNext.data(), vCell.front().data()) < m_dTol)
                break;
            vCell.push_back(zNext);
        }
        vvCell.push_back(std::move(vCell));
    }
    return vvCell;
}

// Makes one edge for each partition node, in the front-first order of GetInsideCells, and then
// treats all edges together: vertices if asked for, the file, and last ax_dlegal. Errors on single
// edges are reported and the work goes on.
void KBspTree2::DebugBspTreeInQox(const char* acPath, bool bWithVertices)
{
    KXU_GUARD_CLEAR(acDebugName, "partition segments not written", [&] {
        if (m_pRoot == nullptr)
            return;
        _AX_BODY* pzBody = nullptr;
        // A current body is used if there is one. Without one a body has to be added first, and if
        // that fails no edge is made.
        if (ax_GetCurrentBody(&pzBody) != 0 || pzBody == nullptr) {
            if (const int iRc = ax_addbdy(1, -1, -1, &pzBody)) {
                ax_ErrorClear(acDebugName, iRc, "ax_addbdy", __FILE__, __LINE__);
                return;
            }
        }
        std::vector<AX_ELEMENT*> vpzEdge;
        struct Frame {
            KBspNode2* pNode;
            int iState;
        };
        std::vector<Frame> vzStack{Frame{m_pRoot, 0}};
        std::vector<KBspPathStep> vzPath;
        // Two points with the knots 0 0 1 1 describe a straight piece running from parameter 0 to
        // 1.
        const double adKnot[4] = {0, 0, 1, 1};
        while (!vzStack.empty()) {
            Frame& z = vzStack.back();
            KBspNode2* p = z.pNode;
            // Leaves draw nothing, and a null child ends its branch in the same way.
            if (p == nullptr || p->eType != KBSP_NODE_TYPE_PARTITION) {
                vzStack.pop_back();
                continue;
            }
            if (z.iState == 0) {
                z.iState = 1;
                KBspSegment2 zSegment;
                // The segment is fetched before this node's own step is pushed, so vzPath holds
                // just the partition nodes above it.
                GetNodeSegment(p, vzPath, &zSegment);
                // The leaves are recognised by address. Each count runs from 0 to 2, and the value
                // 1 means that exactly one side is such a leaf. With outside in front and inside
                // behind, both counts are 1, giving colour 5 and line type 3.
                const int nOut = (p->pFront == KBspOutsideLeaf()) + (p->pBack == KBspOutsideLeaf());
                const int nIn = (p->pFront == KBspInsideLeaf()) + (p->pBack == KBspInsideLeaf());
                const double adPoint[6] = {zSegment.adStart[0], zSegment.adStart[1], 0,
                                           zSegment.adEnd[0],   zSegment.adEnd[1],   0};
                int iId = 0;
                AX_ELEMENT* pzEdge = nullptr;
                // The id is asked for anew for each edge, since the edge added before has used up
                // the last one.
                int iRc = ax_mxegid2(&iId);
                if (iRc == 0)
                    iRc = ax_AddEdge(iId + 1, 0, 1, 1, nOut == 1 ? ST_COLOR_OUTSIDE_ONE_SIDE : ST_COLOR_OTHER,
                                     nIn == 1 ? ST_LINE_INSIDE_ONE_SIDE : ST_LINE_OTHER, 2, 2, 0, 1, 0, 3, 2, 2,
                                     adKnot, adPoint, nullptr, &pzEdge);
                if (iRc != 0 || pzEdge == nullptr)
                    ax_ErrorClear(acDebugName, iRc, "ax_AddEdge", __FILE__, __LINE__);
                else
                    vpzEdge.push_back(pzEdge);
                vzPath.push_back(KBspPathStep{&p->zLine, true});
                vzStack.push_back(Frame{p->pFront, 0});
            } else if (z.iState == 1) {
                z.iState = 2;
                vzPath.back() = KBspPathStep{&p->zLine, false};
                vzStack.push_back(Frame{p->pBack, 0});
            } else {
                vzPath.pop_back();
                vzStack.pop_back();
            }
        }
        // If the tolerances cannot be read the error is reported and the zeros stay in use.
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            ax_ErrorClear(acDebugName, iRc, "ax_GetTol", __FILE__, __LINE__);
        if (bWithVertices)
            for (AX_ELEMENT* pzEdge : vpzEdge)
                if (const int iRc = ax_CreateVertexForEdge(adTol, pzEdge))
                    ax_ErrorClear(acDebugName, iRc, "ax_CreateVertexForEdge", __FILE__, __LINE__);
        // With no edges the writer is not called at all. A null path is handed on as an empty
        // name.
        if (!vpzEdge.empty())
            if (const int iRc = ax_WriteEntitiesToQOX(static_cast<int>(vpzEdge.size()), vpzEdge.data(),
                                                      acPath != nullptr ? acPath : ""))
                ax_ErrorClear(acDebugName, iRc, "ax_WriteEntitiesToQOX", __FILE__, __LINE__);
        // This comes after the vertices and the file, which still need the edge pointers.
        for (AX_ELEMENT* pzEdge : vpzEdge)
            if (const int iRc = ax_dlegal(pzEdge))
                ax_ErrorClear(acDebugName, iRc, "ax_dlegal", __FILE__, __LINE__);
    });
}

// Turns each cell into a polygon at height 0 and hands them all to the writer at once. vpzOwned
// owns the polygons and vpz lends plain pointers to them. These stay good while vpzOwned grows,
// because only the unique_ptrs move, not the polygons. Without inside cells the writer gets an
// empty list.
void KBspTree2::WriteInsidePolygons(const char* acPath) const
{
    KXU_GUARD_CLEAR("KBspTree2::WriteInsidePolygons", "inside cells not written", [&] {
        std::vector<std::unique_ptr<KPolygon>> vpzOwned;
        std::vector<KPolygon*> vpz;
        for (const std::vector<Xy>& vCell : GetInsideCells()) {
            vpzOwned.push_back(std::make_unique<KPolygon>());
            for (const Xy& p : vCell)
                vpzOwned.back()->m_vPoint.push_back(KPoint3{p[0], p[1], 0});
            vpz.push_back(vpzOwned.back().get());
        }
        ms_WritePolygonsToObj(vpz, acPath != nullptr ? acPath : "");
    });
}

} // namespace vuq
