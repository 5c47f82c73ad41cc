// Debug output of the planar tree: the cells of its inside leaves written
// as polygons.
#include "vuq_mesh/planar_bsp/KBspTree2.h"

#include "vuq_mesh/polygon/KPolygon.h"
#include "vuq_mesh/polygon/KPolygonFile.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vuq {

namespace {

double st_Dist(const double* a, const double* b) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

} // namespace

std::vector<std::vector<KBspTree2::Xy>> KBspTree2::GetInsideCells() const
{
    std::vector<std::vector<Xy>> vvCell;
    if (m_pRoot == nullptr)
        return vvCell;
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
                z.iState = 1;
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
            continue;
        }
        vzStack.pop_back();
        if (p->eType != KBSP_NODE_TYPE_INSIDE)
            continue;
        // The sides of the cell: each path line clipped to the cell.
        std::vector<KBspSegment2> vzPiece;
        for (const KBspPathStep& zStep : vzPath) {
            bool bGone = false;
            const KBspSegment2 zPiece = ClipSegmentByPath(GetLineSegment(*zStep.pLine), vzPath.data(),
                                                          vzPath.data() + vzPath.size(), &bGone);
            if (!bGone)
                vzPiece.push_back(zPiece);
        }
        if (vzPiece.size() <= 2)
            continue;
        // Chained from the first piece, always on to the nearest end.
        std::vector<Xy> vCell{Xy{vzPiece[0].adStart[0], vzPiece[0].adStart[1]},
                              Xy{vzPiece[0].adEnd[0], vzPiece[0].adEnd[1]}};
        vzPiece.erase(vzPiece.begin());
        while (!vzPiece.empty()) {
            const double* adLast = vCell.back().data();
            size_t iBest = 0;
            bool bStart = true;
            double dBest = HUGE_VAL;
            for (size_t i = 0; i < vzPiece.size(); ++i) {
                const double dS = st_Dist(vzPiece[i].adStart, adLast);
                const double dE = st_Dist(vzPiece[i].adEnd, adLast);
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
            const double* adNext = bStart ? vzPiece[iBest].adEnd : vzPiece[iBest].adStart;
            const Xy zNext{adNext[0], adNext[1]};
            vzPiece.erase(vzPiece.begin() + static_cast<std::ptrdiff_t>(iBest));
            if (st_Dist(zNext.data(), vCell.front().data()) < m_dTol)
                break;
            vCell.push_back(zNext);
        }
        vvCell.push_back(std::move(vCell));
    }
    return vvCell;
}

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
