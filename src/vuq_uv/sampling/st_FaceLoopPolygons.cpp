#include "vuq_uv/sampling/st_FaceLoopPolygons.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>

namespace vuq_sampling {

namespace {

const int AX_SAMPLES_PER_SPAN = 8;

std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    std::vector<AX_ELEMENT*> v;
    if (ax_GetAllElement(pzParent, iListType, &n, &apz) == 0 && apz != nullptr)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

} // namespace

// A loop as the polygon of its 2D curves in loop order; each vertex keeps
// its curve and parameter so a crossing can be refined on the curve.

// 1 a UV curve without 2D curve, 2 evaluation.
int st_LoopPolygonOf(const double adTol[3], AX_ELEMENT* pzLoop, st_LoopPolygon* pvPolygon)
{
    pvPolygon->clear();
    for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC)) {
        int iStatus = 0, iDir = 1;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr)
            return 1;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            return 1;
        std::vector<double> vt;
        for (int i = pz2D->mord - 1; i < pz2D->ncpnt; ++i) {
            const double a = pz2D->knot[i], b = pz2D->knot[i + 1];
            if (b - a <= adTol[1])
                continue;
            for (int j = 0; j < AX_SAMPLES_PER_SPAN; ++j)
                vt.push_back(a + (b - a) * j / AX_SAMPLES_PER_SPAN);
        }
        vt.push_back(pz2D->knot[pz2D->ncpnt]);
        if (iDir == -1)
            std::reverse(vt.begin(), vt.end());
        vt.pop_back(); // the next UV curve starts there
        for (double t : vt) {
            double ad[3] = {0, 0, 0};
            if (ax_gtptvc(adTol, 0, t, pz2D, ad, nullptr, nullptr) != 0)
                return 2;
            pvPolygon->push_back({{ad[0], ad[1]}, pz2D, t});
        }
    }
    return 0;
}

// The crossings of the line (coordinate iDir of a point) = dValue with the
// polygon's sides, each side counted on a half-open rule so a vertex on the
// line counts once; a crossing between two samples of one curve is refined
// on the curve by bisection.
int st_LoopCrossings(const double adTol[3], const st_LoopPolygon& vP, int iDir, double dValue,
                     std::vector<double>* pvHits)
{
    const int c = iDir == 0 ? 0 : 1;
    for (size_t i = 0; i < vP.size(); ++i) {
        const st_LoopVertex& a = vP[i];
        const st_LoopVertex& b = vP[(i + 1) % vP.size()];
        if ((a.ad[c] > dValue) == (b.ad[c] > dValue))
            continue;
        double w = a.ad[1 - c] + (b.ad[1 - c] - a.ad[1 - c]) * (dValue - a.ad[c]) / (b.ad[c] - a.ad[c]);
        if (a.pz == b.pz) {
            double ta = a.t, tb = b.t, dA = a.ad[c] - dValue;
            double ad[3] = {0, 0, 0};
            for (int it = 0; it < 60; ++it) {
                const double tm = 0.5 * (ta + tb);
                if (ax_gtptvc(adTol, 0, tm, a.pz, ad, nullptr, nullptr) != 0)
                    return 1;
                if ((ad[c] - dValue > 0) == (dA > 0))
                    ta = tm;
                else
                    tb = tm;
            }
            w = ad[1 - c];
        }
        pvHits->push_back(w);
    }
    return 0;
}

// Even-odd point-in-face over the loop polygons, for lines whose crossings
// could not be paired.
bool st_InsideFace(const std::vector<st_LoopPolygon>& vLoops, double u, double v)
{
    bool bInside = false;
    for (const st_LoopPolygon& zLoop : vLoops)
        for (size_t i = 0, j = zLoop.size() - 1; i < zLoop.size(); j = i++) {
            const double* a = zLoop[i].ad;
            const double* b = zLoop[j].ad;
            if ((a[1] > v) != (b[1] > v) && u < (b[0] - a[0]) * (v - a[1]) / (b[1] - a[1]) + a[0])
                bInside = !bInside;
        }
    return bInside;
}

int st_FacePolygons(const double adTol[3], AX_ELEMENT* pzFace, std::vector<st_LoopPolygon>* pvLoops)
{
    pvLoops->clear();
    for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP)) {
        st_LoopPolygon z;
        if (int iRc = st_LoopPolygonOf(adTol, pzLoop, &z); iRc != 0)
            return iRc;
        pvLoops->push_back(z);
    }
    return 0;
}

} // namespace vuq_sampling
