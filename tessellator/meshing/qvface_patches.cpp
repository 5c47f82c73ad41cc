/*
 * Works out the u and v parameters of a face's grid before triangulation. CreateUvPatches has the
 * surface cut to the outer loop's box by GetReducedSurface, has the result split into patches, and
 * collects the parameters of all patches in one set from which AllocUvGrid is called.
 * GetReducedSurface also leaves the control net sizes and the parameter ranges in the face's
 * members. SetUVScale reads these together with the grid counts, so its weighting takes effect
 * only once a grid exists.
 */
#include "tessellator/meshing/qvface.h"

#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/evaluation/ev_surface_split.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvconvert.h"
#include "tessellator/meshing/qvloop.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include <algorithm>

namespace QvTess {

namespace {

// The kind code of a surface type and its closed directions.
int32_t st_KindOf(int32_t iType, bool bClosedU, bool bClosedV)
{
    // Per type: open, closed in u, closed in v only.
    const auto Three = [&](int32_t iOpen) { return bClosedU ? iOpen + 1 : bClosedV ? iOpen + 2 : iOpen; };
    // Per type: open, closed in u only, closed in v only, closed in both.
    const auto Four = [&](int32_t iOpen) {
        // The offsets rely on the kind codes of a type being consecutive in the order open, closed
        // in u, closed in v, closed in both. Inserting or reordering codes breaks this arithmetic
        // without a compile error.
        return bClosedU && bClosedV ? iOpen + 3 : bClosedU ? iOpen + 1 : bClosedV ? iOpen + 2 : iOpen;
    };
    // Planes and unlisted types ignore the closed flags. A cylinder closed in u becomes
    // QV_KIND_CYLINDER + 1.
    switch (iType) {
    case NF_TYPE_PLANE:
        return QV_KIND_PLANE;
    case NF_TYPE_CYLINDER:
        return Three(QV_KIND_CYLINDER);
    case NF_TYPE_CONE:
        return Three(QV_KIND_CONE);
    case NF_TYPE_SPHERE:
        return Three(QV_KIND_SPHERE);
    case NF_TYPE_TORUS:
        return Four(QV_KIND_TORUS);
    case NF_TYPE_REVOLUTION:
        return Four(QV_KIND_REVOLUTION);
    case NF_TYPE_TABCYL:
        return Three(QV_KIND_TABULATED);
    default:
        return QV_KIND_GENERAL;
    }
}

// A kind closed in u falls back to its form open in u.
int32_t st_OpenInU(int32_t iKind)
{
    // Kinds that are not closed in u pass through unchanged, so the caller need not test the kind
    // first.
    switch (iKind) {
    case QV_KIND_SPHERE_CLOSED_U:
        return QV_KIND_SPHERE;
    case QV_KIND_TORUS_CLOSED_U:
        return QV_KIND_TORUS;
    case QV_KIND_TORUS_CLOSED_UV:
        return QV_KIND_TORUS_CLOSED_V;
    case QV_KIND_CYLINDER_CLOSED_U:
        return QV_KIND_CYLINDER;
    case QV_KIND_CONE_CLOSED_U:
        return QV_KIND_CONE;
    case QV_KIND_REVOLUTION_CLOSED_U:
        return QV_KIND_REVOLUTION;
    case QV_KIND_REVOLUTION_CLOSED_UV:
        return QV_KIND_REVOLUTION_CLOSED_V;
    case QV_KIND_TABULATED_CLOSED_U:
        return QV_KIND_TABULATED;
    default:
        return iKind;
    }
}

// The counterpart for v. The two can be chained in either order: a torus closed in both directions
// becomes closed in v only after st_OpenInU, and a plain torus after this one.
int32_t st_OpenInV(int32_t iKind)
{
    switch (iKind) {
    case QV_KIND_SPHERE_CLOSED_V:
        return QV_KIND_SPHERE;
    case QV_KIND_TORUS_CLOSED_V:
        return QV_KIND_TORUS;
    case QV_KIND_TORUS_CLOSED_UV:
        return QV_KIND_TORUS_CLOSED_U;
    case QV_KIND_CYLINDER_CLOSED_V:
        return QV_KIND_CYLINDER;
    case QV_KIND_CONE_CLOSED_V:
        return QV_KIND_CONE;
    case QV_KIND_REVOLUTION_CLOSED_V:
        return QV_KIND_REVOLUTION;
    case QV_KIND_REVOLUTION_CLOSED_UV:
        return QV_KIND_REVOLUTION_CLOSED_U;
    case QV_KIND_TABULATED_CLOSED_V:
        return QV_KIND_TABULATED;
    default:
        return iKind;
    }
}

}  // namespace

// Fills the face's uv grid from the loops, the surface and the body's tessellation criteria. The
// parameter sets, the reduced surface and the patches draw on the local pool, so they must be used
// up before this method returns.
void CQvFace::CreateUvPatches(const QvTessOption* pzOption)
{
    try {
        EvScopedPool zPool;
        const QvLoopTrees zTrees(*this);
        CQvBody& zBody = Body();
        QvTessCrit zCrit{-1.0, -1.0, -1.0, -1.0};
        zBody.GetTessCrit(this, &zCrit);

        GridParamSets zSets;
        InitGridParamSets(&zSets, zPool.Get());
        EvSurface zReduced;
        U_SUREMK(&zReduced);
        int32_t iKind = QV_KIND_GENERAL;
        const double dSize = GetReducedSurface(&zReduced, &iKind, zPool.Get());
        // The size is area-like, so it is held against the squared coincidence tolerance. With a
        // tolerance of 10 the limit is 100 / 10 = 10, and a net of size 9 is rejected.
        if (dSize <= zBody.m_dTolCoinc * zBody.m_dTolCoinc / 10.0 || dSize <= zBody.m_dTolZero)
            throw QV_ERR_TOO_SMALL;
        double adRange[4];
        U_SURRNG(&zReduced, adRange);
        // The limits come from the reduced surface, not from the face's full surface, so the grid
        // does not reach beyond the part that was kept.
        zSets.dULow = adRange[0];
        zSets.dUHigh = adRange[1];
        zSets.dVLow = adRange[2];
        zSets.dVHigh = adRange[3];

        int32_t nPatches = 0;
        EvSurface** ppzPatches = nullptr;
        GetG1ContPatches(&zReduced, &zCrit, &nPatches, &ppzPatches, zPool.Get());
        // A piece of a split surface is no longer described by the kind of the whole, so it is
        // handled as a general surface.
        if (nPatches > 1)
            iKind = QV_KIND_GENERAL;

        // The boundary coordinates are the same for every patch: gathered once.
        std::set<double> sUCoord, sVCoord;
        bool bHaveCoord = false;
        int32_t iFirstCorner = -1;
        for (int32_t i = 0; i < nPatches; ++i) {
            const EvSurface* pzPatch = ppzPatches[i];
            U_SURRNG(pzPatch, adRange);
            const double u0 = adRange[0], u1 = adRange[1], v0 = adRange[2], v1 = adRange[3];
            // Corners run around the rectangle starting at low u and low v. The index of the first
            // patch's first corner is kept for AllocUvGrid.
            const QvUvPair azCorner[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            int32_t aiCorner[4];
            AddUvPnt(4, azCorner, nullptr, aiCorner);
            if (i == 0)
                iFirstCorner = aiCorner[0];
            // Direction 1 is u and 2 is v. The patch edges go in before any subdivision, so they
            // are in the sets even when a shortcut below ends the work on this patch.
            InsertGridParam(&zSets, 1, u0, zPool.Get());
            InsertGridParam(&zSets, 1, u1, zPool.Get());
            InsertGridParam(&zSets, 2, v0, zPool.Get());
            InsertGridParam(&zSets, 2, v1, zPool.Get());

            if (nPatches == 1) {
                // The shortcuts apply to an unsplit surface only, and the ruled one only when no
                // maximum length is set. A nonzero result means the patch is done; zero falls
                // through to the next method and finally to the general Subdivide.
                if (zCrit.dMaxLength <= 0.0 && SubdivideRuled(pzPatch, iKind, &zSets, zPool.Get()) != 0)
                    continue;
                if (SubdividePrimitive(pzPatch, iKind, pzOption, &zCrit, &zSets, zPool.Get()) != 0)
                    continue;
            }
            const int32_t iClass = ClassifyRect(u0, u1, v0, v1);
            if (!bHaveCoord) {
                m_pLoops[0].GetAllPointCoord(sUCoord, sVCoord);
                bHaveCoord = true;
            }
            bool bDistance = false, bRowAngle = false, bColAngle = false, bLength = false;
            Subdivide(pzPatch, iKind, iClass, pzOption, &zCrit, sUCoord, sVCoord, &zSets, &bDistance, &bRowAngle,
                      &bColAngle, &bLength, zPool.Get());
        }
        // The index is still -1 when the split gave no patches, and then there is no corner to
        // start the grid from.
        if (iFirstCorner < 0)
            throw QV_ERR_GRID_POINTS;
        // Called once after the loop, because the patches share one grid and their parameters must
        // all be present.
        AllocUvGrid(zSets, iFirstCorner);
    } catch (...) {
        PassOn("CQvFace::CreateUvPatches", __FILE__, __LINE__);
    }
}

// Writes the surface cut to the outer loop's box into pzOut, with storage from the caller's pool,
// and its kind into piKind. Returns the size of the control net, which the caller uses to reject
// tiny faces.
double CQvFace::GetReducedSurface(EvSurface* pzOut, int32_t* piKind, EvBlockPool* pzPool)
{
    try {
        U_SUREMK(pzOut);
        EvScopedPool zScratch;
        int32_t iKind = st_KindOf(m_nSurfaceType, m_bClosedU != 0, m_bClosedV != 0);

        double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        if (gm_GetSurfParamRange(m_pSurface, &u0, &u1, &v0, &v1) != 0)
            throw QV_ERR_KERNEL;
        if (m_nLoops < 1)
            throw QV_ERR_INTERNAL;
        // The outer loop's box moves an end only when it lies more than 1 %
        // of the range inside.
        const double* adBox = m_pLoops[0].m_uvBox;  // umin, vmin, umax, vmax
        // The margins are taken from the full range before any end moves. For a range of 0 to 1, a
        // box ending at 0.995 leaves the end at 1, since 0.995 + 0.01 exceeds it, while a box
        // ending at 0.5 cuts there.
        const double hu = 0.01 * (u1 - u0), hv = 0.01 * (v1 - v0);
        bool bReducedU = false, bReducedV = false;
        if (adBox[0] - hu > u0) {
            u0 = adBox[0];
            bReducedU = true;
        }
        if (u1 > adBox[2] + hu) {
            u1 = adBox[2];
            bReducedU = true;
        }
        if (adBox[1] - hv > v0) {
            v0 = adBox[1];
            bReducedV = true;
        }
        if (v1 > adBox[3] + hv) {
            v1 = adBox[3];
            bReducedV = true;
        }
        // Once an end has moved, the two ends no longer meet, so the kind must not claim closure
        // in that direction.
        if (bReducedU)
            iKind = st_OpenInU(iKind);
        if (bReducedV)
            iKind = st_OpenInV(iKind);

        // The full conversion lives in the scratch pool and ends with this call, so pzOut has to
        // be built in pzPool in both branches below.
        EvSurface zWhole;
        U_SUREMK(&zWhole);
        ConvertNlibSurface(m_pSurface, &zWhole, zScratch.Get());
        double dSize = 0.0;
        if (bReducedU || bReducedV) {
            double dMeanU = 0.0, dMeanV = 0.0;
            if (N_TOOSSG(&zWhole, u0, u1, v0, v1, pzOut, pzPool, pzPool) != 0 ||
                N_SURSIZ(pzOut, &dSize, &dMeanU, &dMeanV) != 0)
                ThrowEvFailure(QV_ERR_EVALUATION);
            // Overwrites earlier sizes, so that later GetSize calls answer for the reduced
            // surface.
            m_dSizeU = dMeanU;
            m_dSizeV = dMeanV;
        } else {
            if (U_SURCOP(&zWhole, pzOut, pzPool) != 0)
                throw QV_ERR_MEMORY;
            GetSize(pzOut, nullptr, nullptr, &dSize);
        }
        // SetUVScale divides by these ranges, so they must match the ends chosen above.
        m_dRangeU = u1 - u0;
        m_dRangeV = v1 - v0;
        *piKind = iKind;
        return dSize;
    } catch (...) {
        PassOn("CQvFace::GetReducedSurface", __FILE__, __LINE__);
    }
}

// Returns the mean sizes of a control net in u and v and their product; a null output pointer is
// skipped. Without a net, the face's own surface is measured.
void CQvFace::GetSize(const EvSurface* pzNet, double* pdSizeU, double* pdSizeV, double* pdProduct)
{
    try {
        // A negative size means not yet measured. Once both are set, the stored values are
        // returned and pzNet is not looked at.
        if (m_dSizeU < 0.0 || m_dSizeV < 0.0) {
            double dSize = 0.0, dMeanU = 0.0, dMeanV = 0.0;
            if (N_SURSIZ(pzNet != nullptr ? pzNet : &m_surface, &dSize, &dMeanU, &dMeanV) != 0)
                ThrowEvFailure(QV_ERR_EVALUATION);
            m_dSizeU = dMeanU;
            m_dSizeV = dMeanV;
        }
        if (pdSizeU != nullptr)
            *pdSizeU = m_dSizeU;
        if (pdSizeV != nullptr)
            *pdSizeV = m_dSizeV;
        if (pdProduct != nullptr)
            *pdProduct = m_dSizeU * m_dSizeV;
    } catch (...) {
        PassOn("CQvFace::GetSize", __FILE__, __LINE__);
    }
}

// The triangulation works in a plane where u and v are stretched so that a
// grid cell is about as long as it is wide on the surface.
void CQvFace::SetUVScale()
{
    try {
        double su = 0.0, sv = 0.0;
        GetSize(nullptr, &su, &sv, nullptr);
        const int32_t nu = m_nGridU, nv = m_nGridV;
        m_dUvScaleU = 1.0;
        m_dUvScaleV = 1.0;
        // Without a grid there is nothing to weigh.
        if (nu <= 0 || nv <= 0)
            return;
        // a and b are the weights of u and v; only their ratio matters in the end.
        double a = 1.0, b = 1.0;
        // With a single cell the counts say nothing about its shape, so the sizes decide alone.
        if (nu == 2 && nv == 2) {
            a = su;
            b = sv;
        } else if (nu == 2 && nv > 2) {
            a = 1.0;
            // A direction with just its two ends is weighted 1 against at least 100. For 2 by 40
            // over ranges 2 and 4 this gives 1 / 2 against 100 / 4, a v factor of 50.
            b = std::max(nv, 100);
        } else if (nv == 2 && nu > 2) {
            a = std::max(nu, 100);
            b = 1.0;
        } else if (m_nSurfaceType == NF_TYPE_SPHERE || m_nSurfaceType == NF_TYPE_TORUS) {
            a = nu;
            b = nv;
        } else {
            const double r = su / sv, q = static_cast<double>(nu) / nv;
            double fu = 1.0, fv = 1.0;
            // Sizes count only when they favour the same direction as the grid counts; otherwise
            // both factors stay 1 and the counts decide.
            if (nu >= nv && su >= sv) {
                // The boost is limited by the count ratio and by 3. For 10 by 5 with sizes 8 and
                // 1, q = 2 caps it: 20 against 5 gives 4. For 40 by 5 with sizes 5 and 1, the cap
                // is 3: 120 against 5 gives 24.
                if (r > q) {
                    fu = std::min(q, 3.0);
                } else if (r > 3.0) {
                    fu = 3.0;
                } else {
                    fu = su;
                    fv = sv;
                }
            } else if (nu <= nv && su <= sv) {
                const double rInv = sv / su, qInv = static_cast<double>(nv) / nu;
                if (rInv > qInv) {
                    fv = std::min(qInv, 3.0);
                } else if (rInv > 3.0) {
                    fv = 3.0;
                } else {
                    fu = su;
                    fv = sv;
                }
            }
            a = nu * fu;
            b = nv * fv;
        }
        // Turns the weights into weights per unit of parameter. A range that is not positive is
        // left out, which avoids a division by zero.
        if (m_dRangeU > 0.0)
            a /= m_dRangeU;
        if (m_dRangeV > 0.0)
            b /= m_dRangeV;
        // Only the heavier direction is stretched, so the smaller factor stays exactly 1.
        if (a > b)
            m_dUvScaleU = a / b;
        else if (b > a)
            m_dUvScaleV = b / a;
    } catch (...) {
        PassOn("CQvFace::SetUVScale", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
