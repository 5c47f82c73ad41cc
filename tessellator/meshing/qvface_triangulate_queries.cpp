/*
 * Answers questions about a face's loops and its grid of uv nodes without changing either. Loop 0
 * bounds the face and the later loops are holes, so a point is inside when it is in loop 0 and in
 * no other. A grid node leads to its patch by a binary search over the patches, and the patch's
 * outline is then walked along the grid. The cone test stands apart and works on the points it is
 * given. Failures go to PassOn with the method's name and place.
 */
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"

#include <cmath>

namespace QvTess {

// A face without loops contains nothing. The outer loop is asked first, so a point outside it
// costs no test of the holes.
bool CQvFace::InAreaCk(double u, double v)
{
    try {
        if (m_nLoops < 1 || !m_pLoops[0].InAreaCk(u, v))
            return false;
        for (int32_t i = 1; i < m_nLoops; ++i)
            if (m_pLoops[i].InAreaCk(u, v))
                return false;
        return true;
    } catch (...) {
        PassOn("CQvFace::InAreaCk", __FILE__, __LINE__);
    }
}

bool CQvFace::IntersectBoundaryNotAtEnds(int32_t iA, int32_t iB)
{
    try {
        for (int32_t i = 0; i < m_nLoops; ++i)
            if (m_pLoops[i].IntersectBoundaryNotAtEnds(iA, iB))
                return true;
        return false;
    } catch (...) {
        PassOn("CQvFace::IntersectBoundaryNotAtEnds", __FILE__, __LINE__);
    }
}

// The two points need not be neighbours; it is enough that one uv edge holds both. A corner
// belongs to two edges, so it matches points on either. Equal indices give true when the point is
// on an edge at all.
bool CQvFace::IsOnTheSameEdge(int32_t iA, int32_t iB)
{
    try {
        for (int32_t i = 0; i < m_nLoops; ++i) {
            for (const CQvUvEdge& e : m_pLoops[i].m_uvEdges) {
                bool bA = false, bB = false;
                for (const TessPoint& p : e.m_tessPoints) {
                    bA = bA || p.iFaceUv == iA;
                    bB = bB || p.iFaceUv == iB;
                }
                if (bA && bB)
                    return true;
            }
        }
        return false;
    } catch (...) {
        PassOn("CQvFace::IsOnTheSameEdge", __FILE__, __LINE__);
    }
}

int32_t CQvFace::GetNumLinearEdges()
{
    try {
        int32_t n = 0;
        for (int32_t i = 0; i < m_nLoops; ++i)
            n += m_pLoops[i].GetNumLinearEdges();
        return n;
    } catch (...) {
        PassOn("CQvFace::GetNumLinearEdges", __FILE__, __LINE__);
    }
}

// Patches must ascend by first corner. With first corners 0, 2 and 6, a search for 5 tries 2, then
// 6, and ends with null. On a miss the class is 0 and the row and column keep the caller's values.
UvPatch* CQvFace::GetRect(int32_t iFirstCorner, int32_t& iRow, int32_t& iColumn, int32_t& iClass)
{
    try {
        iClass = 0;
        int32_t lo = 0, hi = m_nPatches - 1;
        while (lo <= hi) {
            const int32_t mid = lo + (hi - lo) / 2;
            UvPatch& z = m_pPatches[mid];
            if (z.iFirstPnt == iFirstCorner) {
                iRow = z.iRow;
                iColumn = z.iCol;
                iClass = z.iClass;
                return &z;
            }
            if (z.iFirstPnt < iFirstCorner)
                lo = mid + 1;
            else
                hi = mid - 1;
        }
        return nullptr;
    } catch (...) {
        PassOn("CQvFace::GetRect", __FILE__, __LINE__);
    }
}

// The caller's buffer needs 2 * (m_nGridU + m_nGridV) entries. A missing node or a node that
// starts no patch gives null; a patch of class 0 is returned, but with an empty outline.
UvPatch* CQvFace::GetRectPatch(int32_t iRow, int32_t iColumn, int32_t& iClass, int32_t& nCount, int32_t* piOutline)
{
    try {
        nCount = 0;
        iClass = 0;
        if (m_ppUvGrid == nullptr || iRow < 0 || iRow >= m_nGridU || iColumn < 0 || iColumn >= m_nGridV)
            throw QV_ERR_INTERNAL;
        const int32_t iFirst = m_ppUvGrid[iRow][iColumn];
        if (iFirst < 0)
            return nullptr;
        int32_t iRow2 = -1, iCol2 = -1;
        UvPatch* pzPatch = GetRect(iFirst, iRow2, iCol2, iClass);
        if (pzPatch == nullptr || iClass == 0) {
            iClass = 0;
            return pzPatch;
        }
        // The patch stores only its opposite corner, which must lie in the grid and not before the
        // first one, or the walk would leave the rows.
        if (iRow2 < iRow || iRow2 >= m_nGridU || iCol2 < iColumn || iCol2 >= m_nGridV)
            throw QV_ERR_INTERNAL;
        const int32_t nRoom = 2 * (m_nGridU + m_nGridV);
        // Missing nodes are left out and the walk goes on, so neighbours in the outline may be
        // several grid steps apart.
        auto take = [&](int32_t r, int32_t c) {
            const int32_t k = m_ppUvGrid[r][c];
            if (k < 0)
                return false;
            if (nCount >= nRoom)
                throw QV_ERR_INTERNAL;
            piOutline[nCount++] = k;
            return true;
        };
        // Down the first column, along the last row to the opposite corner,
        // up the last column and back along the first row.
        take(iRow, iColumn);
        for (int32_t r = iRow + 1; r <= iRow2; ++r)
            take(r, iColumn);
        for (int32_t c = iColumn + 1; c <= iCol2; ++c)
            take(iRow2, c);
        // Checked before the way back: a patch with a single row or column would list its nodes
        // twice, and one without its opposite corner has no usable outline.
        if (iCol2 <= iColumn || iRow2 <= iRow || m_ppUvGrid[iRow2][iCol2] < 0)
            throw QV_ERR_INTERNAL;
        // This leg starts one row above the corner and the next ends one column short of the
        // start, so no node is listed twice.
        for (int32_t r = iRow2 - 1; r >= iRow; --r)
            take(r, iCol2);
        for (int32_t c = iCol2 - 1; c >= iColumn + 1; --c)
            take(iRow, c);
        return pzPatch;
    } catch (...) {
        PassOn("CQvFace::GetRectPatch", __FILE__, __LINE__);
    }
}

// Tells whether the target lies between the two sides at the apex. With next (1, 0), prev (0, 1)
// and target (1, 1), the cross products are about 0.71, 0.71 and -1; only one is within the limit,
// so an outer corner gives true. Swapping next and prev needs bInner for the same answer.
bool CQvFace::InCone(int32_t n, const double (*adUv)[2], int32_t iApex, int32_t iPrev, int32_t iNext,
                     int32_t iTarget, bool bInner, double dTol)
{
    try {
        const auto bad = [n](int32_t i) { return i < 0 || i >= n; };
        if (adUv == nullptr || bad(iApex) || bad(iPrev) || bad(iNext) || bad(iTarget))
            throw QV_ERR_INTERNAL;
        const double dZero = Body().m_dTolZero;
        const auto dir = [&](int32_t i, double d[2]) {
            d[0] = adUv[i][0] - adUv[iApex][0];
            d[1] = adUv[i][1] - adUv[iApex][1];
            const double dLen = std::hypot(d[0], d[1]);
            if (dLen > dZero) {
                d[0] /= dLen;
                d[1] /= dLen;
            } else {
                d[0] = d[1] = 0.0;
            }
            // Directions almost parallel to an axis are made exactly parallel, so tiny noise can't
            // put a target on the wrong side. A point on the apex keeps the direction (0, 0).
            if (std::fabs(d[0]) <= 1e-5)
                d[0] = 0.0;
            else if (std::fabs(d[1]) <= 1e-5)
                d[1] = 0.0;
        };
        double dn[2], dp[2], dt[2];
        dir(iNext, dn);
        dir(iPrev, dp);
        dir(iTarget, dt);
        const auto cross = [](const double* a, const double* b) { return a[0] * b[1] - a[1] * b[0]; };
        // The sign decides what happens to a cross product of 0: it counts as held for an outer
        // corner and not for an inner one. A target along a side is then outside the cone in both
        // cases.
        const double dLimit = bInner ? -dTol : dTol;
        const int nHold = (cross(dn, dt) <= dLimit) + (cross(dt, dp) <= dLimit) + (cross(dp, dn) <= dLimit);
        return nHold >= 2 ? bInner : !bInner;
    } catch (...) {
        PassOn("CQvFace::InCone", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
