/*
 * Projects a point onto a surface from a start (u, v), using a prepared projection object that can
 * be carried from one call to the next. The short form forwards to the long one with no reference.
 * The long form takes the object out of the caller's reference or prepares a new one, runs the
 * local projection on it, and settles who keeps the object before it looks at the result code.
 */
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"

#include "vuq_geometry/interface/query/curve_on_surface/st_SurfaceProjection.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_tolerance.h"

#include <utility>

namespace {

enum : int { GM_SFPRP_RC_NULL = 1, GM_SFPRP_RC_PREPARE = 2 };

} // namespace

// Both are defined here because deleting through the unique_ptr needs the full
// st_SurfaceProjection type, which the header only declares.
GM_SFPRP_REFERENCE::GM_SFPRP_REFERENCE() = default;
GM_SFPRP_REFERENCE::~GM_SFPRP_REFERENCE() = default;

int gm_SfPrp1(const NF_SURFACE* pzSurface, const double adPoint[3], double u, double v, double adFoot[3],
              double* pdU, double* pdV, double* pdDist, int* piStatus)
{
    return gm_SfPrp1_2(pzSurface, adPoint, u, v, 0, nullptr, adFoot, pdU, pdV, pdDist, piStatus, nullptr, nullptr);
}

int gm_SfPrp1_2(const NF_SURFACE* pzSurface, const double adPoint[3], double u, double v, int bUseReference,
                GM_SFPRP_REFERENCE* pzReference, double adFoot[3], double* pdU, double* pdV, double* pdDist,
                int* piStatus, void* pUnused, GM_SFPRP_REFERENCE* pzReferenceOut)
{
    static const char* const acName = "gm_SfPrp1";
    (void)pUnused;
    if (pzSurface == nullptr || adPoint == nullptr) {
        erPush(acName, GM_SFPRP_RC_NULL, "NULL pointer");
        return GM_SFPRP_RC_NULL;
    }
    std::unique_ptr<vuq::st_SurfaceProjection> pzOwn;
    // The match compares surface addresses only. A missing, empty or foreign reference is no
    // error; the call then prepares its own object.
    const bool bTaken = bUseReference != 0 && pzReference != nullptr && pzReference->pzProjection &&
                        pzReference->pzProjection->Source() == pzSurface;
    if (bTaken) {
        // The move empties pzReference, so pzReferenceOut may name the same reference and simply
        // be refilled below.
        pzOwn = std::move(pzReference->pzProjection);
    } else {
        double adPair[2] = {0.0, 0.0}, dFit = 0.0;
        nfGetTol(adPair, &dFit);
        const double adTol[3] = {adPair[0], adPair[1], dFit};
        pzOwn.reset(new vuq::st_SurfaceProjection());
        if (!pzOwn->Init(adTol, pzSurface)) {
            erPush(acName, GM_SFPRP_RC_PREPARE, "nfCpyNbf");
            return GM_SFPRP_RC_PREPARE;
        }
    }
    const int iRc = pzOwn->Local(adPoint, u, v, adFoot, pdU, pdV, pdDist, piStatus);
    // What was prepared goes to the caller, also after a failure; a
    // reference taken and not handed on goes back where it came from.
    if (pzReferenceOut != nullptr)
        pzReferenceOut->pzProjection = std::move(pzOwn);
    else if (bTaken)
        pzReference->pzProjection = std::move(pzOwn);
    if (iRc != 0) {
        erPush(acName, static_cast<uint32_t>(iRc), "nfSfPrp1_3");
        return iRc;
    }
    return 0;
}
