/*
 * Decides whether two meshes come close, cross or overlap, and keeps the uv pairs where they do.
 * Each mesh is unpacked into triangles with corners, uv values and a box. Boxes thin out the
 * pairs, the distance routine measures the rest, and its triangle-local points become uv
 * candidates, which a validity test may filter before the check mode decides. The surface lookup,
 * the point and normal evaluation and the point distance are separate helpers that the mesh test
 * does not use.
 */
#include "vuq_topology/face_shell_check/st_FaceInterferenceSupport.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/check/gm_CalcDistBetweenTwoTriangles.h"
#include "vuq_geometry/check/mesh/gm_CalcMMBoxFromMesh.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/utility/gm_CalcIntAreaOf2Triangles.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_box.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace st_interfere {

namespace {

const char* const NAME = "st_CheckMeshesInterfere";
// A pair of triangles overlaps when the area they share exceeds this.
constexpr double MIN_OVERLAP_AREA = 0.01;

enum : int {
    AX_RC_DATA_WITHOUT_DISTANCE = 4,
    AX_RC_MODE2_WITHOUT_DISTANCE = 5,
    AX_RC_BOX = 11,
    AX_RC_MESH = 12,
    AX_RC_ALLOC = 21,
    AX_RC_DISTANCE = 31,
    AX_RC_VALIDITY = 41
};

// Corners, corner uv values and box of one triangle.
struct Triangle {
    double adCorner[9];
    double adUv[6];
    double adBox[6];
};

// Copies the data out of the shared point arrays once, so that the pair loop needs no index
// lookups. A mesh without polygons leaves the vector as it came and succeeds. Each index is
// checked before it is used to read a point.
int st_Triangles(const AX_MESH* pz, std::vector<Triangle>* pv)
{
    if (pz->nPolygon <= 0)
        return 0;
    if (pz->adPoint == nullptr || pz->adUV == nullptr || pz->aiPolygon == nullptr)
        return ax_Fail(NAME, AX_RC_MESH, "mesh without points or uv values");
    try {
        pv->resize(static_cast<size_t>(pz->nPolygon));
    } catch (const std::bad_alloc&) {
        return ax_Fail(NAME, AX_RC_ALLOC, "std::bad_alloc");
    }
    for (int i = 0; i < pz->nPolygon; ++i) {
        Triangle& t = (*pv)[static_cast<size_t>(i)];
        for (int k = 0; k < 3; ++k) {
            const int iPoint = pz->aiPolygon[3 * i + k];
            if (iPoint < 0 || iPoint >= pz->nPoint)
                return ax_Fail(NAME, AX_RC_MESH, "Invalid index");
            std::copy(pz->adPoint + 3 * iPoint, pz->adPoint + 3 * iPoint + 3, t.adCorner + 3 * k);
            std::copy(pz->adUV + 2 * iPoint, pz->adUV + 2 * iPoint + 2, t.adUv + 2 * k);
        }
        hxBoxPnt(3, reinterpret_cast<const double(*)[3]>(t.adCorner), t.adBox);
    }
    return 0;
}

// The uv value at triangle-local (s, t).
void st_UvAt(const Triangle& z, const double* st, double adUv[2])
{
    // Corner 0 plus s times the side to corner 1 plus t times the side to corner 2. With u values
    // 0, 2 and 4 at the corners, s = 0.5 and t = 0.25 give u = 0 + 1 + 1 = 2.
    for (int k = 0; k < 2; ++k)
        adUv[k] = z.adUv[k] + st[0] * (z.adUv[2 + k] - z.adUv[k]) + st[1] * (z.adUv[4 + k] - z.adUv[k]);
}

// The candidates that are real interferences replace the list; when none
// is, their mean alone when it is; else the list is emptied.
int st_CheckValidityOfInterferingPoints(const double adTol[3], double d, int bRough, double dNearEdge,
                                        const TempDataFor2Faces* pzData, const KtpEdgeSamples* pzSamples,
                                        Candidates* pz)
{
    static const char* const acName = "st_CheckValidityOfInterferingPoints";
    // Collected apart because the loop still reads the old list; the caller's list is replaced
    // only at the end, so a failure leaves it unchanged.
    Candidates zValid;
    double adMeanA[2] = {0, 0}, adMeanB[2] = {0, 0};
    for (int i = 0; i < pz->n; ++i) {
        int bValid = 1;
        if (const int iRc = ax_CheckValidityOfInterferingPoint(adTol, d, bRough, dNearEdge, pzData, pzSamples,
                                                               pz->adUvA[i], pz->adUvB[i], &bValid))
            return ax_Fail(acName, iRc, "ax_CheckValidityOfInterferingPoint");
        if (bValid != 0)
            zValid.Add(pz->adUvA[i], pz->adUvB[i]);
        // The mean takes in every candidate, valid or not, as it is used only when none was valid.
        // Two candidates with u 0.2 and 0.6 give 0.1 + 0.3 = 0.4.
        for (int k = 0; k < 2; ++k) {
            adMeanA[k] += pz->adUvA[i][k] / pz->n;
            adMeanB[k] += pz->adUvB[i][k] / pz->n;
        }
    }
    // A single candidate is its own mean and has already been refused, so the second test needs at
    // least two.
    if (zValid.n == 0 && pz->n > 1) {
        int bValid = 1;
        if (const int iRc = ax_CheckValidityOfInterferingPoint(adTol, d, bRough, dNearEdge, pzData, pzSamples,
                                                               adMeanA, adMeanB, &bValid))
            return ax_Fail(acName, iRc, "ax_CheckValidityOfInterferingPoint");
        if (bValid != 0)
            zValid.Add(adMeanA, adMeanB);
    }
    *pz = zValid;
    return 0;
}

} // namespace

// A null face and a failed lookup both give null, which Evaluate in turn answers with false, so
// the result can be passed on unchecked.
NF_SURFACE* SurfaceOf(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (pzFace == nullptr || ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0)
        return nullptr;
    return pz;
}

// First derivatives are requested only when a normal is wanted. The length handed out is that of
// du x dv before normalising, so a caller can recognise a degenerate point; it stays unset when no
// normal is asked for or the evaluation fails.
bool Evaluate(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], double adPoint[3],
              double adNormal[3], double* pdNormalLength)
{
    double adSu[3] = {0, 0, 0}, adSv[3] = {0, 0, 0};
    if (pzSurface == nullptr ||
        ax_sfvect(adTol, adNormal != nullptr ? 1 : 0, adUv[0], adUv[1], pzSurface, adPoint, adSu, adSv) != 0)
        return false;
    if (adNormal == nullptr)
        return true;
    const double n[3] = {adSu[1] * adSv[2] - adSu[2] * adSv[1], adSu[2] * adSv[0] - adSu[0] * adSv[2],
                         adSu[0] * adSv[1] - adSu[1] * adSv[0]};
    const double dLen = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (pdNormalLength != nullptr)
        *pdNormalLength = dLen;
    // Dividing by a length near zero would give a meaningless direction. Such a point gets a zero
    // normal and still counts as evaluated.
    for (int k = 0; k < 3; ++k)
        adNormal[k] = dLen > adTol[1] ? n[k] / dLen : 0.0;
    return true;
}

double Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The pairs of triangles are tried in mesh order, A's outside; boxes first,
// so that the exact distance is measured only where it can matter. The
// first interfering pair ends the search; otherwise the nearest pair is
// kept. With d < 0 there is no distance limit and nothing interferes by
// closeness alone: the nearest pair and its distance are the answer.
int CheckMeshesInterfere(const double adTol[3], double d, const double adMeshTol[2], double dNearEdge,
                         const AX_MESH* pzA, const AX_MESH* pzB, int bRough, int iCheckMode,
                         const TempDataFor2Faces* pzData, const KtpEdgeSamples* pzSamples, MeshResult* pzResult)
{
    *pzResult = MeshResult{};
    // A negative w stands for "no limit" from here on and switches off the box tests below.
    double w = -1.0;
    if (d < 0) {
        if (pzData != nullptr)
            return ax_Fail(NAME, AX_RC_DATA_WITHOUT_DISTANCE, "invalid input (dTolChk<0 && pzData!=NULL)");
        if (iCheckMode == 2)
            return ax_Fail(NAME, AX_RC_MODE2_WITHOUT_DISTANCE, "invalid input (dTolChk<0 && iCheckMode==2)");
    } else {
        // A rough test widens the limit by twice the first mesh tolerance: d = 0.1 with 0.05 gives
        // 0.2. The validity test further down still receives the unwidened d.
        w = bRough != 0 ? 2.0 * adMeshTol[0] + d : d;
    }

    double adBoxA[6], adBoxB[6];
    const int iBoxA = gm_CalcMMBoxFromMesh(pzA, adBoxA);
    const int iBoxB = gm_CalcMMBoxFromMesh(pzB, adBoxB);
    if (iBoxA > 0 || iBoxB > 0)
        return ax_Fail(NAME, AX_RC_BOX, "gm_CalcMMBoxFromMesh");
    // A mesh without points has nothing to interfere with.
    if (iBoxA < 0 || iBoxB < 0)
        return 0;
    if (w >= 0 && hxBoxInt(w, adBoxA, adBoxB) == 0)
        return 0;

    std::vector<Triangle> vA, vB;
    if (const int iRc = st_Triangles(pzA, &vA))
        return iRc;
    if (const int iRc = st_Triangles(pzB, &vB))
        return iRc;

    // Nearest points of pairs that do not cross matter only for the corner
    // test with common neighbouring faces.
    const int bSecondPair = pzData != nullptr && pzData->nCommonFace > 0 ? 1 : 0;
    // The area calculation gets the first tolerance in place of a limit of 0.
    const double dOffset = w > 0 ? w : adTol[0];
    for (const Triangle& a : vA) {
        for (const Triangle& b : vB) {
            // Pairs dropped here are never recorded, so with a limit set the result can come back
            // with bRecorded false.
            if (w >= 0 && hxBoxInt(w, a.adBox, b.adBox) == 0)
                continue;
            int nPair = 0, iWithin = 0, iCross = 0;
            double adPairA[4] = {0, 0, 0, 0}, adPairB[4] = {0, 0, 0, 0}, dDist = 0;
            if (gm_CheckDistBetweenTwoTriangles3(w, a.adCorner, b.adCorner, bSecondPair, &nPair, adPairA, adPairB,
                                                 &dDist, &iWithin, &iCross) != 0)
                return ax_Fail(NAME, AX_RC_DISTANCE, "gm_CheckDistBetweenTwoTriangles3");
            // The routine's own flag is used only for a positive limit. At w = 0 the triangles
            // must touch, and without a limit this is false for every pair.
            const bool bWithin = w > 0 ? iWithin != 0 : (w == 0 && dDist <= 0.0);
            if (w > 0 && !bWithin)
                continue;
            Candidates zCandidates;
            // The pair arrays have room for two (s, t) points each, hence the bound of 2 beside
            // nPair.
            for (int k = 0; k < nPair && k < 2; ++k) {
                double adUvA[2], adUvB[2];
                st_UvAt(a, adPairA + 2 * k, adUvA);
                st_UvAt(b, adPairB + 2 * k, adUvB);
                zCandidates.Add(adUvA, adUvB);
            }
            // A pair whose candidates are all refused is skipped entirely, so it cannot become the
            // nearest pair either.
            if (bWithin && zCandidates.n > 0 && pzData != nullptr) {
                if (st_CheckValidityOfInterferingPoints(adTol, d, bRough, dNearEdge, pzData, pzSamples,
                                                        &zCandidates) != 0)
                    return ax_Fail(NAME, AX_RC_VALIDITY, "st_CheckValidityOfInterferingPoints");
                if (zCandidates.n == 0)
                    continue;
            }
            bool bInterfere = false;
            // Mode 1 accepts crossing triangles only, and a pair that does not cross is not
            // recorded even as the nearest. The crossing decides by itself, so this mode can find
            // an interference without a distance limit.
            if (iCheckMode == 1) {
                if (iCross == 0)
                    continue;
                bInterfere = true;
            } else if (iCheckMode == 2) {
                double dArea = 0.0;
                // A failed area calculation counts as no overlap and does not end the search; only
                // positive codes are logged. A shared area of 0.005 is too small to interfere, one
                // of 0.02 is enough if the pair is also within the limit.
                if (const int iRc = gm_CalcIntAreaOf2Triangles(adTol, dOffset, a.adCorner, b.adCorner, &dArea)) {
                    if (iRc > 0)
                        ax_Warn(NAME, iRc, "gm_CalcIntAreaOf2Triangles");
                    dArea = 0.0;
                }
                bInterfere = bWithin && dArea > MIN_OVERLAP_AREA;
            } else {
                bInterfere = bWithin;
            }
            // An interfering pair replaces the record even when an earlier pair was nearer.
            // Otherwise the comparison is strict, so among distances 0.4, 0.2 and 0.2 the second
            // pair is kept.
            if (bInterfere || !pzResult->bRecorded || dDist < pzResult->dDist) {
                pzResult->bRecorded = true;
                pzResult->dDist = dDist;
                pzResult->zCandidates = zCandidates;
            }
            if (bInterfere) {
                pzResult->bInterfere = 1;
                return 0;
            }
        }
    }
    return 0;
}

} // namespace st_interfere
