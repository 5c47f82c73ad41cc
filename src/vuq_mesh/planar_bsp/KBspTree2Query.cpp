// Point, segment and ray queries of the planar tree. They descend on
// explicit stacks; an empty tree is the empty region.
#include "vuq_mesh/planar_bsp/KBspTree2.h"

#include "mox_utility/base/KxuGuard.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vuq {

namespace {

// A segment lying along lines of nested nodes recurses once a line; past
// this depth its midpoint answers for it.
constexpr int ST_MAX_ALONG_DEPTH = 1000;

// Signed distance of p to the line: positive in front (the side the normal points to), negative
// behind. It is a true length only for a unit normal. With normal (1,0) and dD 1, the point (3,0)
// gives 2.
double st_Distance(const KBspLine2& z, const double* p) { return z.adNormal[0] * p[0] + z.adNormal[1] * p[1] - z.dD; }

// Valid for leaves only: a partition node passed here would count as outside.
int st_LeafClass(const KBspNode2* p) { return p->eType == KBSP_NODE_TYPE_INSIDE ? -1 : 1; }

} // namespace

// Returns -1 inside, 1 outside and 0 on the boundary. The optional distance is the smallest
// distance to the line of a node on the path that has an outside leaf as a direct child. It
// measures to infinite lines, not to edges, and stays infinite when the path meets no such node,
// as in an empty or single-leaf tree.
int KBspTree2::ClassifyPoint(double dTol, const double adPoint[2], double* pdDistance) const
{
    return KXU_GUARD("KBspTree2::ClassifyPoint", [&] {
        if (pdDistance != nullptr)
            *pdDistance = std::numeric_limits<double>::infinity();
        const KBspNode2* p = m_pRoot;
        if (p == nullptr)
            return 1;
        while (p->eType == KBSP_NODE_TYPE_PARTITION) {
            const double s = st_Distance(p->zLine, adPoint);
            if (pdDistance != nullptr && (p->pFront->eType == KBSP_NODE_TYPE_OUTSIDE ||
                                          p->pBack->eType == KBSP_NODE_TYPE_OUTSIDE))
                *pdDistance = std::min(*pdDistance, std::fabs(s));
            if (s > dTol) {
                p = p->pFront;
            } else if (s < -dTol) {
                p = p->pBack;
            } else {
                // On the line: the answer of both subtrees when every leaf the
                // point reaches agrees, else the boundary.
                int iCommon = 2;
                // In the triangle (0,0), (4,0), (0,4), the point (6,0) lies on the line y = 0 but
                // past the edge: the back subtree puts it outside the slanted edge and the front
                // leaf is outside too, so the answer is 1. At (2,0) the back subtree ends inside,
                // the two disagree, and the answer is 0. The value 2 in iCommon means that no leaf
                // has been reached yet.
                std::vector<const KBspNode2*> vpStack{p->pFront, p->pBack};
                while (!vpStack.empty()) {
                    const KBspNode2* q = vpStack.back();
                    vpStack.pop_back();
                    if (q->eType != KBSP_NODE_TYPE_PARTITION) {
                        const int iClass = st_LeafClass(q);
                        if (iCommon != 2 && iCommon != iClass)
                            return 0;
                        iCommon = iClass;
                        continue;
                    }
                    const double t = st_Distance(q->zLine, adPoint);
                    if (t > dTol) {
                        vpStack.push_back(q->pFront);
                    } else if (t < -dTol) {
                        vpStack.push_back(q->pBack);
                    } else {
                        // Still on a line further down, so both children must be asked; the order
                        // does not change the result.
                        vpStack.push_back(q->pBack);
                        vpStack.push_back(q->pFront);
                    }
                }
                return iCommon;
            }
        }
        return st_LeafClass(p);
    });
}

void KBspTree2::ClassifySegment(double dTol, const double adStart[2], const double adEnd[2], bool* pbIn, bool* pbOut,
                                bool* pbOn) const
{
    KXU_GUARD("KBspTree2::ClassifySegment", [&] {
        // Cleared before any early return, because the walk below treats an output that is already
        // true as found and would stop looking for it.
        for (bool* pb : {pbIn, pbOut, pbOn})
            if (pb != nullptr)
                *pb = false;
        if (m_pRoot == nullptr) {
            if (pbOut != nullptr)
                *pbOut = true;
            return;
        }
        const double adD[2] = {adEnd[0] - adStart[0], adEnd[1] - adStart[1]};
        double adU[2] = {0, 0};
        const double dLength = hxVecNrm2D(dTol, adD, adU);
        // Too short to have a usable direction, so the start point answers for the whole segment
        // and exactly one item holds.
        if (dLength < dTol) {
            const int iClass = ClassifyPoint(dTol, adStart, nullptr);
            bool* pb = iClass < 0 ? pbIn : (iClass > 0 ? pbOut : pbOn);
            if (pb != nullptr)
                *pb = true;
            return;
        }
        // With a unit direction, t is a length along the segment. The range is cut by dTol at both
        // ends so that an end merely touching an edge is not what decides the answer.
        ClassifySegmentRec(dTol, m_pRoot, adStart, adU, dTol, dLength - dTol, pbIn, pbOut, pbOn);
    });
}

void KBspTree2::ClassifySegmentRec(double dTol, const KBspNode2* pNode, const double adOrigin[2],
                                   const double adDir[2], double dTMin, double dTMax, bool* pbIn, bool* pbOut,
                                   bool* pbOn) const
{
    // The recursion calls ClassifySegmentDepth directly, so this wrapper is entered once for a
    // query and the depth starts at 0.
    KXU_GUARD("KBspTree2::ClassifySegmentRec", [&] {
        ClassifySegmentDepth(dTol, pNode, adOrigin, adDir, dTMin, dTMax, pbIn, pbOut, pbOn, 0);
    });
}

// Walks the pieces of the segment in order of growing t. N is the current subtree and [tMin, tMax]
// the piece that lies in it; vzPending keeps the far sides still to visit, each with the t where
// its piece ends. The walk stops as soon as every requested output is true.
void KBspTree2::ClassifySegmentDepth(double dTol, const KBspNode2* pNode, const double adOrigin[2],
                                     const double adDir[2], double dTMin, double dTMax, bool* pbIn, bool* pbOut,
                                     bool* pbOn, int iDepth) const
{
    // An item is wanted while its output is given and still false; a found
    // item is set at once.
    const auto Wanted = [](const bool* pb) { return pb != nullptr && !*pb; };
    const auto AnyWanted = [&] { return Wanted(pbIn) || Wanted(pbOut) || Wanted(pbOn); };
    const auto Mark = [&](int iClass) {
        bool* pb = iClass < 0 ? pbIn : (iClass > 0 ? pbOut : pbOn);
        if (pb != nullptr)
            *pb = true;
    };
    const auto At = [&](double t, double* adP) {
        adP[0] = adOrigin[0] + t * adDir[0];
        adP[1] = adOrigin[1] + t * adDir[1];
    };
    if (pNode == nullptr || !AnyWanted())
        return;

    std::vector<std::pair<const KBspNode2*, double>> vzPending;
    const KBspNode2* N = pNode;
    double tMin = dTMin;
    double tMax = dTMax;
    double adP[2];
    At(tMin, adP);
    for (;;) {
        bool bNext = false;
        if (N->eType == KBSP_NODE_TYPE_PARTITION) {
            const KBspLine2& zLine = N->zLine;
            const double c = zLine.dD - (zLine.adNormal[0] * adP[0] + zLine.adNormal[1] * adP[1]);
            const KBspNode2* pNear = c > 0 ? N->pBack : N->pFront;
            const KBspNode2* pFar = c > 0 ? N->pFront : N->pBack;
            // adP is the start of the current piece, so this finds a boundary point only where a
            // piece starts on the line of a node below. A plain crossing is not reported as on:
            // the walk has already passed the node of the line it crossed and continues in its far
            // child.
            if (Wanted(pbOn) && std::fabs(c) < dTol) {
                if (ClassifyPoint(dTol, adP, nullptr) == 0)
                    *pbOn = true;
                if (!AnyWanted())
                    return;
            }
            const double d = zLine.adNormal[0] * adDir[0] + zLine.adNormal[1] * adDir[1];
            // d is how fast the signed distance grows along the segment. Near zero the segment is
            // parallel to the line and the division below would be meaningless.
            if (std::fabs(d) > dTol) {
                const double t = (zLine.dD - (zLine.adNormal[0] * adOrigin[0] + zLine.adNormal[1] * adOrigin[1])) / d;
                if (t < tMin) {
                    // The line was crossed before the piece starts, so the whole piece lies on the
                    // side being entered: the front when moving with the normal.
                    N = d > 0 ? N->pFront : N->pBack;
                } else if (t <= tMax) {
                    // The old tMax must be saved before it is overwritten, as it ends the far
                    // piece. For (-1,1) to (5,1) in the triangle above, the slanted edge is met at
                    // t = 4: the front waits with its end near 6, and the back goes on with the
                    // piece up to 4.
                    vzPending.emplace_back(pFar, tMax);
                    tMax = t;
                    N = pNear;
                } else {
                    N = d > 0 ? N->pBack : N->pFront;
                }
            } else if (std::fabs(c) >= dTol) {
                N = pNear;
            } else {
                // Along the line: both sides hold a part of the piece.
                if (iDepth >= ST_MAX_ALONG_DEPTH) {
                    // Ends the recursion for deeply nested lines at the cost of detail: a single
                    // class is recorded for the whole piece.
                    double adM[2];
                    At((tMin + tMax) / 2, adM);
                    Mark(ClassifyPoint(dTol, adM, nullptr));
                } else {
                    // The call has its own pending stack, so the pieces waiting at this level are
                    // untouched. Outputs already found are passed as null, and the front is
                    // skipped when the back has answered everything.
                    ClassifySegmentDepth(dTol, N->pBack, adOrigin, adDir, tMin, tMax, Wanted(pbIn) ? pbIn : nullptr,
                                         Wanted(pbOut) ? pbOut : nullptr, Wanted(pbOn) ? pbOn : nullptr,
                                         iDepth + 1);
                    if (AnyWanted())
                        ClassifySegmentDepth(dTol, N->pFront, adOrigin, adDir, tMin, tMax,
                                             Wanted(pbIn) ? pbIn : nullptr, Wanted(pbOut) ? pbOut : nullptr,
                                             Wanted(pbOn) ? pbOn : nullptr, iDepth + 1);
                }
                if (!AnyWanted())
                    return;
                bNext = true;
            }
        } else {
            const bool bOut = N->eType == KBSP_NODE_TYPE_OUTSIDE;
            // The leaf alone cannot tell a piece running along an edge from one beside it, so the
            // midpoint is classified again from the root. While pbOn is wanted this happens at
            // every leaf; otherwise only where the leaf's own kind is still wanted.
            if (Wanted(pbOn) || (bOut && Wanted(pbOut)) || (!bOut && Wanted(pbIn))) {
                double adM[2];
                At((tMin + tMax) / 2, adM);
                Mark(ClassifyPoint(dTol, adM, nullptr));
            }
            if (!AnyWanted())
                return;
            bNext = true;
        }
        if (bNext) {
            if (vzPending.empty())
                return;
            // The next piece starts where this one ended. The last entry pushed is the nearest
            // one, which keeps the pieces in order.
            tMin = tMax;
            N = vzPending.back().first;
            tMax = vzPending.back().second;
            vzPending.pop_back();
            // The side tests above measure from adP, so it has to follow the new start.
            At(tMin, adP);
        }
    }
}

// Finds the first t in [dTMin, dTMax] at which the ray is in an inside leaf, visiting pieces from
// near to far. The parameter t counts in multiples of adDir, which need not have unit length. The
// output *pdT is written on a hit only.
bool KBspTree2::RayIntersect(const double adOrigin[2], const double adDir[2], double dTMin, double dTMax,
                             double* pdT) const
{
    return KXU_GUARD("KBspTree2::RayIntersect", [&] {
        if (m_pRoot == nullptr)
            return false;
        // One fixed start serves all nodes: where a line is crossed within the current piece, the
        // ray's start and the piece's start lie on the same side of it.
        const double adP0[2] = {adOrigin[0] + dTMin * adDir[0], adOrigin[1] + dTMin * adDir[1]};
        std::vector<std::pair<const KBspNode2*, double>> vzPending;
        const KBspNode2* N = m_pRoot;
        double tMin = dTMin;
        double tMax = dTMax;
        for (;;) {
            if (N->eType == KBSP_NODE_TYPE_PARTITION) {
                const KBspLine2& zLine = N->zLine;
                const double c = zLine.dD - (zLine.adNormal[0] * adP0[0] + zLine.adNormal[1] * adP0[1]);
                const KBspNode2* pNear = c > 0 ? N->pBack : N->pFront;
                const KBspNode2* pFar = c > 0 ? N->pFront : N->pBack;
                const double d = zLine.adNormal[0] * adDir[0] + zLine.adNormal[1] * adDir[1];
                if (std::fabs(d) > 1e-12) {
                    const double t =
                        (zLine.dD - (zLine.adNormal[0] * adOrigin[0] + zLine.adNormal[1] * adOrigin[1])) / d;
                    if (t < tMin) {
                        N = d > 0 ? N->pFront : N->pBack;
                    } else if (t > tMax) {
                        N = d > 0 ? N->pBack : N->pFront;
                    } else {
                        // From (-2,1) along (1,0) in the triangle (0,0), (4,0), (0,4), the slanted
                        // edge splits at t = 5 and then x = 0 at t = 2. The outside piece up to 2
                        // comes first; the inside piece popped next starts at 2, which is the
                        // result.
                        vzPending.emplace_back(pFar, tMax);
                        tMax = t;
                        N = pNear;
                    }
                } else {
                    // Along a parallel ray the signed distance does not change, so one side holds
                    // all of it. A ray lying exactly on the line has c = 0 and goes to the front.
                    N = pNear;
                }
            } else if (N->eType == KBSP_NODE_TYPE_INSIDE) {
                // The start of the first inside piece is the entry point; a ray that begins inside
                // reports dTMin.
                if (pdT != nullptr)
                    *pdT = tMin;
                return true;
            } else {
                if (vzPending.empty())
                    return false;
                tMin = tMax;
                N = vzPending.back().first;
                tMax = vzPending.back().second;
                vzPending.pop_back();
            }
        }
    });
}

} // namespace vuq
